/*
 * Settles a labyrinth floor in two passes over its grid of squares. FillSquareContents gives
 * squares that still hold kUnrolledContent a content by their kind, and DungeonPopHousyuuSet then
 * rolls rewards to match each kind. The passes must run in that order, because an event square's
 * rewards are looked up by its content. Both keep their results in scr_hensu, where a square has
 * its own place in four reward banks: one pair for its first reward and that reward's changed
 * offers, another pair for the second. IsSeepCardDrop later reads back a flag that the second pass
 * leaves there.
 */
#include "labyrinth/floor/square_contents.h"

#include <algorithm>
#include <span>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "data/event_tables.h"
#include "data/labyrinth_scripts.h"
#include "data/monster_tables.h"
#include "economy/gacha/stickers.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/table_rules.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/shop.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// How rich a reward is. Its odds are in rows 2 * level and, once changed, 2 * level + 1.
namespace reward_level {
constexpr int kNormal = 0;
constexpr int kStrong = 1;
constexpr int kBoss = 2;
}  // namespace reward_level

constexpr int kRareTreasureOdds = 7;
// Only the first offers of a tower boss use this row; the changed ones stay on row 5, as
// elsewhere.
constexpr int kTowerBossOdds = 9;

// The variables of one reward of a square: its offers, and those after a change.
struct RewardSlots {
  // Both are indices into scr_hensu, at the first offer of the square's place in a bank.
  int offers;
  int changed;
};

// A labyrinth that has more floors than lists repeats its last one.
List<int16_t> GroupsOfFloor(List<List<int16_t>> floors, int floor) {
  // With three lists, floor 1 takes list 1 and floor 4 takes min(4, 2), the last. An empty table
  // is caught first, because size() - 1 would wrap around.
  return floors.empty() ? List<int16_t>{} : floors[std::min<size_t>(floor, floors.size() - 1)];
}

int RandomGroup(gameSystem& game, List<int16_t> groups) {
  // RandomEntry divides by the size of its table, so an empty list must not reach it and gives
  // group 0 instead.
  return groups.empty() ? 0 : RandomEntry(game, groups);
}

void FillSquare(gameSystem& game, int labyrinth, int column, int row) {
  const int floor = game.gameLibWork.scr_hensu[var::kLabyrinthFloor];
  const SquareRef square = SquareAt(game, column, row);
  const List<int16_t> strong_groups = GroupsOfFloor(GDAT::map_elite_group_tbl[labyrinth], floor);
  switch (square.kind) {
    case square::kBattle:
    case square::kStoryBattle:
      // The offset is that of the column's top square, so column 2 passes 6.
      square.content = GetDungeonPopBtl(game, labyrinth, floor, kFloorRows * column, row);
      break;
    case square::kStrongEnemy: square.content = RandomGroup(game, strong_groups); break;
    case square::kBoss:
    case square::kStoryBoss:
      // The last floor draws from one list for the whole labyrinth, while earlier floors have
      // lists of their own.
      square.content =
          RandomGroup(game, IsDungeonLastFloor(game, 0, false)
                                ? GDAT::map_boss_group_tbl[labyrinth]
                                : GroupsOfFloor(GDAT::map_chuu_boss_group_tbl[labyrinth], floor));
      break;
    case square::kEvent:
      square.content = GetDungeonPopEvent(game);
      // Every event square also draws a strong group, whichever event it got.
      square.extra = RandomGroup(game, strong_groups);
      break;
    case square::kShop:
    // A shop keeps kUnrolledContent; its stock is rolled with the rewards.
    case square::kBargainShop: break;
    default: square.content = 0;
  }
}

void RollCards(gameSystem& game, RewardSlots slots, int level) {
  HousyuuCardSet(game, slots.offers, 2 * level, false);
  HousyuuCardSet(game, slots.changed, 2 * level + 1, true);
}

void RollSheepCards(gameSystem& game, RewardSlots slots, int level) {
  HousyuuSheepCardSet(game, slots.offers, 2 * level);
  HousyuuSheepCardSet(game, slots.changed, 2 * level + 1);
}

