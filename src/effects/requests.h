#pragma once

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// Resets every effect slot and the request counters.
void efe_all_reset(gameSystem& game);

// Starts a warp's iris, centred on the player.
void efe_wait_set(gameSystem& game, int pha);

// Shows on a relic's icon that it acts.
void BtlHihouKoukaHatudouEfectPlay(gameSystem& game, int relic_id);

// Requests a battle effect; returns its slot, or -1.
int effect_request_sub(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                       float size, int act_mode, engine::Vec3 tag, engine::Vec3 tag2, int sLayer,
                       int mo_flg);

// One frame of the requested effects.
void efe_control(gameSystem& game);

// Frees a slot of the request buffer; nothing for -1.
void efe_kill(gameSystem& game, int buff_no);
// One frame of the requested effects.
void draw_req_effect(gameSystem& game);

// Empties the effect requests.
void effect_work_init(gameSystem& game);

}  // namespace cathedrion
