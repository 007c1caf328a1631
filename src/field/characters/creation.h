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

// Stores where the map's moving floors and special characters are in the save variables.
void sp_chr_save(gameSystem& game, int map, int pla);

}  // namespace cathedrion
