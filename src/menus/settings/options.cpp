/*
 * Drives the option screen as a set of steps named by `selGrp`: the list, two kinds of question
 * and a message, each with its own handling of a frame's input. The init function has to run
 * first, because input and drawing both index the list data it builds. In the list step a tap or
 * key either moves the cursor or chooses an option, which then cycles its value, asks a question
 * or shows a message. Cycled values are saved at once, while the quality waits in
 * `qualitySettingValue` until the screen closes. `title_jump` tells whether the title opened the
 * screen, and so where closing leads.
 */
#include "menus/settings/options.h"

#include <algorithm>
#include <utility>
#include "data/option_tables.h"
#include "draw2d/requests.h"
#include "economy/achievements.h"
#include "field/route/route_following.h"
#include "menus/driver.h"
#include "menus/settings/configuration.h"
#include "menus/settings/controller.h"
#include "menus/settings/notices.h"
#include "pictures/collections.h"
#include "pictures/story_settings.h"
#include "platform/files/save_slots.h"
#include "platform/sound/sound_requests.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/system_record.h"
#include "shell/title/title_screen.h"
#include "ui/button_data.h"
#include "ui/dialogs.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The steps of the screen.
constexpr int kOptionList = 0;
constexpr int kResetQuestion = 1;
constexpr int kOptionMessage = 2;
constexpr int kNewGameQuestion = 3;
constexpr int kNewGameLastQuestion = 4;

// With one bit to a key, subtracting the lower bit from the higher leaves a mask of the keys from
// the lower up to, but not including, the higher: 0 to 6 for the names and 10 to 16 for the
// buttons.
constexpr int64_t kOptionNameKeys = _KEY_DIR_7 - _KEY_DIR_0;
constexpr int64_t kOptionButtonKeys = _KEY_DIR_17 - _KEY_DIR_10;
constexpr int64_t kOptionAnswerKeys = _KEY_DIR_20 | _KEY_DIR_21;
constexpr int kResetQuestionRow = 8;  // of `menu_sel_str_tbl`
constexpr int kUsualVolume = 50;
constexpr int kFullVolume = 100;
constexpr int kFirstPadMode = 2;  // the move-key modes before it are taps
constexpr int kSmallPadMode = 4;  // the smallest pad, which fits wherever a larger one was placed
constexpr int kTitleOptionsButton = 3;
constexpr int kTitleButtons = 7;
// The visible places of the list at which a gauge follows the finger.
constexpr int kFirstGaugePlace = 1;
constexpr int kLastGaugePlace = 3;

// Reads the list's own row `idx` rather than `selPos`, which can stand past the last row on a
// notice button. `idx` then keeps the row last visited, so the lookup stays within the list and
// the description stays on show.
int OptionUnderCursor(const gameSystem& game) {
  return game.config.listData.have_item_list[game.config.scrollData.idx];
}

void ShowOptionMessage(gameSystem& game, std::u16string_view text) {
  game.config.selGrp = kOptionMessage;
  SetMessage(game, text);
}

void BackToOptionList(gameSystem& game) {
  game.config.selGrp = kOptionList;
  game.gameLibWork.titleBackDrawFlg = false;
}

// Modes 0 and 1 are stored as the tap style; from 2 on they become a pad size counted from 0, so
// mode 3 stores size 1. A size that may not fit where the pad now stands has the pad moved back
// into its area.
void ApplyMoveKeyMode(gameSystem& game, int mode) {
  auto& sys_save = game.gameLibWork.sys_save;
  ply_next_pos_init(game);
  if (mode < kFirstPadMode) {
    sys_save[sys::kTapStyle] = mode;
    return;
  }
  sys_save[sys::kPadSize] = mode - kFirstPadMode;
  if (mode != kSmallPadMode) KeepPadInArea(game);
}

