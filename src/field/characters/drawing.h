#pragma once

namespace cathedrion {

struct gameSystem;

// Added to the quarter turns in `trans_mode`.
constexpr int kMirroredMode = 4;

// The first member's opacity while flag::kTranslucentMember is set.
constexpr int kTranslucentMemberAlpha = 60;

// Draws a character, and advances the timers of its look.
void gchr_disp(gameSystem& game, int num);

// Draws the characters that lie under the others.
void char_disp_sub2(gameSystem& game);

// Draws those above the others.
void char_disp_sub(gameSystem& game);

// The sheet cell of picture `chr` facing `muki` at animation counter `cnt`.
int chr_pat_get(gameSystem& game, int chr, int muki, int cnt);

// The same for walking set `pat`; -1 where it has none.
int chr_pat_get_sub(int pat, int muki, int cnt);

// Sets `trans_mode` for an object.
void gchr_trans_mode_set(gameSystem& game, int num);

// Whether a facing is drawn as the mirror image of another.
bool IsGchrHantenMuki(int muki);

// Whether a character is drawn above the others.
bool IsTopDispChar(gameSystem& game, int num);

// Whether it stands on a bridge that is drawn over the player.
bool IsUpCharMultiLevelCrossing(gameSystem& game, int num);

// 0 for a character that the player's action or effect hides.
int obj_draw_chk(gameSystem& game, int num);

// 1 for a person, else -1.
int ply_disp_chk(gameSystem& game, int num);

// Draws cell `pat` of image slot `idx`. With `kage` it has a shadow, `kage_ofy` pixels lower and
// `kage_ofs_sc` percent smaller.
void gchr_draw_chr(gameSystem& game, int idx, int x, int y, int pat, int alpha, int rgb_alpha,
                   float scaleW, float scaleH, int kage, int kage_ofy, int kage_ofs_sc);

// The cell of a figure that walks or stands.
int WalkerCell(gameSystem& game, int chr, int muki, int cnt, bool standing);

}  // namespace cathedrion
