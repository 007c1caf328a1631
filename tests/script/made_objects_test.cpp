/*
 * Checks the making and removing of what a map's block lists, map file and treasure table
 * describe: characters, warps, boxes and fixed floors. The tests fill app and game directly, call
 * one maker or remover and compare the slots. Warps that come from scripts take the first slots
 * and those of the map file follow. Several makers keep a count beside a table, and both have to
 * stay in step.
 */
#include "script/field/made_objects.h"

#include "field/characters/record.h"
#include "field/map/cells.h"
#include "field/scenery/treasure_boxes.h"
#include "script/field/treasure_rows.h"
#include "script/interpreter/script_store.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using MadeObjectsTest = GameTest;

TEST_F(MadeObjectsTest, AFixedFloorLeavesItsList) {
  kotei_flo_init(game);
  app.kotei_flo_num[0] = 12;
  app.kotei_flo_num[3] = 40;
  app.kotei_flo_cnt = 2;
  // Freed places are set to -1 and not closed up: character 12 stays at index 0 while index 3
  // becomes empty.
  kotei_flo_free(game, 40);
  EXPECT_EQ(app.kotei_flo_num[3], -1);
  EXPECT_EQ(app.kotei_flo_num[0], 12);
  EXPECT_EQ(app.kotei_flo_cnt, 1);
  kotei_flo_free(game, 40);
  EXPECT_EQ(app.kotei_flo_cnt, 1) << "a character not on the list";
  kotei_flo_free(game, 12);
  EXPECT_EQ(app.kotei_flo_cnt, 0);
  EXPECT_EQ(app.kotei_flo_num[0], -1);

  app.kotei_flo_num[5] = 7;
  app.kotei_flo_num[6] = 8;
  // The count says 0 although two entries are filled. Freeing one must not take the count to -1;
  // instead the whole list is cleared, including the 8 that was not asked for.
  app.kotei_flo_cnt = 0;
  kotei_flo_free(game, 7);
  EXPECT_EQ(app.kotei_flo_cnt, 0);
  for (const int entry : app.kotei_flo_num) EXPECT_EQ(entry, -1) << "the list is reset";
}

TEST_F(MadeObjectsTest, AFullPickUpQueueDropsTheNotice) {
  // Fills each row with a different number, so that a row overwritten or shifted by the extra
  // notice would show in the comparison.
  for (int row = 0; row < std::ssize(app.eat_keep_data); ++row) set_eat_data(game, 0, 400 + row);
  EXPECT_EQ(app.eat_keep_max, std::ssize(app.eat_keep_data));
  const auto queue = app.eat_keep_data;
  set_eat_data(game, 1, 9);
  EXPECT_EQ(app.eat_keep_max, std::ssize(app.eat_keep_data));
  EXPECT_EQ(app.eat_keep_data, queue);
  EXPECT_EQ(app.eat_keep_data[4][0], 0);
  EXPECT_EQ(app.eat_keep_data[4][1], 404);
}

TEST_F(MadeObjectsTest, TheBoxListEmpties) {
  game.itemNumTbxTbl[3] = 5;
  game.itemNumTbxTblMax = 4;
  initTbxPicChange(game);
  EXPECT_EQ(game.itemNumTbxTblMax, 0);
  for (const int item : game.itemNumTbxTbl) EXPECT_EQ(item, 0);
}

TEST_F(MadeObjectsTest, BoxesInAnAreaMoveWithItOnceTheStoryAllows) {
  // Edges are in pixels, with 60 to a cell. From 60 up to 300 the area covers cells 1 to 4, since
  // cell 5 begins at 300 itself.
  app.scr_stop[1] = {60, 60, 300, 300};
  app.scr_stop[3] = {600, 120, 900, 420};
  EXPECT_EQ(GetScrollStop(game, 1), (RectInt{1, 1, 4, 4}));
  // On map 2, boxes in area 1 move towards area 3 once variable 300 has reached 5; at 4 they stay.
  // The -1 ends the row.
  const std::array<int32_t, 7> move = {2, 1, 3, 300, 5, 1, -1};
  const std::array<std::span<const int32_t>, 1> moves = {move};
  game.treasure_moves = moves;
  EXPECT_EQ(GetTboxMoveMapIndex(game, 2), 0);
  EXPECT_EQ(GetTboxMoveMapIndex(game, 3), -1);

  const auto at = [&](int map, Pos2Int cell) {
    TreasureRow row;
    row.map = map;
    row.cell = cell;
    return GetTboxPos(game, row);
  };
  app.scr_hensu[300] = 4;
  EXPECT_FALSE(IsTboxMove(game, 0));
  EXPECT_EQ(at(2, {3, 4}), (Pos2Int{3, 4}));
  app.scr_hensu[300] = 5;
  EXPECT_TRUE(IsTboxMove(game, 0));
  // The whole area shifts by ten columns and keeps its rows, so cell 1 becomes 11 just as 3
  // becomes 13.
  EXPECT_EQ(at(2, {3, 4}), (Pos2Int{13, 4}));
  EXPECT_EQ(at(2, {1, 1}), (Pos2Int{11, 1}));
  EXPECT_EQ(at(2, {5, 4}), (Pos2Int{5, 4})) << "the area ends before its last pixel";
  EXPECT_EQ(at(3, {3, 4}), (Pos2Int{3, 4}));
}

