/*
 * Checks how map data becomes something to walk on and to look at. AssignWalkCodes turns the kinds
 * of a tile set into codes ordered by kind, chgWlk gives the code of a tile and atrWlk the
 * boundaries between kinds, and the collision tests compare a cell's code with those boundaries.
 * The other tests follow a tile through its animations to the picture drawn, and check that
 * numbers outside the tables select nothing. Codes depend on the kinds last assigned, so a test
 * that assigns its own must do so before it writes cells.
 */
#include "data/shell_field_tables.h"
#include "draw2d/image_tables.h"
#include "draw2d/requests.h"
#include "field/characters/patterns.h"
#include "field/map/collision.h"
#include "field/map/map_files.h"
#include "field/map/map_info.h"
#include "field/map/tile_drawing.h"
#include "field/movement/cell_tests.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class MapDataTest : public MapTest {
 protected:
  // Walkable codes lie below the first blocked one, so one comparison covers stairs, floors and
  // their variants.
  bool IsFree(int x, int y) { return map_data_get(game, x, y) < app.atrWlk[tile_kind::kBlocked]; }

  // The extra layer keeps the tile and its walk code in two arrays. Both are written together, or
  // the cell would look like one tile and be walked on as another.
  void Decorate(int x, int y, Tile tile) {
    app.map_ex_data[x][y] = tile;
    app.map_ex_data_hit[x][y] = app.chgWlk[tile];
  }
};

TEST_F(MapDataTest, KindsBecomeRangesWithTheWalkableOnesFirst) {
  using namespace tile_kind;
  constexpr std::array<int8_t, 5> kKinds = {tile_kind::kWall, tile_kind::kFloor, kStairs,
                                            tile_kind::kFloor + kVariant, kHedge};
  AssignWalkCodes(app, kKinds);
  // Tile numbers index this list. Stairs come first with 0, the floors take 1 and 2, the wall is
  // the first blocked code at 4 and the hedge follows with 5; no tile has code 3. The variant
  // floor carries its mark as an extra bit on the code, and the entry after the last tile is -1.
  EXPECT_EQ(std::vector(app.chgWlk.begin(), app.chgWlk.begin() + 6),
            (std::vector<int16_t>{4, 1, 0, 2 | cell_bit::kVariant, 5, -1}));
  EXPECT_EQ(app.atrWlk[kBlocked], 4);
  EXPECT_EQ(app.atrCnt_hedge_hit, 1);
}

// Wall over floor blocks and floor over wall frees, while an ornament leaves the cell below to
// decide: it stays free at x 1 and blocked at x 3. The loop runs one cell past either end, where
// the map counts as blocked.
TEST_F(MapDataTest, AnExtraLayerDecidesUnlessItOnlyDecorates) {
  LayMap({"..##.#"});
  Decorate(0, 0, kWall);
  Decorate(1, 0, kOrnament);
  Decorate(2, 0, kFloor);
  Decorate(3, 0, kOrnament);
  std::string free;
  for (int x = -1; x <= 6; ++x) free += IsFree(x, 0) ? '.' : '#';
  EXPECT_EQ(free, "##..#.##");
}

// These checks answer true where the way is free. A cell is 60 wide, so with its top half blocked,
// y 0 is refused and y 30, the first line of the lower half, is allowed.
TEST_F(MapDataTest, AHalfCellBlocksOnlyItsQuarters) {
  LayMap({"^.", ".."});
  EXPECT_FALSE(land_hit_chk4_sub(game, 0, 31, 0));
  EXPECT_TRUE(land_hit_chk4_sub(game, 0, 31, 30));
  EXPECT_FALSE(land_hit_chk4(game, 0, 0, 0));
  EXPECT_TRUE(land_hit_chk4(game, 0, 0, 30));
}

