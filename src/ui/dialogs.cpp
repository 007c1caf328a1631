/*
 * Draws question and message dialogs and reads the input that closes them. Drawing and input are
 * separate calls that meet in `gameLibWork`: `dialog_ctrl` writes the chosen answer to `selAsk`,
 * which the question drawing hands to its window, and `SetMessage` fills the text that
 * `menu_dialog_draw` shows. The drawing also takes the key numbers for taps, so the input calls
 * must be given matching ones. `dialogAniTime` drives the fades and is only read here, so the
 * caller has to advance it.
 */
#include "ui/dialogs.h"

#include <array>

#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "pictures/cursors.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/lists/cursor.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kAnswers = 2;
constexpr int kQuestionX = 5;
constexpr int kQuestionY = 220;
constexpr int kNarrowWidth = 960;
// A bar style draws its pieces at their own height, whatever height it is asked for, and our wide
// bar is the home menu's 76-pixel button; the band of a dialog-style message is 160 high, so it
// stands on the framed window.
constexpr int kDialogBandStyle = window_style::kGeneral;

void DrawQuestion(gameSystem& game, int x, int y, std::span<const std::u16string_view> lines,
                  std::span<const std::u16string_view> answers, int first_key) {
  back_mesh_draw(game, paint::kHalfDim);
  paint::FontSize(game, paint::kUsualFontSize);
  sel_window_draw_sub(game, x, y, lines, answers, {}, kAnswers, game.gameLibWork.selAsk, first_key,
                      false, color::kWhite);
}

}  // namespace

void sel_dialog_draw(gameSystem& game, std::span<const std::u16string_view> str_tbl,
                     std::span<const std::u16string_view> ans_tbl, int KEY_OFFSET) {
  DrawQuestion(game, kQuestionX, kQuestionY, str_tbl, ans_tbl, KEY_OFFSET);
}

void sel_dialog_draw(gameSystem& game, int idx, int KEY_OFFSET) {
  sel_dialog_draw(game, kQuestionX, kQuestionY, idx, KEY_OFFSET);
}

// The question and its answers come from two parallel tables, so `idx` must be a valid row in
// both.
void sel_dialog_draw(gameSystem& game, int dialog_x, int dialog_y, int idx, int KEY_OFFSET) {
  DrawQuestion(game, dialog_x, dialog_y, GDAT::menu_sel_str_tbl[idx],
               GDAT::menu_sel_ans_str_tbl[idx], KEY_OFFSET);
}

void menu_dialog_draw(gameSystem& game, int KEY_OFFSET, int font_color) {
  const auto& app = game.gameLibWork;
  back_mesh_draw(game, paint::kHalfDim);
  paint::Band(game, 220, 216, window_style::kGeneral);
  paint::Picture(game, ptn::kCursor, 902, 376 + BezieCursorMoveGet(game, 4));
  paint::KeyBelowTopBand(game, KEY_OFFSET);

  // A lone line stands at 316, midway between 302 and 330, where the two lines go when `diaSubStr`
  // is set.
  const int y = app.diaSubStr.empty() ? 316 : 302;
  paint::Font(game, 24, font_color);
  if (!app.diaSubStr.empty()) paint::TextCentred(game, app.diaSubStr, paint::kMiddleX, 330);
  paint::TextCentred(game, app.diaStr, paint::kMiddleX, y);
  if (!app.dia_sub_str[0].empty())
    paint::TextCentred(game, app.dia_sub_str[0], paint::kMiddleX, y + 56);
  if (app.diaIcon == -1) return;
  // The icon ends where the text begins, so the text stays centred with or without one. Its middle
  // lies 12 below `y`, half the font size of 24.
  const int text_left = paint::kMiddleX - str_getWidth(game, app.diaStr) / 2;
  paint::Picture(game, app.diaIcon, text_left - get_ptn_width(game, app.diaIcon, 40),
                 y - get_ptn_height(game, app.diaIcon, 40) / 2 + 12, 40);
}

void DimUnderMenuDialog(gameSystem& game) {
  // One frame gives 25, and the full `kDialogFadeFrames` of 5 give 127, about half of 255.
  back_mesh_draw(game, game.gameLibWork.dialogAniTime * 255 / 10);
}

