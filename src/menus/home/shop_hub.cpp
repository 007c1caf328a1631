/*
 * Runs the shop hub as a single menu entry in which `selKakin` names the open page, to which
 * control and drawing are handed on. The hub opens on its top page, or on an introduction until
 * that has been accepted, and menu_kakin_ret goes back step by step until the top page closes it.
 * The pages share `selGrp`, `selPha` and `selPos`, so these are set again on the way between them.
 * While the hub is open `kakin_shop_flg` is up, which also puts the save screen into its shop
 * form.
 */
#include "menus/home/shop_hub.h"

#include <span>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/target_queries.h"
#include "data/economy_texts.h"
#include "data/shell_menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_groups.h"
#include "draw2d/patterns.h"
#include "draw2d/windows.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/screens.h"
#include "economy/item_shop.h"
#include "economy/roulette.h"
#include "economy/secret_room.h"
#include "menus/driver.h"
#include "menus/home/save_load.h"
#include "menus/home/top_menu.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "platform/files/save_slots.h"
#include "platform/input/game_pads.h"
#include "script/messages/game_calls.h"
#include "shell/game_system.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kHubChoosing = 0;  // values of `selGrp` on the top page
constexpr int kHubRefusing = 2;
constexpr int kHubOkKey = KEY_DIR_10;
// Each mask is a single bit, so the difference sets the bits from the first up to just below the
// second: keys 0 to 8 are watched, and 9 is not.
constexpr int64_t kHubButtonKeys = _KEY_DIR_9 - _KEY_DIR_0;
constexpr int kHubColumns = 2;      // that hold buttons
constexpr int kHubGridColumns = 3;  // of positions 0-5, by which the buttons are placed
constexpr int kHubEntries = 4;
constexpr int kGachaOpens = 78;  // of var::kStoryProgress

// What a shop tells the script of the field character who keeps it.
constexpr int kAfterServiceEvent = 33;
constexpr int kAfterTradeEvent = 25;

// Clearing both states keeps a page from starting in the middle of a dialog that belonged to the
// page before it.
void ShowHubPage(GameLib& app, int page) {
  app.selGrp = 0;
  app.selPha = 0;
  app.selKakin = page;
}

// Takes back what menu_kakin_init set up: the gacha pictures make way for the card frames, and
// `kakin_shop_flg` has to fall or the save screen would go on acting as a shop page.
void CloseHub(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.not_flip_cnt = 1;
  app.kakin_img_read = false;
  ReleaseGachaPictures(game);
  LoadCardFrames(game);
  app.kakin_shop_flg = 0;
  app.selMnu = 1;
  kill_menu(game);
  CollectionCompleteChk(game);
}

void LeaveExchange(gameSystem& game) {
  menu_shop_ret(game);
  // The flag is read and cleared in one go, so it leads back to the secret room once and does not
  // affect a later exchange.
  if (!std::exchange(game.shop_himituFlag, false))
    return ShowHubPage(game.gameLibWork, hub_page::kTop);
  game.gameLibWork.selKakin = hub_page::kSecretRoom;
  menu_himitu_init(game);
}

void StepIntroduction(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Cancelling closes the hub without marking the introduction as seen, so it comes up again at
  // the next opening.
  if (OnCancel(game)) return menu_kakin_ret(game);
  if (!OnSelect(game, -1) && !OnTap(game, _KEY_DIR_0)) return;
  OnSoundOK(game);
  app.sys_save[sys::kShopHubIntroduced] = 1;
  app.selKakin = hub_page::kTop;
}

void DrawIntroduction(gameSystem& game) {
  const auto& layout = LayoutData::Get().m_kakinMenuData.firstData;
  MenuHeaderDraw(game, u"ショップ", ptn::kStoreIcon);
  // The band widens to both sides with `screen_ofx`: at 0 it runs from -5 to 1141, and at 100 it
  // starts at -105, is 1346 wide and ends at 1241.
  fillRectRGB(game, -5 - game.screen_ofx, layout.win.y, 1146 + 2 * game.screen_ofx, layout.win.h,
              Argb(color::kBlack, 0x99));
  paint::Font(game, 22, color::kWhite);
  paint::Lines(game, GDAT::kakinShopMessageTable, paint::kMiddleX, layout.win.y + layout.str_pos.y,
               layout.str_margin_y, true);
  text_button_draw(game, u"ＯＫ", paint::kMiddleX - layout.btn.w / 2, layout.btn.y, layout.btn.w,
                   layout.btn.h, IsKeyPad(game), KEY_DIR_0, kFullBrightness);
}

