#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace cathedrion {

struct HudState {
  std::array<std::array<int16_t, 6>, 100> addAnimationData{};
  std::array<bool, 7> isTargetAreaEfeLoad{};
  std::array<float, 10> targetAreaEfeDefSizeX{};
  std::array<float, 10> targetAreaEfeDefSizeZ{};
  std::array<int32_t, 6> selAreaPtnID{};
  std::array<bool, 12> isDamHirumiSet{};
  std::array<bool, 12> dam_bar_write_flg{};
  std::array<std::u16string, 2> btl_msg_log_tbl{};
  std::array<bool, 2> isBtlMsgDrawLeft{};
  std::array<int16_t, 2> btl_msg_log_time{};
  std::array<int16_t, 5> btl_tefuda_card_move_x{};
  std::array<int16_t, 5> btl_tefuda_card_move_y{};
  std::array<float, 5> btl_tefuda_card_move_time{};
  bool isBtlHeaderNonDraw = false;   // the battle header is hidden
  int16_t bochiIconAnime = 0;        // frames left of the graveyard icon's bounce
  int32_t moji_time = 0;             // frames for which a message holds the battle
  int16_t addAnimationReqValue = 0;  // rows of `addAnimationData` in use
  int32_t drawEmyNameTime = 0;       // frames for which the name of the enemy aimed at stays
  bool draw_dam_num_chk = false;     // damage numbers are being shown
  uint8_t hitFadeTime = 0;           // frames of the combo number's fade
  int32_t btl_menu_move_time = 0;    // frames of the command panel's slide
  int32_t btl_menu_move_time2 = 0;   // and of its second part
  bool isBtlRetire = false;          // the player has given the battle up
  int32_t keepKijyunAria = 0;        // the area that the target marker stands on
  std::array<engine::Handle<engine::SceneObject>, 7> targetAreaEfe{};  // the target markers
  int16_t btlChrHpDrawPos = 0;  // how far the HP bars have moved with the camera, in percent
  bool btl_auto_flg = false;  // the battle plays itself
};

}  // namespace cathedrion
