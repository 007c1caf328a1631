#pragma once

#include "menus/driver_state.h"
#include "shell/game_lib.h"
#include "ui/drag_state.h"
#include "ui/widget_state.h"

namespace cathedrion {

// The game object, put together from one struct for each topic. It is large: keep it on the heap.
struct gameSystem : DragState, MenuDriverSystemState, WidgetSystemState {
  gameSystem();
  ~gameSystem();

  GameLib gameLibWork;  // the work record, called `app` wherever it is used
};

}  // namespace cathedrion
