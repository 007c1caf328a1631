/*
 * Paints the gacha's screens: the menu of boxes, the capsule stage and the results, the contents
 * of a box, the help and the question before a draw. Each call reads the request, the cursor and
 * the lists from the game's state and asks for the counts of the box again, so the screens follow
 * a draw without being told. `selGrp` chooses which parts appear and which of them take input.
 * Later calls paint over earlier ones, and text uses the font set last, so the order of the calls
 * matters.
 */
#include <array>
#include <string>
#include <string_view>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "data/economy_texts.h"
#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "economy/gacha/screens.h"
#include "economy/gacha/stickers.h"
#include "economy/inventory.h"
#include "effects/queues.h"
#include "menus/collections/cards.h"
#include "menus/collections/stickers.h"
#include "menus/items/item_data.h"
#include "pictures/home.h"
#include "pictures/labyrinth_services.h"
#include "pictures/shop_hub.h"
#include "platform/input/game_pads.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/field_hud.h"
#include "ui/layout/economy_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

constexpr int kGachaAnswerKey = KEY_DIR_20;
constexpr int kGachaMessageKey = KEY_DIR_22;
constexpr int kDrawAnswers = 42;  // row of `menu_sel_ans_str_tbl`
constexpr int kQuestionX = 5;
constexpr int kQuestionY = 220;
constexpr int kDimPerFadeFrame = 20;  // of 255, for each frame of `dialogAniTime`

struct RankLook {
  std::u16string_view name;
  int colour;
};

// Indexed by rank, so the entries have to stay in the order of the ranks, from `RANK_STICKER` up
// to `RANK_UR`.
constexpr auto kRankLooks = std::to_array<RankLook>({{u"ステッカー", 0xFFFFFF},
                                                     {u"ノーマル", 0xBBBBBB},
                                                     {u"レア", 0xEEEE00},
                                                     {u"ハイレア", 0xFFFF00},
                                                     {u"スーパーレア", 0xFF9900},
                                                     {u"ウルトラレア", 0xFF0000}});

const GatyaMenuLayoutData& GachaLayout() { return LayoutData::Get().m_gatyaMenuData; }

// Boxes count from 0 and themes from 1, so box 0 is shown as theme 1.
std::u16string ThemeLabel(int box) { return StringUtils::Format(u"テーマ{0}", box + 1); }

// Gives the question and the smaller note below it. A first request puts the price into the
// question; a repeated one asks for the number of draws and moves the price to the note. A
// scripted draw is free, so it names no price.
std::array<std::u16string, 2> QuestionOfDraw(gameSystem& game, bool again) {
  const auto& app = game.gameLibWork;
  if (app.isGachaEvent)
    return {u"初回無料zuzガチャを引きますか？", u"(申請許可が遅れてすまなかったね。)"};
  // The currency is worked out from the present balances, as it will be when paying, while the
  // number beside it is the price stored with the request.
  const bool premium = GetGatyaPointType(game, app.gatya_count) == GatyaMenuData::TYPE_KAKIN;
  const std::u16string currency = premium ? u"邪光石" : GetItemName(item::kCoins);
  const std::u16string price = currency + ToText(app.gatya_point) + (premium ? u"個" : u"枚");
  if (again)
    return {StringUtils::Format(u"続けて、{0}回引きますか？", app.gatya_count),
            StringUtils::Format(u"({0}消費)", price)};
  return {StringUtils::Format(u"{0}を消費して{1}回引きます。", price, app.gatya_count),
          StringUtils::Format(u"(引くを選択すると{0}を消費します。)", currency)};
}

// The places in the layout are relative to the window's corner, so the whole introduction moves
// with `x` and `y`.
void DrawBoxIntroduction(gameSystem& game, int box, int x, int y) {
  const auto& layout = GachaLayout().topData;
  paint::Font(game, 26, color::kWhite);
  paint::TextLeft(game, ThemeLabel(box), x + layout.title_pos.x, y + layout.title_pos.y);
  paint::FontSize(game, 22);
  paint::TextLeft(game, GetGatyaName(box), x + layout.name_pos.x, y + layout.name_pos.y);
  paint::TextLeft(game, u"解放率", x + layout.rate_str_pos.x, y + layout.rate_str_pos.y);
  paint::TextRight(game, get_str_large_num(GetGatyaRate(game, box), 1) + u"％",
                   x + layout.rate_num_pos.x, y + layout.rate_num_pos.y);
  draw_win_line(game, x + layout.line.x, y + layout.line.y, layout.line.w, kFullBrightness);
  paint::Picture(game, ptn::kBoxPicture + box, x + layout.ptn_pos.x, y + layout.ptn_pos.y,
                 layout.ptn_scale);
  paint::Font(game, 24, color::kYellow);
  paint::TextLeft(game, GetGatyaTitle(box), x + layout.str_pos.x, y + layout.str_pos.y);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextLeft(game, u"～　info　～", x + layout.info_pos.x, y + layout.info_pos.y);
  paint::Lines(game, GetGatyaText(box), x + layout.str_tbl_pos.x, y + layout.str_tbl_pos.y,
               layout.str_margin_y);
}