void menu_dialog_draw(gameSystem& game, std::span<const std::u16string_view> str_tbl,
                      int OK_KEY_OFFSET) {
  const auto& app = game.gameLibWork;
  const int alpha = 20 * app.dialogAniTime;
  DimUnderMenuDialog(game);
  paint::Window(game, 0, 220, kNarrowWidth, 216, window_style::kPanel, alpha);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  // Each line takes 28 pixels, so the block is centred on 328, the middle of the window: three
  // lines start at 286, 314 and 342.
  int y = 328 - 14 * static_cast<int>(str_tbl.size());
  for (const std::u16string_view line : str_tbl) {
    paint::TextCentred(game, line, kNarrowWidth / 2, y);
    y += 28;
  }
  paint::Picture(game, ptn::kCursor, 902, 375 + app.curMov, 100, alpha);
  paint::KeyOverDisplay(game, OK_KEY_OFFSET);
}

void menu_dialog_draw(gameSystem& game, std::u16string_view str_tbl, int KEY_OFFSET) {
  back_mesh_draw(game, paint::kHalfDim);
  dialog_style_msg_draw(game, str_tbl, KEY_OFFSET);
}

void DialogStyleBandDraw(gameSystem& game, int key) {
  const int fade = game.gameLibWork.dialogAniTime;
  back_mesh_draw(game, 51 * fade);
  paint::Band(game, 240, 160, kDialogBandStyle, 20 * fade);
  // Comes last because the callers draw their text next and rely on this colour and its alpha.
  __setColor(game, color::kWhite, 51 * fade);
  if (key != 0) paint::KeyBelowTopBand(game, key);
}

void dialog_style_msg_draw(gameSystem& game, std::u16string_view str, int key) {
  const auto& app = game.gameLibWork;
  const int fade = app.dialogAniTime;
  DialogStyleBandDraw(game, key);
  if (app.msgIcon == -1) {
    paint::TextCentred(game, str, paint::kMiddleX, 311);
  } else {
    // Icon and text are centred as one block with 30 pixels for the icon: for a text 200 wide, the
    // icon starts 115 left of the middle and the text 85 left.
    const int left = paint::kMiddleX - (str_getWidth(game, str) + 30) / 2;
    paint::Picture(game, app.msgIcon, left, 308, 40);
    paint::TextLeft(game, str, left + 30, 311);
  }
  paint::Picture(game, ptn::kCursor, 902, 346 + app.curMov, 100, 20 * fade);
}

void menu_dialog_reset(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.diaIcon = -1;
  app.diaStr.clear();
  app.diaSubStr.clear();
}

void reset_dialog(gameSystem& game) { menu_dialog_reset(game); }

bool dialog_ctrl(gameSystem& game, int64_t DIALOG_KEY, int DIALOG_KEY_OFFSET, int KEY_CANCEL,
                 bool seFlag, bool isSelectWait) {
  auto& app = game.gameLibWork;
  int answer = -1;
  const bool keyed = (app.joyTrg & (DEF_KEY_MOVE | _KEY_DIR_SELECT)) != 0;
  if (!keyed && app.dialogSelectWait == 0 &&
      get_tap_key(game, DIALOG_KEY, DIALOG_KEY_OFFSET, answer)) {
    app.selAsk = answer;
  }
  // A wait of 1, as set below, ends on the next call before cancel or the arrows are read, so
  // `selAsk` stays as chosen.
  if (app.dialogSelectWait > 0 && --app.dialogSelectWait == 0) {
    OnSoundOK(game);
    return true;
  }
  if (OnCancel(game)) app.selAsk = answer = KEY_CANCEL;

  if (!OnSelect(game, answer)) {
    if (app.joyTrg & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
      OnSoundCur(game);
      // Left and right both swap the answers. The mask brings other values into range, so 2
      // becomes 1 and 3 becomes 0.
      app.selAsk = 1 - (app.selAsk & 1);
    }
    return false;
  }
  // A decision made without a tapped or cancel answer is reported one call later.
  if (answer == -1 && isSelectWait) {
    app.dialogSelectWait = 1;
    return false;
  }
  if (seFlag) OnSoundOK(game);
  return true;
}

bool get_ok_key(gameSystem& game, int64_t key) {
  const bool keyed = (game.gameLibWork.joyCnt & (DEF_KEY_MOVE | _KEY_DIR_SELECT)) != 0;
  return (!keyed && OnTap(game, key)) || OnSelect(game, -1) || OnCancel(game);
}

void SetMessage(gameSystem& game, std::u16string_view text) {
  // Clearing first keeps the last message's icon and second line from showing with this text; a
  // caller that wants either sets it afterwards.
  menu_dialog_reset(game);
  game.gameLibWork.diaStr = text;
}

bool ConfirmMessage(gameSystem& game, int key) {
  if (!get_ok_key(game, KeyBit(key))) return false;
  OnSoundOK(game);
  return true;
}

}  // namespace cathedrion
