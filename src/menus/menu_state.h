#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct MenuState {
  std::array<std::u16string, 50> shousai_draw_kouka{};
  std::array<std::u16string, 50> shousai_draw_param{};
  std::array<std::array<int16_t, 136>, 5> sav_tmp_dat{};
  std::array<std::array<std::u16string, 8>, 5> sav_tmp_dat_name{};
  int32_t soubiHelmParam = -1;  // the helmet value that the equipment screen compares, or -1
  int32_t soubiWepParam = -1;   // the weapon value
  int32_t soubiAmrParam = -1;   // the armour value
  std::array<int16_t, 5> keep_wep_tbl{};
  std::array<int16_t, 5> keep_amr_tbl{};
  std::array<int16_t, 5> keep_helm_tbl{};
  std::array<int16_t, 5> keep_ace_tbl{};
  std::array<int16_t, 5> keep_ace2_tbl{};
  std::array<int16_t, 5> keep_ace3_tbl{};
  std::array<std::u16string, 580> menu_one_page_data{};
  std::array<int8_t, 3> opt_sound_chg_flg{};
  bool isKyotenMenuOpen = false;  // the home menu is to open again after a map change
  int32_t quest_clear_num = 0;    // quests completed
  int32_t quest_clear_num2 = 0;   // side quests completed
  int32_t selectWait = 0;         // frames until a choice counts
  int8_t zukan_jump_flg = 0;      // an encyclopedia was opened straight from the field
  uint8_t menu_open_anime = 0;    // the step of the top menu's opening
  int32_t menu_sel = 0;           // the row chosen in the save or load list
  bool menuZukanFlg = false;      // the monster book's model is loaded

  bool isKyotenWarp = false;      // the home menu is fading out for a move between base and town
  int8_t kyotenDrawchr = 0;       // formation place of the member whose portrait it shows
  int16_t topMenuSelX = 0;        // its cursor's column
  bool titleBackDrawFlg = false;  // a dialog of the configuration screen is open

  int16_t sys_menu_pha = 0;    // a `save_step::` value
  int32_t ShopSaveSelPos = 0;  // the cursor of the shop hub's save page
  int32_t bk_selNum = 0;       // the shared selection as the save or load screen found it
  int32_t bk_selVec = 0;
  int32_t bk_selMax = 0;
  int32_t bk_selXlen = 0;
  int32_t bk_selLoopMode = 0;

  bool hikakuDrawFlg = false;   // equipment windows show name and value, for comparing
  int16_t nowSoubiIdx = -1;     // the item in the slot that is being changed
  int32_t shousai_set_idx = 0;  // lines of the status details
  int8_t max_use_mode = 0;      // every copy of an item is being used
  int8_t max_use_flg = 0;       // the item allows that
  int32_t useKyoukaNum = 0;     // copies of a strengthening item to use
};

// The scroll of the status details.
struct MenuSystemState {
  int32_t sshousai_scroll_pos_y = 0;     // how far it is moved
  int32_t sshousai_scroll_spd_y = 0;     // coasting speed
  int32_t sshousai_scroll_sta_y = 0;     // position when the drag began, or -1
  int32_t sshousai_scroll_pos_y_bk = 0;  // position sampled for the speed
  int32_t sshousai_scroll_cnt = 0;       // frames until the next sample
};

}  // namespace cathedrion
