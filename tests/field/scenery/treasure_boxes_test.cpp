/*
 * Tests the treasure box functions: which bit records a box as opened, how boxes are counted,
 * which pictures suit an item and how tallies per place are kept. Tests of the bits lay their own
 * records through the fixture class, then open and close boxes and read the answers. The lookups
 * of pictures work on tables of the game and need no records.
 */
#include <vector>

#include "data/shell_field_tables.h"
#include "field/scenery/treasure_boxes.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class TreasureBoxTest : public MapTest {
 protected:
  // Box records of 19 values for the maps given, one record each.
  void LayBoxes(std::initializer_list<int> maps) {
    std::vector<int16_t> records;
    for (const int map : maps) {
      records.push_back(map);
      records.insert(records.end(), 18, 1);
    }
    get_map_item_init(game, records);
  }
};

TEST_F(TreasureBoxTest, ARequestToCloseAllIsTakenAtTheNextTestOfABox) {
  LayBoxes({2, 2, 2, 5});
  EXPECT_EQ(get_map_item_num(game, 2), 3);
  EXPECT_EQ(get_map_item_num(game, 5), 1);
  EXPECT_EQ(get_map_item_num(game, 3), 0);
  tbox_open(game, 2, 0);
  tbox_open(game, 5, 0);
  EXPECT_EQ(tbox_open_chk(game, 2, 0), 1);
  // Map 2 has boxes 0 to 2, so 3 is the first number that must answer closed.
  EXPECT_EQ(tbox_open_chk(game, 2, 3), 0) << "beyond the map's boxes";
  app.scr_hensu[var::kTreasureBoxes] = 1;
  // Asking about map 5 closes the boxes of map 2 as well and resets the request to 0.
  EXPECT_EQ(tbox_open_chk(game, 5, 0), 0);
  EXPECT_EQ(app.scr_hensu[var::kTreasureBoxes], 0);
  EXPECT_EQ(tbox_open_chk(game, 2, 0), 0);

  tbox_open(game, 2, 1);
  tbox_open(game, 5, 0);
  // Closes everything at once, without a request or a test of a box.
  tbox_all_close(game);
  EXPECT_EQ(tbx_open_num_get(game, 2), 0);
  EXPECT_EQ(tbx_open_num_get(game, 5), 0);
}

TEST_F(TreasureBoxTest, OnlyLaterBoxesOfTheNamedMapMoveTheirBits) {
  // Variable 552 takes over from box 8 on and for map 29 alone; 0 means that the box keeps its
  // ordinary place.
  for (const auto& [map, box, variable] :
       {std::tuple{29, 8, 552}, {29, 20, 552}, {29, 7, 0}, {28, 9, 0}, {30, 8, 0}}) {
    EXPECT_EQ(tbox_hensu_chg_chk(map, box), variable) << map << " " << box;
  }
}

TEST_F(TreasureBoxTest, BoxesNotYetAvailableSubtractNothing) {
  LayBoxes({1, 1, 4});
  for (const int value : {0, 1}) {
    for (const int variable : {180, 181, 182}) app.scr_hensu[variable] = value;
    EXPECT_EQ(get_box_data_cnt(game), 3) << value;
  }
}

TEST_F(TreasureBoxTest, EveryItemFindsItsRowOfPictures) {
  const struct {
    // A closed picture of 0 marks an item without a row. The items sit at the edges of the ranges:
    // 501 still has a row and 502 has none.
    int item, closed, open;
  } cases[] = {{4001, 53, 54}, {4000, 51, 52}, {3000, 51, 52}, {2000, 51, 52}, {0, 51, 52},
               {1, 53, 54},    {399, 53, 54},  {400, 53, 54},  {501, 53, 54},  {502, 0, 0},
               {2001, 0, 0},   {4002, 0, 0},   {-1, 0, 0}};
  for (const auto& each : cases) {
    const ItemTbxPicChangeTbl* row = getClassItemTbxPicChangeTbl(game, each.item, 1);
    if (each.closed == 0) {
      EXPECT_EQ(row, nullptr) << each.item;
      continue;
    }
    ASSERT_NE(row, nullptr) << each.item;
    EXPECT_EQ(row->picCl, each.closed) << each.item;
    EXPECT_EQ(row->picOp, each.open) << each.item;
    EXPECT_EQ(row->colIdx, -1) << each.item;
  }
}

TEST_F(TreasureBoxTest, ABoxIsFoundByItsSlotOrItsNumber) {
  game.itemNumTbxTbl.fill(600);
  game.itemNumTbxTbl[3] = 4001;
  game.itemNumTbxTbl[5] = 4000;
  app.tboxIdx = 2;
  const struct {
    // Mode 0 takes a character slot and subtracts tboxIdx: slot 5 is box 3, and slot 1 gives -1
    // and finds nothing. Modes 2 and 3 take the box number as it is, with 40 and -1 out of range.
    int num, mode, closed;
  } cases[] = {{5, 0, 53}, {7, 0, 51}, {3, 0, 0},  {3, 2, 53}, {5, 2, 51},
               {5, 3, 51}, {40, 2, 0}, {-1, 2, 0}, {1, 0, 0}};
  for (const auto& each : cases) {
    const ItemTbxPicChangeTbl* row = getClassItemTbxPicChangeTbl(game, each.num, each.mode);
    EXPECT_EQ(row == nullptr ? 0 : row->picCl, each.closed) << each.num << " " << each.mode;
  }
}

TEST_F(TreasureBoxTest, ATallyForTheCurrentPlaceTakesTheFirstRow) {
  app.map_item_max_keep_tbl = {};
  app.scr_hensu[var::kMapName] = 7;
  // Place -1 stands for the current place, 7, so both calls add to the same row.
  map_item_max_add(game, -1, 0);
  map_item_max_add(game, -1, 1);
  EXPECT_EQ(map_item_max_get(game, 7), 2);
  map_item_max_add(game, 3, 2);
  EXPECT_EQ(map_item_max_get(game, 3), 1);
  EXPECT_EQ(app.tbox_map_idx_tbl[0], 7);
  EXPECT_EQ(app.tbox_map_idx_tbl[2], 3);
  // Places 7 and 3 are already held, so 4 and 5 fill the table and 6 is dropped, reading 0 like
  // place 9, which was never added.
  for (const int place : {4, 5, 6}) map_item_max_add(game, place, 3);
  EXPECT_EQ(map_item_max_get(game, 6), 0) << "four places at most";
  EXPECT_EQ(map_item_max_get(game, 5), 1);
  EXPECT_EQ(map_item_max_get(game, 9), 0);
}

TEST_F(TreasureBoxTest, BoxesAreListedUnderTheirOwnMapAndOneThingIsFoundBySearching) {
  for (const int map : {0, 5, 23}) EXPECT_EQ(GetTboxMapID(map), map);
  EXPECT_EQ(tansakuItemMaxGet(), 1);
}

}  // namespace
}  // namespace cathedrion
