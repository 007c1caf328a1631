/*
 * Checks the map lookups that answer from script variables, the player's position or fixed tables:
 * monster groups, camera zoom, name banners, places on the world map and escape arrivals. A test
 * writes the fields of `app` or `game` that a function reads, calls it, and compares its answer or
 * the fields it changed. Cases in a loop share one game, so whatever a case does not set again
 * carries over from the case before. Where a function should write a field, the field first gets a
 * different value, so that a call that does nothing fails.
 */
#include "field/map/map_info.h"
#include "data/shell_menu_tables.h"
#include "field/map/entry_event.h"
#include "menus/menu_layers.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class MapInfoTest : public MapTest {};

// The group belongs to the cell asked for, (5, 6), while the area test looks at where the player
// stands. Mode 0 skips that test, so a player at x 540, outside the area, still gets 7; modes 1
// and 2 give -1 there.
TEST_F(MapInfoTest, ACellsMonsterGroupCountsOnlyWhileThePlayerIsInTheEncounterArea) {
  app.map_emy_data[5][6] = 7;
  // The limits are cells and both ends count. Cells 3 to 8 take in x pixels 180 to 539, and cells
  // 4 to 9 take in y pixels 240 to 599, so 179 and 540 miss in x, and 239 and 600 miss in y.
  app.map_emy_data_x_st = 3, app.map_emy_data_x_ed = 8;
  app.map_emy_data_y_st = 4, app.map_emy_data_y_ed = 9;
  const struct {
    int mode, x, y, group;
  } cases[] = {{1, 3 * 60, 9 * 60, 7},      {1, 9 * 60 - 1, 4 * 60, 7},   {1, 9 * 60, 5 * 60, -1},
               {1, 5 * 60, 4 * 60 - 1, -1}, {1, 2 * 60 + 59, 5 * 60, -1}, {1, 5 * 60, 10 * 60, -1},
               {0, 9 * 60, 5 * 60, 7},      {2, 9 * 60, 5 * 60, -1}};
  for (const auto& each : cases) {
    app.gchr_x[app.plyIdx] = each.x, app.gchr_y[app.plyIdx] = each.y;
    EXPECT_EQ(monster_group_get(game, 5, 6, each.mode), each.group)
        << each.mode << " " << each.x << " " << each.y;
  }
}

// Cells 191 to 212 by 84 to 97, ends included, give group 51 whether the story stands at 0 or 15.
// Outside that rectangle the story decides: 14 still gives 49, and 15 gives 50. The cases step one
// cell over each side: 190, 213, 83 and 98.
TEST_F(MapInfoTest, TheSeaHasOneGroupInItsMiddleAndTwoByTheStory) {
  const struct {
    int x, y, story, group;
  } cases[] = {{191, 84, 0, 51},  {212, 97, 0, 51}, {200, 90, 15, 51}, {213, 97, 15, 50},
               {213, 97, 14, 49}, {190, 90, 0, 49}, {200, 83, 20, 50}, {200, 98, 0, 49}};
  for (const auto& each : cases) {
    app.scr_hensu[var::kStoryProgress4] = each.story;
    EXPECT_EQ(sea_monster_group_get(game, each.x, each.y), each.group)
        << each.x << " " << each.y << " " << each.story;
  }
}

TEST_F(MapInfoTest, TheUnusedSwitchesGiveTheirNoneResults) {
  // 0x1ff and 0xff differ in bit 0x100 alone, so that bit decides, whatever the lower eight hold.
  for (const auto& [flags, open] :
       {std::pair{layer::kLabyrinth, true}, {0x1ff, true}, {0xff, false}, {0, false}}) {
    app.mnuFlg = flags;
    EXPECT_EQ(IsDungeonPlay(game), open) << flags;
  }
  for (int map = 0; map < 24; ++map) {
    app.scr_hensu[var::kMap] = map;
    // Set to 5 again for each map, so the 0 found below was written by map_savplace2_chk in this
    // very pass.
    app.scr_hensu[var::kAreaName] = 5;
    EXPECT_FALSE(IsRainMap(game)) << map;
    EXPECT_EQ(get_now_world(game), 0) << map;
    map_savplace2_chk(game);
    EXPECT_EQ(app.scr_hensu[var::kAreaName], 0) << map;
    EXPECT_EQ(MapEscapeChgChk(game, map), -1) << map;
  }
  EXPECT_EQ(haichi_kibako_idx(0), -1);
  EXPECT_EQ(haichi_iwa_idx(1), -1);
  EXPECT_EQ(haichi_metal_idx(0), -1);
}