TEST_F(MadeObjectsTest, TheMapFilesWarpsFollowTheScripts) {
  app.map_cel_size = kCellSize;
  // One script warp without a block: it still takes slot 0, which stays off, so the two warps of
  // the map file land in slots 1 and 2.
  app.makWorpCnt = 1;
  app.makWorpIdx[0] = 0;
  app.map_worp_cnt = 2;
  app.map_worp[0] = {2, 3, 1, 2, 1, 4, 10, 11, 0, 3, 0};
  app.map_worp[1] = {0, 0, 2, 1, 1, 0, 5, 6, 0, 1, 2};
  app.map_worp_make_flg = 0;
  worp_make_ctrl(game);
  EXPECT_EQ(app.worp_chr_cnt, 3);
  EXPECT_EQ(app.worp_flg[0], 0);
  EXPECT_EQ(app.worp_flg[1], 8);
  EXPECT_EQ(app.worp_x[1], 120);
  EXPECT_EQ(app.worp_y[1], 180);
  EXPECT_EQ(app.worp_muki[1], 1);
  EXPECT_EQ(app.worp_height[1], 4);
  EXPECT_EQ(app.worp_atr_size_x[1], 120);
  EXPECT_EQ(app.worp_atr_size_y[1], 60);
  // The target is the middle of its area: 10 * 60, plus half of the two extra cells of a width of
  // 3, is 660. A height of 0 adds nothing, so 11 * 60 is 660 as well. For the other warp a height
  // of 2 gives 6 * 60 + 30 = 390.
  EXPECT_EQ(app.worp_para[1][0], 660);
  EXPECT_EQ(app.worp_para[1][1], 660);
  EXPECT_EQ(app.worp_para[1][2], 1);
  EXPECT_EQ(app.worp_para_cnt[1], 3);
  EXPECT_EQ(app.worp_target_atr_size_x[1], 180);
  EXPECT_EQ(app.worp_target_atr_size_y[1], 0);
  EXPECT_EQ(app.worp_para[2][0], 300);
  EXPECT_EQ(app.worp_para[2][1], 390);
  EXPECT_EQ(app.worp_image_num[2], 0);

  app.map_worp[0][0] = 9;
  // The first call also marks the map's warps as made, so the changed x of 9 is not picked up.
  worp_make_ctrl(game);
  EXPECT_EQ(app.worp_x[1], 120) << "they are made once";
  EXPECT_EQ(app.worp_chr_cnt, 3);
}

TEST_F(MadeObjectsTest, TableBoxesOfTheMapAreMade) {
  constexpr int16_t map = 2;
  // A row is 19 values long, and those not set here stay 0.
  const auto row = [](int16_t on, int16_t x, int16_t y, int16_t content, int16_t multiplier) {
    std::vector<int16_t> values(19);
    values[0] = on;
    values[1] = x;
    values[2] = y;
    values[3] = content;
    values[4] = 1;
    values[5] = multiplier;
    return values;
  };
  std::vector<int16_t> rows;
  for (const auto& each : {row(map, 3, 4, box_content::kMonster, 7), row(map + 1, 1, 1, 0, 1),
                           row(map, 6, 7, box_content::kEmpty, 2)}) {
    rows.insert(rows.end(), each.begin(), each.end());
  }
  rows.push_back(-1);
  game.treasure_rows = rows;
  get_map_item_init(game, rows);
  app.scr_hensu[var::kMap] = map;
  // Boxes are numbered within their map here, so 1 is the second box of map 2, although it is row
  // 2 of the table. The character made for it carries the table row in gchr_para1.
  tbox_open(game, map, 1);
  ASSERT_EQ(tbox_open_chk(game, map, 1), 1);
  // The new characters are added behind the ten already counted, in slots 10 and 11.
  app.eveChrCnt = 10;
  tbox_chr_make(game);
  EXPECT_EQ(app.eveChrCnt, 12);
  EXPECT_EQ(game.itemNumTbxTblMax, 2);
  EXPECT_EQ(game.itemNumTbxTbl[0], box_content::kMonster);
  EXPECT_EQ(game.itemNumTbxTbl[1], box_content::kEmpty);
  EXPECT_EQ(app.gchr_x[10], 180);
  EXPECT_EQ(app.gchr_y[10], 240);
  EXPECT_EQ(app.gchr_image_num[10], box_picture::kOrnate);
  EXPECT_EQ(app.gchr_para1[10], 0);
  EXPECT_EQ(app.gchr_x[11], 360);
  EXPECT_EQ(app.gchr_image_num[11], box_picture::kWooden + 1) << "an opened wooden box";
  EXPECT_EQ(app.gchr_para1[11], 2) << "the row";
  EXPECT_EQ(app.gchr_char_type[11], 8);
  EXPECT_EQ(app.gchr_move_type[11], 1);
  EXPECT_EQ(app.gchr_muki[11], 3);
}

