/*
 * Runs the last steps of an action, those set off by statuses, relics and counters and not by the
 * kind of the current effect. ApplyClosingEffects calls the helpers in a fixed order, and each one
 * checks its own condition and returns if it doesn't hold. Relic helpers take the relic's strength
 * from HihouKoukaChk and do nothing at zero. They read values that the action left in gameLibWork,
 * such as keep_cost, oldSelectSkillIdx and skill_use_gold_num, so these must still describe the
 * card just used.
 */
#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/aftermath.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

constexpr int kRelicStagger = 15;
// Compared with keep_cost, so 4 already counts as dear and 3 does not.
constexpr int kDearCardCost = 4;
// Is 64 bits wide to match the damage it is compared with, since std::min needs both arguments to
// have the same type.
constexpr int64_t kMostDamageForGold = 50;

// Needs btl_act_end_kouka_chk to be still set. ApplyDrawUntilAttack clears it when it starts a
// draw of its own, so the relic doesn't put a second request on top of that one.
void DrawAtZeroMana(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.hihou_zero_draw_flg || !app.btl_act_end_kouka_chk) return;
  BtlDrawCardReq(game, 1, 0, BattleStep::kAfterAction, -1, kNoCard, -1);
  BtlHihouUseEffectReq(game, relic::kDrawAtZeroMana);
  app.btl_pha = BattleStep::kCardDraw;
}

// Casts the card once more and clears the status, so it works for one card. A card that itself has
// kNextCardTwice is passed over and leaves the status in place.
void CastAgainByStatus(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_flg2[cast.user] & chr_flg2::kCastTwiceAndExile) ||
      cast.Has(effect::kNextCardTwice)) {
    return;
  }
  const bool supports = IsSupportTypeSkill(cast.card);
  // The first cast may have killed the target, so an attack picks its target again before the area
  // is worked out from it. Support cards skip this.
  if (!supports) {
    app.Attack_Target =
        BtlChangeDeathTarget(game, app.btl_chr_skill_tag[cast.user], retarget::kFirst);
  }
  app.area_check = AreaOfAttackTarget(game);
  CastNext(game, cast.card, supports ? app.area_check : app.btl_cash_area_idx);
  app.btl_chr_flg2[cast.user] &= ~chr_flg2::kCastTwiceAndExile;
  app.isDoubleSkillFlg = true;
  if (cast.Has(effect::kGrowsWhenUsed)) app.keep_pow_sub_num += cast.row.param1;
}

void BurnForFlameShield(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.addYakedoFlg) return;
  const int shielded = app.addYakedoIdx;
  int burns = 0;
  // The flag is checked before every round because counting the shield down can end it: five hits
  // on a shield with three charges left give three rounds. A member's shield wears down in the
  // same way, but only an enemy's adds burn cards to the deck.
  for (int hit = 0; hit < app.addYakedoCnt && (app.btl_chr_flg3[shielded] & chr_flg3::kFlameShield);
       ++hit) {
    if (IsEnemy(game, shielded)) {
      burns += AddNewCardsToDeck(game, card_id::kBurn, app.addYakedoMax, false);
    }
    BtlStatusCounterCtrlDown(game, shielded, status_counter::kFlameShield, chr_flg3::kFlameShield,
                             status_word::kFlg3);
  }
  if (!IsEnemy(game, shielded)) return;
  // No card added is reported as the card limit having been reached.
  if (burns > 0) {
    ShowMessage(game, StringUtils::Format(u"火炎盾の効果で山札にやけどが{0}枚追加された", burns));
  } else {
    ShowMessage(game,
                u"所持枚数上限を超えるため、火炎盾の効果で山札にやけどが追加されませんでした");
  }
}

void RewardDearCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int strength = HihouKoukaChk(game, relic::kStrengthAfterDearCard);
  if (strength < 1 || app.keep_cost < kDearCardCost) return;
  ChangeParameter(game, cast.user, param_change::kStrengthUp, strength,
                  cast.TakeWait(kRelicStagger));
  BtlHihouUseEffectReq(game, relic::kStrengthAfterDearCard);
}

