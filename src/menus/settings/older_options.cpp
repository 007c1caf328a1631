// The first form of the option screen: one page with its rows in a band under the header, the
// description of the row under the cursor in the header itself, and a scroll bar of its own.

#include <algorithm>
#include <utility>
#include "data/option_tables.h"
#include "draw2d/fills.h"
#include "draw2d/gauges.h"
#include "draw2d/requests.h"
#include "draw2d/shapes.h"
#include "draw2d/windows.h"
#include "effects/transitions.h"
#include "field/map/map_info.h"
#include "menus/settings/configuration.h"
#include "menus/settings/controller.h"
#include "menus/settings/notices.h"
#include "menus/settings/options.h"
#include "pictures/story_settings.h"
#include "platform/input/soft_keys.h"
#include "script/messages/message_reset.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/system_record.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

namespace step = older_option_step;

constexpr int kOlderRowKeys = 6;  // rows that can be partly visible at once
// Taking the lowest bit from itself shifted by six leaves six bits in a row, from `_KEY_DIR_0` up:
// with a lowest bit of 1 it would be 64 - 1 = 63.
constexpr int64_t kOlderRowKeyMask = (_KEY_DIR_0 << kOlderRowKeys) - _KEY_DIR_0;
constexpr int64_t kOlderAnswerKeys = _KEY_DIR_20 | _KEY_DIR_21;
constexpr int kOlderVersionKey = KEY_DIR_17;
constexpr int kOlderResetRow = 8;  // of `menu_sel_str_tbl`
constexpr int kOlderHeaderColour = 0x1A1838;
constexpr int kOlderHeaderAlpha = 90;
constexpr int kOlderHeaderLine = 0x435243;
constexpr int kOlderBandAlpha = 0x99;
constexpr int kOlderDescriptionMiddle = 640;
constexpr std::array kOlderDescriptionY = {8, 30, 52};

// The option list of this form, its header and the pad settings have a record of their own.
const OptionMenuLayoutData& OlderLayout() { return LayoutData::Get().OptionData(); }

int OlderRowPitch() { return OlderLayout().option_str_margin_y; }

// The row that stands at the top of the band, partly scrolled away or not.
int OlderTopRow(const gameSystem& game) { return SafeDiv(game.scroll_pos_y, OlderRowPitch()); }

// Counts headings as well as options. The two buttons have no row; they take the cursor positions
// just after the last one.
int OlderRows(const gameSystem& game) { return game.gameLibWork.have_item_list_max; }

// A negative result means that there is nothing to choose: either a heading, whose id is negative,
// or a position outside the rows, such as the two buttons.
int OlderOptionAt(const gameSystem& game, int row) {
  return row >= 0 && row < OlderRows(game) ? game.gameLibWork.have_item_list[row] : -1;
}

int OlderCursorOption(const gameSystem& game) {
  return OlderOptionAt(game, game.gameLibWork.selPos);
}

bool OnOlderEula(const gameSystem& game) { return game.gameLibWork.selPos == OlderRows(game); }
bool OnOlderLicences(const gameSystem& game) {
  return game.gameLibWork.selPos == OlderRows(game) + 1;
}

void ShowOlderMessage(gameSystem& game, std::u16string_view text) {
  game.gameLibWork.selGrp = step::kMessage;
  // Dims both notice buttons and stops their taps while a dialog is up. Whoever closes the dialog
  // must clear it along with the step.
  game.gameLibWork.titleBackDrawFlg = true;
  SetMessage(game, text);
}

void MoveOlderCursor(gameSystem& game, int pos) {
  auto& app = game.gameLibWork;
  // The row count is tested first because the button positions also give a negative option, yet
  // the cursor may stand on them.
  if (pos == app.selPos || (pos < OlderRows(game) && OlderOptionAt(game, pos) < 0)) return;
  OnSoundCur(game);
  app.selPos = static_cast<int16_t>(pos);
  // The button drawing reads these flags rather than `selPos`, so they have to be renewed with
  // each move.
  app.selEula = OnOlderEula(game);
  app.selNasu = OnOlderLicences(game);
  // The buttons lie outside the scrolled list, so moving to them leaves the scroll as it is.
  if (pos < OlderRows(game)) SetScrollPos(game, pos);
}

