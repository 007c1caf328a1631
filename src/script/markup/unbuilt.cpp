/*
 * Gives five command runners bodies that do nothing; it cannot be linked together with
 * state_commands.cpp or warp_command.cpp, which define two of them.
 */
#include "script/markup/walk.h"

namespace cathedrion::markup {

bool RunStateCommand(Walk&, char16_t) { return false; }
bool RunFlowCommand(Walk&, char16_t) { return false; }
void RunWarpCommand(Walk&) {}
void RunMoveCommand(Walk&) {}
void RunNamedCommands(Walk&) {}

}  // namespace cathedrion::markup
