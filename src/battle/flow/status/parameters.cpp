/*
 * Changes the four battle parameters of a battler and moves its place in the action order. Real
 * changes go through BtlStatusChangeCtrl or BtlBadStatusSet, mostly with a growing wait so that
 * they appear one after another. Card speed effects run through SpeedChange, which can instead
 * write the bare numbers for a preview. The rest shifts action times, recalculates an enemy's
 * planned damage and compares two forecasts of the order.
 */
#include "battle/flow/status/parameters.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/enemy/behaviour_table.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/effect_kinds.h"
#include "data/card_tables.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The four lowerings in the order in which they are shown.
constexpr std::array kLowerings{param_change::kSpeedDown, param_change::kStrengthDown,
                                param_change::kDefenceDown, param_change::kMindDown};
// Delay between two parameters of one change: four lowerings start at wait, wait + 12, wait + 24
// and wait + 36.
constexpr int kParameterStagger = 12;

// A card's change of speed on a battler, made for real or written bare for a preview.
class SpeedChange {
 public:
  SpeedChange(gameSystem& game, int target, int card, int wait, bool use)
      : game_(game),
        speed_(game.gameLibWork.btl_chr_add_agl),
        actor_(ActingBattler(game)),
        target_(target),
        card_(card),
        wait_(wait),
        use_(use) {}

  void Make(int kind) {
    const auto& app = game_.gameLibWork;
    const int power = RowOf(card_).power;
    const int first = RowOf(card_).param1;
    const int second = RowOf(card_).param2;
    // A card has one parameter for each of its two effects. If this kind is the card's first
    // effect, param1 belongs to it, otherwise param2.
    const int own = RowOf(card_).effect_a == kind ? first : second;
    const bool other_form = RowOf(card_).param3 == card_mark::kVariantA;
    switch (kind) {
      case effect::kHaste: return Raise(target_, other_form ? first : power);
      case effect::kHasteBoth: Raise(target_, power); return Raise(actor_, first, kStatusStagger);
      case effect::kSelfSpeed:
        // Variant A turns into a loss only in real use and without tobaku_hit_flg; a preview shows
        // the gain.
        return use_ && other_form && !app.tobaku_hit_flg ? Lower(own) : Raise(target_, own);
      case effect::kReverseChangeOrHaste:
      case effect::kRallyFromMiddleRow: return Raise(target_, first);
      case effect::kHastePerChange: return Raise(target_, app.turn_change_cnt + first);
      case effect::kStrengthAndHaste: return Raise(target_, power);
      // The preview writes the end result: from a change of -3 it adds 4, which leaves exactly 1.
      case effect::kLifeGift: return Raise(target_, use_ ? 1 : 1 - speed_[target_]);
      case effect::kAbsorbDowns: return AbsorbSlowness();
      case effect::kExileHandForBoost:
        // Real use counts the cards already exiled. A preview has to predict that number, as one
        // less than keep_tefuda_num.
        return Raise(target_, first * (use_ ? app.all_jyogai_num : app.keep_tefuda_num - 1));
      case effect::kReverseDowns: return Reverse();
      case effect::kSlow:
      case effect::kBoostWithPoison: return Lower(own);
      case effect::kSlowAndWeaken: return LowerWithStrength(power, first);
      case effect::kSlowAfterChange: return Lower(first);
      // This case and the three after it write the number directly whether or not the change is
      // real, so no wait or limit applies to them here.
      case effect::kClearStatuses: speed_[target_] = 0; return;
      case effect::kStealBuffs: return Steal();
      case effect::kBribeWeaken: speed_[target_] -= first; return;
      case effect::kStrengthForSlowness: speed_[target_] -= second; return;
    }
  }

 private:
  void Raise(int battler, int amount, int delay = 0) {
    if (use_) {
      RaiseParameter(game_, battler, param_change::kSpeedUp, amount, wait_ + delay);
    } else {
      speed_[battler] += amount;
    }
  }

  // Takes a positive amount and turns the sign for the status call. The preview subtracts it in
  // full, without looking at a limit.
  void Lower(int amount) {
    if (use_) {
      BtlBadStatusSet(game_, target_, param_change::kSpeedDown, -amount, 100, wait_, 1);
    } else {
      speed_[target_] -= amount;
    }
  }

  void LowerWithStrength(int speed, int strength) {
    Lower(speed);
    // The loss of strength is left out of a preview, since this class previews speed alone.
    if (use_)
      BtlBadStatusSet(game_, target_, param_change::kStrengthDown, -strength, 100,
                      wait_ + kStatusStagger, 1);
  }

