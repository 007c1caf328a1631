#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "shell/globals.h"
#include "shell/pause_resume.h"

namespace cathedrion {

struct gameSystem;

// The main component: it owns the game object and runs one step of it in every frame.
class GSYS : public engine::Component {
 public:
  GSYS();
  ~GSYS() override;

  // Sets how many frames a second the engine aims at.
  static void set_fps(int wfps);

  // A small generator of the component's own, modulo `num` unless that is 0. No rule uses it.
  static int srnd(int num);

  // A hook with nothing to do.
  static void console_on() {}

  // One game step, as far as `mode` allows it; answers the next mode.
  FrameLoopMode system_exec(FrameLoopMode mode);

  // Starts the task that the game object has asked for.
  void coroutine_make();

  void OnStart() override;
  void OnFrame() override;
  void BeforeRender() override { suspension_.BeforeRender(); }
  void OnPause(bool paused) override { suspension_.OnPause(paused); }
  void OnFocus(bool focused) override { suspension_.OnFocus(focused); }
  void OnDestroy() override;

  const Suspension& suspension() const { return suspension_; }

 private:
  void RunLogicPass();

  std::unique_ptr<gameSystem> game_;
  Suspension suspension_;
};

// Clears the whole screen to opaque black, over every other camera, while the main component
// shows the black frames of a return from the background.
class clear : public engine::Component {
 public:
  void OnLateFrame() override;
};

// Constructs the game object in a scene that BuildScene has made, starts it up and puts it in `Wk`.
std::unique_ptr<gameSystem> CreateGame();

// Opens the draw requests of a pass, and turns them into the layers' meshes.
void BeginDrawPass(gameSystem& game);
void EndDrawPass(gameSystem& game);

}  // namespace cathedrion
