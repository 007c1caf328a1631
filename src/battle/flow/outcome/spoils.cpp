/*
 * Works out what a defeated enemy yields and records the kill. CollectSpoils updates the kill
 * counters, then passes the monster's level-based experience and gold through karmas, boss
 * stickers, relics and cards, and adds the results to the battle's capped totals. Neither is
 * credited to the party here; the totals wait in gameLibWork until BtlExpGoldGet settles them.
 */
#include <algorithm>
#include <initializer_list>
#include <span>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/effect_kinds.h"
#include "data/card_tables.h"
#include "data/quest_tables.h"
#include "economy/achievements.h"
#include "economy/gacha/screens.h"
#include "economy/gacha/stickers.h"
#include "field/map/map_info.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/result/run_statistics.h"
#include "labyrinth/services/karma.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The sticker items that raise what bosses yield, in thousandths.
constexpr int kGoldSticker = 0;
constexpr int kExperienceSticker = 1;
// Kill missions come in five grades with consecutive numbers, and a kill raises all five.
constexpr int kMissionGrades = 5;

int64_t WithKarmasAndSticker(gameSystem& game, int64_t amount, std::initializer_list<int> karmas,
                             int sticker) {
  int thousandths = IsBossBattle(game) ? GetStickerData(game, sticker) : 0;
  for (int id : karmas) thousandths -= 10 * karma_kouka_chk(game, id);
  // Karmas count in percent and the sticker in thousandths; they are summed first, so they do not
  // compound. With a sticker of 50 and karmas of 20 in all, 200 becomes 200 - 200 * 150 / 1000 =
  // 170.
  return amount + amount * thousandths / 1000;
}

int64_t WithRelics(gameSystem& game, int64_t amount, int raising, int lowering) {
  // Both relic percentages act on the same amount: 30 up and 10 down turn 170 into 204.
  return amount + amount * (HihouKoukaChk(game, raising) - HihouKoukaChk(game, lowering)) / 100;
}

int64_t RecordReward(gameSystem& game, int battler, int column, int level_table_column) {
  const auto& app = game.gameLibWork;
  // The monster table goes by enemy index but the level by battler number, so only the first is
  // converted.
  return BtlEmyDataGet(app.monster_dat_tbl[EnemyOf(game, battler)][column], app.btl_chr_lv[battler],
                       level_table_column);
}

int64_t ExperienceOf(gameSystem& game, int battler) {
  int64_t experience =
      RecordReward(game, battler, monster_column::kExperience, level_column::kExperience);
  experience = WithKarmasAndSticker(
      game, experience, {karma::kLessExperience1, karma::kLessExperience2, karma::kLessExperience3},
      kExperienceSticker);
  experience = WithRelics(game, experience, relic::kMoreExperience, relic::kLessExperience);
  // The cards' percentage comes last, on what the relics left: 10 percent of 204 adds 20 after
  // rounding down. A negative sum counts as 0, so the cards never take experience away.
  return experience +
         experience * std::max(GetBtlEndCardKouka(game, effect::kExileAfterUse), 0) / 100;
}

int64_t GoldOf(gameSystem& game, int battler) {
  constexpr int kThriftyCharacter = 2;
  const auto& app = game.gameLibWork;
  // Leaves before stolen gold is added, so this relic withholds that as well.
  if (HihouKoukaChk(game, relic::kNoGoldFromEnemies) != 0) return 0;
  int64_t gold = RecordReward(game, battler, monster_column::kGold, level_column::kGold);
  const int card = app.selectSkillIdx;
  // Here param2 is the percentage paid, not an addition: 300 triples the gold and 100 changes
  // nothing.
  if (RowOf(card).effect_a == effect::kAtExactCombo && RowOf(card).param3 == card_mark::kVariantA)
    gold = gold * RowOf(card).param2 / 100;
  gold = WithKarmasAndSticker(game, gold, {karma::kLessGold1, karma::kLessGold2, karma::kLessGold3},
                              kGoldSticker);
  // The flat gold goes in before the relic percentages and is scaled by them; stolen gold is added
  // afterwards and is not. 100 plus 20, raised by 50 percent, plus 30 stolen makes 210.
  if (IsBtlChara(game, ActingBattler(game), kThriftyCharacter))
    gold += HihouKoukaChk(game, relic::kThirdMemberKillGold);
  return WithRelics(game, gold, relic::kMoreGold, relic::kLessGold) +
         app.steal_gold_num[EnemyOf(game, battler)];
}