// Up and down go round the rows and the two buttons after them, passing over the headings.
int OlderKeyMove(gameSystem& game) {
  const int step = OnHoldUpKey(game) ? -1 : OnHoldDownKey(game) ? 1 : 0;
  const int places = OlderRows(game) + 2;
  int pos = game.gameLibWork.selPos;
  if (step == 0) return pos;
  // With 20 rows there are 22 places. Up from row 1 meets the heading at 0, passes it and ends on
  // 21, the licence button. Adding `places` keeps the remainder from going negative, and the two
  // buttons are never passed over, so the loop ends.
  do {
    pos = (pos + step + places) % places;
  } while (pos < OlderRows(game) && OlderOptionAt(game, pos) < 0);
  return pos;
}

bool OlderFixedInLabyrinth(int id) {
  return id == option::kDifficulty || id == option::kPadPosition || id == option::kQuality;
}

void ChooseOlderOption(gameSystem& game, int id) {
  auto& app = game.gameLibWork;
  // Volumes are changed by `StepOlderVolume`, not by choosing them.
  if (id < 0 || IsOptionVolume(id)) return;
  OnSoundOK(game);
  if (id == option::kDifficulty && app.title_jump) return;  // the description says why
  if (OlderFixedInLabyrinth(id) && IsDungeonPlay(game))
    return ShowOlderMessage(game, u"ラビリンス中は変更できない項目です。");
  switch (id) {
    case option::kResetVolumes:
      app.selGrp = step::kResetQuestion;
      // 0 is the answer that changes nothing, so the question opens on it.
      app.selAsk = 0;
      app.titleBackDrawFlg = true;
      return;
    case option::kPadPosition: return menu_setting_init(game);
    default: return CycleOptionValue(game, id);
  }
}

// The volume gauge of a row whose top stands at `y`: its bar, which the knob straddles.
LayoutRect OlderGauge(int y) {
  const auto& layout = OlderLayout();
  const LayoutRect& button = layout.btn_win;
  // The bar is inset by the same amount on both sides: a button at 400, 300 wide, with the bar at
  // 420 leaves 300 - 2 * 20 = 260. The height is 0 as the callers use just the place and the
  // width.
  return {layout.option_main.x + layout.vol_win.x, y + layout.vol_win.y,
          button.w - 2 * (layout.vol_win.x - button.x), 0};
}

int OlderRowTop(const gameSystem& game, int row) {
  // With a band at 90, a pitch of 60 and a scroll of 100, row 3 stands at 90 + 180 - 100 = 170. A
  // row partly scrolled away gets a top above the band.
  return OlderLayout().option_main.y + row * OlderRowPitch() - game.scroll_pos_y;
}

// Left and right step the volume under the cursor; a finger on the gauge sets it where it lies.
void StepOlderVolume(gameSystem& game, int id) {
  auto& app = game.gameLibWork;
  if (StepVolumeByKeys(game, id)) return;
  // Row keys are dealt out from the top visible row, as in `DrawOlderRow`: with row 4 at the top,
  // a cursor on row 7 answers to `KEY_DIR_3`.
  const int visible = app.selPos - OlderTopRow(game);
  const bool touching = std::ranges::max(game.touch_pos_x) >= 0;
  const bool held = touching && visible >= 0 && visible < kOlderRowKeys &&
                    (app.joy & KeyBit(KEY_DIR_0 + visible));
  const LayoutRect gauge = OlderGauge(OlderRowTop(game, app.selPos));
  // This runs without a finger too, with `held` false. The clamp is needed because
  // `GetTapPosValue` goes below 0 or above 100 when the finger lies beside the bar.
  FollowVolumeFinger(game, id, held,
                     std::clamp(GetTapPosValue(game, gauge.x, gauge.w, 100), 0, 100));
}

