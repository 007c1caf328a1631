/*
 * Keeps the numbered texture slots and the cache of 2D materials that draw from them. Textures are
 * stored through SetTexture, which also records their size and marks the cached materials bound to
 * that slot as stale, so that the next makeMaterial call for one of them binds the slot again. A
 * failed load leaves the slot empty and answers -1, a number that the size getters and the deletes
 * accept as an empty slot.
 */
#include "draw2d/materials.h"

#include <algorithm>

#include "draw2d/image_tables.h"
#include "draw2d/requests.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "platform/files/bundles.h"
#include "platform/files/resources.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kPadImageCount = 11;

// The range test comes before the array access, so the -1 of a failed load can be passed in and
// counts as empty.
bool HoldsTexture(const gameSystem& game, int no) {
  return no >= 0 && no < kTextureSlots && game.isTexLoadSuccess[no];
}

// Recording the slot number lets later requests skip the binding until the record is set back to
// -1. The material must not be null.
void BindTextures(gameSystem& game, int cached, int tno) {
  engine::Material& material = *game.mtl_tbl[cached];
  game.mtlSetTexNo[cached] = static_cast<int16_t>(tno);
  material.main_texture = game.tex_tbl[tno];
  const int normals = GetNormalMapTextureID(tno);
  if (game.nor_mtl_set[cached] && normals != -1)
    material.SetTexture("_NormalTex", game.tex_tbl[normals]);
}

// A name that belongs to no bundle is loaded directly. If its bundle cannot be opened, the name is
// noted as missing and there is no second attempt outside the bundle.
engine::TexturePtr LoadTextureAsset(gameSystem& game, std::string_view name) {
  const auto path = get_data_bundle_name(game, name);
  if (!path) return engine::LoadTexture(name, engine::Need::kCounted);
  const auto bundle = engine::Bundle::Open(*path);
  if (bundle) return bundle->LoadTexture(name, engine::Need::kCounted);
  engine::NoteMissing(name, engine::Need::kCounted);
  return nullptr;
}

// Bytes are unpacked at once, so that a picture whose pixels are spoilt fails here, as the caller
// expects, and not as a blank picture when it is first drawn.
int DecodeIntoSlot(gameSystem& game, int no, std::span<const uint8_t> bytes, int type) {
  const engine::Filter filter = type ? engine::Filter::kBilinear : engine::Filter::kPoint;
  SetTexture(game, no, engine::Texture::Decode(bytes, filter, engine::Unpack::kNow));
  return HoldsTexture(game, no) ? no : -1;
}

}  // namespace

// A request with the shared-material flag bypasses the cache altogether. Otherwise one material is
// kept for each combination of settings and texture slot.
engine::MaterialPtr makeMaterial(gameSystem& game, int properties_idx, int zwrite_idx,
                                 int dblend_idx, int cull_idx, int bind_idx, int combine_idx,
                                 int light_idx, int tno, int reset_mode, int msflg) {
  if (msflg & request_flag::kSharedMaterial) return game.MaterialCustomMobile;

  // Each setting takes one decimal digit and the slot the last three, so a setting above 9 would
  // run into its neighbour. For example properties 1, dblend 2, cull 1, bind 1 and the rest 0 give
  // 11201, and with slot 72 the key is 11201072.
  const int64_t settings = properties_idx + 10 * zwrite_idx + 100 * dblend_idx + 1'000 * cull_idx +
                           10'000 * bind_idx + 100'000 * combine_idx + 1'000'000 * light_idx;
  const int64_t key = settings * 1000 + tno;
  const auto found = game.mtl_dict.find(key);
  const bool is_new = found == game.mtl_dict.end();
  // Only a new key needs room; with the cache full, combinations already in the dictionary are
  // still answered.
  if (is_new && game.mtl_idx == kMaxMaterials) {
    ReportLimit(game, DrawLimit::kMaterials);
    return nullptr;
  }

  const int cached = is_new ? game.mtl_dict[key] = game.mtl_idx++ : found->second;
  const bool normal_mapped = IsNormalMapShader(game, tno);
  auto& material = game.mtl_tbl[cached];
  // The key does not tell whether a normal map is in use, so a change of the quality setting is
  // noticed here and rebuilds the material. A rebuilt material has no texture yet, hence the -1.
  if (is_new || reset_mode != 0 || game.nor_mtl_set[cached] != normal_mapped) {
    material = normal_mapped ? GetNormalMapShader(game)
                             : loadMaterial(properties_idx, zwrite_idx, dblend_idx, cull_idx,
                                            bind_idx, combine_idx, light_idx);
    game.nor_mtl_set[cached] = normal_mapped;
    game.mtlSetTexNo[cached] = -1;
  }
  // A null from loadMaterial is cached like a material, so it has to be tested before binding.
  if (material && bind_idx == 1 && game.mtlSetTexNo[cached] == -1) BindTextures(game, cached, tno);
  return material;
}

engine::MaterialPtr loadMaterial(int /*properties_idx*/, int zwrite_idx, int dblend_idx,
                                 int cull_idx, int bind_idx, int combine_idx, int light_idx) {
  if (cull_idx != 1 || light_idx != 0) return nullptr;
  // With zwrite 0, dblend 2, bind 1 and combine 3 the name becomes "zw0db2bi1co3"; without a
  // texture the combine part is left out, as in "db2bi0".
  std::string name =
      engine::Format("{0}db{1}bi{2}", zwrite_idx == 0 ? "zw0" : "", dblend_idx, bind_idx);
  if (bind_idx == 1) name += engine::Format("co{0}", combine_idx);
  return engine::MakeMaterial(name);
}

