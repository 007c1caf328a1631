#pragma once

#include <span>

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Marks a texture slot for release at the start of the next frame.
void deleteTexRec(gameSystem& game, int texture_slot);

// Takes the main textures off a model's materials.
void material_del_tex(gameSystem& game, int slot, bool name_check);

// Gives a model a texture, read into `texture_slot` unless some slot holds it already.
void makeTexture_png_sub(gameSystem& game, int slot, int texture_slot, std::string_view name,
                         int blend, int flags, int reset_mode);

// Gives a model's materials the texture of a slot, or with a negative one those that their names
// call for. A monster gets a new material first. `only` lists the allowed slots, if not empty.
void set_material(gameSystem& game, int slot, int texture_slot, int blend, int flags, int offset,
                  std::span<const int> only);

// The texture slot that a material's name calls for, or -1.
int tex_name_to_no(std::string_view material_name);

// Whether such a list allows a texture slot.
bool SetTexIdxChk(std::span<const int> only, int texture_slot);

// A model slot's row among those with several materials, or -1.
int multiMaterialTexObjChk(int slot);

// Forgets which texture each slot holds, so that all are read afresh.
void keep_read_tex_name_reset(gameSystem& game);

}  // namespace cathedrion
