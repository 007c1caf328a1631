/*
 * Takes cards out of the hand and the deck and decides where each one goes. For a hand card,
 * BtlDeleteCard asks SendFromHand for the first destination that applies; a helper shows the
 * flight, ends what only the hand gave the card and stores it, and only then is the slot emptied.
 * A card that a full graveyard refuses therefore stays in the hand. `discarded` tells a discard
 * from a play, and the rules for the two differ widely. BtlDeleteCard leaves a gap, which its
 * callers here close with BtlTefudaMoveOver once they are done. BtlRanDeleteTefuda and the deck
 * functions go a shorter way that knows only exile and graveyard.
 */
#include "battle/cards/piles/removal.h"

#include <optional>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/moves.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/discard_choice.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "battle/stage/effect_requests.h"
#include "labyrinth/rewards/run_deck.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kWaitPerMilledCard = 30;

// A flinch card exiles itself only in the form that its param3 marks.
bool FlinchExiles(int card) {
  return HasEffect(card, effect::kFlinch) && RowOf(card).param3 == card_mark::kVariantB;
}

bool AlwaysExilesWhenPlayed(int card) {
  return FlinchExiles(card) ||
         HasAnyEffect(
             card, {effect::kExile, effect::kBeastWhileHeld, effect::kWithoutAttacks,
                    effect::kResistance, effect::kHitsPerMana, effect::kSameNameInHand,
                    effect::kHealTargetAndExile, effect::kBoostWithPoison, effect::kExileAfterUse,
                    effect::kPowerFromGold, effect::kExileHandForBoost});
}

// Unlike AlwaysExilesWhenPlayed, this also holds for a card that is discarded or leaves the deck
// unplayed.
bool IsAlwaysExiled(int card) {
  return HasAnyEffect(card, {effect::kAlwaysExiled, effect::kAlwaysExiledObstacle});
}

// The card's own numbers always decide; while a card flies to the graveyard, or after an exile in
// this action, a free last use or a free shown cost makes it free as well.
bool CountsAsFree(gameSystem& game, int slot, int card) {
  const auto& app = game.gameLibWork;
  if (GetBtlCardCost(game, kNoBattler, card, slot, 0) == 0) return true;
  return (app.bochiEfeCounter != 0 || app.ply_card_jyogai_flg) &&
         (app.keep_cost == 0 || app.tefuda_card_cost_tbl[slot] == 0);
}

bool IsShortOfMana(gameSystem& game, int card) {
  const int actor = ActingBattler(game);
  // The mana table is indexed by member, so an enemy has to be ruled out before the access. With
  // an amount of 3, a member is short at 2 mana but not at 3.
  return !IsEnemy(game, actor) &&
         game.gameLibWork.btl_ply_mana[actor] < EffectAmount(card, effect::kExileWhenShortOfMana);
}

// Needs a real slot, since it reads the slot's flags and perhaps its shown cost. ChkUseCardJyogai
// answers for kNoSlot before it gets here.
bool IsExiledWhenPlayed(gameSystem& game, int battler, int slot, int card) {
  const auto& app = game.gameLibWork;
  const int32_t statuses = app.btl_chr_flg2[battler];
  return AlwaysExilesWhenPlayed(card) ||
         HasAnyEffect(card, {effect::kCopyToDeckTop, effect::kBorrowMana}) ||
         statuses & chr_flg2::kCastTwiceAndExile ||
         (statuses & chr_flg2::kNextAttackUp && IsAttackCard(card)) ||
         app.tefuda_card_flg[slot] & card_flg::kExileWhenUsed ||
         (app.btl_pha == BattleStep::kDiscardChoice && IsExileChoice(game)) ||
         (HasEffect(card, effect::kExileWhenFree) && CountsAsFree(game, slot, card)) ||
         (HasEffect(card, effect::kSubstitutePlate) && app.use_migawari_card) ||
         (HasEffect(card, effect::kExileWhenShortOfMana) && IsShortOfMana(game, card)) ||
         (HasEffect(card, effect::kBomb) && app.isBombFlg);
}

bool TargetIsAiling(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int target = GetCardTargetIdx(game);
  // kNoBattler has no entry in the status tables, so it is ruled out first.
  return target != kNoBattler &&
         (app.btl_chr_stat[target] &
              (ailment::kSpeedDown | ailment::kStrengthDown | ailment::kPoison) ||
          app.btl_chr_flg3[target] & chr_flg3::kFlinch);
}

