#pragma once

namespace cathedrion {

struct gameSystem;

// The sheet cell of pattern row `pat` facing `muki` at frame `cnt`.
int chr_pat_get_sub(gameSystem& game, int pat, int muki, int cnt);

// Draws cell `pat` of image slot `idx`.
void gchr_draw_chr(gameSystem& game, int idx, int x, int y, int pat, int alpha, int rgb_alpha,
                   float scaleW, float scaleH, int kage, int kage_ofy, int kage_ofs_sc);

}  // namespace cathedrion
