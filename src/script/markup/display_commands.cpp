/*
 * Carries out the markup commands that change how a message looks: colour, style, font size,
 * place, inserted words and icons, and the marks around options. Plain text gathers in walk.run
 * and can be centred and drawn in one go; a command that changes the look in mid-line first has
 * PlaceRun draw what is pending and then lets GoOnPerCharacter switch to piecemeal drawing. The
 * same text is walked in several passes, so commands read their values and move walk.x even when
 * they draw nothing. The length in cur_msg_len is used up by the first centring, which sets it to
 * 0.
 */
#include <array>
#include <cstdint>
#include <utility>

#include "data/menu_tables.h"
#include "data/shell_menu_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "pictures/widgets.h"
#include "script/markup/walk.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"

namespace cathedrion::markup {
namespace {

constexpr int kMiddle = kScreenWidth / 2;
constexpr int kEventItemColour = 4;
constexpr int kItemColour = 7;
constexpr int kRestOfLine = 1980;   // as a typewriter count
constexpr int kUnshiftedWords = 2;  // added to the number of an inserted word

// A choice laid out side by side is centred on its button.
int CentredLineStart(GameLib& app) {
  // Row 0 of the table is for a uin_cnt_max of 2. Without a fitting row the line is centred on the
  // screen instead.
  const int row = app.uin_cnt_max - 2;
  if (app.scr_msg_disp_up_flg != 0 || app.scr_msg_wait != msg_wait::kChoice || row < 0 ||
      row >= std::ssize(GDAT::sel_btn_pos_tbl))
    return CentreLine(app);
  const auto& button = GDAT::sel_btn_pos_tbl[row];
  const int width = std::exchange(app.cur_msg_len, int16_t{0});
  // uin_cnt counts two marks for each option, so half of it is the number of the current option.
  return button.x + button.step * (app.uin_cnt / 2) + button.width / 2 - 2 * (width / 2);
}

// From here on the line is drawn piece by piece, so a centred one needs its left end now.
void PlaceRun(Walk& walk, bool narrower, bool beside_icons) {
  auto& app = walk.app;
  const bool has_run = walk.Draws() && !walk.per_character && !walk.run.empty();
  if (walk.centred) {
    // Taking one icon off the length moves a screen-centred line right by half an icon: a length
    // of 200 with an icon of 40 starts 80 left of the middle, not 100.
    if (narrower) app.cur_msg_len -= getItemIconSize();
    const int shift = beside_icons ? app.icon_ofs_x2 - app.icon_ofs_x / 2 : 0;
    walk.x = has_run ? CentreLine(app, shift) : CentredLineStart(app);
  }
  if (has_run) walk.DrawRun(false);
}

void GoOnPerCharacter(Walk& walk) {
  // This has to come after PlaceRun, which still needs both flags as they were. With centred off,
  // later pieces of the line go on from walk.x.
  walk.per_character = true;
  walk.centred = false;
  if (walk.Draws()) walk.Flush();
}

void DrawInlineIcon(Walk& walk, int pattern, int dx, int dy, int scale) {
  if (walk.Draws()) draw_ptn_sub(walk.game, pattern, walk.x + dx, walk.y + dy, scale, scale, 0);
  // The position moves on in passes that do not draw as well, so the places MarkOption stores
  // allow for the icon.
  walk.x += getItemIconSize();
}

void MarkOption(Walk& walk) {
  auto& app = walk.app;
  walk.next = walk.command + 2;
  // Marks come in pairs, and an even count opens an option: at a count of 3 the mark closes option
  // 1. walk.next is set above so that the early return steps over the command too.
  const int option = app.uin_cnt / 2;
  if (walk.Acts() || option >= kMaxOptions) return;

  OptionPlace& place = app.uin_posi[option];
  const bool starts = app.uin_cnt++ % 2 == 0;
  (starts ? place.start_x : place.end_x) =
      static_cast<int16_t>(walk.x + str_getWidth(walk.game, walk.run));
  (starts ? place.start_y : place.end_y) = static_cast<int16_t>(walk.y);
  if (starts && app.sel_idx == option) walk.style = run_style::kSelected;
  if (walk.pass == markup_pass::kWhole) return;
  // An option is not typed out letter by letter: the count jumps to its maximum and the rest of
  // the line follows at once.
  app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  walk.pass = kRestOfLine;
}

void SetStyle(Walk& walk) {
  // The pending run still belongs to the old style, so it is drawn before the style changes.
  if (walk.Draws() && !walk.per_character) walk.DrawRun(walk.centred);
  walk.style = walk.Digit();
  walk.per_character = true;
}

void SetColour(Walk& walk) {
  const auto& app = walk.app;
  const int colour = walk.Digit();
  const bool has_icon = app.item_col_idx2 != -1;
  // The run goes out before the colour changes and before the icon, which is drawn at the walk.x
  // that results.
  PlaceRun(walk, colour == kItemColour && !has_icon, true);
  const bool names_item = colour == kItemColour || colour == kEventItemColour;
  if (names_item && has_icon) {
    DrawInlineIcon(walk,
                   colour == kItemColour ? app.item_col_idx2 : get_item_icon(item::kFirstEventItem),
                   app.cur_ofs_x, -3, 40);
  }
  // For an item the digit only picks the kind, and the colour comes from item_col_idx. After a box
  // of gold, digit 7 draws icon 186 and goes on in colour 14.
  walk.colour = names_item ? app.item_col_idx : colour;
  GoOnPerCharacter(walk);
}

void CentreLine(Walk& walk) {
  auto& app = walk.app;
  const bool is_option = walk.pass <= markup_pass::kEachCharacter && walk.Digit() == 0 &&
                         app.scr_msg_wait == msg_wait::kChoice;
  if (is_option) app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  // This x is provisional: the left end follows once the run is placed. Turning per_character off
  // makes the text gather in a run again.
  walk.x = kMiddle;
  walk.centred = true;
  walk.centre_line = !is_option;
  walk.per_character = false;
}

void ShiftLeft(Walk& walk) {
  if (!walk.HasList()) return;
  // The number is read in each pass so that the walk gets past it; only a drawing pass stores it.
  const int shift = walk.Number(kListEnd);
  if (walk.Draws()) walk.app.cur_ofs_x = static_cast<int16_t>(-shift);
}

void SetFontSize(Walk& walk) {
  if (!walk.HasList()) return;
  const int size = walk.Number(kListEnd);
  if (walk.Acts()) return;
  gameSystem& game = walk.game;
  // A negative size is relative: with 40 in force, -4 gives 36. kKeepFontSize changes nothing
  // here, and the next line goes back to old_font_size.
  if (size != kKeepFontSize) game.old_font_size = size < 0 ? game.old_font_size + size : size;
  game.font_size = game.old_font_size;
}

void InsertWord(Walk& walk) {
  const auto& app = walk.app;
  const bool shifted = walk.Digit() < kUnshiftedWords;
  // Digits 0 and 1 insert words 0 and 1 moved left by half the run's width; digits 2 and 3 insert
  // the same two words without the move.
  walk.run += StrKeta(app.code_put_work_str[walk.Digit() - (shifted ? 0 : kUnshiftedWords)], 0);
  if (shifted) walk.x -= str_getWidth(walk.game, walk.run) / 2;
  if (walk.Draws() && app.scr_hensu[var::kTreasureMessageMode] != 0) walk.colour = app.item_col_idx;
}

void InsertCurrencyIcon(Walk& walk) {
  constexpr std::array kIcons = {ptn::kCoinIcon, ptn::kPremiumIcon};
  PlaceRun(walk, false, false);
  // A digit without an icon draws nothing, but the line still goes on piece by piece.
  if (walk.Digit() < std::ssize(kIcons))
    DrawInlineIcon(walk, kIcons[walk.Digit()], 0, 0, CurrencyIconScale(100));
  GoOnPerCharacter(walk);
}

void InsertTalkIcon(Walk& walk) {
  PlaceRun(walk, true, true);
  if (walk.Digit() < std::ssize(kaiwaIconTbl)) {
    const InlineIcon& icon = kaiwaIconTbl[walk.Digit()];
    DrawInlineIcon(walk, icon.pattern, walk.app.cur_ofs_x, -2, icon.scale);
  }
  GoOnPerCharacter(walk);
}

void PlaceMessage(Walk& walk) {
  if (!walk.HasList()) return;
  const int x = walk.Number();
  const int y = walk.Number();
  // The place is set in passes that do not draw. The values were read first, so a drawing pass
  // gets past them as well.
  if (walk.Draws()) return;
  gameSystem& game = walk.game;
  walk.app.scr_msg_user_x = x;
  walk.app.scr_msg_user_y = y;
  // The script's own values are kept as given above; the walk needs them relative to the screen
  // offset and the top of the window.
  walk.x = x - game.screen_ofx;
  walk.y = y + MessageWindowTop(game);
}

}  // namespace

int CentreLine(GameLib& app, int shift) {
  return kMiddle + shift - std::exchange(app.cur_msg_len, int16_t{0}) / 2;
}

bool RunDisplayCommand(Walk& walk, char16_t letter) {
  switch (letter) {
    case u'@': MarkOption(walk); break;
    case u'B': SetStyle(walk); break;
    case u'C': SetColour(walk); break;
    case u'G': CentreLine(walk); break;
    case u'L': ShiftLeft(walk); break;
    case u'O': SetFontSize(walk); break;
    case u'W': walk.run += NumKeta(walk.app.code_put_work[walk.Digit()], 0); break;
    case u'w': InsertWord(walk); break;
    case u'Y': InsertCurrencyIcon(walk); break;
    case u'n': InsertTalkIcon(walk); break;
    case u'p': PlaceMessage(walk); break;
    case u'o':
      // The number is read and dropped, which keeps it out of the text.
      if (walk.HasList()) walk.Number(kListEnd);
      break;
    case u'~': walk.next = walk.command + 5; break;
    // The answer false tells the caller that the letter is none of these commands.
    default: return false;
  }
  return true;
}

}  // namespace cathedrion::markup
