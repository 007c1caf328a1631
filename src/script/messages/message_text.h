#pragma once

namespace cathedrion {

struct gameSystem;

// Where the text of a numbered message begins, from `start` on; -1 when there is none.
int chk_scr_msg(gameSystem& game, int start, int chknum);

}  // namespace cathedrion
