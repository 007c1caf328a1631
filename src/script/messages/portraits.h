#pragma once

namespace cathedrion {

struct gameSystem;

// Draws one portrait.
void msg_bup_draw(gameSystem& game, int x, int y, int bup_chr, int base_ptn, int face_type,
                  int mouth_type, int tere_type, int bup_cnt, int rgb, int alpha);

// Forgets where each character last stood.
void clearUpdateBustupPosition(gameSystem& game);

// Shows portrait `num` at position `pos`; portrait 0 at position 3 clears all three.
void bup_set(gameSystem& game, int num, int pos);

// Empties the portrait slots of messages.
void bup_init(gameSystem& game);

}  // namespace cathedrion
