/*
 * Carries out the on-hit effects that steal, remove, invert or pass on what a battler carries.
 * ApplyBuffHit gives the cast to RunRule with a table that pairs effect kinds with handlers, and
 * the handlers work on per-battler arrays in gameLibWork. Strength and speed are raises, made of a
 * bit in btl_chr_stat, a stored change and a counter. Most other buffs are a bit in a flag word,
 * some with a counter, while the shield is a plain number. The parts of one buff have to change
 * together, and a value that moves to another battler has to be read before it is cleared.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/hit_rules.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/parameter_table.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// A buff that is one bit of a flag word, with the counter that measures it.
struct FlagBuff {
  // A pointer to member, so one record can name a flag word for whichever battler is indexed
  // later.
  PerBattler<int32_t> GameLib::*word;
  int32_t bit;
  // Stays at -1 for a buff without a counter, which makes RemoveFlagBuff and StealFlagBuff skip
  // the counter steps.
  int counter = -1;
};
constexpr FlagBuff kReflectBuff = {&GameLib::btl_chr_flg, chr_flg::kReflect,
                                   status_counter::kReflect};
constexpr FlagBuff kResistanceBuff = {&GameLib::btl_chr_flg3, chr_flg3::kResistance,
                                      status_counter::kResistance};

// What can be stolen, in the order in which a roll names it.
enum class Buff {
  // The values double as roll results and as indexes into kBuffNames, so both lists must keep the
  // same order. A roll of 4 is kShield and is announced as シールド.
  kStrength,
  kSpeed,
  kReflect,
  kResistance,
  kShield,
  kShieldKept,
  kNullify,
  kPoisonHeals,
  kBarrier,
  kFlameShield
};
constexpr std::array<std::u16string_view, 10> kBuffNames = {
    u"剛力",   u"俊足",   u"反射",   u"耐性",   u"シールド",
    u"盾維持", u"無効化", u"毒回復", u"バリア", u"火炎盾"};

// Strength, speed and shield are not flag buffs and would fall into the default as a flame shield.
// HasBuff and StealBuff sort those three out before they call this.
FlagBuff FlagOfBuff(Buff buff) {
  switch (buff) {
    case Buff::kReflect: return kReflectBuff;
    case Buff::kResistance: return kResistanceBuff;
    case Buff::kShieldKept: return {&GameLib::btl_chr_flg3, chr_flg3::kShieldKept};
    case Buff::kNullify:
      return {&GameLib::btl_chr_flg3, chr_flg3::kNullify, status_counter::kNullify};
    case Buff::kPoisonHeals: return {&GameLib::btl_chr_flg3, chr_flg3::kPoisonHeals};
    case Buff::kBarrier: return {&GameLib::btl_chr_flg3, chr_flg3::kBarrier};
    default: return {&GameLib::btl_chr_flg3, chr_flg3::kFlameShield, status_counter::kFlameShield};
  }
}

bool HasFlagBuff(gameSystem& game, int battler, const FlagBuff& buff) {
  return (game.gameLibWork.*buff.word)[battler] & buff.bit;
}

// False when the battler did not have it.
bool RemoveFlagBuff(gameSystem& game, int battler, const FlagBuff& buff) {
  // Leaving here also keeps the counter untouched when the bit is not set.
  if (!HasFlagBuff(game, battler, buff)) return false;
  (game.gameLibWork.*buff.word)[battler] &= ~buff.bit;
  // The counter goes with the bit, because StealFlagBuff adds to a counter and would otherwise
  // build on a leftover.
  if (buff.counter != -1) SetCounter(game, battler, buff.counter, 0);
  return true;
}

bool HasBuff(gameSystem& game, int battler, Buff buff) {
  auto& app = game.gameLibWork;
  switch (buff) {
    case Buff::kStrength: return app.btl_chr_stat[battler] & ailment::kStrengthUp;
    case Buff::kSpeed: return app.btl_chr_stat[battler] & ailment::kSpeedUp;
    case Buff::kShield: return app.btl_chr_shield[battler] > 0;
    default: return HasFlagBuff(game, battler, FlagOfBuff(buff));
  }
}

// Ends a raise, and returns how large it was.
int RemoveRaise(gameSystem& game, int battler, const Parameter& parameter) {
  // Copied first, since the calls below wipe the change that the caller wants to hand on.
  const int raise = ChangeOf(game, battler, parameter);
  ScaleChange(game, battler, parameter, 0);
  BtlStatFlgSet(game, battler, parameter.up_bit, bit_change::kClear);
  SetCounter(game, battler, parameter.counter, 0);
  return raise;
}

// False when the target has none to take.
bool StealRaise(gameSystem& game, Cast& cast, const Parameter& parameter) {
  auto& app = game.gameLibWork;
  // The bit decides, not the stored change, because a weakness sits in the same field and would
  // otherwise be taken as a raise.
  if (!(app.btl_chr_stat[cast.target] & parameter.up_bit)) return false;
  const int raise = RemoveRaise(game, cast.target, parameter);
  // A wait is taken from the cast just for a raise that really moves, so failed attempts cause no
  // delay.
  ChangeParameter(game, cast.user, parameter.raise, raise, cast.TakeWait(kStatusStagger));
  return true;
}

void StealFlagBuff(gameSystem& game, const Cast& cast, const FlagBuff& buff) {
  auto& app = game.gameLibWork;
  // Has to be read before RemoveFlagBuff sets the target's counter to 0.
  const int amount = buff.counter == -1 ? 0 : CounterOf(game, cast.target, buff.counter);
  RemoveFlagBuff(game, cast.target, buff);
  (game.gameLibWork.*buff.word)[cast.user] |= buff.bit;
  app.attack_hit_flg = true;
  // The stolen amount goes on top of whatever the user's counter already holds.
  if (buff.counter != -1) AddToCounter(game, cast.user, buff.counter, amount);
}

void StealBuff(gameSystem& game, Cast& cast, Buff buff) {
  auto& app = game.gameLibWork;
  if (buff == Buff::kStrength || buff == Buff::kSpeed) {
    StealRaise(game, cast, buff == Buff::kStrength ? kStrengthParameter : kSpeedParameter);
  } else if (buff == Buff::kShield) {
    // The whole shield moves in one step: with 30 on the target, the exchange leaves 0 there and
    // passes 30 to the user.
    BtlShieldAdd(game, cast.user, std::exchange(app.btl_chr_shield[cast.target], 0));
  } else {
    StealFlagBuff(game, cast, FlagOfBuff(buff));
  }
  if (buff == Buff::kResistance) PlayEffectOn(game, fx::kResistance, cast.user, cast.wait);
  if (buff == Buff::kBarrier) {
    // A barrier has no status counter, so its number travels separately here. Unlike a counter it
    // replaces the user's own number.
    app.kotei_hansya_num[cast.user] = std::exchange(app.kotei_hansya_num[cast.target], 0);
  }
}

// A random buff of the target's among the first `choices`, if it has one.
std::optional<Buff> PickBuff(gameSystem& game, int battler, int choices) {
  // The bound check comes first, so a `choices` above the number of names never turns into an
  // invalid Buff.
  const auto holds = [&](int index) {
    return index < std::ssize(kBuffNames) && HasBuff(game, battler, static_cast<Buff>(index));
  };
  // Without this test the loop below would never end for a target that holds none of the choices.
  // It also catches a `choices` of 0 or less, where the range is empty, before the modulo is
  // reached.
  if (std::ranges::none_of(std::views::iota(0, std::max(choices, 0)), holds)) return std::nullopt;
  int index = 0;
  // Rolls that name a buff the target lacks are thrown away. With 10 choices and only reflect and
  // barrier held, just 2 and 8 end the loop.
  do {
    index = srnd(game) % choices;
  } while (!holds(index));
  return static_cast<Buff>(index);
}

void AnnounceStolenBuffs(gameSystem& game, const Cast& cast, const std::vector<Buff>& stolen) {
  const auto name = [&](int nth) {
    return std::u16string(kBuffNames[static_cast<int>(stolen[nth])]);
  };
  // A card that does not aim at a single target gets a general message without buff names.
  if (cast.row.target != card_target::kOne) {
    ShowMessage(game, u"敵の有益効果を奪った", {}, kShortMessageFrames);
  } else {
    // Two stolen buffs are joined, as in 剛力・俊足, and for other counts the first one is named. The
    // list must not be empty, which the caller checks.
    ShowMessage(game, stolen.size() == 2 ? name(0) + u"・" + name(1) : name(0), u"を奪った",
                kShortMessageFrames);
  }
}

void ApplyStealBuffs(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // True when param3 is 10, the full list. With a param3 of 4 it is false, and PickBuff rolls only
  // among strength, speed, reflect and resistance.
  const bool any_buff = cast.row.param3 == std::ssize(kBuffNames);
  // A target with nothing to count leaves the hit flag, the message and the plan untouched.
  if (GetBtlBuffValue(game, cast.target, any_buff) < 1) return;
  app.attack_hit_flg = true;
  std::vector<Buff> stolen;
  // Counted anew on each pass, because StealBuff has just changed what the target holds.
  while (std::ssize(stolen) < cast.row.param1 &&
         GetBtlBuffValue(game, cast.target, any_buff) != 0) {
    const std::optional<Buff> buff = PickBuff(game, cast.target, cast.row.param3);
    // The count can be above zero while PickBuff finds nothing among the first param3 buffs, and
    // the loop would then make no progress.
    if (!buff) break;
    StealBuff(game, cast, *buff);
    stolen.push_back(*buff);
  }
  if (!stolen.empty()) AnnounceStolenBuffs(game, cast, stolen);
  RefreshPlan(game, cast.target);
}

void ApplyDevour(gameSystem& game, Cast& cast) {
  // Both thefts are stored before any message, so speed is tried even when strength was taken and
  // one message can cover both.
  const bool strength = StealRaise(game, cast, kStrengthParameter);
  const bool speed = StealRaise(game, cast, kSpeedParameter);
  if (strength) {
    ShowMessage(game, u"剛力", speed ? u"・俊足を奪われた" : u"を奪われた", kShortMessageFrames);
  } else if (speed) {
    ShowMessage(game, u"俊足を奪われた", {}, kShortMessageFrames);
  }
}

void ApplyStealRaises(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Twice the list size, so that the roll below gives each entry two results. With three entries,
  // kRolls is 6 and a remainder of 5 halves to entry 2.
  constexpr int kRolls = 2 * GDAT::chk_stup_list.size();
  app.attack_hit_flg = true;
  // A roll that hits a raise the target lacks is not counted and is simply repeated. The loop
  // therefore relies on every bit in kAnyUp being reachable through chk_stup_list, or it could not
  // run out.
  for (int stolen = 0;
       stolen < cast.row.param1 && (app.btl_chr_stat[cast.target] & ailment::kAnyUp);) {
    const int32_t bit = GDAT::chk_stup_list[srnd(game) % kRolls / 2].bit;
    // The result of the search is used unchecked, so each bit in chk_stup_list needs a matching
    // up_bit in kParameters.
    if (StealRaise(game, cast, *std::ranges::find(kParameters, bit, &Parameter::up_bit))) ++stolen;
  }
}

void ApplyInvertBuffs(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  for (const Parameter& parameter : kParameters) {
    if (!(app.btl_chr_stat[cast.target] & parameter.up_bit)) continue;
    // Turns a raise of 20 into a lowering of 20. The bits are swapped to match, and the counter is
    // not touched here, so the lowering takes over what was left of it.
    ScaleChange(game, cast.target, parameter, -1);
    BtlStatFlgSet(game, cast.target, parameter.up_bit, bit_change::kClear);
    BtlStatFlgSet(game, cast.target, parameter.down_bit, bit_change::kSet);
    QueueAmount(game, cast.target, 0, parameter.lowered_pop_up, cast.TakeWait(kNumberStagger));
  }
}

void ApplyDeepestDowns(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // This mark blocks the effect before the hit flag is set.
  if (app.btl_chr_flg3[cast.target] & chr_flg3::kMark27) return;
  for (const Parameter& parameter : kParameters) {
    if (app.btl_chr_stat[cast.target] & parameter.down_bit) {
      // ChangeOf gives access to the stored change itself, so this overwrites it. A lowering of
      // any size goes to the limit, while its bit and counter stay as they are.
      ChangeOf(game, cast.target, parameter) = -param_change::kLimit;
    }
  }
  if (app.btl_chr_stat[cast.target] & ailment::kMindDown) {
    app.btl_chr_add_mdef[cast.target] = -param_change::kLimit;
  }
  // Set even when the target had nothing lowered.
  app.attack_hit_flg = true;
}

void ApplyRemoveBuffs(gameSystem& game, Cast& cast) { BtlStatUpDelete(game, cast.target); }

void ApplyDispel(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const bool parameters_only = cast.row.param3 == card_mark::kVariantB;
  // Every step counts, whether or not the target held that boon, so the message always shows.
  // A raise is cleared only when held: weakness and slowness keep the same delta and counter.
  int steps = 0;
  for (const Parameter& parameter : {kStrengthParameter, kSpeedParameter}) {
    if (app.btl_chr_stat[cast.target] & parameter.up_bit) RemoveRaise(game, cast.target, parameter);
    ++steps;
  }
  if (!parameters_only) {
    RemoveFlagBuff(game, cast.target, kReflectBuff);
    RemoveFlagBuff(game, cast.target, kResistanceBuff);
    app.btl_chr_shield[cast.target] = 0;
    // Stands for reflect, resistance and shield. With strength and speed the total is 5, against 2
    // when only parameters are cleared.
    steps += 3;
  }
  app.attack_hit_flg = true;
  ShowMessage(game, parameters_only ? u"剛力・俊足が解除された" : u"ステータスアップ効果解除！");
  if (steps >= cast.row.power && cast.row.param3 == card_mark::kVariantA) {
    GiveMana(game, cast.user, cast.row.param1);
  }
}

void ApplyAbsorbDowns(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_stat[cast.target] & ailment::kAnyDown)) return;
  app.attack_hit_flg = true;
  if (app.btl_chr_stat[cast.target] & ailment::kStrengthDown) {
    // A lowering is stored as a negative number, so -15 is negated below into a raise of 15 for
    // the user. It is read before the ailment is switched off.
    const int weakness = app.btl_chr_add_str[cast.target];
    BtlStatusFlgOff(game, cast.target, ailment::kStrengthDown);
    ChangeParameter(game, cast.user, param_change::kStrengthUp, -weakness,
                    cast.TakeWait(kStatusStagger));
  }
  // Runs for any kind of lowering that passed the first check, not just for a slowed target.
  ChangeSpeedByCard(game, cast, cast.target, cast.TakeWait(kStatusStagger));
  RefreshPlan(game, cast.target);
}

void ApplyClearStatuses(gameSystem& game, Cast& cast) {
  // Has to be counted before the resets below, since the mana for a self-cast depends on it.
  const int ailments = GetBtlButStatValue(game, cast.target);
  BtlAllStatIjyouReset(game, cast.target);
  BtlStatUpDelete(game, cast.target);
  RemoveFlagBuff(game, cast.target,
                 {&GameLib::btl_chr_flg3, chr_flg3::kFlinch, status_counter::kFlinch});
  if (cast.row.param3 == card_mark::kVariantA && cast.target == cast.user) {
    GiveManaForStatuses(game, cast, ailments);
  }
}

void ApplyClearEverything(gameSystem& game, Cast& cast) {
  BtlChangeParameterClear(game, cast.target, false);
}

void PassLowering(gameSystem& game, Cast& cast, const Parameter& parameter) {
  auto& app = game.gameLibWork;
  // A raise on the target is ended first, so the lowering does not have to work against it.
  if (app.btl_chr_stat[cast.target] & parameter.up_bit) {
    BtlStatusFlgOff(game, cast.target, parameter.up_bit);
  }
  // Reads the user's own change, so the user's ailment may be removed only after this call.
  ChangeParameter(game, cast.target, parameter.lower, ChangeOf(game, cast.user, parameter),
                  cast.TakeWait(kStatusStagger));
}

void ApplyPassAilment(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Paired by index with kNames, so entries must be added to both.
  constexpr std::array kBits = {ailment::kStrengthDown, ailment::kSpeedDown, ailment::kPoison};
  constexpr std::array<std::u16string_view, 3> kNames = {u"脱力", u"鈍足", u"猛毒"};
  const auto held = [&](int32_t bit) { return (app.btl_chr_stat[cast.user] & bit) != 0; };
  // Guards the loop below, which would roll forever if the user held none of the three.
  if (std::ranges::none_of(kBits, held)) return;
  size_t pick = 0;
  do {
    pick = srnd(game) % kBits.size();
  } while (!held(kBits[pick]));

  if (kBits[pick] == ailment::kPoison) {
    Afflict(game, cast.target, param_change::kPoison,
            CounterOf(game, cast.user, status_counter::kPoison), cast.wait);
  } else {
    PassLowering(game, cast,
                 kBits[pick] == ailment::kSpeedDown ? kSpeedParameter : kStrengthParameter);
  }
  // Comes after the hand-over, because both branches above still read the user's values.
  BtlStatusFlgOff(game, cast.user, kBits[pick]);
  app.attack_hit_flg = true;
  ShowMessage(game, StringUtils::Format(u"{0}を擦り付けた", kNames[pick]), {}, kShortMessageFrames);
  RefreshPlan(game, cast.target);
}

void ApplyManaAgainstAiling(gameSystem& game, Cast& cast) {
  // param1 is the number of ailments needed, and the reward is 1 mana however many there are.
  if (GetButStatAllNum(game, cast.target) >= cast.row.param1) GiveMana(game, cast.user, 1);
}

constexpr auto kBuffHitRules = std::to_array<Rule>({
    {effect::kPassAilment, ApplyPassAilment},
    {effect::kInvertBuffs, ApplyInvertBuffs},
    {effect::kDeepestDowns, ApplyDeepestDowns},
    {effect::kStealRaises, ApplyStealRaises},
    {effect::kRemoveBuffs, ApplyRemoveBuffs},
    {effect::kDispel, ApplyDispel},
    {effect::kAbsorbDowns, ApplyAbsorbDowns},
    {effect::kClearStatuses, ApplyClearStatuses},
    {effect::kClearEverything, ApplyClearEverything},
    {effect::kStealBuffs, ApplyStealBuffs},
    {effect::kDevour, ApplyDevour},
    {effect::kManaAgainstAiling, ApplyManaAgainstAiling},
});

}  // namespace

void ApplyBuffHit(gameSystem& game, Cast& cast) { RunRule(game, cast, kBuffHitRules); }

}  // namespace cathedrion