void ChooseOption(gameSystem& game, int id) {
  auto& app = game.gameLibWork;
  // Sliders have nothing to choose: `StepVolumeRow` changes them while the cursor is on them.
  if (IsOptionVolume(id)) return;
  OnSoundOK(game);
  // Tested before the switch, so no case below has to ask whether its option may be changed now.
  if (GetOptionButtonRGB(game, id) == kGreyedOut) {
    app.titleBackDrawFlg = app.title_jump;
    return ShowOptionMessage(game, app.title_jump ? u"タイトルからは変更できない項目です。"
                                                  : u"ラビリンス中は変更できない項目です。");
  }
  switch (id) {
    case option::kResetVolumes:
      game.config.selGrp = kResetQuestion;
      // Answer 0 is the one `StepOptionQuestion` takes as a refusal, so the question opens on it.
      game.config.selAsk = app.selAsk = 0;
      app.titleBackDrawFlg = true;
      return;
    case option::kPadPosition:
      game.config.selPosKeep = game.config.selPos;
      return menu_setting_init(game);
    case option::kQuality:
      // Only the value on show moves on; `menu_config_option_ret` applies it. With three choices,
      // 2 goes back to 0.
      game.qualitySettingValue = (game.qualitySettingValue + 1) % GDAT::opt_idx_cnt[id];
      return;
    default: return CycleOptionValue(game, id);
  }
}

int VolumeUnderFinger(gameSystem& game) {
  const auto& layout = LayoutData::Get().optionMenuData;
  const auto& list = layout.topData.listData;
  // The offsets are nested, so the gauge's left edge is the sum of all three. The clamp holds a
  // finger beyond either end at 0 or 100.
  return std::clamp(GetTapPosValue(game, list.main.x + list.btn.x + layout.buttonData.btn.x,
                                   layout.buttonData.btn.w - 15, kFullVolume),
                    0, kFullVolume);
}

void StepVolumeRow(gameSystem& game, int id) {
  auto& app = game.gameLibWork;
  // Held keys win over the finger, which is not looked at in that frame.
  if (StepVolumeByKeys(game, id)) return;
  // Touch keys belong to visible places, not rows: with row 5 under the cursor and row 3 at the
  // top, the place is 2 and its key is `KEY_DIR_12`.
  const int place = game.config.scrollData.idx - game.config.scrollData.GetStartIdx();
  const bool touching = std::ranges::max(game.touch_pos_x) >= 0;  // the key outlasts the touch
  const bool held = touching && place >= kFirstGaugePlace && place <= kLastGaugePlace &&
                    (app.joy & KeyBit(KEY_DIR_10 + place));
  // Called even when nothing is held, since that is how the lifting of the finger is noticed.
  FollowVolumeFinger(game, id, held, held ? VolumeUnderFinger(game) : 0);
}

// The two places after the list's rows are the agreement and the licence button.
void MoveOptionCursor(gameSystem& game, int pos) {
  // With ten rows, position 10 is the agreement and 11 the licence button. A negative item marks a
  // row the cursor may not stand on, and such a move is dropped without a sound.
  ConfigMenuData& config = game.config;
  const int rows = config.listData.length;
  if (pos == config.selPos || (pos < rows && config.listData.have_item_list[pos] < 0)) return;
  OnSoundCur(game);
  config.selPos = pos;
  game.gameLibWork.selEula = pos == rows;
  game.gameLibWork.selNasu = pos == rows + 1;
  // The list's `idx` must not follow the cursor onto a notice button, where it would point past
  // the rows.
  if (pos >= rows) return;
  config.scrollData.idx = pos;
  SetScrollPos(pos, config.scrollData);
}

