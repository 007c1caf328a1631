#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "script/markup/markup_state.h"
#include "script/messages/portrait_state.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

constexpr int kPageLines = 10;
constexpr int kLoggedLines = kPageLines + 1;  // the speaker's name, then the lines
constexpr int kNoLoggedLine = 9999;           // in `scr_keep_msg_idx2`
constexpr int kRevealUnits = 20;              // for each character
constexpr int kMaxOptions = 4;
constexpr int kHistoryEntries = 150;
constexpr int kTopMessages = 30;
constexpr int kStoryNotices = 5;

// Values of `name_win_cod`, beside the speakers' numbers.
constexpr int kNamePlateClosing = 998;  // the window may close while characters move
constexpr int kNoNamePlate = 999;

// Values of `scr_msg_wait`: what the page waits for.
namespace msg_wait {
constexpr int kReading = 0;
constexpr int kKey = 1;
constexpr int kChoice = 2;
constexpr int kEffects = 3;   // for effects and scripted moves
constexpr int kCommands = 4;  // the page holds only commands, which run before kEffects
constexpr int kGame = 5;      // for the function that the message has called
constexpr int kJump = 6;      // the commands run at once, and reading goes on
constexpr int kCommandsToo = 8;
constexpr int kEffectsToo = 9;
}  // namespace msg_wait

// Values of `top_msg_flg`.
namespace top_text {
constexpr int kNone = 0;
constexpr int kReading = 1;
constexpr int kTakenOut = 2;  // it has been moved from the page to `top_msg`
}  // namespace top_text

using PageLines = std::array<std::u16string, kPageLines>;

// Where the renderer has drawn an option.
struct OptionPlace {
  int16_t start_x = 0;
  int16_t start_y = 0;
  int16_t end_x = 0;  // 0 until it has been drawn
  int16_t end_y = 0;
};

// A line of text that is shown for a while outside the window.
struct TopMessage {
  static constexpr int kFree = 9999;  // as `x`

  int16_t x = kFree;
  int16_t y = 0;
  int16_t text = 0;    // element of `top_msg`
  int16_t colour = 0;  // element of `top_msg_col_tbl`
  int16_t style = 0;   // bit 0 centred, bit 1 without an outline
  int16_t delay = 0;   // frames until it appears
  int16_t frames_left = 0;
  int16_t frames = 0;
  int16_t font_size = 0;  // 0 for the usual one
};

// The page that the reader fills.
struct PageState {
  int32_t scr_msg_idx = -1;      // where the message is being read; -1 once it has all been
  int32_t scr_msg_idx_mem = -1;  // where it ended
  int32_t scr_now_chk_msg = -1;  // number of the header that was last found
  int32_t scr_msg_line = 0;      // the line being filled
  PageLines scr_msg;             // each line with its markup
  PageLines a_msg;               // and without, for measuring
  std::array<int32_t, kPageLines> scr_msg_cnt{};  // its visible characters
  PageLines bk_scr_msg;                           // the page that was just turned
  PageLines bk_a_msg;                             // likewise
  int32_t msg_null_flg = 1;                       // the page has no visible character
  int32_t scr_msg_cnt_max = 0;                    // the page's length in reveal units
  int32_t scr_msg_put_cnt = 0;                    // how many of them are shown
  int32_t scr_msg_cnt_add = 10;                   // and are added each frame
  int32_t scr_msg_spd = 0;                        // the reader takes one item a frame

  int32_t scr_msg_wait = msg_wait::kReading;  // a msg_wait
  int32_t old_scr_msg_wait = 0;               // 1 from the turn of a page until something is read
  int32_t scr_msg_wait_mode = 0;              // 1 goes on while characters still move
  int32_t scr_msg_wait_cnt = 0;               // frames for which the reader takes one item a frame
  int32_t scr_msg_wait_time = 0;              // frames of a timed pause
  int32_t msgSendWait = 0;                    // frames before the page can be turned
  bool mov_next_chk = false;                  // the next page is to open while characters move
  bool mov_next_flg = false;                  // it has, and cannot be turned until they stop
  int16_t msg_not_clr_cnt = 0;                // a call keeps the page's speaker

  std::u16string get_cmd;                  // the key that `cmd_dat_get` has read
  int32_t get_dat = 0;                     // and its value
  std::array<int16_t, 3> keep_msg_game{};  // the last battle that a message called
};

