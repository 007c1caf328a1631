/*
 * Runs and draws the secret room, where the player switches boosts or buys levels of them.
 * `selGrp` decides who gets the input: the list, the count dialog, a message or the help. From the
 * list, SwitchBoost changes a value and OfferBoost opens the count dialog, whose confirmation
 * leads to ExchangeForBoost; each refusal or result goes through TellInRoom, and closing that
 * message returns to the list. `listData`, `scrollData` and the selection fields belong to the
 * shared game state, so menu_himitu_init has to set them before control or drawing runs.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/target_queries.h"
#include "data/economy_texts.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "economy/currencies.h"
#include "economy/gacha/screens.h"
#include "economy/item_shop.h"
#include "economy/secret_room.h"
#include "menus/home/shop_hub.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "platform/input/game_pads.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

using Room = HimituMenuData;

// Key numbers, as drawing and ConfirmMessage take them; OK_KEY and SUB_KEY in HimituMenuData are
// the masks for the same keys and must change along with them.
constexpr int kRoomOkKey = KEY_DIR_20;
constexpr int kRoomHelpKey = KEY_DIR_26;
constexpr int kRoomHelpScreenButton = 101;

// Reads the shared list at the cursor, so it holds a boost id only while the list from
// set_himitu_list is installed.
int CurrentBoost(gameSystem& game) { return game.listData.have_item_list[game.scrollData.idx]; }

// Also closes the count dialog when called from there, since it replaces `selGrp`.
void TellInRoom(gameSystem& game, std::u16string_view text) {
  SetMessage(game, text);
  game.gameLibWork.selGrp = Room::GROUP_OK;
}

// Steps the value up by one and, past the highest level bought, back to 0, which is off. With
// level 2 bought, presses give 0, 1, 2, 0. Tickets are a stock rather than a setting, so their row
// only reports the number held.
void SwitchBoost(gameSystem& game, int id) {
  const int value = GetHimituValue(game, id);
  if (id == Room::HIMITU_TICKET_IDX)
    return TellInRoom(game, StringUtils::Format(u"現在{0}枚所持しています。", value));
  if (!IsOpenHimitu(game, id)) return TellInRoom(game, u"この項目はまだ交換されていません。");
  if (!CanHimituChangeValue(id)) return TellInRoom(game, u"この項目は変更できません。");
  SetHimituValue(
      game, id,
      value < std::min(GetHimituLv(game, id), GetHimituValueMax(game, id)) ? value + 1 : 0);
}

// Asks for a count only once every obstacle is ruled out, which StepBoostCount relies on: at least
// one level is left, the price is at least 1 and one level can be paid for.
void OfferBoost(gameSystem& game, int id) {
  auto& app = game.gameLibWork;
  if (!GetHimituOpenFlag(game, id))
    return TellInRoom(
        game, StringUtils::Format(u"この項目は、{0}の{1}が解放されてから交換することができます。",
                                  GetHimituDialogText(id), GetGatyaName()));
  if (!CanOpenHimitu(game, id)) return TellInRoom(game, u"この項目は既に交換済みです。");
  // Has to come before the money test, which a price of 0 would pass, opening the dialog with
  // nothing to divide the money by.
  if (IsHimituBuyEnd(game, id))
    return TellInRoom(game, u"この項目は全ての要素が解放されたため、交換を終了しました。");
  if (kakin_dat_get(game) < GetHimituPoint(game, id))
    return TellInRoom(game, u"交換するための邪光石が足りません。");
  // The count starts at 1, the lowest that StepBoostCount allows.
  app.selEqu = 1;
  app.selAsk = 0;
  app.selGrp = Room::GROUP_COUNT;
}

// `levels` is added to the level already bought, and the new total also becomes the value in use,
// so a boost is switched on as soon as it is bought.
void ExchangeForBoost(gameSystem& game, int id, int levels) {
  const int level = GetHimituLv(game, id) + levels;
  SetHimituLv(game, id, level);
  SetHimituValue(game, id, level);
  // The price must be read before BuyHimitu, because the unlocks made there count towards the
  // discount and would lower the charge.
  kakin_point_add(game, -GetHimituPoint(game, id) * levels, false);
  BuyHimitu(game, id, level);
  TellInRoom(game, u"項目を交換しました。");
}

void StepBoostCount(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int id = CurrentBoost(game);
  if (OnCancel(game)) {
    OnSoundCancel(game);
    app.selGrp = Room::GROUP_LIST;
    return;
  }
  // Confirming returns before the count keys are read, so the number exchanged is the one left by
  // the previous step.
  if (ConfirmMessage(game, kRoomOkKey)) return ExchangeForBoost(game, id, app.selEqu);

  const int affordable = SafeDiv(kakin_dat_get(game), GetHimituPoint(game, id));
  // The lower of what can be paid and what is left to buy; at least 1, so that the remainder below
  // never divides by 0.
  const int limit =
      std::max(1, std::min(affordable, GetHimituValueMax(game, id) - GetHimituLv(game, id)));
  // Counts from 0 for the remainder and adds `limit` so that a step down from 1 does not go
  // negative. With a limit of 3, up from 3 gives (2 + 1 + 3) % 3 + 1 = 1, and down from 1 gives (0
  // - 1 + 3) % 3 + 1 = 3.
  const int count = (app.selEqu - 1 + StepCountKeys(game) + limit) % limit + 1;
  // With a limit of 1 the count cannot change, so the keys stay silent.
  if (std::exchange(app.selEqu, count) != count) OnSoundCur(game);
}

// A tap on the button under the cursor is left in `cell`; one on another button moves the cursor.
bool MovesToTappedButton(gameSystem& game, int& cell) {
  int column = Room::POS_LIST;
  if (!get_tap_key(game, Room::LIST_KEY, 0, cell)) {
    if (!get_tap_key(game, Room::OPEN_KEY, 10, cell)) return false;
    column = Room::POS_OPEN;
  }
  // `cell` counts from the first visible row, so the scroll offset is added to get the list row.
  const int row = game.scrollData.GetStartIdx() + cell;
  // False here leaves the tap in `cell` for OnSelect, so a first tap moves the cursor and a second
  // one on the same button activates it.
  if (row == game.scrollData.idx && column == game.gameLibWork.selPos) return false;
  OnSoundCur(game);
  game.scrollData.idx = row;
  game.gameLibWork.selPos = column;
  return true;
}

// Handles at most one action a frame, in this order. A tap that moves the cursor ends the step, so
// it cannot also activate the button.
void StepBoostList(gameSystem& game) {
  auto& app = game.gameLibWork;
  int cell = -1;
  if (MovesToTappedButton(game, cell)) return;
  if (OnCancel(game)) {
    OnSoundCancel(game);
    menu_himitu_ret(game);
  } else if (OnSelect(game, cell)) {
    OnSoundOK(game);
    (app.selPos == Room::POS_LIST ? SwitchBoost : OfferBoost)(game, CurrentBoost(game));
  } else if (OnTap(game, Room::SUB_KEY, kRoomHelpScreenButton)) {
    OnSoundOK(game);
    app.selGrp = Room::GROUP_SUB;
  } else if (app.joyTrg & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    // There are just two columns, so left and right both switch to the other one.
    OnSoundCur(game);
    app.selPos = app.selPos == Room::POS_LIST ? Room::POS_OPEN : Room::POS_LIST;
  } else if (!StepListRows(game, game.scrollData, game.listData.length)) {
    // Scrolling is reached only when StepListRows reports nothing done, so the two do not both
    // move the list in one frame.
    UpdateScrollPos(game, game.scrollData, Room::LIST_KEY | Room::DRAG_KEY);
  }
}

void DrawRoomHelp(gameSystem& game) {
  const auto& layout = LayoutData::Get().m_himituMenuData.topData;
  const LayoutRect& window = layout.sub_win;
  // Height of the whole text, used to centre it: 10 lines at 30 make 300, so in a window 400 high
  // they begin 50 below its top.
  const int height = layout.sub_str_margin_y * static_cast<int>(GDAT::himitu_setumei_tbl.size());
  // Dimmed twice, for a darker background than one pass gives.
  back_mesh_draw(game, paint::kHalfDim);
  back_mesh_draw(game, paint::kHalfDim);
  paint::Window(game, paint::kMiddleX - window.w / 2, window.y, window.w, window.h,
                window_style::kGeneral);
  paint::Font(game, 20, color::kWhite);
  paint::Lines(game, GDAT::himitu_setumei_tbl, paint::kMiddleX, window.y + (window.h - height) / 2,
               layout.sub_str_margin_y, true);
  paint::KeyBelowTopBand(game, kRoomOkKey);
}

}  // namespace

// Starts on the first column of the list whatever the page before left in the shared fields.
void menu_himitu_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = Room::GROUP_LIST;
  app.selPos = Room::POS_LIST;
  app.selAsk = 0;
  set_himitu_list(game);
  menu_chart_init(game, chart::kSecretRoom);
}

void menu_himitu_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // While the chart takes the input, the room behind it gets none.
  if (menu_chart_ctrl(game, chart::kSecretRoom, false)) return;
  if (app.selGrp == Room::GROUP_LIST) return StepBoostList(game);
  if (app.selGrp == Room::GROUP_COUNT) return StepBoostCount(game);
  // Messages and the help share this way out: the same key closes either and returns to the list.
  if (ConfirmMessage(game, kRoomOkKey)) app.selGrp = Room::GROUP_LIST;
}

void menu_himitu_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_himituMenuData;
  const bool in_list = app.selGrp == Room::GROUP_LIST;
  // The buttons get their real keys only while the list has control and no chart is up; dragging
  // depends on the list alone.
  const bool live = in_list && app.menu_chart_mode == kNoChart;
  scroll_list_draw(game, ListData::MENU_HIMITU, 0, game.listData, game.scrollData, layout.listData,
                   live ? KEY_DIR_0 : kNoListKey, in_list ? KEY_DIR_24 : kNoListKey);

  const int top = layout.listData.main.y;
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::Lines(game, GetHimituDescription(CurrentBoost(game)), paint::kMiddleX,
               top + layout.topData.str_y, layout.topData.str_margin_y, true);
  paint::Divider(game, paint::kMiddleX, top + layout.topData.line.y, layout.topData.line.w);

  const LayoutRect& help = layout.topData.sub_btn;
  switch (app.selGrp) {
    case Room::GROUP_OK: menu_dialog_draw(game, kRoomOkKey, color::kWhite); break;
    case Room::GROUP_COUNT: himitu_dialog_draw(game); break;
    case Room::GROUP_SUB: DrawRoomHelp(game); break;
    default:
      text_button_draw(game, u"説明", help.x, help.y, help.w, help.h, false,
                       live ? kRoomHelpKey : 0, kFullBrightness);
  }
  KakinMenuHeaderDraw(game, u"秘密のお部屋", ptn::kStoreIcon);
  menu_chart_draw(game);
}

void menu_himitu_ret(gameSystem& game) { menu_kakin_ret(game); }

// Adds the ids in ascending order, so that row and boost id are the same number.
ListData GetHimituListData() {
  ListData list(Room::HIMITU_MAX);
  for (int id = 0; id < Room::HIMITU_MAX; ++id) list.Add(id, 0, 0);
  return list;
}

void set_himitu_list(gameSystem& game) {
  game.listData = GetHimituListData();
  // Built from the list just installed, so the two assignments cannot be swapped.
  game.scrollData =
      CreateScrollData(0, game.listData, LayoutData::Get().m_himituMenuData.listData, 0);
}

void himitu_open_button_draw(gameSystem& game, int himituID, const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().m_himituMenuData.buttonData;
  // The offset returned is added to both coordinates below, so the icon and text move with the
  // button when it is pressed.
  const int press = button_draw(game, layout.open_win.w, layout.open_win.h, window_style::kKeyCap,
                                btnData, color::kWhite);
  const int x = btnData.win_x + press;
  const int middle = btnData.win_y + press + layout.open_win.h / 2;
  paint::Icon(game, ptn::kPremiumIcon, x + layout.icon_x, middle, layout.icon_scale, btnData.rgb);
  paint::TextLeft(game, GetHimituBuyText(game, himituID), x + layout.open_str_x,
                  paint::TextTop(game, middle));
}

void himitu_dialog_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_himituMenuData.dialogData;
  const int top = layout.main.y;
  DimUnderMenuDialog(game);
  paint::Window(game, paint::kMiddleX - layout.main.w / 2, top, layout.main.w, layout.main.h,
                window_style::kGeneral);
  paint::Font(game, 20, color::kWhite);
  paint::TextCentred(game, u"いくつ交換しますか？", paint::kMiddleX, top + layout.str_y);
  paint::FontSize(game, 30);
  paint::TextCentred(game, get_str_large_num(app.selEqu, 1), paint::kMiddleX, top + layout.num_y);

  const LayoutRect& box = layout.gold_win;
  const int box_x = paint::kMiddleX - box.w / 2;
  const int middle = top + box.y + box.h / 2;
  paint::Window(game, box_x, top + box.y, box.w, box.h, window_style::kInset);
  paint::Icon(game, ptn::kPremiumIcon, box_x + 10, middle, CurrencyIconScale(100));
  paint::FontSize(game, 22);
  // The same product that ExchangeForBoost charges: 3 levels at 200 show 600.
  paint::TextRight(game, ToText(GetHimituPoint(game, CurrentBoost(game)) * app.selEqu),
                   box_x + box.w - 16, paint::TextTop(game, middle));

  // With a key pad and `selAsk` at 1, the decide button takes the highlight and the count arrows
  // are left out.
  const bool on_decide = IsKeyPad(game) && app.selAsk == 1;
  if (!on_decide)
    shop_count_arrow_draw(game, paint::kMiddleX, top + layout.arrow_y, layout.arrow_margin_x,
                          layout.arrow_scale);
  paint::Divider(game, paint::kMiddleX, top + layout.line.y, layout.line.w);
  text_button_draw(game, u"決　定", paint::kMiddleX - layout.btn.w / 2, top + layout.btn.y,
                   layout.btn.w, layout.btn.h, on_decide, kRoomOkKey, kFullBrightness);
}

}  // namespace cathedrion