// The tabs, the list and the description of the row under the cursor.
void DrawPrizes(gameSystem& game, bool in_box) {
  // Tabs exist only for the types at hand, so the tab's number is not the type: after a draw of
  // cards and stickers without relics, tab 1 stands for type 2. The table must have an entry for
  // `selTab`.
  const int type = game.gatya_tab_tbl[game.gameLibWork.selTab];
  const auto& cards = LayoutData::Get().cardMenuData.listData;
  // The same row number reads the item from the list and decides on the note below, so the list
  // and the cursor have to belong to the tab that is open.
  const int row = game.scrollData.idx;
  menu_tab_draw(game, game.tabData, game.gameLibWork.selTab, KEY_DIR_20, cards.main.x,
                cards.main.y + cards.tab_y);
  gatya_list_draw(game, type, in_box);
  if (type == GatyaItemData::TYPE_CARD)
    return card_description_draw(game, game.listData.have_item_list[row], 0, 0);
  if (type == GatyaItemData::TYPE_HIHOU)
    return menu_hihou_description_draw(game, game.listData.have_item_list[row], 0, 0);
  sticker_description_draw(game, GetStickerData(game, game.listData, row), 0, 0);
  // In the results, a value other than 0 marks a sticker given in place of an owned card. In a box
  // the same array holds the prize's row number, which is why `in_box` has to be tested first.
  if (!in_box && game.listData.shop_buy_num_list[row] != 0) gatya_sticker_description_draw(game);
}

void DrawCapsuleStage(gameSystem& game) {
  const LayoutRect& stage = GachaLayout().main_win;
  const LayoutRect& skip = GachaLayout().skip;
  paint::Window(game, paint::kMiddleX - stage.w / 2, stage.y, stage.w, stage.h,
                window_style::kGeneral);
  // Carries the key that `StepCapsules` checks to cut the presentation short.
  text_button_draw(game, u"次へ", paint::kMiddleX - skip.w / 2, skip.y, skip.w, skip.h,
                   IsKeyPad(game), KEY_DIR_0, kFullBrightness);
  // The effects come after the window and the button, so that the capsules appear over them.
  draw_2d_req_draw_sub(game, game.cam_layer, 0);
}

int DigitPicture(int digit) {
  // The pictures lie in two runs, 0 to 1 and 2 to 9: digit 7 is the sixth picture of the second
  // run, `kDrawDigit2` + 5.
  return digit < 2 ? ptn::kDrawDigit0 + digit : ptn::kDrawDigit2 + digit - 2;
}

}  // namespace

void gatya_top_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = GachaLayout().topData;
  // Only the list group takes input. In the other groups the tabs get `kNoListKey` and the buttons
  // key 0, so that a message or question on top is the only thing to answer.
  const bool live = app.selGrp == GatyaMenuData::GROUP_LIST;
  const int x = paint::kMiddleX - layout.main.w / 2;
  const int y = layout.main.y;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  menu_tab_draw(game, game.tabData, app.gatya_mode, live ? KEY_DIR_10 : kNoListKey, x,
                y + layout.tab_y);
  DrawBoxIntroduction(game, app.gatya_mode, x, y);
  gatya_rare_win_draw(game, x, y);
  // Button 0 asks for one copy and button 1 for the larger request; each gets its own key, counted
  // from `KEY_DIR_0`. The cursor is shown only when playing with keys or a pad.
  for (const int button : {0, 1})
    gatya_button_draw(game, button,
                      {x + layout.btn.x, y + layout.btn.y + button * layout.btn_margin_y,
                       IsKeyPad(game) && button == app.selPos, live ? KEY_DIR_0 + button : 0});

  // The way to the card list is left out of a scripted visit, where the player is to stay with the
  // free draw.
  if (live && !app.isGachaEvent)
    MenuSoftButtonDraw(game, ptn::kCardListIcon, ptn::kDetailsCaption, soft_button::kLeft,
                       KEY_DIR_2);
  // Message and question are painted after the rest of the menu, so they lie on top of it.
  if (app.selGrp == GatyaMenuData::GROUP_OK)
    menu_dialog_draw(game, kGachaMessageKey, color::kWhite);
  if (app.selGrp == GatyaMenuData::GROUP_DIALOG) {
    back_mesh_draw(game, paint::kHalfDim);
    gatya_dialog_draw(game, kGachaAnswerKey, false);
  }
  KakinMenuHeaderDraw(game, GetGatyaName(), ptn::kStoreIcon);
}

