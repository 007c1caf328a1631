#include "shell/game_system.h"

#include "data/shell_field_tables.h"

namespace cathedrion {

// Out of line, so that thousands of member initialisers are compiled only once.
GameLib::GameLib() = default;
GameLib::~GameLib() = default;
gameSystem::gameSystem() { top_half_area_tbl = cathedrion::top_half_area_tbl; }
gameSystem::~gameSystem() = default;

}  // namespace cathedrion
