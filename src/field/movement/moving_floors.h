#pragma once

#include "data/map_tables.h"

namespace cathedrion {

struct gameSystem;

// The row that says how a character moves; null unless it is a lift that has one.
const GDAT::MovingFloor* LiftRowOf(gameSystem& game, int num);

// Sets a lift on its way, or makes it a fixed floor when it has no row.
void mov_flor_init(gameSystem& game, int num);

// Makes a character's cells walkable for the player.
void kotei_flo_req(gameSystem& game, int num);

// Starts a lift once its flag is set; true when it did.
bool mov_flor_flg_chk(gameSystem& game, int num);

// Carries a lift's riders one step; with a `mode` other than 0, only answers 1 when it has any.
int mov_flor_hit_chk(gameSystem& game, int num, int mode);

// Turns a lift round when its step reaches the end of its way.
void mov_flor_think(gameSystem& game, int num, int x, int y);

// The lift under a character, or -1.
int mov_flo_dis_chk(gameSystem& game, int num, int ofsx, int ofsy);

// One frame of a lift: it waits, or takes a step with its riders.
void RunLift(gameSystem& game, int num);

}  // namespace cathedrion
