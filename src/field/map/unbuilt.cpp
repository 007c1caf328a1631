/*
 * Gives a group of field functions bodies that do nothing or answer with a fixed value, so that
 * their callers can link and run.
 */
#include "field/map/event_camera.h"
#include "field/map/field_frame.h"
#include "field/map/loading.h"
#include "field/map/map_files.h"
#include "field/map/map_info.h"
#include "field/map/tile_drawing.h"
#include "field/map/view.h"
#include "shell/game_system.h"

namespace cathedrion {

void gctrl_v2_ctrl_draw(gameSystem&) {}

// FollowSpeed in view.cpp asks this; with false, the doubled step is barred only by worpWalk and
// pshChr.
bool Scr_lock_chk(gameSystem&) { return false; }

bool IsNowDungeonMap(gameSystem&) { return false; }

void run_scr(gameSystem&) {}

void paint_scr(gameSystem&) {}

void game_end_chk(gameSystem&) {}

// Progress is marked after one frame has passed, so the task does not finish within the call that
// starts it.
engine::Task coroutine_map_res_read(gameSystem& game) {
  co_await engine::NextFrame{};
  game.coroutine_pha = task_progress::kFinished;
}

float GetMapCameraZoom(gameSystem&) { return 1; }

void init_eve_field_map_tbl(gameSystem&) {}

void chara_worp(gameSystem&, int, int, int) {}

void set_map_pos(gameSystem&, int) {}

int get_now_world_sub(gameSystem&, int) { return {}; }

void ResetEventCamera(gameSystem&) {}

void gctrl_map_png_set(gameSystem&, int, int) {}

bool IsNowKyotenMap(gameSystem&) { return false; }

int monster_group_get(gameSystem&, int, int, int) { return {}; }

int sea_monster_group_get(gameSystem&, int, int) { return {}; }

}  // namespace cathedrion
