/*
 * Runs the load and save screens over one shared list of slots. Opening either one backs up the
 * selection state and starts on the remembered row; from then on `selGrp` says whether the list, a
 * question or a message takes the input, and control and drawing branch on it alike. A confirmed
 * question leads to menu_game_load or menu_game_save, which passes its result back in
 * `sys_menu_pha`. A screen runs as a game phase, on the menu stack or, for saving, as a page of
 * the shop hub, and closing has to match the way it was opened.
 */
#include "menus/home/save_load.h"

#include <array>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/economy_texts.h"
#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/gacha/screens.h"
#include "effects/image_effects.h"
#include "engine/graphics/light.h"
#include "field/route/route_state.h"
#include "menus/driver.h"
#include "menus/home/shop_hub.h"
#include "menus/home/top_menu.h"
#include "menus/items/item_menus.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/title/title_picture.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// Values of `selGrp`.
constexpr int kSlotList = 0;
constexpr int kSlotQuestion = 1;
constexpr int kSlotMessage = 2;

constexpr int kShopInformation = 2;  // of `selPha`
constexpr int kSlotAnswerKey = KEY_DIR_20;
constexpr int kSlotOkKey = KEY_DIR_22;
constexpr int kSavePlaceAnswers = 73;  // row of `menu_sel_ans_str_tbl`
constexpr int kGachaSaveLayer = 0x4000000;
constexpr std::u16string_view kNoSaveData =
    u"セーブデータがありません。セーブデータ作成後選択できます。";

// The selection is backed up before the list is set up. menu_load_ret puts it back, while the save
// screen sets up its opener's selection in RestoreSaveOpener.
void OpenSlotScreen(gameSystem& game, int screen) {
  auto& app = game.gameLibWork;
  app.bk_selNum = app.selNum;
  app.bk_selVec = app.selVec;
  app.bk_selMax = app.selMax;
  app.bk_selXlen = app.selXlen;
  app.bk_selLoopMode = app.selLoopMode;
  app.selSys = screen;
  // A remembered row outside 0 to kSaveRows - 1 falls back to 0, so a stored -1 opens the list at
  // its top.
  const int last_row = app.sys_save[sys::kLastSlotRow];
  app.itemIdx = app.menu_csr = app.menu_sel = app.menu_idx_start =
      last_row >= 0 && last_row < kSaveRows ? last_row : 0;
  save_item_make(game);

  app.sftKeyChg = soft_key_label::kBack;
  app.genFlg = app.genCnt = app.genCnt2 = app.selPha = app.selTab = 0;
  app.selGrp = kSlotList;
  app.selEqu = app.have_item_list_max = kSaveRows;
  // The list holds 0, 1, 2 and so on, so a place in it equals the row of the slot and `itemIdx`
  // can go straight to the slot functions.
  std::iota(app.have_item_list.begin(), app.have_item_list.begin() + kSaveRows, 0);
  menu_flick_init(game);
  page_window_touch_init(game);
  const auto& layout = LayoutData::Get().m_saveMenuData;
  InitScrollPos(game, app.itemIdx, layout.btn_win.h, layout.btn_margin_y, layout.list_win.w,
                layout.list_win.h, 0, kSaveRows);
}

void RunSlotScreenAsPhase(gameSystem& game, Phase phase) {
  auto& app = game.gameLibWork;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.gamPha = phase;
  app.title_jump = true;
  game.shared_data.key_spr_not_draw = 1;
  app.menuBupLoadFlg = true;
}

// Counterpart of RunSlotScreenAsPhase. `bk_gamPha` must already hold the phase to return to, and
// `gamPha` is restored first because `key_spr_not_draw` is worked out from it.
void ReturnToOpeningPhase(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamPha = app.bk_gamPha;
  app.menuBupLoadFlg = false;
  app.returnIcadeCursor = 2;
  game.shared_data.key_spr_not_draw = app.gamPha != Phase::kField;
  app.not_flip_cnt = 2;
  app.title_jump = false;
}

void AskAboutSlot(GameLib& app) {
  app.selGrp = kSlotQuestion;
  app.selPha = app.selAsk = app.dialogAniTime = 0;
}

void ShowSlotMessage(gameSystem& game, std::u16string_view text) {
  SetMessage(game, text);
  game.gameLibWork.selGrp = kSlotMessage;
}

// Goes back to the list whichever answer was given; the caller reads the answer from `selAsk`,
// where 0 cancels.
bool IsSlotAnswered(gameSystem& game) {
  if (!dialog_ctrl(game, FreeKeyMask(kSlotAnswerKey, 2), kSlotAnswerKey - KEY_DIR_0, 0, true,
                   false))
    return false;
  game.gameLibWork.selGrp = kSlotList;
  return true;
}