void gatya_result_draw(gameSystem& game) {
  switch (game.gameLibWork.selGrp) {
    case GatyaResultMenuData::GROUP_EFFECT: DrawCapsuleStage(game); break;
    case GatyaResultMenuData::GROUP_LIST: DrawPrizes(game, false); break;
    case GatyaResultMenuData::GROUP_DIALOG: gatya_dialog_draw(game, kGachaAnswerKey, true); break;
    // Any group other than the three above shows the message window.
    default: menu_dialog_draw(game, kGachaMessageKey, color::kWhite);
  }
  KakinMenuHeaderDraw(game, GetGatyaName(), ptn::kStoreIcon);
}

void gatya_box_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_gatyaBoxMenuData;
  const int box = app.gatya_mode;
  // The cursor's row counts within the open tab, but the counts are asked for by row of the box,
  // which the list keeps in `shop_buy_num_list`.
  const int row = game.listData.shop_buy_num_list[game.scrollData.idx];
  // The tabs have descriptions of different heights, so the windows below them move. The layout
  // gives the chance window's place for each of the three tabs, and its distance from the first is
  // applied to both windows: places of 300 and 340 would lower them by 40 on the second tab.
  const int drop =
      std::array{layout.rank_win.y, layout.rank_win2.y, layout.rank_win3.y}[app.selTab] -
      layout.rank_win.y;
  KakinMenuHeaderDraw(game, ThemeLabel(box), ptn::kThemeIcon + box);
  DrawPrizes(game, true);
  gatya_rank_win_draw(game, game.gatya_rank_tbl[game.scrollData.idx], drop);
  gatya_num_win_draw(game, GetGatyaItemNum(game, box, row), GetGatyaItemMax(game, box, row), drop);
}

void gatya_help_draw(gameSystem& game) {
  const auto& layout = GachaLayout().helpData;
  MenuHeaderDraw(game, u"説　明", ptn::kStoreIcon);
  paint::Window(game, paint::kMiddleX - layout.win.w / 2, layout.win.y, layout.win.w, layout.win.h,
                window_style::kPanel);
  paint::Font(game, 16, color::kWhite);
  paint::Lines(game, GDAT::gatya_help_str.front(), paint::kMiddleX,
               layout.win.y + layout.str_offset_y, layout.str_margin_y, true);
}

// The question darkens the screen as it fades in, on the top screen over its own darkening.
void gatya_dialog_draw(gameSystem& game, int DIALOG_KEY_OFFSET, bool repeatFlag) {
  const auto& app = game.gameLibWork;
  const auto [question, note] = QuestionOfDraw(game, repeatFlag);
  // The darkening grows with the fade: at `dialogAniTime` 5 it is 100 of 255.
  back_mesh_draw(game, kDimPerFadeFrame * app.dialogAniTime);
  paint::FontSize(game, paint::kUsualFontSize);
  // The window gets empty lines and only draws the frame and the two answers. The question and
  // note are written over it afterwards, as they need sizes and colours of their own.
  sel_window_draw_sub(game, kQuestionX, kQuestionY, std::array<std::u16string_view, 2>{},
                      GDAT::menu_sel_ans_str_tbl[kDrawAnswers], {}, 2, app.selAsk,
                      DIALOG_KEY_OFFSET, 0, color::kWhite);
  paint::Font(game, 22, color::kWhite);
  paint::TextCentred(game, question, paint::kMiddleX, 257);
  paint::Font(game, paint::kUsualFontSize, color::kYellow);
  paint::BlackOutline(game);
  drawString_sub(game, note, paint::kMiddleX, 289, text_style::kCentred | text_style::kOutline);
}

