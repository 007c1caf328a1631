#pragma once

namespace cathedrion {

struct gameSystem;

// Forgets the event camera's target (`scrViewX`, `scrViewY`), its move and its position.
void ResetEventCamera(gameSystem& game);

// The numbers under which the view takes a scripted-move slot.
namespace view_mover {
constexpr int kCorner = 230;  // steps give the view's corner
constexpr int kCentre = 231;  // steps give the cell to centre
constexpr int kCamera = 232;  // like kCorner, and goes home when the event ends
}  // namespace view_mover

// One frame of the scripted view move.
void view_scrl_ctrl(gameSystem& game);

// Moves a corner one frame along the running step, eased or straight.
void UpdateViewPosition(gameSystem& game, int& view_x, int& view_y, bool isHokan);

// Sends the event camera back to the player.
void CreateResetEventViewMove(gameSystem& game);

// The camera's home; also notes how far from it the camera is.
void GetPlayerScrollPointerViewMove(gameSystem& game, int& wscr_x, int& wscr_y);

// Whether the event camera is moving or away from home.
bool IsViewMove(gameSystem& game);

// Whether a step of a view move is under way.
bool IsMoveViewPosition(gameSystem& game);

// Ends a straight move.
void ClearViewPosition(gameSystem& game);

// Forget and set the last aim of a view move.
void initScrView(gameSystem& game);
void setScrView(gameSystem& game, int vx, int vy);

// End a straight move, and count the camera as at home.
void InitViewMove(gameSystem& game);
void ClearViewMove(gameSystem& game);

// Adds to the camera's distance from home.
void AddViewMove(gameSystem& game, int adX, int adY);

// Starts a straight move of a view_mover, unless `isHokan`.
void MoveViewPosition(gameSystem& game, int vidx, int view_x, int view_y, int view_object_x,
                      int view_object_y, int view_spd, bool isHokan);

// Gives a character or a view_mover a scripted-move slot; -1 when it cannot have one.
int move_chr_make_idx_get(gameSystem& game, int num);

// Whether a scripted move is still under way.
bool chr_move_chk(gameSystem& game);

}  // namespace cathedrion
