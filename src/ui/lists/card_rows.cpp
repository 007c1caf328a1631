/*
 * Paints one entry at a time for the card, relic, sticker, card-removal and labyrinth-result
 * lists. Each public painter gets the list's parallel arrays and an entry index, draws nothing
 * when that index is past the list's length, and turns the entry into a face or an id for a button
 * painter. Cards gather level, cost change, hits and power on the way, from the run's saved
 * variables or from a battle pile. The mode decides how the arrays are read, so an entry means
 * little without the mode that filled it.
 */
#include <array>
#include <string>
#include <string_view>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relic_texts.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/skills/effect_kinds.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/screens.h"
#include "labyrinth/services/service_state.h"
#include "labyrinth/services/shop.h"
#include "labyrinth/services/shop_drawing.h"
#include "menus/collections/cards.h"
#include "menus/collections/event_items.h"
#include "menus/menu_layers.h"
#include "pictures/widgets.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/row_painters.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// Handed to hihou_button_draw in place of a relic's id when the player may not see which relic it
// is.
constexpr int kNoRelicShown = -1;

// Steps of a card's removal in the labyrinth shop (`shopJyokyoPha`).
constexpr int kRemovalChoosing = 0;
// Phase 1 has no name here; RemovalAlpha sends it to its default, which draws the card opaque.
constexpr int kRemovalFading = 2;
constexpr int kRemovalDone = 3;

// The acting battler is asked for only during a battle; elsewhere battler 0 stands in.
int ShownHits(gameSystem& game, int card, int level) {
  return ListedHits(game, card, game.gameLibWork.battle_flg ? ActingBattler(game) : 0, level);
}

// In a pile's list, a card that hits once for each mana paid shows what its raised cost buys.
int PileHits(gameSystem& game, int card, int level, int cost_change) {
  const auto& row = RowOf(card);
  // Only a multi-attack card that hits per mana goes on. One whose first effect is a gamble on its
  // hits keeps the usual count, even if its second effect is per mana.
  if (!IsBtlSkillMultiAttackType(card) || row.effect_b != effect::kHitsPerMana ||
      row.effect_a == effect::kGambleHits) {
    return ShownHits(game, card, level);
  }
  // With param1 at 3, a cost raised by 2 shows 6 hits. A change of 0 or less gives no number to
  // multiply, so the variable mark is shown.
  return cost_change < 1 ? kVariableHits : cost_change * row.param1;
}

// The position counts from 0, while list slots count from 1; callers subtract one first.
int RunDeckLevel(const GameLib& app, int position) {
  return app.scr_hensu[var::kRunDeckLevels + position];
}

// The level's discount is negated because GetCardData takes a cost change: a discount of 1 goes in
// as -1. Power adds the change saved for this deck position to the boost the card gets now.
CardData RunDeckCard(gameSystem& game, int card, int position, int hits) {
  const auto& app = game.gameLibWork;
  const int level = RunDeckLevel(app, position);
  const int power = app.scr_hensu[var::kRunDeckPowerChanges + position] + AttackBoost(game, card);
  return GetCardData(card, level, -LevelDiscount(card, level), hits, power, false);
}

CardData BattlePileCard(gameSystem& game, int card, int idx, int position) {
  const auto& app = game.gameLibWork;
  const bool in_deck = game.card_list_mode == CardMenuData::LIST_MODE_D_DECK;
  // The position indexes the live pile without a range check, so the list must have been filled
  // from the same pile and still match its order.
  const PileCard lying = (in_deck ? Deck(game) : Graveyard(game))[position];
  const int printed_cost = RowOf(card).cost;
  // A free card's change cancels its printed cost, whatever its other changes are. A printed cost
  // of 3 with a delta of 2 and a level discount of 1 gives a change of 1 and a cost of 4; with the
  // flag the change is -3 and the cost 0.
  const int cost_change = lying.flags & card_flg::kFreeThisTurn
                              ? -printed_cost
                              : lying.cost_delta - LevelDiscount(card, lying.level);
  const int cost = printed_cost + cost_change;
  // The power effects take the final cost as an argument, so the cost has to be settled before
  // this call.
  const int power = in_deck
                        ? GetDeckCardPowerChangeKouka(game, idx, card, cost, lying.level)
                        : GetBochiCardPowerChangeKouka(game, idx, card, cost, lying.level, true);
  const bool mirrored =
      IsAtkIconMirroChg(game, BtlEmyAreaIdxGet(game, app.btl_cash_area_idx), card, false);
  return GetCardData(card, lying.level, cost_change, PileHits(game, card, lying.level, cost_change),
                     power + AttackBoost(game, card), mirrored);
}

