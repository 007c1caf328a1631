#pragma once

namespace cathedrion {

struct gameSystem;

// Empties the list of special characters, whose places are kept in the save.
void sp_chr_init(gameSystem& game);

// A character's entry in that list, or -1.
int sp_chr_idx_get(gameSystem& game, int num);

// Puts a character where the list has it, or else adds it.
void sp_chr_req(gameSystem& game, int num);

// Stores a listed character's place.
void sp_chr_hensu_set(gameSystem& game, int num);

// Stores the place of one listed character, or with `mode` 0 of all.
void chr_lift_save(gameSystem& game, int num, int mode);

// Stores where the map's lifts and special characters are.
void sp_chr_save(gameSystem& game, int map, int pla);

// Whether a lift of the map or a listed character stands, faces or looks otherwise than the save
// keeps it.
bool HaveSavedPlacesChanged(gameSystem& game);

// With `mod` 0, the number of lifts in a map's earlier places.
int get_map_item_num2(gameSystem& game, int map, int pla, int mod);

// The first of three variables that hold a lift's x, y and motion; -1 when there is no room for it.
// Lifts after the first keep their three apart from each other's, past the listed characters.
int LiftVariable(int lift);

// 1 when a box is clear of the listed characters and the player.
int lift_suc_chk(gameSystem& game, int num, int x, int y, int sizX, int sizY);

}  // namespace cathedrion
