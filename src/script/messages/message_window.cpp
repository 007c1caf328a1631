/*
 * Shows a message page by walking the same marked-up lines for different purposes:
 * scr_msg_code_set runs their commands, and scr_msg_draw puts their characters on the screen as
 * far as the reveal counter `scr_msg_put_cnt` has got. Drawing also changes state: the countdown
 * in `scr_msg_draw_chk` files the page in the history a few frames after it is fully revealed.
 * During a choice the page's lines are the options, and the question comes from the kept copy in
 * `sel_scr_msg`.
 */
#include "script/messages/message_window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/name_texts.h"
#include "data/shell_script_tables.h"
#include "data/table_types.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "effects/transitions.h"
#include "engine/system/clock.h"
#include "menus/home/quests.h"
#include "menus/menu_layers.h"
#include "pictures/cursors.h"
#include "script/field/triggers.h"
#include "script/markup/markup.h"
#include "script/messages/choices.h"
#include "script/messages/game_calls.h"
#include "script/messages/history.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_text.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kPageFontSize = 26;
constexpr int kLinePitch = 32;
constexpr int kTextLeft = 208;
constexpr int kWindowTop = 494;
constexpr int kShownFrames = 10;
constexpr float kTypingTickSeconds = 0.24f;
constexpr int kInnGreets = 1;  // in `yad_plate_flg`
constexpr int kInnSilent = 2;
constexpr int kFirstLockedQuest = 165;  // a shown quest from here on waits for its condition
constexpr int kDoubleTouch = 2;         // in `double_touch_stat`
constexpr auto kUnstepped = Phase{56};  // effects hold nothing up in it

// Kinds of event, those of the vehicles, that offer no history.
constexpr std::array kEventsWithoutHistory = {26, 27, 28, 29, 30, 40, 41};

int LinesOfPage(const GameLib& app) { return std::min(app.scr_msg_line + 1, kPageLines); }

// A drawn line that holds "C7" gets room for an item's icon, as the centring of its text takes the
// room off again for the same mark; the command pass gives the room only for the icon's command.
constexpr std::u16string_view kDrawnIconMark = u"C7";
constexpr std::u16string_view kIconCommand = u"%C7";

// Leaves the line's width in `cur_msg_len`, so it has to run before the walk over the same line.
// Plain text 200 wide with an icon mark gives 230; a second mark adds nothing more.
void MeasureLine(gameSystem& game, std::u16string_view markup, std::u16string_view plain,
                 std::u16string_view icon_mark = kDrawnIconMark) {
  const int icon = markup.find(icon_mark) != markup.npos ? getItemIconSize() : 0;
  game.gameLibWork.cur_msg_len = static_cast<int16_t>(str_getWidth(game, plain) + icon);
}

void WalkLine(gameSystem& game, std::u16string_view line, int x, int y, int pass) {
  _code_drawString(game, line, 0, kWholeText, x, y, 0, pass, 0, 0);
}

// Lines spread with their font.
int ExtraPitch(gameSystem& game) { return game.font_size - 24; }

bool IsPlainWindow(const GameLib& app) {
  return app.scr_msg_shop_msg_flg == 0 &&
         (app.yad_plate_flg == 0 || app.yad_plate_flg == kInnSilent);
}

bool IsJustTurned(const GameLib& app) {
  return IsPlainWindow(app) && app.scr_msg_wait == msg_wait::kReading &&
         app.old_scr_msg_wait == 1 && app.scr_msg_idx != -1;
}

