#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/system/input_feed.h"

namespace engine {

// Where the screen is shown in a window: the largest place of its shape, in the middle.
struct Letterbox {
  Letterbox(Size window_size, Size screen_size);

  // From the window's top left to the screen's bottom left.
  Vec2 ToScreen(Vec2 in_window) const;

  Size window, screen, area;
  int left, top;
};

// Hands SDL's mouse, touch, key, text and pad events to an InputFeed.
class SdlInput {
 public:
  void Translate(const SDL_Event& event, const Letterbox& box, InputFeed& feed);
  void Rumble(int milliseconds);

 private:
  using PadPtr = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

  void TranslatePad(const SDL_Event& event, InputFeed& feed);

  std::map<SDL_JoystickID, PadPtr> pads_;
};

}  // namespace engine
