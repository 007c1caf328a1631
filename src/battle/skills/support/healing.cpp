/*
 * Resolves support effects that restore or move hit points, SP and AP, revive a battler or prepare
 * it for a fall. ApplyHealingSupport hands the cast and a table pairing effect kinds with handlers
 * to RunRule. A handler takes its numbers from cast.row, where param3 often selects the card
 * variant, and works on the shared battle state in game.gameLibWork. Plain healing goes out as a
 * request through Restore, QueueAmount or BtlSkillHealSet, while swapping, pooling and doping
 * write the hit point arrays directly.
 */
#include <algorithm>
#include <utility>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support.h"
#include "battle/skills/support/support_rules.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/parameters.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kHealStagger = 20;

// Stores the amount in btl_damage_point before making the request, then marks the cast as a hit.
// BtlDamageReqCtrl_O takes the wait before the kind, the reverse of this parameter list; both are
// plain ints here, so a mix-up would still compile.
void Restore(gameSystem& game, int battler, int64_t amount, int kind, int wait) {
  auto& app = game.gameLibWork;
  app.btl_damage_point = amount;
  BtlDamageReqCtrl_O(game, battler, amount, wait, kind);
  app.attack_hit_flg = true;
}

void ApplyHealPercent(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Variant A adds a random extra, and the + 1 lets param1 itself come up: power 30 with param1 10
  // heals 30 to 40 percent. Other variants draw no random number at all.
  const int percent =
      cast.row.power +
      (cast.row.param3 == card_mark::kVariantA ? SafeMod(srnd(game), cast.row.param1 + 1) : 0);
  Restore(game, cast.target,
          WithHealBonus(game, cast.user, BtlHpCalc(app.btl_chr_hp_max[cast.target], percent)),
          damage_kind::kPlain, cast.TakeWait(kHealStagger));
}

void ApplyRestoreSp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  Restore(
      game, cast.target,
      WithHealBonus(game, cast.user, BtlHpCalc(app.btl_chr_sp_max[cast.target], cast.row.power)),
      damage_kind::kSp, cast.TakeWait(kHealStagger));
}

// The percentage is param1 of the target's own maximum. Unlike ApplyHealPercent this adds no heal
// bonus, and it uses cast.wait as it stands instead of taking a staggered wait.
void ApplyHealByUserHp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  Restore(game, cast.target, BtlHpCalc(app.btl_chr_hp_max[cast.target], cast.row.param1),
          damage_kind::kPlain, cast.wait);
}

void ApplyCureAndHeal(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlStatusFlgOff(game, cast.target, ailment::kCurable);
  // The curable ailments go in either case; a positive param3 keeps whatever BtlBadStatusClear
  // would remove.
  if (cast.row.param3 <= 0) BtlBadStatusClear(game, cast.target);
  QueueAmount(game, cast.target, BtlHpCalc(app.btl_chr_hp_max[cast.target], cast.row.power),
              damage_kind::kStatus, cast.TakeWait(kDamageNumberFrames));
  app.attack_hit_flg = true;
}

void ApplyRestoreSpShare(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Leaving here means a doll takes no wait and does not turn the cast into a hit.
  if (IsDoll(game, cast.target)) return;
  QueueAmount(game, cast.target, BtlHpCalc(app.btl_chr_sp_max[cast.target], cast.row.param1),
              damage_kind::kSp, cast.TakeWait(kHealStagger));
  app.attack_hit_flg = true;
}

void ApplyRestoreAp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsDoll(game, cast.target)) return;
  // For AP the power is a flat amount, not a percentage of a maximum as in the hit point and SP
  // effects.
  QueueAmount(game, cast.target, cast.row.power, damage_kind::kAp, cast.TakeWait(kHealStagger));
  ShowMessage(game, u"ＡＰが回復した！");
  app.attack_hit_flg = true;
}

// Cures first, then queues three amounts, each with its own wait so that they are staggered. The
// hit point and SP amounts are the target's full maximums, not the part that is lacking; the AP
// maximum is asked for without naming a battler.
void ApplyFullRestore(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlStatusFlgOff(game, cast.target, ailment::kCurable);
  BtlBadStatusClear(game, cast.target);
  QueueAmount(game, cast.target, app.btl_chr_hp_max[cast.target], damage_kind::kPlain,
              cast.TakeWait(kStatusStagger));
  QueueAmount(game, cast.target, app.btl_chr_sp_max[cast.target], damage_kind::kSp,
              cast.TakeWait(kStatusStagger));
  QueueAmount(game, cast.target, MaxApGet(game), damage_kind::kFullAp,
              cast.TakeWait(kStatusStagger));
}

