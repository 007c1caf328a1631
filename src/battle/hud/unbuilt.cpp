#include "battle/hud/status_list.h"

namespace cathedrion {

bool GetLiveraFlag(gameSystem&, int, int) { return {}; }

int GetLiveraIcon(int) { return {}; }

int GetLiveraNum(gameSystem&, int, int) { return {}; }

}  // namespace cathedrion
