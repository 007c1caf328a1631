#pragma once

#include "data/monster_look_tables.h"
#include "data/table_types.h"

// How a battle is staged and shown.
namespace cathedrion::GDAT {

// Command number of each command button.
inline constexpr std::array<int16_t, 12> btl_com_tbl = {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7};

// Battle step to which each command button leads.
inline constexpr std::array<int16_t, 12> btl_pha_tbl = {17, 8, 8, 8, 8, 8, 18, 2, 2, 2, 2, 2};

// Animation parameters of the party models.
extern const std::array<AssetName, 27> anime_name_tbl;

// Kind of each: 0 trigger, 1 held state, 2 never started.
extern const std::array<uint8_t, 27> anime_type_tbl;

// Position of each party area.
extern const std::array<AreaPosition, 6> btl_chr_pos_dat_sub;

// Rotation of every party model.
inline constexpr TableVector btl_chr_angle_data = {-14, -5, 0};

// Lines at base + n * step along z.
struct DepthLines {
  float base;
  float step;
};

// The lines that sort battle sprites.
inline constexpr DepthLines sortingLineData = {4.6f, 6};

// Sorting layers of the battlers, back to front.
extern const std::array<AssetName, 24> layerNameTbl;

// The battle camera.
inline constexpr std::array<CameraPose, 1> btl_cam_dat = {{{{0, 7.25f, 38.5f}, {10, -180, 0}, 15}}};

constexpr int kBattleFieldCount = 11;

// Ambient light of each background: red, green, blue, 0 to 255.
extern const std::array<std::array<float, 3>, kBattleFieldCount> btlAmbientLightTbl;

// Directional light of each background.
extern const std::array<DirectionalLightRow, kBattleFieldCount> btl_d_light_tbl;

// Light of each background: 0 directional, 1 and 2 its own spot light.
inline constexpr std::array<uint8_t, kBattleFieldCount> btbgLightType = {0, 0, 0, 0, 0, 0,
                                                                         0, 0, 0, 0, 0};

// Maps that keep the directional light whatever the background says.
inline constexpr std::array<uint8_t, 0> btbgLightTypeException = {};

// Bloom preset of each background.
inline constexpr std::array<uint8_t, kBattleFieldCount> btbgBloomTbl = {15, 15, 15, 15, 15, 15,
                                                                        15, 15, 15, 15, 15};

// Battle background of each map.
inline constexpr ShortTable<int8_t, 19> btl_btbg_tbl = {
    {0, 0, 0, 2, 3, 0, 6, 5, 4, 1, 6, 3, 5, 0, 7, 1, 4, 2, 2}};

// A position as fractions of the width and the height of the screen.
struct ScreenFraction {
  float x;
  float y;
};

// Where a battler without a model is taken to be.
extern const std::array<ScreenFraction, 18> cpos_tbl;

// Effects whose templates stay loaded, one slot for each entry.
inline constexpr std::array<int32_t, 9> liteParticleTbl = {86,  703, 84,  442, 441,
                                                           484, 485, 486, 486};

// Effect of each character's normal attack.
inline constexpr ShortTable<int16_t, 3> nor_atk_efe_no_tbl = {{0, 900, 903}};

// Move effect of a normal attack, by strikes + character - 1; -1 none.
inline constexpr ShortTable<int16_t, 3> mov_efe_no = {{704, 704, -1}, -1};

// Extra frames before the effect of each strike, with the rows of `mov_efe_no`.
inline constexpr ShortTable<ShortTable<int8_t, 1>, 3> norAtkWait = {{{{{40}}, {{40}}, {{40}}}}};

// Counts at which one, two or three strikes land; + 3 without battle effects.
extern const std::array<List<int8_t>, 6> norAtkDamageTiming;

// Offsets of a shaking screen.
inline constexpr std::array<TablePoint, 12> shake_pos_tbl = {{{1, 0},
                                                              {2, 1},
                                                              {-1, -1},
                                                              {-1, -3},
                                                              {0, 1},
                                                              {0, 2},
                                                              {1, -1},
                                                              {1, -3},
                                                              {0, 0},
                                                              {0, 1},
                                                              {0, -1},
                                                              {1, -2}}};

// Offsets of the damage numbers of consecutive hits.
inline constexpr std::array<TablePoint, 9> multi_dam_pos = {{{0, -20},
                                                             {-40, 12},
                                                             {46, -48},
                                                             {48, 13},
                                                             {-18, -57},
                                                             {2, -4},
                                                             {-2, -40},
                                                             {-47, -27},
                                                             {47, -17}}};

// Status bits that count as having an icon.
inline constexpr std::array<int32_t, 5> stat_darw_list = {0x200, 0x400, 0x1000, 0x2000, 0x8000};

// Materials of the party models.
inline constexpr std::array<AssetName, 4> matNameTbl = {"cha_00", "cha_01", "cha_02", "cha_03"};

// Texture number of each material.
inline constexpr std::array<int16_t, 4> itbl = {100, 101, 102, 103};

// Models with several materials.
inline constexpr std::array<int16_t, 0> multiMaterialChkObjTbl = {};

// A texture for some materials of a model.
struct MaterialTexture {
  int16_t texture;
  int16_t names;  // row of `multiMaterialTbl`
};

// Textures of each model with several materials.
inline constexpr std::array<List<MaterialTexture>, 0> multiMaterialChkTexTbl = {};

// Lists of material names.
inline constexpr std::array<List<AssetName>, 0> multiMaterialTbl = {};

// Effect kinds of cards that may not be repeated.
inline constexpr std::array<int16_t, 23> non_rep_skl_tbl = {84,  32,  202, 92,  60,  31,  99, 159,
                                                            147, 156, 150, 227, 139, 103, 41, 75,
                                                            22,  19,  182, 20,  64,  262, 263};

// Combo bonus for each 25 hits.
inline constexpr std::array<uint8_t, 9> hitDamageBonus = {0, 10, 35, 45, 80, 90, 115, 125, 170};

// A style of battle numbers.
struct BattleDigits {
  int16_t scale;    // percent
  int16_t advance;  // pixels
  int16_t zero;     // pattern of digit 0
};

// The number styles.
inline constexpr std::array<BattleDigits, 6> btlDrawNumTbl = {
    {{100, 24, 477}, {100, 20, 487}, {50, 14, 876}, {50, 11, 886}, {50, 8, 921}, {50, 11, 939}}};

// Where a card being played waits, by selection slot.
inline constexpr std::array<TablePoint, 5> btlSelectionPosTbl = {
    {{498, 250}, {438, 230}, {608, 230}, {378, 270}, {668, 270}}};

// Colour of the enemies' power-up count.
inline constexpr ShortTable<int32_t, 10> btlEmyPowUpColTbl = {
    {0xFF0000, 0xFF1E1E, 0xFF3737, 0xFF5050, 0xFF6969, 0xFF8282, 0xFF9B9B, 0xFFB4B4, 0xFFCDCD,
     0xFFE6E6},
    0xFFFFFF};

// Target types whose range is fixed.
inline constexpr std::array<int32_t, 7> lockSkillTypeTbl = {3, 4, 12, 14, 5, 6, 8};

// Doll models that are drawn mirrored.
inline constexpr std::array<int16_t, 0> hanten_otomo_model_tbl = {};

}  // namespace cathedrion::GDAT
