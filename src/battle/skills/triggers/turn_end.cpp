/*
 * Runs the end of a member's turn: first the cards still in hand, slot by slot, then three relics
 * that look at the hand or at the kinds of card used. A Cast carries each card's row, user and
 * current effect kind through the helpers. One wait value is threaded through the whole sequence,
 * so that each number or effect is timed after those before it. The order matters, since the
 * relics start from the wait that the hand leaves behind.
 */
#include "battle/skills/triggers/turn_end.h"

#include "battle/cards/card_model.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void StrikeWhileHeld(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.isNonSkillDamageSet = true;
  DealEffectDamage(game, RandomEnemy(game), cast.row.param1, cast.TakeWait(kNumberStagger));
  ShowMessage(game, u"カード効果でダメージを与えた");
}

void TakeStrengthBack(gameSystem& game, Cast& cast) {
  // Only this kind also poisons its user; the beast kind shares just the loss of strength below.
  if (cast.kind == effect::kStrengthWhileHeld) {
    Afflict(game, cast.user, param_change::kPoison, cast.row.param3, cast.wait);
  }
  ChangeParameter(game, cast.user, param_change::kStrengthDown, -cast.row.param1,
                  cast.TakeWait(kNumberStagger), true);
}

void HealWhileHeld(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // A heal block turns the amount into 0 rather than skipping the step. The 0 is still queued, but
  // the heal effect and the strength relic are left out.
  const int amount = app.btl_chr_flg3[cast.user] & chr_flg3::kHealBlock ? 0 : cast.row.param1;
  QueueAmount(game, cast.user, amount, damage_kind::kPlain, cast.TakeWait(kNumberStagger));
  if (amount < 1) return;
  HealEfeReq(game, cast.user, kNumberLag);
  BtlHihouStrUp(game, cast.user, cast.wait);
}

void BurnWhileHeld(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.isNonSkillDamageSet = true;
  BtlCardSelfDamage(game, cast.user, cast.row.param1, cast.TakeWait(kNumberStagger),
                    damage_kind::kCounter, cast.card, false);
  PlaySoundingOnce(game, fx::kBurn, cast.user, cast.wait, app.yakedoEfeReqFlg);
  ShowMessage(game, u"カード効果でダメージを受けた");
}

// False when the effect does nothing at the end of a turn.
bool ApplyHeldEffect(gameSystem& game, Cast& cast, int slot) {
  switch (cast.kind) {
    case effect::kStrikesAtTurnEnd: StrikeWhileHeld(game, cast); return true;
    case effect::kGrowsAtTurnEnd:
      // The one effect here that changes the card itself, which is why the slot is passed down.
      BtlTefudaCardPowerChange(game, slot, cast.row.param1, 0);
      return true;
    case effect::kStrengthWhileHeld:
    case effect::kBeastWhileHeld: TakeStrengthBack(game, cast); return true;
    case effect::kHealsAtTurnEnd: HealWhileHeld(game, cast); return true;
    case effect::kBurn: BurnWhileHeld(game, cast); return true;
    default: return false;
  }
}

// Returns the wait after the last of them.
int ApplyHeldCards(gameSystem& game, int member) {
  auto& app = game.gameLibWork;
  int wait = 0;
  bool held_beast = false;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (!HoldsCard(game, slot)) continue;
    const int card = app.btl_ply_tefuda_card[slot];
    // Each card starts at the wait that the previous one ended on.
    Cast cast = {.card = card, .row = RowOf(card), .user = member, .wait = wait};
    for (int column = 0; column < kEffectColumns; ++column) {
      SelectColumn(cast, column);
      // Stops at the first column that does something, so a card applies at most one turn-end
      // effect. The break also leaves cast.kind on that effect for the check after the loop.
      if (ApplyHeldEffect(game, cast, slot)) break;
    }
    held_beast |= cast.kind == effect::kBeastWhileHeld;
    wait = cast.wait;
    if (app.use_migawari_card) BtlMigawariPlateDelete(game);
  }
  // Lifted only after the last slot, so a healing card held together with a beast card is still
  // blocked this turn, whichever slot comes first.
  if (held_beast) app.btl_chr_flg3[member] &= ~chr_flg3::kHealBlock;
  return wait;
}

void StrikeForHeldUnplayables(gameSystem& game, int& wait) {
  auto& app = game.gameLibWork;
  // A relic value of 3 with 4 unplayable cards in hand makes 12. No relic or no such card makes 0,
  // and the strike is skipped.
  const int damage = HihouKoukaChk(game, relic::kDamagePerUnplayableHeld) *
                     GetTefudaNum(game, HandCount::kUnplayable);
  if (damage < 1) return;
  // The relic that was asked, not one that the damage may ask after it.
  const int relic = app.checkedBeforeHihouID;
  app.isNonSkillDamageSet = true;
  DealEffectDamage(game, RandomEnemy(game), damage, wait, kNumberLag);
  BtlHihouKoukaHatudouEfectPlay(game, relic);
  wait += kNumberStagger;
}

void StrikeAfterAttacksOnly(gameSystem& game, int& wait) {
  auto& app = game.gameLibWork;
  const int damage = HihouKoukaChk(game, relic::kDamageAfterAttacksOnly);
  // Needs at least one attack card and no support card used.
  if (damage < 1 || !app.use_atk_card_flg || app.use_support_card_flg) return;
  app.isNonSkillDamageSet = true;
  // Each enemy is struck at its own wait, and the caller's wait moves past the last of them.
  for (const int enemy : EnemiesWith(game, app.btl_chr_hp)) {
    DealEffectDamage(game, enemy, damage, wait, kNumberLag);
    wait += kNumberStagger;
  }
  BtlHihouUseEffectReq(game, relic::kDamageAfterAttacksOnly);
}

void RewardPeacefulTurn(gameSystem& game, int wait) {
  auto& app = game.gameLibWork;
  // Battler indexes start at 0, so 2 is the third member.
  constexpr int kThirdMember = 2;
  const int speed = HihouKoukaChk(game, relic::kThirdMemberPeacefulHaste);
  // Besides the relic, this asks that the third member is the one acting, that no attack card was
  // used and that its written HP is at least 1.
  if (speed < 1 || ActingBattler(game) != kThirdMember || app.use_atk_card_flg ||
      app.btl_chr_hp_write[kThirdMember] < 1) {
    return;
  }
  ChangeParameter(game, kThirdMember, param_change::kSpeedUp, speed, wait);
  BtlHihouUseEffectReq(game, relic::kThirdMemberPeacefulHaste);
}

}  // namespace

void BtlTurnEndTefudaCardKouka(gameSystem& game, int member) {
  auto& app = game.gameLibWork;
  int wait = ApplyHeldCards(game, member);
  // Stored before the relic strikes push the local wait further on, so it marks the end of the
  // hand's effects plus one lag.
  app.hihouListInvokedKoukaWait = wait + kNumberLag;
  StrikeForHeldUnplayables(game, wait);
  StrikeAfterAttacksOnly(game, wait);
  RewardPeacefulTurn(game, wait);
}

}  // namespace cathedrion
