/*
 * Deals the damage that cards do to their own side, and lets relics answer to it and to cards that
 * effects add. BtlCardSelfDamage settles the amount and who takes it, queues it, and has the
 * relics strike the enemies if the battler took it itself. BtlBombDamage sends each living member
 * through that path before it disarms the bomb. The waits handed from step to step keep the
 * strikes from showing all at once.
 */
#include "battle/skills/damage/self_damage.h"

#include <algorithm>
#include <array>

#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kHpPerVolley = 10;
constexpr int kVolleyStagger = 20;
constexpr int kBombEffectDepth = 270;

// Cards whose own effect shows the damage.
constexpr std::array kSelfShowingCards = {card_id::kSilentRecoil, card_id::kBurn,
                                          card_id::kTimeBomb, card_id::kSilentRecoilUpgraded};

// Returns the wait after the last volley.
int StrikeForHpSpent(gameSystem& game, int battler, int damage, int wait) {
  // Without the relic nothing is added up. What is left below 10 stays in the total for the next
  // time: 7 carried over and 16 new make 23, which gives two volleys, leaves 3 and moves the wait
  // on by 40.
  auto& app = game.gameLibWork;
  const int strike = HihouKoukaChk(game, relic::kDamageFromHpSpent);
  if (strike == 0) return wait;
  app.btl_chr_self_dam[battler] += damage;
  app.btl_chr_self_dam_total += damage;
  if (app.btl_chr_self_dam_total < kHpPerVolley) return wait;
  for (; app.btl_chr_self_dam_total >= kHpPerVolley; app.btl_chr_self_dam_total -= kHpPerVolley) {
    for (const int enemy : ShownEnemies(game)) {
      DealEffectDamage(game, enemy, strike, wait, kNumberLag, damage_kind::kCounter);
    }
    wait += kVolleyStagger;
  }
  BtlHihouUseEffectReq(game, relic::kDamageFromHpSpent);
  return wait;
}

// The relic's value is multiplied by the number of copies, so a missing relic and a count of 0
// both end it here.
void StrikeForCopies(gameSystem& game, int card, int wait) {
  const int strike =
      HihouKoukaChk(game, relic::kDamagePerCopyOnHpSpent) * GetAllSameCardNum(game, card, 1);
  if (strike == 0) return;
  DealEffectDamage(game, RandomEnemy(game), strike, wait, kNumberLag, damage_kind::kCounter);
  BtlHihouUseEffectReq(game, relic::kDamagePerCopyOnHpSpent);
}

void ShowExplosion(gameSystem& game, int member, int wait) {
  auto& app = game.gameLibWork;
  app.efe_ofs_pos[2] = kBombEffectDepth;
  efe_pos_set(game, member, 0);
  DoNotAwait(game, RequestEffectBetween(game, fx::kExplosion, member, member, wait));
  // Keeps BtlBombDamage from requesting a second explosion.
  app.bomEfeReqFlg = true;
}

}  // namespace

// `damage` comes in above 0 and is negated for the queue. The steps after the request use the
// reduced amount.
void BtlCardSelfDamage(gameSystem& game, int battler, int damage, int wait, int kind, int card,
                       bool from_use) {
  auto& app = game.gameLibWork;
  // A reduction larger than the damage must not turn it into a heal: 3 less 5 gives 0.
  damage = std::max(damage - HihouKoukaChk(game, relic::kSelfDamageReduction, true), 0);
  const int victim = GetUseHpMigawariEnemy(game, battler);
  BtlDamageReqCtrl_O(game, victim, -damage, wait + kNumberLag, kind);
  if (!IsListed(kSelfShowingCards, card)) DamageEfeReq(game, victim, wait, damage);
  // Damage passed on to an enemy is not hit points spent, so it feeds neither the counters nor the
  // relics.
  if (victim == battler) {
    app.keep_use_hp_num += damage;
    if (from_use) {
      app.okaesiShiledFlg = true;
      // Replaces the value noted before and does not add to it; without the relic it becomes 0.
      app.okaesiShiledNum[battler] =
          HihouKoukaChk(game, relic::kShieldFromSelfDamage, true) * damage;
    }
    // The inner call runs first, and the wait it returns puts the strike for copies after the last
    // volley.
    StrikeForCopies(game, card, StrikeForHpSpent(game, battler, damage, wait));
  }
  if (card == card_id::kAnnouncedRecoil) ShowRecoilMessage(game, victim != battler);
}

void ShowRecoilMessage(gameSystem& game, bool passed_to_enemy) {
  ShowMessage(game,
              passed_to_enemy ? u"効果で受けるダメージを敵に与えた" : u"効果でダメージを受けた");
}

// isBombDam holds the amount of damage, despite its name. The members' damage is requested with
// one and the same wait; the growing `wait` only times the explosion, which shows on a member in
// the middle row.
void BtlBombDamage(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.isNonSkillDamageSet = true;
  int wait = 0;
  for (const int member : LivingMembers(game)) {
    BtlCardSelfDamage(game, member, app.isBombDam, kNumberLag, damage_kind::kCounter,
                      card_id::kTimeBomb, false);
    if (!app.bomEfeReqFlg && app.btl_chr_pos[member] == battle_row::kMiddle) {
      ShowExplosion(game, member, wait);
    }
    wait += 12;
  }
  app.turnInitMsgFlg = true;
  ShowMessage(game, u"時限爆弾によりダメージを受けた");
  // The noted slot may no longer hold a card, so it is checked before the deletion.
  if (HoldsCard(game, app.tefudaBombIdx)) BtlDeleteCard(game, app.tefudaBombIdx, false, false);
  BtlTefudaMoveOver(game);
  // Disarming comes last, since the loop reads isBombDam and the deletion needs tefudaBombIdx.
  app.isBombFlg = false;
  app.isBombDam = 0;
  app.tefudaBombIdx = kNoSlot;
}

// Each added card makes a full round of the enemies, and the wait runs on between rounds: two
// cards against three enemies give six hits, at 0, 16 and so on up to 80. The count of added cards
// is only read here.
void BtlDeckAddDamage(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int damage = HihouKoukaChk(game, relic::kDamageOnDeckAdd, true);
  if (damage == 0) return;
  int wait = 0;
  for (int added = 0; added < app.deck_add_damage_cnt; ++added) {
    for (const int enemy : EnemiesWith(game, app.btl_chr_hp)) {
      app.isNonSkillDamageSet = true;
      DealEffectDamage(game, enemy, damage, wait, kNumberLag);
      wait += 16;
    }
  }
}

void BtlAddTefudaStatUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int strength = HihouKoukaChk(game, relic::kStrengthOnHandAdd, true);
  if (strength == 0) return;
  const int actor = ActingBattler(game);
  // Notes the same amount that is then raised, so the record of lent strength matches the change;
  // the two have to stay equal.
  app.hihou_add_str[actor] += strength;
  ChangeParameter(game, actor, param_change::kStrengthUp, strength, kNumberLag);
}

}  // namespace cathedrion
