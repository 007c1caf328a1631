#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace cathedrion {

// Decorations of a battle map that come and go together.
struct InactiveGroup {
  int weight = 1;
  std::vector<engine::Handle<engine::SceneObject>> list;

  // Hides them, and shows them again.
  void Init() const { SetActive(false); }
  void Reset() const { SetActive(true); }

 private:
  void SetActive(bool active) const;
};

// Varies a map that is used again by hiding one group of its decorations.
class InactiveTable : public engine::Component {
 public:
  std::vector<InactiveGroup> list;
  int index = 0;  // the group last hidden

  // A group drawn by weight; 0 when there is none.
  int GetRandom() const;
  // Hides a group so drawn, and answers it.
  int Init();
  // Hides that group.
  void Init(int group);
  // Shows the hidden group again.
  void ActiveReset() const;

  void Read(const engine::Data& settings) override;

 private:
  bool HasGroup() const { return index >= 0 && index < std::ssize(list); }
};

}  // namespace cathedrion
