#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/data.h"
#include "engine/scene/object.h"

// Templates name the components of this folder, and their settings, as they are named here. Times
// are in seconds unless they are said to be frames.
namespace cathedrion {

struct gameSystem;

// A component that looks at the game.
class GameComponent : public engine::Component {
 public:
  explicit GameComponent(gameSystem& game) : game_(game) {}

 protected:
  // The length of this frame at the game's speed.
  float GameDeltaTime() const;

  gameSystem& game_;
};

// The first active object of that name in a model's tree, after the first `skipped`; or null.
engine::Transform* FindBone(engine::SceneObject& model, std::string_view name, int skipped = 0);

// The records of a list in a template.
template <class Record>
std::vector<Record> ReadRecords(const engine::Data& list) {
  std::vector<Record> records;
  for (const engine::Data& entry : list.items()) records.push_back(Record::From(entry));
  return records;
}

}  // namespace cathedrion