// A card that grows with use does so twice when it is cast twice.
template <typename ChangePower>
void GrowUsedCard(gameSystem& game, const PileCard& card, ChangePower change_power) {
  auto& app = game.gameLibWork;
  if (!HasEffect(card.id, effect::kGrowsWhenUsed)) return;
  const int16_t growth = RowOf(card.id).param1;
  const int casts = app.btl_chr_flg2[ActingBattler(game)] & chr_flg2::kCastTwiceAndExile ? 2 : 1;
  for (int cast = 0; cast < casts; ++cast) {
    change_power(growth);
    // This card keeps its growth beyond the battle pile: its glow index, when not negative, is
    // also its entry in the run deck's power changes. With param1 3 and a double cast, both the
    // pile's card and that entry gain 6.
    if (card.id == card_id::kGrowing && card.glow >= 0) {
      app.scr_hensu[var::kRunDeckPowerChanges + card.glow] += growth;
    }
  }
}

// The card of a slot as it is once it has lost what only the hand gave it.
PileCard PrepareToLeave(gameSystem& game, int slot, bool discarded) {
  BtlTefudaCardFlgOff(game, slot, card_flg::kHandOnly);
  BtlDeleteCardFlgCtrl(game, slot, Hand(game).ids[slot], discarded);
  // Read only now, because the two calls above change the slot's flags, cost and power, and the
  // pile has to receive the changed values.
  return Hand(game)[slot];
}

void RemoveFromRun(gameSystem& game, int slot) {
  TefudaCardDelete(game, slot);
  // Finds the first run deck entry with the same id, which need not be the one this card came
  // from. Without such an entry the run deck is left alone.
  const int entry = GetDeckCardIdx(game, Hand(game).ids[slot], 0);
  if (entry != -1) CardDeckDelete(game, entry);
}

void ExileFromHand(gameSystem& game, int slot, bool discarded, bool used) {
  auto& app = game.gameLibWork;
  TefudaCardDelete(game, slot);
  const PileCard card = PrepareToLeave(game, slot, discarded);
  const Pile exile = ExilePile(game);
  // Growth is applied to the last position of the pile, so it may only follow an Append that took
  // the card.
  if (exile.Append(WithLastingChanges(card, card_flg::kCarriesCost)) && used) {
    GrowUsedCard(game, card,
                 [&](int growth) { BtlJyogaiCardPowerChange(game, exile.size() - 1, growth, 0); });
  }
  // The card is still in its slot here, which both reads need; BtlDeleteCard empties it after this
  // function returns.
  app.keep_jyogai_card_cost = HandCardCost(game, slot);
  app.keep_jyogai_card_power = HandCardPower(game, slot);
  app.ply_card_jyogai_flg = true;
  CountExile(game, true);
}

bool BuryFromHand(gameSystem& game, int slot, bool discarded, bool used) {
  const Pile graveyard = Graveyard(game);
  // Tested before anything is shown or changed, so that a refused card stays in the hand as it
  // was.
  if (graveyard.full()) return false;
  TefudaCardMoveBochi(game, slot);
  const PileCard card = PrepareToLeave(game, slot, discarded);
  Bury(game, card, card_flg::kCarriesCost, card_flg::kCostsOne);
  if (used) {
    GrowUsedCard(game, card, [&](int growth) {
      BtlBochiCardPowerChange(game, graveyard.size() - 1, growth, 0, 0);
    });
  }
  return true;
}

std::optional<DeckPlace> PlaceOfReturn(gameSystem& game, int slot, int card, bool discarded) {
  // Not a plain question: it can also lower the card's cost, so it must be asked only once for a
  // removal.
  if (isBtlTurnEndReturnDeckBottom(game, slot, discarded, true)) return DeckPlace::kBottom;
  if (discarded) return {};
  if (HasEffect(card, effect::kReturnsToDeck)) return DeckPlace::kRandom;
  const bool by_status =
      game.gameLibWork.btl_chr_flg3[ActingBattler(game)] & chr_flg3::kCardReturnsToDeck;
  // The status sends back any played card except one that exiles itself by its own effect.
  if (HasEffect(card, effect::kReturnsToDeckTop) || (by_status && !ChkSelfJyogaiCard(game, card))) {
    return DeckPlace::kTop;
  }
  return {};
}