// Where the text begins; a treasure's also gets its font.
Pos2Int PlaceText(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int top = MessageWindowTop(game);
  if (app.scr_msg_wait == msg_wait::kChoice)
    return {kTextLeft, top + (app.bk_scr_msg_up_flg != 0 ? 6 : 26)};

  const bool turned = IsJustTurned(app);
  const Pos2Int user = turned ? Pos2Int{app.bk_scr_msg_user_x, app.bk_scr_msg_user_y}
                              : Pos2Int{app.scr_msg_user_x, app.scr_msg_user_y};
  if (user.x != -1) return {user.x, top + user.y};
  if (app.scr_tbox_msg_flg != 0) {
    const int lines = turned
                          ? kPageLines - static_cast<int>(std::ranges::count(app.bk_scr_msg, u""))
                          : app.scr_msg_line + 1;
    // Each further line starts the block 13 higher: from 331, two lines begin at 305 and three at
    // 292. The font set here replaces the one that scr_msg_draw chose just before the call, so
    // that order must stay.
    paint::FontSize(game, paint::kUsualFontSize);
    return {kTextLeft, (app.tbox_scr_msg_up_flg != 0 ? 292 : 331) - 13 * lines};
  }
  if ((turned ? app.bk_scr_msg_up_flg : app.scr_msg_up_flg) == 0) return {kTextLeft, top + 26};
  return {kTextLeft, top + (app.uin_cnt_max == 2 ? 16 : 6)};
}

void DrawGreeting(gameSystem& game, Pos2Int at) {
  const auto& app = game.gameLibWork;
  const bool greets = app.scr_msg_shop_msg_flg != 0 || app.yad_plate_flg == kInnGreets ||
                      app.scr_hensu[var::kFunctionRequest] == game_function::kGreeting;
  const int keeper = app.scr_hensu[var::kShopGreeting];
  // A keeper outside the table draws nothing. With `yad_plate_flg` set the text is column 0 of the
  // keeper's row, otherwise column 1, 2 or 3 by the type of shop.
  if (!greets || keeper < 0 || keeper >= std::ssize(GDAT::shop_sel_msg_tbl)) return;
  const int type = app.scr_hensu[var::kShopResume];
  const int shop_greeting = type == shop_type::kFirst ? 1 : type == shop_type::kSecond ? 2 : 3;
  WalkLine(game, GDAT::shop_sel_msg_tbl[keeper][app.yad_plate_flg != 0 ? 0 : shop_greeting], at.x,
           at.y, markup_pass::kWhole);
}

void DrawLines(gameSystem& game, int x, int y, int pitch) {
  auto& app = game.gameLibWork;
  // Characters still to be shown, spent line by line: with 14 left and lines of 10 and 8, the
  // first shows 10 and the second 4. The first line is walked even when none are left.
  int left = app.scr_msg_put_cnt / kRevealUnits;
  bool all_shown = true;
  app.uin_cnt = 0;
  // A line drawn at the usual size, or among options, keeps the spread of the line before.
  int extra = 0;
  for (int line = 0; line < LinesOfPage(app) && (line == 0 || left > 0); ++line) {
    if (ExtraPitch(game) != 0 && app.scr_msg_wait != msg_wait::kChoice) extra = ExtraPitch(game);
    const int shown = std::min(app.scr_msg_cnt[line], left);
    app.scr_keep_msg_idx2 = line + 1;
    app.quest_gray_flg = line == 0 && IsShownQuestLocked(game);
    MeasureLine(game, app.scr_msg[line], app.a_msg[line]);
    WalkLine(game, app.scr_msg[line], x, y + (extra + pitch) * line, shown);
    all_shown &= shown == app.scr_msg_cnt[line];
    left -= shown;
  }
  app.scr_keep_msg_idx2 = kNoLoggedLine;
  app.quest_gray_flg = false;
  app.uin_cnt_copy = app.uin_cnt;
  // A fully revealed page cuts the countdown to 4 at most; a smaller value, or 0 for idle, stays.
  // If a line is still short of its count, a request of 999 goes on waiting until 100 frames have
  // taken it below 900.
  if (app.scr_msg_put_cnt >= app.scr_msg_cnt_max &&
      (all_shown || app.scr_msg_draw_chk < page_record::kOverdue))
    app.scr_msg_draw_chk = std::min(app.scr_msg_draw_chk, page_record::kDelay);
}

