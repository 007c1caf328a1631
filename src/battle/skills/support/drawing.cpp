/*
 * Turns card effects into requests for cards, some of them after the hand or the graveyard has
 * been emptied. `ApplyDrawSupport` hands the cast to `RunRule` with a table that pairs effects
 * with handlers. Counts come from the cast or its row, while chosen slots and positions come from
 * `gameLibWork` and must be set before a handler runs. Handlers that both empty slots and draw do
 * the emptying first, so the request follows the new state of the piles.
 */
#include <algorithm>

#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/use/use_queue.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "data/card_tables.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The level is read from the hand slot, so the card must still lie there when this is called.
void ReturnToDeckTop(gameSystem& game, const Cast& cast, int card, int slot, int add_power) {
  BtlCardDeckAdd(game, card, DeckPlace::kTop, Hand(game)[slot].level, add_power, true, slot, true,
                 cast.card, true);
}

void ApplyDraw(gameSystem& game, Cast& cast) { DrawForCard(game, cast.amount); }

void ApplyDrawFromBackRow(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.btl_chr_pos[cast.target] == battle_row::kBack) DrawForCard(game, cast.amount);
}

void ApplyDrawAtFixedCost(gameSystem& game, Cast& cast) { DrawForCard(game, cast.row.param1); }

void ApplyDrawDearForFree(gameSystem& game, Cast&) { DrawForCard(game, 1); }

void ApplyRefillHandAndMana(gameSystem& game, Cast&) { DrawForCard(game, GetTefudaFreeNum(game)); }

void ApplyRedraw(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // With `reload_cnt` at 3 and `param1` at 1, this asks for 4 cards.
  DrawForCard(game, app.reload_cnt + cast.row.param1);
}

void ApplyDiscardAndRedraw(gameSystem& game, Cast& cast) {
  BtlKeepUseCardAllReturn(game, false);
  int discarded = 0;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (!HoldsCard(game, slot)) continue;
    // The discard leaves a gap, so the cards behind it keep their slots and the loop skips none of
    // them.
    DiscardSlot(game, slot);
    ++discarded;
  }
  // Four discarded cards and a `param1` of 1 ask for 5; an empty hand still asks for `param1`.
  DrawForCard(game, discarded + cast.row.param1);
}

void ApplyDiscardUnplayableToDraw(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (HoldsCard(game, app.tefudaIdx)) DiscardSlot(game, app.tefudaIdx);
  BtlTefudaMoveOver(game);
  DrawForCard(game, cast.row.param3);
  // `ApplyTakeBackLastUsed` reads and clears this mark, and then looks one entry further down the
  // graveyard.
  app.IsBochiNotBottomIdx = true;
}

void ApplyDrawSameName(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!HoldsCard(game, app.tefudaIdx)) return;
  const auto deck = Deck(game).cards();
  // Finds the match with the lowest position in the deck. Without one, no draw is asked for and
  // the step stays as it is.
  const auto namesake = std::ranges::find(deck, app.btl_ply_tefuda_card[app.tefudaIdx]);
  if (namesake != deck.end()) DrawForCard(game, cast.row.param1, namesake - deck.begin());
}

void ApplyDeckCardToHand(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  DrawForCard(game, 1, app.deck_select_idx);
  BtlAddCardKoukaCostDown(game, 1);
}

void ApplyDrawRandomToExile(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int position = RandomDeckPosition(game);
  // An empty deck leaves here, before the step is changed, so the battle does not enter the draw
  // step without a request.
  if (position == -1) return;
  // Without an asking card these count as ordinary draws.
  BtlDrawCardReq(game, cast.row.param1, position, BattleStep::kAfterAction,
                 card_flg::kExileWhenUsed, kNoCard, cast.card);
  // The request above does not go through `DrawForCard`, so the step has to be set here.
  app.btl_pha = BattleStep::kCardDraw;
  BtlAddCardKoukaCostDown(game, cast.row.param1);
}

