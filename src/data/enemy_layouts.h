#pragma once

#include "data/monster_tables.h"
#include "data/table_types.h"

namespace cathedrion {

// A flat shadow: its offsets from the shadow bone along x and z in world units, and its scales.
struct EnemyShadow {
  float x;
  float y;
  float width;
  float height;
};

// A figure in logical pixels: the offset from its feet to its overhead displays, and its size.
struct EnemyFigure {
  int16_t x;
  int16_t y;
  int16_t width;
  int16_t height;
};

// The room that an enemy model takes in battle.
struct BattleEnemyLayoutData {
  EnemyShadow shadow;
  EnemyFigure chara;

  float shadow_x() const { return shadow.x; }
  float shadow_y() const { return shadow.y; }
  float shadow_w() const { return shadow.width; }
  float shadow_h() const { return shadow.height; }
  int16_t chara_x() const { return chara.x; }
  int16_t chara_y() const { return chara.y; }
  int16_t chara_w() const { return chara.width; }
  int16_t chara_h() const { return chara.height; }
};

// The values behind `BattleEnemyTable`.
extern const std::array<BattleEnemyLayoutData, GDAT::kEnemyModelCount> enemy_layouts;

// The layout of each enemy model; all zero for a number without a model.
struct BattleEnemyTable {
  ShortTable<BattleEnemyLayoutData, GDAT::kEnemyModelCount> tbl;

  static const BattleEnemyTable& Get() {
    static const BattleEnemyTable table{{enemy_layouts}};
    return table;
  }
};

}  // namespace cathedrion