// Answers the visible row whose button was tapped with the cursor on it already, or -1.
int TakeOptionTap(gameSystem& game) {
  int tapped = -1;
  const bool on_button = get_tap_key(game, kOptionButtonKeys, 10, tapped);
  if (!on_button && !get_tap_key(game, kOptionNameKeys, 0, tapped)) return -1;
  // `tapped` is a visible place: with row 4 at the top, place 2 is row 6. A place below the end of
  // the list has no row and is ignored.
  const int row = game.config.scrollData.GetStartIdx() + tapped;
  if (row >= game.config.listData.length) return -1;
  // Against the cursor rather than the list's cursor row, which stays put while the cursor stands
  // on a notice button: a tap on a row is never taken for a press of that button.
  if (on_button && row == game.config.selPos)
    return IsOptionVolume(OptionUnderCursor(game)) ? -1 : tapped;
  // A tap on a name, or on the button of another row, only brings the cursor there; choosing takes
  // a further tap on the button.
  MoveOptionCursor(game, row);
  return -1;
}

void AskForNewGame(gameSystem& game) {
  OnSoundOK(game);
  if (!game.gameLibWork.title_jump)
    return ShowOptionMessage(game, u"タイトルからしか選択できない項目です。");
  game.config.selGrp = kNewGameQuestion;
  game.gameLibWork.selAsk = 0;
}

void StepOptionList(gameSystem& game) {
  auto& app = game.gameLibWork;
  ConfigMenuData& config = game.config;
  // Taps come first, so that the cursor has already moved when the selection is tested below.
  const int tapped = TakeOptionTap(game);
  if (OnTap(game, _KEY_DIR_23)) {
    OnSoundCur(game);
    app.selEqu = app.selEqu == 0;
  } else if (OnTap(game, _KEY_DIR_26, screen_button::kListExtra)) {
    return AskForNewGame(game);
  }
  if (OnCancel(game)) {
    OnSoundOK(game);
    app.selEula = app.selNasu = false;
    return menu_config_option_ret(game);
  }
  if (OnSelect(game, tapped)) {
    if (!app.selEula && !app.selNasu) return ChooseOption(game, OptionUnderCursor(game));
    OnSoundOK(game);
    if (app.selEula) return RequestAgreement(game);
    // Set before the window opens, so that the licence button takes no input for the guard frames.
    game.waitNasuFont = kNoticeGuardFrames;
    return OpenLicences(game);
  }
  // The test of `selPos` matters: on a notice button `idx` may still name a slider, and left and
  // right would change its volume.
  if (config.selPos < config.listData.length && IsOptionVolume(OptionUnderCursor(game)))
    StepVolumeRow(game, OptionUnderCursor(game));
  // The two extra positions let the cursor reach the notice buttons below the rows.
  const int moved = GetCursorMove(game, config.listData, config.selPos, config.listData.length + 2);
  if (moved != config.selPos) return MoveOptionCursor(game, moved);
  UpdateScrollPos(game, config.scrollData, kOptionNameKeys | kOptionButtonKeys | _KEY_DIR_24);
}

void StepOptionQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!dialog_ctrl(game, kOptionAnswerKeys, 20, 0, true, false)) return;
  // Kept in a local because `BackToOptionList` overwrites `selGrp`.
  const int question = game.config.selGrp;
  BackToOptionList(game);
  // Reads the answer and clears it in one go, so a question that follows opens on the refusal
  // again. A refusal needs nothing more, the list being back already.
  if (std::exchange(app.selAsk, 0) == 0) return;
  if (question == kResetQuestion) {
    ResetOptionVolumes(game);
  } else if (question == kNewGameQuestion) {
    // The first consent only leads to the second question; `isNewGameMode` is raised after both.
    game.config.selGrp = kNewGameLastQuestion;
  } else {
    app.isNewGameMode = true;
    ShowOptionMessage(game, u"タイトル画面からニューゲームが選択できるようになりました。");
  }
}

