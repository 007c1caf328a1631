#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace cathedrion {

constexpr int kStoryOptionRows = 4;

// The start screen, the title and the screens that hang off it.
struct TitleState {
  float logoTime = 0;               // seconds since start-up at which the start screen appeared
  uint8_t logoFadeTime2 = 0;        // frames left of its fade to black
  int32_t logo_idx = 0;             // picture of the start screen
  int32_t logo_cnt = 0;             // -1 once the title has been drawn
  int32_t titleAnimTime = 0;        // frames left of the logo's animation
  bool tapStartFlg = true;          // the title waits for a tap before it shows its menu
  bool titleDataLoadErr = false;    // the notice that there is no save is open
  int32_t returnIcadeCursor = 0;    // title_choice to put the cursor back on; -1 none
  bool ttlDsp = false;              // a save slot is in use
  bool title_jump = false;          // the open menu screen was entered from the title
  bool title_menu_end_flg = false;  // that screen has finished closing
  int32_t movie_loop_cnt = 0;       // seconds since start-up at which the title appeared
  int8_t startOptionIdx = 0;        // row of the story settings under the cursor
  std::array<int8_t, kStoryOptionRows> startOptionData{};  // value chosen in each row
  engine::Handle<engine::SceneObject> titleLogoObj;        // the title's logo
  engine::MaterialPtr titleLogoMat;                        // its material
  bool colorWhiteLockFlg = false;                          // the draw colour is held at white
  int32_t offWidth = 0;   // the horizontal offset of the drawing area, in design pixels
  int32_t offHeight = 0;  // and the vertical one
};

// What the title keeps in the game object.
struct TitleSystemState {
  std::u16string ver_str;            // version text as shown
  std::u16string ver_str2;           // the same without prefix and full stops
  std::u16string ver_str_res;        // version of the data
  int32_t game_q_save_flg = 0;       // the title has been entered
  int32_t game_q_save_data = 0;      // 1 an auto-save exists, 0 none, -1 not checked yet
  int32_t otoiawase_wait = 0;        // frames for which the support button is hidden
  bool news_flg = false;             // the news pop-up is open
  int32_t selNumMemEula = 0;         // title_choice that waits for the agreement
  int32_t keyButtonEula = 0;         // key of the agreement button
  int32_t keyButtonEulaSetting = 0;  // key of the consent-settings button
  int32_t eula_wait = 0;             // frames for which those buttons rest
};

}  // namespace cathedrion
