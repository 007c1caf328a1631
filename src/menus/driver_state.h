#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

inline constexpr int kMenuTimers = 6;

// The menu layer over the field, and the cursors that its screens share.
struct MenuDriverState {
  int32_t cptDrw = 0;  // the `layer::` bits to draw in this frame
  int32_t clrDrw = 0;  // bits to report as drawn in this pass

  std::array<int16_t, kMenuTimers> menuActTime{};      // the timers of the home menu's slide
  std::array<int16_t, kMenuTimers> menuActTimeWait{};  // frames before each starts
  std::array<int16_t, kMenuTimers> menuActTimeEnd{};   // where each stops
  int16_t menuActTimeAdd = 0;            // their step: negative opens, positive closes
  int16_t menuActTimeForceEndCount = 0;  // frames the slide has run

  int32_t subTabMoveXTime = 0;  // frames left of a sub-tab's slide
  int32_t subTabMoveYTime = 0;
  int32_t subTabCloseTime = 0;  // frames left of its closing
  bool isSubTabDraw = false;    // a sub-tab is shown

  int32_t selMnu = 0;      // the chosen entry of the top menu
  int32_t selMnuKeep = 0;  // the one to go back to
  int32_t selSubMnu = 0;   // the chosen entry of a sub-menu
  int32_t selSys = 0;      // the chosen entry of a system menu
  int32_t selEqu = 0;      // the chosen equipment slot; other screens borrow it
  int32_t selGrp = 0;      // the chosen group or character
  int32_t selUse = 0;      // the target chosen last
  int32_t selPha = 0;      // the step of the open screen
  int32_t selPhaKeep = 0;  // the step to go back to
  int32_t selTab = 0;      // its open tab
  int32_t selPos = 0;      // the cursor's place within a row
  int32_t selKakin = 0;    // the page of the shop hub
  int32_t selOpt = 0;      // the cursor of the option list
  int32_t selOptSta = 0;   // its first row shown

  int32_t keepCullingMask = 0;  // the field light's settings while the home menu lights the scene
  float keepIntensity = 0;

  bool menuOpenFlg = false;        // a screen of the home menu is open
  bool menuBupLoadFlg = false;     // the home menu's portrait is being loaded
  bool menu_open_flg = false;      // a top menu is open
  bool gmenu_open_flg = false;     // the field menu is open
  uint8_t gmenu_open_anime = 0;    // the step of its opening
  int8_t kakin_shop_flg = 0;       // the shop hub is open
  int16_t kakin_jump_flg = 0;      // the stacked screen was opened straight from the field
  int8_t review_flg = 0;           // likewise, by the request for a review
  int8_t scut_save_flg = 0;        // the save screen has faded out and closed itself
  int8_t scut_kakin_shop_flg = 0;  // likewise the shop hub
  bool shousaiDrawFlg = false;     // item panels show details instead of the description
  bool isMenuKyouka = false;       // the menu shows one member, to be strengthened
  int8_t show_chr = 0;             // the party slot that the menu shows

  int8_t item_use_mode = 0;       // the use that is under way, a `use_mode::` value
  int16_t use_item_num = 0;       // the item being used, or -1
  int16_t use_item_wait_cnt = 0;  // frames until the use goes on
  int32_t selItm = 0;             // the selected item
};

// What the menu layer keeps in the game object.
struct MenuDriverSystemState {
  uint8_t menu_stat_img_set_flg = 0;  // portrait to load: frames to wait + 1, times 16, + number
};

}  // namespace cathedrion
