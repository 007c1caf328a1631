/*
 * Turns the base damage of one hit into its final amount, for a real hit, a planned one or a
 * card's face. BtlDamageChangeKoukaChk packs its arguments into a Blow, which the helpers read
 * together with the shared battle state. Flat additions from the card, the battlers and, for the
 * party, the relics come first; then one summed percentage scales the result and the user's
 * strength goes on top. A pacified user, the floor of 0, the target's shield and the upper bound
 * are dealt with last, in that order, so moving a step changes the numbers.
 */
#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/status/ailments.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/services/karma.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kLongCombo = 10;
constexpr int kRoundLevel = 5;
constexpr int kPercentPerEnemyGrowth = 20;

// One hit on its way through the modifiers.
struct Blow {
  int user;
  int target;  // kNoBattler for a card's face
  int card;
  const GDAT::CardRow& row;
  int slot;  // kNoSlot for the card in use
  int level;
  int cost;
  bool is_skill;
  bool is_real;
  // Set for the card in use when the call is not for a plan, so drawing the faces of the hand sets
  // off no relic effects.
  bool flash;  // relics show that they act

  bool Has(int effect_kind) const { return HasEffect(card, effect_kind); }
  bool in_use() const { return slot == kNoSlot; }
};

int MissingHp(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return app.btl_chr_hp_max[battler] - app.btl_chr_hp_write[battler];
}

// Only the first effect that applies adds anything.
int CardAddition(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  const int user = blow.user;
  const int each = blow.row.param1;
  const int bound = blow.row.param3;
  const int combo = app.skl_combo_num;
  const int speed = app.btl_chr_add_agl[user];

  if (blow.Has(effect::kPowerFromBack) && user == FormationBackBattler(game)) return each;
  if (blow.Has(effect::kPowerFromDiscardedCost)) return app.tefuda_discard_total_cost;
  if (blow.Has(effect::kAddSpeed) && speed > 0) {
    // Here param3 is a mark and not a threshold: with it a speed of 3 adds 6, without it 3.
    return bound == card_mark::kVariantA ? 2 * speed : speed;
  }
  // Once in use, a coin card lies in the graveyard too, and so counts itself.
  if (blow.Has(effect::kPowerPerCoinCard))
    return each * GetBochiCardNum(game, GraveyardCount::kCoin);
  if (blow.Has(effect::kPowerPerComboHit)) return each * combo;
  // From here param1 is a divisor, for the combo and then for the gold, so a larger value gives
  // less power.
  if (blow.Has(effect::kPowerFromCombo)) return SafeDiv(combo, each);
  if (blow.Has(effect::kPowerFromGold)) return SafeDiv(PartyGold(game), each);
  if (blow.Has(effect::kPowerAfterHpSpent) && app.keep_use_hp_num > 0) return each;
  // The card in use already lies in the graveyard and is taken off again, so face and hit agree:
  // with 5 cards there the face counts 5, and once played the card makes it 6 - 1 = 5.
  if (blow.Has(effect::kPowerFromGraveyard)) return app.btl_ply_bochi_num - (blow.in_use() ? 1 : 0);
  if (blow.Has(effect::kAddShield) && app.btl_chr_shield[user] > 0) return app.btl_chr_shield[user];
  if (blow.Has(effect::kMill)) return each * app.keep_send_card_cost;
  if (blow.Has(effect::kPowerFromCost)) return each * blow.cost;
  if (blow.Has(effect::kPowerWithSmallGraveyard) && app.btl_ply_bochi_num <= bound) return each;
  if (blow.Has(effect::kPowerAfterRetreat) && app.BtlChangeBackDamUpFlg) return each;
  if (blow.Has(effect::kPowerWithSheepInHand) && ChkTefudaCardTypeSheep(game)) return each;
  if (blow.Has(effect::kPowerAtCombo)) return combo >= bound ? each : 0;
  if (blow.Has(effect::kPowerFromLevel)) return PartyLevelOf(game) / 2;
  if (blow.Has(effect::kAddOwnAilments)) return GetButStatAllNum(game, ActingBattler(game));
  if (blow.Has(effect::kAddUserHp)) return app.btl_chr_hp_write[user];
  if (blow.Has(effect::kPowerAfterFires)) {
    return app.use_skill_fire && app.use_skill_frame && app.use_skill_blaze && app.use_skill_flara
               ? each
               : 0;
  }
  if (blow.Has(effect::kPowerPerDraw)) return each * app.turn_draw_total;
  if (blow.Has(effect::kPowerPerUnplayable)) {
    return each * GetTefudaNum(game, HandCount::kUnplayable);
  }
  if (blow.Has(effect::kWeakerPerHandCard)) {
    // The card in use goes by the hand size kept in keep_tefuda_num, a card still held by the hand
    // as it is now. The result is negative and may pull the damage below 0, which the caller evens
    // out at its end.
    return -each * (blow.in_use() ? app.keep_tefuda_num : GetTefudaNum(game));
  }
  if (blow.Has(effect::kWeakerPerDeckCard)) return -each * app.scr_hensu[var::kBattleDeckSize];
  if (blow.Has(effect::kPowerPerLightSlash)) {
    return each * (GetTefudaNum(game, HandCount::kLightSlash) +
                   GetAllSameCardNum(game, card_id::kLightSlash, 0));
  }
  return 0;
}