void DrawOptionDialog(gameSystem& game) {
  using Lines = std::array<std::u16string_view, 2>;
  // The order carries meaning: index 0 has to be the refusal, as `StepOptionQuestion` reads it.
  constexpr Lines kAnswers = {u"キャンセル", u"ＯＫ"};
  constexpr Lines kFirst = {u"セーブデータをクリアして、ニューゲームが選択できる状態にしますか？",
                            u"(秘密のお部屋での解放状況と邪光石は残ります。)"};
  constexpr Lines kLast = {u"本当にニューゲームが選択できる状態にしますか？",
                           u"(過去のセーブデータは失われます。)"};
  switch (game.config.selGrp) {
    case kResetQuestion: return sel_dialog_draw(game, kResetQuestionRow, KEY_DIR_20);
    case kOptionMessage: return menu_dialog_draw(game, KEY_DIR_22, color::kWhite);
    case kNewGameQuestion: return sel_dialog_draw(game, kFirst, kAnswers, KEY_DIR_20);
    case kNewGameLastQuestion: return sel_dialog_draw(game, kLast, kAnswers, KEY_DIR_20);
  }
}

}  // namespace

void menu_config_option_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  ConfigMenuData& config = game.config;
  game.qualitySettingValue = GetOptionItemValue(game, option::kQuality);
  // Replaces the whole `config`, so it has to come before the fields set below.
  if (app.title_jump) {
    config = ConfigMenuData(false, true);
    app.sftKeyChg = soft_key_label::kBack;
    app.gamPha = Phase::kOptions;
    news_window_release(game);
  } else {
    PanelMissionCounterAdd(game, mission::kOptionsOpened, 1);
  }
  config.selView = ConfigMenuData::VIEW_OPTION;
  config.selGrp = kOptionList;
  config.listData = GetOptionListData();
  config.scrollData =
      CreateScrollData(0, config.listData, LayoutData::Get().optionMenuData.topData.listData, 1);
  // `selPos` and `idx` must start on the same row: moves are measured from the one, options looked
  // up by the other.
  config.selPos = config.scrollData.idx = 1;
  app.selEula = app.selNasu = false;
  app.selEqu = 0;
  game.keyButtonEula = KEY_DIR_7;
  game.eula_wait = 0;
  initButtonNasuFont(game);
}

void menu_config_option_ctrl(gameSystem& game) {
  ctrlButtonEula(game);
  ctrlButtonNasuFont(game);
  // While this holds, the steps below get no input.
  if (isActiveButtonNasuFont(game)) return;
  if (game.config.selGrp == kOptionList) return StepOptionList(game);
  if (game.config.selGrp != kOptionMessage) return StepOptionQuestion(game);
  if (ConfirmMessage(game, KEY_DIR_22)) BackToOptionList(game);
}

void menu_config_option_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().optionMenuData.topData;
  const auto [x, y, width, height] = layout.listData.main;
  // Under a dialog or the licence window the list is drawn without its keys, so that touches there
  // do not reach the rows behind.
  const bool live = game.config.selGrp == kOptionList && !game.isDrawLicensesWin;
  scroll_list_draw(game, ListData::MENU_OPTION, 0, game.config.listData, game.config.scrollData,
                   layout.listData, live ? KEY_DIR_10 : kNoListKey, live ? KEY_DIR_24 : kNoListKey);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::Lines(game, GetOptionDescription(OptionUnderCursor(game)), x + width / 2,
               y + layout.str_pos.y, layout.str_margin_y, true);
  paint::Divider(game, x + width / 2, y + layout.line.y, layout.line.w);
  option_varsion_draw(game, x + layout.version_pos.x, y + layout.version_pos.y, KEY_DIR_23);
  drawButtonEula(game, app.selEula, 0, 0);
  drawButtonNasuFont(game, app.selNasu);
  if (live)
    MenuSoftButtonDraw(game, ptn::kNewGameIcon, ptn::kNewGameCaption, 0, KEY_DIR_26,
                       app.title_jump ? kFullBrightness : kGreyedOut);
  // Drawn last, to lie over the list and its buttons.
  DrawOptionDialog(game);
}

void menu_config_option_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnChangeQualitySetting(game);
  QualityScriptHensuuSet(game);
  if (!app.title_jump) {
    // Copies the difficulty that may have been changed here into the script flags of the running
    // game.
    app.scr_flg[flag::kDifficulty] = app.sys_save[sys::kDifficulty];
    game.config.selView = ConfigMenuData::VIEW_TOP;
    game.config.selPos = ConfigMenuData::POS_OPTION;
    return;
  }
  ReturnToTitleFromOptions(game);
}