// Each of the twelve shapes is found by its code, and blocks its own quarters.
TEST_F(MapDataTest, EveryShapeKindNamesItsGroupAndItsQuarters) {
  LayMap({"."});
  std::vector<int8_t> kinds = {tile_kind::kFloor, tile_kind::kWall};
  for (int kind = tile_kind::kHedge; kind <= tile_kind::kLastShape; ++kind) kinds.push_back(kind);
  AssignWalkCodes(app, kinds);
  // Top, bottom, left, right half; all but bottom-right, bottom-left, top-right, top-left; only
  // top-left, top-right, bottom-left, bottom-right.
  constexpr std::array<std::string_view, 12> kBlocked = {"##..", "..##", "#.#.", ".#.#",
                                                         "###.", "##.#", "#.##", ".###",
                                                         "#...", ".#..", "..#.", "...#"};
  for (int group = 0; group < 12; ++group) {
    const int code = app.chgWlk[2 + group];
    EXPECT_EQ(map_hit_grp_chk(game, code), group);
    // The map holds walk codes, not tile numbers, so the code goes in directly.
    app.map_data[0][0] = code;
    std::string quarters;
    // One point per quarter, in the order top-left, top-right, bottom-left, bottom-right that the
    // strings above use.
    for (const auto& [x, y] : {std::pair{10, 10}, {40, 10}, {10, 40}, {40, 59}})
      quarters += land_hit_chk4_sub(game, 0, x, y) ? '.' : '#';
    EXPECT_EQ(quarters, kBlocked[group]) << group;
  }
  EXPECT_EQ(map_hit_grp_chk(game, app.chgWlk[0]), -1);
  EXPECT_EQ(map_hit_grp_chk(game, app.chgWlk[1]), -1);
  EXPECT_EQ(map_hit_grp_chk(game, app.atrWlk[tile_kind::kLastShape] + 1), -1);

  constexpr std::array<int8_t, 4> kFew = {tile_kind::kFloor, tile_kind::kWall, tile_kind::kHedge,
                                          tile_kind::kPost};
  AssignWalkCodes(app, kFew);
  // Group numbers go by kind, not by how many shapes have codes: the post is still group 8 though
  // just one other shape is present.
  EXPECT_EQ(map_hit_grp_chk(game, app.chgWlk[2]), 0);
  EXPECT_EQ(map_hit_grp_chk(game, app.chgWlk[3]), 8) << "kinds without codes are passed over";
}

// Without shallows, holes begin just below the sea, where the spare floor code lies.
TEST_F(MapDataTest, HolesRunFromTheShallowsBoundaryToTheEndOfTheSea) {
  constexpr std::array<int8_t, 2> kKinds = {tile_kind::kFloor, tile_kind::kSea};
  AssignWalkCodes(app, kKinds);
  app.map_size_x = app.map_size_y = 1;
  ASSERT_EQ(app.atrWlk[tile_kind::kShallows], 1);
  ASSERT_EQ(app.atrWlk[tile_kind::kSea], 2);
  std::string holes;
  // The floor has code 0, the spare code is 1 and the sea is 2. Both boundaries count as holes,
  // and code 3 lies beyond the sea.
  for (int code = 0; code <= 3; ++code) {
    app.map_data[0][0] = code;
    holes += nul_floor_chk(game, 0, 0) ? '.' : 'o';
  }
  EXPECT_EQ(holes, ".oo.");
}

TEST_F(MapDataTest, TheBaseChangesItsFilesWithTheStory) {
  EXPECT_EQ(MapFileIdxChgChk(game, 2), 2);
  app.scr_hensu[var::kStoryProgress3] = 20;
  EXPECT_EQ(MapFileIdxChgChk(game, 2), 21);
  // The earlier progress is still 20 here, so the later one has to win when both apply.
  app.scr_hensu[var::kStoryProgress5] = 5;
  EXPECT_EQ(MapFileIdxChgChk(game, 2), 23);
}

// A row of the bobbing tiles: its animation, then tile + 1 and columns of each tile that starts a
// run.
TEST(BobbingTiles, ATileIsFoundByTheNumberOfItsPair) {
  // Leaving out the animation in front, the pairs are (41, 3), (8, -2) and (13, 1), for tiles 40,
  // 7 and 12. Tiles 2 and 0 would match the 3 and the 1 if columns were searched too, so the
  // search must step by whole pairs.
  constexpr std::array<int16_t, 7> kRow = {0, 41, 3, 8, -2, 13, 1};
  struct Case {
    int tile, pair;
  };
  for (const auto [tile, pair] : {Case{40, 0}, {7, 1}, {12, 2}, {2, -1}, {-2, -1}, {0, -1}})
    EXPECT_EQ(BobbingPairOf(kRow, tile), pair) << tile;
  EXPECT_EQ(BobbingPairOf(std::array<int16_t, 2>{0, 41}, 40), -1) << "a pair cut short";
  for (int group = 0; group < std::ssize(move3SoumeTbl); ++group)
    EXPECT_EQ(Move3SoumePartsChk(group, 40), -1) << "the given rows name no tile";
}

TEST_F(MapDataTest, ALayerThatAMapLacksDoesNotKeepTheLastMaps) {
  constexpr int kTower = 19;  // has no second lower layer
  // Stands for a tile left behind by the map loaded before.
  app.map_ex_data2[3][3] = 7;
  map_ex_ptn_tbl_get(game, kTower, 0);
  EXPECT_EQ(app.map_ex_data2[3][3], kNoTile);
}

TEST_F(MapDataTest, NumbersOutsideTheTablesSelectNothing) {
  for (const int map : {-5, 24, 999}) {
    app.scr_hensu[var::kMap] = app.scr_hensu[var::kMapName] = map;
    EXPECT_EQ(map_data_read(game, map_file::kBase, map), 1);
    EXPECT_EQ(gctrl_map_png_idx_get(game), -1);
    EXPECT_FALSE(IsNowDungeonMap(game) || IsNowKyotenMap(game) || IsRainMap(game));
    EscapePosChgChk(game);
    EXPECT_EQ(app.escapePosChgTblIdx, -1);
  }
}

