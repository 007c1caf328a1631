/*
 * Works two buttons of the option screens: one asks for the agreement view, the other opens a
 * scrolling window of licence text. A screen sets both up when it opens, runs their control
 * functions before its own input and draws them after its list. That order matters, because the
 * guard counters `eula_wait` and `waitNasuFont` swallow presses by clearing `joyTrg` for whatever
 * reads it next. The window keeps its scroll offset in pixels in `help_idx_sta`; the control side
 * clamps it, and the drawing relies on that.
 */
#include "menus/settings/notices.h"

#include <algorithm>
#include "data/system_texts.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "menus/driver.h"
#include "platform/device/consent.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The drawing sets this drag area and the scrolling reads it, so both must use the same number.
constexpr int kLicenceDrag = 1;
constexpr int kLicencePitch = 22;
constexpr int kLicenceLinesShown = 23;
// Scroll speeds are pixels per frame times this unit, which keeps the fractions when a speed is
// cut down in integers.
constexpr int kLicenceSpeedUnit = 65535;
constexpr int kSelectOpensLicences = 2;  // a `genFlg` in which the select key opens them too

List<Text> LicenceLines(const gameSystem& game) {
  return game.japan ? GDAT::NasuFontLicensesStr : GDAT::eNasuFontLicensesStr;
}

// The largest scroll offset in pixels. With 30 lines it is (30 - 23) * 22 = 154; a text of 23
// lines or fewer gives 0 and can't scroll.
int LicenceEnd(const gameSystem& game) {
  return std::max<int>(0, std::ssize(LicenceLines(game)) - kLicenceLinesShown) * kLicencePitch;
}

void ScrollLicencesByKey(gameSystem& game) {
  auto& app = game.gameLibWork;
  // -1 means that no drag is under way, so the next one takes its starting offset afresh.
  app.help_idx_ana_y = -1;
  // The held keys, not their repeats, so that a held key scrolls faster with each frame.
  const bool up = OnUpKey(app.joy);
  // The count grows by 2 a frame up to 28, so the steps are 12, 24, 36 and at last 168 pixels.
  // Letting go starts it again from 0.
  app.genCnt = up || OnDownKey(app.joy) ? std::min(app.genCnt + 2, 28) : 0;
  if (app.genCnt == 0) return;
  // A key pressed at an end jumps to the other end. As overshoot is clamped to the end, a key that
  // stays held goes round in the same way.
  if (app.help_idx_sta == (up ? 0 : LicenceEnd(game))) {
    app.help_idx_sta = up ? LicenceEnd(game) : 0;
  } else {
    app.help_idx_sta += (up ? -6 : 6) * app.genCnt;
  }
}

void ScrollLicences(gameSystem& game) {
  auto& app = game.gameLibWork;
  int dx = 0, dy = 0, area = 0, ofs_x = 0, ofs_y = 0;
  const int code = drag_ctrl(game, kLicenceDrag, dx, dy, area, ofs_x, ofs_y, true, 7, 10);
  if (code == gesture::kDragging) {
    // `dy` is the whole distance of the drag, not that of one frame, so it is taken from the
    // offset saved when the drag began or when it caught a text still gliding.
    if (app.help_idx_ana_y == -1 || app.help_idx_ana_spd != 0)
      app.help_idx_sta_bk = app.help_idx_sta;
    app.help_idx_ana_y = app.help_idx_ana_spd = 0;
    app.help_idx_sta = app.help_idx_sta_bk - dy;
  } else if (gesture::IsFlick(code, gesture::kFlickUp)) {
    app.help_idx_ana_spd = (70 - 15 * code) * kLicenceSpeedUnit;
  } else if (gesture::IsFlick(code, gesture::kFlickDown)) {
    app.help_idx_ana_spd = (15 * code - 190) * kLicenceSpeedUnit;
  } else if (app.help_idx_ana_spd != 0) {
    // A positive speed lowers the offset, towards the first line.
    app.help_idx_sta -= app.help_idx_ana_spd / kLicenceSpeedUnit;
    // The glide keeps 40% of its speed per frame and stops once below 15. From 50 it moves 50, 20
    // and 8 pixels, then rests.
    app.help_idx_ana_spd = std::abs(app.help_idx_ana_spd) < 15 * kLicenceSpeedUnit
                               ? 0
                               : app.help_idx_ana_spd * 40 / 100;
  } else {
    ScrollLicencesByKey(game);
  }
  // None of the branches above checks the ends, so this clamp is what keeps the offset valid for
  // `DrawLicences`, which would index outside the text with a negative one.
  const int within = std::clamp<int>(app.help_idx_sta, 0, LicenceEnd(game));
  if (within == app.help_idx_sta) return;
  // At an end a drag goes on from where the text stopped, so that moving back moves it at once.
  app.help_idx_sta = app.help_idx_sta_bk = within;
  app.help_idx_ana_spd = 0;
  drag_ctrl_start_pos_set(game, kLicenceDrag, 0, 0);
}

