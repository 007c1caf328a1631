#pragma once

namespace cathedrion {

struct gameSystem;

// What a field character is made from. What the parameters mean depends on its type.
struct CharacterRecipe {
  int x = 0;  // cell
  int y = 0;
  int image_num = 0;  // picture set
  int muki = 0;       // facing
  int char_type = 0;
  int move_type = 0;
  int char_hp = 0;
  int char_str = 0;
  int char_def1 = 0;
  int char_def2 = 0;
  int char_spd = 0;
  int char_think = 0;
  int char_dam = 0;
  int char_alp = 0;  // opacity
  int char_eve = 0;  // event number
  int char_ang = 0;
};

// Makes field character `num`.
void gchr_Chara(gameSystem& game, int num, const CharacterRecipe& recipe);

// Resets what the characters and the player know of the last map.
void gctrl_gchr_init(gameSystem& game);

// Puts a party slot on the walking grid, and records its entry point.
void gctrl_play_make(gameSystem& game, int num);

// Gives a character the height level of a map pixel.
void gchr_hig_get(gameSystem& game, int num, int x, int y);

// Finds the area's name again after a script has moved the player.
void map_name_idx2_reset(gameSystem& game);

// Forgets the companion.
void ply_npc_init(gameSystem& game);

}  // namespace cathedrion
