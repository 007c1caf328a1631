/*
 * Answers questions about the current map from its number, the stop area in view and the game's
 * variables: its kind, rain, encounter group, area name and escape point. The lists behind rain,
 * area names and escape points go through ListedRow, which turns a missing row into an empty one.
 * It also drives the map name banner, whose phase, counters and last shown indices live in
 * `gameLibWork`, and map_name_chk decides when it starts. Encounter lookups need the grid and
 * bounds that map_emy_tbl_get loads.
 */
#include "field/map/map_info.h"

#include "data/map_tables.h"
#include "data/shell_field_tables.h"
#include "field/characters/slots.h"
#include "field/characters/visibility.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Not a real map number: set_map_pos replaces it with the current map, while map_name_chk turns it
// into 0, which starts no banner.
constexpr int kCurrentArea = 999;
constexpr int kHomeBaseType = 1, kHomeBaseType2 = 2, kTownType = 3;
constexpr int kFirstBannerEffect = 1058, kFirstBannerFrame = 1052;

// Row `index` of a table of lists; empty when there is none, or it starts with -1.
template <typename Rows>
typename Rows::value_type ListedRow(const Rows& rows, int index) {
  // The empty test must come before the look at the first element. Callers need to check only for
  // an empty result.
  if (index < 0 || index >= std::ssize(rows) || rows[index].empty() || rows[index][0] == -1)
    return {};
  return rows[index];
}

// An entry of 3 gives effect 1061 and frame 1055; a map outside the table or with entry -1 has no
// banner picture.
int BannerPattern(int map, int first) {
  return map < 0 || map >= kMapCount || mapNameEfeTbl[map] == -1 ? -1 : first + mapNameEfeTbl[map];
}

// Puts the banner back to its first step. Phase 1 means it is running; 0, set elsewhere, means
// there is none.
void StartBanner(GameLib& app) {
  app.map_name_x = 79;
  app.map_name_y = 226;
  app.map_disp_col = 0;
  app.map_disp_col_time = 0;
  app.map_name_pos_x = 480;
  app.map_name_pos_x2 = 0;
  app.map_name_pha = 1;
  app.map_name_cnt = 96;
  app.map_name_alpha = 0;
}

}  // namespace

bool IsNowDungeonMap(gameSystem& game) {
  return IsDungeonMap(game.gameLibWork.scr_hensu[var::kMap]);
}

// Types above 3 count as dungeons. The map must be a valid index of the table.
bool IsDungeonMap(int map) { return GDAT::mapTypeTable[map] > kTownType; }

bool IsNowKyotenMap(gameSystem& game) {
  const int type = GDAT::mapTypeTable[game.gameLibWork.scr_hensu[var::kMap]];
  return type == kHomeBaseType || type == kHomeBaseType2;
}

// Goes by the open menu layer and not by the type of the map.
bool IsDungeonPlay(gameSystem& game) { return game.gameLibWork.mnuFlg & layer::kLabyrinth; }

float GetMapCameraZoom(gameSystem& game) { return IsOnWorldMap(game) ? 0.8f : 1.f; }

bool IsRainMap(gameSystem& game) {
  constexpr int kEverywhere = 99;
  // The table begins with map 1, so the row is one less; map 0 gives -1, which ListedRow answers
  // with an empty list and thus no rain.
  const auto areas = ListedRow(rainMapTbl, game.gameLibWork.scr_hensu[var::kMap] - 1);
  return !areas.empty() &&
         (areas[0] == kEverywhere || IsListed(areas, GetMapStopAreaView(game, -1)));
}

// Every map lies in the main world.
int get_now_world_sub(gameSystem& /*game*/, int /*map_idx*/) { return 0; }

int get_now_world(gameSystem& game) { return get_now_world_sub(game, -1); }

// Table positions are in cells and the variables in pixels. Map 1 uses entry 0, and a number
// outside the table leaves the position as it was.
void set_map_pos(gameSystem& game, int map) {
  auto& app = game.gameLibWork;
  if (map == kCurrentArea) map = app.scr_hensu[var::kMap];
  if (map < 1 || map > std::ssize(map_pos_tbl)) return;
  app.scr_hensu[var::kMapX] = map_pos_tbl[map - 1].x * kCellSize;
  app.scr_hensu[var::kMapY] = map_pos_tbl[map - 1].y * kCellSize;
}

int monster_group_get(gameSystem& game, int cell_x, int cell_y, int mode) {
  const auto& app = game.gameLibWork;
  // With a nonzero mode the player's own cell must first lie within the loaded encounter bounds.
  // The group itself comes from the cell passed in.
  if (mode != 0) {
    const int x = app.gchr_x[app.plyIdx] / kCellSize, y = app.gchr_y[app.plyIdx] / kCellSize;
    if (x < app.map_emy_data_x_st || x > app.map_emy_data_x_ed || y < app.map_emy_data_y_st ||
        y > app.map_emy_data_y_ed)
      return -1;
  }
  if (cell_x < 0 || cell_x >= kMapColumnLimit || cell_y < 0 || cell_y >= kMapRowLimit) return -1;
  return app.map_emy_data[cell_x][cell_y];
}