void gatya_rare_win_draw(gameSystem& game, int x, int y) {
  const auto& layout = GachaLayout().subData;
  const int box = game.gameLibWork.gatya_mode;
  x += layout.win.x;
  y += layout.win.y;
  paint::Window(game, x, y, layout.win.w, layout.win.h, window_style::kGeneral);
  paint::Font(game, 24, color::kWhite);
  paint::TextLeft(game, u"残りzuzガチャ内容", x + layout.str_pos.x, y + layout.str_pos.y);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextRight(
      game, StringUtils::Format(u"({0}/{1})", GetGatyaBoxLeftNum(game, box), GetGatyaBoxMax(box)),
      x + layout.num_pos.x, y + layout.num_pos.y);

  const RankCounts left = GetGatyaBoxRankNumTable(game, box);
  const RankCounts copies = GetGatyaBoxRankMaxTable(box);
  // Runs from the highest rank down, so `RANK_UR` is in the first line with offset 0 and the
  // stickers are in the last. The box shown is the one in `gatya_mode`, and both tables are
  // indexed by the same rank.
  for (int rank = GatyaItemData::RANK_UR; rank >= GatyaItemData::RANK_STICKER; --rank)
    gatya_rare_draw(game, rank, left[rank], copies[rank], x + layout.item_pos.x,
                    y + layout.item_pos.y + (GatyaItemData::RANK_UR - rank) * layout.item_margin_y);
}

void gatya_rare_draw(gameSystem& game, int rank, int left, int copies, int x, int y) {
  const auto& layout = GachaLayout().rareData;
  // The colour is for the rank's mark and name alike; the numbers after them change only the size
  // and so keep it.
  paint::Font(game, 30, kRankLooks[rank].colour);
  paint::TextCentred(game, GatyaItemData::rank_tbl[rank], x + layout.rare_pos.x,
                     y + layout.rare_pos.y);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextLeft(game, kRankLooks[rank].name, x + layout.name_pos.x, y + layout.name_pos.y);
  paint::FontSize(game, 24);
  paint::TextLeft(game, u"/", x + layout.str_pos.x, y + layout.str_pos.y);
  paint::TextRight(game, ToText(left), x + layout.num_pos.x, y + layout.num_pos.y);
  paint::TextRight(game, ToText(copies), x + layout.max_pos.x, y + layout.max_pos.y);
  draw_win_line(game, x + layout.line.x, y + layout.line.y, layout.line.w, kFullBrightness);
}

// `btnData` is a copy, so greying it here does not reach the caller.
void gatya_button_draw(gameSystem& game, int idx, ButtonData btnData) {
  const auto& app = game.gameLibWork;
  const auto& layout = GachaLayout().buttonData;
  if (app.isGachaEvent && idx != 0) btnData.rgb = kGreyedOut;
  // The answer is the shift of a pressed button. It is added to both coordinates, so that
  // everything written on the button moves with it.
  const int press = button_draw(game, layout.win.w, layout.win.h, window_style::kDimPanel, btnData,
                                color::kWhite);
  const int x = btnData.win_x + press;
  const int middle = btnData.win_y + press + layout.win.h / 2;
  const int most = GetGatyaCountMax(game, app.gatya_mode);
  paint::FontSize(game, 22);
  // An emptied box is checked first and wins over the free draw, so both buttons then say that
  // everything has been obtained and show neither a count nor a price.
  if (most == 0 || (app.isGachaEvent && idx == 0))
    return paint::TextCentred(game, most == 0 ? u"全て入手しました" : u"初回１回無料！",
                              x + layout.win.w / 2, paint::TextTop(game, middle));

  // Icon and price are worked out for this button's own count, so the two may differ: with coins
  // enough for one draw but not for ten, and premium currency enough for ten, the first button
  // shows coins and the second the premium icon.
  const int count = idx == 0 ? 1 : most;
  gatya_kazu_draw(game, count, x + layout.num_x, middle, btnData.rgb);
  paint::TextLeft(game, u"回引く", x + layout.str_pos.x, paint::TextTop(game, middle));
  paint::Icon(game, GetGatyaPointIcon(game, count), x + layout.icon_x, middle, layout.icon_scale,
              btnData.rgb);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextRight(game, ToText(GetGatyaPoint(game, count)), x + layout.point_pos.x,
                   paint::TextTop(game, middle));
}

void gatya_kazu_draw(gameSystem& game, int num, int x, int middle, int rgb) {
  // Digits are placed from the right, 26 apart: for 10 the 0 stands at `x` and the 1 at `x` - 26.
  // Testing at the end makes a 0 appear as one digit instead of nothing.
  do {
    paint::Icon(game, DigitPicture(num % 10), x, middle, GachaLayout().buttonData.num_scale, rgb);
    x -= 26;
    num /= 10;
  } while (num > 0);
}