// The pile is read from game.card_list_mode, not from the mode given to the row painter. The deck
// outside a battle comes from the run's saved variables, since its position refers to those and
// not to a battle pile.
CardData PileListCard(gameSystem& game, int card, int idx, int position) {
  const auto& app = game.gameLibWork;
  const int pile = game.card_list_mode;
  if (pile == CardMenuData::LIST_MODE_D_DECK && !app.battle_flg) {
    return RunDeckCard(game, card, position, PileHits(game, card, RunDeckLevel(app, position), 0));
  }
  if (pile == CardMenuData::LIST_MODE_D_DECK || pile == CardMenuData::LIST_MODE_BOCHI)
    return BattlePileCard(game, card, idx, position);
  // For a mode that is neither pile, the card is shown at level 0 with no change to cost or power.
  return GetCardData(card, 0, 0, PileHits(game, card, 0, 0), 0, false);
}

void DrawDeckMark(gameSystem& game, bool in_use, const ButtonData& cell) {
  const auto& layout = LayoutData::Get().cardMenuData;
  paint::Picture(game, in_use ? ptn::kChecked : ptn::kUnchecked, cell.win_x + layout.sel_x(),
                 cell.win_y + layout.sel_y(), 50, cell.rgb);
}

// With a maximum of 3 and a count of 3, nothing is left and the prize is gone. The prize number is
// relative to the box in gatya_mode.
bool IsPrizeGone(gameSystem& game, int prize) {
  const int box = game.gameLibWork.gatya_mode;
  return GetGatyaItemMax(game, box, prize) - GetGatyaItemNum(game, box, prize) < 1;
}

// Half the leftover space goes on each side: a picture 60 wide in a cell of 100 starts 20 in.
void DrawSoldOut(gameSystem& game, const ButtonData& cell, const LayoutRect& size) {
  paint::Picture(game, ptn::kSoldOut,
                 cell.win_x + (size.w - get_ptn_width(game, ptn::kSoldOut)) / 2,
                 cell.win_y + (size.h - get_ptn_height(game, ptn::kSoldOut)) / 2);
}

// The cell is a copy, so greying it does not reach the caller. The sold-out picture is drawn last
// in order to lie over the card.
void DrawPrizeCard(gameSystem& game, int card, int prize, ButtonData cell) {
  const bool gone = IsPrizeGone(game, prize);
  if (gone) cell.rgb = kGreyedOut;
  card_button_draw(game, GetZukanCardData(game, card, false), cell, 100);
  if (gone) DrawSoldOut(game, cell, LayoutData::Get().cardMenuData.win);
}

// Only the entry being removed, and only during the shop step, can differ from full opacity.
int RemovalAlpha(const GameLib& app, int idx) {
  if (app.dungeonPha != LabyrinthStep::kShop || idx != app.shopJyokyoIdx) return 100;
  switch (app.shopJyokyoPha) {
    case kRemovalChoosing: return app.shopDeleteFlg ? 0 : 100;
    // Multiplying before dividing keeps the percentage in whole numbers: half the fade time gives
    // 50, where dividing first would give 0 for anything short of the full time.
    case kRemovalFading: return app.DeckCardJyokyoFadeTime * 100 / kRemovalFadeFrames;
    case kRemovalDone: return 0;
    default: return 100;
  }
}

}  // namespace

void card_list_button_draw(gameSystem& game, int mode, const ListData& listData, const ScrollData&,
                           int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const int card = listData.have_item_list[idx];
  const int slot = listData.shop_item_list[idx];  // counted from 1; 0 is an empty one
  // In a gacha box this is the prize's number; in the selection list it tells whether the card is
  // in use.
  const int num = listData.shop_buy_num_list[idx];
  if (mode == CardMenuData::LIST_MODE_GATYA_BOX)
    return DrawPrizeCard(game, slot != 0 ? card : kNoCard, num, btnData);
  // This range test relies on the order of the mode constants, so a mode added outside it draws
  // nothing.
  if (mode < CardMenuData::LIST_MODE_DECK || mode > CardMenuData::LIST_MODE_GATYA_BOX) return;

  // Slot 0 must be caught here, because the branches below use slot - 1 as an index.
  if (slot == 0 || !IsCard(card)) {
    card_button_draw(game, kNoCard, btnData, 100);
  } else if (mode == CardMenuData::LIST_MODE_SELECT) {
    const int hits = ShownHits(game, card, RunDeckLevel(game.gameLibWork, slot - 1));
    card_button_draw(game, RunDeckCard(game, card, slot - 1, hits), btnData, 100);
  } else if (mode == CardMenuData::LIST_MODE_BOCHI || mode == CardMenuData::LIST_MODE_D_DECK) {
    card_button_draw(game, PileListCard(game, card, idx, slot - 1), btnData, 100);
  } else {
    card_button_draw(game, GetZukanCardData(game, card, mode == CardMenuData::LIST_MODE_LVMAX),
                     btnData, 100);
  }
  // Standing outside the chain above, the mark is also drawn over an empty cell.
  if (mode == CardMenuData::LIST_MODE_SELECT) DrawDeckMark(game, num != 0, btnData);
}

