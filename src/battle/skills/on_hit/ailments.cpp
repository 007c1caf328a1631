/*
 * Carries out the ailment side of a card's hit: poison, flinch, hand locks, panic, capture and
 * forced discards. ApplyAilmentHit hands the cast to RunRule with a table pairing effect ids with
 * handlers, and each handler reads its numbers from cast.row, whose params change meaning from one
 * handler to the next. Results go into the shared battle state in gameLibWork, while cast.ending
 * and attack_hit_flg record how the hit turned out. Handlers that queue several visuals call
 * TakeWait for each one.
 */
#include <algorithm>
#include <string>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/hit_rules.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/relic_counters.h"
#include "data/card_tables.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Works only for a user in the back row. Poison is applied once per hit, so a SkillHitNum of 3
// gives three separate Afflict calls of param3 each, and 0 gives none.
void ApplyPoisonFromBackRow(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.btl_chr_pos[cast.user] != battle_row::kBack) return;
  for (int hit = 0; hit < app.SkillHitNum; ++hit) {
    Afflict(game, cast.target, param_change::kPoison, cast.row.param3,
            cast.TakeWait(kStatusStagger));
  }
}

void ApplyPoisonMark(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  Afflict(game, cast.target, param_change::kPoison, 0, cast.wait);
  app.attack_hit_flg = false;
}

void ApplySlowAndPoisonMark(gameSystem& game, Cast& cast) {
  Afflict(game, cast.target, param_change::kSpeedDown, -cast.row.param1,
          cast.TakeWait(kStatusStagger));
  // Must come last: it leaves attack_hit_flg false whatever the slow did before it.
  ApplyPoisonMark(game, cast);
}

void ApplyGrowPoison(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_stat[cast.target] & ailment::kPoison)) return;
  const int poison = CounterOf(game, cast.target, status_counter::kPoison);
  // param1 is a percentage with the fraction dropped: poison 5 at 50 adds 2, and poison 1 adds 0.
  // The second bound keeps the current count plus the addition from passing kPermanent.
  Afflict(game, cast.target, param_change::kPoison,
          std::min(poison * cast.row.param1 / 100, status_counter::kPermanent - poison), cast.wait);
}

void ApplySpreadPoison(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  for (const int enemy : EnemiesWith(game, app.btl_chr_hp)) {
    // The target is the source of the poison count, so it is left out of the spread.
    if (enemy == cast.target) continue;
    if (IsStatusNonDown(game, enemy, true)) {
      // A resisting enemy also takes a wait, and the loop goes on to the others.
      ResistDrawRequest(game, enemy, cast.TakeWait(kStatusStagger));
      continue;
    }
    BtlStatusFlgOff(game, enemy, ailment::kPoison);
    Afflict(game, enemy, param_change::kPoison,
            CounterOf(game, cast.target, status_counter::kPoison), cast.TakeWait(kStatusStagger));
    app.attack_hit_flg = true;
  }
}

// Shared by all the flinch rules. On resistance it sets only the ending and leaves attack_hit_flg
// as it was.
void TryFlinch(gameSystem& game, Cast& cast, int turns) {
  auto& app = game.gameLibWork;
  if (IsStatusNonDown(game, cast.target, true)) {
    cast.ending = Ending::kResisted;
    return;
  }
  HirumuSet(game, cast.target, cast.wait, turns);
  app.attack_hit_flg = true;
}

void ApplyFlinch(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  TryFlinch(game, cast, cast.row.param1);
  if (cast.row.param3 == card_mark::kVariantA) {
    ChangeSpeedByCard(game, cast, cast.target, cast.TakeWait(kStatusStagger));
  }
  // Tests the shared flag, not TryFlinch's result, so a flag already true on entry also replaces
  // kResisted.
  if (app.attack_hit_flg) cast.ending = Ending::kAsItStands;
}

void ApplyFlinchAtLowHp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Here param1 is the HP limit, inclusive, so the turn count comes from param3 instead.
  if (app.btl_chr_hp_write[cast.user] <= cast.row.param1) TryFlinch(game, cast, cast.row.param3);
}

void ApplyFlinchWhenPoisoned(gameSystem& game, Cast& cast) {
  if (CounterOf(game, cast.target, status_counter::kPoison) >= cast.row.param1) {
    TryFlinch(game, cast, 1);
  }
}