void ApplyGraveyardIntoDeck(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlBochiCardReset(game);
  DrawForCard(game, cast.row.param1);
  app.bochi_all_deck_flg = true;
}

void ApplyReturnChosen(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The cap keeps the walk within one hand's worth of entries, whatever the selection count says.
  for (int chosen = 0; chosen < std::min<int>(app.tefuda_select_cnt_max, kHandSlots); ++chosen) {
    const int slot = app.tefuda_select_idx_tbl[chosen];
    if (HoldsCard(game, slot)) {
      ReturnToDeckTop(game, cast, app.tefuda_select_id_tbl[chosen], slot, 0);
    }
  }
  // Waits until the loop is done: the chosen slots were noted beforehand, and a card that moved in
  // between would no longer match its noted slot.
  BtlTefudaMoveOver(game);
}

void ApplySwapHandWithDeck(gameSystem& game, Cast& cast) {
  BtlKeepUseCardAllReturn(game, false);
  int returned = 0;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (!HoldsCard(game, slot)) continue;
    const PileCard card = Hand(game)[slot];
    // The copy was taken before the card goes, so its id and power are still at hand. A
    // `power_delta` of 5 goes along as 5 with the lasting flag and as 0 without it.
    ReturnToDeckTop(game, cast, card.id, slot,
                    card.flags & card_flg::kLastingPower ? card.power_delta : 0);
    ++returned;
  }
  // Asks for single cards from the end of the deck, away from position 0 where ordinary draws
  // begin. After 3 returns into a deck that then holds 13, the positions are 12, 11 and 10,
  // provided the deck keeps its size between the requests.
  for (int drawn = 1; drawn <= returned; ++drawn) DrawForCard(game, 1, Deck(game).size() - drawn);
}

void ApplyTakeBackLastAdded(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  // The graveyard mark goes first, and the deck mark counts only when that one is -1. With both at
  // -1 nothing happens and `attack_hit_flg` keeps its value.
  if (app.keep_bochi_add_card_idx != -1) {
    // Noted before the recovery, which fills the first free slot; asked afterwards, the query
    // could not name that slot as free.
    app.tefudaIdx = GetNoneTefudaIdx(game);
    RecoverFromGraveyard(game, app.keep_bochi_add_card_idx);
    app.attack_hit_flg = true;
  } else if (app.keep_deck_add_card_idx != -1) {
    DrawForCard(game, 1, app.keep_deck_add_card_idx);
    app.attack_hit_flg = true;
  }
}

constexpr auto kDrawSupportRules = std::to_array<Rule>({
    {effect::kDraw, ApplyDraw},
    {effect::kDrawAtFixedCost, ApplyDrawAtFixedCost},
    {effect::kDiscardAndRedraw, ApplyDiscardAndRedraw},
    {effect::kDrawSameName, ApplyDrawSameName},
    {effect::kRedraw, ApplyRedraw},
    {effect::kDrawDearForFree, ApplyDrawDearForFree},
    {effect::kDeckCardToHand, ApplyDeckCardToHand},
    {effect::kGraveyardIntoDeck, ApplyGraveyardIntoDeck},
    {effect::kDrawRandomToExile, ApplyDrawRandomToExile},
    {effect::kRefillHandAndMana, ApplyRefillHandAndMana},
    {effect::kDrawFromBackRow, ApplyDrawFromBackRow},
    {effect::kTakeBackLastAdded, ApplyTakeBackLastAdded},
    {effect::kDiscardUnplayableToDraw, ApplyDiscardUnplayableToDraw},
    {effect::kSwapHandWithDeck, ApplySwapHandWithDeck},
    {effect::kReturnChosen, ApplyReturnChosen},
});

}  // namespace

void ApplyDrawSupport(gameSystem& game, Cast& cast) { RunRule(game, cast, kDrawSupportRules); }

}  // namespace cathedrion