void DrawChoice(gameSystem& game, Pos2Int question) {
  const auto& app = game.gameLibWork;
  const OptionRows rows = DrawOptionRows(game);
  paint::FontSize(game, kPageFontSize);
  if (IsPlainWindow(app) && app.scr_tbox_msg_flg == 0 && app.mes_quest_data_draw == 0)
    drawTextScrMsg(game, game.sel_scr_msg, game.sel_a_msg, question.x, question.y, kLinePitch);
  DrawGreeting(game, question);
  DrawLines(game, kTextLeft, rows.y, rows.pitch);
}

void DrawOrdinaryPage(gameSystem& game, Pos2Int at) {
  const auto& app = game.gameLibWork;
  if (app.scr_msg_wait != msg_wait::kGame) {
    game.shared_data.sys_window_flg |= sys_window::kMessage;
    if (isDrawSelScrMsg(game)) {
      drawTextScrMsg(game, game.sel_scr_msg, game.sel_a_msg, at.x, at.y, kLinePitch);
    } else if (IsJustTurned(app)) {
      drawTextScrMsg(game, app.bk_scr_msg, app.bk_a_msg, at.x, at.y, kLinePitch);
    }
  }
  DrawGreeting(game, at);
  DrawLines(game, at.x, at.y, kLinePitch);
}

void DrawNextPageCursor(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // A transition stops blocking once its ended bit is set, but while `msg_null_flg` is set too,
  // `efe_draw_key_wait` must also be 2. With the bit, the flag and a wait of 0, the cursor stays
  // hidden.
  const bool transition_blocks = app.efe_draw_flg != transition::kNone &&
                                 !((app.efe_draw_flg & transition::kEnded) &&
                                   (app.msg_null_flg == 0 || app.efe_draw_key_wait == 2));
  if (app.scr_msg_wait != msg_wait::kKey || app.scr_hensu[var::kMenuReturn] != 0 ||
      transition_blocks || app.mov_next_flg || app.scr_msg_put_cnt < app.scr_msg_cnt_max)
    return;
  const Pos2Int at =
      app.scr_tbox_msg_flg != 0 ? Pos2Int{825, 364} : Pos2Int{944, game.screen_ofy + 598};
  paint::Picture(game, ptn::kCursor, at.x, at.y + app.curMov);
}

void RecordPageWhenDue(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Zero means that nothing is pending. DrawLines runs earlier in the frame, so a value cut to 4
  // there drops to 3 at once, and the page is filed three frames later.
  if (app.scr_msg_draw_chk < 1 || --app.scr_msg_draw_chk > 0) return;
  app.save_now_scr_msg = app.now_scr_msg;
  msg_rireki_set(game);
  app.save_now_scr_msg = {};
  app.scr_msg_draw_flg_cnt = app.scr_msg_draw_flg_cnt_max = 0;
}

}  // namespace

int MessageWindowTop(gameSystem& game) {
  constexpr int kNotchRaise = 9;
  return game.screen_ofy + kWindowTop - (IsIPhoneXMode(game) ? kNotchRaise : 0);
}

void scr_msg_code_set(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.mes_flg_cnt = app.mes_hen_cnt = app.mes_befe_cnt = app.mes_fuki_cnt =
      app.mes_flg_hen_rnd_cnt = 0;
  app.item_set_cnt = app.item_clr_cnt = app.top_msg_set_cnt = app.tefe_set_cnt = 0;
  for (int line = 0; line < LinesOfPage(app) && app.scr_msg_wait_time < 1; ++line) {
    const std::u16string text = app.scr_msg[line];  // a command may clear the page
    // Only a line with text takes the flag, so an empty line does not use up its first run. Until
    // the flag is cleared again, later runs get kCommands.
    const bool first = !text.empty() && std::exchange(app.scr_keep_msg_code_flg[line], 1) == 0;
    MeasureLine(game, text, app.a_msg[line], kIconCommand);
    WalkLine(game, text, app.scr_msg_x, app.scr_msg_y + line * app.fontHeight,
             first ? markup_pass::kFirstCommands : markup_pass::kCommands);
  }
}

