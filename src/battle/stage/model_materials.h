#pragma once

namespace cathedrion {

struct gameSystem;

// Marks a texture slot for release at the start of the next frame.
void deleteTexRec(gameSystem& game, int texture_slot);

// Takes the main textures off a model's materials.
void material_del_tex(gameSystem& game, int slot, bool name_check);

}  // namespace cathedrion
