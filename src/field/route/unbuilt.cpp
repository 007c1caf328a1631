/*
 * Gives these route calls empty bodies; the one with a result returns 0.
 */
#include "field/route/route_following.h"

namespace cathedrion {

int route_ctrl_init(gameSystem&, int) { return 0; }

void route_ctrl_exec(gameSystem&) {}

void ply_next_pos_init(gameSystem&) {}

}  // namespace cathedrion
