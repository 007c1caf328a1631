/*
 * Checks the routines behind lifts, fixed floors and carried objects one at a time, mostly by
 * placing characters on exact pixels on either side of a limit. The player waits in the far corner
 * of an open map so as not to get in the way. Lifts are tied to a table row, or fixed in place if
 * there is none, when they are made, so a test that wants moving ones sets the table first.
 */
#include <gtest/gtest.h>

#include <array>

#include "data/map_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/movement/moving_floors.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kTownsperson = 16, kLiftPicture = 63;

class MovingFloorTest : public WalkingTest {
 protected:
  MovingFloorTest() { Enter({"......", "......", "......", ".....P"}); }
  int Lift(int x, int y) {
    return Make({.x = x,
                 .y = y,
                 .image_num = kLiftPicture,
                 .char_type = char_type::kTrigger,
                 .move_type = move_type::kLift});
  }
  int Person(int x, int y) {
    return Make({.x = x, .y = y, .image_num = kTownsperson, .char_type = char_type::kPerson});
  }
  // Walk codes by kind, ascending: plain floor up to 10, slide cells up to 20, talk cells to 30.
  void PlainCodes() {
    // Each value is the highest code of its kind, so a kind begins one above the limit before it:
    // slide cells are 11 to 20, talk cells 21 to 30.
    app.atrWlk[tile_kind::kShallows] = 2;
    app.atrWlk[tile_kind::kSea] = 10;
    app.atrWlk[tile_kind::kSlide] = 20;
    app.atrWlk[tile_kind::kLastLedge] = 30;
  }
  void Fill(int code) {
    for (auto& column : app.map_data) column.fill(code);
  }
};

TEST_F(MovingFloorTest, AFloorWithoutARowIsFixedOnceAndTheTableHoldsSixteen) {
  const int first = Lift(1, 1);
  EXPECT_EQ(app.kotei_flo_cnt, 1);
  // Making the floor has already entered it, so asking again must not add a second entry.
  kotei_flo_req(game, first);
  EXPECT_EQ(app.kotei_flo_cnt, 1);
  // With the first floor this makes seventeen, one more than the table holds. The count stops at
  // 16 and no slot is left empty.
  for (int i = 0; i < 16; ++i) Lift(i % 5, 2);
  EXPECT_EQ(app.kotei_flo_cnt, 16);
  for (const int16_t floor : app.kotei_flo_num) EXPECT_GE(floor, 0);
}

TEST_F(MovingFloorTest, ARiderIsFoundWithinThirtyPixelsLeftOfTheFloor) {
  const int lift = Lift(2, 1), rider = Person(4, 0);
  struct Case {
    int dx, dy;
    int want;
  };
  // A step is 6 pixels in a town: a rider stands on it while its foot is inside.
  for (const Case& c : {Case{-30, 0, 1},
                        {-31, 0, 0},
                        {29, 0, 1},
                        {30, 0, 0},
                        {0, -54, 1},
                        {0, -55, 0},
                        {0, 5, 1},
                        {0, 6, 0}}) {
    // The limits fit a single point of the rider, 30 pixels from its left and 54 from its top, one
    // step short of its bottom. It must lie in the floor's 60 by 60 pixels: at -30 it is on column
    // 0 of the floor, at 29 on column 59, and at 30 it is past the edge.
    StandAt(game, rider, PositionOf(game, lift) + Pos2Int{c.dx, c.dy});
    EXPECT_EQ(mov_flor_hit_chk(game, lift, 1), c.want) << c.dx << "," << c.dy;
  }
  StandAt(game, rider, PositionOf(game, lift));
  app.gchr_flg[rider] |= chr_bit::kHidden;
  EXPECT_EQ(mov_flor_hit_chk(game, lift, 1), 0);
}

TEST_F(MovingFloorTest, AFloorTurnsAtItsTurningPointAndWaits) {
  const std::array<GDAT::MovingFloor, 2> lifts = {
      {{kTownMap * 4, 0, {0, 1, 5}, 12, 3, 999}, {kTownMap * 4, 1, {1, 3, 0}, 7, 2, 999}}};
  tables.lifts = lifts;
  const int lift = Lift(1, 1);
  ASSERT_EQ(app.gchr_think_val[lift], 0);
  StandAt(game, lift, {290, 60});
  app.gchr_move_muki[lift] = facing::kRight;
  // This field holds the turning point the floor is heading for, in pixels.
  app.gchr_bef_x[lift] = 300;
  // The place is passed in rather than read from the record, so one pixel short of 300 can be
  // tried without walking there.
  mov_flor_think(game, lift, 299, 60);
  EXPECT_EQ(app.gchr_move_muki[lift], facing::kRight);
  mov_flor_think(game, lift, 300, 60);
  // On turning, the place and the target are both set to the turning point, the other end becomes
  // the next one, the wait is loaded and the direction is reversed.
  EXPECT_EQ(app.gchr_x[lift], 300);
  EXPECT_EQ(app.gchr_object_x[lift], 300);
  EXPECT_EQ(app.gchr_bef_x[lift], 60);
  EXPECT_EQ(app.gchr_think_cnt[lift], 12);
  EXPECT_EQ(app.gchr_move_muki[lift], facing::kLeft);
  mov_flor_think(game, lift, 60, 60);
  EXPECT_EQ(app.gchr_x[lift], 60);
  EXPECT_EQ(app.gchr_bef_x[lift], 300);
  EXPECT_EQ(app.gchr_move_muki[lift], facing::kRight);

  const int upright = Lift(3, 2);
  ASSERT_EQ(app.gchr_think_val[upright], 1);
  StandAt(game, upright, {180, 10});
  app.gchr_move_muki[upright] = facing::kUp;
  app.gchr_bef_y[upright] = 0;
  mov_flor_think(game, upright, 180, 0);
  EXPECT_EQ(app.gchr_y[upright], 0);
  EXPECT_EQ(app.gchr_bef_y[upright], 180);
  EXPECT_EQ(app.gchr_think_cnt[upright], 7);
  EXPECT_EQ(app.gchr_move_muki[upright], facing::kDown);
}

