/*
 * Turns SDL events into calls on an InputFeed, and window positions into screen positions.
 * SdlInput::Translate picks a helper by event type, and whatever is not key, text, mouse or touch
 * goes on to TranslatePad. Positions pass through a Letterbox, which the caller must build from
 * the window size in the units of the mouse events. The open pads are kept by instance id, and
 * Rumble reaches them all.
 */
#include "engine/backend/sdl_input.h"

#include <algorithm>
#include <optional>

#include "engine/base/text.h"

namespace engine {
namespace {

// The mouse shares the feed's pointer ids with the fingers, which bring their own ids from SDL.
constexpr int64_t kMousePointer = -1;
constexpr uint16_t kRumbleStrength = 0x8000;

// By place on the keyboard, so that the layout of the controls is the same in every language.
std::optional<Key> KeyAt(SDL_Scancode code) {
  // SDL numbers the letter places in a row from A, so SDL_SCANCODE_C gives 'a' + 2, which is 'c'.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return LetterKey(static_cast<char>('a' + code - SDL_SCANCODE_A));
  }
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::kEscape;
    case SDL_SCANCODE_APPLICATION:
    case SDL_SCANCODE_MENU: return Key::kMenu;
    case SDL_SCANCODE_UP: return Key::kUp;
    case SDL_SCANCODE_DOWN: return Key::kDown;
    case SDL_SCANCODE_LEFT: return Key::kLeft;
    case SDL_SCANCODE_RIGHT: return Key::kRight;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::kReturn;
    case SDL_SCANCODE_SPACE: return Key::kSpace;
    case SDL_SCANCODE_BACKSPACE: return Key::kBackspace;
    case SDL_SCANCODE_TAB: return Key::kTab;
    case SDL_SCANCODE_PAGEUP: return Key::kPageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::kPageDown;
    case SDL_SCANCODE_F1: return Key::kF1;
    case SDL_SCANCODE_F2: return Key::kF2;
    case SDL_SCANCODE_F3: return Key::kF3;
    case SDL_SCANCODE_F4: return Key::kF4;
    case SDL_SCANCODE_F5: return Key::kF5;
    case SDL_SCANCODE_F6: return Key::kF6;
    default: return std::nullopt;
  }
}

std::optional<JoystickButton> PadButtonOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return JoystickButton::kA;
    case SDL_CONTROLLER_BUTTON_B: return JoystickButton::kB;
    case SDL_CONTROLLER_BUTTON_X: return JoystickButton::kX;
    case SDL_CONTROLLER_BUTTON_Y: return JoystickButton::kY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return JoystickButton::kLeftBumper;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return JoystickButton::kRightBumper;
    case SDL_CONTROLLER_BUTTON_BACK: return JoystickButton::kBack;
    case SDL_CONTROLLER_BUTTON_START: return JoystickButton::kStart;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return JoystickButton::kLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return JoystickButton::kRightStick;
    case SDL_CONTROLLER_BUTTON_GUIDE: return JoystickButton::kGuide;
    default: return std::nullopt;
  }
}

// Sends a key on as a held state and, for Backspace and Return, also as typed text, since SDL's
// text events do not carry those two. Presses with Alt are dropped but releases are not, so a key
// let go while Alt is down does not stay held.
void TranslateKey(const SDL_KeyboardEvent& event, InputFeed& feed) {
  const std::optional<Key> key = KeyAt(event.keysym.scancode);
  const bool down = event.state == SDL_PRESSED;
  // Alt and Tab belong to the window manager.
  if (!key || (down && (event.keysym.mod & KMOD_ALT))) return;
  // While an input method is composing, these keys edit its unfinished text. Otherwise a held
  // Backspace goes on deleting, but a held Return types one line break.
  if (down && feed.composing().empty()) {
    if (key == Key::kBackspace) feed.Type(u"\b");
    if (key == Key::kReturn && !event.repeat) feed.Type(u"\n");
  }
  if (!event.repeat) feed.SetKey(*key, down);
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, const Letterbox& box,
                          InputFeed& feed) {
  const bool down = event.state == SDL_PRESSED;
  // The right button acts as the Escape key, not as a pointer.
  if (event.button == SDL_BUTTON_RIGHT) feed.SetKey(Key::kEscape, down);
  if (event.button != SDL_BUTTON_LEFT) return;
  // The half aims at the middle of the pixel instead of its corner.
  const Vec2 at = box.ToScreen({event.x + 0.5f, event.y + 0.5f});
  if (down) {
    feed.PointerDown(kMousePointer, at);
  } else {
    feed.PointerUp(kMousePointer, at);
  }
}

