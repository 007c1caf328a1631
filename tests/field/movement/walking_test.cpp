/*
 * Plays through walking on small drawn maps and calls the collision, talk, throw and route checks
 * directly. Enter builds a map, with an optional digit for the level of each row; Hold runs frames
 * with keys down, Wait runs them without, and the results are read from positions and status bits.
 * Cells are 60 pixels wide and an ordinary step is 6 pixels a frame, so ten frames cross a cell,
 * and many distances below follow from frame counts.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/flow/waits.h"
#include "field/characters/character_bits.h"
#include "field/characters/creation.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/movement/character_collision.h"
#include "field/movement/collision.h"
#include "field/movement/heights.h"
#include "field/movement/jumps.h"
#include "field/movement/scripted_moves.h"
#include "field/movement/step_advance.h"
#include "field/player/talk_checks.h"
#include "field/route/route_grid.h"
#include "field/route/route_search.h"
#include "field/walking_fixture.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kTownsperson = 16;

TEST_F(WalkingTest, AHeldKeyWalksWithoutAPauseUntilAWall) {
  Enter({"......", ".P..#.", "......"});
  // The position is checked on each frame, so a pause at a cell border such as 120 would show. The
  // 20 frames end at x = 180, right before the wall, and the 10 further ones must not move the
  // player.
  for (int frame = 1; frame <= 20; ++frame) {
    Hold(_KEY_DIR_RIGHT);
    ASSERT_EQ(Player().x, 60 + 6 * frame);
  }
  Hold(_KEY_DIR_RIGHT, 10);
  EXPECT_EQ(Player(), Cell(3, 1));
  Hold(_KEY_DIR_UP, 30);
  EXPECT_EQ(Player(), Cell(3, 0));
}

TEST_F(WalkingTest, DiagonalsAreSlowerAndDashingIsFaster) {
  Enter({"........", ".P......", "........", "........"});
  Hold(_KEY_DIR_RIGHT | _KEY_DIR_DOWN, 12);
  EXPECT_EQ(Player(), Cell(1, 1) + (Pos2Int{54, 54}));
  Wait(2);
  app.scr_hensu[var::kDashShoes] = 1;
  CelMoveCntSet(game);
  // One frame is walked before x is read. The next six then cover 60 pixels, 10 a frame instead of
  // 6.
  Hold(_KEY_DIR_RIGHT);
  const int x = Player().x;
  Hold(_KEY_DIR_RIGHT, 6);
  EXPECT_EQ(Player().x, x + 60);
}

// A step whose speed is 0 still ends, whoever moves it.
TEST_F(WalkingTest, AStepWithoutSpeedStillEnds) {
  enum class Mover { kOwnWalk, kPlayersMoveSlot, kPerson, kScript };
  for (const Mover mover :
       {Mover::kOwnWalk, Mover::kPlayersMoveSlot, Mover::kPerson, Mover::kScript}) {
    Enter({"......", ".P....", "......"});
    const int num = mover == Mover::kPerson ? Make({.x = 4, .y = 2}) : app.plyIdx;
    const Pos2Int target = PositionOf(game, num) + Pos2Int{0, -6};
    SetTarget(game, num, target);
    // With speed 0 the 6 pixels to the target can never be made up by adding speed, so each way of
    // moving has to end the step by itself. Ten calls are the limit, so a step that never ends
    // fails instead of hanging.
    app.gchr_spd[num] = 0;
    int result = step_result::kMoving;
    for (int frame = 0; frame < 10 && result == step_result::kMoving; ++frame) {
      result = mover == Mover::kScript ? gchr_move_add(game, num)
                                       : gctrl_gchr_move_add_sub(game, num, advance_mode::kPlain,
                                                                 mover == Mover::kOwnWalk ? -1 : 0);
    }
    EXPECT_EQ(result, step_result::kArrived) << static_cast<int>(mover);
    EXPECT_EQ(PositionOf(game, num), target) << static_cast<int>(mover);
  }
}

// A diagonal step whose axes are not the same length, with the keys held into the next steps: the
// player never goes back on either axis.
TEST_F(WalkingTest, AnUnevenDiagonalStepGoesOnOnlyTheWayOfTheKeys) {
  for (const int x : {120, 126}) {
    Enter({"..........", ".P........", "..........", "..........", ".........."});
    Hold(_KEY_DIR_RIGHT | _KEY_DIR_DOWN);
    // The target is replaced in the middle of a step. From near (60, 60) the x axis has about 60
    // or 66 pixels to go and y only about 30, so the axes do not finish together while the keys
    // are still held.
    SetTarget(game, app.plyIdx, {x, 90});
    for (int frame = 0; frame < 30; ++frame) {
      const Pos2Int before = Player();
      Hold(_KEY_DIR_RIGHT | _KEY_DIR_DOWN);
      ASSERT_GE(Player().x, before.x) << x << " frame " << frame;
      ASSERT_GE(Player().y, before.y) << x << " frame " << frame;
    }
    // Rules out a player who never goes back because it has stopped.
    EXPECT_GT(Player().x, 200) << x;
  }
}

TEST_F(WalkingTest, ACornerIsSlippedRoundOnlyWhenItIsNear) {
  // The free row starts at y = 120. Eight frames down reach 108, which leaves 12 pixels of overlap
  // with the wall, and the player slips past; seven reach 102, and 18 pixels are too many.
  for (const auto& [frames_down, passes] : {std::pair{8, true}, {7, false}}) {
    Enter({".....", ".P#..", ".....", "....."});
    Hold(_KEY_DIR_DOWN, frames_down);
    Wait(1);
    Hold(_KEY_DIR_RIGHT, 20);
    EXPECT_EQ(Player().x > 60, passes) << frames_down;
  }
}

TEST_F(WalkingTest, AHedgeBlocksOnlyItsBand) {
  Enter({"...", "---", "...", ".P."});
  Hold(_KEY_DIR_UP, 30);
  // A full wall would stop the player at 120, the lower edge of the hedge row; here the box gets
  // 48 pixels into it.
  EXPECT_EQ(Player().y, 72);
}

// A box whose corners miss the arms of an L-shaped wall fits beside it. The whole-box test sends
// the codes up to the last hedge's boundary to the hedges, so on a map without hedges, where that
// boundary is the first L code, such a cell blocks the box whole.
TEST_F(WalkingTest, AWholeBoxFitsBesideAnLShapedWallOnlyWhereTheMapHasHedges) {
  for (const bool hedges : {true, false}) {
    Enter({"P..", ".-.", "..."});
    std::vector<int8_t> kinds = {tile_kind::kFloor, tile_kind::kWall, tile_kind::kCorner};
    if (hedges) kinds.push_back(tile_kind::kHedge);
    AssignWalkCodes(app, kinds);
    // The map cells hold codes looked up before the kinds were reassigned, so they are looked up
    // again through chgWlk. Without this the new list would not reach the cells that the box is
    // tested against.
    for (int y = 0; y < app.map_size_y; ++y) {
      for (int x = 0; x < app.map_size_x; ++x)
        app.map_data[x][y] = app.chgWlk[app.map_data_put[x][y]];
    }
    app.gchr_x[0] = app.gchr_y[0] = app.gchr_object_x[0] = app.gchr_object_y[0] = 90;
    EXPECT_EQ(land_hit_chk(game, 0, 90, 90), hedges ? 1 : 0) << hedges;
  }
}

TEST_F(WalkingTest, LevelsChangeOnlyOnStairs) {
  // Rows 0 and 1 are at level 2, rows 2 and 3 at level 1. In column 0 the player is stopped at row
  // 2; 20 frames to the right put it on the stairs in column 2, where the same key leads up.
  Enter({".....", ".....", "..S..", "P...."}, "2211");
  Hold(_KEY_DIR_UP, 30);
  EXPECT_EQ(Player(), Cell(0, 2));
  Hold(_KEY_DIR_RIGHT, 20);
  Hold(_KEY_DIR_UP, 30);
  EXPECT_EQ(Player(), Cell(2, 0));
  EXPECT_EQ(GetGchrHeightLow(game, 0), 2);
}

TEST_F(WalkingTest, ABridgeIsPassedUnder) {
  Enter({"...", "...", "...", "...", ".P."}, "11311");
  game.MLCDataTbl = {{.mapX = 0, .mapY = 2, .sizX = 3, .sizY = 1, .height = 3}};
  // Twenty frames bring the player from y = 240 to 120, under the level 3 row. The crossing level
  // is 1, the level it came in on, and the flag falls again on the far side.
  Hold(_KEY_DIR_UP, 20);
  EXPECT_TRUE(game.m_IsMultiLevelCrossing);
  EXPECT_EQ(app.scr_hensu[var::kCrossingLevel], 1);
  Hold(_KEY_DIR_UP, 20);
  EXPECT_EQ(Player(), Cell(1, 0));
  EXPECT_FALSE(game.m_IsMultiLevelCrossing);
}

TEST_F(WalkingTest, ALedgeIsJumpedDownUnlessSomeoneStandsBelow) {
  for (const bool occupied : {false, true}) {
    Enter({"...", ".P.", "===", "...", "..."}, "22311");
    if (occupied) Make({.x = 1, .y = 3, .image_num = kTownsperson, .char_type = char_type::kSolid});
    Hold(_KEY_DIR_DOWN, 5);
    Wait(40);
    EXPECT_EQ(Player().y / kCellSize, occupied ? 1 : 3);
    EXPECT_FALSE(HasPlayerStatus(game, player_status::kJumping));
  }
}

// A route may cross a ledge where the jump down it lands, but not onto someone below.
TEST_F(WalkingTest, TheEasyMapCheckCrossesALedgeOnlyWhereTheJumpLands) {
  for (const bool occupied : {false, true}) {
    Enter({"...", ".P.", "===", "...", "..."}, "22311");
    if (occupied) Make({.x = 1, .y = 3, .image_num = kTownsperson, .char_type = char_type::kSolid});
    RefreshRouteGrid(game, Player(), {2, 6});
    // The grid has two cells to a map cell in each direction, so (2, 4) is the ledge below the
    // player. It is blocked there, which means that a yes from easy_map_chk has to come from the
    // jump.
    ASSERT_EQ(RouteCellAt(game, 2, 4), route_cell::kBlocked);
    EXPECT_EQ(easy_map_chk(game, 60, 90, 0, 1), !occupied) << occupied;
  }
}

TEST_F(WalkingTest, PeopleBlockAndAreFoundAheadButTriggersAreSteppedOn) {
  Enter({".......", ".P.....", "......."});
  const int trigger = Make({.x = 2, .y = 1, .char_type = char_type::kTrigger});
  const int person =
      Make({.x = 4, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  // After 10 frames the player stands on the trigger at x = 120 and its box ends at 180, a whole
  // cell short of the person at 240. Contact finds the trigger, and looking ahead finds nobody.
  Hold(_KEY_DIR_RIGHT, 10);
  EXPECT_EQ(talk_chk(game, 0, Player().x, Player().y, facing::kRight, talk_mode::kContact),
            trigger);
  EXPECT_EQ(talk_chk(game, 0, Player().x, Player().y, facing::kRight, talk_mode::kAhead), -1);
  Hold(_KEY_DIR_RIGHT, 30);
  EXPECT_EQ(Player(), Cell(3, 1));
  EXPECT_EQ(talk_chk(game, 0, Player().x, Player().y, facing::kRight, talk_mode::kAhead), person);
  EXPECT_EQ(talk_dir_chk(game, person, 0), facing::kLeft);
}

TEST_F(WalkingTest, SearchesForOthersTakeTheirOrderAndCountOverlaps) {
  Enter({".......", ".P.....", "......."});
  const int first =
      Make({.x = 4, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  const int second =
      Make({.x = 4, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  const int third =
      Make({.x = 5, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  const Pos2Int inside = Cell(4, 1) + Pos2Int{10, 10};
  // first and second share a cell. The sixth argument skips that many matches and the seventh
  // leaves one character out, so either of them leads on to second.
  EXPECT_EQ(chr_hit_chk_sub(game, 0, inside.x, inside.y, 0, 0, -1, false), first);
  EXPECT_EQ(chr_hit_chk_sub(game, 0, inside.x, inside.y, 0, 1, -1, false), second);
  EXPECT_EQ(chr_hit_chk_sub(game, 0, inside.x, inside.y, 0, 0, first, false), second);

  // At x = 270 the box overlaps the pair by 30 pixels and the third by 30: three are counted and
  // the last one is returned. With a margin of 2, x = 182 still meets the pair at 240 by 2 pixels,
  // while 181 overlaps by 1 and counts as a miss.
  EXPECT_EQ(squ_hit_chk(game, 0, 4 * kCellSize + 30, kCellSize, 2), third);
  EXPECT_EQ(app.squ_hit_cnt, 3);
  EXPECT_EQ(squ_hit_chk(game, 0, 3 * kCellSize + 2, kCellSize, 2), second);
  EXPECT_EQ(app.squ_hit_cnt, 2);
  EXPECT_EQ(squ_hit_chk(game, 0, 3 * kCellSize + 1, kCellSize, 2), -1);

  // A box grown on every side reaches a neighbour that only touches its corner.
  EXPECT_FALSE(chr_wid_range_chk(game, 0, third, facing::kRight, 8));
  SetPlace(game, third, Cell(2, 2) + Pos2Int{4, -2});
  EXPECT_FALSE(chr_wid_range_chk(game, 0, third, facing::kRight, 8));
  EXPECT_TRUE(chr_wid_range_chk(game, 0, third, 127, 8));
}

// A flyer, and anyone in a scene of two, meets even those who are hidden or gone.
TEST_F(WalkingTest, AFlyerOrAPairMeetsHiddenCharacters) {
  Enter({".......", ".P.....", "......."});
  const int hidden =
      Make({.x = 3, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  app.gchr_flg[hidden] |= chr_bit::kHidden;
  const Pos2Int inside = Cell(3, 1) + Pos2Int{10, 10};
  EXPECT_EQ(chr_hit_chk_sub(game, 0, inside.x, inside.y, 0, 0, -1, false), hidden);

  // Two more characters end the scene of two: the walker and the player now miss the hidden one,
  // and the flyer still meets it.
  const int flyer =
      Make({.x = 5, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  const int walker =
      Make({.x = 5, .y = 2, .image_num = kTownsperson, .char_type = char_type::kSolid});
  app.gchr_move_type[flyer] = move_type::kFlying;
  EXPECT_EQ(chr_hit_chk_sub(game, flyer, inside.x, inside.y, 0, 0, -1, false), hidden);
  EXPECT_EQ(chr_hit_chk_sub(game, walker, inside.x, inside.y, 0, 0, -1, false), -1);
  EXPECT_EQ(chr_hit_chk_sub(game, 0, inside.x, inside.y, 0, 0, -1, false), -1);
}

TEST_F(WalkingTest, ABlockIsPushedToTheWallAndKeepsItsPlace) {
  constexpr CharacterRecipe kBlock{
      .x = 2, .y = 1, .image_num = 57, .muki = facing::kDown, .char_type = char_type::kBlock};
  Enter({"......", ".P...#", "......"});
  const int block = Make(kBlock);
  Hold(_KEY_DIR_RIGHT, 60);
  EXPECT_EQ(PositionOf(game, block), Cell(4, 1));
  EXPECT_EQ(Player(), Cell(3, 1));
  // The recipe still says column 2. Setting the block up again from it must not undo the push.
  gchr_Chara(game, block, kBlock);
  EXPECT_EQ(PositionOf(game, block), Cell(4, 1));
}

// A block that comes to rest facing up turns right, and the facing it is talked to with follows.
TEST_F(WalkingTest, ABlockThatComesToRestFacingUpTurnsRight) {
  Enter({"......", ".P...#", "......"});
  const int block =
      Make({.x = 2, .y = 1, .image_num = 57, .muki = facing::kUp, .char_type = char_type::kBlock});
  app.gchr_talk_flg[block] = facing::kUp;
  Hold(_KEY_DIR_RIGHT, 60);
  ASSERT_EQ(PositionOf(game, block), Cell(3, 1));
  EXPECT_EQ(app.gchr_muki[block], facing::kRight);
  EXPECT_EQ(app.gchr_talk_flg[block], facing::kRight);
}

TEST_F(WalkingTest, AnObjectThatSlidesBackStopsAtTheEdgeOfTheMap) {
  Enter({"P....", "....#"});
  const int object = Make({.x = 3,
                           .y = 1,
                           .image_num = 57,
                           .char_type = char_type::kBox,
                           .move_type = move_type::kSlidesBack});
  // Row 1 has no wall to the left of column 3, so the edge of the map is what has to end the
  // slide, and one frame is enough to get there.
  Wait(1);
  EXPECT_EQ(app.gchr_x[object] / kCellSize, 0);
}

TEST_F(WalkingTest, AThrowLandsShortOfAWall) {
  Enter({"......", "P...#.", "......"});
  const int pot = Make({.x = 0, .y = 1, .image_num = 57, .char_type = char_type::kBox});
  app.gchr_muki[0] = facing::kRight;
  ASSERT_EQ(chr_throw_chk_sub(game, pot, 0, 0, 0), throw_check::kLands);
  const int stone = Make({.x = 0, .y = 1, .image_num = 57, .char_type = char_type::kBox});
  app.gchr_flg[pot] = 0;
  // A reach of 5 would go past the wall at column 4, so the landing is pulled back to column 3,
  // the last free cell before it.
  ASSERT_EQ(chr_throw_chk(game, stone, 5, 0), throw_check::kLands);
  EXPECT_EQ(app.ply_act_mov_pos[0], 3 * kCellSize);
  Make({.x = 2, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  EXPECT_EQ(chr_throw_chk(game, stone, 5, 0), throw_check::kOccupied);
  app.gchr_muki[0] = facing::kLeft;
  EXPECT_EQ(chr_throw_chk(game, stone, 5, 0), throw_check::kOutside);
}

TEST_F(WalkingTest, AThrowIsSixStepsACellAndFailsOffTheMap) {
  Enter({"......", "...P..", "......"});
  const int stone = Make({.x = 0, .y = 0, .image_num = 57, .char_type = char_type::kBox});
  app.gchr_muki[0] = facing::kRight;
  ASSERT_EQ(game.cel_move_cnt, 10);
  // At a slow pace six steps do not make up a cell.
  EXPECT_EQ(chr_throw_chk_sub(game, stone, 1, 0, 0), throw_check::kTooShort);
  // Reach 2 is 12 steps, 72 pixels, and the landing lies one step further, at 180 + 78 = 258.
  // Reach 4 is at least 144 pixels, and 324 plus the box width of 60 passes the map edge at 360.
  EXPECT_EQ(chr_throw_chk_sub(game, stone, 2, 0, 0), throw_check::kLands);
  EXPECT_EQ(app.throw_chk_pos[0], 3 * kCellSize + 13 * WalkStep(game));
  EXPECT_EQ(chr_throw_chk_sub(game, stone, 4, 0, 0), throw_check::kOutside);
}

TEST_F(WalkingTest, AThrownObjectPassesOnlyTheParty) {
  Enter({"......", "P.....", "......"});
  const int partner =
      Make({.x = 2, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
  const int stone = Make({.x = 0, .y = 0, .image_num = 57, .char_type = char_type::kBox});
  app.gchr_muki[0] = facing::kRight;
  EXPECT_EQ(chr_throw_chk_sub(game, stone, 3, 0, 0), throw_check::kLands);
  // The partner makes room, so the second character at the same spot is alone in the way and stops
  // the throw.
  SetPlace(game, partner, Cell(2, 2));
  Make({.x = 2, .y = 1, .image_num = kTownsperson, .char_type = char_type::kPerson});
  EXPECT_EQ(chr_throw_chk_sub(game, stone, 3, 0, 0), throw_check::kOccupied);
}

}  // namespace

}  // namespace cathedrion
