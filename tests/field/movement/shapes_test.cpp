/*
 * Checks how walls that fill only part of a cell stop a moving corner or a whole box, along with
 * related lookups on tile kinds, fixed floors and enclosures. Each hit test takes a walk code and
 * returns that same code when blocked or -1 when the way is open. Codes are assigned by
 * AssignWalkCodes from a table of kinds, so the tests look them up by tile and never write them
 * out. Coordinates are pixels around cell (2, 2), except in the last test, which counts in cells.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "field/map/cells.h"
#include "field/map/walk_codes.h"
#include "field/movement/collision.h"
#include "field/movement/shapes.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Every kind of tile has one code: tile k is of kind k, and tile 24 is ignorable.
class ShapeTest : public WalkingTest {
 protected:
  ShapeTest() {
    Enter({"......", "......", ".....P"});
    std::array<int8_t, 26> kinds{};
    for (int kind = 0; kind <= 24; ++kind) kinds[kind] = kind;
    kinds[24] = tile_kind::kIgnorable;
    kinds[25] = tile_kind::kOrnament;
    AssignWalkCodes(app, kinds);
    // The depth of a hedge's band is measured in steps, so the pixel positions in the hedge cases
    // hold only for this value.
    game.cel_move_cnt = 10;  // a step of 6 pixels
  }
  int Code(int tile) const { return app.chgWlk[tile] & cell_bit::kCode; }
  static constexpr Pos2Int kCell{2, 2};  // its top left pixel is (120, 120)
};

TEST_F(ShapeTest, AHedgeBlocksTheBandOfItsKind) {
  struct Case {
    int kind, corner;
    Pos2Int from, to;
    bool hits;
  };
  // The left band shows the reach of one 6-pixel step: ending at 128, 8 pixels into the cell,
  // passes, while ending at 124, 4 pixels in, is blocked.
  for (const Case c : {
           // the top band: a top corner from below passes until it reaches the band
           Case{8, 0, {130, 136}, {130, 130}, false},
           {8, 0, {130, 128}, {130, 122}, true},
           {8, 2, {130, 119}, {130, 125}, true},
           {8, 2, {130, 164}, {130, 170}, true},
           // the lower band
           {9, 0, {130, 140}, {130, 146}, true},
           {9, 2, {130, 131}, {130, 125}, false},
           {9, 2, {130, 148}, {130, 152}, true},
           // the left band
           {10, 0, {134, 130}, {128, 130}, false},
           {10, 0, {130, 130}, {124, 130}, true},
           {10, 1, {164, 130}, {170, 130}, true},
           // the right band, two steps wide
           {11, 1, {150, 130}, {156, 130}, false},
           {11, 1, {164, 130}, {170, 130}, true},
           {11, 0, {136, 130}, {130, 130}, true},
       }) {
    const int toti = Code(c.kind);
    EXPECT_EQ(hedge_hit_chk(game, toti, c.corner, c.from, c.to, kCell), c.hits ? toti : -1)
        << c.kind << " " << c.corner << " " << c.to.x << "," << c.to.y;
  }
  // Kind 12 is no hedge, and the function hands its code straight back, which reads as blocked.
  EXPECT_EQ(hedge_hit_chk(game, Code(12), 0, {130, 130}, {130, 130}, kCell), Code(12));
}

TEST_F(ShapeTest, AnLShapedWallBlocksBothItsArms) {
  struct Case {
    int kind, corner;
    Pos2Int from, to;
    bool hits;
  };
  // The corner matters as well as the point: for kind 15 the same move to (130, 130) is blocked
  // for corner 0 and free for corner 3.
  for (const Case c : {
           Case{12, 0, {150, 156}, {150, 150}, false},
           {12, 1, {144, 150}, {150, 150}, true},
           {12, 0, {150, 128}, {150, 122}, true},
           {13, 0, {150, 156}, {150, 150}, true},
           {13, 2, {130, 164}, {130, 158}, true},
           {14, 1, {150, 128}, {150, 134}, true},
           {14, 2, {130, 130}, {130, 136}, false},
           {15, 0, {130, 136}, {130, 130}, true},
           {15, 3, {130, 136}, {130, 130}, false},
           {15, 3, {164, 130}, {170, 130}, true},
       }) {
    const int toti = Code(c.kind);
    EXPECT_EQ(L_hit_chk(game, toti, c.corner, c.from, c.to, kCell), c.hits ? toti : -1)
        << c.kind << " " << c.corner << " " << c.to.x << "," << c.to.y;
  }
  EXPECT_EQ(L_hit_chk(game, Code(16), 0, {130, 130}, {130, 130}, kCell), Code(16));
}

// An L-shaped wall's arms follow its own kind, also on a map that lacks the kinds after it: a
// code of the first kind stays top and left, so the cell's lower right is open.
TEST_F(ShapeTest, AnLShapedWallKeepsItsArmsWhereTheKindsAfterItAreMissing) {
  for (const bool lower_right : {false, true}) {
    std::array<int8_t, 26> kinds{};
    for (int kind = 0; kind <= 24; ++kind) kinds[kind] = kind;
    // Giving these tiles the first corner kind leaves the map without kinds 13 and 14. On the
    // first pass tile 15 goes the same way; on the second it keeps its kind, so only the kinds in
    // between are missing.
    kinds[13] = kinds[14] = tile_kind::kCorner;
    if (!lower_right) kinds[15] = tile_kind::kCorner;
    kinds[24] = tile_kind::kIgnorable;
    kinds[25] = tile_kind::kOrnament;
    AssignWalkCodes(app, kinds);
    ASSERT_EQ(app.atrWlkCnt[tile_kind::kCorner + 1], 0);
    const int toti = Code(12);
    // The point (150, 160) is 30 pixels right and 40 down inside the cell, clear of both arms. The
    // next two moves end 4 pixels or less from the top and the left edge.
    EXPECT_EQ(L_hit_chk(game, toti, 0, {150, 156}, {150, 160}, kCell), -1) << lower_right;
    EXPECT_EQ(L_hit_chk(game, toti, 0, {150, 128}, {150, 122}, kCell), toti) << lower_right;
    EXPECT_EQ(L_hit_chk(game, toti, 0, {130, 156}, {124, 156}, kCell), toti) << lower_right;
    if (!lower_right) continue;
    const int last = Code(15);
    EXPECT_EQ(L_hit_chk(game, last, 0, {130, 156}, {130, 160}, kCell), last);
    EXPECT_EQ(L_hit_chk(game, last, 3, {130, 130}, {130, 125}, kCell), -1);
  }
}

TEST_F(ShapeTest, ABlockStopsABoxThatOverlapsIt) {
  struct Case {
    int kind;
    Pos2Int at;
    bool hits;
  };
  // The box reaches 59 pixels beyond its position. For kind 19 a right edge at 108 + 59 = 167
  // misses and one at 168 hits; for kinds 16 and 18 a left edge at 126 hits and one at 127 misses.
  for (const Case c : {Case{16, {125, 125}, true},
                       {16, {127, 100}, false},
                       {16, {126, 126}, true},
                       {17, {110, 100}, true},
                       {17, {100, 127}, false},
                       {18, {126, 100}, true},
                       {18, {127, 100}, false},
                       {19, {100, 100}, false},
                       {19, {110, 95}, true},
                       {19, {109, 91}, true},
                       {19, {108, 91}, false}}) {
    const int toti = Code(c.kind);
    EXPECT_EQ(blk_hit_chk(game, toti, c.at, {59, 59}, kCell), c.hits ? toti : -1)
        << c.kind << " " << c.at.x << "," << c.at.y;
  }
  EXPECT_EQ(blk_hit_chk(game, Code(25), {0, 0}, {59, 59}, kCell), Code(25));
}

TEST_F(ShapeTest, KindsAreHalfCellsIgnorableOrSwappedForAShip) {
  for (int kind = 0; kind <= 24; ++kind) {
    EXPECT_EQ(isMapAtrHalf(game, Code(kind)), kind >= 8 && kind <= 19) << kind;
    EXPECT_EQ(isMapAtrIgnore(game, Code(kind)), kind == 24) << kind;
  }
  // Entry i is the partner of kind 8 + i, and the pairs are mutual: 8 with 9, 10 with 11, 12 with
  // 15, 13 with 14, 16 with 19, 17 with 18. Other kinds up to 22 become blocked.
  constexpr std::array<int, 12> kSwapped = {9, 8, 11, 10, 19, 18, 17, 16, 15, 14, 13, 12};
  for (int kind = 0; kind <= 22; ++kind) {
    const int want =
        kind >= 8 && kind <= 19 ? app.atrWlk[kSwapped[kind - 8]] : app.atrWlk[tile_kind::kBlocked];
    EXPECT_EQ(map_toti_hanten(game, Code(kind)), want) << kind;
  }
  EXPECT_EQ(map_toti_hanten(game, Code(25)), Code(25));
  EXPECT_EQ(map_toti_hanten(game, Code(24)), Code(24));
}

TEST_F(ShapeTest, FixedFloorsAndEnclosuresCoverTheirCells) {
  EXPECT_EQ(kotei_flo_chk(game, 2, 2), 0);
  // The two floors sit in entries 3 and 7 with a count of only 2, so the lookup has to pass over
  // empty entries and cannot stop at index 2.
  app.kotei_flo_num[3] = 5;
  app.kotei_flo_x[3] = 4;
  app.kotei_flo_y[3] = 1;
  app.kotei_flo_num[7] = 6;
  app.kotei_flo_x[7] = 2;
  app.kotei_flo_y[7] = 2;
  app.kotei_flo_sx[3] = app.kotei_flo_sx[7] = 2;
  app.kotei_flo_sy[3] = app.kotei_flo_sy[7] = 1;
  app.kotei_flo_cnt = 2;
  struct Cell {
    int x, y, want;
  };
  for (const Cell c : {Cell{2, 2, 1},
                       {3, 2, 1},
                       {4, 2, 0},
                       {2, 3, 0},
                       {1, 2, 0},
                       {4, 1, 1},
                       {5, 1, 1},
                       {6, 1, 0}}) {
    EXPECT_EQ(kotei_flo_chk(game, c.x, c.y), c.want) << c.x << "," << c.y;
  }
  app.kotei_flo_cnt = 0;
  // The entries are still filled in, but a count of zero means that no floor is found.
  EXPECT_EQ(kotei_flo_chk(game, 4, 1), 0);

  EXPECT_EQ(kakoi_wlk_chk(game, 3, 4), -1);
  const int pen = Make({.x = 2, .y = 2, .image_num = 60, .char_type = char_type::kSolid});
  // The size is in pixels, 3 cells each way, so the pen covers cells 2 to 4 in both directions.
  app.gchr_atr_size_x[pen] = app.gchr_atr_size_y[pen] = 3 * kCellSize;
  kakoi_req(game, pen);
  // Only the middle of the bottom row, (3, 4), answers 1. The other cells of the pen give 0, and
  // cells outside it give -1, as (3, 4) itself did before the request.
  for (const Cell c : {Cell{3, 4, 1}, {2, 2, 0}, {4, 4, 0}, {3, 3, 0}, {5, 4, -1}, {3, 5, -1}}) {
    EXPECT_EQ(kakoi_wlk_chk(game, c.x, c.y), c.want) << c.x << "," << c.y;
  }
  EXPECT_EQ(psh_chk(pen, 0, 0), 1);
  EXPECT_EQ(gchr_shadow_disp(pen), 1);
}

}  // namespace
}  // namespace cathedrion
