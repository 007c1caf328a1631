/*
 * Brings the message state back to its start at several depths: ResetMessagesForMap for a new
 * script, scr_msg_clr for a turned page and ClearPageGuards for little more than the markup
 * guards. ResetMessagesForMap runs scr_msg_clr and then clears what outlives a page, such as the
 * reading position and the speaker. Before scr_msg_clr empties the page, it keeps a copy in the
 * bk_ fields and passes it on as the select message. EndReading and txt_spd_chg change only the
 * reading position and the reveal speed.
 */
#include "script/messages/message_reset.h"

#include <algorithm>
#include <utility>

#include "data/startup_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/record.h"
#include "script/messages/message_window.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void ClearTopMessages(GameLib& app) {
  app.top_msg_tbl = {};
  app.top_msg = {};
  app.top_msg_tbl_cnt = 0;
  app.top_msg_flg = top_text::kNone;
  app.top_msg_id = 0;
}

void ClearMarkupWork(GameLib& app) {
  static_cast<MarkupGuards&>(app) = {};
  app.tefe_lock_tbl.fill(-1);
  app.tefe_lock_cnt = 0;
  app.mes_worp_flg = 0;
  app.wk_scr_ofs_x = app.wk_scr_ofs_y = app.wk_scr_ofs_chr = 0;
  app.wk_scr_gosub_cnt = app.wk_scr_gosub_chr = -1;
  app.wk_scr_gosub_ret_key = 0;
  app.msg_jmp_flg = msg_jump::kNone;
  app.msg_if_jyoken = app.msg_jmp_muki = app.msg_jmp_x = app.msg_jmp_y = -1;
  app.data_FlgHalfDrawAlphaWait = 0;
}

void ClearWindow(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.isDisableMessageSound = false;
  game.msg_show_flg = 0;
  game.msg_bust_clr_flg = false;
  game.sys_msg_key_wait_req = 0;
  app.name_win_cod = kNoNamePlate;
  app.yad_plate_flg = app.scr_tbox_msg_flg = 0;
  app.scr_msg_disp_up_flg = app.scr_msg_win_put_flg = app.scr_msg_fuki_cancel_flg = 0;
  // No line is being drawn until the window's line loop runs. Line 0 would file what the renderer
  // draws before the first page into the history's speaker slot.
  app.scr_keep_msg_idx2 = kNoLoggedLine;
  app.rireki_disp_flg = 0;
  clearSelScrMsg(game);
}

// A scene that was being skipped goes on being skipped on the next map.
void CarrySkipping(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kMessageSkip] = std::exchange(game.m_IsEnableScriptSkip, false);
  app.scr_msg_skip_disp_flg = false;
  app.scr_msg_skip_disp_wait = app.scr_msg_skip_key_wait = 0;
}

void ClearDrawnLines(GameLib& app) {
  app.scr_msg_draw_cnt = app.scr_msg_draw_cnt_old = 0;
  app.scr_msg_draw_chk = app.scr_msg_record = 0;
  app.scr_msg_draw_flg_cnt = app.scr_msg_draw_flg_cnt_max = 0;
  std::fill_n(app.scr_keep_msg_code_flg.begin(), kLoggedLines, 0);
  app.scr_keep_msg_line = app.scr_msg_draw_flg = {};
  // A page that msg_rireki_set has not taken by now is lost to the history.
  app.now_scr_msg = app.save_now_scr_msg = {};
}

void KeepTurnedPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  setSelScrMsg(game, app.scr_msg, app.a_msg);
  // Has to be asked before the exchange below empties the page. PlaceWindow later resets the place
  // fields that are copied here, so this function must run before it.
  const bool had_text = app.scr_msg != PageLines{};
  app.bk_scr_msg_up_flg = had_text ? app.scr_msg_up_flg : 0;
  app.bk_scr_msg_user_x = had_text ? app.scr_msg_user_x : -1;
  app.bk_scr_msg_user_y = had_text ? app.scr_msg_user_y : -1;
  app.bk_scr_msg = std::exchange(app.scr_msg, {});
  // Every plain line is emptied, not only the first ones: a line left from a longer page would
  // count as a page still shown, and the next page without text would then put an empty page in
  // the select message.
  app.bk_a_msg = std::exchange(app.a_msg, {});
}

