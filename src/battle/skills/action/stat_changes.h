#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

// Changes speed or strength by a `param_change`, no further than `limit`; `amount` is negative for
// a lowering. Returns 1 when it took hold, and with `miss_flag` for every lowering.
int BtlStatusChangeCtrl(gameSystem& game, int battler, int amount, int wait, int mode,
                        int start_time, int end_time, int display, int limit, int miss_flag,
                        bool ignore_resistance);

// The same as cards ask for it: up to the usual limit, and with every lowering reported.
bool ChangeParameter(gameSystem& game, int battler, int mode, int amount, int wait,
                     bool ignore_resistance = false);

}  // namespace cathedrion