void ApplyLifeGift(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlSkillHealSet(game, cast.target, cast.row.param1, cast.TakeWait(kStatusStagger));
  // The user pays with the same param1 that went into the heal, unless it carries the flag that
  // ApplyNoSelfDamage sets. When the payment is skipped, no wait is taken for it either.
  if (!(app.btl_chr_flg2[cast.user] & chr_flg2::kNoSelfDamage)) {
    BtlCardSelfDamage(game, cast.user, cast.row.param1, cast.TakeWait(kStatusStagger),
                      damage_kind::kPlain, cast.card, true);
  }
  if (cast.row.param3 == card_mark::kVariantA) {
    ChangeSpeedByCard(game, cast, cast.target, cast.TakeWait(kStatusStagger));
  }
}

// Both values are read from btl_chr_hp_write and stored in btl_chr_hp, so the first assignment
// cannot spoil the second. Each side is capped by its own maximum: a user at 80 of 100 and a
// target at 30 of 50 end with 30 and 50.
void ApplySwapHp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.btl_chr_hp[cast.target] =
      std::min(app.btl_chr_hp_write[cast.user], app.btl_chr_hp_max[cast.target]);
  app.btl_chr_hp[cast.user] =
      std::min(app.btl_chr_hp_write[cast.target], app.btl_chr_hp_max[cast.user]);
  if (cast.row.param3 == card_mark::kVariantA) {
    BtlSkillHealSet(game, cast.user, cast.row.param1, cast.TakeWait(kStatusStagger));
  }
}

void ApplyDoping(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Worked out once, before the maximum changes, so the character's record and the battle copy
  // grow by the same number. Whole-number division drops the fraction: a maximum of 255 at power
  // 10 grows by 25.
  const int growth = app.btl_chr_hp_max[cast.target] * cast.row.power / 100;
  if (IsMember(game, cast.target)) MaxHpAdd(game, GetCharaID(game, cast.target), growth);
  app.btl_chr_hp_max[cast.target] += growth;
  // Current hit points rise by the same percentage of their own value, not by growth: with power
  // 10, a target at 120 of 250 ends at 132 of 275.
  app.btl_chr_hp[cast.target] += cast.row.power * app.btl_chr_hp_write[cast.target] / 100;
  BtlChrFlgSet2(game, cast.target, chr_flg2::kDoped);
  if (!IsEnemy(game, cast.target)) ++app.skill_doping_count[cast.target];
  Afflict(game, cast.target, param_change::kPoison, cast.row.param1, cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
  if (cast.row.param3 == card_mark::kVariantA) {
    ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.param2,
                    cast.TakeWait(kStatusStagger));
  }
}

// Adds up the party's hit points and deals them out evenly, with the remainder going to the target
// if it is standing. The sum must be complete before the second loop starts overwriting its terms.
// With three members at 100, 51 and 0, the pool is 151, the share 50 and the rest 1, so a standing
// target gets 51.
void ApplyPoolHp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  int pool = 0;
  for (int member = 0; member < PartyCount(game); ++member) {
    // A negative value counts as nothing, so a fallen member cannot shrink the pool.
    pool += std::max(app.btl_chr_hp[member], 0);
  }
  const int share = SafeDiv(pool, app.player_max);
  // The remainder operator needs its own guard, since dividing by a player_max of zero is
  // undefined.
  const int rest = app.player_max == 0 ? 0 : pool % app.player_max;
  for (int member = 0; member < PartyCount(game); ++member) {
    if (app.btl_chr_hp[member] < 1) {
      // Fallen members come back through BtlRevivalSet instead of a plain assignment. The value
      // passed is a hit point share with false as the last argument, where ApplyRevive passes the
      // card's power with true.
      BtlRevivalSet(game, member, share, false);
      continue;
    }
    // A share of nothing would leave a member standing without hit points.
    app.btl_chr_hp[member] = std::clamp(share + (member == cast.target ? rest : 0), 1,
                                        std::max(app.btl_chr_hp_max[member], 1));
    app.btl_chr_hp_write[member] = app.btl_chr_hp[member];
  }
  app.attack_hit_flg = true;
}

void ApplyRevive(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // A standing target is left alone, and the cast does not count as a hit on its account.
  if (app.btl_chr_hp[cast.target] > 0) return;
  app.attack_hit_flg = true;
  BtlRevivalSet(game, cast.target, cast.row.power, true);
  // The variant extras are for a party-side target other than the user.
  if (IsEnemy(game, cast.target) || cast.target == cast.user) return;
  if (cast.row.param3 == card_mark::kVariantA) {
    app.btl_chr_sp[cast.target] = app.btl_chr_sp_max[cast.target];
    app.btl_chr_sp_write[cast.target] = app.btl_chr_sp[cast.target];
    SaveSkillPoints(game, cast.target);
  } else if (cast.row.param3 == card_mark::kVariantC) {
    // Lowers the target's time count by param1 percent of a turn: with a turn length of 1000 and
    // param1 30 it drops by 300.
    app.btl_act_que_time_cnt[cast.target] -= TurnLength(game) * cast.row.param1 / 100;
    ShowHastenedMessage(game);
    ShowHastening(game, cast.target);
  }
}