void ClearOptions(GameLib& app) {
  app.rnd_idx = app.can_idx = -1;
  // The first line starts past the last, 10 against 0, so no line lies in the range until an
  // option sets it.
  app.rnd_line_sta = kPageLines;
  app.rnd_line_end = 0;
  app.sel_cnt = app.scr_msg_sel_wait = 0;
  app.uin_cnt = app.uin_cnt_max = app.sel_idx = 0;
  app.uin_posi[0].end_x = 0;
  app.mes_quest_data_draw = app.kaiwa_sel_flg = 0;
}

void PlaceWindow(GameLib& app) {
  const bool over_menu = app.scr_hensu[var::kMenuReturn] != 0;
  app.scr_msg_x = over_menu ? 76 : 64;
  app.scr_msg_y = over_menu ? 191 : 186;
  // The bool picks the element: 0 without a menu underneath, 1 over one.
  app.msgFlg = GDAT::msgDrw[over_menu];
  app.cur_ofs_x = app.cur_msg_len = 0;
  app.scr_msg_up_flg = app.tbox_scr_msg_up_flg = 0;
  app.scr_msg_user_x = -1;
}

}  // namespace

void ResetMessagesForMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.scr_move_wait = 0;
  app.scr_hensu[var::kTurnInHalves] = 1;
  app.scr_hensu[var::kTurnInHalvesWait] = 3;
  init_name_bust_up(game);
  game.m_IsBupKeep = false;
  scr_msg_clr(game);

  app.scr_msg_idx = app.scr_msg_idx_mem = -1;
  app.msg_not_clr_cnt = 0;
  app.scr_msg_wait_time = app.old_scr_msg_wait = app.scr_msg_spd = app.msgSendWait = 0;
  app.uin_cnt_copy = 0;
  ClearChoice(game);
  ClearTopMessages(app);
  ClearMarkupWork(app);
  // Has to follow scr_msg_clr, which hands the old map's page to setSelScrMsg; the clearSelScrMsg
  // in here drops it again.
  ClearWindow(game);
  txt_spd_chg(game);
  CarrySkipping(game);
}

void scr_msg_clr(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Keys stay hidden for 5 frames unless messages are being skipped. CountKeyWaitsDown counts
  // these frames only while msg_null_flg is 0, so they start with the page's first visible
  // character.
  game.msg_skip_wait = app.scr_hensu[var::kMessageSkip] != 0 ? 0 : 5;
  ClearDrawnLines(app);
  KeepTurnedPage(game);
  fukidasi_ctrl(game, balloon::kWindowCleared);

  app.scr_msg_cnt = {};
  app.scr_msg_line = app.scr_msg_cnt_max = app.scr_msg_put_cnt = 0;
  app.msg_null_flg = 1;
  app.scr_msg_wait = msg_wait::kReading;
  app.scr_msg_wait_cnt = app.scr_msg_wait_mode = 0;
  ClearOptions(app);
  PlaceWindow(app);

  app.scr_yad_flg = app.bup_all_clr_flg = 0;
  app.scr_work32 = 0;
  app.tbox_wep_param = {};
  app.tbox_amr_param = {};
}

void ClearPageGuards(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The right side is built before the assignment, so mes_clear_save_flg survives while the other
  // guards go back to their defaults.
  static_cast<MarkupGuards&>(app) = {.mes_clear_save_flg = app.mes_clear_save_flg};
  app.mes_quest_data_draw = 0;
}

void ClearChoice(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.uin_cnt = app.uin_cnt_max = app.uin_sindo = app.sel_idx = 0;
}

void EndReading(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A second call must not store -1, because Answer searches from scr_msg_idx_mem once the reading
  // position is gone.
  if (app.scr_msg_idx != -1) app.scr_msg_idx_mem = std::exchange(app.scr_msg_idx, -1);
}

void txt_spd_chg(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int speed = app.sys_save[sys::kMessageSpeed];
  // A character takes 20 units: 5 a frame reveal it in 4 frames, 10 a frame in 2. Other settings,
  // such as kAtOnce, keep the step that was set before.
  if (speed == message_speed::kSlow) app.scr_msg_cnt_add = kRevealUnits / 4;
  if (speed == message_speed::kNormal) app.scr_msg_cnt_add = kRevealUnits / 2;
}

}  // namespace cathedrion
