/*
 * Gives battlers ailments, times them and takes them away again. A timed status is a bit in one of
 * four words per battler, plus a counter kept as three numbers: elapsed turns, a start and an end.
 * Ageing compares the elapsed turns with start and end and rolls a chance, while counting down
 * treats the end as the amount left, which for poison, strength down and speed down is also their
 * size. Both finish in EndStatus, which clears bit and counter together. BtlBadStatusSet lowers
 * attack_hit_flg before it tries anything, and for poison the flag then tells whether it landed.
 */
#include "battle/flow/status/ailments.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <utility>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/messages.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// A bit number, not a mask, because BtlStatusIjyouSet does the shift itself.
constexpr int kPoisonBitNumber = 9;
// A hand slot with this count is skipped by the turn-end countdown and left out of the ailment
// total.
constexpr int kLockedForGood = 999;

// Returns a reference, so callers can clear bits in place. A word number other than the three flag
// words falls through to the status word.
int32_t& StatusWord(GameLib& app, int battler, int word) {
  switch (word) {
    case status_word::kFlg: return app.btl_chr_flg[battler];
    case status_word::kFlg2: return app.btl_chr_flg2[battler];
    case status_word::kFlg3: return app.btl_chr_flg3[battler];
    default: return app.btl_chr_stat[battler];
  }
}

// The status word goes through BtlStatusFlgOff because its bits can have parameter changes that
// must be zeroed too; the flag words just lose the bits.
void EndStatus(gameSystem& game, int battler, int counter, int32_t bits, int word) {
  if (word == status_word::kStat) {
    BtlStatusFlgOff(game, battler, bits);
  } else if (word >= status_word::kFlg && word <= status_word::kFlg3) {
    // The range test above relies on kFlg, kFlg2 and kFlg3 being consecutive numbers.
    StatusWord(game.gameLibWork, battler, word) &= ~bits;
  }
  // Needed even after BtlStatusFlgOff, whose table has no entry for the strength and speed
  // counters.
  BtlStatusCounterSet(game, battler, counter, 0, 0);
}

// True when the battler has the status, which is then counted down.
bool CountDown(gameSystem& game, int battler, const TimedStatus& status) {
  // Without the bit the counter stays untouched, so a status that the battler doesn't have cannot
  // count below zero.
  if (!(StatusWord(game.gameLibWork, battler, status.word) & status.bits)) return false;
  BtlStatusCounterCtrlDown(game, battler, status.counter, status.bits, status.word);
  return true;
}

// Wears down the binding and the locked hand slots, which are held once for the whole party. A
// binding flagged by isSelfSokubakuSet is not shortened.
void LoosenPartyLocks(GameLib& app) {
  if (app.btl_sokubaku_cnt > 0 && !app.isSelfSokubakuSet) --app.btl_sokubaku_cnt;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    auto& turns = app.btl_tefuda_lock_cnt[slot];
    // The decrement comes last in the condition, so open slots (0) and permanent ones (999) are
    // never reduced. A slot at 2 drops to 1 and stays locked; at 1 it drops to 0, falls through
    // and is emptied, and the number of locked slots goes down with it.
    if (turns <= 0 || turns == kLockedForGood || --turns > 0) continue;
    app.btl_ply_tefuda_card[slot] = kNoCard;
    --app.btl_tefuda_lock_idx;
  }
}

// The relic blocks one ailment per battle. Blocking marks it as spent, so asking is not free of
// side effects.
bool RelicWardsOff(gameSystem& game, int battler) {
  if (!IsBtlPlayer(game, battler) || HihouKoukaChk(game, relic::kFirstAilmentBlocked) == 0)
    return false;
  if (GetBtlHihouData(game, relic::kFirstAilmentBlocked) == relic_mark::kSpentForBattle)
    return false;
  BtlHihouUseEffectReq(game, relic::kFirstAilmentBlocked);
  BtlHihouDataUpdate(game, relic::kFirstAilmentBlocked, relic_mark::kSpentForBattle);
  return true;
}

// The counter's end value holds the charges left. With 2 charges the first use leaves 1 and keeps
// the flag; the second leaves 0 and clears it.
bool UseResistanceCharge(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_flg3[battler] & chr_flg3::kResistance)) return false;
  const int left = app.btl_stat_chk_max_cnt[battler][status_counter::kResistance] - 1;
  BtlStatusCounterSet(game, battler, status_counter::kResistance, left, left);
  if (left <= 0) app.btl_chr_flg3[battler] &= ~chr_flg3::kResistance;
  return true;
}

