/*
 * Hides one group of map objects, picked by weight, and shows it again later. Read fills the
 * groups, Init remembers which one it hid, and ActiveReset relies on that index.
 */
#include "battle/stage/inactive_table.h"

#include "engine/scene/template.h"
#include "engine/system/clock.h"

namespace cathedrion {

void InactiveGroup::SetActive(bool active) const {
  for (const auto& object : list) {
    if (object) object->SetActive(active);
  }
}

// With weights 1 and 3, a roll of 0 picks group 0 and rolls of 1 to 3 pick group 1.
int InactiveTable::GetRandom() const {
  int total = 0;
  for (const InactiveGroup& group : list) total += group.weight;
  if (total <= 0) return 0;
  int roll = engine::RandomIndex(total);
  for (int group = 0; group < std::ssize(list); ++group) {
    roll -= list[group].weight;
    if (roll < 0) return group;
  }
  return 0;
}

int InactiveTable::Init() {
  Init(GetRandom());
  return index;
}

void InactiveTable::Init(int group) {
  index = group;
  if (HasGroup()) list[index].Init();
}

void InactiveTable::ActiveReset() const {
  if (HasGroup()) list[index].Reset();
}

void InactiveTable::Read(const engine::Data& settings) {
  for (const engine::Data& entry : settings["list"].items()) {
    InactiveGroup& group = list.emplace_back();
    group.weight = entry["weight"].AsInt(1);
    for (const engine::Data& name : entry["list"].items()) {
      // Names not found in the map are skipped, but their group keeps its weight.
      if (auto* found = engine::FindInCopy(transform(), name))
        group.list.push_back(&found->object());
    }
  }
}

}  // namespace cathedrion
