/*
 * Moves cards between the graveyard, the deck, the hand and the exile pile, and adds or rewrites
 * graveyard entries. `ApplyGraveyardSupport` hands the cast to `RunRule` with a table of effects
 * and handlers. New entries go to the end of the graveyard, which several handlers rely on to find
 * or leave out the card in use. `RecoverFromGraveyard` answers `kNoSlot` when nothing moved, so
 * handlers that go on to change the recovered card test for that first. Chosen positions come from
 * `gameLibWork` and must be set before the cast.
 */
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/presentation.h"
#include "battle/skills/cast.h"
#include "battle/skills/common_rules.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "battle/skills/triggers/aftermath.h"
#include "data/card_tables.h"
#include "economy/gacha/stickers.h"
#include "labyrinth/rewards/gain_requests.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

void ApplyGraveyardToDeckTop(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  const int position = app.selectBochiCardIdx;
  // A position outside the graveyard, such as one below 0, makes the effect do nothing.
  if (position >= 0 && position < Graveyard(game).size()) {
    BtlBochiCardAddDeck(game, position, DeckPlace::kTop);
  }
}

void ApplyRecoverAttackPowerless(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  RecoverFromGraveyard(game, app.selectBochiCardIdx);
}

void ApplyGraveyardToHand(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int slot = RecoverFromGraveyard(game, app.selectBochiCardIdx);
  // Without a recovered card there is no slot to change. Variants other than A stop here too and
  // leave the card at its usual cost.
  if (slot == kNoSlot || cast.row.param3 != card_mark::kVariantA) return;
  MakeHandCardFree(game, cast.user, slot);
  BtlTefudaCardFlgSet(game, slot, card_flg::kExileWhenUsed);
}

void ApplyRecoverSlash(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int position = GetBochiCardIdx(game, GraveyardPick::kSlash);
  if (position == -1) return;
  app.tefudaIdx = GetNoneTefudaIdx(game);
  const int slot = RecoverFromGraveyard(game, position);
  if (slot == kNoSlot) return;
  // The change is negative: a `param1` of 2 lowers the cost by 2.
  BtlTefudaCardCostChange(game, slot, -cast.row.param1, 0, true);
  BtlTefudaCardFlgSet(game, slot, card_flg::kLastingCost);
}

// The most recent card is the one in use.
void ApplyRecoverRandom(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.bochiIconAnime = kIconBounceFrames;
  // Stops with one card left, since that is the card in use. Each recovery shrinks the pile, so
  // the count is read anew on every pass.
  for (int taken = 0; taken < cast.row.param1 && app.btl_ply_bochi_num > 1; ++taken) {
    // The remainder leaves out the last position: with 5 cards it yields 0 to 3, and 4 is the card
    // in use. The loop condition keeps the divisor above 0.
    const int position = srnd(game) % (app.btl_ply_bochi_num - 1);
    // A full hand ends the loop. The waits are 0, 5, 10 and so on, so the cards arrive one after
    // another.
    if (RecoverFromGraveyard(game, position, taken * kCardStagger) == kNoSlot) break;
  }
}

void ApplyRecoverExiled(gameSystem& game, Cast& cast) {
  for (int taken = 0; taken < cast.row.param1 && !ExilePile(game).empty(); ++taken) {
    // Asked again on every pass, because the previous card has taken the slot found before.
    const int slot = GetNoneTefudaIdx(game);
    const int position = GetJyogaiCardIdx(game);
    if (slot == kNoSlot || position == -1) break;
    BtlJyogaiCardAddTefuda(game, position, slot, taken * kCardStagger);
  }
}

// A card of this kind is exiled as it is used, so the previous card is the newest entry, unless
// the exile was cancelled and buried the card in use on top of it, or a card was milled after it.
void ApplyTakeBackLastUsed(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  // The exchange stands first so that the mark is cleared even when `jyogai_cancel_flg` alone
  // would decide; otherwise it would linger into a later use.
  const bool covered = std::exchange(app.IsBochiNotBottomIdx, false) || app.jyogai_cancel_flg;
  // With 6 cards in the graveyard this gives 5, or 4 when another card lies on top.
  const int position = app.btl_ply_bochi_num - (covered ? 2 : 1);
  // The entry must also be the card used before this one. If that card went elsewhere, or the pile
  // is too small, nothing is recovered.
  if (position >= 0 && app.oldSelectSkillIdx != kNoCard &&
      app.btl_ply_bochi_card[position] == app.oldSelectSkillIdx) {
    RecoverFromGraveyard(game, position);
  }
}

void ApplyFriendship(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_flg3[cast.target] & chr_flg3::kFriendship)) GiveFriendship(game, cast.target);
}

