#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct MessageState {
  std::array<std::u16string, 11> now_scr_msg{};
  std::array<std::u16string, 11> save_now_scr_msg{};
  std::array<std::u16string, 150> scr_keep_msg{};
  std::array<int32_t, 150> scr_keep_msg_code_flg{};
  std::array<int32_t, 11> scr_keep_msg_line{};
  std::array<int16_t, 150> scr_keep_name_idx{};
  std::array<int32_t, 10> wk_scr_gosub{};
  std::array<int16_t, 3> bupNum{};
  std::array<int16_t, 3> bupPosX{};
  std::array<int16_t, 3> bupPosY{};
  std::array<int8_t, 3> bupOldNum{};
  std::array<int8_t, 3> bupImg{};
  std::array<int16_t, 3> bupCnt{};
  std::array<int16_t, 3> bupChr{};
  std::array<int8_t, 3> face_type{};
  std::array<int8_t, 3> mouth_type{};
  std::array<int8_t, 3> face_sub_type{};
  std::array<int8_t, 3> mouth_sub_type{};
  std::array<int8_t, 3> tere_type{};
  std::array<std::u16string, 10> scr_msg{};
  std::array<std::u16string, 10> bk_scr_msg{};
  std::array<std::u16string, 10> bk_a_msg{};
  std::array<std::array<int16_t, 4>, 4> uin_posi{};
  std::array<std::u16string, 4> rnd_msg_tmp{};
  std::array<int16_t, 200> tefe_lock_tbl{};
  std::array<std::array<int16_t, 9>, 30> top_msg_tbl{};
  std::array<std::u16string, 30> top_msg{};
  std::array<int16_t, 20> world_obj_time{};
  std::array<uint8_t, 20> world_obj_idx{};
  std::array<uint8_t, 20> world_obj_ani_time{};
  std::array<uint8_t, 20> world_obj_ani_idx{};
  std::array<int32_t, 20> msg_num{};
  std::array<float, 20> msg_numF{};
  std::array<int32_t, 2> msg_if_jmp_map{};
  std::array<int32_t, 2> msg_if_jmp_lavel{};
  std::array<int32_t, 2> msg_if_jmp_x{};
  std::array<int32_t, 2> msg_if_jmp_y{};
  std::array<int32_t, 2> msg_if_jmp_muki{};
  std::array<int16_t, 2> msg_if_jmp_lavel_adr{};
  std::array<int32_t, 10> scr_msg_cnt{};
  std::array<int32_t, 10> code_put_work{};
  std::array<std::u16string, 10> code_put_work_str{};
  std::array<std::u16string, 10> a_msg{};
  std::array<int16_t, 3> keep_msg_game{};
};

}  // namespace cathedrion
