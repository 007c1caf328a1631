#pragma once

#include "data/table_types.h"
#include "shell/vocabulary/save_values.h"

// Camera-effect presets, effect numbers with special handling, and ailment icons.
namespace cathedrion {

// Bloom preset of each map.
inline constexpr std::array<int16_t, kMapCount> bloomUseMapTbl = {
    19, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18};

// Areas of each map in which var::kBloomPreset chooses the bloom; -1 is the whole map.
extern const std::array<List<int16_t>, kMapCount> bloomHensuuUseScrollStopTbl;

// Areas of each map with a bloom of their own; -1 none.
extern const std::array<List<int16_t>, kMapCount> bloomUseScrollStopTbl;

// Areas of each map with a vignette of their own; -1 none.
extern const std::array<List<int16_t>, kMapCount> vignetteUseScrollStopTbl;

// Areas of each map with a light of their own; -1 none.
extern const std::array<List<int16_t>, kMapCount> lightUseScrollStopTbl;

// Settings of the bloom effect.
struct BloomPreset {
  float intensity;
  float threshold;
  float blur_iterations;
  float sample_distance;
  float red;  // 0 to 255
  float green;
  float blue;
  float quality;
  float blend;
};

// The bloom presets.
extern const std::array<BloomPreset, 25> bloomDataTbl;

// Vignette preset of each map.
inline constexpr std::array<int16_t, kMapCount> vignetteUseMapTbl{};

// Light preset of each map.
inline constexpr std::array<int16_t, kMapCount> lightMapTbl{};

// Settings of the vignette effect.
struct VignettePreset {
  float vignetting;
  float blurred_corners;
};

// The vignette presets; preset 0 is off.
inline constexpr std::array<VignettePreset, 5> vignetteDataTbl = {
    {{0, 0}, {0.35f, 0}, {0.25f, 0.3f}, {0.3f, 0}, {0.25f, 0}}};

// Light presets of the maps.
extern const std::array<DirectionalLightRow, 6> map_d_light_tbl;

// Effects that are not mirrored with their owner's facing.
inline constexpr std::array<int32_t, 6> efe_non_hanten_tbl = {84, 85, 86, 703, 920, 918};

// Effects whose objects are destroyed before the next battle.
inline constexpr std::array<int32_t, 21> efe_use_tbl = {18,  403, 19,  404, 20,  405, 400,
                                                        451, 454, 401, 452, 455, 480, 481,
                                                        482, 402, 453, 456, 6,   990, 991};

// One effect of a linked animation.
struct LinkedEffect {
  int16_t effect;
  int16_t wait;  // frames
};

// The effects that linked animation 5100 + k plays.
extern const std::array<List<LinkedEffect>, 5> anime_link_tbl;

// Drop effect of an ordinary item, by rarity.
inline constexpr std::array<int32_t, 3> aceEfeNoTbl = {403, 404, 405};

// Drop effect of an event item, by rarity.
inline constexpr std::array<int32_t, 3> eveEfeNoTbl = {480, 481, 482};

// Drop effect of a negative item number, by rarity.
inline constexpr std::array<int32_t, 3> itemEfeNoTbl = {18, 19, 20};

// Order in which the status panels of the enemy areas are drawn.
inline constexpr std::array<int32_t, 6> btlEmyStatusDrawAreaOrder = {7, 6, 9, 8, 11, 10};

// Icon pattern of each status.
inline constexpr std::array<int32_t, 16> livera_icon_tbl = {658, 661, 662, 659, 667, 650, 663, 664,
                                                            660, 747, 651, 665, 666, 652, 748, 753};

// Help line of each status.
extern const std::array<Text, 16> livera_str_tbl;

}  // namespace cathedrion
