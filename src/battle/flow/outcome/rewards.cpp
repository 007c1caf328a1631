/*
 * Settles what a won battle pays and sets out the chests for the reward pick, with small helpers
 * that choose the numbers of box and rock monsters. Experience, gold and drops gather in fields of
 * gameLibWork; BtlExpGoldGet multiplies and credits the first two, while DropBattleGains throws
 * everything away. BtlPhaHousyuuInit leaves the battle step alone while effects are pending, so it
 * has to be called again until the chests are out; it then moves on to the reward pick and looks
 * for a tutorial chart to open.
 */
#include "battle/flow/outcome/rewards.h"

#include <algorithm>
#include <span>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/clear.h"
#include "battle/flow/presentation.h"
#include "battle/flow/tutorial.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/monster_look_tables.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "effects/spawning.h"
#include "engine/scene/object.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/services/rest.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/random.h"
#include "ui/chart_numbers.h"

namespace cathedrion {
namespace {

constexpr float kChestZ = 12.5f;
constexpr int kOffersPerChest = 3;

// Settles one of the two rewards: its rate, a card's extra half, and a share for each ticket.
void SettleReward(int32_t& amount, int32_t& bonus, int rate, bool half_again, int tickets) {
  // Widening to 64 bits before each product lets the cap act before anything overflows. For an
  // amount of 100, rate 2, the extra half and one ticket, the amount becomes 200, the bonus 100,
  // and the ticket adds 300 more to make 400.
  amount = CappedReward(int64_t{amount} * rate);
  bonus = CappedReward(int64_t{bonus} + (half_again ? amount / 2 : 0));
  bonus = CappedReward(bonus + (int64_t{bonus} + amount) * tickets);
}

// True while the chest still waits for banners and effects, which it does not do for ever.
bool AwaitEffects(gameSystem& game) {
  constexpr int kLongestWait = 100;
  auto& app = game.gameLibWork;
  if (game.req_efe_idx2 <= 0) return false;
  if (++app.housyuuInitWait < kLongestWait) return true;
  // The 100th waiting call gives up on the effects but still returns true, so the chests come on a
  // later call.
  Clear(game.req_efe_idx2, app.housyuuInitWait);
  efe_all_reset(game);
  return true;
}

// The place comes in hundredths because the effect request takes whole numbers: -320 puts the
// model at -3.2, and the depth of 12.5 goes out as 1250.
void SetOutChest(gameSystem& game, int chest, int x_hundredths) {
  const int slot = model_slot::kFirstChest + chest;
  BtlTakaraTextureSet(game, chest);
  SetModelActive(game, slot, true);
  DungeonTakaraDissolveReset(game, slot);
  M_postTranslate2(game, slot, x_hundredths / 100.0f, 0, kChestZ);
  draw_3d_req(game, fx::kUnawaitedAppear, -1, x_hundredths, 0, static_cast<int>(kChestZ * 100), 0,
              true);
}

void OpenFirstChest(gameSystem& game, int x_hundredths) {
  auto& app = game.gameLibWork;
  if (app.btlWinEffectWait != 0) return;
  BtlObjAnimationSet(game, model_slot::kFirstChest, GDAT::emy_anime_name_tbl[enemy_motion::kDeath]);
  const bool is_rich = IsBossBattle(game) || app.actionPieceID == square::kRareTreasure;
  app.tboxOpenEfe[0] = SpawnLastingEffect(game, is_rich ? fx::kRichChestGlow : fx::kChestGlow,
                                          {x_hundredths / 100.0f, 1, kChestZ});
}

void OpenRewardTutorial(gameSystem& game) {
  constexpr int kLastCardNumber = 999;
  if (BtlChartSet(game, IsBeginnerChart(game) ? chart::kFirstReward : chart::kRewards)) return;
  // While the exchange is open the chests teach only that, whether or not it was read before.
  if (IsHousyuuChgDraw(game)) {
    BtlChartSet(game, chart::kRewardExchange);
    return;
  }
  const auto offers = std::span(game.gameLibWork.scr_hensu)
                          .subspan(GetHousyuuHensuu(game, false, false), kOffersPerChest);
  if (offers[0] > kLastCardNumber) return;
  for (int card : offers) {
    if (card >= 0 && TokusyuCardChart(game, card, true)) return;
  }
}

// Each grade is given up for the next lower one with a chance of a quarter.
int RollGrade(gameSystem& game, int best_grade) {
  // From a best grade of 2 the rolls give 2 in 75% of cases, 1 in 18.75% and 0 in 6.25%; a best
  // grade of 0 draws no number.
  int grade = best_grade;
  while (grade > 0 && srnd(game) % 100 >= 75) --grade;
  return grade;
}

}  // namespace

int CappedReward(int64_t amount) { return std::min<int64_t>(amount, kMaxBattleReward); }

void DropBattleGains(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.btl_get_exp, app.btl_get_gold, app.btl_get_exp_bonus, app.btl_get_gold_bonus,
        app.btl_get_skill_point_bonus, app.get_item_cnt);
}

