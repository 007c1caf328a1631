/*
 * Draws the shop and its removal list from the state that the shop's control leaves in
 * `gameLibWork`. DungeonShopDraw paints the background and the nine slots, then either the removal
 * screen or the description, buy button and message. Passing a key with a picture is what makes it
 * pressable, so the drawing also decides which inputs exist: key 0 turns an element off while
 * something lies over it. One value flows back to the control, the middle of the active card in
 * the removal list, where the vanishing effect is played.
 */
#include "labyrinth/services/shop_drawing.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "battle/cards/card_data.h"
#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile_state.h"
#include "data/card_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/whole_images.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/service_state.h"
#include "labyrinth/services/shop.h"
#include "menus/collections/cards.h"
#include "pictures/labyrinth_services.h"
#include "pictures/widgets.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "shell/curves.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kRemovalFontSize = 16;

const DungeonShopMenuLayoutData& ShopLayout() { return LayoutData::Get().dungeonShopMenuData; }

// The counter runs down, so at 10 of 10 frames the slide-in gives a whole screen height as a
// negative offset, and it shrinks to 0 as the shop arrives. DungeonShopDraw adds the result to
// each part that slides.
int ShopSlideY(const GameLib& app) {
  if (app.shopWindowFadeInTime > 0)
    return -EaseOut(app.shopWindowFadeInTime, kShopSlideFrames, 0, kScreenHeight);
  if (app.shopWindowFadeOutTime > 0)
    return -EaseOut(app.shopWindowFadeOutTime, kShopSlideFrames, kScreenHeight, 0);
  return 0;
}

// Builds the card as the party would receive it, at its initial level. Power includes the current
// attack boost, so the face shows more than the card's base value when a boost applies.
CardData ShopFace(gameSystem& game, int card) {
  const int level = GetInitCardLv(game, card);
  return {.cardID = card,
          .lv = level,
          .cost = GetBtlCardCost(game, 0, card, kNoSlot, level),
          .power = BasePower(card, level) + AttackBoost(game, card),
          .atkNum = ListedHits(game, card, 0, level)};
}

void DrawPrice(gameSystem& game, int goods, Pos2Int origin, LayoutPoint icon, LayoutPoint number) {
  // A sold slot has no price to look up. For the rest, the price is worked out anew on each draw
  // by the function that also sets the charge, so the two agree.
  if (goods == kNoCard) return;
  paint::Picture(game, ptn::kGoldIcon, origin.x + icon.x, origin.y + icon.y, 50);
  DrawDigits(game, GetCardPrice(game, goods), origin.x + number.x, origin.y + number.y,
             digit_set::kLarge, digit_color::kWhite, 100);
}

void DrawCardCursor(gameSystem& game, int x, int y) {
  // Takes its size from the card menu's list cell, so the frame follows that layout.
  const LayoutRect& cell = LayoutData::Get().cardMenuData.listData.btn;
  paint::Window(game, x, y, cell.w, cell.h, window_style::kOutline, 100, CursorGlow(game));
}

void DrawGoods(gameSystem& game, int goods, int x, int y, int key) {
  if (goods == kRemovalBox) {
    paint::Picture(game, ptn::kRemovalBox, x, y);
  } else if (goods == kNoCard) {
    paint::Picture(game, ptn::kSoldOut, x + ShopLayout().sold_out_x(),
                   y + ShopLayout().sold_out_y());
  } else {
    // A card registers its key through its button data and returns here; the two plain pictures
    // need the request at the end.
    return CardDraw(game, ShopFace(game, goods), ButtonData(x, y, false, key), 100, kCardZoom,
                    false, false);
  }
  // A sold slot keeps its key as well, so the cursor can still go there and its description can be
  // read.
  if (key != 0) sys_key_req(game, key, x, y, 100, 140);
}