void StepLoadList(gameSystem& game) {
  const int result = StepSharedList(game, 0, kSaveRows);
  if (result == ListData::RESULT_NONE) return;
  OnSoundOK(game);
  if (result == ListData::RESULT_ON_CANCEL) return menu_load_ret(game);
  if (!GetSaveButtonData(game, game.gameLibWork.itemIdx).exist)
    return ShowSlotMessage(game, kNoSaveData);
  AskAboutSlot(game.gameLibWork);
}

// Cancelling the list inside the shop closes the whole hub. menu_kakin_ret does nothing for the
// save page, so the top page, from which it does close, is set first.
void LeaveSaveList(gameSystem& game) {
  if (!GetSaveKakinMode(game)) return menu_save_ret(game);
  game.gameLibWork.selKakin = hub_page::kTop;
  menu_kakin_ret(game);
}

void StepSaveList(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (GetSaveKakinMode(game) && OnTap(game, _KEY_DIR_15, screen_button::kListExtra)) {
    OnSoundOK(game);
    app.selPha = kShopInformation;
    app.selGrp = kSlotMessage;
    return;
  }
  const int result = StepSharedList(game, 0, kSaveRows);
  if (result == ListData::RESULT_NONE) return;
  OnSoundOK(game);
  if (result == ListData::RESULT_ON_CANCEL) return LeaveSaveList(game);
  AskAboutSlot(app);
  app.sys_menu_pha = save_step::kSaveQuestion;
  menu_dialog_reset(game);
}

void StepSaveQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!IsSlotAnswered(game)) return;
  app.sys_menu_pha = save_step::kSaveList;
  if (app.selAsk == 0) return;
  // menu_game_save writes to the row in `menu_csr`, so the chosen row is copied there first. The
  // outcome comes back as kSaved or kFailed in `sys_menu_pha`.
  app.menu_csr = app.itemIdx;
  menu_game_save(game);
  const std::u16string name = GetSaveFileName(game, app.itemIdx);
  if (app.sys_menu_pha == save_step::kSaved)
    return ShowSlotMessage(game, name + (GetSaveKakinMode(game) ? u"をセーブ場所にしました。"
                                                                : u"にセーブしました。"));
  ShowSlotMessage(game, name + u"にセーブできませんでした。");
  app.diaSubStr = u"空き容量や設定等をご確認下さい。";
}

void StepSaveMessage(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!ConfirmMessage(game, kSlotOkKey)) return;
  app.selGrp = kSlotList;
  app.sys_menu_pha = save_step::kSaveList;
  // Reading and clearing `selPha` at once tells the two kinds of message apart: after the shop's
  // information the list stays, but the result of a save made in the shop, good or bad, leads to
  // the hub's top page.
  if (std::exchange(app.selPha, 0) != kShopInformation && GetSaveKakinMode(game))
    kakin_top_init(game);
}

// The driver finishes the close when it sees the request.
void FinishSaveSlide(gameSystem& game) {
  // With `scut_save_flg` still set, menu_save_ret would turn to the slide again instead of
  // closing, so the flag is down during the call and raised after it.
  game.gameLibWork.scut_save_flg = 0;
  menu_save_ret(game);
  game.gameLibWork.scut_save_flg = 1;
  game.menu_ret_snd_cancel_flg = 1;
  game.menu_ret_req_flg = 1;
}

// Gives the selection back to the opener. With `kakin_gatya_flg` set, `selOpt` and `selUse` hold
// the place to return to, and the flag is dropped once `selOpt` is 0.
void RestoreSaveOpener(gameSystem& game) {
  auto& app = game.gameLibWork;
  sel_ctrl_sub_init(game, selection::kVertical, app.selSys, 7, 1, 1);
  if (app.review_flg != 0) return;
  if (app.kakin_gatya_flg == 0) {
    app.not_flip_cnt = 4;
    app.ply_next_pos_wait = kTapPauseFrames;
    return;
  }
  app.selSys = app.selOpt;
  app.selGrp = app.selUse;
  kakin_sel_ctrl_init(game, app.selUse);
  if (app.selOpt == 0) app.kakin_gatya_flg = 0;
}

// While a question or message is up the list gets kNoListKey, so that its rows do not take presses
// meant for the dialog. List and panels share one offset and so slide together.
void DrawSlots(gameSystem& game, int list_mode) {
  const auto& app = game.gameLibWork;
  const int slide = get_fade_ofsY(game);
  save_scroll_list_draw(game, list_mode, true, app.selGrp == kSlotList ? KEY_DIR_0 : kNoListKey, 0,
                        slide);
  SaveDescriptionDraw(game, GetSaveInfoData(game, app.itemIdx), 0, slide);
}

