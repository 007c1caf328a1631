#pragma once

#include <vector>

#include "effects/counting.h"

namespace cathedrion {

struct gameSystem;

// Where on a battler an effect plays.
enum class EffectPosType { Center = 0, Foot = 1 };

// How the numbers of a multi-hit card are timed.
enum class EffectDamWaitType {
  None = 0,  // all at once
  Self = 1,  // each by its own entry
  Auto = 2,  // the first entry, and the second more for each hit
};

// Where an effect that is aimed at an area plays instead.
enum class EffectHoseiType {
  None = 0,             // where it was asked for
  EHOSEI_TATE = 1,      // on the area's row
  EHOSEI_YOKO = 2,      // at the front of its column
  EHOSEI_WCENTER = 3,   // in the middle of the field
  EHOSEI_CCENTER = 4,   // in the middle of one side
  EHOSEI_CCENTER2 = 5,  // or of the other
  EHOSEI_TATE2 = 6,     // between two rows
  EHOSEI_YOKO2 = 7,     // between two columns
  EHOSEI_2x2CEN = 8,    // in the middle of a block of areas
  EHOSEI_1x2CEN = 9,
  EHOSEI_2x1CEN = 10,
  EHOSEI_KIJYUN = 11,  // on the area itself
};

// One effect of a linked animation.
struct EffectAnimeLinkData {
  int efeID = 0;  // negative: it plays once in a battle turn
  int wait = 0;   // hundredths of a second; negative: frames
};

// The effects of a card, and their timing.
struct SkillWorkData {
  std::vector<EffectAnimeLinkData> anime_link;
  EffectDamWaitType damWaitType = EffectDamWaitType::None;
  std::vector<int> damWait;  // frames
  bool randomFlag = false;   // each hit plays an effect
  int randomEfeID = 0;
  int randomEfeWait = 0;        // frames before the hit
  bool randomFrameFlag = true;  // it waits in the queue, not in the effect
  bool ranEndFlag = false;      // the last hit plays another
  int ranEndEfeID = 0;
  int ranEndEfeWait = 0;  // frames after the hit
  bool ranEndFrameFlag = false;
};

// How an effect is placed and counted.
struct EffectWorkData {
  EffectPosType posType = EffectPosType::Foot;
  EffectHoseiType hoseiType = EffectHoseiType::None;
  EffectClass effect_class = EffectClass::kFirst;
};

// What the templates cannot tell about the effects: the resource "efe/work".
class EffectWorkTable {
 public:
  std::vector<SkillWorkData> skills;    // by card; entry k is also linked animation 5100 + k
  std::vector<EffectWorkData> effects;  // by effect number
  std::vector<SkillWorkData> items;     // further linked animations, numbered on from `skills`

  // The table, read on first use. It is empty for as long as the resource cannot be read.
  static const EffectWorkTable& Main(gameSystem& game);
  static const std::vector<SkillWorkData>& Skills(gameSystem& game) { return Main(game).skills; }
  static const std::vector<EffectWorkData>& Effects(gameSystem& game) { return Main(game).effects; }

  // An entry of `skills` or `items`; a blank one when there is none.
  const SkillWorkData& GetSkillData(int index) const;
};

// The entry of a card; a blank one when the table has none.
const SkillWorkData& SkillWorkOf(gameSystem& game, int card);

// The entry of an effect, likewise.
EffectWorkData EffectWorkOf(gameSystem& game, int efe_no);

// Whether an effect's `posType` is `Center`.
bool IsEffectCentred(gameSystem& game, int efe_no);

}  // namespace cathedrion