void DrawLicences(gameSystem& game) {
  const int offset = game.gameLibWork.help_idx_sta;
  // Whole lines are skipped and the rest becomes a shift upwards: an offset of 50 skips 2 lines
  // and starts 6 pixels higher. One line more than the 23 is drawn to fill the gap this leaves at
  // the bottom.
  const auto lines = LicenceLines(game).subspan(offset / kLicencePitch);
  back_mesh_draw(game, paint::kHalfDim);
  paint::Band(game, 16, 520, window_style::kGeneral);
  drag_area_set(game, kLicenceDrag, -game.screen_ofx, 16, kScreenWidth + 2 * game.screen_ofx, 520,
                0, 0, 0, 0, 0, 0, 0, 0);
  setClip(game, 0, 26, kScreenWidth, 500);
  paint::Font(game, 15, color::kWhite);
  paint::Lines(game, lines.first(std::min<size_t>(lines.size(), kLicenceLinesShown + 1)), 16,
               26 - offset % kLicencePitch, kLicencePitch);
  // The clip has to go before anything else is drawn, or it would cut that too.
  ResetClip(game);
  // Runs through 0 to 3, a step every four ticks, and makes the arrows bob. An arrow shows only
  // while there is text left in its direction.
  const int bob = game.gameLibWork.sysTim / 4 % 4;
  if (offset > 0) paint::TextLeft(game, u"↑", 1106, 26 + bob);
  if (offset < LicenceEnd(game)) paint::TextLeft(game, u"↓", 1106, 506 - bob);
  paint::FontSize(game, paint::kUsualFontSize);
}

// A button that is `dimmed` takes no taps either.
void DrawNoticeButton(gameSystem& game, std::u16string_view caption, const LayoutRect& place,
                      bool has_cursor, bool dimmed, int key) {
  const auto& app = game.gameLibWork;
  // While the licence window or a guard count has the input, the button looks the same but is
  // given key 0.
  const bool live = !dimmed && !isActiveButtonNasuFont(game) && game.eula_wait == 0;
  paint::FontSize(game, paint::kUsualFontSize);
  // `place.x` is the middle of the button: 200 wide at 640, it starts at 540.
  button_draw(game, caption, place.w, place.h, window_style::kKeyCap,
              {place.x - place.w / 2, place.y, has_cursor && app.sys_save[sys::kKeyCursor] != 0,
               live ? key : 0, dimmed ? kGreyedOut : kFullBrightness},
              color::kWhite);
}

// A panel as wide as its caption and 40 more, centred on the screen.
void DrawLicenceButton(gameSystem& game, std::u16string_view caption, bool nasu_cur) {
  constexpr int kTop = 576;
  constexpr int kHeight = 46;
  const auto& app = game.gameLibWork;
  const bool lit = nasu_cur && app.sys_save[sys::kKeyCursor] != 0;
  const bool greyed = app.titleBackDrawFlg;
  const bool live = !greyed && !game.isDrawLicensesWin && game.eula_wait == 0;
  // Measured in the current font, so the caller must set the size first.
  const int width = get_str_width(game, caption) + 40;
  const int style =
      lit ? window_style::kDimPanel | window_style::kHighlighted : window_style::kDimPanel;
  const int offset = draw_win_cur_area(
      game, paint::kMiddleX - width / 2, kTop, width, kHeight, style, back_fill::kOnce,
      greyed ? kGreyedOut : kFullBrightness, 100, live ? game.keyButtonNasuFont : 0, false);
  __setColor(game, paint::LabelColour(color::kWhite, lit, greyed));
  paint::TextCentred(game, caption, paint::kMiddleX + offset,
                     kTop + kHeight / 2 + offset - game.font_size / 2);
}

}  // namespace

