#pragma once

// The one or two views of the map, and how they follow their characters.
namespace cathedrion {

struct gameSystem;

constexpr int MapLoopAreaSize = 540;  // the band at the edge of a looping map
constexpr int kViewUnplaced = -9999;  // in `scr_x`: the view jumps to its target

// The edges from which the player was wrapped round a looping map.
namespace wrapped_from {
constexpr int kLeft = 1;
constexpr int kTop = 2;
constexpr int kRight = 4;
constexpr int kBottom = 8;
}  // namespace wrapped_from

// Makes view `idx` the one being worked on, and stores it back.
void v2_scr_push(gameSystem& game, int idx);
void v2_scr_pop(gameSystem& game, int idx);

// The same with the target in place of the drawn corner.
void gctrl_v2_scr_push(gameSystem& game, int idx);
void gctrl_v2_scr_pop(gameSystem& game, int idx);

// The number of the last view: 1 while the screen is split, else 0.
int LastView(gameSystem& game);

// Chooses one view (0) or two (1).
void v2_scr_cnt_set(gameSystem& game, int cnt);

// Gives a view its character, its place on the screen and its size in cells.
void v2_scr_data_set(gameSystem& game, int idx, int chr, int ofs_x, int ofs_y, int put_x,
                     int put_y);

// The same on entering a map, with the size in pixels too.
void gctrl_v2_scr_data_set(gameSystem& game, int idx, int chr, int ofs_x, int ofs_y, int put_x,
                           int put_y, int put_dot_x, int put_dot_y);

// Sets a view's scroll limits, and notes by how much they are narrower than the screen.
void v2_scr_stop_set(gameSystem& game, int idx, int min_x, int min_y, int max_x, int max_y);

// Only sets them.
void gctrl_v2_scr_stop_set(gameSystem& game, int idx, int min_x, int min_y, int max_x, int max_y);

// Takes the stop area round a pixel, or the whole map, as the limits in force.
void gctrl_map_stop_set(gameSystem& game, int x, int y);

// The first stop area that holds a pixel, or -1.
int map_stop_area_chk2(gameSystem& game, int x, int y);

// Aims the view at the cell at (xpos, ypos), or, with `mode` 0, where a script holds it.
void gctrl_scroll_map(gameSystem& game, int xpos, int ypos, int sofsx, int sofsy, int ssizex,
                      int ssizey, int mode);

// Moves the drawn corner towards that aim.
void StepDrawnScroll(gameSystem& game);

// The corner `wscr` that centres a cell, and the place `wpos` of the player once wrapped round the
// map. Answers wrapped_from bits. Unless `isScrlMap`, an area smaller than the view is centred.
int GetPlayerScrollPointer(gameSystem& game, int& wscr_x, int& wscr_y, int& wpos_x, int& wpos_y,
                           int xpos, int ypos, int ssizex, int ssizey, bool isScrlMap);

// Whether a script holds the view.
bool IsViewScroll(gameSystem& game);

// Whether such a view keeps within the limits.
bool IsScrollStop(gameSystem& game);

// Bring a pixel within half a cell of the centre of the target, and of the drawn view.
void gctrl_scroll_base_pos_get(gameSystem& game, int xpos, int ypos);
void scroll_base_pos_get(gameSystem& game, int xpos, int ypos);

// The corner that centres something of `siz` pixels; within the limits unless a script lifts them.
int scroll_base_x_get(gameSystem& game, int pos, int siz);
int scroll_base_y_get(gameSystem& game, int pos, int siz);

// The same, always within the limits.
int gctrl_scroll_base_x_get(gameSystem& game, int pos, int siz);
int gctrl_scroll_base_y_get(gameSystem& game, int pos, int siz);

// Hands the view to a character.
void gctrl_char_view_change(gameSystem& game, int num);
void char_view_change(gameSystem& game, int num);

// The view that follows a character, or -1.
int gctrl_v2_chr_view_chk(gameSystem& game, int chr);
int v2_chr_view_chk(gameSystem& game, int chr);

// 1 when only the second view follows it.
int gctrl_v2_chr_view_idx_get(gameSystem& game, int chr);

// The first view that shows a character, or -1.
int gctrl_v2_chr_view_idx_area_get(gameSystem& game, int chr);
int v2_chr_view_idx_area_get(gameSystem& game, int chr);

// Whether the option of walking fast is on.
bool speed_max_chk(gameSystem& game);

// Places the player at a pixel of the current map.
void chara_worp(gameSystem& game, int chipx, int chipy, int muki);

// Follows a pixel with the drawn view itself, leaving half a cell of play.
void scroll_map(gameSystem& game, int xpos, int ypos);

}  // namespace cathedrion
