#pragma once

#include "shell/game_lib.h"

namespace cathedrion {

// The game object, put together from one struct for each topic. It is large: keep it on the heap.
struct gameSystem {
  gameSystem();
  ~gameSystem();

  GameLib gameLibWork;  // the work record, called `app` wherever it is used
};

}  // namespace cathedrion
