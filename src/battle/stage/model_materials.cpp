/*
 * Connects texture slots with the materials of model slots. A texture is read once for as long as
 * its name stays in `keep_read_tex_name`; `makeTexture_png_sub` hands the slot it found or filled
 * to `set_material`. That walks the model's renderers, settles a texture for each and, for a
 * monster, swaps the material first. A second pass, driven by tables, serves models with several
 * materials. Texture releases are only marked here; `deleteSceneObject` carries them out.
 */
#include "battle/stage/model_materials.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "battle/stage/model_slots.h"
#include "data/battle_tables.h"
#include "draw2d/materials.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/graphics/renderer.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

bool IsMonsterSlot(int slot) {
  return slot == model_slot::kLabyrinthMonster ||
         (slot >= model_slot::kFirstEnemy && slot < model_slot::kFirstEnemy + kMaxEnemies);
}

// A copy, since the dissolve and the outline of one monster must not show on the next.
engine::MaterialPtr NewMonsterMaterial(const gameSystem& game, int slot) {
  const bool high = game.gameLibWork.sys_save[sys::kQuality] == quality::kHigh;
  // Slot 8 gives 2, hence mon_02 in high quality and mon_32 otherwise. The labyrinth monster in
  // slot 24 would give 18 and is capped to kMaxEnemies, the number after the last enemy's.
  const int number = std::min(slot - model_slot::kFirstEnemy, kMaxEnemies);
  const auto source =
      engine::LoadMaterial(engine::Format("mon/Materials/mon_{0}{1}", high ? 0 : 3, number));
  return source ? std::make_shared<engine::Material>(*source) : nullptr;
}

bool HasMaterial(const engine::Renderer& renderer) {
  return !renderer.materials.empty() && renderer.materials.front();
}

void GiveTexture(const gameSystem& game, engine::Material& material, int texture_slot) {
  const bool is_slot = texture_slot >= 0 && texture_slot < kTextureSlots;
  material.main_texture = is_slot ? game.tex_tbl[texture_slot] : nullptr;
}

// Works on the first renderer with more than one material and leaves the others alone. Each table
// entry pairs a texture with a list of material names. An offset other than -1 picks a texture
// within the same block of eight: 117 with offset 3 gives block 116 and texture 119, while -1
// keeps 117.
void TextureSeveralMaterials(gameSystem& game, std::span<engine::Renderer* const> renderers,
                             int row, int offset, std::span<const int> only) {
  constexpr int kFirstTexture = 100;
  constexpr int kTexturesPerModel = 8;
  const auto found =
      std::ranges::find_if(renderers, [](auto* r) { return r->materials.size() > 1; });
  if (found == renderers.end()) return;
  for (const auto& material : (*found)->OwnMaterials()) {
    for (const auto [texture, names] : std::span(GDAT::multiMaterialChkTexTbl)[row]) {
      const auto list = std::span(GDAT::multiMaterialTbl)[names];
      if (!material || std::ranges::find(list, material->name) == list.end()) continue;
      const int block = texture - (texture - kFirstTexture) % kTexturesPerModel;
      const int chosen = offset == -1 ? texture : block + offset;
      if (SetTexIdxChk(only, chosen)) GiveTexture(game, *material, chosen);
    }
  }
}

}  // namespace

void makeTexture_png_sub(gameSystem& game, int slot, int texture_slot, std::string_view name,
                         int blend, int flags, int reset_mode) {
  auto& names = game.keep_read_tex_name;
  if (const auto known = std::ranges::find(names, name); known != names.end()) {
    texture_slot = static_cast<int>(known - names.begin());
  } else {
    makeTexture_png(game, texture_slot, name, 1);
    names[texture_slot] = name;
  }
  set_material(game, slot, texture_slot, blend, flags, reset_mode, {});
}

void set_material(gameSystem& game, int slot, int texture_slot, int /*blend*/, int /*flags*/,
                  int offset, std::span<const int> only) {
  engine::SceneObject* model = ModelIn(game, slot);
  if (!model) return;
  const bool is_monster = IsMonsterSlot(slot);
  const auto renderers = model->GetAllInTree<engine::Renderer>(is_monster);
  engine::MaterialPtr monster_material;
  std::set<std::string> textured;
  for (engine::Renderer* renderer : renderers) {
    if (!HasMaterial(*renderer)) continue;
    // The name is read before a monster's material is swapped, because the new material brings its
    // own.
    const int texture =
        texture_slot >= 0 ? texture_slot : tex_name_to_no(renderer->materials.front()->name);
    if (texture < 0) continue;
    if (is_monster) {
      if (!monster_material) monster_material = NewMonsterMaterial(game, slot);
      renderer->SetMaterial(monster_material);
    }
    // Checked again because a monster material that could not be loaded is null.
    if (!HasMaterial(*renderer) || !SetTexIdxChk(only, texture)) continue;
    // The renderers of a monster share one material, so only the first of them gets past this.
    if (!textured.insert(renderer->materials.front()->name).second) continue;
    GiveTexture(game, is_monster ? *monster_material : *renderer->OwnMaterial(), texture);
  }
  // Runs after the loop, so that the table's textures replace what the loop gave the same
  // materials.
  if (const int row = multiMaterialTexObjChk(slot); row >= 0)
    TextureSeveralMaterials(game, renderers, row, offset, only);
}

// Compares only up to the first space and ignores case, so "Body (Instance)" matches a row "body".
// The rows of `itbl` must stay in step with those of `matNameTbl`.
int tex_name_to_no(std::string_view material_name) {
  const std::string_view stem = material_name.substr(0, material_name.find(' '));
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (size_t row = 0; row < GDAT::matNameTbl.size(); ++row) {
    if (std::ranges::equal(stem, GDAT::matNameTbl[row], {}, lower, lower)) return GDAT::itbl[row];
  }
  return -1;
}

bool SetTexIdxChk(std::span<const int> only, int texture_slot) {
  return only.empty() || IsListed(only, texture_slot);
}

// The row also selects the entry in `multiMaterialChkTexTbl`, so both tables must keep the same
// order.
int multiMaterialTexObjChk(int slot) {
  const auto& slots = GDAT::multiMaterialChkObjTbl;
  const auto found = std::ranges::find(slots, slot);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// Relies on the renderers stored by `BtlKageObjDataPoolInit`; before that the list is empty and
// nothing happens. In a model outside the table, each renderer loses the texture of its first
// non-null material only. `name_check` spares materials without "mon" in their name, and only in
// models from the table.
void material_del_tex(gameSystem& game, int slot, bool name_check) {
  if (!IsModelLoaded(game, slot)) return;
  const bool has_several = multiMaterialTexObjChk(slot) >= 0;
  for (const auto& renderer : game.obj_renderer[slot]) {
    for (const auto& material : renderer->materials) {
      if (!material) continue;
      const bool spared =
          has_several && name_check && material->name.find("mon") == std::string::npos;
      if (!spared) material->main_texture = nullptr;
      if (!has_several) break;
    }
  }
}

void deleteTexRec(gameSystem& game, int texture_slot) {
  if (texture_slot >= 0 && texture_slot < kTextureSlots && game.isTexLoadSuccess[texture_slot])
    game.cobj_tex_del_flg[texture_slot] = true;
}

void keep_read_tex_name_reset(gameSystem& game) { game.keep_read_tex_name.fill({}); }

}  // namespace cathedrion