// Kills a poisoned battler once its poison reaches the relic's threshold, which doubles in a boss
// battle: 20 becomes 40. A threshold of 0 or less means no effect. The new poison total must
// already be stored in the counter.
void KillByPoisonRelic(gameSystem& game, int battler) {
  int lethal = HihouKoukaChk(game, relic::kPoisonKills);
  if (IsBossBattle(game)) lethal *= 2;
  const auto& app = game.gameLibWork;
  if (lethal <= 0 || app.btl_stat_chk_max_cnt[battler][status_counter::kPoison] < lethal) return;
  BtlDeathSet(game, battler, knock_out::kOrdinary);
  BtlHihouUseEffectReq(game, relic::kPoisonKills);
}

void Poison(gameSystem& game, int battler, int amount, int wait) {
  auto& app = game.gameLibWork;
  BtlStatusIjyouSet(game, battler, kPoisonBitNumber);
  // BtlBadStatusSet lowered this flag beforehand and BtlStatusIjyouSet raises it unless the poison
  // was warded off, so a low flag here means resisted and no amount is added.
  if (!app.attack_hit_flg) {
    BtlDamageReqCtrl(game, battler, 0, damage_kind::kResisted, kDamageNumberFrames, wait, false, 0);
    return;
  }
  // Poison stacks: 3 on top of 4 gives 7. Start and end are equal because poison is counted down
  // rather than ended by chance.
  const int total = amount + app.btl_stat_chk_max_cnt[battler][status_counter::kPoison];
  BtlStatusCounterSet(game, battler, status_counter::kPoison, total, total);
  // An enemy's poison earns no points while isSelfButStatSet is up; a party member's is counted
  // either way.
  if (!IsEnemy(game, battler) || !app.isSelfButStatSet) CountAilmentPoints(game, battler, amount);
  if (IsEnemy(game, battler)) KillByPoisonRelic(game, battler);
  PlayStatusEffect(game, fx::kPoison, battler, wait, app.poisonEfeReqFlg);
}

// Notes that the actor gave itself an ailment. is_new goes up only if the ailment wasn't there
// yet, and the turn end then skips its countdown, so a fresh ailment doesn't lose a point at once.
// This must run before the status bit is set, or nothing would look new.
void MarkSelfGiven(gameSystem& game, int battler, int32_t status, bool& is_new) {
  auto& app = game.gameLibWork;
  if (battler != ActingBattler(game)) return;
  app.isSelfButStatSet = true;
  if (!(app.btl_chr_stat[battler] & status)) is_new = true;
}

// std::popcount accepts only unsigned types, hence the cast.
int CountBits(int32_t bits) { return std::popcount(static_cast<uint32_t>(bits)); }

}  // namespace

// Overwrites the counter and sets its age back to zero. Callers that want to stack must add the
// old end value themselves, as Poison and HirumuSet do. Both limits are capped at kPermanent, so a
// large sum becomes permanent instead of overflowing the small counter.
void BtlStatusCounterSet(gameSystem& game, int battler, int counter, int start, int end) {
  auto& app = game.gameLibWork;
  end = std::min(end, status_counter::kPermanent);
  app.btl_chr_stat_counter[battler][counter] = 0;
  app.btl_stat_chk_start_cnt[battler][counter] = std::min(start, status_counter::kPermanent);
  app.btl_stat_chk_max_cnt[battler][counter] = end;
  // The mission is given the enemy's new poison total, not the amount just added.
  if (counter == status_counter::kPoison && IsEnemy(game, battler)) {
    PanelMissionCounterSet(game, mission::kPoisonGiven, end);
  }
}

// The chance rises in equal steps from start to end. With start 2 and end 5 the step is 100 / 4 =
// 25, so turn 1 cannot end the status and turns 2 to 5 end it with 25, 50, 75 and 100 percent.
bool BtlStatusCounterCtrl(gameSystem& game, int battler, int counter, int32_t bits, int word) {
  constexpr int kLeastChance = 6;
  auto& app = game.gameLibWork;
  const int start = app.btl_stat_chk_start_cnt[battler][counter];
  const int end = app.btl_stat_chk_max_cnt[battler][counter];
  int8_t& elapsed = app.btl_chr_stat_counter[battler][counter];
  // A permanent status doesn't age, so its elapsed count stays where it is.
  if (end != status_counter::kPermanent) ++elapsed;
  if (elapsed < start) return false;

  const int chance = (elapsed - start + 1) * SafeDiv(100, end - start + 1);
  // Chances below 6 count as none: with start 1 and end 20 the step is 5, so the first turn cannot
  // end the status and the second has 10 percent. At 25 percent, rolls 0 to 74 keep it and 75 to
  // 99 end it.
  if (chance < kLeastChance || srnd(game) % 100 < 100 - chance) return false;
  EndStatus(game, battler, counter, bits, word);
  return true;
}