// The answer rows that the master table keeps for the load and save questions hold only empty
// labels, and buttons that say nothing would leave the player guessing which one overwrites the
// game, so both questions name their own answers.
void DrawLoadQuestion(gameSystem& game) {
  constexpr std::array<std::u16string_view, 2> kAnswers = {u"キャンセル", u"ロードする"};
  const auto& app = game.gameLibWork;
  const std::u16string question = GetSaveFileName(game, app.itemIdx) + u"をロードしますか？";
  // From the title, a slot well behind the autosave gets a longer warning: with 3:00 hours in the
  // autosave and 2:45 in the slot, the gap of 15 minutes exceeds the ten that IsOldSaveData asks
  // for.
  if (app.title_jump && IsOldSaveData(game, app.itemIdx)) {
    const std::array<std::u16string_view, 4> lines = {
        question, u"自動セーブデータよりプレイ時間が少ないデータが選択されています。",
        u"データが古い可能性がありますが、このデータをロードしてもよろしいですか？",
        u"※自動セーブから始める場合は『タイトル』⇒『自動セーブから』を選択して下さい。"};
    sel_dialog_draw(game, lines, kAnswers, kSlotAnswerKey);
    return;
  }
  const std::array<std::u16string_view, 2> lines = {
      question, app.title_jump ? u"" : u"注意：現在のプレイ状況は失われます。"};
  sel_dialog_draw(game, lines, kAnswers, kSlotAnswerKey);
}

void DrawSaveQuestion(gameSystem& game) {
  constexpr std::array<std::u16string_view, 2> kAnswers = {u"キャンセル", u"セーブする"};
  const int row = game.gameLibWork.itemIdx;
  const bool in_shop = GetSaveKakinMode(game);
  // In the shop a filled slot is asked about like an empty one, with no word of overwriting. The
  // question counts from 1, so row 0 is shown as 1.
  const bool overwrites = !in_shop && GetSaveButtonData(game, row).exist;
  const std::u16string question =
      u"データ．" + get_str_large_num(row + 1, 1) +
      (overwrites ? u"を上書きしてセーブしますか？" : u"をセーブ場所にしますか？");
  sel_dialog_draw(game, std::array<std::u16string_view, 2>{question, u""},
                  in_shop ? GDAT::menu_sel_ans_str_tbl[kSavePlaceAnswers] : kAnswers,
                  kSlotAnswerKey);
}

void DrawShopInformation(gameSystem& game) {
  // Both strengths follow `dialogAniTime`: at 5 the mesh gets 255 * 5 / 10 = 127 and the text 51 *
  // 5 = 255.
  const int fade = game.gameLibWork.dialogAniTime;
  back_mesh_draw(game, 255 * fade / 10);
  paint::Window(game, 45, 115, 870, 310, window_style::kPanel);
  __setColor(game, color::kWhite, 51 * fade);
  paint::Lines(game, GDAT::kakinShopMessageTable, paint::kMiddleX, 226, 32, true);
  paint::KeyOverDisplay(game, kSlotOkKey);
}

}  // namespace

void menu_load_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  OpenSlotScreen(game, slot_screen::kLoad);
  app.sys_menu_pha = save_step::kLoadList;
  if (app.title_jump || app.gamPha == Phase::kLoadOpen)
    return RunSlotScreenAsPhase(game, Phase::kLoad);
  add_menu(game, menu_load_ctrl, menu_load_draw, menu_load_ctrl);
}

void menu_load_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selGrp == kSlotList) {
    StepLoadList(game);
  } else if (app.selGrp == kSlotQuestion) {
    // IsSlotAnswered has to run first, as it puts `selGrp` back to the list; a load that fails
    // then changes it to the message, which would otherwise be lost.
    if (IsSlotAnswered(game) && app.selAsk == 1) menu_game_load(game, app.itemIdx);
  } else if (ConfirmMessage(game, kSlotOkKey)) {
    app.selGrp = kSlotList;
  }
}

void menu_load_draw(gameSystem& game) {
  MenuHeaderDraw(game, u"ロード", u"ロードするデータを選んで下さい。", ptn::kMenuIcon, false);
  DrawSlots(game, 1);
  if (game.gameLibWork.selGrp == kSlotMessage) menu_dialog_draw(game, kSlotOkKey, color::kWhite);
  if (game.gameLibWork.selGrp == kSlotQuestion) DrawLoadQuestion(game);
}

