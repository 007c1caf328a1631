/*
 * Decides who acts next by counting time. Each battler has a count in `btl_act_que_time_cnt` that
 * falls by its speed on every tick; once a living battler's count is below 1 it is ready, and
 * `btl_act_que_tbl` is sorted so that the lowest count stands first. After acting, a battler has a
 * turn's length added to its count, shortened or stretched by cards and relics. The forecast plays
 * the same functions through on the live tables and then restores them. All lengths are multiples
 * of `btlChrAverageSpd`, so `BtlActQueInit` has to run first.
 */
#include "battle/flow/status/action_order.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/object_requests.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// A battler of average speed needs 40 ticks for a turn. With an average of 10 a turn is 400 long,
// and a battler of speed 20 is through it in 20 ticks.
constexpr int kTicksPerTurn = 40;
constexpr int kTicksBetweenFirstActions = 6;
constexpr int kMaxTicks = 201;

// The part of the queue that holds the living.
std::span<int16_t> LivingQueue(GameLib& app) {
  // The living must stand at the front of the table for this to hold, which
  // `BtlActQueTblIdxDelete` sees to. The clamp keeps the length within the table whatever the two
  // counts say.
  return std::span(app.btl_act_que_tbl)
      .first(std::clamp(app.btl_chr_max - app.btl_chr_death, 0, kMaxBattlers));
}

// Not a stable sort, and the order in which it leaves ties is part of the rules.
template <typename Before>
void ExchangeSort(std::span<int16_t> battlers, Before before) {
  // Ties can change places. Sorting 5a, 5b, 3 upwards swaps 5a with 3 and gives 3, 5b, 5a, so a
  // library sort in its place could change who acts first.
  for (size_t i = 0; i < battlers.size(); ++i) {
    for (size_t j = i + 1; j < battlers.size(); ++j) {
      if (before(battlers[j], battlers[i])) std::swap(battlers[i], battlers[j]);
    }
  }
}

// The battlers with the two sides taking turns, the party first, each in the order given.
std::vector<int16_t> Interleave(gameSystem& game, std::span<const int16_t> battlers) {
  std::array<std::vector<int16_t>, 2> sides;
  // `IsEnemy` serves as the index: 0 is the party's list and 1 the enemies'.
  for (int16_t battler : battlers) sides[IsEnemy(game, battler)].push_back(battler);
  std::vector<int16_t> order;
  // Once the shorter side runs out, the other fills the rest: party A, B, C and enemy X give A, X,
  // B, C.
  for (size_t rank = 0; order.size() < battlers.size(); ++rank) {
    for (const auto& side : sides) {
      if (rank < side.size()) order.push_back(side[rank]);
    }
  }
  return order;
}

std::vector<int16_t> PresentBattlers(gameSystem& game) {
  std::vector<int16_t> battlers;
  std::ranges::copy(PartyBattlers(game), std::back_inserter(battlers));
  std::ranges::copy(EnemyBattlers(game), std::back_inserter(battlers));
  return battlers;
}

void TickTimeCounters(GameLib& app) {
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    // The fallen, frozen and petrified do not count down, so their counts stand still.
    if (app.btl_chr_hp[battler] < 1 ||
        (app.btl_chr_stat[battler] & (ailment::kFrozen | ailment::kPetrified)))
      continue;
    const int speed = app.btl_chr_agl[battler] + app.btl_chr_agl2[battler] +
                      app.btl_chr_agl3[battler] + app.btl_chr_add_agl[battler] +
                      app.btl_chr_add_agl2[battler];
    int32_t& time = app.btl_act_que_time_cnt[battler];
    // At least 1 comes off however far the speed has been lowered, so a slowed battler still gets
    // its turn, and the count stops at 0.
    time = std::max(time - std::max(speed, 1), 0);
  }
}

}  // namespace

int TurnLength(const gameSystem& game) { return kTicksPerTurn * game.gameLibWork.btlChrAverageSpd; }

int EarliestActionTime(const gameSystem& game) { return -TurnLength(game) / 2; }

void BtlActQueInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The average comes first because the starting counts set by `BtlActQueDataSet` are multiples of
  // it.
  app.btlChrAverageSpd = BtlChrAverageSpdGet(game);
  std::fill_n(app.btl_act_que_time_cnt.begin(), app.btl_chr_max, 0);
  BtlActQueDataSet(game);
}

int BtlChrAverageSpdGet(gameSystem& game) {
  const auto battlers = PresentBattlers(game);
  int sum = 0;
  for (int battler : battlers) sum += game.gameLibWork.btl_chr_agl[battler];
  return SafeDiv(sum, std::ssize(battlers));
}

void BtlActQueDataSet(gameSystem& game, int /*mode*/) {
  game.gameLibWork.btl_act_que_tbl[0] = 0;
  BtlActQueTblInit(game);
  BtlActQueTimeCntInit(game);
}

void BtlActQueTblInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  auto battlers = PresentBattlers(game);
  // Sorted fastest first, then dealt out by side. Party speeds 9 and 12 against enemies 8 and 15
  // give 12, 15, 9, 8: the party opens even against a faster enemy.
  ExchangeSort(battlers, [&](int a, int b) { return app.btl_chr_agl[a] > app.btl_chr_agl[b]; });
  std::ranges::copy(Interleave(game, battlers), app.btl_act_que_tbl.begin());
}

void BtlActQueTimeCntInit(gameSystem& game, int /*mode*/) {
  auto& app = game.gameLibWork;
  int time = 0;
  // With an average of 10, the first battlers start at 0, 60, 120 and so on, so the first is ready
  // at once.
  for (int battler : Interleave(game, LivingQueue(app))) {
    app.btl_act_que_time_cnt[battler] = time;
    time += kTicksBetweenFirstActions * app.btlChrAverageSpd;
  }
}

// Lets time pass until someone is ready. The ready check only ever raises `act_chr_flg`, so the
// flag must be cleared before the call; if it is still set, or someone is ready already, no tick
// passes.
void BtlActQueCtrl(gameSystem& game, bool is_turn_end, bool is_forecast) {
  auto& app = game.gameLibWork;
  if (!is_turn_end && !is_forecast) return;
  BtlActiveTurnChrChk(game);
  if (app.act_chr_flg) return;

  for (int tick = 0; tick < kMaxTicks; ++tick) {
    TickTimeCounters(app);
    BtlActiveTurnChrChk(game);
    if (!app.act_chr_flg) continue;
    // Icons slide only when the turn really passes; a forecast must not move them.
    if (!is_forecast) {
      for (auto& icon : app.keep_act_order_tbl) icon[order_icon::kMoving] = 1;
    }
    return;
  }
  // When 201 ticks bring nobody forward, for instance because all who are left are frozen, the
  // flag is raised anyway and the queue keeps its order. Its first battler is then taken, and the
  // battle does not stall.
  app.act_chr_flg = true;
}

void BtlActiveTurnChrChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Petrified battlers are never ready, but a frozen one is if its count was already below 1.
  const auto is_ready = [&](int battler) {
    return app.btl_chr_hp[battler] > 0 && !(app.btl_chr_stat[battler] & ailment::kPetrified) &&
           app.btl_act_que_time_cnt[battler] < 1;
  };
  if (std::ranges::none_of(LivingQueue(app), is_ready)) return;
  app.act_chr_flg = true;
  BtlActQueTblSort(game);
}

void BtlActQueTblSort(gameSystem& game) {
  auto& app = game.gameLibWork;
  ExchangeSort(LivingQueue(app), [&](int a, int b) {
    return app.btl_act_que_time_cnt[a] < app.btl_act_que_time_cnt[b];
  });
}

void BtlActEndTimeSet(gameSystem& game, int battler, bool is_turn_end) {
  auto& app = game.gameLibWork;
  // For the party, the card that sets the wait is taken from the first kept command; for an enemy,
  // `selectSkillIdx` stays as it is.
  if (!IsEnemy(game, battler)) app.selectSkillIdx = app.main_koudou_data[0][kept_command::kSkill];
  const int wait = BtlActQueTimeWaitGet(game, battler, is_turn_end);
  int32_t& time = app.btl_act_que_time_cnt[battler];
  // The wait is added to what is left of the count, which may not fall below minus half a turn:
  // -200 for a turn of 400.
  time = std::max(time + wait, EarliestActionTime(game));
}

int BtlActQueTimeWaitGet(gameSystem& game, int battler, bool is_turn_end) {
  const auto& app = game.gameLibWork;
  const int turn = TurnLength(game);
  // With this bit set the wait is exactly one turn, whatever the card or relic.
  if (app.other_flg & action_bit::kDecided) return turn;

  const int card = app.selectSkillIdx;
  int percent = 0;
  if (!app.isSkillActionMiss && card >= 0 && RowOf(card).effect_a == effect::kNextTurnSooner)
    percent = -RowOf(card).param1;
  // The relic and the effect belong to a real end of turn. A forecast passes false, so it neither
  // sets the relic off nor plays anything.
  if (is_turn_end && app.turnEndTefudaNum == 0)
    percent -= HihouKoukaChk(game, relic::kHastenOnEmptyHand, true);
  if (is_turn_end && percent != 0)
    PlayEffectOn(game, percent < 0 ? fx::kHaste : fx::kDelay, battler);
  // Negative percentages shorten the wait. A card with 30 and a relic with 20 make -50, so a turn
  // of 400 becomes 200.
  return turn + percent * turn / 100;
}

void BtlActOrderTblSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool actor_known = app.act_chr_flg;
  const int card = app.selectSkillIdx;
  // The loop below works on the live tables, so the counts, queue, flag and card are all kept here
  // and put back after it.
  game.btl_act_que_time_cnt_copy = app.btl_act_que_time_cnt;
  game.btl_act_que_tbl_copy = app.btl_act_que_tbl;

  for (int16_t& actor : app.btl_act_order_tbl) {
    actor = app.btl_act_que_tbl[0];
    BtlActEndTimeSet(game, actor, false);
    // Without this, `BtlActQueCtrl` would return at once and the same battler would fill the next
    // place too.
    app.act_chr_flg = false;
    app.selectSkillIdx = 0;
    BtlActQueCtrl(game, false, true);
  }

  app.btl_act_que_time_cnt = game.btl_act_que_time_cnt_copy;
  app.btl_act_que_tbl = game.btl_act_que_tbl_copy;
  app.act_chr_flg = actor_known;
  app.selectSkillIdx = card;
}

void BtlKouchokuSet(gameSystem& game, int battler, int percent) {
  const int turn = TurnLength(game);
  int32_t& time = game.gameLibWork.btl_act_que_time_cnt[battler];
  // A delay never carries a count past one full turn, and a count already there is left alone.
  // With a turn of 400, a count of 350 delayed by 25 percent would be 450 and becomes 400.
  if (time < turn) time = std::min(time + turn * percent / 100, turn);
}

void Delay(gameSystem& game, int battler, int percent, bool show_relic) {
  // Only shifts on enemies are strengthened: 20 percent with a relic value of 50 becomes 30.
  if (IsEnemy(game, battler))
    percent += percent * HihouKoukaChk(game, relic::kStrongerTimeShifts, show_relic) / 100;
  BtlKouchokuSet(game, battler, percent);
}

void BtlAttackKouchokuSet(gameSystem& game, int battler, int card, bool show_relic) {
  // The delay grows with the card's hits: 3 hits at 5 percent each make 15.
  Delay(game, battler, RowOf(card).hits * game.gameLibWork.skill_kouchokku_num, show_relic);
}

int BtlActQueTblIdxGet(gameSystem& game, int battler, int fallback) {
  const auto& app = game.gameLibWork;
  for (int place = 0; place < app.btl_chr_max; ++place) {
    if (app.btl_act_que_tbl[place] == battler) return place;
  }
  return fallback;
}

// Closes the gap so that the living stay together at the front. It must run while `btl_chr_death`
// does not yet count this battler, or the last living one lies outside the span. Removing b from
// a, b, c, d leaves a, c, d, d, and the spare d drops out when the count goes up.
void BtlActQueTblIdxDelete(gameSystem& game, int battler) {
  const auto queue = LivingQueue(game.gameLibWork);
  const auto place = std::ranges::find(queue, battler);
  if (place != queue.end()) std::shift_left(place, queue.end(), 1);
}

int GetNextActChrIdx(gameSystem& game, int battler) {
  // Place 0 is the battler whose turn it is now, so the search begins at 1. It gives `kNoBattler`
  // when nobody of the same side with hit points is in the shown forecast.
  for (int place = 1; place <= kShownForecast; ++place) {
    const int next = game.gameLibWork.btl_act_order_tbl[place];
    if (IsEnemy(game, next) == IsEnemy(game, battler) && HasHp(game, next)) return next;
  }
  return kNoBattler;
}

bool BtlCanActChk(gameSystem& game, int battler) {
  // Tests `btl_chr_hp_write`, not the `btl_chr_hp` that the queue goes by.
  const auto& app = game.gameLibWork;
  return app.btl_chr_hp_write[battler] >= 1 && !IsBtlChrHanten(game, battler) &&
         !(app.btl_chr_stat[battler] &
           (ailment::kParalysed | ailment::kFrozen | ailment::kPetrified)) &&
         !IsBtlBerserkerMode(game, battler) &&
         !(app.btl_chr_flg2[battler] & chr_flg2::kFallsAfterAction) &&
         !(app.btl_chr_flg3[battler] & chr_flg3::kFlinch);
}

int CanActGet(gameSystem& game, int side) {
  if (side != battle_side::kParty && side != battle_side::kEnemies) return 0;
  return std::ranges::count_if(BattlersOfSide(game, side),
                               [&](int battler) { return BtlCanActChk(game, battler); });
}

void BtlChrCommandKeep(gameSystem& game, int battler, int command, int card, int area) {
  // `actOverSetIdx` picks the place to fill, while `BtlActEndTimeSet` reads place 0.
  auto& kept = game.gameLibWork.main_koudou_data[game.gameLibWork.actOverSetIdx];
  kept[kept_command::kBattler] = battler;
  kept[kept_command::kCommand] = command;
  kept[kept_command::kArea] = area;
  kept[kept_command::kSkill] = card;
}

bool IsBtlShoukanAction(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // An item is judged by its own trait; everything else goes by the first effect of the selected
  // card.
  if (app.btl_com_dat == command_kind::kItem)
    return HasItemTrait(game, ItemUnderCursor(game), battle_item::kSummons);
  return RowOf(app.selectSkillIdx).effect_a == effect::kNeedsNoTarget;
}

}  // namespace cathedrion