void TranslateFinger(const SDL_TouchFingerEvent& event, const Letterbox& box, InputFeed& feed) {
  // SDL gives finger positions as fractions of the window, from 0 to 1, so they are first scaled
  // to window units.
  const Vec2 at = box.ToScreen({event.x * box.window.width, event.y * box.window.height});
  if (event.type == SDL_FINGERDOWN) feed.PointerDown(event.fingerId, at);
  if (event.type == SDL_FINGERMOTION) feed.PointerMove(event.fingerId, at);
  if (event.type == SDL_FINGERUP) feed.PointerUp(event.fingerId, at);
}

void TranslatePadButton(const SDL_ControllerButtonEvent& event, InputFeed& feed) {
  const bool down = event.state == SDL_PRESSED;
  // Two opposite buttons share one axis. A release clears the axis only if it still shows that
  // button's direction: press left, press right, let go of left, and the axis stays at 1.
  const auto push = [&](PadAxis axis, float direction) {
    if (down || feed.raw_axis(axis) == direction) feed.SetPadAxis(axis, down ? direction : 0);
  };
  switch (event.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return push(PadAxis::kDpadY, 1);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return push(PadAxis::kDpadY, -1);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return push(PadAxis::kDpadX, 1);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return push(PadAxis::kDpadX, -1);
    default:
      if (const auto button = PadButtonOf(event.button)) feed.SetPadButton(*button, down);
  }
}

void TranslatePadAxis(const SDL_ControllerAxisEvent& event, InputFeed& feed) {
  // The range is lopsided, from -32768 to 32767; the lowest value would come out just past -1
  // without the limit.
  const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.f);
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return feed.SetPadAxis(PadAxis::kStickX, value);
    // SDL's stick is positive downward, while the feed takes up as positive, as for the D-pad.
    case SDL_CONTROLLER_AXIS_LEFTY: return feed.SetPadAxis(PadAxis::kStickY, -value);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return feed.SetPadAxis(PadAxis::kLeftTrigger, value);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return feed.SetPadAxis(PadAxis::kRightTrigger, value);
    default: return;
  }
}

}  // namespace

// Takes the largest area of the screen's shape and splits what is left over evenly. For a
// 1920x1080 window and a 1136x640 screen, the width is min(1920, 1080 * 1136 / 640) = 1917 and the
// height 1080, so left is 1 and top 0. The area is at least 1 each way, because ToScreen divides
// by it; the screen's own sides must not be 0.
Letterbox::Letterbox(Size window_size, Size screen_size)
    : window(window_size), screen(screen_size) {
  area = {std::max(std::min(window.width, window.height * screen.width / screen.height), 1),
          std::max(std::min(window.height, window.width * screen.height / screen.width), 1)};
  left = (window.width - area.width) / 2;
  top = (window.height - area.height) / 2;
}

Vec2 Letterbox::ToScreen(Vec2 in_window) const {
  return {(in_window.x - left) * screen.width / area.width,
          screen.height - (in_window.y - top) * screen.height / area.height};
}

void SdlInput::Translate(const SDL_Event& event, const Letterbox& box, InputFeed& feed) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key, feed);
    case SDL_TEXTINPUT: return feed.Type(ToUtf16(event.text.text));
    case SDL_TEXTEDITING: return feed.Compose(ToUtf16(event.edit.text));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event.button, box, feed);
    case SDL_MOUSEMOTION:
      return feed.PointerMove(kMousePointer,
                              box.ToScreen({event.motion.x + 0.5f, event.motion.y + 0.5f}));
    case SDL_MOUSEWHEEL: return feed.TurnWheel(static_cast<float>(event.wheel.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event.tfinger, box, feed);
    default: return TranslatePad(event, feed);
  }
}

void SdlInput::TranslatePad(const SDL_Event& event, InputFeed& feed) {
  switch (event.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return TranslatePadButton(event.cbutton, feed);
    case SDL_CONTROLLERAXISMOTION: return TranslatePadAxis(event.caxis, feed);
    // Here `which` is a device index, good only for opening; in the removal event it is the
    // instance id. The map uses the instance id, so that removal finds the right pad. Erasing or
    // replacing an entry closes its pad.
    case SDL_CONTROLLERDEVICEADDED:
      if (PadPtr pad{SDL_GameControllerOpen(event.cdevice.which), SDL_GameControllerClose}) {
        pads_.insert_or_assign(SDL_JoystickGetDeviceInstanceID(event.cdevice.which),
                               std::move(pad));
      }
      return feed.SetPadCount(static_cast<int>(pads_.size()));
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.erase(event.cdevice.which);
      // A pad that is gone can no longer report its buttons as released, so everything held is let
      // go.
      feed.ReleaseAll();
      return feed.SetPadCount(static_cast<int>(pads_.size()));
    default: return;
  }
}

// SDL takes an unsigned duration, in which a negative number would turn into a very long one.
void SdlInput::Rumble(int milliseconds) {
  for (const auto& [id, pad] : pads_) {
    SDL_GameControllerRumble(pad.get(), kRumbleStrength, kRumbleStrength,
                             std::max(milliseconds, 0));
  }
}

}  // namespace engine
