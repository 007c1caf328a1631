#pragma once

namespace cathedrion {

struct gameSystem;

// Lets belts and ice act on the player alone.
void mov_yuka_chk_init(gameSystem& game);

// Lets them act on a character too; its entry, or -1 when there is no room.
int mov_yuka_ctrl_chr_set(gameSystem& game, int cidx);

// Undoes that; the entry that it had, or -1.
int mov_yuka_ctrl_chr_clr(gameSystem& game, int cidx);

// A character's entry, or -1.
int mov_yuka_ctrl_idx_get(gameSystem& game, int cidx);

// 1 when the floor keeps a character from its next scripted step.
int mov_yuka_chk(gameSystem& game, int cidx);

// One frame of the belts.
void jidou_yuka_mov_chk(gameSystem& game);

// One frame of the ice.
void ice_yuka_mov_chk(gameSystem& game);

// The direction that the player may take on ice when asking for `mvc`.
int ice_yuka_mov_chk(gameSystem& game, int mvc);

// 1 when someone is on ice.
int ice_yuka_chk(gameSystem& game);

// Hurts the party once for each damaging cell.
void DamageYukaCtrl(gameSystem& game);

// Takes `dmg` percent of the maximum HP from a member, or from all (-1), leaving 1; how many were
// hurt.
int party_dmg(gameSystem& game, int idx, int dmg);

}  // namespace cathedrion