// Here the end value is the amount left, and neither start nor elapsed turns play a part. A
// permanent status isn't reduced.
bool BtlStatusCounterCtrlDown(gameSystem& game, int battler, int counter, int32_t bits, int word) {
  int8_t& left = game.gameLibWork.btl_stat_chk_max_cnt[battler][counter];
  if (left != status_counter::kPermanent) --left;
  // A status can be left with nothing to count (a poison mark that lands after the poison was
  // resisted). Waiting for exactly 0 would keep it, with a negative amount, for 256 turn ends.
  if (left > 0) return false;
  EndStatus(game, battler, counter, bits, word);
  return true;
}

// The bit is read again for each entry, so a status that an earlier entry has just cleared is not
// aged.
void AgeStatuses(gameSystem& game, int battler, std::span<const TimedStatus> statuses) {
  for (const auto& [word, bits, counter] : statuses) {
    if (StatusWord(game.gameLibWork, battler, word) & bits)
      BtlStatusCounterCtrl(game, battler, counter, bits, word);
  }
}

void BtlTurnEndStatCounterUpdate(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  // A reference into the counters, so the reads below see the values after the countdown.
  const auto& left = app.btl_stat_chk_max_cnt[battler];
  // The self-given flag is tested first, which skips the countdown altogether for an ailment the
  // battler gave itself this turn.
  if (!app.isSelfDaturyokuSet &&
      CountDown(game, battler,
                {status_word::kStat, ailment::kStrengthDown, status_counter::kStrength})) {
    // The lowering shrinks with its counter: 3 left becomes 2 and the change goes from -3 to -2.
    // When the status ends, EndStatus has zeroed the counter, so the change becomes 0.
    app.btl_chr_add_str[battler] = -left[status_counter::kStrength];
  }
  if (!app.isSelfDonsokuSet &&
      CountDown(game, battler, {status_word::kStat, ailment::kSpeedDown, status_counter::kSpeed})) {
    app.btl_chr_add_agl[battler] = -left[status_counter::kSpeed];
  }
  if (!app.isSelfDokuSet)
    CountDown(game, battler, {status_word::kStat, ailment::kPoison, status_counter::kPoison});
  CountDown(game, battler, {status_word::kFlg2, chr_flg2::kPanic, status_counter::kPanic});
  CountDown(game, battler, {status_word::kFlg3, chr_flg3::kFlinch, status_counter::kFlinch});
  if (!IsEnemy(game, battler)) LoosenPartyLocks(app);
}

// Touches the bits alone. To remove an ailment with its counter and parameter change, use
// BtlStatusFlgOff.
void BtlStatFlgSet(gameSystem& game, int battler, int32_t bits, int mode) {
  int32_t& status = game.gameLibWork.btl_chr_stat[battler];
  status = mode == bit_change::kSet ? status | bits : status & ~bits;
}

// A resisted ailment leaves attack_hit_flg as it was, so the caller has to lower it first to learn
// the outcome. The check spends a resistance charge even if the battler already has this ailment.
void BtlStatusIjyouSet(gameSystem& game, int battler, int bit_number, int /*chance*/) {
  if (IsStatusNonDown(game, battler, true)) return;
  game.gameLibWork.btl_chr_stat[battler] |= 1 << bit_number;
  game.gameLibWork.attack_hit_flg = true;
}

int BtlStatusIjyouRandomValueGet(int /*battler*/, int /*bit_number*/, int chance) { return chance; }