// The counter falls from 30, so both curves are written backwards: their start values are the deck
// icon's offset, reached at 0, and their end values are 0, the slot itself. The back curve makes
// the vertical path swing past its ends.
void DrawPurchaseInFlight(gameSystem& game, int card, Pos2Int from) {
  const int left = game.gameLibWork.shopCardDeckInActionTime;
  const int x = EaseOut(left, kPurchaseFlightFrames, kDeckIconX - from.x, 0);
  const int y = Curve2D::BackInOut(left, kPurchaseFlightFrames,
                                   engine::Vec2(0, game.screen_ofy - from.y + 15), {0, 1}, 0.70158f)
                    .y;
  CardDraw(game, ShopFace(game, card), ButtonData(from.x + x, from.y + y, false, 0),
           std::min(20 * left, 100), kCardZoom, false, false);
}

void DrawShopButton(gameSystem& game, std::u16string_view label, const LayoutRect& place,
                    Pos2Int label_at, int offset_y, int key, bool enabled) {
  // `enabled` changes only the colours. The key stays registered, so pressing a greyed button
  // still reaches the check and brings up the message that explains the refusal.
  const int sunk = draw_win_cur_area(game, place.x, place.y + offset_y, place.w, place.h,
                                     window_style::kLitKeyCap, back_fill::kOnce,
                                     enabled ? kFullBrightness : kGreyedOut, key, false);
  paint::Font(game, 24, enabled ? color::kWhite : color::kDisabled);
  paint::TextCentred(game, label, place.x + label_at.x + sunk,
                     place.y + offset_y + label_at.y + sunk);
  // Size and colour are shared drawing state, so they are put back for whatever text follows.
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
}

}  // namespace

void DungeonShopDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.dungeonPha == LabyrinthStep::kShopOpen) return;
  const auto& layout = ShopLayout();
  const int slide = ShopSlideY(app);
  // In the other steps a message, a list or a pending purchase holds the screen, so slots and buy
  // button get key 0.
  const bool inert = app.shopGrp != shop_step::kBrowsing && app.shopGrp != shop_step::kCardFlying;
  _drawImageNum(game, image_slot::kShopLeft,
                570 - get_image_size(game, image_slot::kShopRight, false), slide, kFullBrightness);
  _drawImageNum(game, image_slot::kShopRight, paint::kMiddleX, slide, kFullBrightness);
  ShopCardListDraw(game, layout.main_x() + layout.list_x(),
                   layout.main_y() + layout.list_y() + slide, layout.list_margin_x(),
                   layout.list_margin_y(), inert ? 0 : KEY_DIR_0);
  // While a labyrinth dialog is up, only the background and the goods are drawn behind it.
  if (IsDungeonDialogFlag(game)) return;
  if (app.shopGrp == shop_step::kRemoval) {
    paint::FontSize(game, kRemovalFontSize);
    return DungeonShopJyokyoDraw(game);
  }

  const LayoutRect& window = layout.descriptionData.win;
  ShopDescriptionDraw(game, window.x, window.y + slide, window.w, window.h);
  // The label comes from the stock as it was on opening, because a used removal box now reads as
  // sold. Whether the button is lit comes from the live stock.
  DrawShopButton(game, app.shopCardData[app.shopSel] == kRemovalBox ? u"使用" : u"購入",
                 layout.btn_win, {layout.btn_str_x(), layout.btn_str_y()}, slide,
                 inert ? 0 : shop_key::kBuy,
                 CheckPurchase(game, ShopStock(game, app.shopSel)) == purchase_check::kAllowed);
  if (app.shopGrp == shop_step::kMessage || app.shopGrp == shop_step::kBought)
    menu_dialog_draw(game, shop_key::kMessage, color::kWhite);
}

void ShopCardListDraw(gameSystem& game, int list_x, int list_y, int ofs_x, int ofs_y, int key) {
  const auto& app = game.gameLibWork;
  const bool flying = app.shopGrp == shop_step::kCardFlying;
  const auto place = [&](int slot) {
    // Fills rows from the left: slot 5 is column 2 of row 1, the same numbering that
    // SteeredShopSlot uses.
    return Pos2Int{list_x + ofs_x * (slot % kShopColumns), list_y + ofs_y * (slot / kShopColumns)};
  };
  for (int slot = 0; slot < kShopSlots; ++slot) {
    const auto [x, y] = place(slot);
    CardPriceDraw(game, x, y, ShopStock(game, slot));
    // The flying card is left out of its slot here and drawn after the loop, so that it passes
    // over the other goods. Slot keys run on from `key` in slot order, which is how the control
    // turns a released key back into a slot.
    if (!flying || slot != app.shopSel)
      DrawGoods(game, ShopStock(game, slot), x, y, key == 0 ? 0 : key + slot);
  }
  const Pos2Int selected = place(app.shopSel);
  if (flying) {
    // The slot still holds the card during the flight, since it is emptied only on payment.
    DrawPurchaseInFlight(game, ShopStock(game, app.shopSel), selected);
  } else if (app.shopGrp != shop_step::kBought) {
    DrawCardCursor(game, selected.x, selected.y);
  }
}