void ApplyReviveRandom(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = true;
  if (IsEnemy(game, cast.target)) return;
  bool found = false;
  for (int member = 0; member < PartyCount(game); ++member) {
    if (app.btl_chr_hp_write[member] > 0) continue;
    // The first fallen member is taken without a roll, because exchange returns false once and the
    // condition stops there. Each later one replaces the choice half of the time, so with three
    // down the chances are 25, 25 and 50 percent. The choice is written to cast.target, so
    // whatever uses the cast afterwards sees the revived member.
    if (!std::exchange(found, true) || RollPercent(game, 50)) cast.target = member;
  }
  efe_pos_set(game, cast.target, 0);
  DoNotAwait(game, RequestEffectBetween(game, fx::kRandomRevival, cast.target, cast.target, 0));
  // With nobody down the choice is the standing target: reviving it would cut its hit points and
  // count it twice in the action order.
  if (app.btl_chr_hp[cast.target] < 1) BtlRevivalSet(game, cast.target, cast.row.power, true);
}

// Prepares a battler to return after a fall, with percent kept as the strength of that return. The
// granted flag is cleared so that an earlier revival does not stand against the new mark.
void MarkToComeBack(gameSystem& game, int battler, int percent) {
  auto& app = game.gameLibWork;
  app.btl_chr_flg3[battler] &= ~chr_flg3::kRevivalGranted;
  BtlChrFlgSet(game, battler, chr_flg::kComesBack);
  app.btl_chr_rerays_value[battler] = percent;
}

void ApplyComeBack(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsDoll(game, cast.target)) return;
  app.attack_hit_flg = true;
  // A weaker mark does not replace a stronger one: with 50 stored, a param1 of 30 changes nothing,
  // and an equal value is not marked again. Variant A overwrites in any case. The cast counts as a
  // hit either way.
  if (app.btl_chr_rerays_value[cast.target] < cast.row.param1 ||
      cast.row.param3 == card_mark::kVariantA) {
    MarkToComeBack(game, cast.target, cast.row.param1);
  }
}

// Fells the target on purpose after arranging its return. The mark, the saved hit points and the
// mana must be stored before BtlDeathSet, which would otherwise run without them. Here param3 is
// an amount of mana, not a variant mark.
void ApplyAfterlife(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsDoll(game, cast.target)) return;
  MarkToComeBack(game, cast.target, cast.row.param1);
  app.keep_raise_hp = app.btl_chr_hp_write[cast.target];
  app.raise_add_mana[cast.target] = cast.row.param3;
  app.raise_flg = true;
  app.isUseDeathSkill = true;
  BtlDeathSet(game, cast.target, knock_out::kOrdinary);
}

void ApplyLastStand(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.nonDeathFlg[cast.target] = true;
}

void ApplyCannotFall(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.TurnHusiFlg[cast.target] = true;
}

// Pairs effect kinds with handlers; a new healing effect needs an entry here to be reachable
// through ApplyHealingSupport. The array size is deduced from the list.
constexpr auto kHealingSupportRules = std::to_array<Rule>({
    {effect::kRevive, ApplyRevive},
    {effect::kRestoreSp, ApplyRestoreSp},
    {effect::kHealPercent, ApplyHealPercent},
    {effect::kComeBack, ApplyComeBack},
    {effect::kCureAndHeal, ApplyCureAndHeal},
    {effect::kHealByUserHp, ApplyHealByUserHp},
    {effect::kRestoreAp, ApplyRestoreAp},
    {effect::kRestoreSpShare, ApplyRestoreSpShare},
    {effect::kFullRestore, ApplyFullRestore},
    {effect::kLifeGift, ApplyLifeGift},
    {effect::kSwapHp, ApplySwapHp},
    {effect::kCannotFall, ApplyCannotFall},
    {effect::kDoping, ApplyDoping},
    {effect::kReviveRandom, ApplyReviveRandom},
    {effect::kPoolHp, ApplyPoolHp},
    {effect::kAfterlife, ApplyAfterlife},
    {effect::kLastStand, ApplyLastStand},
});

}  // namespace

void ApplyHealingSupport(gameSystem& game, Cast& cast) {
  RunRule(game, cast, kHealingSupportRules);
}

}  // namespace cathedrion
