/*
 * Heals battlers and keeps the running counts of mana, gamble streaks and combo hits, along with
 * the relics that react to them. The relics are checked in the same step that moves a count, so a
 * caller only reports the heal, payment or hits. One thing can lead to another: healing may deal
 * damage to an enemy, and streaks and combos may pay mana.
 */
#include "battle/skills/damage/counters.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/stage/effect_requests.h"
#include "effects/effect_ids.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kMostMana = 99;
constexpr int kLongestCombo = 999;
constexpr int kHealDamageLag = 20;

}  // namespace

// A fallen battler gets nothing at all. Under a heal block the amount becomes 0, yet the number is
// still queued and the effect requested, and the relic's damage is 0 as well.
void BtlSkillHealSet(gameSystem& game, int battler, int amount, int wait) {
  auto& app = game.gameLibWork;
  if (app.btl_chr_hp_write[battler] < 1) return;
  const int healed = app.btl_chr_flg3[battler] & chr_flg3::kHealBlock ? 0 : amount;
  QueueAmount(game, battler, healed, damage_kind::kPlain, wait + kNumberLag);
  HealEfeReq(game, battler, wait);
  if (!IsEnemy(game, ActingBattler(game)) &&
      HihouKoukaChk(game, relic::kDamageFromHealing, true) != 0) {
    BtlPlayerHealRanEmyDamage(game, healed, wait + kHealDamageLag);
  }
}

void HealEfeReq(gameSystem& game, int battler, int wait) {
  if (IsBtlEffectDrawOk(game)) PlayEffectOn(game, fx::kHeal, battler, wait);
}

void BtlPlayerHealRanEmyDamage(gameSystem& game, int damage, int wait) {
  auto& app = game.gameLibWork;
  app.isNonSkillDamageSet = true;
  DealEffectDamage(game, RandomEnemy(game), damage, wait, kNumberLag);
}

int BtlHealPowUpValue(gameSystem& game, int battler, int) {
  auto& app = game.gameLibWork;
  return app.btl_chr_add_mnd[battler] + app.btl_chr_add_mnd2[battler];
}

// Mind 20 with a card of power 50 heals 20 * 50 * 5 / 100 = 50.
int heal_hp_damage_get(int mind, int card) { return mind * RowOrBlank(card).power * 5 / 100; }

void BtlManaAdd(gameSystem& game, int battler, int add, bool is_payment) {
  auto& app = game.gameLibWork;
  if (add == 0 || battler < 0 || IsEnemy(game, battler)) return;
  const int before = app.btl_ply_mana[battler];
  const int wanted = before + add;
  // Has to look at the sum before it is clamped, as the shortfall is lost afterwards. Paying 5 out
  // of 2 mana gives -3, so lack_cost becomes 3 and the mana 0.
  if (wanted < 0 && is_payment && HasEffect(CardInUse(game), effect::kPayWithHp)) {
    app.lack_cost = -wanted;
  }
  const int after = std::clamp(wanted, 0, kMostMana);
  app.btl_ply_mana[battler] = after;
  // Compares clamped values, so a gain at full mana plays no effect, and a payment at 0 does not
  // set off the relic for running out again.
  if (after == before) return;
  if (after == 0 && HihouKoukaChk(game, relic::kDrawAtZeroMana) != 0) {
    app.hihou_zero_draw_flg = true;
  }
  PlayScreenEffect(game, after < before ? fx::kManaSpent : fx::kManaGained, 53,
                   app.player_max == 1 ? 542 : 506);
}

void BtlKoukaBochiMana(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The flag is tested first, so the relic pays once and then not again while the flag is up.
  if (app.isKoukaBochiManaUse || !KoukaBochiSameCardChk(game) ||
      HihouKoukaChk(game, relic::kManaForDiscardedPair, true) == 0) {
    return;
  }
  GiveMana(game, ActingBattler(game), 1);
  app.isKoukaBochiManaUse = true;
  BtlHihouDataUpdate(game, relic::kManaForDiscardedPair, relic_mark::kOffForTurn);
}

// Without the relic the streak is left as it was. With it, a miss sets the streak to 0, and what
// PayManaAtCount returns becomes the new count.
void SkillTobakuHitCountSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kManaPerGambleStreak) == 0) return;
  app.tobaku_hit_cnt = app.tobaku_hit_flg ? app.tobaku_hit_cnt + 1 : 0;
  app.tobaku_hit_cnt = PayManaAtCount(game, relic::kManaPerGambleStreak, app.tobaku_hit_cnt);
}

void BtlComboNumAdd(gameSystem& game, int) {
  auto& app = game.gameLibWork;
  // A doubling card with a relic worth 1 extra hit adds 3.
  const int hits = (RowInUse(game).effect_a == effect::kDoubleCombo ? 2 : 1) +
                   HihouKoukaChk(game, relic::kExtraComboHits);
  app.skl_combo_num = std::min(app.skl_combo_num + hits, kLongestCombo);
}

void BtlComboNumForDrawCtrlAdd(gameSystem& game, int hits, bool also_real) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const int hits_per_mana = IsEnemy(game, actor) ? 0 : HihouKoukaChk(game, relic::kManaFromCombo);
  // Counts hit by hit so that no multiple is jumped over. With a relic that pays every 5 hits, a
  // count of 3 and 4 new hits pay 1 mana on reaching 5 and end at 7.
  for (int hit = 0; hit < hits; ++hit) {
    ++app.skl_combo_draw_num_sub;
    // The test for 0 comes first, which also keeps the remainder from dividing by zero when there
    // is no such relic.
    if (hits_per_mana == 0 || app.skl_combo_draw_num_sub % hits_per_mana != 0) continue;
    GiveMana(game, actor, 1);
    BtlHihouUseEffectReq(game, relic::kManaFromCombo);
  }
  app.skl_combo_draw_num_sub = std::min<int>(app.skl_combo_draw_num_sub, kLongestCombo);
  if (also_real) app.skl_combo_num = std::min(app.skl_combo_num + hits, kLongestCombo);
}

int SkillUseCountGet(int, int) { return 0; }

}  // namespace cathedrion