// The last two arguments shift the place that is looked at, so the floor a cell above is found
// with -60 without moving the person.
TEST_F(MovingFloorTest, TheFloorUnderACharacterIsFoundByItsFoot) {
  const int lift = Lift(2, 1), person = Person(2, 1);
  EXPECT_EQ(mov_flo_dis_chk(game, person, 0, 0), lift);
  StandAt(game, person, Cell(2, 2));
  EXPECT_EQ(mov_flo_dis_chk(game, person, 0, 0), -1);
  EXPECT_EQ(mov_flo_dis_chk(game, person, 0, -kCellSize), lift);
  StandAt(game, person, Cell(2, 1));
  // While this flag is set no floor is found, even with the person standing squarely on the lift.
  app.lif_thw_flg = 1;
  EXPECT_EQ(mov_flo_dis_chk(game, person, 0, 0), -1);
  app.lif_thw_flg = 0;
  const int player = app.plyIdx;
  StandAt(game, player, Cell(2, 1));
  EXPECT_EQ(mov_flo_dis_chk(game, player, 0, 0), lift);
  StandAt(game, player, Cell(3, 1));
  EXPECT_EQ(mov_flo_dis_chk(game, player, 0, 0), -1);
}

TEST_F(MovingFloorTest, ListedObjectsStoreTheirPlacesByModeAndCount) {
  sp_chr_init(game);
  const int a = Make({.x = 1, .y = 1, .image_num = 57, .char_type = char_type::kBlock});
  const int b = Make({.x = 3, .y = 1, .image_num = 58, .char_type = char_type::kBlock});
  ASSERT_EQ(app.scr_hensu[var::kSpecialCharacterCount], 2);
  StandAt(game, a, Cell(1, 2));
  StandAt(game, b, Cell(4, 2));
  // Mode 1 stores the named object alone, so the second still has its old 180. Mode 0 stores the
  // whole list and brings it to 240.
  chr_lift_save(game, a, 1);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterY], 2 * kCellSize);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterX + 1], 3 * kCellSize);
  chr_lift_save(game, a, 0);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterX + 1], 4 * kCellSize);
  StandAt(game, a, Cell(0, 0));
  // With a count of 0 the list is empty and nothing is written, so the first entry keeps 60
  // although the object now stands at 0.
  app.scr_hensu[var::kSpecialCharacterCount] = 0;
  chr_lift_save(game, a, 0);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterX], kCellSize);
}

TEST_F(MovingFloorTest, APutDownBoxMustBeClearOfListedObjectsAndThePlayer) {
  sp_chr_init(game);
  const int a = Make({.x = 1, .y = 1, .image_num = 57, .char_type = char_type::kBlock});
  const int b = Make({.x = 3, .y = 1, .image_num = 58, .char_type = char_type::kBlock});
  const Pos2Int player = Player();
  struct Case {
    int num;
    Pos2Int at;
    int want;
  };
  // Boxes that just meet still count as touching: 60 pixels from the object at 180 is refused on
  // either side, 61 is accepted. An object is not in its own way, so the first may go down on its
  // own cell while the second may not go there, and the player is not blocked by the player.
  for (const Case& c : {Case{a, Cell(3, 1) + Pos2Int{-60, 0}, 0},
                        {a, Cell(3, 1) + Pos2Int{-61, 0}, 1},
                        {a, Cell(3, 1) + Pos2Int{60, 0}, 0},
                        {a, Cell(3, 1) + Pos2Int{61, 0}, 1},
                        {b, Cell(1, 1), 0},
                        {a, Cell(1, 1), 1},
                        {a, player, 0},
                        {app.plyIdx, player, 1}}) {
    EXPECT_EQ(lift_suc_chk(game, c.num, c.at.x, c.at.y, kCellSize, kCellSize), c.want)
        << c.num << " " << c.at.x << "," << c.at.y;
  }
}