  // Removes the target's change, and returns what it was.
  int TakeChange() {
    const int change = std::exchange(speed_[target_], 0);
    if (use_) BtlStatusFlgOff(game_, target_, ailment::kSpeedDown);
    return change;
  }

  void AbsorbSlowness() {
    // Acts only on a target marked as slowed, so a speed gain is not touched. A change of -4
    // becomes 0 on the target and +4 for the actor.
    if (game_.gameLibWork.btl_chr_stat[target_] & ailment::kSpeedDown) Raise(actor_, -TakeChange());
  }

  // The change must be cleared before the opposite is added: -3 goes to 0 and then to +3. Without
  // the clearing it would end at 0.
  void Reverse() { Raise(target_, -TakeChange()); }

  void Steal() {
    speed_[actor_] += speed_[target_];
    speed_[target_] = 0;
  }

  gameSystem& game_;
  // Refers to the battle's own array, so a preview alters live values. Nothing in this class puts
  // them back.
  PerBattler<int16_t>& speed_;
  int actor_, target_, card_, wait_;
  bool use_;
};

}  // namespace

// The positions match the raising modes 0 to 3, but not the lowering ones, where mind is 6 and
// defence is 7. Don't add an index to kSpeedDown.
std::array<int, 4> ParameterChanges(const gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  return {app.btl_chr_add_agl[battler], app.btl_chr_add_str[battler], app.btl_chr_add_def[battler],
          app.btl_chr_add_mnd[battler]};
}

void RaiseParameter(gameSystem& game, int battler, int mode, int amount, int wait) {
  BtlStatusChangeCtrl(game, battler, amount, wait, mode, 0, 0, 0, param_change::kLimit, 1, false);
}

// The amount has to be negative already, and the limit is passed as -99 to match.
bool LowerParameter(gameSystem& game, int battler, int mode, int amount, int wait, int miss_flag) {
  return BtlStatusChangeCtrl(game, battler, amount, wait, mode, 0, 0, 0, -param_change::kLimit,
                             miss_flag, false);
}

void BtlAllParameterUpSet(gameSystem& game, int battler, int amount, int wait) {
  RaiseParameter(game, battler, param_change::kSpeedUp, amount, wait);
  RaiseParameter(game, battler, param_change::kStrengthUp, amount, wait + kParameterStagger);
}

int BtlAllParameterDownSet(gameSystem& game, int battler, int amount, int chance, int wait,
                           int /*mode*/, int miss_flag) {
  // One roll decides for all four: a chance of 30 passes on 0 to 29, and 100 passes on any roll.
  if (srnd(game) % 100 >= chance) return 0;
  int hits = 0;
  for (int lowering : kLowerings) {
    // The amount arrives positive and is negated here, while BtlRandParameterDownSet passes on its
    // amount as it is and needs a negative one.
    hits += LowerParameter(game, battler, lowering, -amount, wait, miss_flag);
    wait += kParameterStagger;
  }
  // Set once the roll has passed, even if none of the four lowerings took hold.
  game.gameLibWork.attack_hit_flg = true;
  return hits;
}

void BtlRandParameterDownSet(gameSystem& game, int battler, int amount, int chance, int wait,
                             int /*mode*/, int miss_flag) {
  if (srnd(game) % 100 >= chance) return;
  const int pick = srnd(game) % std::ssize(kLowerings);
  // The wait depends on the pick, so a parameter appears at the moment it would have in a lowering
  // of all four: mind, the last, 36 later.
  LowerParameter(game, battler, kLowerings[pick], amount, wait + pick * kParameterStagger,
                 miss_flag);
  game.gameLibWork.attack_hit_flg = true;
}

int BtlRandomChgStatsGet(gameSystem& game, int battler, int mode) {
  constexpr int kRaise = 0;
  constexpr int kLower = 1;
  constexpr int kTries = 101;
  const auto changes = ParameterChanges(game, battler);
  const auto has_room = [&](int change) {
    // Turning the sign lets one test serve both directions: when lowering, -99 becomes 99 and has
    // no room, while +99 has plenty.
    return (mode == kLower ? -change : change) < param_change::kLimit;
  };
  if (std::ranges::none_of(changes, has_room)) return -1;

  // The tries are limited because in the other modes each parameter with room may already be
  // flagged, and the loop would not end. A run of unlucky picks can also give -1.
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int pick = srnd(game) % std::ssize(changes);
    if (has_room(changes[pick]) &&
        (mode == kRaise || mode == kLower || !game.gameLibWork.turn_stat_up_flg[pick]))
      return pick;
  }
  return -1;
}

