#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

constexpr int kCommandValues = 20;
constexpr int kJumpTargets = 2;

// Values of `msg_jmp_flg`: where the message goes on after its page.
namespace msg_jump {
constexpr int kNone = 0;
constexpr int kOnward = 1;     // a number, looked for from here on first
constexpr int kFromStart = 2;  // a number, looked for from the map's first message on
constexpr int kAddress = 3;
constexpr int kReturn = 4;
constexpr int kCall = 5;
}  // namespace msg_jump

// What keeps a page's commands from acting twice. A family counts its commands in each pass and
// has a bit for each that has run; a single command has a flag.
struct MarkupGuards {
  int32_t mes_flg_cnt = 0, mes_flg_bit = 0;                  // flags
  int32_t mes_hen_cnt = 0, mes_hen_bit = 0;                  // variables and event bits
  int32_t mes_befe_cnt = 0, mes_befe_bit = 0;                // a family without commands
  int32_t mes_fuki_cnt = 0, mes_fuki_bit = 0;                // balloons
  int32_t mes_flg_hen_rnd_cnt = 0, mes_flg_hen_rnd_bit = 0;  // random values
  int32_t item_set_cnt = 0, item_set_flg = 0;                // items given
  int32_t item_clr_cnt = 0, item_clr_flg = 0;                // items taken
  int32_t top_msg_set_cnt = 0, top_msg_set_flg = 0;          // top messages
  int32_t tefe_set_cnt = 0, tefe_set_flg = 0;                // effect locks

  int8_t mes_vib_flg = 0;          // vibration
  int8_t mes_gold_flg = 0;         // gold
  int8_t mes_medal_flg = 0;        // coins
  int8_t mes_kakin_point_flg = 0;  // premium points
  int8_t mes_clear_save_flg = 0;   // the special saves
  int8_t scr_snd_req_flg = 0;      // a sound
  int8_t scr_bgm_req_flg = 0;      // music
};

// What the commands of a text read and leave behind.
struct MarkupState : MarkupGuards {
  int32_t mes_worp_flg = 0;    // the message has asked for a warp
  int8_t scr_yad_flg = 0;      // the page has healed the party
  int8_t bup_all_clr_flg = 0;  // the page has cleared all portraits

  int32_t str_num_idx = 0;                        // where the last reading of a number stopped
  char16_t str_end_cod = 0;                       // the character that ended it; 0 if it failed
  int32_t str_num_dec = 0;                        // its digits after the point
  int32_t str_num_car = 10;                       // and what they are divided by
  std::u16string msg_cmd_str;                     // the keyword that was last read
  std::array<int32_t, kCommandValues> msg_num{};  // its values
  std::array<float, kCommandValues> msg_numF{};   // their fractions
  int32_t msg_num_cnt = 0;                        // how many it had

  std::array<int32_t, 10> code_put_work{};           // numbers for a text to insert
  std::array<std::u16string, 10> code_put_work_str;  // and words
  int32_t item_col_idx = 0;                          // colour of the item that a message names
  int32_t item_col_idx2 = -1;                        // its icon; -1 none
  int32_t icon_ofs_x = 0;                            // width of the icons in a centred line
  int32_t icon_ofs_x2 = 0;                           // a shift of such a line
  int16_t cur_msg_len = 0;                           // width of the line about to be drawn
  int16_t cur_ofs_x = 0;                             // added to the x of all that is drawn
  int32_t codeStringAlpha = 255;                     // opacity of marked-up text
  int32_t rainbow_loop = 0;                          // phase of rainbow text

  int8_t msg_jmp_flg = msg_jump::kNone;  // a msg_jump
  int32_t msg_jmp_lavel = 0;             // its message
  int32_t msg_jmp_map = 0;               // that message's map
  int32_t msg_jmp_x = -1;                // the cell for the player; -1 to stay
  int32_t msg_jmp_y = -1;
  int32_t msg_jmp_muki = -1;   // and the facing
  int32_t msg_if_jyoken = -1;  // the target that a conditional jump has chosen
  int32_t msg_if_jmp_cnt = 0;  // its targets, each with the values above
  std::array<int32_t, kJumpTargets> msg_if_jmp_lavel{};
  std::array<int32_t, kJumpTargets> msg_if_jmp_map{};
  std::array<int32_t, kJumpTargets> msg_if_jmp_x{};
  std::array<int32_t, kJumpTargets> msg_if_jmp_y{};
  std::array<int32_t, kJumpTargets> msg_if_jmp_muki{};
  std::array<int16_t, kJumpTargets> msg_if_jmp_lavel_adr{};  // the label is an address

  std::array<int32_t, 10> wk_scr_gosub{};  // where the open message calls return to
  int32_t wk_scr_gosub_cnt = -1;           // the latest of them; -1 none
  int32_t wk_scr_gosub_chr = -1;           // the character that it was given
  int32_t wk_scr_gosub_ret_key = 0;        // and its key
  int32_t wk_scr_ofs_x = 0;                // added to the places of scripted moves
  int32_t wk_scr_ofs_y = 0;
  int32_t wk_scr_ofs_chr = 0;  // and to their characters

  std::array<int16_t, 200> tefe_lock_tbl{};  // effects that messages do not wait for; -1 free

  int32_t data_FlgHalfDrawAlphaWait = 0;  // frames left of the tint's fade
  int32_t data_FlgHalfDrawAlphaWork = 0;  // its alpha, times 4096
  int32_t data_FlgHalfDrawAlphaAdd = 0;   // the step of that
  int32_t data_FlgHalfDrawAlphaObj = 0;   // the alpha it ends at
};

}  // namespace cathedrion
