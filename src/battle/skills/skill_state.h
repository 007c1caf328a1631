#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cathedrion {

struct SkillState {
  std::array<bool, 6> emySelSetChkTbl{};
  std::array<int16_t, 24> steal_item_no{};
  std::array<bool, 12> hajaUseFlg{};
  std::array<std::array<bool, 7>, 6> steal_end_chk{};
  std::array<std::u16string, 24> steal_msg{};
  std::array<int16_t, 24> steal_wep_set_idx{};
  std::array<int16_t, 24> steal_amr_set_idx{};
  std::array<std::array<float, 3>, 12> btl_nakama_scale{};
  std::array<std::array<bool, 6>, 12> nor_atk_hit_flg{};
  std::array<std::array<bool, 6>, 12> nor_atk_cri_flg{};
  std::array<int32_t, 12> tag_idx{};
  std::array<bool, 12> btlCriticalFlgKeep{};
  std::array<bool, 12> btlCriticalDrawReqFlg{};
  std::array<bool, 12> btlJakutenDrawReqFlg{};
  std::array<int16_t, 12> btl_random_tag_tbl{};
  std::array<int64_t, 12> btl_chr_drain_damage{};
  std::array<bool, 12> btlSkillKoukaChk{};
  std::array<int16_t, 12> btl_req_wait_time{};
  std::array<int16_t, 12> btl_req_reflect_wait{};
  std::array<bool, 12> btl_req_wait_time_chk{};
  std::array<bool, 6> emy_steal_gold_flg{};
  std::array<bool, 6> btl_emy_tefuda_delete_flg{};
  bool isLostGold = false;  // gold was lost during the action
};

}  // namespace cathedrion