void scr_msg_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.msg_show_flg = kShownFrames;
  game.msg_bust_clr_flg = false;
  ++app.scr_msg_draw_cnt;
  app.scr_keep_msg_line = {};
  // From 100 up the collected lines are emptied before the walk. The frame in which DrawLines cuts
  // the countdown to 4 has already passed this point, so what it collects is not emptied here
  // before RecordPageWhenDue files it.
  if (app.scr_msg_draw_chk >= page_record::kAfresh) app.now_scr_msg = app.save_now_scr_msg = {};

  paint::FontSize(game, kPageFontSize);
  const Pos2Int at = PlaceText(game);
  if (app.scr_msg_wait == msg_wait::kChoice && app.uin_posi[app.sel_idx].end_x != 0) {
    DrawChoice(game, at);
  } else {
    DrawOrdinaryPage(game, at);
  }
  DrawNextPageCursor(game);
  mes_chr_make_chk(game);
  RecordPageWhenDue(game);
  paint::FontSize(game, paint::kUsualFontSize);
}

void scr_name_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.name_win_cod == kNoNamePlate || (IsWindowlessTransition(game) && !app.mov_next_flg) ||
      AreEffectsPlaying(game))
    return;

  const int x = iPhoneXCenterOfsXGet(game) / 2 - game.screen_ofx;
  const std::u16string name = get_chr_name(game, app.name_win_idx);
  paint::Window(game, x, game.screen_ofy + 456, 352, 42, window_style::kNamePlate);
  paint::Font(game, 24, chr_name_col[std::min<int>(app.name_win_idx, kFirstWholePicture)]);
  _drawStringCenter(game, name, x + 176, game.screen_ofy + app.fonty + 464);
  paint::FontSize(game, paint::kUsualFontSize);
  // Row 0 of the collected page takes the name, while DrawLines numbers the text from 1. A speaker
  // equal to `keep_scr_name_idx` is not entered again.
  if (app.name_win_idx != app.keep_scr_name_idx) app.now_scr_msg[0] = name;
}

void cptDraw_clr(gameSystem& game, bool bupNotClr) {
  auto& app = game.gameLibWork;
  // The order counts: the message's parts are removed first, unless the kept page is showing, and
  // the parts that must stay are put back afterwards.
  if (!isDrawSelScrMsg(game)) app.cptDrw &= ~app.msgFlg;
  if (bupNotClr) app.cptDrw |= layer::kPortraits;
  if (app.name_win_cod != kNamePlateClosing && (app.mov_next_chk || app.mov_next_flg))
    app.cptDrw |= layer::kMessageWindow | layer::kMessageText;
}

void drawTextScrMsg(gameSystem& game, const PageLines& smsg, const PageLines& amsg, int x, int y,
                    int ofy) {
  auto& app = game.gameLibWork;
  // Set to 0 for this walk and put back at the end, so that the value belonging to the current
  // page neither affects these lines nor gets lost.
  const int16_t side_by_side = std::exchange(app.uin_cnt_max, 0);
  for (int line = 0; line < kPageLines; ++line) {
    if (smsg[line].empty()) continue;
    MeasureLine(game, smsg[line], amsg[line]);
    // The row follows the index, so an empty line leaves a gap: with `ofy` 32 and a font size of
    // 26, the third line stands 68 below the first.
    WalkLine(game, smsg[line], x, y + (ofy + ExtraPitch(game)) * line, markup_pass::kEachCharacter);
  }
  app.uin_cnt_max = side_by_side;
}