void CountCardForMana(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kManaPerCardsUsed) == 0 || IsEnemy(game, cast.user) ||
      app.isTurnEnd) {
    return;
  }
  // The count goes in already raised by this card, and the result is stored back, so
  // PayManaAtCount decides where counting goes on.
  app.turn_use_card_num2 =
      PayManaAtCount(game, relic::kManaPerCardsUsed, app.turn_use_card_num2 + 1);
}

// Strikes only if the card matches the one remembered in oldSelectSkillIdx.
void StrikeForRepeat(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int damage = HihouKoukaChk(game, relic::kDamageOnRepeat);
  if (damage == 0 || app.oldSelectSkillIdx != cast.card) return;
  app.isNonSkillDamageSet = true;
  DealEffectDamage(game, RandomEnemy(game), damage, cast.TakeWait(kRelicStagger), kNumberLag);
  BtlHihouUseEffectReq(game, relic::kDamageOnRepeat);
}

void ShieldForSheep(gameSystem& game, const Cast& cast) {
  const int shield = HihouKoukaChk(game, relic::kSheepShieldsFront);
  if (shield == 0 || !IsSeepCard(cast.card)) return;
  FlashLastRelic(game);
  ShieldFrontMember(game, shield);
}

void StrikeForFreeCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int damage = HihouKoukaChk(game, relic::kDamageOnFreeCard);
  // Goes by the cost kept for this use, so a card made free for the occasion counts as well. Sheep
  // cards are left out.
  if (damage < 1 || app.keep_cost != 0 || !IsMember(game, cast.user) || IsSeepCard(cast.card)) {
    return;
  }
  for (const int enemy : ShownEnemies(game)) {
    app.isNonSkillDamageSet = true;
    DealEffectDamage(game, enemy, damage, cast.TakeWait(kRelicStagger), kNumberLag);
  }
  BtlHihouUseEffectReq(game, relic::kDamageOnFreeCard);
}

void StrikeForGoldLost(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  const int gold_per_point = HihouKoukaChk(game, relic::kDamageFromGoldLoss);
  // The check on gold_per_point also keeps the division below from dividing by zero.
  if (gold_per_point < 1 || app.skill_use_gold_num < 1 || !IsMember(game, cast.user)) return;
  const int enemy = RandomEnemy(game);
  // Whole points only: 95 gold at 10 per point starts from 9 damage. The shield absorbs its part
  // first, and the cap of 50 applies to what is left.
  const int64_t damage = AbsorbByShield(
      game, enemy, BtlIsNotSkillDamageGet(game, enemy, app.skill_use_gold_num / gold_per_point));
  QueueHit(game, enemy, std::min(damage, kMostDamageForGold), damage_kind::kPlain, cast.wait);
  BtlHihouUseEffectReq(game, relic::kDamageFromGoldLoss);
}

}  // namespace

// The card draw comes first and may change the battle step. The repeated cast is queued before the
// relic helpers run, so they still react to the card that has just been used.
void ApplyClosingEffects(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  DrawAtZeroMana(game);
  if (app.use_migawari_card) BtlMigawariPlateDelete(game);
  if (cast.card == card_id::kBubble) ++app.use_skill_awa_num;
  if (app.BochiReturnCardTefudaFlg || app.BochiReturnCardDeckFlg) {
    ReturnCardKoukaChk(game, app.BochiReturnCardID);
  }
  CastAgainByStatus(game, cast);
  BurnForFlameShield(game);

  RewardDearCard(game, cast);
  CountCardForMana(game, cast);
  StrikeForRepeat(game, cast);
  ShieldForSheep(game, cast);
  StrikeForFreeCard(game, cast);
  StrikeForGoldLost(game, cast);
  if (app.deck_add_damage_cnt > 0) BtlDeckAddDamage(game);
  if (IsListed(GDAT::skillTobakuNoTbl, cast.card)) SkillTobakuHitCountSet(game);
}

}  // namespace cathedrion
