/*
 * Settles what a card still does once its action is over. BtlPhaActEndSkillKoukaChk builds a Cast
 * for the card in use, applies its effects on the user, deals the damage stored up during the
 * action, and then runs the card's after-action kinds through the pile and battle aftermath. The
 * lists of kinds fix the order in which those take place. The Cast carries the running wait
 * through every step, and its queued_something becomes the return value. Stored damage lives in
 * gameLibWork and is set to zero once dealt, so that it goes out a single time.
 */
#include "battle/skills/triggers/after_action.h"

#include <array>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/aftermath.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "battle/stage/effect_requests.h"
#include "data/table_types.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The kinds that act after the action, in their order. The first two lists count only in the first
// effect column, and `effect::kCopyDrawnChain`, between them, only in the second.
constexpr std::array kEarlyFirstColumnKinds = {effect::kDragonToDeck, effect::kDrawUntilAttack,
                                               effect::kDrawFreeCards, effect::kDraw};
// At most one entry can match, since only effect_a is looked up, so the order inside this list has
// no influence. What counts is that the list runs after the early one.
constexpr std::array kLateFirstColumnKinds = {effect::kSharpenSlashes,
                                              effect::kShieldInFront,
                                              effect::kHealBack,
                                              effect::kManaWhenRich,
                                              effect::kDrawChain,
                                              effect::kDrawAndStrike,
                                              effect::kDrawManaForSupport,
                                              effect::kDearerCopyToDeck,
                                              effect::kPayWithHp,
                                              effect::kDiscardAfter,
                                              effect::kNextSpearTwice,
                                              effect::kStrikesPerCardUsed,
                                              effect::kEndTurn,
                                              effect::kSkipTurn,
                                              effect::kStrikeAndEndTurn};
// Here the order inside the list does count, because the loop follows the list and not the card's
// columns: a card with kDiscardHand first and kDrawAfter second still draws before it discards.
constexpr std::array kEitherColumnKinds = {effect::kDrawAfter,
                                           effect::kSelfShield,
                                           effect::kPartyShield,
                                           effect::kCastFromGraveyard,
                                           effect::kCastRandomAttack,
                                           effect::kCastStrongerCard,
                                           effect::kRecoverChains,
                                           effect::kStrikeOnUnplayableDraw,
                                           effect::kRepeatsAtCombo,
                                           effect::kShieldWithSheep,
                                           effect::kWearsOut,
                                           effect::kCastRandomDear,
                                           effect::kCheaperCopyToGraveyard,
                                           effect::kNextCardReturns,
                                           effect::kDrawNamedCard,
                                           effect::kDevourDeckCard,
                                           effect::kManaWithoutAttacks,
                                           effect::kDiscardUnplayableAndKept,
                                           effect::kDiscardChains,
                                           effect::kDiscardHand,
                                           effect::kDiscardDear,
                                           effect::kDiscardChosen,
                                           effect::kRelay,
                                           effect::kDrawRandomToExile,
                                           effect::kRefillHandAndMana,
                                           effect::kLayEgg};
// These run after the statuses, friendship and held cards. Hits from gold come before the gold is
// spent, so keep those two in this order.
constexpr std::array kClosingKinds = {effect::kGambleSide, effect::kGambleHits,
                                      effect::kHitsFromGold, effect::kSpendAllGold,
                                      effect::kAddFreeCards};

// Sets kind and amount together, because both aftermaths work from the cast and an amount left
// from the previous kind would be wrong for this one. The cast keeps the last kind applied.
void ApplyAfterKind(gameSystem& game, Cast& cast, int kind) {
  cast.kind = kind;
  cast.amount = EffectAmount(cast.card, kind);
  ApplyPileAftermath(game, cast);
  ApplyBattleAftermath(game, cast);
}

void ApplyCardKinds(gameSystem& game, Cast& cast) {
  const auto in_first_column = [&](const auto& kinds) {
    if (IsListed(kinds, cast.row.effect_a)) ApplyAfterKind(game, cast, cast.row.effect_a);
  };
  const auto in_either_column = [&](const auto& kinds) {
    // A kind that stands in both columns is applied once, since the loop asks whether the card has
    // it and does not count how often.
    for (const int kind : kinds) {
      if (cast.Has(kind)) ApplyAfterKind(game, cast, kind);
    }
  };

  in_first_column(kEarlyFirstColumnKinds);
  if (cast.row.effect_b == effect::kCopyDrawnChain) {
    ApplyAfterKind(game, cast, effect::kCopyDrawnChain);
  }
  in_first_column(kLateFirstColumnKinds);
  in_either_column(kEitherColumnKinds);
  // From here to FireHeldCards the steps run for every card, whatever its kinds. The draw for
  // discards has to follow the list above, which holds the kinds that discard.
  DrawForDiscards(game);
  GivePendingMana(game);
  ApplyAttackStatuses(game, cast);
  ApplyFriendship(game, cast);
  FireHeldCards(game, cast);
  in_either_column(kClosingKinds);
}

