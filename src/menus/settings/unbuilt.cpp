#include "menus/settings/help.h"
#include "menus/settings/options.h"

namespace cathedrion {

int GetOptionItemValue(gameSystem&, int) { return 0; }

std::u16string GetOptionButtonText(gameSystem&, int) { return {}; }

int GetOptionButtonRGB(gameSystem&, int) { return 100; }

std::u16string GetInfoText(int) { return {}; }

int64_t JouhouDataGet(gameSystem&, int) { return 0; }

}  // namespace cathedrion
