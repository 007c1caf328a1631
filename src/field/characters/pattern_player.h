#pragma once

#include <cstdint>
#include <span>
#include "draw2d/layout_items.h"

namespace cathedrion {

struct gameSystem;

// An animation of two cuts at a time, from one sheet.
struct GCHR_PTN_CTRL {
  std::span<const PTN_DRAW> tbl;  // its frames
  std::span<const int16_t> cut;   // rows as those of `chr_ptn`
  int16_t num = 0;                // -1 once it has ended
  int16_t img = 0;                // image slot
  int16_t ptn_idx = 0;            // the frame shown
  int16_t ptn_cnt = 0;            // for how much longer
};

// Goes to a frame; -1 when it is the end.
int gchr_ptn_ctrl_tbl_set(GCHR_PTN_CTRL& player, int ptn_idx);

// Draws the frame's cuts, and moves on once its time is up.
void gchr_ptn_ctrl_draw(gameSystem& game, GCHR_PTN_CTRL& player, int x, int y, int pri, int alpha,
                        int zoom);

}  // namespace cathedrion