// Reads what an enemy has planned for its action. A normal attack counts once and an attack card
// once per hit, so 3 hits of 8 give 24; another kind of action gives 0, as do a member of the
// party and a missing target.
int PlannedDamageOf(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (battler == kNoBattler || !IsEnemy(game, battler)) return 0;
  const auto& plan = app.btl_emy_act_keep[EnemyOf(game, battler)];
  if (plan[enemy_plan::kAction] == battle_action::kEnemyAttack) return plan[enemy_plan::kDamage];
  const int skill = plan[enemy_plan::kSkill];
  return IsAttackCard(skill) ? RowOf(skill).hits * plan[enemy_plan::kDamage] : 0;
}

int BattlerAddition(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  if (blow.Has(effect::kAddPlannedDamage)) return PlannedDamageOf(game, blow.target);
  // Strength goes in again after the percentage, so with this effect it counts twice, and this
  // first share is scaled: a strength of 4 at 50 percent brings 4 + 2 here and another 4 later.
  if (blow.Has(effect::kAddStrength)) return app.btl_chr_add_str[blow.user];
  return blow.Has(effect::kAddLostHp) ? MissingHp(game, blow.user) : 0;
}

int EnemyAilmentAddition(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  const int target = blow.target;
  const int32_t status = app.btl_chr_stat[target];
  if (blow.Has(effect::kPowerFromDowns)) {
    // Lowered values are held below 0, so the sign is turned to make them add power. Strength at
    // -2 and speed at -1 with a param1 of 3 give (2 + 1) * 3 = 9.
    const int weakness = status & ailment::kStrengthDown ? -app.btl_chr_add_str[target] : 0;
    const int slowness = status & ailment::kSpeedDown ? -app.btl_chr_add_agl[target] : 0;
    return (weakness + slowness) * blow.row.param1;
  }
  return blow.Has(effect::kAddTargetPoison) && (status & ailment::kPoison)
             ? CounterOf(game, target, status_counter::kPoison)
             : 0;
}

int TargetAddition(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  const int target = blow.target;
  // A card's face may have no target, and the lines below use the target as an index, so this has
  // to come first.
  if (target == kNoBattler) return 0;
  int sum = blow.in_use() ? app.keep_pow_sub_num : 0;
  if (blow.Has(effect::kPowerAgainstAiling)) {
    if (GetBtlButStatValue(game, target) > 0) sum += blow.row.param1;
  } else if (blow.Has(effect::kAddTargetShield)) {
    sum += app.btl_chr_shield[target];
  }
  // A hit on the party's side is lessened by the relic's flat value before any percentage, and the
  // sum may fall below 0. Ailments of the target count just for a party member who hits an enemy.
  if (!IsEnemy(game, target)) return sum - HihouKoukaChk(game, relic::kDamageReduction, blow.flash);
  return IsEnemy(game, blow.user) ? sum : sum + EnemyAilmentAddition(game, blow);
}