// Outside its battles the tower gives general relics only.
void RollFoundRelics(gameSystem& game, RewardSlots slots, int odds, bool with_boss_relics) {
  // This overrides the caller: a rare treasure asks for boss relics, but in the tower it gets
  // none.
  const bool general_only = InTower(game);
  HousyuuHihouSet(game, slots.offers, odds, with_boss_relics && !general_only, false, general_only);
  HousyuuHihouSet(game, slots.changed, odds + 1, with_boss_relics && !general_only, true,
                  general_only);
}

int BattleRewardLevel(gameSystem& game, int kind) {
  // In the beginner labyrinth even bosses reward at the normal level. Elsewhere a kind that is
  // neither a plain battle nor a strong enemy counts as a boss, so callers should pass battle
  // kinds only.
  if (InBeginnerLabyrinth(game) || kind == square::kBattle || kind == square::kStoryBattle)
    return reward_level::kNormal;
  return kind == square::kStrongEnemy ? reward_level::kStrong : reward_level::kBoss;
}

int16_t& SheepCardFlag(gameSystem& game, int column, int row) {
  // Returns a reference, so the roll writes and IsSeepCardDrop reads the same variable. Column 2,
  // row 1 is entry 7.
  return game.gameLibWork.scr_hensu[var::kSquareSheepCard + kFloorRows * column + row];
}

bool RollSheepCardDrop(gameSystem& game) {
  // The base chance is 300 in 1000. A sticker value of 20 and a relic effect of 5 make it 20 + 50
  // + 300 = 370, so draws from 0 to 369 succeed; from 1000 on every draw does.
  const int per_mille = GetStickerData(game, sticker::kSheepCardOdds) +
                        10 * HihouKoukaChk(game, relic::kMoreSheepRewards) + 300;
  return srnd(game) % 1000 < per_mille;
}

void RollBattleRewards(gameSystem& game, int column, int row, RewardSlots first,
                       RewardSlots second) {
  // The first reward is cards at any level. The second is sheep cards for a normal battle, more
  // cards for a strong enemy in the tower, and relics otherwise.
  const int level = BattleRewardLevel(game, SquareAt(game, column, row).kind);
  RollCards(game, first, level);
  if (level == reward_level::kNormal) {
    // The flag only records whether the sheep cards are given; the cards themselves are rolled
    // either way.
    SheepCardFlag(game, column, row) = RollSheepCardDrop(game);
    RollSheepCards(game, second, level);
  } else if (level == reward_level::kStrong && InTower(game)) {
    RollCards(game, second, level);
  } else {
    const bool is_boss = level == reward_level::kBoss;
    // In the tower only bosses get this far, since strong enemies took the branch above.
    HousyuuHihouSet(game, second.offers, InTower(game) ? kTowerBossOdds : 2 * level, is_boss, false,
                    false);
    HousyuuHihouSet(game, second.changed, 2 * level + 1, is_boss, true, false);
  }
}

void RollEventReward(gameSystem& game, RewardSlots slots, EventReward reward, int level) {
  using enum EventReward;
  // The coin toss replaces the code with one of the two real rewards, so it has to come before the
  // tests below. kNothing passes them all and leaves the slots as they were.
  if (reward == kCardsOrRelics) reward = srnd(game) % 100 < 50 ? kCards : kRelics;
  if (reward == kCards) RollCards(game, slots, level);
  if (reward == kRelics) RollFoundRelics(game, slots, 2 * level, level == reward_level::kBoss);
  if (reward == kSheepCards) RollSheepCards(game, slots, level);
}