void CardPriceDraw(gameSystem& game, int x, int y, int cardID) {
  DrawPrice(game, cardID, {x, y}, ShopLayout().gold_ptn, ShopLayout().gold_num);
}

void ShopDescriptionDraw(gameSystem& game, int win_x, int win_y, int win_w, int win_h) {
  const auto& app = game.gameLibWork;
  const auto& layout = ShopLayout().descriptionData;
  const int goods = ShopStock(game, app.shopSel);
  const int middle = win_x + win_w / 2;
  paint::Window(game, win_x, win_y, win_w, win_h, window_style::kGeneral);
  // The live slot says only that it is sold; the copy made on opening tells which of the two texts
  // fits.
  if (goods == kNoCard) {
    paint::Font(game, paint::kUsualFontSize, color::kWhite);
    return paint::TextCentred(game,
                              app.shopCardData[app.shopSel] == kRemovalBox
                                  ? u"使用済回収箱です。"
                                  : u"購入済みのカードです。",
                              middle, win_y + win_h / 2 - 9);
  }
  DrawCentredDivider(game, middle, win_y + layout.line_y(), layout.line_w());
  paint::Font(game, 20, color::kWhite);
  if (goods == kRemovalBox) {
    paint::TextCentred(game, u"回収箱", middle, win_y + layout.name_y());
    paint::FontSize(game, paint::kUsualFontSize);
    return paint::TextLeft(game, u"デッキのカードを１枚回収します。", win_x + layout.str_x(),
                           win_y + layout.str_y());
  }
  const int level = GetInitCardLv(game, goods);
  // Number, name and text are looked up by the number from before any change, as the price is,
  // while the level comes from the goods themselves. Numbers are shown from 1, so card 0 reads
  // No.1.
  const int card = GetSkillNoBeforeChange(goods);
  paint::TextLeft(game, StringUtils::Format(u"No.{0}", card + 1), win_x + layout.skill_no_x(),
                  win_y + layout.skill_no_y());
  paint::TextLeft(game, GetCardName(card, level), win_x + layout.name_x(), win_y + layout.name_y());
  paint::FontSize(game, paint::kUsualFontSize);
  drawStringListLabel(
      game,
      GetCardDescription(game, GetCardData(card, level, -LevelDiscount(card, level), 1, 0, false)),
      win_x + layout.str_x(), win_y + layout.str_y(), layout.str_margin_y);
}

void DungeonShopJyokyoDraw(gameSystem& game) {
  // The order matters: ConfirmRemoval treats answer 0 as cancel.
  constexpr std::array<std::u16string_view, 2> kAnswers = {u"キャンセル", u"入れる"};
  const auto& app = game.gameLibWork;
  // Also dims the shop, so it has to run before the list is drawn on top.
  const int slide = DimBehindList(game);
  const bool choosing = app.shopJyokyoPha == removal_step::kChoosing;
  const LayoutRect& button = ShopLayout().delete_btn;
  shop_jyokyo_card_draw(game, slide, choosing);
  // Drawn as enabled without a check, because the list opens only after the purchase check has
  // passed. Its key exists only while a card is being chosen.
  DrawShopButton(game, u"使用する", button, {button.w / 2, button.h / 2 - 12}, slide,
                 choosing ? KEY_DIR_26 : 0, true);
  if (app.shopJyokyoPha == removal_step::kDone)
    menu_dialog_draw(game, shop_key::kMessage, color::kWhite);
  if (app.shopJyokyoPha != removal_step::kAsking) return;
  const int row = app.shopJyokyoIdx;
  // The string is kept in a local because the dialog receives only a view of it, which must stay
  // valid until the call returns.
  const std::u16string question =
      StringUtils::Format(u"{0}を回収箱に入れますか？",
                          GetCardName(game, game.listData.have_item_list[row], row, 0, false));
  ShopDialogDraw(game, std::array<std::u16string_view, 1>{question}, kAnswers, std::ssize(kAnswers),
                 shop_key::kFirstAnswer);
}