void BtlHihouStrUp(gameSystem& game, int battler, int wait) {
  const int amount = HihouKoukaChk(game, relic::kStrengthWhenHealed, true);
  if (amount != 0) RaiseParameter(game, battler, param_change::kStrengthUp, amount, wait);
}

void BtlSkillStatSpdChangeSet(gameSystem& game, int battler, int card, int wait, bool use) {
  // The first of these that the card carries decides.
  static constexpr std::array kKinds{effect::kHaste,
                                     effect::kHasteBoth,
                                     effect::kSelfSpeed,
                                     effect::kReverseChangeOrHaste,
                                     effect::kHastePerChange,
                                     effect::kRallyFromMiddleRow,
                                     effect::kStrengthAndHaste,
                                     effect::kLifeGift,
                                     effect::kAbsorbDowns,
                                     effect::kExileHandForBoost,
                                     effect::kReverseDowns,
                                     effect::kSlow,
                                     effect::kSlowAndWeaken,
                                     effect::kSlowAfterChange,
                                     effect::kBoostWithPoison,
                                     effect::kClearStatuses,
                                     effect::kStealBuffs,
                                     effect::kBribeWeaken,
                                     effect::kStrengthForSlowness};
  // The list order is the priority, so a card with two of these effects gets one speed change. The
  // life gift is passed over unless the card is variant A, and the search then goes on.
  const auto kind = std::ranges::find_if(kKinds, [&](int candidate) {
    return HasEffect(card, candidate) &&
           (candidate != effect::kLifeGift || RowOf(card).param3 == card_mark::kVariantA);
  });
  if (kind != kKinds.end()) SpeedChange(game, battler, card, wait, use).Make(*kind);
}

void Hasten(gameSystem& game, int battler, int percent, bool show_relic) {
  if (!IsEnemy(game, battler))
    percent += percent * HihouKoukaChk(game, relic::kStrongerTimeShifts, show_relic) / 100;
  int32_t& time = game.gameLibWork.btl_act_que_time_cnt[battler];
  // A smaller time means an earlier action. With a turn length of 200, 45 percent takes off 90,
  // but never past the earliest time allowed.
  time = std::max(time - percent * TurnLength(game) / 100, EarliestActionTime(game));
}

void BtlSkillKasokuSet(gameSystem& game, int battler, int card, bool show_relic) {
  Hasten(game, battler, RowOf(card).param1, show_relic);
}

void BtlSkillKouchokuSet(gameSystem& game, int battler, int card, bool show_relic) {
  Delay(game, battler, RowOf(card).param1, show_relic);
}

void BtlSkillQuickSet(gameSystem& game, int battler, int card) {
  int32_t& time = game.gameLibWork.btl_act_que_time_cnt[battler];
  const bool only_when_near = RowOf(card).power == 1;
  // With a power of 1 the card works only within half a turn: at a turn length of 100, a time of
  // 50 becomes 0 and 51 stays.
  if (!only_when_near || time <= TurnLength(game) / 2) time = 0;
}

void BtlEmyKeepActionDamageReset(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  // Must come before EnemyOf, whose result is used as an index into the enemy plans.
  if (!IsEnemy(game, battler)) return;
  auto& plan = app.btl_emy_act_keep[EnemyOf(game, battler)];
  const NextTurnView next_turn(game, battler);
  // The damage calculation gets neither action nor skill as an argument, so the planned ones are
  // put into the shared selection first.
  app.btlAction = plan[enemy_plan::kAction];
  app.selectSkillIdx = plan[enemy_plan::kSkill];
  plan[enemy_plan::kDamage] = GetBtlEmyKeepDamage(game, battler);
}

void ActMoveChgChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Each new place can be paired once, so a battler that appears several times is matched in
  // order. If it stood at 1 and 4 and now stands at 2 and 4, the first icon is marked and the
  // second is not.
  PerBattler<bool> matched{};
  for (int old_place = 1; old_place <= kShownForecast; ++old_place) {
    auto& icon = app.keep_act_order_tbl[old_place];
    for (int place = 1; place <= kShownForecast; ++place) {
      if (matched[place] || app.btl_act_order_tbl[place] != icon[order_icon::kBattler]) continue;
      matched[place] = true;
      if (place != old_place) icon[order_icon::kPlace] = old_place;
      break;
    }
  }
}

void BtlSkillCriticalChk(int /*battler*/, int /*target*/, bool /*vibrate*/) {}

// The text is taken by value and moved out again, so returning it makes no further copy.
std::u16string BtlSkillTextChgChk(int /*card*/, int /*line*/, std::u16string text) { return text; }

}  // namespace cathedrion