void hihou_list_button_draw(gameSystem& game, int mode, const ListData& listData, const ScrollData&,
                            int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const int num = listData.shop_buy_num_list[idx];
  // Inside the labyrinth each relic counts as known, whatever its slot says.
  const bool is_known =
      listData.shop_item_list[idx] != 0 || (game.gameLibWork.mnuFlg & layer::kLabyrinth);
  // The mode is tested first because shop_buy_num_list holds prize numbers only for a gacha box;
  // in the selection list the same value is the in-use mark.
  const bool gone = mode == CardMenuData::LIST_MODE_GATYA_BOX && IsPrizeGone(game, num);
  if (gone) btnData.rgb = kGreyedOut;
  hihou_button_draw(game, is_known ? listData.have_item_list[idx] : kNoRelicShown, btnData);
  if (gone) DrawSoldOut(game, btnData, LayoutData::Get().hihouMenuData.win);
  if (mode == CardMenuData::LIST_MODE_SELECT) DrawDeckMark(game, num != 0, btnData);
}

void sticker_list_button_draw(gameSystem& game, int mode, const ListData& listData,
                              const ScrollData&, int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const ItemData sticker = GetStickerData(game, listData, idx);
  const bool is_prize = mode == CardMenuData::LIST_MODE_GATYA_BOX;
  if (is_prize && IsPrizeGone(game, listData.shop_buy_num_list[idx])) btnData.rgb = kGreyedOut;
  const int offset = item_button_draw(game, sticker.iconID, sticker.name, btnData);
  // Prizes show no amount, and neither does a sticker the player has none of.
  if (is_prize || sticker.amount < 1) return;

  const auto& layout = LayoutData::Get().itemMenuData().buttonData;
  const std::u16string amount = ToText(sticker.amount);
  // The text's width is subtracted, so have_num_x is the right edge and longer numbers grow to the
  // left: an edge at 200 and a width of 30 start the text at 170.
  paint::TextLeft(game, amount,
                  btnData.win_x + offset + layout.have_num_x() - str_getWidth(game, amount),
                  btnData.win_y + offset + layout.have_num_y());
}

void shop_jyokyo_card_list_button_draw(gameSystem& game, int, const ListData& listData,
                                       const ScrollData&, int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const auto& app = game.gameLibWork;
  const int card = listData.have_item_list[idx];
  // An empty slot gives -1, which skips the block below and leaves the face at its defaults.
  const int position = listData.shop_item_list[idx] - 1;
  CardData face;
  if (position >= 0 && IsCard(card)) {
    const int level = RunDeckLevel(app, position);
    // In battle, multi-attack cards other than gambles ask SklKougekiKaisuuGet for their hits; the
    // rest use the listed count for battler 0.
    const bool counts_as_is = app.battle_flg && IsBtlSkillMultiAttackType(card) &&
                              RowOf(card).effect_a != effect::kGambleHits;
    const int hits = counts_as_is
                         ? SklKougekiKaisuuGet(game, card, 0, 0, level, true, false, -1, false)
                         : ListedHits(game, card, 0, level);
    face = RunDeckCard(game, card, position, hits);
  }
  shop_jyokyo_card_button_draw(game, 0, btnData, face, RemovalAlpha(app, idx));
}

void dungeon_result_list_button_draw(gameSystem& game, int mode, const ListData& listData,
                                     const ScrollData&, int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const auto& layout = LayoutData::Get().dungeonResultMenuData.buttonData;
  const int id = listData.have_item_list[idx];
  const bool is_relic = mode == list_mode::kResultRelics;
  // The id is a relic's or a card's depending on the mode, so RowOf may be evaluated only on the
  // card side.
  paint::Picture(
      game,
      is_relic ? ptn::kRelicResultRow : ptn::kCardResultRow + GDAT::skillTypeTbl[RowOf(id).kind],
      btnData.win_x, btnData.win_y);
  // The views in lines point into these strings, so the array has to live until drawStringList
  // returns.
  const std::array<std::u16string, 2> name =
      is_relic ? GetHihouNameTable(id) : GetCardNameTable(id);
  const std::array<std::u16string_view, 2> lines = {name[0], name[1]};
  // drawStringList is given neither size nor colour, so the font is set just before it.
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  drawStringList(game, lines, btnData.win_x + layout.name_x(), btnData.win_y + layout.name_y(),
                 layout.name_margin_y, text_style::kPlain);
}

}  // namespace cathedrion