int ComboShare(gameSystem& game, const Blow& blow, int relic_effect) {
  auto& app = game.gameLibWork;
  // The relic's value is the number of hits that earn one point: 9 hits at a value of 3 give 3. It
  // is asked for without the flash, which follows separately once there is a share to show.
  const int share = SafeDiv(app.skl_combo_num, HihouKoukaChk(game, relic_effect));
  if (share > 0 && blow.flash) BtlHihouUseEffectReq(game, relic_effect);
  return share;
}

// The card that is being played counts as one of them.
int NamesakesInHand(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  // The played card has left the hand, so it is recognised by the actor's chosen skill, with the
  // action fixed or just over. One copy still in the hand then makes 2, enough for
  // kPowerWithNamesake.
  const bool played =
      app.btl_chr_skill[actor] == card &&
      ((app.btl_chr_flg[actor] & chr_flg::kActionFixed) || app.btl_pha == BattleStep::kAfterAction);
  return std::ranges::count(app.btl_ply_tefuda_card, card) + (played ? 1 : 0);
}

int RelicAdditionForCards(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  const int level = PartyLevelOf(game);
  int sum = 0;
  if (IsSlashCard(blow.card)) sum += HihouKoukaChk(game, relic::kSlashPower, blow.flash);
  if (ChkEmyStatDown(game)) sum += HihouKoukaChk(game, relic::kPowerAgainstWeakened, blow.flash);
  // The test for a value above 0 also guards the division. With the floor variable at 9 and a
  // value of 5, (9 + 1) / 5 adds 2.
  if (const int floors = HihouKoukaChk(game, relic::kPowerFromFloor); floors > 0) {
    sum += (app.scr_hensu[var::kLabyrinthFloor] + 1) / floors;
  }
  if (level % kRoundLevel == 0) sum += HihouKoukaChk(game, relic::kPowerAtRoundLevel, blow.flash);
  const int for_pair = HihouKoukaChk(game, relic::kPowerWithNamesake, blow.flash);
  if (for_pair > 0 && NamesakesInHand(game, blow.card) >= 2) sum += for_pair;
  if (blow.user == 0) sum += ComboShare(game, blow, relic::kFirstMemberComboPower);
  const int levels = HihouKoukaChk(game, relic::kSecondMemberLevelPower, blow.flash);
  if (blow.user == 1) sum += SafeDiv(level, levels);
  const int high_cost = HihouKoukaChk(game, relic::kPowerFromHighCost);
  // The whole cost is added and not just the part above the bound: with a bound of 3 a cost of 4
  // adds 4, and a cost of 2 adds nothing. Without the test for 0, every card would reach the
  // bound.
  if (high_cost != 0 && blow.cost >= high_cost) sum += blow.cost;
  return sum;
}

// A power that was traded for another card's has the level in it already.
bool KeepsLevelBonus(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  // The bonus is dropped while a trade is on and a replacement is kept, for the card in use and
  // for a held card whose own slot has an entry. The slot is looked up after in_use() because
  // kNoSlot is no index into the table.
  return !app.power_replace_flg || app.tefudaReplaceKeep == kNoReplacement ||
         (!blow.in_use() && app.power_replace_tbl[blow.slot] == kNoReplacement);
}

int PartyAddition(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  int sum = HihouKoukaChk(game, relic::kAttackPower);
  // A level of 3 with 2 power per level adds 6 here, ahead of the percentage, which therefore
  // scales the level bonus too.
  if (KeepsLevelBonus(game, blow)) sum += blow.level * blow.row.power_per_level;
  if (app.btl_chr_turn[blow.user] == 1) {
    sum += HihouKoukaChk(game, relic::kFirstTurnPower, blow.flash);
  }
  sum += ComboShare(game, blow, relic::kPowerFromCombo);
  if (app.skl_combo_num >= kLongCombo) {
    sum += HihouKoukaChk(game, relic::kPowerAtLongCombo, blow.flash);
  }
  if (app.isLostGold) sum += HihouKoukaChk(game, relic::kPowerAfterGoldLoss, blow.flash);
  if (app.btl_chr_pos[blow.user] == battle_row::kMiddle) {
    sum += HihouKoukaChk(game, relic::kMiddleRowPower, blow.flash);
  }
  return blow.is_skill ? sum + RelicAdditionForCards(game, blow) : sum;
}

