/*
 * Swaps the leading party member while the player's character hops. Touch and button both end in
 * BeginLeaderHop, which sets top_chg_flg to 1; from then on TopChrChgCtrl has to run each frame,
 * counts that flag up, passes the lead on in mid-air and sets it back to 0 on landing. A touch is
 * remembered in top_chg_x and top_chg_y, with -1 for none.
 */
#include "field/player/leader_change.h"

#include <algorithm>
#include <cstdint>

#include "battle/flow/battlers/formation.h"
#include "data/shell_field_tables.h"
#include "engine/system/input.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/player/vehicles.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"

namespace cathedrion {
namespace {

constexpr CharacterHop kLeaderHop = pyon_spd_tbl[5];

bool CanSwapLeader(gameSystem& game) {
  return player_num_get(game) > 1 && !IsRiding(game) && !IsAirShipRinsetu(game);
}

// The character's map position less the scroll gives its place on the screen, and half a cell more
// its centre. The touch must lie less than half a cell from that.
bool IsOnLeader(gameSystem& game, int x, int y) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  return x != -1 && get_distance(x, y, app.gchr_x[num] - app.scr_x + kHalfCell,
                                 app.gchr_y[num] - app.scr_y + kHalfCell) < kHalfCell;
}

void BeginLeaderHop(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.top_chg_flg = 1;
  app.gchr_object_z[app.plyIdx] = kLeaderHop.speed;
}

// Wraps round at the end of the party: with three members, the one at index 2 gives next = 3,
// which is not below 3, so index 0 leads.
void PassLeadOn(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int next = hen_narabi_idx_get(game, app.scr_hensu[var::kLeader], 0) + 1;
  app.scr_hensu[var::kLeader] =
      app.scr_hensu[var::kPartyOrder + (next < player_num_get(game) ? next : 0)];
  fairy_narabi_reset(game);
  app.image_ptn[chr_picture::kLeader] = get_ply_ptn(app.scr_hensu[var::kLeader]);
}

}  // namespace

bool TopChrChgCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kHangsFrom = 4, kHangsTo = 10, kFirstTurn = 6, kLastTurn = 20, kSwap = 12;
  const int num = app.plyIdx;
  if (app.top_chg_flg == 0) return false;
  // While the counter is 4 to 10, height and speed stay as they are, so the character hangs in the
  // air for seven frames.
  if (app.top_chg_flg < kHangsFrom || app.top_chg_flg > kHangsTo) {
    app.gchr_object_z[num] -= kLeaderHop.gravity;
    app.gchr_z[num] = std::max(app.gchr_z[num] + app.gchr_object_z[num], 0);
  }
  const int frame = ++app.top_chg_flg;
  if (frame >= kFirstTurn && frame <= kLastTurn && frame % 2 == 0)
    app.gchr_muki[num] = facing::Straight(app.gchr_muki[num] + 1);
  // The hop has to last until this frame: an earlier landing would reset the counter before the
  // lead was passed on.
  if (frame == kSwap) PassLeadOn(game);
  if (app.gchr_z[num] == 0) app.gchr_object_z[num] = app.top_chg_flg = 0;
  return true;
}

bool isEnableChangeFrontCharacter(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.top_chg_flg == 0 && app.top_chg_x == -1 && app.top_chg_y == -1 && app.joy == 0 &&
         player_num_get(game) > 1;
}

// The first touch on the player only notes where it stands. The next call with a point goes to
// TapLeader if the player still stands there, and drops the note whether or not a hop starts.
// After a move the note no longer matches, and a new touch on the player replaces it.
void WatchLeaderTouch(gameSystem& game, int x, int y) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (x == -1) return;
  if (PositionOf(game, num) == Pos2Int{app.top_chg_x, app.top_chg_y}) {
    TapLeader(game, x, y);
    app.top_chg_x = app.top_chg_y = -1;
  } else if (player_num_get(game) > 1 && IsOnLeader(game, x, y)) {
    app.top_chg_x = app.gchr_x[num];
    app.top_chg_y = app.gchr_y[num];
  }
}

void WatchLeaderButton(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!engine::JoystickDown(engine::JoystickButton::kB) || app.gmenu_open_anime ||
      app.menu_open_anime || app.menuOpenFlg) {
    return;
  }
  if (CanSwapLeader(game) && isEnableChangeFrontCharacter(game)) BeginLeaderHop(game);
}

bool TapLeader(gameSystem& game, int x, int y) {
  if (!CanSwapLeader(game) || !IsOnLeader(game, x, y)) return false;
  BeginLeaderHop(game);
  return true;
}

int get_distance(int x1, int y1, int x2, int y2) {
  // Squares in 64 bits, since a difference of 50000 would already overflow 32.
  const int64_t across = x1 - x2, down = y1 - y2;
  return get_sqrt(across * across + down * down);
}

}  // namespace cathedrion
