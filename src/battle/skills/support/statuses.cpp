
/*
 * Carries out the support effects that cure ailments or protect a battler. ApplyStatusSupport
 * gives RunRule a table from effect kind to function. Most protections are a bit in one of the
 * battler's flag words, paired with a counter or a stored number where the effect needs one, so
 * both have to be written together. Reflection and the guards that take its place first clear the
 * earlier guard, while shields, evasion and the rest are added beside it. The flags are only set
 * here; acting on them is left to the rest of the battle.
 */
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void ApplyResistance(gameSystem& game, Cast& cast) {
  BtlChrFlgSet3(game, cast.target, chr_flg3::kResistance);
  // Uses cast.amount, not a row parameter, and adds to the counter, so a repeated cast builds on
  // what is left.
  AddToCounter(game, cast.target, status_counter::kResistance, cast.amount);
  PlayEffectOn(game, fx::kResistance, cast.target, cast.wait);
}

void ApplyCure(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlAllStatIjyouReset(game, cast.target);
  ShowMessage(game, u"対象の状態不良を回復させた");
  app.attack_hit_flg = true;
}

void ApplyCleanse(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlBadStatusClear(game, cast.target);
  BtlStatusFlgOff(game, cast.target, ailment::kCurable);
  // Power is a switch here, not an amount: 1 also queues a heal worth the target's whole maximum
  // HP, and any other value gives the cure alone.
  if (cast.row.power == 1) {
    QueueAmount(game, cast.target, app.btl_chr_hp_max[cast.target], damage_kind::kPlain, cast.wait);
  }
  ShowMessage(game, u"状態異常、弱体化効果の治癒を行った");
  // Replaces the wait instead of adding to it, so the next column starts one stagger in, whatever
  // had built up before.
  cast.wait = kStatusStagger;
  app.attack_hit_flg = true;
}

void ApplyStatusesToMana(gameSystem& game, Cast& cast) {
  // Both counts must be taken before the two removals below, because the mana is paid for what
  // they take away: 2 ailments and 3 buffs make 5 statuses.
  const int statuses =
      GetBtlButStatValue(game, cast.target) + GetBtlBuffValue(game, cast.target, true);
  BtlAllStatIjyouReset(game, cast.target);
  BtlStatUpDelete(game, cast.target);
  GiveManaForStatuses(game, cast, statuses);
}

// The reset comes first so that it cannot wipe the guard being given. Guards set through here
// replace an earlier reflection or immunity and do not stack with it.
void ReplaceGuard(gameSystem& game, int battler, int32_t guard) {
  BtlReflectAndMukouFlgReset(game, battler);
  BtlChrFlgSet(game, battler, guard);
}

void ApplyReflect(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  constexpr int kFrames = 90;
  // Variant A uses param2 when the target, not the user, stands in the middle row. In any other
  // row it falls back to param1 like the other variants.
  const bool in_middle = cast.row.param3 == card_mark::kVariantA &&
                         app.btl_chr_pos[cast.target] == battle_row::kMiddle;
  ReplaceGuard(game, cast.target, chr_flg::kReflect);
  AddToCounter(game, cast.target, status_counter::kReflect,
               in_middle ? cast.row.param2 : cast.row.param1);
  ShowMessage(game, u"反射が付与された", {}, kFrames);
  PlayEffectOn(game, ReflectionEffectOf(game, cast.target), cast.target, cast.wait);
}

void ApplyShieldToReflect(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  ReplaceGuard(game, cast.target, chr_flg::kReflect);
  AddToCounter(game, cast.target, status_counter::kReflect, cast.row.param1);
  // The shield is given up whole, whatever its size; the reflection gets param1 and does not grow
  // with what was lost.
  app.btl_chr_shield[cast.target] = 0;
}

void ApplyInvulnerable(gameSystem& game, Cast& cast) {
  ReplaceGuard(game, cast.target, chr_flg::kTimedInvulnerable);
  // Any power other than zero gives a count of 2, and zero gives 1.
  SetCounter(game, cast.target, status_counter::kTimedInvulnerable, cast.row.power != 0 ? 2 : 1);
}

void ApplyGuard14(gameSystem& game, Cast& cast) {
  ReplaceGuard(game, cast.target, chr_flg::kGuard14);
  SetCounter(game, cast.target, status_counter::kGuard14, 1);
}

void ApplyGuard36(gameSystem& game, Cast& cast) {
  // This guard's bit is in the third flag word, while ReplaceGuard writes to the first, so the
  // reset is made here by hand.
  BtlReflectAndMukouFlgReset(game, cast.target);
  BtlChrFlgSet3(game, cast.target, chr_flg3::kGuard36);
  SetCounter(game, cast.target, status_counter::kGuard36, 1);
}

