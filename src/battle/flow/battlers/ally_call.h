#pragma once

namespace cathedrion {

struct gameSystem;

// Whether a skill calls an ally.
bool IsAllyCall(int skill);
// Brings in the ally that the acting enemy's skill calls, if it is such a skill and there is room.
void BtlNakamaYobuCtrl(gameSystem& game);
// Assembles a monster's record in `monster_dat_tbl_uni`.
void BtlEmyNakamaYobuDataSet(gameSystem& game, int monster);
// Gives an enemy the record of another, or with `from_called` that of the called ally.
void BtlEmyDataCopy(gameSystem& game, int enemy, int source_enemy, bool from_called);

}  // namespace cathedrion
