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
  int32_t scr_msg_wait = 0;                    // what the message waits for; 0 nothing, 2 a choice
  uint8_t rireki_disp_flg = 0;                 // the message history is shown
  int8_t top_msg_tbl_cnt = 0;                  // messages at the top of the screen
  bool scr_msg_skip_disp_flg = false;          // the skip button is shown
  bool mov_next_flg = false;                   // scripted moves must be advanced
  int16_t bup_active_pos = 0;                  // the speaker's portrait slot, or -1
  int8_t scr_msg_win_put_flg = 0;              // the message window stays without a message
  int8_t mes_quest_data_draw = 0;              // the window shows the quest panel
  bool msgDrawFlg = false;                     // the message window has been drawn
  int8_t scr_tbox_msg_flg = 0;                 // the message is a treasure's
  int32_t data_FlgHalfDrawAlphaWait = 0;       // frames left of the tint's fade
  int32_t data_FlgHalfDrawAlphaWork = 0;       // its alpha, times 4096
  int32_t data_FlgHalfDrawAlphaAdd = 0;        // the step of that
  int32_t data_FlgHalfDrawAlphaObj = 0;        // the alpha it ends at
  bool bup_not_clr = false;                    // the portraits stay for the next page
  int32_t msgFlg = 0;                          // overlay bits of the current message
  int16_t msg_not_clr_cnt = 0;                 // frames for which the window is kept
  int16_t uin_cnt = 0;                         // option marks counted in the message
  int16_t uin_cnt_copy = 0;                    // that count while the history is shown
  int32_t codeStringAlpha = 0;                 // opacity of marked-up text, 0 to 255
  int32_t rainbow_loop = 0;                    // phase of rainbow text
  int32_t rireki_draw_on = 0;                  // the history was drawn in this frame
  int32_t rireki_draw_cnt = 0;                 // for how many frames in a row
  bool menu_memo_jump = false;                 // the history lies over a menu
  int32_t scr_msg_skip_disp_wait = 0;          // frames until the skip button shows
  std::array<int32_t, 11> scr_msg_draw_flg{};  // lines that have been drawn
  int32_t scr_msg_idx = -1;                    // where the message is being read; -1 for none
  int16_t uin_sindo = 0;                       // the group of a choice's answers
  int8_t scr_msg_shop_msg_flg = 0;             // the message is a shop's
  int32_t item_col_idx = 0;                    // colour of the item that a message names
  int32_t item_col_idx2 = 0;                   // its icon
  int32_t msgSendWait = 0;                     // frames before the page can be turned
  int32_t mes_worp_flg = 0;                    // the message has asked for a warp
  int32_t icon_ofs_x = 0;                      // width of the icons in a centred line
  int16_t cur_msg_len = 0;                     // width of the line about to be drawn
};

// The part of it that is kept in the game object.
struct MessageSystemState {
  int8_t double_touch_chk_flg = 0;    // double taps are being detected
  int32_t msg_show_flg = 0;           // frames for which a message counts as shown
  bool msg_bust_clr_flg = false;      // clear the portraits once none is
  int32_t msg_skip_wait = 0;          // frames before a message can be skipped
  int32_t story_notify_cnt = 0;       // story notices in the queue
  bool m_IsEnableScriptSkip = false;  // messages are being skipped
};

}  // namespace cathedrion
