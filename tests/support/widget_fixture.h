#pragma once

#include <functional>

#include "draw2d/image_groups.h"
#include "platform/input/key_cursor.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "platform/input/touch.h"
#include "shell/main_component.h"
#include "support/game_fixture.h"

namespace cathedrion {

// Runs `screen` in place of the phase machine, between the real input and drawing steps.
class WidgetTest : public GameTest {
 protected:
  WidgetTest() {
    LoadSystemSheet(game, 0);
    icade_btn_data_init(game);
    icade_joy_data_work_set(game);
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Step();
      BeginDrawPass(game);
      ReadInput();
      screen();
      sys_key_req(game, kReleaseMarkedKeys, -1, -1, -1, -1);
      sys_key_ctrl_end(game);
      drag_area_clr(game);
      EndDrawPass(game);
    }
  }

  void Press(int x, int y) {
    engine_->input().PointerDown(0, OnDisplay(x, y));
    Frames();
  }
  void MoveTo(int x, int y) {
    engine_->input().PointerMove(0, OnDisplay(x, y));
    Frames();
  }
  void Lift(int x, int y) {
    engine_->input().PointerUp(0, OnDisplay(x, y));
    Frames();
  }
  // Lasts until the screen has seen it and drawn the outcome.
  void Tap(int x, int y) {
    Press(x, y);
    Lift(x, y);
    Frames(3);
  }
  void Hit(engine::Key key) {
    engine_->input().SetKey(key, true);
    Frames(2);
    engine_->input().SetKey(key, false);
    Frames(4);
  }

  // The first key of all only shows the cursor.
  void WakeKeys() { Hit(engine::Key::kDown); }

  std::function<void()> screen = [] {};

 private:
  static engine::Vec2 OnDisplay(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(kScreenHeight - y)};
  }

  void ReadInput() {
    onTouchEvent(game);
    sys_touch_ctrl(game);
    key_ctrl(game);
    if (app.joy_wait == 0) {
      check_dim_key_get(game);
      dim_key_move_ctrl(game);
    }
    sys_key_req(game, kMarkAllKeys, -1, -1, -1, -1);
    drag_area_reset(game);
    key_proc(game);
  }
};

}  // namespace cathedrion