void shop_jyokyo_card_draw(gameSystem& game, int ofsY, bool keyFlg) {
  // The blacksmith's card list is reused, moved by the same offset as the description below.
  kajiya_card_draw(game, ofsY, keyFlg);
  // Once a card is removed its row stays while the list slides away, but its deck position now
  // holds the next card (or lies past the last): described, it would show another card's level
  // and power.
  if (game.scrollData.idx >= game.listData.length || game.gameLibWork.shopDeleteFlg) return;
  const auto& layout = ShopLayout().descriptionData;
  card_description_draw(
      game, GetCardData(game, CardMenuData::LIST_MODE_D_DECK, game.listData, game.scrollData), 0,
      ofsY + layout.win_ofy());
}

// Besides drawing, records the middle of the active card for the vanishing effect: a cell 100 wide
// at x 240 gives 290. Inactive cards return early, or the last one drawn would overwrite the
// position.
void shop_jyokyo_card_button_draw(gameSystem& game, int /*idx*/, const ButtonData& btnData,
                                  const CardData& data, int alpha) {
  auto& app = game.gameLibWork;
  DrawFadingCardButton(game, data, btnData, alpha);
  if (!btnData.active) return;
  const LayoutRect& cell = LayoutData::Get().cardMenuData.listData.btn;
  app.shopEfePosX = btnData.win_x + cell.w / 2;
  app.shopEfePosY = btnData.win_y + cell.h / 2;
}

// Draws a question with its price and a row of answers. `sel_max` must not exceed the size of
// `ans_tbl`, which is indexed without a check. Answer keys follow on from `KEY_OFFSET`, so they
// have to match the mask that the control passes to its dialog.
void ShopDialogDraw(gameSystem& game, std::span<const std::u16string_view> str_tbl,
                    std::span<const std::u16string_view> ans_tbl, int sel_max, int KEY_OFFSET) {
  const auto& app = game.gameLibWork;
  const auto& layout = ShopLayout().dialogData;
  const auto [x, y, width, height] = layout.dialog_win;
  back_mesh_draw(game, paint::kHalfDim);
  paint::Window(game, x, y, width, height, window_style::kGeneral);
  paint::Font(game, 26, color::kWhite);
  drawStringList(game, str_tbl, x + layout.str_x(), y + layout.str_y(), layout.str_margin_y,
                 text_style::kCentred);
  // The slot under the cursor still holds the removal box while the question is open, so this
  // shows the price about to be paid.
  DrawPrice(game, ShopStock(game, app.shopSel), {x, y}, layout.gold_ptn, layout.gold_num);
  DrawCentredDivider(game, x + width / 2, y + layout.line_y(), layout.line_w());
  for (int answer = 0; answer < sel_max; ++answer) {
    // The highlight appears only with a pad, where `selAsk` acts as a cursor; otherwise no answer
    // is marked.
    const bool lit = IsKeyPad(game) && answer == app.selAsk;
    const int left = x + layout.btn_x() + layout.btn_margin_x * answer;
    const int top = y + layout.btn_y();
    // The returned offset moves the label together with its pressed button.
    const int sunk = draw_win_cur_area(
        game, left, top, layout.btn_w(), layout.btn_h(),
        window_style::kAnswer | (lit ? window_style::kHighlighted : 0), KEY_OFFSET + answer, false);
    paint::Font(game, 24, lit ? color::kYellow : color::kWhite);
    paint::TextCentred(game, ans_tbl[answer], left + layout.btn_str_x() + sunk,
                       top + layout.btn_str_y() + sunk);
  }
  paint::FontSize(game, paint::kUsualFontSize);
}

}  // namespace cathedrion