TEST_F(MapInfoTest, TheWorldMapIsSeenFromFurtherAway) {
  // Map -1 is zoomed like the world map, 0, so a map number below 1 does not fall through to the
  // 1.0 of the other maps.
  for (const auto& [map, zoom] : {std::pair{0, 0.8f}, {1, 1.0f}, {23, 1.0f}, {-1, 0.8f}}) {
    app.scr_hensu[var::kMap] = map;
    EXPECT_FLOAT_EQ(GetMapCameraZoom(game), zoom) << map;
  }
}

TEST_F(MapInfoTest, ABannerOfAMapIsOfItsKind) {
  for (int map = 0; map < 24; ++map) {
    // Map 0 has no banner, and both lookups give -1. Maps 4 to 19 take the second picture of each
    // pair, so map 4 gives 1059 and 1053, while maps 1 to 3 and 20 to 23 take the first, 1058 and
    // 1052.
    const int style = map == 0 ? -1 : map >= 4 && map <= 19 ? 1 : 0;
    EXPECT_EQ(GetMapNameEffectID(map), style < 0 ? -1 : 1058 + style) << map;
    EXPECT_EQ(GetMapNameFrameID(map), style < 0 ? -1 : 1052 + style) << map;
  }
}

TEST_F(MapInfoTest, ANewAreaNameStartsTheBannerAndTheSameOneDoesNot) {
  // Leaves name 3 with sub-name 0 on show, part of the way through its banner. The count of 5 and
  // the x of 1 are values that a fresh banner never starts with.
  const auto reset = [&] {
    app.map_name_idx = 3, app.map_name_idx2 = 0;
    app.map_name_cancel = 0;
    app.scr_flg[flag::kMapNameSuppressed] = 0;
    app.scr_flg[flag::kKeepMapName] = 0;
    app.map_name_pha = 1, app.map_name_cnt = 5, app.map_name_x = 1;
  };
  // The phase is 1 after a reset as well, so it alone proves nothing; the count of 96 and the
  // positions tell a restarted banner from one that merely kept running.
  const auto started = [&] {
    return app.map_name_pha == 1 && app.map_name_cnt == 96 && app.map_name_x == 79 &&
           app.map_name_y == 226 && app.map_disp_col == 0 && app.map_disp_col_time == 0 &&
           app.map_name_pos_x == 480 && app.map_name_pos_x2 == 0 && app.map_name_alpha == 0;
  };
  reset();
  // These get values that a new banner must overwrite, since reset() does not touch them.
  app.map_disp_col = 9, app.map_name_pos_x = 1, app.map_name_pos_x2 = 2, app.map_name_alpha = 50;
  map_name_chk(game, 5, 0);
  EXPECT_TRUE(started());
  EXPECT_EQ(app.map_name_idx, 5);

  reset();
  map_name_chk(game, 3, 2);
  EXPECT_TRUE(started()) << "another sub-name";
  EXPECT_EQ(app.map_name_idx2, 2);

  // A sub-name of -1, or the name 0, starts no banner and puts out the old one, yet the new pair
  // is still stored. 999 is stored as 0.
  for (const auto& [idx, idx2] : {std::pair{5, -1}, {999, 0}, {0, 0}}) {
    reset();
    map_name_chk(game, idx, idx2);
    EXPECT_EQ(app.map_name_pha, 0) << idx << " " << idx2;
    EXPECT_EQ(app.map_name_idx, idx == 999 ? 0 : idx) << idx;
    EXPECT_EQ(app.map_name_idx2, idx2);
  }

  // The name on show, a cancel or the suppressing flag: no banner, and the old one is put out
  // unless flag 71 keeps it.
  for (int why = 0; why < 3; ++why) {
    for (const int keep : {0, 1}) {
      reset();
      app.scr_flg[flag::kKeepMapName] = keep;
      int idx = 3;
      if (why == 1) app.map_name_cancel = 1, idx = 6;
      if (why == 2) app.scr_flg[flag::kMapNameSuppressed] = 1, idx = 6;
      // The sub-name is 0 in the first round, which matches the name 3 on show exactly, and 1 in
      // the other two, where name 6 would start a banner if nothing held it back.
      map_name_chk(game, idx, 1 - (why == 0));
      EXPECT_EQ(app.map_name_pha, keep) << why << keep;
      EXPECT_EQ(app.map_name_cnt, 5) << why << keep;
      EXPECT_EQ(app.map_name_idx, idx) << why << keep;
      // The cancel and the suppressing flag are used up by the call, so each holds back a single
      // banner.
      EXPECT_EQ(app.map_name_cancel, 0) << why << keep;
      EXPECT_EQ(app.scr_flg[flag::kMapNameSuppressed], 0) << why << keep;
    }
  }
  reset();
  map_name_chk(game, 999, 0);
  EXPECT_EQ(app.map_name_idx, 0);
  // The call before stored name 0 and put the banner out; the phase is raised by hand so that the
  // second call has something to put out.
  app.map_name_pha = 1;
  map_name_chk(game, 999, 0);
  EXPECT_EQ(app.map_name_pha, 0) << "999 is the name 0 on show";
}

