#pragma once

#include "script/interpreter/operands.h"

namespace cathedrion {

struct gameSystem;

// The instructions that act on the game. Those given `operands` read the rest of their own.

// Opens the message whose text starts at `position`.
void OpenMessageAt(gameSystem& game, int position);
// Opens a message of the area at `area` by its number, if there is one.
void OpenNumberedMessage(gameSystem& game, int area, Operands& operands);
// Writes a flag, past the write protection.
void SetFlagByOpcode(gameSystem& game, Operands& operands);
// Writes a variable, past the write protection.
void SetVariableByOpcode(gameSystem& game, Operands& operands);
// Requests the warp that the event's parameters describe.
void WarpByParameters(gameSystem& game, int kind);
// Applies or checks an item change, and leaves the answer in a flag.
void CheckItemByOpcode(gameSystem& game, Operands& operands);
// Starts a screen transition, and holds the script until it has ended.
Flow RunTransitionByOpcode(gameSystem& game, Operands& operands);
// Plays, stops, remembers or resumes music.
void PlayMusicByOpcode(gameSystem& game, int request);
// Plays a sound effect.
void PlaySoundByOpcode(gameSystem& game, int request);
// Builds the map's table of automatic events, or of the items in its boxes.
void BuildTableByOpcode(gameSystem& game, Operands& operands);

}  // namespace cathedrion