void StepOlderList(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The inputs are tried in order and most of them end the frame, so a tap on a row can't also act
  // as a select or a cursor move.
  if (OnCancel(game)) {
    OnSoundOK(game);
    return menu_option_ret(game);
  }
  if (OnTap(game, KeyBit(kOlderVersionKey))) {
    OnSoundCur(game);
    app.selEqu = app.selEqu == 0;
    return;
  }
  int tapped = -1;
  if (get_tap_key(game, kOlderRowKeyMask, 0, tapped)) {
    const int row = OlderTopRow(game) + tapped;
    // Six keys may reach past the end of a short list.
    if (row >= OlderRows(game)) return;
    // The first tap on a row moves the cursor there and a second one chooses it. On a heading the
    // move is refused, so nothing happens.
    if (row != app.selPos) return MoveOlderCursor(game, row);
    return ChooseOlderOption(game, OlderCursorOption(game));
  }
  if (OnSelect(game, -1)) {
    if (!OnOlderEula(game) && !OnOlderLicences(game))
      return ChooseOlderOption(game, OlderCursorOption(game));
    OnSoundOK(game);
    if (OnOlderEula(game)) return RequestAgreement(game);
    // `OpenLicences` doesn't set this guard itself. It keeps the list from getting input for a few
    // frames after the window closes again.
    game.waitNasuFont = kNoticeGuardFrames;
    return OpenLicences(game);
  }
  // This doesn't end the frame, so the cursor can still leave a volume row below.
  if (IsOptionVolume(OlderCursorOption(game))) StepOlderVolume(game, OlderCursorOption(game));
  if (const int moved = OlderKeyMove(game); moved != app.selPos)
    return MoveOlderCursor(game, moved);
  // Reached when the cursor stays where it is; a move sets the scroll position itself.
  UpdateScrollPos(game);
}

// Both questions answer on the same two keys; true once one is decided, the answer in `selAsk`.
bool OlderQuestionAnswered(gameSystem& game) {
  return dialog_ctrl(game, kOlderAnswerKeys, 20, 0, true, false);
}

void StepOlderQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!OlderQuestionAnswered(game)) return;
  app.selGrp = step::kList;
  app.titleBackDrawFlg = false;
  // The answer is read and cleared at once, so that the next question starts from 0. Anything else
  // resets the volumes.
  if (std::exchange(app.selAsk, 0) != 0) ResetOptionVolumes(game);
}

void StepOlderTitleQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!OlderQuestionAnswered(game)) return;
  if (std::exchange(app.selAsk, 0) == 0) {
    app.selGrp = step::kList;
    app.titleBackDrawFlg = false;
    return;
  }
  // `titleBackDrawFlg` stays set here, which keeps the notice buttons dim and without taps during
  // the fade.
  StartLeavingFade(game);
  app.selGrp = step::kTitleFade;
  game.menu_ret_cancel_flg = 1;  // a back key would close the screen under the fade
}

// The screen stays as it is under the fade; the title takes over once it has ended.
void StepOlderTitleFade(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!StepLeavingFade(game)) return;
  // The screen's own state is put back before the title takes over, so no locked back key or
  // dimmed button is left behind.
  game.menu_ret_cancel_flg = 0;
  app.selGrp = step::kList;
  app.titleBackDrawFlg = false;
  OnTitleBack(game);
}

std::array<std::u16string_view, 3> OlderDescription(const gameSystem& game) {
  // The buttons are asked about first because they have no option id. A heading falls through to
  // `GetOptionDescription`, which gives three empty lines for a negative id.
  if (OnOlderEula(game))
    return {u"エンドユーザライセンス同意書(ＥＵＬＡ)の内容と",
            u"プライバシーポリシーが確認できます。", u""};
  if (OnOlderLicences(game)) return {u"権利表記に関する内容を確認できます。", u"", u""};
  const int id = OlderCursorOption(game);
  if (id == option::kDifficulty && game.gameLibWork.title_jump)
    return {u"タイトルでは変更できません。", u"", u""};
  return GetOptionDescription(id);
}