// Of two rows of one tile, the drawing passes over the first while it shows the tile itself; what
// lies on the cell is decided by the first row alone.
TEST_F(MapDataTest, TheFirstAnimationRowOfATileDecidesWhatLiesOnTheCell) {
  // A row holds the tile, the ticks per frame, then the further frames. The first row shows 40, 41
  // and 42 for 8 ticks each and repeats after 24; the second shows 40 and 50 for 4 each. At clock
  // 28 the first is back at 40, so the drawing moves on to the second and gets 50.
  constexpr std::array<int16_t, 4> kFirst = {40, 8, 41, 42};
  constexpr std::array<int16_t, 3> kSecond = {40, 4, 50};
  const std::array<List<int16_t>, 2> rows = {kFirst, kSecond};
  struct Case {
    unsigned clock;
    int drawn, found;
  };
  for (const Case& each :
       {Case{0, 40, 40}, {4, 50, 40}, {8, 41, 41}, {16, 42, 42}, {24, 40, 40}, {28, 50, 40}}) {
    EXPECT_EQ(FrameOfTile(rows, 40, each.clock, RowScan::kPassOver), each.drawn) << each.clock;
    EXPECT_EQ(FrameOfTile(rows, 40, each.clock, RowScan::kFirstRow), each.found) << each.clock;
  }
}

TEST_F(MapDataTest, WaterMovesUnlessTheSceneryIsStill) {
  app.scr_hensu[var::kMap] = 1;
  app.mapTim = 45;
  EXPECT_EQ(AnimatedTile(game, 476, map_pass::kBase), 544);
  app.scr_flg[flag::kSceneryStill] = 1;
  EXPECT_EQ(AnimatedTile(game, 476, map_pass::kBase), 476);
}

// The sea of map 0 is drawn stepping through four frames of 32 frames each, on any layer; the
// lookups that characters' floors and ladders use still see the tile that lies there.
TEST_F(MapDataTest, TheSeaOfTheWorldMapMovesWithTheFrameCounter) {
  // The sheet is 34 cells wide and high, so a texture coordinate can be turned back into a whole
  // column and row.
  constexpr int kTileTexture = 5, kSheetSide = 34 * kCellSize;
  for (const int slot : {image_slot::kMapTiles, image_slot::kMapTiles + 1})
    game.shared_data.all_img[slot] = kTileTexture;
  game.isTexLoadSuccess[kTileTexture] = true;
  game.tex_width[kTileTexture] = game.tex_height[kTileTexture] = kSheetSide;
  LayMap({"."});
  // The tile whose picture the one cell of the map shows in this pass.
  const auto drawn = [&](int pass) {
    // Requests of the previous pass are dropped first; otherwise the search below would find the
    // old picture.
    req_init(game);
    g2d_req_init(game, 1);
    gctrl_map_write(game, 0, 0, 0, 0, 0, 1, 1, pass);
    for (int request = 0; request < game.req_cnt; ++request) {
      if (game.req_tno[request] != kTileTexture) continue;
      const auto& corner = game.req_uv[request][0];
      const int column = static_cast<int>(corner.x * kSheetSide) / kCellSize;
      // The vertical texture coordinate runs from the bottom up, while tile rows count from the
      // top.
      const int row = static_cast<int>((1 - corner.y) * kSheetSide) / kCellSize;
      return row * app.map_haba + column;
    }
    return -1;
  };

  struct Case {
    int map, tile, frame, shown;
  };
  // The frames add 0, 22, 34 and 22 to the tile: 37 becomes 59 at frame 32 and 71 at 64, and 48 is
  // 70 at 127 and itself again at 128. Tiles 36 and 49 lie just outside the sea's range, and map 1
  // leaves even tile 37 still.
  for (const Case& each : {Case{0, 37, 0, 37},
                           {0, 37, 32, 59},
                           {0, 37, 64, 71},
                           {0, 48, 127, 70},
                           {0, 48, 128, 48},
                           {0, 36, 32, 36},
                           {0, 49, 32, 49},
                           {1, 37, 32, 37}}) {
    app.scr_hensu[var::kMap] = each.map;
    app.sysTim = each.frame;
    app.map_data_put[0][0] = app.map_ex2_data[0][0] = each.tile;
    const auto where = ::testing::Message()
                       << "map " << each.map << " tile " << each.tile << " frame " << each.frame;
    EXPECT_EQ(drawn(map_pass::kBase), each.shown) << where;
    EXPECT_EQ(drawn(map_pass::kUpper), each.shown) << where;
    EXPECT_EQ(map_ptn_no_get(game, kHalfCell, kHalfCell, 0), each.tile) << where;
    EXPECT_EQ(map_ptn_no_get(game, kHalfCell, kHalfCell, 2), each.tile) << where;
  }
}

}  // namespace
}  // namespace cathedrion
