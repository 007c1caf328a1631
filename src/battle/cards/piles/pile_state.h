#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct PileState {
  std::array<int16_t, 1000> btl_ply_jyogai_card_cost_sub{};
  std::array<int16_t, 1000> btl_ply_jyogai_card_power_sub{};
  std::array<int16_t, 5> btl_ply_tefuda_card_cost_sub{};
  std::array<int16_t, 100> start_deck_card_cost_sub{};
  std::array<int16_t, 100> start_deck_card_power_sub{};
  std::array<int16_t, 100> start_deck_card_lv_sub{};
  std::array<int32_t, 100> start_deck_card_flg{};
  std::array<int16_t, 100> start_deck_glow_idx{};
  std::array<int16_t, 5> start_tefuda_card_cost_sub{};
  std::array<int16_t, 5> start_tefuda_card_power_sub{};
  std::array<int16_t, 5> start_tefuda_card_lv_sub{};
  std::array<int32_t, 5> start_tefuda_card_flg{};
  std::array<int16_t, 5> start_tefuda_glow_idx{};
  std::array<int32_t, 3> btl_sheep_card_flg{};
  std::array<int32_t, 1000> btl_jyogai_card_flg{};
  std::array<std::array<int32_t, 3>, 10> btlDrawCardReq{};
  std::array<int32_t, 10> BtlDrawCardReqSkill{};
  std::array<int32_t, 10> BtlDrawCardReqHihou{};
  std::array<int16_t, 5> tefuda_glow_deck_idx{};
  std::array<int16_t, 1000> jyogai_glow_deck_idx{};
};

}  // namespace cathedrion