// Takes the store by reference so that it can empty it after dealing. Each call picks its own
// random enemy, so two stores dealt in a row may hit different ones.
void DealAilmentDamage(gameSystem& game, Cast& cast, int32_t& stored) {
  auto& app = game.gameLibWork;
  if (stored < 1) return;
  // Set before the damage is dealt, to mark it as not coming from the skill itself.
  app.isNonSkillDamageSet = true;
  DealEffectDamage(game, RandomEnemy(game), stored, cast.TakeWait(kStatusStagger));
  // Without this the same damage would be dealt again after the next action.
  stored = 0;
  cast.queued_something = true;
}

void DealStoredDamage(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  DealAilmentDamage(game, cast, app.furyoDamage);
  DealAilmentDamage(game, cast, app.furyoEmyDamage);
  if (app.powerZeroDamage > 0) {
    app.isNonSkillDamageSet = true;
    // Each target takes the full amount, not a share: 30 stored against three targets deals 90 in
    // all.
    for (const int target : TargetsOfAction(game)) {
      DealEffectDamage(game, target, app.powerZeroDamage, cast.TakeWait(kStatusStagger));
    }
    BtlHihouUseEffectReq(game, relic::kDamageForPowerless);
    // Cleared only after the loop, which reads the value for every target.
    app.powerZeroDamage = 0;
  }
  if (app.jyogaiDamage > 0) {
    app.isNonSkillDamageSet = true;
    DealEffectDamage(game, RandomEnemy(game), app.jyogaiDamage, cast.wait, kNumberLag);
    app.jyogaiDamage = 0;
  }
}

void ExhaustAfterLimiter(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kRestingTurns = 2;
  const int battler = app.atc_end_idx;
  // The test for no battler must come first, because the others use the number as an index. While
  // renzoku_koudou_cnt is not zero the function returns and leaves the release in place, so the
  // exhaustion waits for a later call.
  if (battler == kNoBattler || !(app.btl_chr_flg2[battler] & chr_flg2::kLimiterReleased) ||
      app.renzoku_koudou_cnt != 0) {
    return;
  }
  // The release goes together with the right to act again, which is also held in action_two_flg;
  // clearing just one of them would leave the two in disagreement.
  app.btl_chr_flg2[battler] &= ~(chr_flg2::kLimiterReleased | chr_flg2::kActsAgain);
  app.action_two_flg[battler] = false;
  app.active_taiki[battler] = kRestingTurns;
  ShowSecondMessage(game, u"リミッター解除の反動により動けなくなった");
}

void KeepLatestAddedCard(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Keeps an index only if the last card added went to that pile. After an add to the graveyard
  // the deck index becomes -1, and after an add to neither pile both do.
  if (app.add_card_mode != added_to::kDeck) app.keep_deck_add_card_idx = -1;
  if (app.add_card_mode != added_to::kGraveyard) app.keep_bochi_add_card_idx = -1;
}

}  // namespace

bool BtlPhaActEndSkillKoukaChk(gameSystem& game, int wait) {
  auto& app = game.gameLibWork;
  // A miss or a missing battler ends here with nothing consumed, so stored damage stays for a
  // later call and oldSelectSkillIdx keeps its value.
  if (app.isSkillActionMiss || ActingBattler(game) == kNoBattler) return false;
  Cast cast = CastInUse(game, app.Attack_Target);
  cast.wait = wait;
  // Both columns act on the user before the stored damage is dealt, so whatever they add to the
  // stores goes out in the same call.
  ApplyToUser(game, cast, cast.row.effect_a);
  ApplyToUser(game, cast, cast.row.effect_b);
  DealStoredDamage(game, cast);
  ExhaustAfterLimiter(game);
  ApplyCardKinds(game, cast);
  ApplyClosingEffects(game, cast);
  KeepLatestAddedCard(game);
  // Written last, so the steps above still find the card of the member's previous action. Actions
  // of battlers who are not members do not overwrite it.
  if (IsMember(game, cast.user)) app.oldSelectSkillIdx = cast.card;
  // Tells the caller whether a step marked the cast as having queued something.
  return cast.queued_something;
}

}  // namespace cathedrion
