/*
 * Plays a healing or support card on its target. ApplySupportCard first heals if the card is a
 * heal, then goes through the effect columns; for each one SelectColumn sets up the cast and
 * ApplySupportColumn offers it to the common rules and to every support group in a fixed order.
 * The same Cast passes through all of it, so its kind and its running wait carry over from step to
 * step. attack_hit_flg is cleared for each column, set by the effects that take hold, and read at
 * the end to decide whether to show a resistance.
 */
#include "battle/skills/support/support.h"

#include <array>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/cast.h"
#include "battle/skills/common_rules.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Removed by a full restore on top of what BtlBadStatusClear takes off; the bits are joined so
// that one call clears them all.
constexpr int32_t kCuredByRestoring = ailment::kPoison | ailment::kParalysed | ailment::kSealed |
                                      ailment::kFrozen | ailment::kPetrified;
constexpr int kWaitAfterHealDamage = 36;

// A full restore takes the place of the card's other effect, unless that is one of these.
constexpr std::array kOutrankFullRestore = {effect::kStrength,
                                            effect::kDefenceUp,
                                            effect::kHaste,
                                            effect::kMindUp,
                                            effect::kStrengthAndHaste,
                                            effect::kRaiseThree,
                                            effect::kGambleStrength,
                                            effect::kSlow,
                                            effect::kPoison,
                                            effect::kResistance,
                                            effect::kBind,
                                            effect::kStanceGuard,
                                            effect::kActAgain,
                                            effect::kMoreExperience,
                                            effect::kMoreGold,
                                            effect::kMoreSkillPoints,
                                            effect::kOncePerBattleWard,
                                            effect::kInvulnerable,
                                            effect::kAddCombo,
                                            effect::kGuard14,
                                            effect::kGuard36,
                                            effect::kRegeneration,
                                            effect::kHealByUserHp,
                                            effect::kCureAndHeal,
                                            effect::kRestoreSpShare,
                                            effect::kRaiseAll,
                                            effect::kRaiseAllToLimit,
                                            effect::kOverdrive,
                                            effect::kEvadeAttacks,
                                            effect::kComeBack};

// Returns what is left to heal.
int64_t ReviveOrRestore(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  // A fallen member is revived with the card's power and 0 is returned, so no heal is stacked on
  // the revival. A fallen battler who is not a member goes on to the restore below.
  if (app.btl_chr_hp[cast.target] < 1 && IsMember(game, cast.target)) {
    BtlRevivalSet(game, cast.target, cast.row.power, true);
    return 0;
  }
  BtlBadStatusClear(game, cast.target);
  BtlStatusFlgOff(game, cast.target, kCuredByRestoring);
  // The whole maximum, not just the missing part.
  return app.btl_chr_hp_max[cast.target];
}

// The first effect that matches decides the amount, so the order matters for a card that carries
// two of them. One branch also revives or cures, so call this once per heal.
int64_t BaseHeal(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  // Tested before everything else, so a blocked target is not revived or cured by ReviveOrRestore
  // either.
  if (app.btl_chr_flg3[cast.target] & chr_flg3::kHealBlock) return 0;
  if (cast.Has(effect::kHealFixed)) return cast.row.power;
  if (cast.Has(effect::kHealByUserHp)) {
    // A share of the user's maximum HP, while the gold and HP-and-SP heals take a share of the
    // target's.
    return BtlHpCalc(app.btl_chr_hp_max[cast.user], cast.row.power);
  }
  if (cast.Has(effect::kPayGoldToHeal)) {
    return BtlHpCalc(app.btl_chr_hp_max[cast.target], cast.row.power);
  }
  if (cast.Has(effect::kHealsAtTurnEnd)) return app.keep_power;
  if (cast.Has(effect::kReviveOrRestore)) return ReviveOrRestore(game, cast);
  if (cast.Has(effect::kHealHpAndSp)) {
    return BtlHpCalc(app.btl_chr_hp_max[cast.target], cast.row.param1);
  }
  if (cast.Has(effect::kPowerFromHpSpent)) return app.keep_use_hp_num;
  // A poisoning heal uses power as a flat amount, because its param3 already holds the poison that
  // HealTarget applies.
  return cast.Has(effect::kHealWithPoison) ? cast.row.power : app.keep_power;
}

