/*
 * Resolves thefts from enemies. BtlSkillStealSet turns the card's row into a Theft plan and runs
 * its attempts; each one rolls for success, picks a grade and takes the item of that grade if the
 * enemy still has it. steal_end_chk remembers the grades already taken from each enemy, and
 * steal_msg_idx numbers the attempts, pairing an item in steal_item_no with a text in steal_msg.
 */
#include "battle/skills/action/steal.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "data/shell_battle_tables.h"
#include "effects/components/components.h"
#include "effects/spawning.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The grades double as indices into the enemy's item columns, its steal_end_chk marks and the drop
// effect tables, so their values must stay 0, 1 and 2.
constexpr int kCommonItem = 0;
constexpr int kRareItem = 1;
constexpr int kVeryRareItem = 2;
constexpr int kItemGrades = 3;
constexpr float kDropEffectSeconds = 1.1f;
constexpr std::u16string_view kNothingToSteal = u"は盗める物がない";
constexpr std::u16string_view kTheftFailed = u"から盗めなかった";

// How a theft picks the grade of its item, in its param2.
namespace grade_rule {
constexpr int kByLuckAlone = 0;
constexpr int kAtLeastRare = 1;
constexpr int kRare = 2;
constexpr int kCommonThenRare = 3;
constexpr int kEachInTurn = 4;
constexpr int kRareThenVeryRare = 5;
}  // namespace grade_rule

struct Theft {
  int rule;
  int luck;
  int chance;
  int attempts = 1;
  // Both carry over from one attempt to the next.
  bool rare = false;
  bool very_rare = false;
};

Theft PlanTheft(const GDAT::CardRow& row, int chance) {
  Theft theft = {.rule = row.param2, .luck = row.param1, .chance = chance};
  if (theft.rule == grade_rule::kEachInTurn) theft.attempts = kItemGrades;
  if (theft.rule == grade_rule::kCommonThenRare) theft.attempts = 2;
  // Plans that go through several grades, and variant A, skip the success roll. This is decided
  // before the hit count below can change attempts, so hits alone do not make a theft sure.
  if (theft.attempts > 1 || row.param3 == card_mark::kVariantA) theft.chance = 100;
  if (row.effect_b == effect::kStealRarities) {
    return {
        .rule = grade_rule::kRareThenVeryRare, .luck = row.param1, .chance = 100, .attempts = 2};
  }
  // For this kind param1 holds the number of hits, so it cannot also be read as luck.
  if (row.kind == card_kind::kHits) {
    theft.attempts = row.param1;
    theft.luck = 0;
  }
  return theft;
}

void TryLuck(gameSystem& game, Theft& theft) {
  // Luck 2 tries for a very rare item first and falls back to the rare roll: 15% very rare, then
  // 25% of the other 85%, about 21%, rare. Luck 1 has just the 25%.
  if (theft.luck == 2 && RollPercent(game, 15)) {
    theft.very_rare = true;
  } else if ((theft.luck == 1 || theft.luck == 2) && !theft.rare) {
    theft.rare = RollPercent(game, 25);
  }
}

void ApplyGradeRule(gameSystem& game, Theft& theft, int attempt) {
  switch (theft.rule) {
    case grade_rule::kAtLeastRare:
      // Luck that has already found a better grade stands; otherwise 80% rare and 20% very rare.
      if (theft.rare || theft.very_rare) break;
      theft.rare = RollPercent(game, 80);
      theft.very_rare = !theft.rare;
      break;
    case grade_rule::kRare: theft.rare = true; break;
    case grade_rule::kCommonThenRare: theft.rare = attempt != 0; break;
    case grade_rule::kEachInTurn:
      // Attempts 0, 1 and 2 match the grade numbers. Plain assignment overrides whatever luck has
      // set.
      theft.rare = attempt == kRareItem;
      theft.very_rare = attempt == kVeryRareItem;
      break;
    case grade_rule::kRareThenVeryRare:
      theft.rare |= attempt == 0;
      theft.very_rare |= attempt != 0;
      break;
    default: break;
  }
}

bool TakesGradesInTurn(const Theft& theft) {
  return theft.rule == grade_rule::kCommonThenRare || theft.rule == grade_rule::kEachInTurn;
}