void MoveHubCursor(gameSystem& game, int pos) {
  if (std::exchange(game.gameLibWork.selPos, pos) != pos) OnSoundCur(game);
}

void StepHubCursor(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!(app.joyCnt & DEF_KEY_MOVE)) return;
  if (app.selPos == KakinMenuData::POS_SETUMEI)
    return MoveHubCursor(game, KakinMenuData::POS_GATYA);
  // A position is twice the column plus the row. With two columns, left and right do the same:
  // from 3, which is column 1 and row 1, either leads to column 0 and so to the gacha, whose tall
  // button fills both rows. From the gacha, at 0, either leads to 2.
  int column = app.selPos / 2;
  int row = app.selPos % 2;
  if (app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    column = (column + 1) % kHubColumns;
  } else {
    row = 1 - row;
  }
  MoveHubCursor(game, column == 0 ? KakinMenuData::POS_GATYA : 2 * column + row);
}

// When the gacha is locked the top page stays open: only `selGrp` changes, which makes
// kakin_top_ctrl wait for the OK key before the buttons work again.
void OpenGachaPage(gameSystem& game) {
  if (!GetLockGatyaFlag(game)) return gatya_top_init(game);
  game.gameLibWork.selGrp = kHubRefusing;
  menu_dialog_reset(game);
  game.gameLibWork.diaStr = u"ストーリー０２まで進めると解放されます。";
}

void OpenHubPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnSoundOK(game);
  switch (app.selPos) {
    case KakinMenuData::POS_GATYA: return OpenGachaPage(game);
    case KakinMenuData::POS_HIMITU:
      app.selKakin = hub_page::kSecretRoom;
      return menu_himitu_init(game);
    case KakinMenuData::POS_ROULETTE: app.selKakin = hub_page::kRoulette; return RouletteInit(game);
    case KakinMenuData::POS_SETUMEI: return gatya_help_init(game);
    default: return;
  }
}

// During a gacha event the badge goes to the gacha, and the roulette's is withheld even when
// `kRouletteSpins` is not 0.
bool HasHubBadge(gameSystem& game, int pos) {
  const auto& app = game.gameLibWork;
  if (pos == KakinMenuData::POS_GATYA) return app.isGachaEvent || IsAllowedToCoin10RenGatya(game);
  return pos == KakinMenuData::POS_ROULETTE && app.sys_save[sys::kRouletteSpins] != 0 &&
         !app.isGachaEvent;
}

void ReturnToShopkeeper(GameLib& app) {
  app.menuBupLoadFlg = false;
  // A script that called the shop as a function waits for its result, so the request is cleared
  // and the call reported as finished. Otherwise an event is requested, whose kind depends on
  // whether the shop was one for buying or selling.
  if (app.scr_hensu[var::kFunctionResult] == game_call::kRunning) {
    app.scr_hensu[var::kShopRequest] = 0;
    app.scr_hensu[var::kFunctionResult] = game_call::kFinished;
    app.not_flip_cnt = 1;
    return;
  }
  const bool traded = app.shop_mode == shop_kind::kPurchase || app.shop_mode == shop_kind::kSale;
  app.scr_hensu[var::kEventKind] = traded ? kAfterTradeEvent : kAfterServiceEvent;
  app.scr_hensu[var::kEventRequest] = 1;
  app.not_flip_cnt = 3;
  if (traded) app.shop_sel_wait = 3;
}

}  // namespace

void menu_kakin_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  kakin_top_init(game);
  app.selAsk = 0;
  app.itemIdx = app.itemIdxSta = 0;
  app.kakin_shop_flg = 1;
  app.sftKeyChg = soft_key_label::kCancel;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.kakin_img_read = true;
  LoadGachaPictures(game);
  // This has to follow kakin_top_init, which sets the top page and would undo the choice.
  if (app.sys_save[sys::kShopHubIntroduced] == 0) app.selKakin = hub_page::kIntroduction;
  add_menu(
      game, menu_kakin_ctrl, [](gameSystem& game) { menu_kakin_draw(game); }, menu_kakin_ctrl);
}

void menu_kakin_save_init(gameSystem& game) { menu_kakin_init(game); }

void menu_kakin_ctrl(gameSystem& game) {
  switch (game.gameLibWork.selKakin) {
    case hub_page::kTop: return kakin_top_ctrl(game);
    case hub_page::kItemShop: return menu_shop_ctrl(game);
    case hub_page::kSecretRoom: return menu_himitu_ctrl(game);
    case hub_page::kRoulette: return RouletteCtrl(game);
    case hub_page::kSave: return menu_save_ctrl(game);
    case hub_page::kIntroduction: return StepIntroduction(game);
    default: return StepGachaPage(game);
  }
}

