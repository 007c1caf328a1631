#include "data/labyrinth_scripts.h"
#include "menus/collections/hub.h"
#include "shell/game_system.h"

namespace cathedrion {

// A number that names no event has no outcome list, and so no choices.
int GetDungeonEventLength(int eventID) {
  if (eventID < 0 || eventID >= DEVE::kEventCount) return 0;
  return std::ssize(DEVE::eventSclipt[2 * eventID + 1]) / 2;
}

bool IsDEventSelectSaved(gameSystem& game, int eventID, int selectIdx) {
  const auto& app = game.gameLibWork;
  const int bit = kEventChoiceLimit * eventID + selectIdx;
  return !app.isScenarioMode && (app.scr_hensu[var::kEventChoices + bit / 16] >> bit % 16 & 1) != 0;
}

}  // namespace cathedrion