int RollGrade(gameSystem& game, Theft& theft, int attempt) {
  int roll = srnd(game) % 100;
  TryLuck(game, theft);
  ApplyGradeRule(game, theft, attempt);
  // A roll of 0 makes the first attempt common unless a grade flag has been set.
  if (attempt == 0 && TakesGradesInTurn(theft)) roll = 0;
  if (theft.very_rare) return kVeryRareItem;
  if (theft.rare) return kRareItem;
  // The named rules have settled the grade by now, so the split below serves other values of
  // param2: 0 to 79 common, 80 to 94 rare, 95 to 99 very rare.
  if (theft.rule == grade_rule::kByLuckAlone || roll < 80) return kCommonItem;
  return roll < 95 ? kRareItem : kVeryRareItem;
}

void ShowStolenItem(gameSystem& game, int battler, int item, int grade) {
  auto& app = game.gameLibWork;
  efe_pos_set(game, battler, 0);
  const auto [x, y, z] = app.efe_pos;
  const auto drop = efe_particle_set_sub(game, BtlDropItemEffectNoGet(item, grade), x / 100.0f,
                                         y / 100.0f, z / 100.0f, 180, 1, 1, 0, {}, {}, {}, 0, true,
                                         ObjectSortingLayerLineIdxGet(game, battler));
  if (drop) EndEffectAfter(drop, kDropEffectSeconds);
  --game.req_efe_idx2;
  if (!IsBtlEffectDrawOk(game)) app.item_drop_efe_req_flg = true;
}

// Returns why nothing was taken, or an empty text.
std::u16string_view AttemptTheft(gameSystem& game, int battler, Theft& theft, int attempt) {
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  const auto taken = std::span(app.steal_end_chk[enemy]).first(kItemGrades);
  const auto items =
      std::span(app.monster_dat_tbl[enemy]).subspan(monster_column::kFirstItem, kItemGrades);
  const bool carries_nothing = std::ranges::count(items, -1) == kItemGrades;
  if (IsDoll(game, battler) || std::ranges::count(taken, true) == kItemGrades) {
    return kNothingToSteal;
  }
  if (!RollPercent(game, theft.chance)) {
    // A failed roll against an enemy with no items marks its grades as taken, so later attempts
    // stop at the check above without rolling.
    if (!carries_nothing) return kTheftFailed;
    std::ranges::fill(taken, true);
    return kNothingToSteal;
  }

  const int grade = RollGrade(game, theft, attempt);
  // Cleared first, so that an attempt ending in the next check leaves no item in its slot.
  app.steal_item_no[app.steal_msg_idx] = -1;
  // A grade that is gone or was never carried is not replaced by another one; the attempt simply
  // fails.
  if (taken[grade] || items[grade] == -1) {
    return TakesGradesInTurn(theft) || carries_nothing ? kNothingToSteal : kTheftFailed;
  }
  app.steal_item_no[app.steal_msg_idx] = items[grade];
  taken[grade] = true;
  ShowStolenItem(game, battler, items[grade], grade);
  // Just the last planned attempt asks for this effect, and then only if it succeeds.
  if (attempt == theft.attempts - 1) app.item_steal_efe_req_flg = true;
  return {};
}

}  // namespace

void BtlSkillStealSet(gameSystem& game, int battler, int, int chance) {
  auto& app = game.gameLibWork;
  Theft theft = PlanTheft(RowInUse(game), chance);
  // steal_msg_idx is not reset here, so thefts from several targets share the kMaxThefts slots,
  // and attempts beyond them are dropped.
  for (int attempt = 0; attempt < theft.attempts && app.steal_msg_idx < kMaxThefts;
       ++attempt, ++app.steal_msg_idx) {
    // Must come before AttemptTheft, which uses the enemy's number as an index. The attempt still
    // uses up its slot.
    if (!IsEnemy(game, battler)) continue;
    const std::u16string_view failure = AttemptTheft(game, battler, theft, attempt);
    if (failure.empty()) {
      BtlStealItemSet(game);
    } else {
      app.steal_msg[app.steal_msg_idx] = BtlChrNameGet(game, battler).append(failure);
    }
  }
}

void BtlStealItemSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.steal_msg_idx < kMaxThefts) app.steal_msg[app.steal_msg_idx].clear();
}

int BtlDropItemEffectNoGet(int item, int grade) {
  // Negative numbers have a table of their own. The grade is used as an index unchecked and must
  // be from 0 to 2.
  if (item < 0) return itemEfeNoTbl[grade];
  return item < item::kFirstEventItem ? aceEfeNoTbl[grade] : eveEfeNoTbl[grade];
}

}  // namespace cathedrion
