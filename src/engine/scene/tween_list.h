#pragma once

#include <list>

#include "engine/scene/tween.h"

namespace engine {

// The tweens that are under way. Private to the engine layer.
struct TweenList {
  struct Entry {
    Handle<SceneObject> owner;  // empty once the tween has ended
    Tween tween;
    float time = 0;
    bool paused = false;
  };

  void Step(float seconds);

  std::list<Entry> entries;  // a list, as callbacks start tweens while one is being stepped
};

}  // namespace engine