void menu_load_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (std::exchange(app.sys_menu_pha, save_step::kLoadList) == save_step::kLoadQuestion) return;
  sel_ctrl_sub_init(game, app.bk_selVec, app.bk_selNum, app.bk_selMax, app.bk_selXlen,
                    app.bk_selLoopMode);
  if (app.title_jump) {
    ReturnToOpeningPhase(game);
    if (app.d_light) app.d_light->SetEnabled(false);
    RestoreFieldLight(game);
  }
  app.selMnu = 1;
  kill_menu(game);
}

void menu_save_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  OpenSlotScreen(game, slot_screen::kSave);
  app.ShopSaveSelPos = 0;
  app.sys_menu_pha = save_step::kSaveList;
  if (app.title_jump || app.gamPha == Phase::kSaveOpen)
    return RunSlotScreenAsPhase(game, Phase::kSave);
  // In the shop the hub is already on the menu stack and hands its control and drawing on to this
  // screen, so an entry of its own would run it twice.
  if (!GetSaveKakinMode(game)) add_menu(game, menu_save_ctrl, menu_save_draw, menu_save_ctrl);
}

void menu_save_ctrl(gameSystem& game) {
  bool slid_out = false;
  if (menu_fade_update(game, slid_out)) {
    if (slid_out) FinishSaveSlide(game);
    return;
  }
  if (MenuActTimeEndChk(game)) MapBloomOff(game, false);
  if (game.gameLibWork.selGrp == kSlotList) return StepSaveList(game);
  if (game.gameLibWork.selGrp == kSlotQuestion) return StepSaveQuestion(game);
  StepSaveMessage(game);
}

void menu_save_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool in_shop = GetSaveKakinMode(game);
  MenuHeaderDraw(game, in_shop ? u"ショップ" : u"セーブ", u"セーブするデータを選んで下さい。",
                 in_shop ? ptn::kStoreIcon : kNoHeaderIcon, false);
  DrawSlots(game, 0);
  if (app.selGrp == kSlotQuestion) return DrawSaveQuestion(game);
  if (app.selGrp != kSlotMessage) return;
  if (app.selPha == kShopInformation) return DrawShopInformation(game);
  menu_dialog_draw(game, kSlotOkKey, color::kWhite);
}

void menu_save_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.kakin_gatya_flg != 0) app.cptDrw |= kGachaSaveLayer;
  // Called at the question step, this only steps back to the list; closing takes a further call.
  if (std::exchange(app.sys_menu_pha, save_step::kSaveList) == save_step::kSaveQuestion) {
    app.sftKeyChg2 = soft_key_label::kEmpty;
    return;
  }
  // With `scut_save_flg` set, closing only starts the slide, and just when no fade is running.
  // menu_save_ctrl completes it through FinishSaveSlide once the screen has slid out.
  if (app.scut_save_flg != 0) {
    if (app.menuFadeTime == 0 && app.menuFadeTime2 == 0)
      app.menuFadeTime = app.menuFadeTime2 = -kSubmenuFadeFrames;
    return MapBloomOn(game, false);
  }
  RestoreSaveOpener(game);
  if (app.gamPha == Phase::kSave) ReturnToOpeningPhase(game);
  kill_menu(game);
  clearKeyData(game);
  app.joy_wait = 3;
}

void menu_game_save(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int64_t time = now_get_game_time(game);
  // The result reported is that of the chosen slot; the autosave is written with the same time but
  // has no say in it.
  const bool saved = game_save(game, time, SlotOfRow(app.menu_csr)) > 0;
  game_save(game, time, kAutoSaveSlot);
  save_item_make(game);
  for (int row = 0; row < kSaveRows; ++row) app.ttlDsp |= GetSaveButtonData(game, row).exist;
  app.sys_menu_pha = saved ? save_step::kSaved : save_step::kFailed;
}

void menu_game_load(gameSystem& game, int dataID) {
  auto& app = game.gameLibWork;
  app.menu_sel = dataID;
  // The clearing below waits for a successful load, so after a refused slot this function leaves
  // the menus, the music and the title picture in place behind the message.
  if (!game_load(game, SlotOfRow(dataID))) return ShowSlotMessage(game, kNoSaveData);
  RestoreFieldLight(game);
  snd_stop(game, channel::kMusic);
  ReleaseTitlePicture(game);
  menuTopObjRelease(game);
  app.not_flip_cnt = 1;
  kill_menu_all(game);
}

// The flag is raised by menu_kakin_init and dropped by CloseHub, so it holds while the hub is
// open.
bool GetSaveKakinMode(gameSystem& game) { return game.gameLibWork.kakin_shop_flg != 0; }

bool GetSaveClearMode(gameSystem& game) { return game.gameLibWork.clr_save_flg != 0; }

}  // namespace cathedrion
