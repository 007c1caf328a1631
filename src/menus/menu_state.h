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
};

}  // namespace cathedrion