void DrawOlderRow(gameSystem& game, int row, int y, bool live) {
  const auto& layout = OlderLayout();
  const int x = layout.option_main.x;
  const int id = OlderOptionAt(game, row);
  const int visible = row - OlderTopRow(game);
  // Key 0 marks a row without a tap area: the list isn't live, or the row is beyond the six that
  // have keys.
  const int key = live && visible >= 0 && visible < kOlderRowKeys ? KEY_DIR_0 + visible : 0;
  if (id < 0) {
    paint::Font(game, 20, color::kWhite);
    // Headings count down from -1, so -1 is caption 0 and -2 is caption 1.
    paint::TextLeft(game, GDAT::opt_group_str[-id - 1], x + layout.option_str.x,
                    y + layout.option_str.y);
  } else {
    const bool on_cursor = row == game.gameLibWork.selPos;
    paint::Font(game, paint::kUsualFontSize, on_cursor ? color::kYellow : color::kWhite);
    paint::TextLeft(game, GDAT::opt_idx_str[id], x + layout.option_str.x, y + layout.option_str.y);
    const LayoutRect& button = layout.btn_win;
    if (IsOptionVolume(id)) {
      paint::Window(game, x + button.x, y + button.y, button.w, button.h, window_style::kKeyCap);
      const LayoutRect gauge = OlderGauge(y);
      vol_gage_draw(game, GetOptionItemValue(game, id), 100, gauge.x, gauge.y, gauge.w);
      const LayoutRect& frame = layout.bar_actWin;
      if (on_cursor)
        paint::Window(game, gauge.x - frame.x, gauge.y - frame.y, frame.w, frame.h,
                      window_style::kOutline);
    } else {
      // The button itself gets key 0, because the tap area requested at the end of this function
      // covers the row.
      button_draw(
          game, GetOptionButtonText(game, id), button.w, button.h, 0,
          ButtonData(x + button.x, y + button.y, on_cursor, 0,
                     id == option::kDifficulty && game.gameLibWork.title_jump ? kGreyedOut
                                                                              : kFullBrightness),
          color::kWhite);
    }
  }
  setColor(game, kOlderHeaderLine);
  drawLineWidth(game, x + layout.option_str.x, y + OlderRowPitch() - 1, layout.m_line_len);
  if (key == 0) return;
  const LayoutRect& main = layout.option_main;
  // The tap area is cut to the band, or a row half scrolled away would take taps above or below
  // it. With a band from 90 to 490 and a row of 60 at 70, it runs from 90 to 130.
  const int top = std::max(y, main.y);
  const int bottom = std::min(y + OlderRowPitch(), main.y + main.h);
  if (bottom > top)
    sys_key_req(game, key, x + layout.str_tap_area.x, top, layout.str_tap_area.w, bottom - top);
}

void DrawOlderDialog(gameSystem& game) {
  switch (game.gameLibWork.selGrp) {
    case step::kResetQuestion: return sel_dialog_draw(game, kOlderResetRow, KEY_DIR_20);
    case step::kMessage: return menu_dialog_draw(game, KEY_DIR_22, color::kWhite);
    case step::kTitleQuestion: return sel_dialog_draw(game, kTitleQuestionRow, KEY_DIR_20);
    case step::kTitleFade:
      // The question is drawn again under the fade, so it doesn't vanish the moment it is
      // answered.
      sel_dialog_draw(game, kTitleQuestionRow, KEY_DIR_20);
      return efe_draw(game);
    default: return;
  }
}

}  // namespace

void set_option_list(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Clears what an earlier, longer list may have left behind the new rows.
  app.have_item_list.fill(-1);
  int rows = 0;
  for (const int id : GDAT::opt_dat_idx) {
    if (id == option::kVoiceVolume) continue;
    app.have_item_list[rows++] = static_cast<int16_t>(id);
  }
  app.have_item_list_max = static_cast<int16_t>(rows);
}

void menu_option_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  // From the title another screen is opened instead, and none of the state below is set up.
  if (app.title_jump) return menu_config_option_init(game);  // phase 19 runs the option list
  // The quality is edited in this copy, which its button also shows, so it has to start from the
  // saved value.
  game.qualitySettingValue = GetOptionItemValue(game, option::kQuality);
  app.sftKeyChg = soft_key_label::kBack;
  app.selGrp = step::kList;
  app.selPos = 1;  // the first option, under the first heading
  app.selEula = app.selNasu = false;
  app.selEqu = 0;
  app.genCnt = 0;
  game.keyButtonEula = KEY_DIR_7;
  game.eula_wait = 0;
  initButtonNasuFont(game);
  set_option_list(game);
  const LayoutRect& main = OlderLayout().option_main;
  // Needs the row count, so the list must have been built by now.
  InitScrollPos(game, 0, OlderRowPitch(), OlderRowPitch(), main.w, main.h, 0, OlderRows(game));
  add_menu(game, menu_option_ctrl, menu_option_draw, menu_option_ret);
}

