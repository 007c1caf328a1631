#pragma once

#include <string>
#include <string_view>

#include "draw2d/image_groups.h"
#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "shell/main_component.h"
#include "support/battle_fixture.h"

namespace cathedrion {

// A battle of which a test draws one piece at a time.
class HudTest : public BattleTest {
 protected:
  HudTest() {
    LoadSystemSheet(game, 0);
    LoadSystemSheet(game, 1);
    app.sys_save[sys::kEffectsShown] = 1;
  }

  // The texts and soft keys of the last frame stay to be asked about.
  void Draw(void (*piece)(gameSystem&), int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      BeginDrawPass(game);
      sys_key_req(game, kMarkAllKeys, -1, -1, -1, -1);
      piece(game);
      sys_key_req(game, kReleaseMarkedKeys, -1, -1, -1, -1);
      EndDrawPass(game);
    }
  }

  bool Shows(std::u16string_view text) {
    return engine_->drawn_text().find(text) != std::u16string::npos;
  }
  bool Offers(int key) const { return game.sys_button_key[key].registered(); }
};

}  // namespace cathedrion