TEST_F(MadeObjectsTest, AWarpTypeIsReadFromItsRecord) {
  // The type is the byte at offset 3. It is stored as a negative number, so it has to be read as
  // unsigned: 216 is accepted and 215 is not.
  app.scr_data[1003] = static_cast<int8_t>(216);
  app.scr_data[2003] = static_cast<int8_t>(215);
  EXPECT_TRUE(getWorpType(game, 1000));
  EXPECT_FALSE(getWorpType(game, 2000));
  EXPECT_FALSE(getWorpType(game, -1));
}

TEST_F(MadeObjectsTest, ABoxListStopsAtThirtyTwo) {
  int at = 3000;
  // Two boxes more than the table takes. Their item numbers rise by one, so entry 31 shows that
  // the first 32 were kept in order.
  for (int box = 0; box < 34; ++box) {
    for (const int byte : {255, 13, 0, 236, 1, box, 0})
      app.scr_data[at++] = static_cast<int8_t>(byte);
  }
  app.scr_data[at] = static_cast<int8_t>(254);
  app.scr_hensu[var::kEventListAddress] = 3000;
  makeItemNumTbxTbl(game);
  EXPECT_EQ(game.itemNumTbxTblMax, 32);
  EXPECT_EQ(game.itemNumTbxTbl[31], game.itemNumTbxTbl[0] + 31);
}

TEST_F(MadeObjectsTest, ObjectsWhoseBlocksFailAreRemoved) {
  std::vector<int> list(20);  // the player
  list.insert(list.end(), {255, 1, 3, 0x05, 2, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0});
  // The character depends on flag 101 and the warp on flag 100, so each can be removed without the
  // other.
  list.insert(list.end(), {241, 101, 0});
  list.insert(list.end(), {224, 5, 0, 0xD0, 2, 0, 3, 0, 1, 1, 4, 0, 5, 0, 1, 207, 0, 0, 0, 0});
  list.insert(list.end(), {241, 100, 0, 254});
  for (int at = 0; at < std::ssize(list); ++at) {
    app.scr_data[4000 + at] = static_cast<int8_t>(list[at]);
  }
  kotei_flo_init(game);
  MakeObjectsOfList(game, 4000);
  ASSERT_NE(app.gchr_flg[1], 0);
  EXPECT_EQ(app.gchr_move_type[1], 5);
  EXPECT_EQ(app.gchr_x[1], 120);
  EXPECT_EQ(app.gchr_y[1], 180);
  EXPECT_EQ(app.worp_flg[0], 1);
  EXPECT_EQ(app.worp_image_num[0], 5);
  // Taken before anything is removed. A character of move type 5 joins the fixed floors when it is
  // made, so this is 1.
  const int fixed = app.kotei_flo_cnt;

  app.map_rewrite_flg = 0;
  app.scr_flg[100] = 1;
  MakeObjectsOfList(game, 4000);
  EXPECT_EQ(app.worp_flg[0], 0);
  EXPECT_EQ(app.map_rewrite_flg, 1) << "a warp with a picture leaves the view";
  EXPECT_NE(app.gchr_flg[1], 0);

  // Cleared again so that the 1 below comes from the character's removal and not from the warp's.
  app.map_rewrite_flg = 0;
  app.scr_flg[101] = 1;
  MakeObjectsOfList(game, 4000);
  EXPECT_EQ(app.gchr_flg[1], 0);
  EXPECT_NE(app.gchr_flg[0], 0);
  EXPECT_EQ(app.map_rewrite_flg, 1);
  EXPECT_EQ(fixed, 1);
  EXPECT_EQ(app.kotei_flo_cnt, 0);
  for (const int entry : app.kotei_flo_num) EXPECT_EQ(entry, -1);
}

TEST_F(MadeObjectsTest, NothingIsMadeWithoutACharacterOrBox) {
  // With no character blocks and no boxes the maker does nothing at all, so even a recorded warp
  // with a valid type stays unmade.
  app.makFlgCnt = 0;
  game.itemNumTbxTblMax = 0;
  app.makWorpCnt = 1;
  app.makWorpIdx[0] = 5000;
  app.scr_data[5003] = static_cast<int8_t>(0xD0);
  char_make_ctrl(game);
  EXPECT_EQ(app.worp_flg[0], 0);
  EXPECT_EQ(app.eveChrCnt, 0);
}

}  // namespace
}  // namespace cathedrion