// Only the first effect that applies adds anything.
int ConditionalPercent(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  const int user = blow.user;
  const int percent = blow.row.param1;
  if (blow.Has(effect::kPowerAsFrontCharacter) && user == FormationTopBattler(game)) return percent;
  if (blow.Has(effect::kDamageByLostHp)) {
    // Multiplying before dividing keeps the fraction: 10 of 40 HP missing at a param1 of 100 gives
    // 1000 / 40 = 25 percent.
    return SafeDiv(percent * MissingHp(game, user), app.btl_chr_hp_max[user]);
  }
  if (blow.Has(effect::kPowerAtHandCost)) {
    const int hand_cost =
        blow.is_real ? app.keep_tefuda_total_cost : GetTefudaCostTotal(game, user);
    // The parameters swap roles here: param1 is the exact cost that the hand must have and param3
    // the percentage. With 7 and 50, a hand costing 7 gives 50 percent and one costing 8 gives
    // none.
    return hand_cost == blow.row.param1 ? blow.row.param3 : 0;
  }
  // The bound is a number of hit points and not a share of the maximum. Above it the search goes
  // on to the effects below.
  if (blow.Has(effect::kPowerAtLowHp) && app.btl_chr_hp_write[user] <= blow.row.param3) {
    return percent;
  }
  if (blow.Has(effect::kPowerAfterSheep)) return IsSeepCard(app.oldSelectSkillIdx) ? percent : 0;
  return blow.Has(effect::kPowerAfterFall) && app.isPlayerDeathFlg ? percent : 0;
}

int CardPercent(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  // The two effects after this one stack with whatever the first search found, and with each
  // other.
  int percent = ConditionalPercent(game, blow);
  if (blow.Has(effect::kPowerAfterChange) && app.isBtlChangeUse) percent += blow.row.param1;
  if (blow.Has(effect::kPowerWithFewCards) && GetBtlAllCardNum(game) <= blow.row.param3) {
    percent += blow.row.param1;
  }
  return percent;
}

int PartyPercent(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  const int card = blow.card;
  int percent = 0;
  if (blow.is_skill && (card == card_id::kLightSlash || card == card_id::kDoubleSpear)) {
    percent += HihouKoukaChk(game, relic::kFirstThemeStarterPower, blow.flash);
  }
  if (blow.is_skill && (card == card_id::kChainWhip || card == card_id::kBloodBlow)) {
    percent += HihouKoukaChk(game, relic::kSecondThemeStarterPower, blow.flash);
  }
  // Reading the flag leaves it set, so working out a card's face does not spend the bonus.
  if (app.btl_chr_flg2[blow.user] & chr_flg2::kNextAttackUp) percent += app.next_dam_up_per;
  // The face looks ahead to the change that will bring the member in the middle to the front.
  if (blow.Has(effect::kPowerInFront) &&
      blow.user == (blow.is_real ? GetBtlForwardChrIdx(game) : GetBtlMiddleChrIdx(game))) {
    percent += blow.row.param1;
  }
  return percent;
}

// A battle falls under one group, strong enemy, boss or the rest, and the values within that group
// add up; 10 and 15 make 25 percent.
int KarmaPercent(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto karma_of = [&](int karma_effect) { return karma_kouka_chk(game, karma_effect); };
  if (app.actionPieceID == square::kStrongEnemy) {
    return karma_of(karma::kStrongEnemyDamage) + karma_of(karma::kStrongEnemyDamage2);
  }
  if (IsBossSquare(game)) return karma_of(karma::kBossDamage) + karma_of(karma::kBossDamage2);
  return karma_of(karma::kEnemyDamage) + karma_of(karma::kEnemyDamage2) +
         karma_of(karma::kEnemyDamage3);
}