void setSelScrMsg(gameSystem& game, const PageLines& smsg, const PageLines& amsg) {
  // The test looks at the text without markup: a page of commands alone leaves the earlier kept
  // page and its visibility as they were. Storing a page hides it, so setDrawSelScrMsg has to come
  // after this call.
  if (amsg == PageLines{}) return;
  game.sel_scr_msg = smsg;
  game.sel_a_msg = amsg;
  clearDrawSelScrMsg(game);
}

void initSelScrMsg(gameSystem& game) { clearSelScrMsg(game); }

void clearSelScrMsg(gameSystem& game) {
  game.sel_scr_msg = game.sel_a_msg = {};
  clearDrawSelScrMsg(game);
}

void setDrawSelScrMsg(gameSystem& game) { game.flagDrawSelScrMsg = true; }

void clearDrawSelScrMsg(gameSystem& game) { game.flagDrawSelScrMsg = false; }

bool isDrawSelScrMsg(gameSystem& game) { return game.flagDrawSelScrMsg; }

bool isPlayMessageSound(gameSystem& game, int wCntOld) {
  const auto& app = game.gameLibWork;
  // Silent before the first unit and once all are out: with a maximum of 40, counts from 1 to 39
  // may tick. `time_f` is only read here, so the spacing of 0.24 seconds depends on the caller
  // renewing it.
  return !game.isDisableMessageSound && wCntOld >= 1 && wCntOld < app.scr_msg_cnt_max &&
         app.sys_save[sys::kMessageSpeed] != message_speed::kAtOnce &&
         engine::TimeSinceStart() - app.time_f >= kTypingTickSeconds;
}

void checkDisableMessageSound(gameSystem& game) {
  if (game.gameLibWork.scr_flg[flag::kItemResult] < item_result::kFull)
    game.isDisableMessageSound = true;
}

void double_touch_init(gameSystem& game, int mode) {
  game.double_touch_chk_flg = static_cast<int8_t>(mode);
  game.double_touch_chk_time = {};
  game.double_touch_stat = {};
}

bool double_touch_chk(gameSystem& game, int tid) {
  if (game.double_touch_chk_flg == 0) return false;
  if (tid >= 0 && tid < std::ssize(game.double_touch_stat))
    return game.double_touch_stat[tid] == kDoubleTouch;
  return IsListed(game.double_touch_stat, kDoubleTouch);
}

bool isDrawMenuIcon(gameSystem& game, int type) {
  const auto& app = game.gameLibWork;
  return type != soft_key_label::kHistory ||
         (!IsListed(kEventsWithoutHistory, app.scr_hensu[var::kEventKind]) &&
          app.mes_quest_data_draw == 0);
}

int ShownQuest(const gameSystem& game) {
  // The variable holds the quest's number plus one, so that 0 becomes -1.
  return game.gameLibWork.scr_hensu[var::kMessageQuest] - 1;
}

bool IsShownQuestLocked(gameSystem& game) {
  const int quest = ShownQuest(game);
  return game.gameLibWork.mes_quest_data_draw != 0 && quest >= kFirstLockedQuest &&
         !SubQuestClearCheck(game, quest - GDAT::kFirstSubQuest);
}

bool AreEffectsPlaying(gameSystem& game) {
  // Locked effects do not hold a message up: 3 requested with 3 locked lets it go on, and a fourth
  // request makes it wait.
  return game.shared_data.effect_req_cnt > game.gameLibWork.tefe_lock_cnt &&
         game.gameLibWork.gamPha != kUnstepped;
}

bool IsWindowlessTransition(gameSystem& game) {
  // The ended bit is masked off, so a transition that has ended still hides the window until
  // `efe_draw_flg` changes. The range test relies on no other kind having a value between kFlash
  // and kBarsClose.
  const int kind = game.gameLibWork.efe_draw_flg & ~transition::kEnded;
  return kind >= transition::kFlash && kind <= transition::kBarsClose;
}

}  // namespace cathedrion