bool IsNormalMapShader(gameSystem& game, int texID) {
  return game.gameLibWork.sys_save[sys::kQuality] == quality::kHigh &&
         std::ranges::count(normalMapUseImgTbl, texID) > 0;
}

engine::MaterialPtr GetNormalMapShader(gameSystem& game) {
  return std::make_shared<engine::Material>(game.tilemapShader);
}

// Both groups of slots run in the same order: kMapTiles + 2 pairs with kMapNormals + 2.
int GetNormalMapTextureID(int texID) {
  const bool is_tile_sheet = texID >= image_slot::kMapTiles && texID < image_slot::kMapNormals;
  return is_tile_sheet ? texID - image_slot::kMapTiles + image_slot::kMapNormals : -1;
}

int KasanMaterialChk(std::string_view mat_name) {
  return mat_name == "mon08_2 (Instance)" || mat_name == "mon08_g_2 (Instance)";
}

void deleteMaterialSetTexNo(gameSystem& game, int tno) {
  std::ranges::replace(std::span(game.mtlSetTexNo).first(game.mtl_idx), tno, -1);
}

int makeTexture(gameSystem& game, int no, std::span<const uint8_t> buff, int type) {
  const int made = DecodeIntoSlot(game, no, buff, type);
  if (made == no) game.cobj_tex_del_flg[no] = false;
  return made;
}

int makeTexture(gameSystem& game, int no, std::string_view name, int type) {
  return DecodeIntoSlot(game, no, sysFile::fread_buff(game, name, true, engine::Need::kCounted),
                        type);
}

// The old texture is released first, so a failed load leaves the slot empty and does not bring
// back the previous picture.
int makeTexture_png(gameSystem& game, int no, std::string_view name, int /*type*/) {
  deleteTexture2(game, no);
  SetTexture(game, no, LoadTextureAsset(game, name));
  if (!HoldsTexture(game, no)) return -1;
  game.cobj_tex_del_flg[no] = false;
  return no;
}

void SetTexture(gameSystem& game, int no, engine::TexturePtr texture) {
  // This must be set before the move below, which leaves `texture` null. The size is taken last
  // because it is read from the stored texture; for a null one the old numbers stay, but the
  // getters answer 0.
  game.isTexLoadSuccess[no] = texture != nullptr;
  game.tex_tbl[no] = std::move(texture);
  deleteMaterialSetTexNo(game, no);
  image_size_set(game, no);
}

void deleteTexture(gameSystem& game, int no) {
  if (!HoldsTexture(game, no)) return;
  game.tex_tbl[no] = nullptr;
  game.isTexLoadSuccess[no] = false;
}

// An empty slot returns early, so no unloading of resources is requested for it.
void deleteTexture2(gameSystem& game, int no) {
  if (!HoldsTexture(game, no)) return;
  deleteTexture(game, no);
  game.cobj_tex_del_flg[no] = false;
  game.keep_read_tex_name[no].clear();
  game.res_unload_req_flg = true;
}

void image_size_set(gameSystem& game, int imgIdx) {
  if (!HoldsTexture(game, imgIdx)) return;
  game.tex_width[imgIdx] = game.tex_tbl[imgIdx]->width();
  game.tex_height[imgIdx] = game.tex_tbl[imgIdx]->height();
}

int tex_getWidth(gameSystem& game, int no) {
  return HoldsTexture(game, no) ? game.tex_width[no] : 0;
}

int tex_getHeight(gameSystem& game, int no) {
  return HoldsTexture(game, no) ? game.tex_height[no] : 0;
}

void image_set_tbl(gameSystem& game, int idx) {
  game.shared_data.sys_tex_font[idx] =
      makeTexture_png(game, texture_slot::kSystemImages + idx, texture_tbl[idx], 1);
}

void app_image_load(gameSystem& game) {
  for (int idx = 0; idx < kPadImageCount; ++idx) image_set_tbl(game, idx);
}

// Works from the slot numbers that image_set_tbl recorded; a picture that failed to load has -1
// there and is passed over.
void app_image_delate(gameSystem& game) {
  for (int32_t& slot : std::span(game.shared_data.sys_tex_font).first(kPadImageCount)) {
    deleteTexture2(game, slot);
    slot = -1;
  }
  game.res_unload_req_flg = true;
}

// The two default pictures have no recorded size.
int get_sys_image_size(int idx, int size_flg) {
  if (idx < 0 || idx >= kPadImageCount) return 0;
  // The table holds width and height in pairs: the height of image 3 is element 7.
  return image_file_size[2 * idx + (size_flg == 1)];
}

// Only the first free slot is tried, so a failed load answers -1 even if later slots are free.
int FontReq(gameSystem& game, int idx) {
  for (int no = texture_slot::kSystemImages; no < texture_slot::kScreenCapture; ++no) {
    if (!HoldsTexture(game, no)) return makeTexture(game, no, texture_tbl[idx], 1);
  }
  return -1;
}

void FontFree(gameSystem& game, int no) { deleteTexture(game, no); }

void set_tex_pofs(gameSystem& game, float pofs) { game.pofs = pofs; }

}  // namespace cathedrion