void ReturnToTitleFromOptions(gameSystem& game) {
  auto& app = game.gameLibWork;
  // This clears `title_jump`, so whatever depends on it has to be done before.
  ReturnToTitleMenu(game, kTitleOptionsButton);
  sel_ctrl_sub_init(game, selection::kVertical, app.selSys < kTitleButtons ? app.selSys : 0,
                    kTitleButtons, 1, 1);
  game.config.openFlag = app.titleBackDrawFlg = game.news_flg = false;
  OnTitleBackQualityReset(game);
}

// Any id but the music's goes to the effect channel, so only the two sliders may be passed. The
// stored value is the plain 0 to 100; the driver gets the converted one.
void SetOptionVolume(gameSystem& game, int id, int volume) {
  SetOptionItemValue(game, id, volume);
  snd_vol_chg_idx(game, id == option::kMusicVolume ? channel::kMusic : channel::kEffect,
                  MixerVolume(volume));
}

bool StepVolumeByKeys(gameSystem& game, int id) {
  auto& app = game.gameLibWork;
  if (!OnHoldLeftKey(game) && !OnHoldRightKey(game)) {
    app.genCnt = 0;
    return false;
  }
  const int volume = GetOptionItemValue(game, id);
  // The step grows by one with each call while a key is held, up to 20: from 50 upwards the volume
  // runs 51, 53, 56, 60.
  const int step = app.genCnt = std::min(app.genCnt + 1, 20);
  // The wrap happens only from the very end. From 3, a step of 5 stops at 0, and the next call
  // goes on to 100.
  const int lower = volume == 0 ? kFullVolume : std::max(volume - step, 0);
  const int higher = volume == kFullVolume ? 0 : std::min(volume + step, kFullVolume);
  SetOptionVolume(game, id, OnHoldLeftKey(game) ? lower : higher);
  if (id == option::kEffectVolume) OnSoundCur(game);
  return true;
}

void FollowVolumeFinger(gameSystem& game, int id, bool held, int value) {
  if (held) {
    // An unchanged value is not sent to the driver again while the finger rests.
    if (value != GetOptionItemValue(game, id)) SetOptionVolume(game, id, value);
    game.option_se_change_flag = id == option::kEffectVolume;
  } else if (std::exchange(game.option_se_change_flag, false)) {
    OnSoundCur(game);
  }
}

void ResetOptionVolumes(gameSystem& game) {
  SetOptionVolume(game, option::kMusicVolume, kUsualVolume);
  SetOptionVolume(game, option::kEffectVolume, kUsualVolume);
  // Stored directly, because `SetOptionVolume` would send it to the effect channel.
  SetOptionItemValue(game, option::kVoiceVolume, 0);
}

void CycleOptionValue(gameSystem& game, int id) {
  const int value = (GetOptionItemValue(game, id) + 1) % GDAT::opt_idx_cnt[id];
  SetOptionItemValue(game, id, value);
  if (id == option::kVibration) vib_time_set(game, value > 0 ? 3 : 99);
  // Comes before the save is written, so that the tap style or pad size it stores goes into the
  // same write.
  if (id == option::kMoveKeyMode) ApplyMoveKeyMode(game, value);
  WriteSystemSave(game);
}

void ReturnToTitleMenu(gameSystem& game, int button) {
  auto& app = game.gameLibWork;
  // The phase and the music to return to must have been kept in `bk_gamPha` and `bk_bgm` when the
  // screen was opened.
  app.gamPha = app.bk_gamPha;
  bgm_req(game, app.bk_bgm);
  app.sftKeyChg = soft_key_label::kBack;
  app.sftKeyChg2 = soft_key_label::kBack2;
  app.not_flip_cnt = 1;
  app.title_jump = app.title_menu_end_flg = false;
  app.returnIcadeCursor = button;
}

}  // namespace cathedrion