// The choice that a page offers.
struct ChoiceState {
  int32_t sel_cnt = 0;                              // option marks read; two for each option
  int16_t uin_cnt = 0;                              // option marks drawn in this frame
  int16_t uin_cnt_copy = 0;                         // and in the last
  int16_t uin_cnt_max = 0;                          // options that stand side by side
  int16_t uin_sindo = 0;                            // the group of the answers
  std::array<OptionPlace, kMaxOptions> uin_posi{};  // where each option is
  int16_t sel_idx = 0;                              // the highlighted option
  int32_t can_idx = -1;                             // the option that cancelling takes
  int32_t scr_msg_sel_wait = 0;                     // frames until a decided option is applied
  int32_t shop_sel_wait = 0;                        // hidden frames before a shop's choice appears

  int32_t rnd_line_sta = kPageLines;  // the first line with an option
  int32_t rnd_line_end = 0;           // and the last
  int32_t rnd_idx = -1;               // the row of `rnd_sel_tbl` that has shuffled them
  std::array<std::u16string, kMaxOptions> rnd_msg_tmp;  // the options before shuffling

  int8_t kaiwa_sel_flg = 0;    // the choice is marked as timed, though no clock runs
  int32_t kaiwa_time = 0;      // that clock
  int16_t kaiwa_time_add = 0;  // and its step
};

// How the page is shown.
struct MessageWindowState {
  int32_t msgFlg = 0;       // the overlay layers that a message needs
  bool msgDrawFlg = false;  // the window's ground has been drawn
  int32_t scr_msg_x = 0;    // the pen of the command pass
  int32_t scr_msg_y = 0;
  int32_t scr_msg_user_x = -1;  // the text's place as a command has set it; -1 none
  int32_t scr_msg_user_y = 0;
  int32_t bk_scr_msg_user_x = -1;  // that of the turned page
  int32_t bk_scr_msg_user_y = -1;
  int8_t scr_msg_up_flg = 0;            // the text sits higher
  int8_t bk_scr_msg_up_flg = 0;         // that of the turned page did
  int8_t tbox_scr_msg_up_flg = 0;       // that of a treasure does
  int8_t scr_msg_disp_up_flg = 0;       // options are not centred on their buttons
  int8_t scr_msg_win_put_flg = 0;       // the window stays without a message
  int8_t scr_msg_fuki_cancel_flg = 0;   // stored for scripts; nothing reads it
  int8_t scr_tbox_msg_flg = 0;          // the message is a treasure's
  int8_t scr_msg_shop_msg_flg = 0;      // the message is a shop's
  int8_t yad_plate_flg = 0;             // the inn's: 1 shows the gold, 3 and more decide at once
  int8_t mes_quest_data_draw = 0;       // the quest panel: 1 asked for, 2 built
  bool quest_gray_flg = false;          // the line being drawn is greyed out
  int16_t name_win_cod = kNoNamePlate;  // the speaker
  int16_t name_win_idx = 0;             // the last speaker who had a name
  float time_f = 0;                     // when the typing last ticked

  int8_t top_msg_flg = top_text::kNone;                // a top_text
  int32_t top_msg_id = 0;                              // cleared with the top messages
  std::array<TopMessage, kTopMessages> top_msg_tbl{};  // the top messages
  std::array<std::u16string, kTopMessages> top_msg;    // their texts
  int8_t top_msg_tbl_cnt = 0;                          // how many there are

  // Room kept for twenty animated world objects, which nothing makes: each one's clock and index,
  // and the clock and index of its animation.
  std::array<int16_t, 20> world_obj_time{};
  std::array<uint8_t, 20> world_obj_idx{};
  std::array<uint8_t, 20> world_obj_ani_time{};
  std::array<uint8_t, 20> world_obj_ani_idx{};
};

// The frames in which a message does not see the keys.
struct MessageKeyState {
  int32_t key_zero_cnt_time = 0;      // frames left of the hiding between pages
  int32_t spc_key_zero_cnt_time = 0;  // and of that when the window appears
  int32_t not_key_zero_cnt_time = 0;  // frames for which the former is not renewed
  int32_t scr_msg_draw_cnt = 0;       // times that the page was drawn in this frame
  int32_t scr_msg_draw_cnt_old = 0;   // and in the last
  int32_t not_scr_msg_draw_cnt = 0;   // frames without a page, up to 2
  std::array<int32_t, kLoggedLines> scr_msg_draw_flg{};  // lines that have been drawn
  int32_t scr_msg_draw_flg_cnt = 0;                      // how many
  int32_t scr_msg_draw_flg_cnt_max = 0;                  // frames for which they hide the keys