int EnemyPercent(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  const bool grows = HasTimeLimit(game);
  // At growth level 2 under a time limit, with 15 from the relic and 10 from karma, this gives 40
  // - 15 + 10 = 35 percent. Without the limit the level is ignored, and the result may then be
  // negative and weaken the hit.
  return (grows ? kPercentPerEnemyGrowth * app.btlEmyPowerUpLv : 0) -
         HihouKoukaChk(game, relic::kDamageReductionPercent, blow.flash) + KarmaPercent(game);
}

int FreeCardBonus(gameSystem& game, const Blow& blow) {
  const int bonus = HihouKoukaChk(game, relic::kFreeCardPower);
  if (blow.card >= card_id::kFirstSheep || bonus < 1 || blow.cost != 0) return 0;
  if (blow.flash) BtlHihouUseEffectReq(game, relic::kFreeCardPower);
  return bonus;
}

bool IsPowerless(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  return blow.in_use() ? app.keep_tefuda_dam_zero_flg
                       : (app.tefuda_card_flg[blow.slot] & card_flg::kNoDamage) != 0;
}

bool IsPacified(gameSystem& game, const Blow& blow) {
  auto& app = game.gameLibWork;
  // A card with this effect is exempt from both causes, the user's flag as well as the effect
  // being found in the hand.
  return !blow.Has(effect::kNoDamageWhileHeld) &&
         ((app.btl_chr_flg2[blow.user] & chr_flg2::kDealsNothing) ||
          ChkTefudaSpecificCard(game, effect::kNoDamageWhileHeld));
}

}  // namespace

bool IsBossSquare(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.actionPieceID == square::kBoss || app.actionPieceID == square::kStoryBoss;
}

int64_t BtlDamageChangeKoukaChk(gameSystem& game, int user, int target, int64_t damage, int type,
                                int card, int slot, int level, bool is_plan, bool is_real) {
  auto& app = game.gameLibWork;
  const Blow blow = {.user = user,
                     .target = target,
                     .card = card,
                     .row = RowOrBlank(card),
                     .slot = slot,
                     .level = level,
                     .cost = slot == kNoSlot ? app.keep_cost : app.tefuda_card_cost_tbl[slot],
                     .is_skill = type == attack_type::kSkill,
                     .is_real = is_real,
                     .flash = slot == kNoSlot && !is_plan};
  const bool by_party = !IsEnemy(game, user);

  damage += CardAddition(game, blow);
  damage += BattlerAddition(game, blow);
  damage += TargetAddition(game, blow);
  if (by_party) damage += PartyAddition(game, blow);
  int percent = CardPercent(game, blow);
  percent += by_party ? PartyPercent(game, blow) : EnemyPercent(game, blow);
  // The bonus for a free card is added after the zeroing, so a powerless card that costs 0 still
  // deals it, and the percentage scales it.
  if (by_party) damage = (IsPowerless(game, blow) ? 0 : damage) + FreeCardBonus(game, blow);
  // Percentages are summed and applied once, and strength is not scaled: 10 at 50 percent with a
  // strength of 3 gives 10 + 5 + 3 = 18. The division drops the fraction, so 7 at 50 percent gains
  // 3.
  damage += damage * percent / 100 + app.btl_chr_add_str[user];
  if (blow.Has(effect::kDiscardUnplayableAndKept) && blow.in_use()) {
    // This comes after strength, which is multiplied as well: 12 with 3 discards becomes 36, and
    // no discards make it 0. A held card shows the amount for one discard.
    damage *= app.tefuda_discard_num;
  }
  if (by_party && IsPacified(game, blow)) damage = 0;
  // Tested before the shield has its say, so a hit that a shield swallows whole does not count as
  // powerless.
  if (by_party && is_real && damage <= 0) {
    app.powerZeroDamage = HihouKoukaChk(game, relic::kDamageForPowerless);
  }

  // Reductions may have gone below 0, and a negative amount must not reach the shield.
  damage = std::max<int64_t>(damage, 0);
  // Plans and faces must leave the shield as it is, so just a real hit on a target goes through
  // it. The upper bound comes afterwards and limits what the shield has let through.
  if (is_real && target != kNoBattler) damage = AbsorbByShield(game, target, damage);
  return std::min(damage, kMaxDamage);
}

}  // namespace cathedrion
