/*
 * Draws a text that holds inline commands, or runs those commands without drawing.
 * _code_drawString walks the text once: a percent sign goes to RunCommand, a line break or a full
 * line calls DrawRun, and other characters gather in walk.run until they are flushed.
 * code_string_draw handles a single run: it collects the run for the history, sets the colours,
 * then draws in the style that PrepareRun answers. Both work on the state in gameLibWork.
 */
#include "script/markup/markup.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "data/shell_script_tables.h"
#include "draw2d/text.h"
#include "script/markup/walk.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kUsualBudget = 512;
constexpr int kCommandLength = 3;  // unless the command reads on
constexpr int kLastShadowedColour = 9;

void CollectForHistory(GameLib& app, std::u16string_view run) {
  const int line = app.scr_keep_msg_idx2;
  if (app.scr_msg_wait == msg_wait::kChoice || app.scr_msg_shop_msg_flg != 0 ||
      app.isNotRirekiKeep || line >= kLoggedLines)
    return;
  // The line is drawn again in every frame: only what goes beyond the earlier ones is new.
  if (app.scr_keep_msg_line[line] >= std::ssize(app.now_scr_msg[line]))
    app.now_scr_msg[line] += run;
  // The count grows even when nothing is added. With 5 characters kept, a first run of 5 meets a
  // count of 0 and is left out; the count is then 5, so a next run of 3 is added and both stand at
  // 8. This relies on the count starting from 0 at each redraw.
  app.scr_keep_msg_line[line] += static_cast<int>(run.size());
}

// Sets the colours, and answers the text_style.
int PrepareRun(gameSystem& game, int col, int bold) {
  namespace style = markup::run_style;
  const auto& app = game.gameLibWork;
  const int alpha = col == 0 && app.scr_msg_wait == msg_wait::kChoice ? 255 : app.codeStringAlpha;
  int colour = col_tbl[col >= 0 && col < std::ssize(col_tbl) ? col : 0];
  // The order matters: the grey below replaces the yellow of a selected run, while style kYellow
  // stays yellow.
  if (bold == style::kSelected || bold == style::kYellow) colour = color::kYellow;
  if (app.quest_gray_flg && (bold == style::kPlain || bold == style::kSelected))
    colour = color::kDisabled;
  __setColor(game, colour, alpha);

  if (bold == style::kPlain) {
    if (col < 1 || col > kLastShadowedColour) return text_style::kPlain;
    setShadowColor(game, color::kBlack, app.codeStringAlpha);
    return text_style::kShadow;
  }
  if (bold < style::kSelected || bold > style::kLastOutlined) return text_style::kBold;
  setHutiColor(game, color::kBlack, app.codeStringAlpha);
  return text_style::kOutline;
}

void TakeCharacter(markup::Walk& walk) {
  auto& app = walk.app;
  // Only the first character of a centred line sets x; clearing both flags keeps the next ones
  // from moving it again.
  if (walk.centred && walk.centre_line) {
    if (app.item_col_idx2 == -1 && walk.text.find(u"C7") != walk.text.npos)
      app.cur_msg_len -= getItemIconSize();
    walk.x = markup::CentreLine(app);
    walk.centred = walk.centre_line = false;
  }
  walk.run += walk.text[walk.next++];
  ++walk.taken;
}

void RunCommand(markup::Walk& walk) {
  walk.command = walk.next;
  // A default that a handler may replace, as RunMoveCommand does. A letter that no handler takes
  // is passed over at this length.
  walk.next += kCommandLength;
  const char16_t letter = walk.Argument(0);
  if (letter == u't') {
    RunWarpCommand(walk);
  } else if (letter == u'm') {
    RunMoveCommand(walk);
  } else if (letter == u'c') {
    RunNamedCommands(walk);
  } else {
    for (const auto run : {markup::RunDisplayCommand, markup::RunStateCommand,
                           markup::RunFlowCommand, markup::RunPortraitCommand}) {
      if (run(walk, letter)) break;
    }
  }
}

}  // namespace

int _code_drawString(gameSystem& game, std::u16string_view menustr, int start, int len, int x,
                     int y, int put_flg, int put_cnt, int addH, int strW) {
  markup::Walk walk{game, game.gameLibWork, menustr};
  walk.run.clear();
  walk.first_pass = put_cnt == markup_pass::kFirstCommands;
  walk.pass = walk.first_pass ? markup_pass::kCommands : put_cnt;
  walk.next = std::max(start, 0);
  walk.centred = (put_flg & 0xFF) != 0;
  // With put_flg 0x2301 the text is centred, in colour 3 and style 2, and not drawn per character.
  walk.colour = put_flg >> 8 & 0xF;
  walk.style = put_flg >> 12 & 7;
  walk.per_character = (put_flg & 0x8000) != 0;
  walk.x = walk.per_character && walk.centred ? x - str_getWidth(game, menustr) / 2 : x;
  walk.y = y;

  bool wraps = false;
  // Each turn costs one from the budget, be it a character, a whole command or a line break.
  for (int budget = len == 0 ? kUsualBudget : len; budget > 0 && !walk.stopped && !walk.AtEnd();
       --budget) {
    if (std::exchange(wraps, false) || walk.Accept(u"\n")) {
      walk.DrawRun(walk.centred);
      walk.x = x;
      walk.y += addH == 0 ? walk.app.fontHeight : addH;
      continue;
    }
    if (walk.Peek() == u'%') {
      RunCommand(walk);
    } else {
      TakeCharacter(walk);
      // Tested after the character is taken, so the break comes on the next turn. With strW 100
      // and a font size of 16, a run 84 wide ends its line.
      wraps = strW >= 1 && str_getWidth(game, walk.run) + game.font_size >= strW;
    }
    walk.FlushIfDue();
  }
  walk.DrawRun(walk.centred);
  if (walk.result) return 1;
  return walk.AtEnd() ? -1 : 0;
}

void code_string_draw(gameSystem& game, std::u16string_view str, int x, int y, int col, int cen,
                      int bold) {
  auto& app = game.gameLibWork;
  if (app.scr_msg_wait == msg_wait::kCommands || app.scr_msg_wait == msg_wait::kCommandsToo) return;
  CollectForHistory(app, str);
  const int type = PrepareRun(game, col, bold) | (cen != 0 ? text_style::kCentred : 0);
  drawString_sub(game, str, x + app.cur_ofs_x, y, type);
}

}  // namespace cathedrion