bool IsOnEncounterCell(gameSystem& game) {
  constexpr int kCellSize = 60;
  const auto& app = game.gameLibWork;
  const int x = app.gchr_x[app.plyIdx] / kCellSize;
  const int y = app.gchr_y[app.plyIdx] / kCellSize;
  const bool at_sea =
      app.scr_flg[flag::kRide] == ride::kShip || app.scr_flg[flag::kRide] == ride::kMount;
  return (at_sea ? sea_monster_group_get(game, x, y) : monster_group_get(game, x, y, 1)) >= 0;
}

void CountKillForQuests(gameSystem& game, int monster) {
  auto& flags = game.gameLibWork.scr_flg;
  // Only the first matching row can count the kill, and its counter stops at the maximum.
  const auto quest =
      std::ranges::find_if(GDAT::sub_quest_mon_cnt, [&](const GDAT::KnockOutCounter& row) {
        return flags[row.active_flag] == 1 && row.quest < GDAT::kQuestCount &&
               row.monster == monster;
      });
  if (quest == GDAT::sub_quest_mon_cnt.end() || !IsOnEncounterCell(game)) return;
  if (flags[quest->counter_flag] < quest->maximum) ++flags[quest->counter_flag];
}

}  // namespace

bool CollectSpoils(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  BtlEmyKnockOutTypeCounterAdd(game, battler);
  const int64_t experience = ExperienceOf(game, battler);
  const int64_t gold = GoldOf(game, battler);
  app.btl_get_exp = CappedReward(app.btl_get_exp + experience);
  app.btl_get_gold = CappedReward(app.btl_get_gold + gold);
  app.btl_get_exp_bonus = CappedReward(app.btl_get_exp_bonus);
  app.btl_get_gold_bonus = CappedReward(app.btl_get_gold_bonus);
  DungeonEmyDeathCoinSet(game);
  // Tells whether this one enemy yields anything, whatever the totals already hold.
  return experience != 0 || gold != 0;
}

void BtlEmyKnockOutTypeCounterAdd(gameSystem& game, int battler) {
  Update_Counter(game, var::kPlayCounterI, 1);
  for (int grade = 0; grade < kMissionGrades; ++grade)
    PanelMissionCounterAdd(game, mission::kFirstKills + grade, 1);
  if (IsStrongEnemyBattle(game)) {
    for (int grade = 0; grade < kMissionGrades; ++grade)
      PanelMissionCounterAdd(game, mission::kFirstStrongKills + grade, 1);
  }
  if (!IsDoll(game, battler))
    CountKillForQuests(game, game.gameLibWork.btl_emy_no[EnemyOf(game, battler)]);

  // The last test that holds wins, so a kill enters one statistic only: a boss battle that is also
  // a strong enemy battle counts as a boss kill.
  int statistic = run_statistic::kKills;
  if (IsStrongEnemyBattle(game)) statistic = run_statistic::kStrongKills;
  if (IsBossBattle(game)) statistic = run_statistic::kBossKills;
  DungeonZukanDataAdd(game, statistic, 1);
}

int GetBtlEndCardKouka(gameSystem& game, int effect_kind) {
  const auto& app = game.gameLibWork;
  // Only this kind has a second use: a percent more experience while its card is not exiled.
  if (effect_kind != effect::kExileAfterUse) return 0;
  int sum = 0;
  // A card that names the kind in both columns counts the amount of the first.
  const auto add = [&](int card) {
    if (!HasEffect(card, effect_kind)) return;
    const auto& row = RowOf(card);
    sum += row.effect_a == effect_kind ? row.param1 : row.param2;
  };
  // The length of the battle deck is itself kept in scr_hensu. Only this deck and the pile below
  // are summed.
  std::ranges::for_each(
      std::span(app.scr_hensu).subspan(var::kBattleDeck, app.scr_hensu[var::kBattleDeckSize]), add);
  std::ranges::for_each(std::span(app.btl_ply_bochi_card).first(app.btl_ply_bochi_num), add);
  return sum;
}

}  // namespace cathedrion