int sea_monster_group_get(gameSystem& game, int cell_x, int cell_y) {
  constexpr int kCalmSea = 49, kRoughSea = 50, kInnerSea = 51;
  constexpr int kLastCalmStory = 14;
  // The inner sea, columns 191 to 212 and rows 84 to 97 with the edges included, comes first
  // whatever the story. Elsewhere progress 14 still gives group 49 and 15 gives 50.
  if (cell_x >= 191 && cell_x <= 212 && cell_y >= 84 && cell_y <= 97) return kInnerSea;
  return game.gameLibWork.scr_hensu[var::kStoryProgress4] > kLastCalmStory ? kRoughSea : kCalmSea;
}

void map_savplace2_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Cleared first, so a map without a list or an area without a match ends with name 0.
  app.scr_hensu[var::kAreaName] = 0;
  const auto pairs = ListedRow(map_area_name_tbl, app.scr_hensu[var::kMap]);
  const int area = pairs.empty() ? -1 : GetMapStopAreaView(game, -1);
  if (area == -1) return;
  // The row holds pairs of stop area and name; the first match wins.
  for (size_t pair = 0; pair + 1 < pairs.size(); pair += 2) {
    if (pairs[pair] != area) continue;
    app.scr_hensu[var::kAreaName] = pairs[pair + 1];
    return;
  }
}

// Starts the banner when the name changes, unless something holds it back.
void map_name_chk(gameSystem& game, int idx, int idx2) {
  auto& app = game.gameLibWork;
  if (idx == kCurrentArea) idx = 0;
  const bool unchanged = idx == app.map_name_idx && idx2 == app.map_name_idx2;
  // Stored even when the banner is held back, so a later call with the same indices counts as
  // unchanged and does not show it after all.
  app.map_name_idx = idx;
  app.map_name_idx2 = idx2;
  // Cancelling and suppressing work once: both marks are cleared here. The keep flag lets a banner
  // already running go on.
  if (unchanged || app.map_name_cancel != 0 || app.scr_flg[flag::kMapNameSuppressed] != 0) {
    if (app.scr_flg[flag::kKeepMapName] == 0) app.map_name_pha = 0;
    app.map_name_cancel = 0;
    app.scr_flg[flag::kMapNameSuppressed] = 0;
  } else if (idx2 >= 0 && idx >= 1) {
    StartBanner(app);
  } else {
    app.map_name_pha = 0;
  }
}

void MapNameReset(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.mini_map_alpha = 255;
  app.map_name_pha = 0;
  app.map_name_cnt = 0;
}

int GetMapNameEffectID(int map) { return BannerPattern(map, kFirstBannerEffect); }

int GetMapNameFrameID(int map) { return BannerPattern(map, kFirstBannerFrame); }

int MapEscapeChgChk(gameSystem& game, int map) {
  constexpr int kVariable = 3, kThreshold = 4;
  for (int index = 0; const auto& row : map_escape_change_tbl) {
    // Elements 3 and 4 of a row name a variable and the value it must have reached. The answer is
    // the first such row's index, so the order of rows matters.
    if (row[0] == map && game.gameLibWork.scr_hensu[row[kVariable]] >= row[kThreshold])
      return index;
    ++index;
  }
  return -1;
}

void EscapePosChgChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Stays -1 when the player stands in none of the listed areas.
  app.escapePosChgTblIdx = -1;
  const int x = app.gchr_object_x[app.plyIdx] / kCellSize,
            y = app.gchr_object_y[app.plyIdx] / kCellSize;
  // The list is chosen by kMapName, not by kMap, and its elements index the table of cell
  // rectangles.
  for (const int index : ListedRow(map_escape_chg_tbl, app.scr_hensu[var::kMapName])) {
    const auto cells = ListedRow(std::span(map_escape_chg_ex_tbl), index);
    // All four edges belong to the area: with 10, 5, 12, 8 a player at column 12, row 8 still
    // matches.
    if (cells.empty() || x < cells[0] || y < cells[1] || x > cells[2] || y > cells[3]) continue;
    app.escapePosChgTblIdx = index;
    return;
  }
}

void initMapInEveTyp(gameSystem& game) {
  game.m_MapInEveTyp = EMapInEveTyp::Null;
  game.m_IsEnableAutoEveFadeOutStart = false;
}

void init_eve_field_map_tbl(gameSystem& game) { game.eve_field_map_tbl = {}; }

void delete_eve_field_map_tbl(gameSystem& game) { init_eve_field_map_tbl(game); }

}  // namespace cathedrion
