/*
 * Draws up a list of enemy groups from the encounter tables, splits it into shards, and lets a bot
 * fight each group until one side is down. GroupBattle turns an Encounter into script variables, a
 * party and a deck, runs the battle's set-up, and then repeats Act, which writes keys or card
 * requests, and Step, which runs a frame on them and wipes the keys. A separate test at the end
 * compares the list with the tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/phases.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "data/card_tables.h"
#include "data/labyrinth_tables.h"
#include "data/monster_tables.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_values.h"
#include "playtest/bot/judgement.h"
#include "playtest/bot/touches.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

// Where a group is met: the first labyrinth square that draws it, or a story battle.
struct Encounter {
  int group = 0;
  int map = kFirstLabyrinthMap + 1;
  int floor = 1;
  int square = square::kStoryBattle;
};

// The first call for a group wins, so the order of the calls in EveryEncounter decides the square:
// a group listed both as a boss and as an ordinary battle is met as a boss. Negative entries and
// numbers past the group table are dropped. The labyrinth comes in as a row index from 0 and is
// stored as a map number.
void Add(std::map<int, Encounter>& met, int group, int labyrinth, int floor, int kind) {
  if (group < 0 || group >= std::ssize(GDAT::monster_group_tbl) || met.contains(group)) return;
  met[group] = {
      .group = group, .map = kFirstLabyrinthMap + labyrinth, .floor = floor, .square = kind};
}

template <typename Table>
void AddFloors(std::map<int, Encounter>& met, const Table& table, int kind) {
  for (int labyrinth = 0; labyrinth < std::ssize(table); ++labyrinth) {
    for (int floor = 0; floor < std::ssize(table[labyrinth]); ++floor) {
      for (const int group : table[labyrinth][floor]) Add(met, group, labyrinth, floor, kind);
    }
  }
}

// Every group that the encounter lists draw, then every other group that the tables hold: those
// of the story and the contests. Rows that merely repeat the trial group are left out.
std::vector<Encounter> EveryEncounter() {
  std::map<int, Encounter> met;
  for (int labyrinth = 0; labyrinth < std::ssize(GDAT::map_boss_group_tbl); ++labyrinth) {
    // The index of the labyrinth's last floor: 5 floors give 4, and a labyrinth without floors
    // gives 0 rather than -1.
    const int last_floor = std::max<int>(std::ssize(GDAT::map_monster_group_tbl[labyrinth]), 1) - 1;
    for (const int group : GDAT::map_boss_group_tbl[labyrinth])
      Add(met, group, labyrinth, last_floor, square::kBoss);
  }
  AddFloors(met, GDAT::map_chuu_boss_group_tbl, square::kBoss);
  AddFloors(met, GDAT::map_elite_group_tbl, square::kStrongEnemy);
  AddFloors(met, GDAT::map_monster_group_tbl, square::kBattle);
  const auto& trial = GDAT::monster_group_tbl[0];
  for (int group = 0; group < std::ssize(GDAT::monster_group_tbl); ++group) {
    // Row 0 is itself the trial group and stays. A group met above keeps its place even if its row
    // equals the trial; the others get Encounter's defaults, a story battle.
    if (group == 0 || GDAT::monster_group_tbl[group] != trial)
      met.try_emplace(group, Encounter{group});
  }
  std::vector<Encounter> all;
  for (const auto& [group, encounter] : met) all.push_back(encounter);
  return all;
}

constexpr int kShards = 12;
// Far more than the longest battle that the bot fights, at a frame for each step.
constexpr int kMostFrames = 60000;

// One battle against a group, in a game of its own.
class GroupBattle : public BattleTest {
 public:
  explicit GroupBattle(const Encounter& encounter) {
    Prepare(encounter);
    Begin();
  }
  // Pure virtual in gtest's Test; the empty body lets the class be built as a plain object.
  void TestBody() override {}

  // Plays until the battle is won or lost, or the frames run out.
  void Fight() {
    ASSERT_EQ(app.gamPha, Phase::kBattle);
    ASSERT_GT(app.btl_emy_max, 0);
    int frame = 0;
    const auto is_over = [&] {
      return !app.battle_flg ||
             IsStepAmong(app.btl_pha, {BattleStep::kRewardSetUp, BattleStep::kDefeat});
    };
    for (; frame < kMostFrames && !is_over(); ++frame) {
      Act(frame);
      Step();
    }
    ASSERT_TRUE(is_over()) << "after " << frame << " frames the battle stands in step "
                           << static_cast<int>(app.btl_pha);
    const auto is_standing = [&](int battler) { return HasHp(game, battler); };
    const bool won = !std::ranges::any_of(EnemyBattlers(game), is_standing);
    const bool lost = !std::ranges::any_of(PartyBattlers(game), is_standing);
    // Exactly one side must be down: both fallen or both standing makes the two values equal and
    // fails.
    EXPECT_NE(won, lost) << "the battle ended in step " << static_cast<int>(app.btl_pha);
    if (won) {
      EXPECT_NE(app.btl_pha, BattleStep::kDefeat);
    }
    if (lost) {
      EXPECT_EQ(app.btl_pha, BattleStep::kDefeat);
    }
  }

 private:
  // A frame, in which whatever is shown is over at once, and with it the message line's hold on
  // the battle.
  void Step() {
    btl_main_ctrl(game);
    CardHihouDrawReqCtrl(game);
    app.joyTrg = app.joyCnt = app.joyOldOffTrg = 0;
    // Only a message with time left loses its flags, so this must come before the time is zeroed.
    // One without a time keeps them, and Act answers it when it awaits a tap.
    if (app.moji_time > 0) app.btl_moji_flg = 0;
    app.moji_time = 0;
    app.draw_dam_num_chk = app.efe_req_wait_chk = false;
    app.battle_efe_idx = -1;
    game.req_efe_idx = game.req_efe_idx2 = 0;
  }

  // A party of three that grows with the labyrinth, with the starting deck of a theme and a few
  // cards more, so that the enemies see the effects of many cards.
  void Prepare(const Encounter& encounter) {
    const int labyrinth = encounter.map - kFirstLabyrinthMap;
    app.scr_hensu[var::kMap] = encounter.map;
    app.scr_hensu[var::kLabyrinthFloor] = encounter.floor;
    app.scr_hensu[var::kLabyrinthColumn] = 8;
    app.actionPieceID = encounter.square;
    // Index 0 gives each member 60 HP and strength 10, index 5 gives 120 and 15. Story battles use
    // the default map, index 1: 72 and 11.
    const Member member{.hp = 60 + 12 * labyrinth, .agility = 10, .strength = 10 + labyrinth};
    FormParty({member, member, member});
    DefaultDeckSet(game, encounter.group % GDAT::kThemeCount, -1);
    // Seeded with the group number, so a failing group gets the same six extra cards when it is
    // run again.
    std::mt19937 random(encounter.group);
    for (int extra = 0; extra < 6; ++extra)
      CardDeckAdd(game, std::uniform_int_distribution(0, card_id::kFirstSpecial - 1)(random));
    app.scr_hensu[var::kMonsterGroup] = encounter.group;
  }

  // Runs the set-up phases back to back, so that Fight starts in phase kBattle with enemies in
  // place, as it asserts.
  void Begin() {
    PhaBtlInit(game);
    PhaBtlRetryInit(game);
    PhaBtlInitImg(game);
    PhaBtlInitData(game);
    PhaBtlInitPlyMake(game, false);
    PhaBtlInitEmyMake(game, false);
    PhaBtlInitData2(game);
    BtlEndDeckReset(game);
  }

  // What the bot's finger would do in this frame, as a key.
  void Act(int frame) {
    using enum BattleStep;
    const int actor = ActingBattler(game);
    if (app.btl_moji_flg & battle_message::kAwaitsTap) app.joyOldOffTrg = _KEY_DIR_5;
    // Holds each key for two frames and goes round the hand: frames 0 and 1 press KEY_DIR_1,
    // frames 2 and 3 the key after it, so a slot that is refused does not block the choice.
    if (IsStepAmong(app.btl_pha, {kDiscardChoice, kCardChoice}))
      app.joyTrg = app.joyOldOffTrg = KeyBit(KEY_DIR_1 + frame / 2 % kHandSlots);
    if (IsStepAmong(app.btl_pha, {kGraveyardSkillList, kDeckSkillList}))
      app.joyTrg = app.joyOldOffTrg = game.listData.length > 0 ? _KEY_DIR_20 : _KEY_DIR_SOFT1;
    if (app.btl_pha == kKeyGuide) app.joyOldOffTrg = KeyBit(KEY_DIR_0 + app.selAsk);
    if (IsStepAmong(app.btl_pha,
                    {kStatusList, kSheepCardDialog, kDeckViewer, kGraveyardViewer, kRelicPick}))
      app.joyOldOffTrg = _KEY_DIR_SOFT1;
    // Past here the bot plays cards: only in the command step, for a party member with no card
    // pending and no fixed action, and on even frames.
    if (app.btl_pha != kCommand || IsEnemy(game, actor) || app.btl_keep_use_card_idx > 0 ||
        app.btl_chr_flg[actor] & chr_flg::kActionFixed || frame % 2)
      return;
    const int enemy = playtest::WeakestEnemy(game);
    if (enemy < 0) return;
    app.btl_cash_area_idx = app.btl_chr_area[enemy];
    app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
    // An empty slot, an unusable card and a play worth 0 or less all score kNever, so that none of
    // them counts as a choice.
    const int slot = playtest::BestOf(kHandSlots, [&](int each) {
      const int card = Hand(game).ids[each];
      if (!IsCard(card) ||
          !IsBtlSkillUseOK(game, actor, card, UseCheck::kFull, each, app.btl_cash_area_idx, false))
        return playtest::kNever;
      const double worth = playtest::PlayWorth(game, each, enemy);
      return worth > 0 ? worth : playtest::kNever;
    });
    // After 30 plays key 0 is pressed even if a card is still worth playing, so that cards which
    // keep coming back cannot hold the battle in one turn until the frames run out. The count
    // restarts with that key.
    if (slot >= 0 && plays_ < kMostPlaysInTurn) {
      ++plays_;
      app.tefudaIdx = slot;
      BtlUseCardRequest(game, app.btl_cash_area_idx, false);
    } else {
      plays_ = 0;
      app.joyOldOffTrg = _KEY_DIR_0;
    }
  }

  static constexpr int kMostPlaysInTurn = 30;
  int plays_ = 0;
};

class EveryGroupTest : public ::testing::TestWithParam<int> {};

TEST_P(EveryGroupTest, TheBotFightsEachGroupToAWinOrADefeat) {
  const std::vector<Encounter> all = EveryEncounter();
  // Multiplying before dividing spreads the remainder: with 100 groups shard 0 takes 0 to 7, shard
  // 1 takes 8 to 15 and shard 11 takes 91 to 99. Each shard ends where the next begins, so no
  // group is skipped or fought twice.
  const int first = GetParam() * std::ssize(all) / kShards;
  const int last = (GetParam() + 1) * std::ssize(all) / kShards;
  for (int each = first; each < last; ++each) {
    const Encounter& encounter = all[each];
    SCOPED_TRACE(testing::Message() << "group " << encounter.group << " in map " << encounter.map
                                    << ", square kind " << encounter.square);
    // A failed assertion leaves only Fight; the loop goes on with a new object for the next group.
    GroupBattle(encounter).Fight();
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryGroupTest, ::testing::Range(0, kShards));

TEST(EveryGroup, TakesInEveryListedGroupOnce) {
  std::vector<int> groups;
  for (const Encounter& encounter : EveryEncounter()) groups.push_back(encounter.group);
  // Sorted with no equal neighbours means no duplicates, and the binary searches below rely on the
  // order, which comes from the std::map.
  EXPECT_TRUE(std::ranges::is_sorted(groups));
  EXPECT_EQ(std::ranges::adjacent_find(groups), groups.end());
  const auto expect_taken = [&](int group) {
    if (group >= 0) {
      EXPECT_TRUE(std::ranges::binary_search(groups, group)) << group;
    }
  };
  for (const auto* table : {&GDAT::map_monster_group_tbl, &GDAT::map_chuu_boss_group_tbl}) {
    for (const auto& floors : *table) {
      for (const auto& floor : floors) std::ranges::for_each(floor, expect_taken);
    }
  }
  for (const auto& floors : GDAT::map_elite_group_tbl) {
    for (const auto& floor : floors) std::ranges::for_each(floor, expect_taken);
  }
  for (const auto& bosses : GDAT::map_boss_group_tbl) std::ranges::for_each(bosses, expect_taken);
  expect_taken(182);  // whose fallen keep their areas to be revived
}

}  // namespace
}  // namespace cathedrion
