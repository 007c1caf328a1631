#pragma once

#include "engine/scene/task.h"

namespace cathedrion {

struct gameSystem;

// The task that loads the current map; it ends by clearing `coroutine_pha`.
engine::Task coroutine_map_res_read(gameSystem& game);

}  // namespace cathedrion
