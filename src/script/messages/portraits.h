#pragma once

namespace cathedrion {

struct gameSystem;

// Draws one portrait.
void msg_bup_draw(gameSystem& game, int x, int y, int bup_chr, int base_ptn, int face_type,
                  int mouth_type, int tere_type, int bup_cnt, int rgb, int alpha);

}  // namespace cathedrion