void BtlBadStatusSet(gameSystem& game, int battler, int kind, int amount, int /*chance*/, int wait,
                     int miss_flag, int /*extra_count*/) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = false;
  if (kind == param_change::kPoison) {
    MarkSelfGiven(game, battler, ailment::kPoison, app.isSelfDokuSet);
    Poison(game, battler, amount, wait);
    return;
  }
  // Kinds outside the run of lowerings are dropped, with attack_hit_flg left low.
  if (kind < param_change::kSpeedDown || kind > param_change::kDefenceDown) return;
  // Marked before LowerParameter, because MarkSelfGiven judges by the status bit as it was before
  // this lowering.
  if (kind == param_change::kSpeedDown)
    MarkSelfGiven(game, battler, ailment::kSpeedDown, app.isSelfDonsokuSet);
  if (kind == param_change::kStrengthDown)
    MarkSelfGiven(game, battler, ailment::kStrengthDown, app.isSelfDaturyokuSet);
  LowerParameter(game, battler, kind, amount, wait, miss_flag);
}

// Flinching stacks: 1 turn on top of 2 leaves 3, counted down at turn ends.
void HirumuSet(gameSystem& game, int battler, int wait, int turns) {
  auto& app = game.gameLibWork;
  BtlChrFlgSet3(game, battler, chr_flg3::kFlinch);
  turns += app.btl_stat_chk_max_cnt[battler][status_counter::kFlinch];
  BtlStatusCounterSet(game, battler, status_counter::kFlinch, turns, turns);
  BtlMessageReq2(game, u"ひるませた！", kMessageFrames, false);
  CountAilmentPoints(game, battler, turns);
  PlayStatusEffect(game, fx::kFlinch, battler, wait, app.hirumiEfeReqFlg);
  BtlPlyAnimationSet(game, battler, party_motion::kDamage, 0, 0);
}

// The relic is asked first, so a lowering that it blocks costs no resistance charge. Call this
// once per lowering, since either protection is used up by the answer; use_charges spares only the
// charges.
bool IsStatusNonDown(gameSystem& game, int battler, bool use_charges) {
  return RelicWardsOff(game, battler) || (use_charges && UseResistanceCharge(game, battler));
}

// The table lists ailments whose counters are reset here. The parameter counters aren't among
// them, so callers that clear raises or lowerings reset those themselves.
void BtlStatusFlgOff(gameSystem& game, int battler, int32_t bits) {
  static constexpr std::array<std::pair<int32_t, int>, 8> kCounters{{
      {ailment::kPoison, status_counter::kPoison},
      {ailment::kParalysed, status_counter::kParalysed},
      {ailment::kCursed, status_counter::kCursed},
      {ailment::kFrozen, status_counter::kFrozen},
      {ailment::kDazed, status_counter::kDazed},
      {ailment::kFavoured, status_counter::kFavoured},
      {ailment::kSealed, status_counter::kSealed},
      {ailment::kPetrified, status_counter::kPetrified},
  }};
  auto& app = game.gameLibWork;
  app.btl_chr_stat[battler] &= ~bits;
  for (const auto& [bit, counter] : kCounters) {
    if (bits & bit) BtlStatusCounterSet(game, battler, counter, 0, 0);
  }
  // Gives the model its normal animation speed back after petrification.
  if (bits & ailment::kPetrified) SetModelSpeed(game, Btl74IdxGet(game, battler), game.ply_speed);

  // Raise and lowering share one signed change, so clearing either bit sets the whole change to 0.
  // Mind covers two changes.
  if (bits & (ailment::kSpeedUp | ailment::kSpeedDown)) app.btl_chr_add_agl[battler] = 0;
  if (bits & (ailment::kStrengthUp | ailment::kStrengthDown)) app.btl_chr_add_str[battler] = 0;
  if (bits & (ailment::kDefenceUp | ailment::kDefenceDown)) app.btl_chr_add_def[battler] = 0;
  if (bits & (ailment::kMindUp | ailment::kMindDown))
    app.btl_chr_add_mnd[battler] = app.btl_chr_add_mdef[battler] = 0;
}

void BtlBadStatusClear(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  // Lifts negative changes to 0 and leaves raises alone: -3 becomes 0, +2 stays +2.
  for (auto* changes :
       {&app.btl_chr_add_agl, &app.btl_chr_add_str, &app.btl_chr_add_def, &app.btl_chr_add_mnd}) {
    (*changes)[battler] = std::max<int16_t>((*changes)[battler], 0);
  }
  app.btl_chr_stat[battler] &= ~ailment::kAnyDown;
}