void ApplyCopiesToGraveyard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  for (int added = 0; added < cast.amount; ++added) {
    // The result is ignored: once the graveyard is full, the remaining passes add nothing.
    AddCopyToGraveyard(game, MadeInBattle(cast.card, app.tefudaLvKeep));
  }
}

void ApplyDragonToGraveyard(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  if (!HasRoomForCard(game)) return;
  PileCard dragon =
      MadeInBattle(card_id::kFirstDragon, GetStickerData(game, sticker::kDragonLevel));
  if (app.oldSelectSkillIdx == card_id::kDragonCall) {
    dragon.flags = card_flg::kFree;
    // Cancels the row's cost, so a cost of 4 gets a delta of -4.
    dragon.cost_delta = -RowOf(dragon.id).cost;
  }
  Graveyard(game).Append(dragon);
}

void ApplyBecomeChosenCard(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  const Pile graveyard = Graveyard(game);
  if (graveyard.empty() || !HoldsCard(game, app.tefudaIdx)) return;
  // The card in use is the newest entry, and this is the one that gets overwritten. The chosen
  // card itself stays in the hand.
  const int used = graveyard.size() - 1;
  PileCard copy = Hand(game)[app.tefudaIdx];
  // The entry keeps its own flags, so those that the chosen card has in the hand do not come
  // along. They must be read before `Put` replaces the entry.
  copy.flags = graveyard[used].flags;
  copy.glow = copy.id == card_id::kGrowing ? kNoRunDeckEntry : 0;
  graveyard.Put(used, copy);
  ShowMessage(game, u"選択したカードに変化した");
}

void ApplyDeckCardToGraveyard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  MillChosenCard(game, [&](int cost) {
    if (cast.row.param3 != card_mark::kVariantA) return;
    // A cost of 3 with a `keep_power` of 20 gives 60. A product below 1 shows neither number nor
    // effect.
    app.btl_damage_point = cost * app.keep_power;
    if (app.btl_damage_point < 1) return;
    QueueAmount(game, cast.user, app.btl_damage_point, damage_kind::kPlain, cast.wait);
    HealEfeReq(game, cast.user, cast.TakeWait(kStatusStagger));
  });
}

void ApplyDearCardsToDeck(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const Pile graveyard = Graveyard(game);
  const Pile deck = Deck(game);
  // Has no step of its own: a removal brings the next card to the same position, and advancing
  // then would skip it.
  for (int position = 0; position < graveyard.size();) {
    const PileCard card = graveyard[position];
    // A base cost of 4 with a delta of -1 counts as 3, which stays when `param1` is 4 and moves
    // when it is 3. The append is tried only for cards that are dear enough, and comes before the
    // removal, so a card that the deck refuses remains in the graveyard.
    if (BaseCost(card.id, card.level) + card.cost_delta < cast.row.param1 || !deck.Append(card)) {
      ++position;
      continue;
    }
    graveyard.Remove(position);
    // The card was just appended, so it is the last one of the deck.
    BtlCardDeckAddKouka(game, card.id, deck.size() - 1, false, true, false);
    ++app.turn_return_card_num;
  }
  // Follows the whole loop, so that the draw of variant B comes from the shuffled deck and not
  // from the order of the appends.
  BtlDrawCardShuffle(game);
  if (cast.row.param3 == card_mark::kVariantB) DrawForCard(game, 1);
}

constexpr auto kGraveyardSupportRules = std::to_array<Rule>({
    {effect::kRecoverSlash, ApplyRecoverSlash},
    {effect::kGraveyardToDeckTop, ApplyGraveyardToDeckTop},
    {effect::kRecoverRandom, ApplyRecoverRandom},
    {effect::kCopiesToGraveyard, ApplyCopiesToGraveyard},
    {effect::kDearCardsToDeck, ApplyDearCardsToDeck},
    {effect::kBecomeChosenCard, ApplyBecomeChosenCard},
    {effect::kDeckCardToGraveyard, ApplyDeckCardToGraveyard},
    {effect::kGraveyardToHand, ApplyGraveyardToHand},
    {effect::kTakeBackLastUsed, ApplyTakeBackLastUsed},
    {effect::kFriendship, ApplyFriendship},
    {effect::kRecoverExiled, ApplyRecoverExiled},
    {effect::kRecoverAttackPowerless, ApplyRecoverAttackPowerless},
    {effect::kDragonToGraveyard, ApplyDragonToGraveyard},
});

}  // namespace

void ApplyGraveyardSupport(gameSystem& game, Cast& cast) {
  RunRule(game, cast, kGraveyardSupportRules);
}

}  // namespace cathedrion
