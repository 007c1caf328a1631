#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/key_ids.h"
#include "ui/button_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The steps and keys of the labyrinth gate.
struct WarpMenuData {
  static constexpr int GROUP_LIST = 0, GROUP_DIALOG = 1, GROUP_OK = 2, GROUP_FADE = 3;
  static constexpr int64_t LIST_KEY = _KEY_DIR_10 - _KEY_DIR_0, BTN_KEY = _KEY_DIR_21,
                           DIALOG_KEY = _KEY_DIR_0 | _KEY_DIR_1, OK_KEY = _KEY_DIR_0,
                           SOFT_KEY = _KEY_DIR_20, DRAG_KEY = _KEY_DIR_24;
  static constexpr int BTN_KEY_OFFSET = 21, SOFT_KEY_OFFSET = 20, DRAG_KEY_OFFSET = 24;

  static constexpr ListKeyData GetKeyData() { return {LIST_KEY, 0, 0, 0, 0, 0, DRAG_KEY}; }
};

// The warp points outside the labyrinths.
namespace warp_point {
constexpr int kFirstBase = 0;
constexpr int kLaterBase = 1;
constexpr int kTown = 2;
constexpr int kBeginnerCave = 3;
}  // namespace warp_point

// The labyrinth gate: a list of entrances, on the menu stack.
void menu_warp_init(gameSystem& game);
void menu_warp_ctrl(gameSystem& game);
void menu_warp_draw(gameSystem& game);
void menu_warp_ret(gameSystem& game);

// Warps to a point, or to where the story wants the party; `isDungeon` when leaving a run.
void menu_warp(gameSystem& game, int mapIdx, bool isDungeon);

// Warps to a cell of a map.
void menu_warp_pin_point(gameSystem& game, int mapIdx, int mapX, int mapY, int ofsX, int ofsY,
                         int muki);

// The entrances on offer, each with its labyrinth; and their installation as the shared list.
ListData GetWarpList(gameSystem& game);
void set_warp_list(gameSystem& game);

// Whether the story has opened a point, and whether the secret room has.
bool IsOpenWarpPoint(gameSystem& game, int mapID);
bool IsDungeonOpenFlag(gameSystem& game, int mapID);

// Whether the world map marks it.
bool IsShowWorldMapPoint(gameSystem& game, int pointID);

// Its icon and its name.
int GetWarpIcon(gameSystem& game, int mapID);
std::u16string GetWarpName(gameSystem& game, int mapID);

// Whether it is the story's next destination.
bool IsNextMap(gameSystem& game, int mapID);

// Whether the game is played on the easy difficulty.
bool IsEasyMode(gameSystem& game);

// Whether the story allows a change of maps.
bool CanMapWarp(gameSystem& game);

// The map of a labyrinth.
constexpr int GetDungeonMapID(int dungeonID) { return dungeonID + 4; }

// The destination that replaces `jumpMap`, or -1.
int RuraMapChgChk(gameSystem& game, int jumpMap);

// The row of `pinPointWarpTbl` for arriving on a map, and for clearing its labyrinth; or -1.
int DungeonStartWarpTblChk(gameSystem& game, int mapID);
int DungeonClearWarpTblChk(gameSystem& game, int mapID);

// The picture of the world, a labyrinth's records, and the button that goes there.
void warp_map_draw(gameSystem& game);
void warp_description_draw(gameSystem& game, int dungeonID, int ofs_x, int ofs_y);
void warp_description_button_draw(gameSystem& game, int mapID, int btn_key_offset, int ofs_x,
                                  int ofs_y);

// A point's row; answers the press offset.
int warp_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                     const ButtonData& btnData);

// A member walking on the spot.
void warp_chara_draw(gameSystem& game, int charaID, int icon_x, int icon_y);

// Closes the world map.
void world_map_end(gameSystem& game, int mode);

}  // namespace cathedrion
