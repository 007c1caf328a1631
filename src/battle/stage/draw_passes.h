#pragma once

namespace cathedrion {

struct gameSystem;

// The model slot of a battler.
int Btl74IdxGet(gameSystem& game, int battler);

// Sets a model's position.
void M_postTranslate2(gameSystem& game, int slot, float x, float y, float z);

// The slot of its shadow.
int Btl74IdxGetKage(gameSystem& game, int battler);

// Colours a battler's model and shadow; each value is 0 to 1.
void g3d_col_set_chr_sub(gameSystem& game, int battler, float r, float g, float b, float alpha,
                         int init_flag, int box);

}  // namespace cathedrion