void gatya_list_draw(gameSystem& game, int type, bool boxFlag) {
  // Indexed by prize type, so the order has to follow the `TYPE_` constants: card, relic, sticker.
  constexpr std::array kRowKinds = {ListData::MENU_CARD, ListData::MENU_HIHOU,
                                    ListData::MENU_STICKER};
  const ScrollLayoutData& layout = PrizeListLayout(type);
  // The last argument moves each kind of list to the left edge of the card list, whatever place
  // its own layout gives, so that the lists line up under the same tabs.
  scroll_list_draw(game, kRowKinds[type],
                   boxFlag ? CardMenuData::LIST_MODE_GATYA_BOX : CardMenuData::LIST_MODE_ZUKAN,
                   game.listData, game.scrollData, layout, KEY_DIR_0, KEY_DIR_25,
                   LayoutData::Get().cardMenuData.listData.main.x - layout.main.x);
}

void gatya_rank_win_draw(gameSystem& game, std::u16string_view text, int ofs_y) {
  const auto [x, y, width, height] = LayoutData::Get().m_gatyaBoxMenuData.rank_win;
  paint::Window(game, x, y + ofs_y, width, height, window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  // The two lines are centred on a quarter and three quarters of the height, at 20 and 60 in a
  // window 80 high. The second tells the player that the chance is cut from the fourth decimal on;
  // `text` is painted as it comes, so it has to be cut beforehand.
  paint::TextCentred(game, text, x + width / 2, paint::TextTop(game, y + ofs_y + height / 4));
  paint::TextCentred(game, u"(小数第四位以下切り捨てで表示)", x + width / 2,
                     paint::TextTop(game, y + ofs_y + 3 * height / 4));
}

// Takes the same `ofs_y` as the chance window, which keeps the two at a fixed distance on each
// tab.
void gatya_num_win_draw(gameSystem& game, int drawn, int copies, int ofs_y) {
  const auto& layout = LayoutData::Get().m_gatyaBoxMenuData.numWinData;
  const auto [x, y, width, height] = layout.main;
  paint::Window(game, x, y + ofs_y, width, height, window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  const int text_y = paint::TextTop(game, y + ofs_y + height / 2);
  paint::TextLeft(game, u"入手数", x + layout.str_x, text_y);
  paint::TextRight(game, StringUtils::Format(u"({0}/{1})", drawn, copies), x + layout.num_x,
                   text_y);
}

// Looks the card up by its number, not by its row in a list, and leaves the painting to the
// overload that takes the card's data.
void card_description_draw(gameSystem& game, int cardID, int ofs_x, int ofs_y) {
  card_description_draw(game, GetCardData(cardID, 0, 0, 1, 0, false), ofs_x, ofs_y);
}

void sticker_description_draw(gameSystem& game, const ItemData& data, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().cardMenuData.stickerDescriptionData;
  const int x = layout.main.x + ofs_x;
  const int y = layout.main.y + ofs_y;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextLeft(game, data.name, x + layout.name_pos.x, y + layout.name_pos.y);
  paint::Divider(game, x + layout.main.w / 2, y + layout.line.y, layout.line.w);
  paint::FontSize(game, 16);
  // The name comes from `data` but the text is looked up by `itemID`, so both have to describe the
  // same item.
  paint::Lines(game, GetStickerDescription(game, data.itemID), x + layout.str_pos.x,
               y + layout.str_pos.y, layout.str_margin_y);
}

// Tells the player that an owned card was replaced by its enhancing sticker. It takes no offset,
// as it belongs to the results only, where the windows do not move.
void gatya_sticker_description_draw(gameSystem& game) {
  constexpr std::array<std::u16string_view, 2> kNote = {u"カードが入手済みだったので、",
                                                        u"強化ステッカーに置換されました。"};
  const auto& layout = GachaLayout().stickerData;
  const auto [x, y, width, height] = layout.main;
  paint::Window(game, x, y, width, height, window_style::kGeneral);
  paint::Font(game, 20, color::kWhite);
  paint::Lines(game, kNote, x + width / 2, y + layout.str_y, layout.str_margin_y, true);
}

void drawStringRight(gameSystem& game, std::u16string_view str, int x, int y) {
  paint::TextRight(game, str, x, y);
}

}  // namespace cathedrion