void menu_option_ctrl(gameSystem& game) {
  // Both notices run before the list because they may clear the presses it would read. While the
  // licence window or its guard is active, the list gets no frame at all.
  ctrlButtonEula(game);
  ctrlButtonNasuFont(game);
  if (isActiveButtonNasuFont(game)) return;
  auto& app = game.gameLibWork;
  switch (app.selGrp) {
    case step::kList: return StepOlderList(game);
    case step::kResetQuestion: return StepOlderQuestion(game);
    case step::kTitleQuestion: return StepOlderTitleQuestion(game);
    case step::kTitleFade: return StepOlderTitleFade(game);
    default: break;
  }
  // Of the steps, the message is the one that gets here; its confirmation gives the input back to
  // the list.
  if (!ConfirmMessage(game, KEY_DIR_22)) return;
  app.selGrp = step::kList;
  app.titleBackDrawFlg = false;
}

void menu_option_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = OlderLayout();
  const LayoutRect& main = layout.option_main;
  // Under a dialog or the licence window the rows are still drawn, but without drag area or tap
  // keys.
  const bool live = app.selGrp == step::kList && !game.isDrawLicensesWin;
  draw_menu_back(game, kCurrentBackFade);
  fillRectRGB(game, -game.screen_ofx, main.y, kScreenWidth + 2 * game.screen_ofx, main.h,
              Argb(color::kBlack, kOlderBandAlpha));
  option_list_draw(game, live);
  option_header_draw(game, u"オプション", kOlderHeaderColour, kOlderHeaderAlpha, ptn::kSettingsIcon,
                     false);
  paint::Font(game, 16, color::kWhite);
  const auto lines = OlderDescription(game);
  for (int i = 0; i < std::ssize(lines); ++i)
    paint::TextCentred(game, lines[i], kOlderDescriptionMiddle, kOlderDescriptionY[i]);
  paint::FontSize(game, paint::kUsualFontSize);
  option_varsion_draw(game, layout.version_str.x, layout.version_str.y,
                      live ? kOlderVersionKey : 0);
  drawButtonEula(game, app.selEula, 0, 0);
  drawButtonNasuFont(game, app.selNasu);
  // Drawn last so that it lies over the list and both buttons.
  DrawOlderDialog(game);
}

void option_list_draw(gameSystem& game, bool live) {
  const auto& layout = OlderLayout();
  const LayoutRect& main = layout.option_main;
  const int rows = OlderRows(game);
  if (live) drag_area_set(game, 0, main.x, main.y, main.w, main.h);
  // The clip in force before is saved and put back below, and rows that are partly scrolled away
  // are cut at the edges of the band.
  setClipPush(game);
  setClip(game, -game.screen_ofx, main.y, kScreenWidth + 2 * game.screen_ofx, main.h);
  // Kept from going below 0, so that neither the rows nor the scroll bar start before the list.
  const int first = std::max(OlderTopRow(game), 0);
  for (int row = first; row < std::min(first + kOlderRowKeys, rows); ++row)
    DrawOlderRow(game, row, OlderRowTop(game, row), live);
  setClipPop(game);
  paint::FontSize(game, paint::kUsualFontSize);
  const LayoutRect& bar = layout.bar_pos;
  MenuScrollbarDraw(game, bar.x, bar.y, bar.h, rows, SafeDiv(main.h, OlderRowPitch()), first);
}

void menu_option_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Leaving is where the settings are saved and take effect: the difficulty is copied to
  // `scr_flg`, and the quality is applied.
  WriteSystemSave(game);
  app.scr_flg[flag::kDifficulty] = app.sys_save[sys::kDifficulty];
  vib_time_set(game, 99);
  txt_spd_chg(game);
  ApplyQualitySetting(game);
  app.selGrp = step::kList;
  app.selEula = app.selNasu = false;
  // The title path doesn't take a menu off the stack; it has its own way back.
  if (!app.title_jump) return kill_menu(game);
  ReturnToTitleFromOptions(game);
}

void option_header_draw(gameSystem& game, std::u16string_view title, int colour, int alpha,
                        int icon, bool /*isBackDouble*/) {
  const int height = OlderLayout().option_header_h;
  const int left = -game.screen_ofx;
  const int width = kScreenWidth + 2 * game.screen_ofx;
  // `alpha` is a percentage here: 90 becomes 90 * 255 / 100 = 229.
  fillRectRGB(game, left, 0, width, height, Argb(colour, alpha * 255 / 100));
  setColor(game, kOlderHeaderLine);
  drawLine(game, left, height - 1, left + width - 1, height - 1);
  paint::Picture(game, icon, 10, 2, 50);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextLeft(game, title, 50, 12);
}

}  // namespace cathedrion