void RollRewards(gameSystem& game, int column, int row) {
  // All four banks are laid out alike, so one offset serves them: column 7, row 2 gives 84 + 8 =
  // 92.
  const int offset = RewardBankOffset(column, row);
  const RewardSlots first{var::kRewardBank + offset, var::kRewardBank2 + offset};
  const RewardSlots second{var::kRewardBank3 + offset, var::kRewardBank4 + offset};
  const SquareRef square = SquareAt(game, column, row);
  switch (square.kind) {
    case square::kBattle:
    case square::kStrongEnemy:
    case square::kBoss:
    case square::kStoryBattle:
    case square::kStoryBoss: RollBattleRewards(game, column, row, first, second); break;
    case square::kTreasure:
    case square::kTicketTreasure:
    case square::kStrongTicketTreasure:
    case square::kStoryTreasure:
      RollFoundRelics(game, first, 2 * reward_level::kNormal, false);
      break;
    case square::kRareTreasure: RollFoundRelics(game, first, kRareTreasureOdds, true); break;
    case square::kEvent: {
      // The content is used as an index unchecked, so the square must already hold a real event
      // and not kUnrolledContent.
      const GDAT::LabyrinthEventRow& event = GDAT::deventDataTypeTbl[square.content];
      RollEventReward(game, first, EventRewardOf(event.first_reward), event.reward_level);
      RollEventReward(game, second, EventRewardOf(event.second_reward), event.reward_level);
      break;
    }
    case square::kShop:
    case square::kBargainShop:
    case square::kStoryShop: DungeonShopCardSet(game); break;
  }
}

}  // namespace

// Goes down each column from its top row, which GetDungeonPopBtl relies on: the rows it compares
// with must be filled already. Squares that were given a content beforehand are left alone.
void FillSquareContents(gameSystem& game, int mapNo) {
  for (int column = 0; column < kFloorColumns; ++column) {
    for (int row = 0; row < kFloorRows; ++row) {
      if (SquareAt(game, column, row).content == kUnrolledContent)
        FillSquare(game, mapNo, column, row);
    }
  }
}

int GetDungeonPopBtl(gameSystem& game, int mapNo, int floor, int henOfsY, int setIdx) {
  constexpr int kRedraws = 100;
  const List<int16_t> groups = GroupsOfFloor(GDAT::map_monster_group_tbl[mapNo], floor);
  // Covers the squares above in the same column: none for row 0, two for row 2. Their kind is not
  // looked at, so an event's number counts as taken too.
  const auto above =
      std::span(game.gameLibWork.scr_hensu).subspan(var::kSquareContents + henOfsY, setIdx);
  int group = RandomGroup(game, groups);
  // With fewer groups than squares above, a repeat is accepted at once: one group for row 2
  // returns here.
  if (std::ssize(groups) < setIdx) return group;
  // The limit ends the search when every group is already listed above, and the last draw then
  // stands, repeated or not.
  for (int redraw = 0; redraw < kRedraws && IsListed(above, group); ++redraw)
    group = RandomGroup(game, groups);
  return group;
}

void DungeonPopHousyuuSet(gameSystem& game) {
  // Runs once, ahead of the loops, so that all squares of the floor roll from the same starting
  // counts.
  DungeonHiouSetValueReset(game);
  for (int column = 0; column < kFloorColumns; ++column) {
    for (int row = 0; row < kFloorRows; ++row) RollRewards(game, column, row);
  }
}

EventReward EventRewardOf(int code) {
  // Codes 0 to 3 map to their own enumerators; anything else, such as -1 or 9, becomes
  // kSheepCards.
  return code >= 0 && code < static_cast<int>(EventReward::kSheepCards) ? EventReward{code}
                                                                        : EventReward::kSheepCards;
}

bool IsSeepCardDrop(gameSystem& game) {
  const int column = game.gameLibWork.scr_hensu[var::kLabyrinthColumn];
  // The row comes from the cursor, so this must be asked while it still stands on the square being
  // played.
  return SheepCardFlag(game, column, DungeonPieceActSelYGet(game)) != 0;
}

void DungeonFastEventChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Cleared first, so that a run without a matching rule has no scene. dungeonFastEventID then
  // keeps its old value and means something only while the flag is set.
  app.isDungeonFastEvent = false;
  const int event = LastHoldingRule(app, GDAT::dungeonFastEventTbl, app.scr_hensu[var::kMap]);
  if (event < 0) return;
  app.dungeonFastEventID = event;
  app.isDungeonFastEvent = true;
}

bool IsContentOfKind(int kind, int content) {
  // Ensures that an event number accepted below also has a row in the event table, which
  // RollRewards indexes.
  static_assert(DEVE::kEventCount <= GDAT::kLabyrinthEventCount);
  return kind != square::kEvent || (content >= 0 && content < DEVE::kEventCount);
}

}  // namespace cathedrion
