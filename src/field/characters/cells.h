#pragma once

#include <cstdint>
#include <span>

namespace cathedrion {

struct gameSystem;

// Draws an opaque cell as `gchr_draw_chr` does, sunk into the tile that it stands on.
void draw_chr(gameSystem& game, int idx, int x, int y, int pat, int kage, int kage_ofy,
              float scaleW, float scaleH, int kage_ofs_sc);

// Draws a translucent, darkened or additive one.
void draw_chr_alpha(gameSystem& game, int idx, int x, int y, int pat, int alpha, int rgb_alpha,
                    float scaleW, float scaleH, int kage, int kage_ofy, int kage_ofs_sc);

// Draws a cut of an image slot, scaled and turned about its centre.
void IdrawImageNumCut(gameSystem& game, int num, int x, int y, int px, int py, int sx, int sy,
                      float scaleW = 1, float scaleH = 1, float alpha = 1);

// How many pixels a character sinks at a position in the view.
int GetSink(gameSystem& game, int x, int y);

// Draws a cut's reflection in the water under it.
void CharaShadowDraw(gameSystem& game, int num, int x, int y, int px, int py, int w, int h,
                     float scaleW, float scaleH);

// Empties the queue of sprites above the top objects.
void top_draw_chr_init(gameSystem& game);

// Adds one, if there is room.
void top_draw_chr_req(gameSystem& game, int idx, int x, int y, int pat, int alpha, int rgb_alpha,
                      int kage, int img_mode);

// Draws them.
void top_draw_chr_disp(gameSystem& game);

// Draws a cut given in doubled sheet coordinates, clipped to the view and shrunk towards its foot.
void draw_chr_cut(gameSystem& game, int idx, int x, int y, int sx, int sy, int sizX, int sizY,
                  int ofsx, int ofsy, int pri, int alpha, int zoom);

// Draws a cell in that way.
void draw_chr_sub(gameSystem& game, int idx, int x, int y, int pat, int pri, int alpha, int zoom);
void draw_chr(gameSystem& game, int idx, int x, int y, int pat, int pri);

// Draws a cut given as a row of `chr_ptn`.
void draw_chr_tbl(gameSystem& game, int idx, int x, int y, std::span<const int16_t, 6> tbl);

// The same at an opacity, and mirrored when `flg` is 8.
void draw_chr_trans(gameSystem& game, int idx, int x, int y, std::span<const int16_t, 6> tbl,
                    int flg, int alpha);

}  // namespace cathedrion