void HealTarget(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int64_t amount = WithHealBonus(game, cast.user, BaseHeal(game, cast));
  BtlDamageReqCtrl_O(game, cast.target, amount, cast.TakeWait(kStatusStagger), damage_kind::kPlain);
  // The relic works for the party's healers only, and turns the healed amount, bonus included,
  // into damage to an enemy.
  if (!IsEnemy(game, cast.user) && HihouKoukaChk(game, relic::kDamageFromHealing, true) != 0) {
    BtlPlayerHealRanEmyDamage(game, static_cast<int>(amount), 0);
    // Replaces the running wait, so the steps that follow come after the relic's damage.
    cast.wait = kWaitAfterHealDamage;
  }
  app.btl_damage_point = 0;
  app.attack_hit_flg = true;

  if (cast.Has(effect::kHealHpAndSp)) {
    // SP has its own share in param2; param1 was already used for the HP by BaseHeal.
    BtlDamageReqCtrl(game, cast.target, BtlHpCalc(app.btl_chr_sp_max[cast.target], cast.row.param2),
                     damage_kind::kSp, kSpNumberFrames, cast.TakeWait(kStatusStagger));
  }
  if (cast.Has(effect::kPayGoldToHeal)) {
    PayGold(game, cast.row.param1);
    ShowMessage(game, StringUtils::Format(u"{0}ＧＯＬＤ払ってＨＰを回復した", cast.row.param1));
  } else if (cast.Has(effect::kHealWithPoison)) {
    Afflict(game, cast.target, param_change::kPoison, cast.row.param3, cast.wait);
  }
  BtlHihouStrUp(game, cast.target, cast.wait);
}

void ApplySupportColumn(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Cleared for each column, so a success in the first one cannot hide a failure in the second.
  app.attack_hit_flg = false;
  // A card with a full restore in one column and haste in the other keeps both. With a kind that
  // is not listed, that column becomes a full restore as well.
  if (cast.Has(effect::kFullRestore) && !IsListed(kOutrankFullRestore, cast.kind)) {
    cast.kind = effect::kFullRestore;
  }
  ApplyCommonKind(game, cast);
  ApplyHealingSupport(game, cast);
  ApplyParameterSupport(game, cast);
  ApplyOrderSupport(game, cast);
  ApplyStatusSupport(game, cast);
  ApplyManaSupport(game, cast);
  ApplyDrawSupport(game, cast);
  ApplyGraveyardSupport(game, cast);
  ApplyNewCardSupport(game, cast);
  ApplyHandSupport(game, cast);
  ApplyMarkSupport(game, cast);
}

}  // namespace

void ApplySupportCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.use_support_card_flg = true;
  // The heal comes before the columns, and a heal card still goes through them for its other
  // effects.
  if (cast.row.kind == card_kind::kHeal) HealTarget(game, cast);

  bool resisted = false;
  for (int column = 0; column < kEffectColumns; ++column) {
    SelectColumn(cast, column);
    // Taken before the call below, which may rewrite cast.kind to a full restore.
    const bool has_effect = cast.kind != effect::kNone && cast.kind != effect::kExile;
    ApplySupportColumn(game, cast);
    // Stays set for the later columns: after a resisted first column, a second one that has an
    // effect but does not take hold shows the message too, while an empty one stays silent.
    resisted |= cast.ending == Ending::kResisted;
    if (resisted && has_effect && !app.attack_hit_flg) ShowResisted(game, cast);
  }
}

int64_t WithHealBonus(gameSystem& game, int healer, int64_t amount) {
  // Multiplies before dividing, so small bonuses are not lost: 50 with 10 percent gives 55.
  // Fractions are dropped, so 7 with 10 percent stays 7.
  return amount + amount * BtlHealPowUpValue(game, healer) / 100;
}

}  // namespace cathedrion