// False when the card's pile is full, so that it has to stay in the hand.
bool SendFromHand(gameSystem& game, int slot, bool discarded, bool used) {
  const PileCard card = Hand(game)[slot];
  if (card.flags & card_flg::kLeavesRunDeck && !discarded) {
    RemoveFromRun(game, slot);
    return true;
  }
  if (ChkUseCardJyogai(game, ActingBattler(game), slot, card.id, discarded, used)) {
    // Asked only once the exile is certain, because asking advances the relic's counter. A spared
    // card goes straight to the graveyard, without a look at the returns below.
    if (!BtlJyogaiCancelChk(game)) {
      ExileFromHand(game, slot, discarded, used);
      return true;
    }
    game.gameLibWork.jyogai_cancel_flg = true;
    return BuryFromHand(game, slot, discarded, used);
  }
  if (HasEffect(card.id, effect::kReturnsToHand) && !discarded) {
    TefudaCardMoveTefuda(game, slot);
    return true;
  }
  const auto place = PlaceOfReturn(game, slot, card.id, discarded);
  // A full deck sends a returning card to the graveyard instead.
  if (!place || Deck(game).full()) return BuryFromHand(game, slot, discarded, used);
  BtlTefudaCardFlgOff(game, slot, card_flg::kHandOnly);
  BtlCardDeckAdd(game, card.id, *place, card.level, 0, true, slot, used, card.id, true);
  return true;
}

bool IsExiledUnplayed(gameSystem& game, int card, bool discarded) {
  // With kNoSlot and `used` false, only the IsAlwaysExiled rule can answer yes; effects that exile
  // a card on play do not count here.
  return ChkUseCardJyogai(game, ActingBattler(game), kNoSlot, card, discarded, false) &&
         !BtlJyogaiCancelChk(game);
}

void EndChangesUntilUse(gameSystem& game, int slot, int card) {
  int32_t ending = card_flg::kFreeUntilUsed | card_flg::kCostsOne | card_flg::kCostUntilUsed;
  if (HasEffect(card, effect::kRipensInDeck))
    ending |= card_flg::kLastingCost | card_flg::kLastingPower;
  if (HasEffect(card, effect::kPowerUntilUsed)) ending |= card_flg::kLastingPower;
  // kCostUntilUsed marks a lasting cost that ends with the use. The flag has to be read before the
  // call below clears it.
  if (Hand(game).flags[slot] & card_flg::kCostUntilUsed) ending |= card_flg::kLastingCost;
  BtlTefudaCardFlgOff(game, slot, ending);
}

void GrowCheapAttack(gameSystem& game, int slot, int card) {
  const int growth = HihouKoukaChk(game, relic::kCheapAttacksGrow);
  // The used cost must be exactly 1; a free attack gains nothing.
  if (growth == 0 || game.gameLibWork.keep_cost != 1 || !IsAttackCard(card)) return;
  BtlTefudaCardFlgSet(game, slot, card_flg::kLastingPower);
  Hand(game).power_deltas[slot] += static_cast<int16_t>(growth);
  BtlHihouUseEffectReq(game, relic::kCheapAttacksGrow);
}

}  // namespace

// The relic's rule and the permanent one need no slot and come first. After them, a discarded card
// is exiled only when it is `used` and the card in use is kExileHand, while a played one goes
// through the rules of IsExiledWhenPlayed.
bool ChkUseCardJyogai(gameSystem& game, int battler, int slot, int card, bool discarded,
                      bool used) {
  if (used && !discarded && HihouKoukaChk(game, relic::kExileUsedCards) != 0 &&
      !IsNotUseSendBochiCard(card)) {
    return true;
  }
  if (IsAlwaysExiled(card)) return true;
  if (slot == kNoSlot) return false;
  if (discarded) return used && CardInUse(game) == card_id::kExileHand;
  return IsExiledWhenPlayed(game, battler, slot, card);
}

bool ExilesWhenPlayed(gameSystem& game, int slot) {
  return ChkUseCardJyogai(game, ActingBattler(game), slot, Hand(game).ids[slot], false, false);
}

// Judges the card without its slot. A substitute plate or a card that is exiled when mana is short
// counts here even while its condition is not met.
bool ChkSelfJyogaiCard(gameSystem& game, int card) {
  if (HasEffect(card, effect::kExileWhenFree) &&
      (TargetIsAiling(game) || game.gameLibWork.keep_cost == 0)) {
    return true;
  }
  return AlwaysExilesWhenPlayed(card) || IsAlwaysExiled(card) ||
         HasAnyEffect(card, {effect::kSubstitutePlate, effect::kExileWhenShortOfMana});
}

