#include "labyrinth/rewards/relic_inventory.h"

namespace cathedrion {

void BtlHihouDataUpdate(gameSystem&, int, int) {}

int GetBtlHihouData(gameSystem&, int) { return {}; }

int GetKoukaDataDrawHihouSub(int, int) { return {}; }

}  // namespace cathedrion