TEST_F(MapInfoTest, AnAreaIsPlacedOnTheWorldMap) {
  constexpr std::array<std::array<int, 2>, 23> kCells = {{
      {249, 98}, {237, 196}, {161, 137}, {177, 121}, {153, 64},  {228, 107},
      {233, 49}, {82, 60},   {79, 84},   {105, 198}, {142, 130}, {140, 160},
      {248, 97}, {218, 132}, {38, 75},   {158, 192}, {228, 173}, {161, 137},
      {143, 77}, {237, 196}, {237, 196}, {237, 196}, {237, 196},
  }};
  for (int area = 1; area <= 23; ++area) {
    // Cleared before each area, because areas 20 to 23 share the cell of area 2 and a position
    // left by the area before would pass for a new one.
    app.scr_hensu[var::kMapX] = app.scr_hensu[var::kMapY] = 0;
    set_map_pos(game, area);
    EXPECT_EQ(app.scr_hensu[var::kMapX], kCells[area - 1][0] * 60) << area;
    EXPECT_EQ(app.scr_hensu[var::kMapY], kCells[area - 1][1] * 60) << area;
  }
  // x still holds 237 * 60 from area 23, so finding 161 * 60 shows that 999 was looked up as map
  // 3.
  app.scr_hensu[var::kMap] = 3;
  set_map_pos(game, 999);
  EXPECT_EQ(app.scr_hensu[var::kMapX], 161 * 60) << "999 is the current map";
  // With the current map at 0, 999 also ends up as 0. Numbers below 1 have no place in the table,
  // and the position must stay at 7.
  for (const int map : {999, 0, -1}) {
    app.scr_hensu[var::kMap] = 0;
    app.scr_hensu[var::kMapX] = app.scr_hensu[var::kMapY] = 7;
    set_map_pos(game, map);
    EXPECT_EQ(app.scr_hensu[var::kMapX], 7) << map;
    EXPECT_EQ(app.scr_hensu[var::kMapY], 7) << map;
  }
}

TEST_F(MapInfoTest, EachAreaHasItsEntrance) {
  struct Row {
    int map, x, y, ofs_x;
  };
  constexpr std::array<Row, 19> kRows = {{{1, 18, 20, 0},
                                          {2, 43, 45, 0},
                                          {3, 62, 84, 0},
                                          {4, 33, 24, 0},
                                          {5, 4, 12, 0},
                                          {6, 25, 45, 0},
                                          {7, 4, 25, 0},
                                          {8, 15, 16, 0},
                                          {9, 17, 18, 0},
                                          {10, 14, 19, 0},
                                          {11, 19, 32, 30},
                                          {12, 36, 60, 30},
                                          {13, 19, 35, 30},
                                          {14, 22, 37, 0},
                                          {15, 21, 8, 0},
                                          {16, 19, 38, 0},
                                          {17, 13, 60, 0},
                                          {18, 26, 53, 30},
                                          {19, 115, 23, 0}}};
  for (int area = 1; area <= 23; ++area) {
    // The table is indexed by area - 1. Areas 20 to 23 have no row in kRows, as they lead to map 2
    // at (43, 45), the same arrival as area 2.
    const Row want = area <= 19 ? kRows[area - 1] : Row{2, 43, 45, 0};
    const WarpArrival& got = map_escape_tbl[area - 1];
    EXPECT_EQ(got.map, want.map) << area;
    EXPECT_EQ(got.cell_x, want.x) << area;
    EXPECT_EQ(got.cell_y, want.y) << area;
    EXPECT_EQ(got.offset_x, want.ofs_x) << area;
    EXPECT_EQ(got.offset_y, 0) << area;
    EXPECT_EQ(got.facing, 3) << area;
    EXPECT_EQ(got.next_area, -1) << area;
  }
}

TEST_F(MapInfoTest, TheEntryEventAndTheFieldEventsAreForgotten) {
  game.m_MapInEveTyp = EMapInEveTyp::HidePlayer;
  game.m_IsEnableAutoEveFadeOutStart = true;
  initMapInEveTyp(game);
  EXPECT_EQ(game.m_MapInEveTyp, EMapInEveTyp::Null);
  EXPECT_FALSE(game.m_IsEnableAutoEveFadeOutStart);

  // The first and the last map get events, in different numbers, so that clearing that stops short
  // of either end shows.
  game.eve_field_map_tbl[0] = {{1, 2}};
  game.eve_field_map_tbl[23] = {{3}, {4}};
  delete_eve_field_map_tbl(game);
  for (const auto& map : game.eve_field_map_tbl) EXPECT_TRUE(map.empty());
}

}  // namespace
}  // namespace cathedrion