void ApplyExileNonAttacks(gameSystem& game, Cast& cast) { TryFlinch(game, cast, 1); }

void ApplyLockSlot(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsStatusNonDown(game, cast.target, false)) {
    cast.ending = Ending::kResisted;
    return;
  }
  // Searches from the last slot down, skipping locked ones: with the last two locked, the third
  // from last is taken. A fully locked hand ends at -1 and nothing changes.
  int slot = kHandSlots - 1;
  while (slot >= 0 && app.btl_ply_tefuda_card[slot] == kLockedSlot) --slot;
  if (slot < 0) return;

  // Overwrites whatever card value the slot held; no copy is kept here.
  app.btl_ply_tefuda_card[slot] = kLockedSlot;
  app.btl_tefuda_lock_cnt[slot] = cast.amount;
  app.btl_tefuda_lock_idx = slot;
  ShowMessage(game, u"手札をロックされた", {}, kShortMessageFrames);
  PlayScreenEffect(game, fx::kHandLock);
  // The hand is the party's, whoever was aimed at.
  CountAilmentPoints(game, GetBtlForwardChrIdx(game), cast.amount);
}

void ApplyPanic(gameSystem& game, Cast& cast) {
  BtlChrFlgSet2(game, cast.target, chr_flg2::kPanic);
  AddToCounter(game, cast.target, status_counter::kPanic, cast.row.param1);
  // Only the wording changes for a side-wide card; the flag and counter above are set for
  // cast.target alone.
  const std::u16string whom = cast.row.target == card_target::kSide
                                  ? u"味方全体に"
                                  : BtlChrNameGet(game, cast.target) + u"は";
  ShowMessage(game, whom, u"手札のカードコストが０～４になる効果を付与された", kShortMessageFrames);
  if (!IsEnemy(game, cast.target)) CountAilmentPoints(game, cast.target, cast.row.param1);
}

void ApplyCapture(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlChrFlgSet3(game, cast.target, chr_flg3::kCaptured);
  // Assigned, not added: a second capture replaces both the amount and the invoker.
  app.turn_init_dam_num[cast.target] = cast.row.param1;
  app.turn_init_dam_invoker[cast.target] = cast.user;
  ShowMessage(game,
              StringUtils::Format(u"{0}は捕縛効果を付与された", BtlChrNameGet(game, cast.target)));
  PlayEffectOn(game, fx::kCapture, cast.target, cast.TakeWait(kNumberStagger));
}

void ApplyForceDiscards(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The array is indexed by EnemyOf's result rather than by battler index, hence the IsEnemy check
  // first.
  if (IsEnemy(game, cast.user)) app.btl_emy_tefuda_delete_flg[EnemyOf(game, cast.user)] = true;
  ShowMessage(game, u"毎ターン手札をランダムに２枚捨てる効果が付与された");
}

// A new ailment effect needs an entry here to be reached. Several ids may share one handler, as
// the three plain poison marks do.
constexpr auto kAilmentHitRules = std::to_array<Rule>({
    {effect::kFlinch, ApplyFlinch},
    {effect::kPoisonMark, ApplyPoisonMark},
    {effect::kVenomMark, ApplyPoisonMark},
    {effect::kToxinMark, ApplyPoisonMark},
    {effect::kSlowAndPoisonMark, ApplySlowAndPoisonMark},
    {effect::kFlinchAtLowHp, ApplyFlinchAtLowHp},
    {effect::kPoisonFromBackRow, ApplyPoisonFromBackRow},
    {effect::kGrowPoison, ApplyGrowPoison},
    {effect::kSpreadPoison, ApplySpreadPoison},
    {effect::kFlinchWhenPoisoned, ApplyFlinchWhenPoisoned},
    {effect::kExileNonAttacks, ApplyExileNonAttacks},
    {effect::kLockSlot, ApplyLockSlot},
    {effect::kForceDiscards, ApplyForceDiscards},
    {effect::kCapture, ApplyCapture},
    {effect::kPanic, ApplyPanic},
});

}  // namespace

void ApplyAilmentHit(gameSystem& game, Cast& cast) { RunRule(game, cast, kAilmentHitRules); }

}  // namespace cathedrion
