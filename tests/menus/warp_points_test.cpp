#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "economy/secret_room.h"
#include "menus/home/warp_menu.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/vocabulary/variables.h"
#include "support/widget_fixture.h"
#include "ui/lists/list_records.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class WarpPoints : public WidgetTest {
 protected:
  void Open(int point) { sint_bit_set(app.scr_hensu, var::kWorldPoints, 4, point + 1, 1); }
};

// A labyrinth's map follows the four maps of the base, the town and the first cave; the story may
// forbid a change of maps.
TEST_F(WarpPoints, ALabyrinthsMapAndTheLeaveToWarp) {
  static_assert(GetDungeonMapID(0) == 4);
  static_assert(GetDungeonMapID(13) == 17);
  for (const auto& [value, allowed] : {std::pair{0, true}, {1, false}, {-1, false}}) {
    app.scr_hensu[var::kMapChangeForbidden] = static_cast<int16_t>(value);
    EXPECT_EQ(CanMapWarp(game), allowed) << value;
  }
}

// The secret room opens every labyrinth point, that is every point above 3 but 17.
TEST_F(WarpPoints, TheSecretRoomOpensEveryLabyrinthButOne) {
  for (int point = -1; point <= 19; ++point) EXPECT_FALSE(IsDungeonOpenFlag(game, point)) << point;
  SetHimituValue(game, HimituMenuData::HIMITU_DUNGEON_OPEN, 1);
  for (int point = -1; point <= 19; ++point)
    EXPECT_EQ(IsDungeonOpenFlag(game, point), point > 3 && point != 17) << point;
}

// The world map marks a point once it is open.
TEST_F(WarpPoints, TheWorldMapMarksOpenPoints) {
  for (int point = 0; point <= 18; ++point) EXPECT_FALSE(IsShowWorldMapPoint(game, point)) << point;
  for (const int point : {0, 5, 15, 18}) Open(point);
  for (int point = 0; point <= 18; ++point) {
    const bool open = point == 0 || point == 5 || point == 15 || point == 18;
    EXPECT_EQ(IsShowWorldMapPoint(game, point), open) << point;
    EXPECT_EQ(IsOpenWarpPoint(game, point), open) << point;
  }
}

// Each point's icon and name, and none beyond the table.
TEST_F(WarpPoints, EachPointHasItsIconAndName) {
  constexpr std::array<int, 19> kIcons = {85,  85,  449, 457, 450, 448, 455, 452, 451, 454,
                                          453, 450, 452, 448, 455, 454, 451, 451, 452};
  constexpr std::array<std::u16string_view, 19> kNames = {
      u"セイルの拠点",         u"セイルの拠点",     u"城下町アスタロト", u"ビギナーズ洞窟",
      u"スクリーム高山",       u"ブラウニー通り",   u"魔王城",           u"ザレオス遺跡",
      u"オセの大森林",         u"テンピュラリ大路", u"ガアプの館",       u"ガミジンの断崖",
      u"グシオン魔殿",         u"ザ・ティー",       u"真・魔王城",       u"タイトウカ横丁",
      u"メイドインフォレスト", u"やりこみ③",        u"試練の塔"};
  for (const int chapter : {0, 10}) {
    app.scr_hensu[var::kStoryProgress + 2] = static_cast<int16_t>(chapter);
    for (int point = 0; point <= 18; ++point) {
      EXPECT_EQ(GetWarpIcon(game, point), kIcons[point]) << point << " " << chapter;
      EXPECT_EQ(GetWarpName(game, point), kNames[point]) << point;
    }
    for (const int point : {-1, 19, 40}) {
      EXPECT_EQ(GetWarpIcon(game, point), 450) << point;
      EXPECT_EQ(GetWarpName(game, point), u"") << point;
    }
  }
}

// The gate lists the open labyrinth points with their labyrinths; with every labyrinth open it
// lists all of its fourteen.
TEST_F(WarpPoints, TheGateListsOpenPointsOrAllWithTheBoost) {
  const auto rows = [&] {
    const ListData list = GetWarpList(game);
    std::vector<std::pair<int, int>> listed;
    for (int row = 0; row < list.length; ++row)
      listed.emplace_back(list.have_item_list[row], list.shop_item_list[row]);
    return listed;
  };
  EXPECT_TRUE(rows().empty());
  for (const int point : {0, 2, 3, 6, 17, 18}) Open(point);
  EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{6, 3}, {18, 15}}));
  SetHimituValue(game, HimituMenuData::HIMITU_DUNGEON_OPEN, 1);
  EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{4, 1},
                                                      {5, 2},
                                                      {6, 3},
                                                      {7, 4},
                                                      {8, 5},
                                                      {9, 6},
                                                      {10, 7},
                                                      {11, 8},
                                                      {12, 9},
                                                      {13, 10},
                                                      {14, 11},
                                                      {15, 12},
                                                      {16, 13},
                                                      {18, 15}}));
}

// No point is replaced by another in this game's data.
TEST_F(WarpPoints, NoPointIsReplaced) {
  for (int point = -1; point <= 22; ++point) EXPECT_EQ(RuraMapChgChk(game, point), -1) << point;
}

// Closing the world map pops it and hands the keys back after a wait; with `genFlg` set it only
// clears that.
TEST_F(WarpPoints, ClosingTheWorldMapPopsItUnlessItIsHeld) {
  add_menu(
      game, [](gameSystem&) {}, [](gameSystem&) {}, kill_menu);
  const int depth = game.delegate_idx;
  app.genFlg = 1;
  game.shared_data.key_spr_not_draw = 1;
  world_map_end(game, 0);
  EXPECT_EQ(app.genFlg, 0);
  EXPECT_EQ(game.delegate_idx, depth);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 1);

  for (const auto& [mode, jump, wait] : {std::tuple{0, 0, 5}, {1, 0, 0}, {0, 1, 0}}) {
    add_menu(
        game, [](gameSystem&) {}, [](gameSystem&) {}, kill_menu);
    const int depth_now = game.delegate_idx;
    app.zukan_jump_flg = static_cast<int8_t>(jump);
    app.ply_next_pos_wait = 0;
    app.joyTrg = _KEY_DIR_SELECT;
    app.not_flip_cnt = 0;
    game.shared_data.key_spr_not_draw = 1;
    world_map_end(game, mode);
    EXPECT_EQ(game.delegate_idx, depth_now - 1) << mode << " " << jump;
    EXPECT_EQ(app.ply_next_pos_wait, wait) << mode << " " << jump;
    EXPECT_EQ(game.shared_data.key_spr_not_draw, 0) << mode << " " << jump;
    EXPECT_EQ(app.joyTrg, 0) << mode << " " << jump;
    EXPECT_EQ(app.not_flip_cnt, 1) << mode << " " << jump;
    EXPECT_EQ(app.joy_wait, 3) << mode << " " << jump;
  }
}

}  // namespace
}  // namespace cathedrion
