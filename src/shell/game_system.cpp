#include "shell/game_system.h"

namespace cathedrion {

// Out of line, so that thousands of member initialisers are compiled only once.
GameLib::GameLib() = default;
GameLib::~GameLib() = default;
gameSystem::gameSystem() = default;
gameSystem::~gameSystem() = default;

}  // namespace cathedrion