bool IsNotUseSendBochiCard(int card) { return IsListed(GDAT::skillNotUseBochiNoTbl, card); }

// Applies to the discard of slot 0 while the relic is held. With `lower_cost` false it only
// answers; with true it may also change the card's cost and request the relic's effect.
bool isBtlTurnEndReturnDeckBottom(gameSystem& game, int slot, bool discarded, bool lower_cost) {
  auto& app = game.gameLibWork;
  if (slot != 0 || !discarded || HihouKoukaChk(game, relic::kLeftmostCardReturns) == 0)
    return false;
  if (!lower_cost || HihouKoukaChk(game, relic::kReturnedCardCostDown) == 0) return true;

  // Under panic the slot's present cost change is dropped first, so that the -1 below does not
  // build on it.
  if (app.btl_chr_flg2[ActingBattler(game)] & chr_flg2::kPanic)
    app.btl_ply_tefuda_card_cost_sub[slot] = 0;
  // Both flags are set so that EndChangesUntilUse, on finding kCostUntilUsed, also ends the
  // lasting cost: the reduction holds until the card is next played.
  BtlTefudaCardFlgSet(game, slot, card_flg::kLastingCost | card_flg::kCostUntilUsed);
  BtlTefudaCardCostChange(game, slot, -1, 0, false);
  BtlHihouUseEffectReq(game, relic::kLeftmostCardReturns);
  return true;
}

bool ChkBtlEmyTefudaDeleteFlg(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (IsEnemy(game, ActingBattler(game))) return false;
  // Enemies take the battler numbers from btl_ply_max up; EnemyOf turns such a number into an
  // index of the enemies' own tables.
  for (int battler = app.btl_ply_max; battler < app.btl_chr_max; ++battler) {
    if (app.btl_emy_tefuda_delete_flg[EnemyOf(game, battler)]) return true;
  }
  return false;
}

void BtlDeleteCard(gameSystem& game, int slot, bool discarded, bool used) {
  auto& app = game.gameLibWork;
  if (slot == kNoSlot || !IsCard(Hand(game).ids[slot])) return;
  // Its growth on the way back to the deck is the used card's own; a card of the same name that
  // follows it there later is not being used.
  const bool outer = std::exchange(app.use_takes_card, used && !discarded);
  const bool sent = SendFromHand(game, slot, discarded, used);
  // Puts back the earlier value instead of false, so a removal nested in another leaves the outer
  // one's setting intact, even when the card was not sent.
  app.use_takes_card = outer;
  if (!sent) return;
  Hand(game).Take(slot);
  // Runs after Take, so that it sees the hand without the played card.
  if (!discarded) BtlTefudaZeroDraw(game);
}

void BtlDeleteCardFlgCtrl(gameSystem& game, int slot, int card, bool discarded) {
  if (discarded) return EndHeldStrength(game, card);

  const auto raise_cost = [&] { BtlTefudaCardCostChange(game, slot, 1, 0, true); };
  // Has to come before the raises and GrowCheapAttack. It can clear kLastingPower, which
  // GrowCheapAttack sets, and would undo the growth that this very use earns. A card with several
  // of the effects below becomes dearer once for each.
  EndChangesUntilUse(game, slot, card);
  if (HasEffect(card, effect::kStrengthBySide)) raise_cost();
  if (HasEffect(card, effect::kDearerWhenUsed)) raise_cost();
  EndHeldStrength(game, card);
  if (card == card_id::kEverDearer) raise_cost();
  GrowCheapAttack(game, slot, card);
}

void BtlTrunEndTefudaAllDelete(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.tefudaIdx = 0;
  for (const int slot : HeldSlots(game)) {
    const PileCard card = Hand(game)[slot];
    if (!(card.flags & card_flg::kAnyKept) ||
        isBtlTurnEndReturnDeckBottom(game, slot, app.isTurnEnd, false)) {
      BtlDeleteCard(game, slot, true, false);
    } else if (HasEffect(card.id, effect::kCheaperWhileKept)) {
      BtlTefudaCardCostChange(game, slot, -RowOf(card.id).param1, 0, true);
    }
  }
  // Gaps are closed only after the loop. Sliding inside it would move cards away from the slots
  // still to be visited, and bring further cards into slot 0, where the relic would return them
  // too.
  BtlTefudaMoveOver(game);
}