TEST_F(MovingFloorTest, CloseMeansUnderThirtyFourPixelsOrTouchingBoxes) {
  const int a = Person(1, 1), b = Person(1, 2);
  struct Case {
    Pos2Int offset;
    int mod;
    bool want;
  };
  // In mode 0 the distances across and down are added: 20 and 13 make 33 and are close, 20 and 14
  // make 34 and are not, though the straight line is far shorter. Mode 1 asks whether the 60 pixel
  // boxes overlap, so 59 counts and 60, where they only meet, does not.
  for (const Case& c : {Case{{33, 0}, 0, true},
                        {{34, 0}, 0, false},
                        {{20, 13}, 0, true},
                        {{20, 14}, 0, false},
                        {{59, 0}, 1, true},
                        {{60, 0}, 1, false},
                        {{-59, 59}, 1, true}}) {
    StandAt(game, b, Cell(1, 1) + c.offset);
    EXPECT_EQ(chr_succes_chk(game, a, b, c.mod), c.want) << c.offset.x << "," << c.offset.y;
  }
  StandAt(game, b, Cell(1, 1));
  // Both are on the same cell now, so only the hidden flag can make the answer false.
  app.gchr_flg[b] |= chr_bit::kHidden;
  EXPECT_FALSE(chr_succes_chk(game, a, b, 1));
}

TEST_F(MovingFloorTest, FloorKindsNeedAllCornersOrOneTalkCorner) {
  PlainCodes();
  const int big = Make({.x = 1,
                        .y = 1,
                        .image_num = kTownsperson,
                        .char_type = char_type::kPerson,
                        .char_str = 2,
                        .char_def1 = 2});
  // Each corner of its box lies in another cell.
  app.gchr_atr_size_x[big] = app.gchr_atr_size_y[big] = 2 * kCellSize;
  const auto lay = [&](int top_left, int top_right, int bottom_left, int bottom_right) {
    app.map_data[1][1] = top_left;
    app.map_data[2][1] = top_right;
    app.map_data[1][2] = bottom_left;
    app.map_data[2][2] = bottom_right;
  };
  struct Case {
    std::array<int, 4> codes;
    int flg, want;
  };
  // Flag 1 wants all four corners on slide cells, and the limits 11 and 20 both belong to them.
  // Flag 2 is content with one corner on a talk cell, so 25 is enough, while 31 is past the last
  // code.
  for (const Case& c : {Case{{15, 15, 15, 15}, 1, 1},
                        {{15, 15, 15, 5}, 1, 0},
                        {{15, 15, 15, 25}, 1, 0},
                        {{20, 11, 15, 15}, 1, 1},
                        {{5, 5, 5, 25}, 2, 1},
                        {{5, 5, 5, 15}, 2, 0},
                        {{5, 5, 5, 31}, 2, 0},
                        {{5, 5, 5, 5}, 1, 0}}) {
    lay(c.codes[0], c.codes[1], c.codes[2], c.codes[3]);
    EXPECT_EQ(map_floor_chk(game, big, Cell(1, 1).x, Cell(1, 1).y, facing::kRight, c.flg), c.want)
        << c.codes[0] << " " << c.codes[1] << " " << c.codes[2] << " " << c.codes[3] << " flg "
        << c.flg;
  }
  // A limit of 0xFF stands for no talk cells, so 200 is not one although it lies between the two
  // limits.
  app.atrWlk[tile_kind::kLastLedge] = 0xFF;
  lay(5, 5, 5, 200);
  EXPECT_EQ(map_floor_chk(game, big, Cell(1, 1).x, Cell(1, 1).y, facing::kRight, 2), 0);
}

TEST_F(MovingFloorTest, AGlideStopsAtTheNextCellLineOverSlideCells) {
  PlainCodes();
  const int num = Person(2, 1);
  struct Case {
    int x, muki, mod, code, want;
  };
  // With a step of 6, mode 1 over slide cells gives the way to the next cell line: from 130 it is
  // 50 to 180 or 10 back to 120, and nothing when already on a line. Off slide cells it gives the
  // whole step. Mode 0 gives the whole step on slide cells and half of it elsewhere.
  for (const Case& c : {Case{130, facing::kRight, 1, 15, 50},
                        {130, facing::kLeft, 1, 15, 10},
                        {120, facing::kRight, 1, 15, 0},
                        {130, facing::kRight, 1, 5, 6},
                        {130, facing::kRight, 0, 5, 3},
                        {130, facing::kRight, 0, 15, 6},
                        {130, facing::kRight, 0, 25, 3}}) {
    Fill(c.code);
    StandAt(game, num, {c.x, kCellSize});
    app.gchr_muki[num] = app.gchr_move_muki[num] = c.muki;
    EXPECT_EQ(mov_srp_chk(game, num, 6, c.mod), c.want)
        << c.x << " " << c.muki << " " << c.mod << " " << c.code;
  }
  Fill(15);
  StandAt(game, num, {130, 130});
  // Only the facing is changed here and the move direction is still right from the last case, so
  // the 10 for up shows that the facing decides.
  app.gchr_muki[num] = facing::kDown;
  EXPECT_EQ(mov_srp_chk(game, num, 6, 1), 50);
  app.gchr_muki[num] = facing::kUp;
  EXPECT_EQ(mov_srp_chk(game, num, 6, 1), 10);
}

}  // namespace
}  // namespace cathedrion