void ApplyRegeneration(gameSystem& game, Cast& cast) {
  BtlChrFlgSet3(game, cast.target, chr_flg3::kRegeneration);
  // Holds the permanent mark in place of a number of turns.
  SetCounter(game, cast.target, status_counter::kRegeneration, status_counter::kPermanent);
}

void ApplyEvadeAttacks(gameSystem& game, Cast& cast) {
  BtlChrFlgSet(game, cast.target, chr_flg::kEvadesAttacks);
  SetCounter(game, cast.target, status_counter::kEvadesAttacks, cast.row.param1);
}

void ApplyStanceGuard(gameSystem& game, Cast& cast) {
  // Sets no counter, so nothing here limits how long the stance lasts.
  BtlChrFlgSet(game, cast.target, chr_flg::kStanceGuard);
}

void ApplyGuardBesideAlly(gameSystem& game, Cast& cast) {
  // Protects the user, although the cast also carries a target.
  BtlChrFlgSet(game, cast.user, chr_flg::kTurnGuard);
}

void ApplySubstitute(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The substitution is one flag for the whole battle, while the endurance below belongs to the
  // user alone.
  app.isMigawariUse = true;
  BtlChrFlgSet(game, cast.user, chr_flg::kEndures);
}

void ApplyShield(gameSystem& game, Cast& cast) { BtlShieldAdd(game, cast.target, cast.row.param1); }

void ApplyShieldByLevel(gameSystem& game, Cast& cast) {
  BtlShieldAdd(game, cast.target, PartyLevelOf(game));
}

void ApplyBorrowedShield(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlShieldAdd(game, cast.target, cast.row.param1);
  BtlChrFlgSet2(game, cast.target, chr_flg2::kNextTurnDamage);
  // The target owes back the shield it has just received. The debt adds up, so two casts with a
  // param1 of 10 leave 20 to come.
  app.next_turn_dam[cast.target] += cast.row.param1;
}

void ApplyFlameShield(gameSystem& game, Cast& cast) {
  BtlChrFlgSet3(game, cast.target, chr_flg3::kFlameShield);
  SetCounter(game, cast.target, status_counter::kFlameShield, cast.row.param1);
  ShowMessage(game, u"火炎盾(反撃「やけど」追加)の効果を得た");
}

void ApplyNullify(gameSystem& game, Cast& cast) {
  BtlChrFlgSet3(game, cast.target, chr_flg3::kNullify);
  SetCounter(game, cast.target, status_counter::kNullify, 1);
}

void ApplyBarrier(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlChrFlgSet3(game, cast.target, chr_flg3::kBarrier);
  // Overwrites the earlier value: a barrier of 5 followed by one of 3 leaves 3.
  app.kotei_hansya_num[cast.target] = cast.row.param1;
  ShowMessage(game, u"バリア(攻撃を受けると反撃)の効果を得た");
}

void ApplyFixedDamage(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlChrFlgSet3(game, cast.target, chr_flg3::kFixedDamage);
  SetCounter(game, cast.target, status_counter::kFixedDamage, 1);
  // Whole division, so the bonus grows by one every four levels: at level 10 a param1 of 5 gives 5
  // + 2 = 7. The flag is the target's, but this number is shared by the battle.
  app.turn_kotei_dam_num = cast.row.param1 + PartyLevelOf(game) / 4;
}

constexpr auto kStatusSupportRules = std::to_array<Rule>({
    {effect::kGuard36, ApplyGuard36},
    {effect::kRegeneration, ApplyRegeneration},
    {effect::kReflect, ApplyReflect},
    {effect::kGuard14, ApplyGuard14},
    {effect::kInvulnerable, ApplyInvulnerable},
    {effect::kGuardBesideAlly, ApplyGuardBesideAlly},
    {effect::kEvadeAttacks, ApplyEvadeAttacks},
    {effect::kSubstitute, ApplySubstitute},
    {effect::kCleanse, ApplyCleanse},
    {effect::kStanceGuard, ApplyStanceGuard},
    {effect::kCure, ApplyCure},
    {effect::kBorrowedShield, ApplyBorrowedShield},
    {effect::kFixedDamage, ApplyFixedDamage},
    {effect::kShieldByLevel, ApplyShieldByLevel},
    {effect::kShieldToReflect, ApplyShieldToReflect},
    {effect::kShield, ApplyShield},
    {effect::kFlameShield, ApplyFlameShield},
    {effect::kResistance, ApplyResistance},
    {effect::kNullify, ApplyNullify},
    {effect::kBarrier, ApplyBarrier},
    {effect::kStatusesToMana, ApplyStatusesToMana},
});

}  // namespace

void ApplyStatusSupport(gameSystem& game, Cast& cast) { RunRule(game, cast, kStatusSupportRules); }

}  // namespace cathedrion