int RandomHandSlot(gameSystem& game) {
  const auto slots = HeldSlots(game);
  // An empty hand draws no random number.
  return slots.empty() ? kNoSlot : slots[srnd(game) % std::ssize(slots)];
}

void BtlRanDeleteTefuda(gameSystem& game, int slot, bool discarded) {
  if (slot == kNoSlot || !IsCard(Hand(game).ids[slot])) return;
  // Done before the card is copied, so that neither pile receives flags that only the hand gives.
  // No return to the deck and no growth through use is considered on this way.
  BtlTefudaCardFlgOff(game, slot, card_flg::kHandOnly);
  const PileCard card = Hand(game)[slot];
  if (IsExiledUnplayed(game, card.id, discarded)) {
    TefudaCardDelete(game, slot);
    ExilePile(game).Append(
        WithLastingChanges(card, card_flg::kLastingCost | card_flg::kFreeThisTurn));
    CountExile(game, true);
  } else {
    if (Graveyard(game).full()) return;
    TefudaCardMoveBochi(game, slot);
    Bury(game, card, card_flg::kLastingCost, card_flg::kFreeThisTurn);
  }
  Hand(game).Take(slot);
  BtlTefudaMoveOver(game);
}

void BtlRanDeleteTefudaCard(gameSystem& game) {
  // Set even when the hand turns out to be empty.
  game.gameLibWork.turnInitMsgFlg = true;
  const int slot = RandomHandSlot(game);
  if (slot == kNoSlot) return;
  BtlDeleteCard(game, slot, true, false);
  BtlTefudaMoveOver(game);
  ShowSecondMessage(game,
                    GetCardName(card_id::kEnemyDiscard, 0) + u"の効果で手札を１枚墓地へ送った");
}

void BtlMigawariPlateDelete(gameSystem& game) {
  auto& app = game.gameLibWork;
  // use_migawari_card must still be set during this call, since IsExiledWhenPlayed reads it to
  // exile the plate. That is why both fields are reset only afterwards.
  BtlDeleteCard(game, app.tefuda_migawari_idx, false, false);
  app.tefuda_migawari_idx = kNoSlot;
  app.use_migawari_card = false;
  BtlTefudaMoveOver(game);
  ShowMessage(game, u"身代わりプレートの効果が発動した");
}

void BtlDeleteDeckCard(gameSystem& game, int position) {
  const Pile deck = Deck(game);
  if (position < 0 || position >= deck.size()) return;
  // The card is removed only where its destination is settled, so with a full graveyard a card
  // that is not exiled stays in the deck.
  if (IsExiledUnplayed(game, deck.ids[position], false)) {
    ExilePile(game).Append(WithLastingChanges(deck.Remove(position), card_flg::kLastingCost));
    CountExile(game, true);
  } else if (!Graveyard(game).full()) {
    Bury(game, deck.Remove(position), card_flg::kLastingCost, 0);
  }
}

void BtlDeckCardSendBochi(gameSystem& game, int count) {
  const Pile deck = Deck(game);
  for (int milled = 0; milled < count; ++milled) {
    if (deck.empty() && !Graveyard(game).empty()) BtlDrawCardReset(game, false);
    // Tested again after the reset above, which may have changed both piles. The milling ends
    // early when no card is left or the graveyard has no room.
    if (deck.empty() || Graveyard(game).full()) return;

    // A copy, since position 0 holds another card after BtlDeleteDeckCard, while
    // SendBochiCardKoukaChk still needs this one's numbers.
    const PileCard card = deck[0];
    const int cost = RowOf(card.id).cost + card.cost_delta;
    const int power = GetBochiHatudouCardPower(game, card.id, cost, card.level);
    game.gameLibWork.keep_send_card_cost += cost;
    DeckCardMoveBochi(game, card.id, card.level, power, cost,
                      ListedHits(game, card.id, 0, card.level), kWaitPerMilledCard * (milled + 1));
    BtlDeleteDeckCard(game, 0);
    SendBochiCardKoukaChk(game, card.id, card.level, power, true);
  }
}

void BtlSkillUseBochiAttackCardMoveBottom(gameSystem& game, int position) {
  const Pile graveyard = Graveyard(game);
  // The end of the graveyard is its newest position, which GetBochiCardIdx leaves out, so the
  // moved card cannot be picked again while it lies there. Remove runs before Append and makes the
  // room for it.
  if (position >= 0 && position < graveyard.size()) graveyard.Append(graveyard.Remove(position));
}

}  // namespace cathedrion
