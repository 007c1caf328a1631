/*
 * Plays a cut animation: drawing a frame counts its time down, then gchr_ptn_ctrl_tbl_set loads
 * the next.
 */
#include "field/characters/pattern_player.h"

#include "field/characters/cells.h"
#include "shell/game_system.h"

namespace cathedrion {

// Running past the table and a frame with a negative count both end the animation.
int gchr_ptn_ctrl_tbl_set(GCHR_PTN_CTRL& player, int ptn_idx) {
  player.ptn_idx = ptn_idx;
  player.ptn_cnt = ptn_idx < std::ssize(player.tbl) ? player.tbl[ptn_idx].cnt : -1;
  if (player.ptn_cnt >= 0) return 0;
  player.num = -1;
  return -1;
}

void gchr_ptn_ctrl_draw(gameSystem& game, GCHR_PTN_CTRL& player, int x, int y, int pri, int alpha,
                        int zoom) {
  if (player.num == -1) return;
  for (const int cut : player.tbl[player.ptn_idx].ptn) {
    if (cut < 0) continue;
    // A cut is six numbers, so cut 2 starts at entry 12.
    const auto row = player.cut.subspan(6 * cut, 6);
    draw_chr_cut(game, player.img, x, y, row[0], row[1], row[2], row[3], row[4], row[5], pri, alpha,
                 zoom);
  }
  if (--player.ptn_cnt <= 0) gchr_ptn_ctrl_tbl_set(player, player.ptn_idx + 1);
}

}  // namespace cathedrion