void BtlAllStatIjyouReset(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  BtlStatusFlgOff(game, battler, ailment::kCurable);
  BtlBadStatusClear(game, battler);
  // Flinch and panic live in the flag words, which BtlStatusFlgOff doesn't reach.
  EndStatus(game, battler, status_counter::kFlinch, chr_flg3::kFlinch, status_word::kFlg3);
  EndStatus(game, battler, status_counter::kPanic, chr_flg2::kPanic, status_word::kFlg2);
  app.btl_chr_flg3[battler] &= ~chr_flg3::kCaptured;
  app.turn_init_dam_num[battler] = 0;
  app.turn_init_dam_invoker[battler] = kNoBattler;
}

void PoisonEfeReq(gameSystem& game, int battler, int wait) {
  if (IsBtlEffectDrawOk(game)) PlayEffectOn(game, fx::kPoison, battler, wait);
}

// Counts kinds, not amounts: strength down, poison and flinch together give 3, however strong they
// are.
int GetBtlButStatValue(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  return CountBits(app.btl_chr_stat[battler] &
                   (ailment::kStrengthDown | ailment::kSpeedDown | ailment::kPoison)) +
         CountBits(app.btl_chr_flg3[battler] & (chr_flg3::kFlinch | chr_flg3::kCaptured)) +
         CountBits(app.btl_chr_flg2[battler] & chr_flg2::kPanic);
}

int GetBtlChrButStatTotalCount(gameSystem& game, int battler) {
  static constexpr std::array<TimedStatus, 5> kWeighed{{
      {status_word::kStat, ailment::kStrengthDown, status_counter::kStrength},
      {status_word::kStat, ailment::kSpeedDown, status_counter::kSpeed},
      {status_word::kStat, ailment::kPoison, status_counter::kPoison},
      {status_word::kFlg3, chr_flg3::kFlinch, status_counter::kFlinch},
      {status_word::kFlg2, chr_flg2::kPanic, status_counter::kPanic},
  }};
  auto& app = game.gameLibWork;
  // Binding and hand locks are kept for the party as a whole, so they are added whichever battler
  // is asked about. Strength 2, poison 3, binding 1 and a slot locked for 2 turns make 8.
  int total = app.btl_sokubaku_cnt;
  for (const auto& [word, bits, counter] : kWeighed) {
    if (StatusWord(app, battler, word) & bits) total += app.btl_stat_chk_max_cnt[battler][counter];
  }
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const int turns = app.btl_tefuda_lock_cnt[slot];
    if (app.btl_ply_tefuda_card[slot] == kLockedSlot && turns != kLockedForGood) total += turns;
  }
  return total;
}

// Lowerings are stored as negative changes, so subtracting them yields a positive sum: changes of
// -2 and -1 with 4 poison give 7.
int GetButStatAllNum(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const int32_t status = app.btl_chr_stat[battler];
  int total = 0;
  if (status & ailment::kStrengthDown)
    total -= app.btl_chr_add_str[battler] + app.btl_chr_add_str2[battler];
  if (status & ailment::kSpeedDown)
    total -= app.btl_chr_add_agl[battler] + app.btl_chr_add_agl2[battler];
  if (status & ailment::kPoison)
    total += app.btl_stat_chk_max_cnt[battler][status_counter::kPoison];
  return total;
}

int BtlStatusUpDownCountGet(gameSystem& game, int battler, int mode) {
  return CountBits(game.gameLibWork.btl_chr_stat[battler] &
                   (mode == 0 ? ailment::kAnyUp : ailment::kAnyDown));
}

// Having all the down bits isn't enough; each change must also sit at the lower limit.
bool IsBtlAllStatusDown(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  return (app.btl_chr_stat[battler] & ailment::kAnyDown) == ailment::kAnyDown &&
         std::ranges::all_of(ParameterChanges(game, battler),
                             [](int change) { return change == -param_change::kLimit; });
}

bool ChkEmyStatDown(gameSystem& game) {
  return std::ranges::any_of(EnemyBattlers(game), [&](int battler) {
    return game.gameLibWork.btl_chr_stat[battler] & ailment::kStrengthDown;
  });
}

bool IsBtlSkillLock(gameSystem& game) {
  return game.gameLibWork.btl_chr_stat[ActingBattler(game)] & ailment::kSealed;
}

// Items are barred by the seal that bars skills, by a neighbouring doll of the locking kind, or by
// the rank tested here.
bool IsBtlItemLock(gameSystem& game) {
  constexpr int kRankWithoutItems = 2;
  return IsBtlSkillLock(game) ||
         BtlHitogataRinsetuCountGet(game, ActingBattler(game), doll::kLocksItems) > 0 ||
         IsThisTougijyouRank(game, kRankWithoutItems);
}

}  // namespace cathedrion