void menu_kakin_draw(gameSystem& game) {
  // This lays the background of every page, and draws those of the gacha.
  menu_gatya_draw(game);
  switch (game.gameLibWork.selKakin) {
    case hub_page::kTop: return kakin_top_draw(game);
    case hub_page::kItemShop: return menu_shop_draw(game);
    case hub_page::kSecretRoom: return menu_himitu_draw(game);
    case hub_page::kRoulette: return RouletteDraw(game);
    case hub_page::kSave: return menu_save_draw(game);
    case hub_page::kIntroduction: return DrawIntroduction(game);
    default: return;
  }
}

// One call goes back one step: a gacha result returns to the gacha page, that to the top page, and
// from there the hub closes. `selPos` is put right for pages that have used it for a cursor of
// their own.
void menu_kakin_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.selKakin) {
    case hub_page::kTop:
    case hub_page::kIntroduction: return CloseHub(game);
    case hub_page::kItemShop: return LeaveExchange(game);
    case hub_page::kSecretRoom:
      // The room leaves its own cursor, 0 or 1: both stand on the gacha's tall button.
      if (app.selPos == 1) app.selPos = KakinMenuData::POS_GATYA;
      return ShowHubPage(app, hub_page::kTop);
    case hub_page::kGacha:
    case hub_page::kGachaHelp: return kakin_top_init(game);
    case hub_page::kGachaResult:
    case hub_page::kGachaBox: app.selAsk = 0; return ShowHubPage(app, hub_page::kGacha);
    case hub_page::kRoulette:
      app.selPos = KakinMenuData::POS_ROULETTE;
      return ShowHubPage(app, hub_page::kTop);
    default: return;
  }
}

void menu_shop_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.menu_ret_snd_cancel_flg = 0;
  // The exchange is a page of the hub and has no shopkeeper's script to report to.
  if (app.shop_mode != shop_kind::kExchange) ReturnToShopkeeper(app);
  app.map_rewrite_flg = 1;
  app.cptDrw &= ~layer::kShop;
}

void kakin_top_init(gameSystem& game) {
  ShowHubPage(game.gameLibWork, hub_page::kTop);
  game.gameLibWork.selPos = KakinMenuData::POS_GATYA;
}

void kakin_top_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selGrp == kHubRefusing) {
    if (ConfirmMessage(game, kHubOkKey)) app.selGrp = kHubChoosing;
    return;
  }
  int tapped = -1;
  if (get_tap_key(game, kHubButtonKeys, 0, tapped)) {
    // With the cursor on 0, a tap on 3 only moves it there; a second tap on 3 gets past this test
    // and opens the page. The help button opens at the first tap, and its position is stored
    // because OpenHubPage goes by `selPos`.
    if (tapped != app.selPos && tapped != KakinMenuData::POS_SETUMEI)
      return MoveHubCursor(game, tapped);
    app.selPos = tapped;
  }
  if (OnCancel(game)) {
    OnSoundCancel(game);
    return menu_kakin_ret(game);
  }
  if (OnSelect(game, tapped)) return OpenHubPage(game);
  StepHubCursor(game);
}

void kakin_top_draw(gameSystem& game) {
  const bool refusing = game.gameLibWork.selGrp == kHubRefusing;
  KakinMenuHeaderDraw(game, u"ショップ", ptn::kStoreIcon);
  kakin_top_menu_draw(game, refusing);
  if (refusing) menu_dialog_draw(game, kHubOkKey, color::kWhite);
}