  bool scr_msg_skip_disp_flg = false;  // the skip button is shown
  int32_t scr_msg_skip_disp_wait = 0;  // frames until it is
  int32_t scr_msg_skip_key_wait = 0;   // frames until it can be pressed again
};

// The history, and the way of a page into it.
struct HistoryState {
  std::array<std::u16string, kLoggedLines> now_scr_msg;       // what has been drawn of the page
  std::array<std::u16string, kLoggedLines> save_now_scr_msg;  // as handed to the history
  std::array<int32_t, kLoggedLines> scr_keep_msg_line{};      // characters drawn in this frame
  // The line's first pass has run; only the line slots are used, the rest are kept as room.
  std::array<int32_t, kHistoryEntries> scr_keep_msg_code_flg{};
  int32_t scr_keep_msg_idx2 = kNoLoggedLine;  // the line being drawn, from 1
  bool isNotRirekiKeep = false;               // what is drawn is not collected
  int32_t scr_msg_draw_chk = 0;               // frames until the page is handed over
  int32_t scr_msg_record = 0;                 // that countdown has been started

  std::array<std::u16string, kHistoryEntries> scr_keep_msg;  // the entries, oldest first
  std::array<int16_t, kHistoryEntries> scr_keep_name_idx{};  // a name's speaker; -1 for a line
  int16_t scr_keep_msg_idx = 0;                              // entries in use
  int16_t keep_scr_name_idx = -1;                            // the speaker named last
  bool isRirekiStrAdd = false;  // the next text continues the open entry

  uint8_t rireki_disp_flg = 0;     // the history is shown
  bool isEventRirekiDraw = false;  // it is shown over a labyrinth event
  int8_t rireki_key_wait = 0;      // frames before it takes keys
  int32_t rireki_draw_on = 0;      // it was drawn in this frame
  int32_t rireki_draw_cnt = 0;     // for how many frames in a row
  bool menu_memo_jump = false;     // it lies over a menu
  int32_t genFlgKeep = 0;          // `genFlg` as it was opened
  bool itemIdxKeepFlag = false;    // that is to be given back
};

// The messages' part of the work record.
struct MessageState : PageState,
                      ChoiceState,
                      MessageWindowState,
                      MessageKeyState,
                      HistoryState,
                      MarkupState,
                      PortraitState {
  bool nameErr = false;               // the name entry shows its notice
  bool name_menu_input_mode = false;  // it belongs to the status screen
  int8_t nameInputMode = 0;  // the step of an entry without a text field: 1 typing, 2 confirming
};

// One condition of a wait for the game.
struct MessageGameWaitPara {
  std::u16string cmd;  // a condition word
  int32_t idx = 0;     // the element that it reads
  int32_t dat = 0;     // the value that it compares with
};

// The messages' part of the game object.
struct MessageSystemState : PortraitSystemState {
  int32_t msg_show_flg = 0;            // frames for which a message counts as shown
  bool msg_bust_clr_flg = false;       // clear the portraits once none is
  int32_t msg_skip_wait = 0;           // frames before a page sees the keys
  int8_t sys_msg_key_wait_req = 0;     // cleared at each map load; nothing asks for it
  int32_t scr_move_wait = 0;           // frames from the end of the moves to the turn of the page
  bool m_IsEnableScriptSkip = false;   // messages are being skipped
  bool isDisableMessageSound = false;  // the typing is silent
  int8_t double_touch_chk_flg = 0;     // double taps are being detected

  PageLines sel_scr_msg;           // the page before a choice
  PageLines sel_a_msg;             // and without its markup
  bool flagDrawSelScrMsg = false;  // it stays in the window

  ScrollData rirekiScrollData;  // the history's view
  std::u16string cmpChkStr;     // the keyword that `StrCmp` compares with
  std::u16string cmpChkStr2;    // the candidate it was last compared with

  std::array<MessageGameWaitPara, 2> messageGameWaitPara;  // what a wait for the game tests
  int32_t messageGameWaitParaCnt = 0;                      // how many of them
  bool actMessageGameWait = false;                         // such a wait runs
  bool isHideWindowMessageGameWait = false;                // without the window

  std::array<std::u16string, kStoryNotices> story_notify_titile;  // titles of queued notices
  std::array<std::u16string, kStoryNotices> story_notify_msg;     // their texts
  int32_t story_notify_cnt = 0;                                   // how many there are
};

}  // namespace cathedrion
