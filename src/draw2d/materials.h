#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// Texture slots below kSystemImages belong to the image slots of the same number.
namespace texture_slot {
constexpr int kSystemImages = 72;
constexpr int kScreenCapture = 198;
constexpr int kFontAtlas = 199;
}  // namespace texture_slot

// The cached material for a run of requests; null when the cache is full.
engine::MaterialPtr makeMaterial(gameSystem& game, int properties_idx, int zwrite_idx,
                                 int dblend_idx, int cull_idx, int bind_idx, int combine_idx,
                                 int light_idx, int tno, int reset_mode, int msflg);
// A new material of the 2D shader that the settings name, or null.
engine::MaterialPtr loadMaterial(int properties_idx, int zwrite_idx, int dblend_idx, int cull_idx,
                                 int bind_idx, int combine_idx, int light_idx);
// Whether the slot is drawn with a normal map at the present graphics quality.
bool IsNormalMapShader(gameSystem& game, int texID);
// A new material of the normal-map shader.
engine::MaterialPtr GetNormalMapShader(gameSystem& game);
// The slot of a tile sheet's normal map, or -1.
int GetNormalMapTextureID(int texID);
// 1 for the model materials that are blended additively.
int KasanMaterialChk(std::string_view mat_name);
// Has the cached materials of a slot take its texture afresh.
void deleteMaterialSetTexNo(gameSystem& game, int tno);

// Each fills slot `no` and answers it, or -1. A `type` of 0 asks for point filtering.
int makeTexture(gameSystem& game, int no, std::span<const uint8_t> buff, int type);  // from bytes
int makeTexture(gameSystem& game, int no, std::string_view name, int type);      // from a data file
int makeTexture_png(gameSystem& game, int no, std::string_view name, int type);  // from an asset
// Puts a texture, or none, into slot `no`.
void SetTexture(gameSystem& game, int no, engine::TexturePtr texture);
// Release a texture made from bytes, and one that was loaded as an asset.
void deleteTexture(gameSystem& game, int no);
void deleteTexture2(gameSystem& game, int no);

// Records the size of the slot's texture.
void image_size_set(gameSystem& game, int imgIdx);
// That size; 0 for an empty slot.
int tex_getWidth(gameSystem& game, int no);
int tex_getHeight(gameSystem& game, int no);

// Loads one system image; loads and releases those of the on-screen pad.
void image_set_tbl(gameSystem& game, int idx);
void app_image_load(gameSystem& game);
void app_image_delate(gameSystem& game);
// A system image's height when `size_flg` is 1, else its width.
int get_sys_image_size(int idx, int size_flg);
// Loads a system image into the first free slot and answers that, or -1; and releases it.
int FontReq(gameSystem& game, int idx);
void FontFree(gameSystem& game, int no);

// Sets the inset of source rectangles.
void set_tex_pofs(gameSystem& game, float pofs);
// Does nothing.
inline void tex_req_start(int /*num*/) {}

}  // namespace cathedrion