void drawButtonEula(gameSystem& game, bool eula_cur, int ofsx, int ofsy) {
  const LayoutRect& win = LayoutData::Get().optionMenuData.eulaButtonData.win;
  const auto& app = game.gameLibWork;
  DrawNoticeButton(game, (game.japan ? GDAT::eula_pp_str : GDAT::eeula_pp_str)[0],
                   {paint::kMiddleX + ofsx, win.y + ofsy, win.w, win.h}, eula_cur,
                   app.selSubMnu != 0 || app.titleBackDrawFlg, game.keyButtonEula);
}

void RequestAgreement(gameSystem& game) {
  // The guard is set before the view is asked for; the following calls of `ctrlButtonEula` count
  // it down and drop the presses of those frames.
  game.eula_wait = kNoticeGuardFrames;
  eulaView();
}

void ctrlButtonEula(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (game.eula_wait > 0) {
    --game.eula_wait;
    app.joyTrg = 0;
  } else if (app.joyTrg & KeyBit(game.keyButtonEula)) {
    RequestAgreement(game);
  }
}

void initButtonNasuFont(gameSystem& game) {
  game.isDrawLicensesWin = false;
  game.waitNasuFont = 0;
  game.keyButtonNasuFont = KEY_DIR_9;
}

bool isActiveButtonNasuFont(const gameSystem& game) {
  return game.isDrawLicensesWin || game.waitNasuFont > 0;
}

void OpenLicences(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.isDrawLicensesWin = true;
  // Keeps the back key from closing the screen behind the window; closing the window clears it
  // again.
  game.menu_ret_cancel_flg = 1;
  app.help_idx = app.help_sub_idx = app.help_idx_sta = app.help_idx_ana_spd = app.genCnt = 0;
  app.help_idx_ana_y = -1;
}

void ctrlButtonNasuFont(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The open window comes before the guard count. A count set together with the opening therefore
  // stands still until the window closes, and then drops the presses of 8 frames.
  if (game.isDrawLicensesWin) {
    // On the press: the key words are cleared below, so the options never see its release.
    if (!(app.joyTrg & _KEY_DIR_SOFT1)) return ScrollLicences(game);
    OnSoundOK(game);
    game.isDrawLicensesWin = false;
    game.menu_ret_cancel_flg = 0;
    clearKeyData(game);
  } else if (game.waitNasuFont > 0) {
    --game.waitNasuFont;
    app.joyTrg = 0;
  } else if ((app.joyTrg & KeyBit(game.keyButtonNasuFont)) ||
             (app.genFlg == kSelectOpensLicences && (app.joyTrg & _KEY_DIR_SELECT))) {
    OnSoundOK(game);
    OpenLicences(game);
  }
}

void drawButtonNasuFont(gameSystem& game, bool nasu_cur) {
  // The button is left out during the guard count. The window comes last so that it covers the
  // button.
  if (game.waitNasuFont == 0) {
    const int font_size = game.font_size;
    const Text caption = game.japan ? GDAT::NasuFontButtonStr : GDAT::eNasuFontButtonStr;
    paint::FontSize(game, paint::kUsualFontSize);
    DrawLicenceButton(game, caption, nasu_cur);
    paint::FontSize(game, font_size);
  }
  if (game.isDrawLicensesWin) DrawLicences(game);
}

void option_varsion_draw(gameSystem& game, int ver_x, int ver_y, int key) {
  const bool stamp = game.gameLibWork.selEqu != 0;
  const std::u16string text = stamp ? u"2021/09/27 21:16" : game.ver_str;
  paint::Font(game, 14, color::kWhite);
  paint::BlackOutline(game);
  if (stamp)
    drawString_sub(game, u"Res:" + game.ver_str_res, ver_x, ver_y - 19, text_style::kOutline);
  drawString_sub(game, text, ver_x, ver_y, text_style::kOutline);
  // The tap area reaches 10 pixels past the text on both sides, so the width is measured while the
  // small font is still set.
  sys_key_req(game, key, ver_x - 10, ver_y - 10, get_str_width(game, text) + 20, 34);
  paint::FontSize(game, paint::kUsualFontSize);
}

}  // namespace cathedrion
