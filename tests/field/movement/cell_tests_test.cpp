/*
 * Checks the questions that movement asks of the map and of other characters: which cell lies
 * ahead, what blocks it, who stands there, and where a pushed block was left. Each test enters the
 * same small map, then alters cells or character fields directly and asks again. Map functions
 * answer by return value and also leave the cell they looked at in app.hitX and app.hitY. The
 * saved-place tests go round through the script variables: register a block, save it, spoil its
 * live fields, and register it again to get them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field/characters/saved_places.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class CellTestsTest : public WalkingTest {
 protected:
  // Six columns by three rows, with a wall at column 2, row 0. Cells are given column first, as in
  // map_data[x][y].
  CellTestsTest() { Enter({"..#...", "......", ".....P"}); }
};

TEST_F(CellTestsTest, ACellAheadIsInsideUpToTwiceTheMap) {
  struct Case {
    int x, y, muki, dis, result;
    Pos2Int cell;
  };
  // The limit is twice the map, 12 columns by 6 rows, so column 11 is inside and column 12 gives
  // 256. hitX and hitY are filled in either way. In the last case position and distance are
  // divided separately: 119 / 60 + 59 / 60 is 1 + 0, whereas the sum, 178, would fall in column 2.
  for (const Case c : {Case{60, 60, 0, 120, 0, {3, 1}},
                       {60, 60, 2, 120, 256, {-1, 1}},
                       {600, 60, 0, 60, 0, {11, 1}},
                       {600, 60, 0, 120, 256, {12, 1}},
                       {60, 60, 3, 240, 0, {1, 5}},
                       {60, 60, 3, 300, 256, {1, 6}},
                       {60, 60, 1, 60, 0, {1, 0}},
                       {60, 60, 1, 120, 256, {1, -1}},
                       {119, 119, 0, 59, 0, {1, 1}}}) {
    EXPECT_EQ(hit_chk(game, c.x, c.y, c.muki, c.dis), c.result)
        << c.x << " " << c.muki << " " << c.dis;
    EXPECT_EQ(app.hitX, c.cell.x * kCellSize) << c.x << " " << c.muki << " " << c.dis;
    EXPECT_EQ(app.hitY, c.cell.y * kCellSize) << c.x << " " << c.muki << " " << c.dis;
  }
  // Only the low byte comes back, so 0x1F3 reads as 0xF3. Unlike hit_chk, this one ends at the
  // map's real edge and answers 255 beyond it, which a cell with a low byte of 0xFF would also
  // give.
  app.map_data[2][0] = 0x1F3;
  EXPECT_EQ(hit_chk2(game, 60, 0, 0, 60), 0xF3);
  EXPECT_EQ(app.hitX, 120);
  EXPECT_EQ(hit_chk2(game, 60, 60, 3, 60), app.map_data[1][2] & 0xFF);
  EXPECT_EQ(hit_chk2(game, 300, 0, 0, 60), 255);
  EXPECT_EQ(hit_chk2(game, 60, 120, 3, 60), 255);
  EXPECT_EQ(hit_chk2(game, 0, 0, 2, 60), 255);
}

TEST_F(CellTestsTest, SideMasksAndPatternsOfCells) {
  struct Case {
    int hit;
    std::array<int, 5> sides;
  };
  // For facing 1 the expected value equals the high four bits, and for facing 3 the low four: 0xA5
  // gives 10 and 5. Only 0x3C tells facings 0 and 2 apart, with 12 against 3. Facing 4 gives 0.
  for (const Case c : {Case{0xA5, {9, 10, 9, 5, 0}},
                       {0x5A, {6, 5, 6, 10, 0}},
                       {0xFF, {15, 15, 15, 15, 0}},
                       {0x3C, {12, 3, 3, 12, 0}}}) {
    for (int muki = 0; muki < 5; ++muki)
      EXPECT_EQ(get_muki_atr(c.hit, muki), c.sides[muki]) << c.hit << " " << muki;
  }
  EXPECT_EQ(get_atr_data(3, 4), 0);

  constexpr int kPattern = 77;
  struct Place {
    Pos2Int cell;
    int mode, found;
  };
  // In these cases mode 0 finds the pattern in row 1 and mode 1 finds it in row 0. The cell also
  // carries 0x100, which the comparison must ignore.
  for (const Place p : {Place{{2, 1}, 0, 1},
                        {{2, 1}, 1, 0},
                        {{2, 0}, 1, 1},
                        {{1, 0}, 0, 0},
                        {{4, 1}, 0, 0},
                        {{0, 1}, 0, 1}}) {
    const int32_t kept = app.map_data[p.cell.x][p.cell.y];
    app.map_data[p.cell.x][p.cell.y] = 0x100 | kPattern;
    EXPECT_EQ(map_ptn_chk(game, 0, 0, 2, 1, kPattern, p.mode), p.found)
        << p.cell.x << "," << p.cell.y << " " << p.mode;
    // Put back so that the next case has the pattern in one place only.
    app.map_data[p.cell.x][p.cell.y] = kept;
  }
}

TEST_F(CellTestsTest, ALandingCellIsLevelBlockedOrFree) {
  EXPECT_EQ(spc_land_hit_chk(game, 1, 1), 0);
  EXPECT_EQ(spc_land_hit_chk(game, 2, 0), 1);
  // Both heights used here end in 0xF, and the extra bit in 0x1F makes no difference. The height
  // outranks the wall: cell 2, 0 answers 1 at first and 2 once its height is 0xF.
  app.map_dat_height[1][1] = 0x1F;
  EXPECT_EQ(spc_land_hit_chk(game, 1, 1), 2);
  app.map_dat_height[2][0] = 0xF;
  EXPECT_EQ(spc_land_hit_chk(game, 2, 0), 2);
}

TEST_F(CellTestsTest, CharactersAreFoundByTheirBoxesOrNearness) {
  const int a = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  // b and c share a cell, so whichever is returned shows the search order, and ruling c out must
  // bring up b.
  const int b = Make({.x = 2, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  const int c = Make({.x = 2, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  // Overlap is strict.
  EXPECT_EQ(chr_hit_chk2(game, a, 120, 60), c);
  EXPECT_EQ(chr_hit_chk2(game, a, 179, 60), c);
  EXPECT_EQ(chr_hit_chk2(game, a, 180, 60), -1);
  EXPECT_EQ(chr_hit_chk2(game, a, 61, 60), c);
  EXPECT_EQ(chr_hit_chk2(game, a, 60, 60), -1);
  for (const int skipped : {char_type::kTrigger, char_type::kFloorObject, char_type::kAirTrigger,
                            char_type::kLandmark}) {
    app.gchr_char_type[c] = skipped;
    EXPECT_EQ(chr_hit_chk2(game, a, 150, 60), b) << skipped;
  }
  app.gchr_char_type[c] = char_type::kScenery;
  EXPECT_EQ(chr_hit_chk2(game, a, 150, 60), b);
  app.gchr_char_type[c] = char_type::kPerson;
  app.gchr_flg[c] |= chr_bit::kHidden;
  EXPECT_EQ(chr_hit_chk2(game, a, 150, 60), b);
  app.gchr_flg[c] &= ~chr_bit::kHidden;
  // The character held in ply_act_num is passed over too. It is reset to -1 afterwards so that c
  // counts again below.
  app.ply_act_num = c;
  EXPECT_EQ(chr_hit_chk2(game, a, 150, 60), b);
  app.ply_act_num = -1;

  // Boxes inside a target, edges included; from the top down in mode 0, from 0 up in mode 1.
  EXPECT_EQ(chr_idx_search(game, a, 120, 60, 1), b);
  EXPECT_EQ(chr_idx_search(game, a, 120, 60, 0), c);
  EXPECT_EQ(chr_idx_search(game, a, 121, 60, 1), -1);
  // Only the targets move here, not gchr_x, and the search at 121 now succeeds: it compares
  // against where a character is heading.
  app.gchr_object_x[b] = app.gchr_object_x[c] = 121;
  EXPECT_EQ(chr_idx_search(game, a, 121, 60, 1), b);
  app.gchr_object_x[b] = app.gchr_object_x[c] = 120;
  // Nearness: closer than two cells in all.
  EXPECT_EQ(chr_idx_search(game, a, 120 - 119, 60, 2), b);
  app.gchr_flg[b] = 0;
  EXPECT_EQ(chr_idx_search(game, a, 120 - 119, 60, 2), c);
  EXPECT_EQ(chr_idx_search(game, a, 120 - 60, 60 - 60, 2), -1);
  EXPECT_EQ(chr_idx_search(game, a, 120 - 60, 60 - 59, 2), c);
}

TEST_F(CellTestsTest, APushedBlockKeepsItsPlaceInTheSave) {
  const int block = Make({.x = 2, .y = 1, .image_num = 60, .char_type = char_type::kBlock});
  sp_chr_init(game);
  // The first request gives the block an entry. Once sp_chr_hensu_set has stored its place, a
  // second request works the other way and writes the stored place over the live one.
  sp_chr_req(game, block);
  ASSERT_EQ(sp_chr_idx_get(game, block), 0);
  app.gchr_x[block] = 240;
  app.gchr_y[block] = 0;
  app.gchr_muki[block] = 2;
  sp_chr_hensu_set(game, block);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterX], 240);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterY], 0);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterLooks] & 0xFF, 60);
  app.gchr_x[block] = app.gchr_object_x[block] = 120;
  app.gchr_muki[block] = 0;
  app.gchr_image_num[block] = 61;
  sp_chr_req(game, block);
  EXPECT_EQ(app.gchr_x[block], 240);
  // The target has to come back along with the position, or the block would stand in one cell
  // while heading for another.
  EXPECT_EQ(app.gchr_object_x[block], 240);
  EXPECT_EQ(app.gchr_image_num[block], 60);
  EXPECT_EQ(app.gchr_muki[block], 2);
  const int other = Make({.x = 3, .y = 1, .image_num = 16, .char_type = char_type::kPerson});
  // A character without an entry must store nothing, so the marker in the next entry has to
  // survive.
  app.scr_hensu[var::kSpecialCharacterX + 1] = 999;
  sp_chr_hensu_set(game, other);
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterX + 1], 999);
}

// Five entries reach past the first facing element into the player's variables that follow: the
// facings travel with the pictures, and those variables keep their values.
TEST_F(CellTestsTest, ManyPushedBlocksKeepTheirFacingsClearOfThePlayersVariables) {
  sp_chr_init(game);
  std::vector<int> blocks;
  for (int i = 0; i < 5; ++i) {
    blocks.push_back(Make({.x = i, .y = 0, .image_num = 57 + i, .char_type = char_type::kBlock}));
    sp_chr_req(game, blocks.back());
  }
  // Each variable holds its own index, so a stray write shows up and names its place. They are
  // filled after the blocks are registered, which leaves the save as the step under test.
  for (int element = var::kSpecialCharacterLooks + 20; element <= 4702; ++element)
    app.scr_hensu[element] = static_cast<int16_t>(element);
  for (int i = 0; i < 5; ++i) app.gchr_muki[blocks[i]] = static_cast<int8_t>(i % 4);
  chr_lift_save(game, 0, 0);
  for (int element = var::kSpecialCharacterLooks + 20; element <= 4702; ++element)
    EXPECT_EQ(app.scr_hensu[element], element) << element;
  for (int i = 0; i < 5; ++i) {
    // Both fields are spoiled with values that no block was saved with, so a match below can only
    // come from the variables.
    app.gchr_muki[blocks[i]] = facing::kDownLeft;
    app.gchr_image_num[blocks[i]] = 0;
    sp_chr_req(game, blocks[i]);
    EXPECT_EQ(app.gchr_muki[blocks[i]], i % 4) << i;
    EXPECT_EQ(app.gchr_image_num[blocks[i]], 57 + i) << i;
  }
}

}  // namespace
}  // namespace cathedrion