// Settles the fields in place, so a second call for the same battle would multiply and credit them
// again.
void BtlExpGoldGet(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int tickets = item_get(game, item::kTickets, false);
  // Two neutral rates of 1 join to 1, while 2 and 3 join to 4.
  SettleReward(app.btl_get_exp, app.btl_get_exp_bonus, app.get_exp_late + app.get_exp_late2 - 1,
               app.btl_exp_up_flg, tickets);
  SettleReward(app.btl_get_gold, app.btl_get_gold_bonus, app.get_gold_late + app.get_gold_late2 - 1,
               app.btl_gold_up_flg, tickets);
  // In the last area the amounts are settled but not credited.
  if (IsDungeonLastArea(game)) return;
  hen_gold_add(game, app.btl_get_gold);
  hen_gold_add(game, app.btl_get_gold_bonus);
  PartyExpAdd(game, app.btl_get_exp);
  PartyExpAdd(game, app.btl_get_exp_bonus);
}

// A forced end wins at once. Otherwise up to takara_num enemies may remain, but a treasure box
// battle needs the count down to 0.
bool BtlWinChk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.battle_kyousei_end_flg ||
         app.btl_emy_max <= (IsTreasureBoxBattle(game) ? 0 : app.takara_num);
}

void BtlPhaHousyuuInit(gameSystem& game) {
  constexpr int kCameraRiseFrames = 60;
  auto& app = game.gameLibWork;
  if (AwaitEffects(game)) return;
  const bool single = IsHousyuuOne(game);
  // Two chests stand at -220 and -420, evenly on either side of the place of a single one.
  const int first_x = single ? -320 : -220;
  SetOutChest(game, 0, first_x);
  OpenFirstChest(game, first_x);
  if (!single) SetOutChest(game, 1, -420);

  HousyuuDataInit(game);
  app.isHousyuuSelectUp = false;
  app.isBtlHousyuuGetPha = true;
  app.btl_pha = BattleStep::kRewardPick;
  MoveCamera(game, CameraPosition(game) + kBattleCameraDrop, kCameraRiseFrames,
             move_curve::kEaseOut);
  OpenRewardTutorial(game);
}

void BtlEmyDropEfectAreaSet(gameSystem& game, int size, int area) {
  auto& app = game.gameLibWork;
  // The entry is chosen by get_item_cnt, which is not raised here, and a drop beyond kMaxDrops
  // notes nothing.
  if (app.get_item_cnt >= kMaxDrops) return;
  auto& areas = app.getItemEfeArea[app.get_item_cnt];
  areas[0] = area;
  if (size == size_class::kThreeRows) areas[0] = area + kAreasPerRow;
  if (size == size_class::kWide) areas[0] = area + 1;
  if (size == size_class::kTwoRows) areas[1] = area + kAreasPerRow;
}

int LivingChrGet() { return 0; }
int BtlBreakChk() { return 0; }
int BtlEmyHakoRandomGet() { return 15; }
int BtlEmyIwaRandomGet() { return 15; }
int BtlEmyMetalRandomGet() { return 10; }

int BtlEmyHakoNoGet(gameSystem& game, int best_grade) {
  constexpr int kLateStory = 175;
  const int grade = RollGrade(game, best_grade);
  // The number is drawn before story progress is tested, so the random sequence does not depend on
  // progress.
  const bool is_late_box =
      srnd(game) % 100 < 25 && game.gameLibWork.scr_hensu[var::kStoryProgress] >= kLateStory;
  return (is_late_box ? kLastTreasureBox + 1 : kFirstTreasureBox) + grade;
}

int BtlEmyIwaNoGet(gameSystem& game, int best_grade) {
  return kFirstTreasureBox + RollGrade(game, best_grade);
}

}  // namespace cathedrion