void kakin_top_menu_draw(gameSystem& game, bool dialog) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_kakinMenuData.topData;
  const int top = layout.main.y;
  paint::Window(game, paint::kMiddleX - layout.main.w / 2, top, layout.main.w, layout.main.h,
                window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::Lines(game, GetKakinTopDescription(app.selPos), paint::kMiddleX, top + layout.str_y,
               layout.str_margin_y, true);
  paint::Divider(game, paint::kMiddleX, top + layout.line.y, layout.line.w);

  // The buttons are placed as if three columns were filled: with a step of 300 and a width of 260
  // the grid is 2 * 300 + 260 = 860 wide, so it begins 430 left of the middle. Position 3 goes to
  // column 1, row 1.
  const int left =
      paint::kMiddleX - ((kHubGridColumns - 1) * layout.btn_margin.x + layout.btn.w) / 2;
  for (const int pos :
       {KakinMenuData::POS_GATYA, KakinMenuData::POS_HIMITU, KakinMenuData::POS_ROULETTE}) {
    // A locked gacha is greyed but keeps its key, so that pressing it can bring up the reason.
    // Under a dialog the buttons get key 0 instead, and presses on them do not count as a choice.
    const bool locked = pos == KakinMenuData::POS_GATYA && GetLockGatyaFlag(game);
    kakin_button_draw(
        game, pos,
        {left + pos / 2 * layout.btn_margin.x, top + layout.btn.y + pos % 2 * layout.btn_margin.y,
         pos == app.selPos, dialog ? 0 : KEY_DIR_0 + pos, locked ? kGreyedOut : kFullBrightness});
  }
  const LayoutRect& help = layout.setumei_btn;
  text_button_draw(game, u"説　明", help.x, help.y, help.w, help.h, window_style::kDimPanel, false,
                   dialog ? 0 : KEY_DIR_0 + KakinMenuData::POS_SETUMEI, 22);
}

void kakin_button_draw(gameSystem& game, int idx, const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().m_kakinMenuData.topData;
  const int height = idx == KakinMenuData::POS_GATYA ? layout.btn_h2 : layout.btn.h;
  const int press =
      button_draw(game, layout.btn.w, height, window_style::kDimPanel, btnData, color::kWhite);
  const int x = btnData.win_x + press;
  const int y = btnData.win_y + press;
  const int caption = kakin_btn_tbl2[idx];
  paint::PictureCentred(game, kakin_btn_tbl[idx], x + layout.btn.w / 2, y + layout.img_y, 100,
                        btnData.rgb);
  // The caption is placed from the lower edge: with a height of 300, a margin of 10 and a caption
  // 40 high, its top is at y + 250.
  paint::PictureCentred(game, caption, x + layout.btn.w / 2,
                        y + height - layout.img_y2 - get_ptn_height(game, caption), 100,
                        btnData.rgb);
  if (HasHubBadge(game, idx))
    paint::PictureCentred(game, ptn::kNewBadge, x + layout.btn.w - 6, y - 8);
}

// An index outside the table gives an empty span, so no lines are drawn for it.
std::span<const std::u16string_view> GetKakinTopDescription(int idx) {
  if (idx < 0 || idx >= std::ssize(GDAT::kakin_top_setumei)) return {};
  return GDAT::kakin_top_setumei[idx];
}

// A progress of 77 is still locked, and 78 is open.
bool GetLockGatyaFlag(gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kStoryProgress] < kGachaOpens;
}

bool IsAllowedToCoin10RenGatya(gameSystem& game) {
  return hen_coin_get(game) >= GetGatyaPoint(GatyaMenuData::TYPE_GUILD, kMostDraws) &&
         !GetLockGatyaFlag(game) && !IsAllGatyaEnd(game);
}

void requestSaveKakinShop(gameSystem& game, bool bdraw) {
  auto& app = game.gameLibWork;
  // A loaded game must not wait for the screen that a script has opened.
  const int16_t call = std::exchange(app.scr_hensu[var::kFunctionResult], 0);
  const int16_t function = std::exchange(app.scr_hensu[var::kFunctionRequest], 0);
  const bool saved = AutoSave(game) > 0;
  WritePremiumRecord(game);
  // A save that was refused is not announced as made.
  if (saved) requestNotifySaveNow(game, bdraw);
  // The call taken out above is put back after a refused save too; without it ReturnToShopkeeper
  // would not find the call running, and could not report it as finished.
  app.scr_hensu[var::kFunctionResult] = call;
  app.scr_hensu[var::kFunctionRequest] = function;
}

void returnKakinTopMenu(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kCancel;
  app.selSys = 0;
  sel_ctrl_init(game, selection::kVertical, app.selGrp, kHubEntries);
}

// Works in turn with returnKakinTopMenu: `selSys` is 1 in a phase and 0 back at the top, where the
// phase left in `selGrp` is passed on as the starting entry.
void changePhaseKakinShop(gameSystem& game, int pha) {
  game.gameLibWork.selGrp = pha;
  game.gameLibWork.selSys = 1;
}

void changePhaseItemShop(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selItm = 2;
  app.selAsk = 0;
  app.keep_kakin_point = kakin_dat_get(game);
  app.mem_flg_btl = app.scr_flg;
}

}  // namespace cathedrion
