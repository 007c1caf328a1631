#pragma once

#include "data/monster_tables.h"
#include "data/table_types.h"

// How enemies look in battle and in the encyclopedia.
namespace cathedrion::GDAT {

// Animation parameters of the enemy models.
extern const std::array<AssetName, 11> emy_anime_name_tbl;

// Kind of each: 0 trigger, 1 held state, 2 number.
inline constexpr std::array<uint8_t, 11> emy_anime_type_tbl = {0, 0, 1, 0, 0, 1, 2, 2, 0, 1, 0};

// Where a battler stands in the 3D scene.
struct AreaPosition {
  float x;
  float y;
  float z;
  float effect_x;  // where effects aimed at the area go
  float effect_z;
};

// Position of each enemy area, at area + 6 * block of the size class.
extern const std::array<AreaPosition, 36> btl_emy_pos_dat;

// Correction of the position, by model.
extern const std::array<TableVector, kEnemyModelCount> emy_pos_hosei;

// Bone that the shadow follows, by model.
extern const std::array<AssetName, kEnemyModelCount> emyKageStalkerBoneName;

// Outline of each model with the first, the second and both variant marks.
extern const std::array<std::array<uint8_t, 3>, kEnemyModelCount> btlEmyHeniIdxTbl;

// The outline of an enemy material.
struct EnemyOutline {
  float red;  // 0 to 255
  float green;
  float blue;
  float alpha;
  float line_weight;
  float line_speed;
  float line_alpha;
};

// The outlines; the last is that of an ordinary enemy.
extern const std::array<EnemyOutline, 6> emyColerTbl;

// The effect of a normal attack.
struct EnemyAttackEffect {
  int16_t effect;
  int16_t wait;  // frames until the blow lands
  int16_t spare;
};

// Normal attack of each model.
extern const std::array<EnemyAttackEffect, kEnemyModelCount> btl_emy_atk_efe_dat;

// Animation number with which each model starts a physical skill.
extern const std::array<int16_t, kEnemyModelCount> btlEmyBSkillMotion;

// Icon of each model in the action-order bar.
extern const std::array<int32_t, kEnemyModelCount> mon_icon_tbl;

// An icon in place of the model's.
struct MonsterIcon {
  int32_t monster;
  int32_t icon;
};

// Monsters with an icon of their own.
inline constexpr std::array<MonsterIcon, 1> mon_irregular_icon_tbl = {{{999, 524}}};

// Models that are drawn mirrored.
inline constexpr std::array<int16_t, 1> hanten_emy_model_tbl = {999};

// The encyclopedia list: monster ids, and -2 - section for a heading.
extern const std::array<int16_t, 195> mon_zukan_narabi_tbl2;

// List position of each section heading.
extern const std::array<int16_t, 16> mon_zukan_atama_tbl2;

// What opens a section of the encyclopedia.
struct SectionGate {
  int16_t kind;  // 0 variable, 1 flag, 2 world point, otherwise always open
  int16_t index;
  int16_t minimum;
};

// Kinds of `SectionGate`.
namespace section_gate {
constexpr int kVariable = 0;    // script variable `index` at least `minimum`
constexpr int kFlag = 1;        // script flag `index` at least `minimum`
constexpr int kWorldPoint = 2;  // world point `index` open
}  // namespace section_gate

// The gate of each section.
extern const std::array<SectionGate, 57> mon_zukan_kaihou_tbl;

// Row 0 is the camera of the encyclopedia's model view.
inline constexpr std::array<CameraPose, 2> zukan_cam_tbl = {
    {{{2.3f, -0.9f, 12}, {0, 180, 0}, 20}, {{-1.86f, 0.52f, 12}, {0, 180, 0}, 20}}};

// A value along each screen axis of the model view.
struct ModelViewPair {
  float x;
  float y;
};

// Camera position for each model.
extern const std::array<ModelViewPair, kEnemyModelCount> zukan_mon_cam_tbl;

// Scale of each model.
extern const std::array<ModelViewPair, kEnemyModelCount> mon_zukan_scale_tbl;

}  // namespace cathedrion::GDAT
