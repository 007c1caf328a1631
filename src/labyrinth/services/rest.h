#pragma once

namespace cathedrion {

struct gameSystem;

// Gives the party experience, and the levels that it earns.
void PartyExpAdd(gameSystem& game, int add);

// Zeroes `kyuukeiSel`, `kyuukeiPha` and `tanrenTime` for a new rest.
void ResetRestScreen(gameSystem& game);

// One frame of the rest square.
void DungeonKyuukeiCtrl(gameSystem& game);

// Draws it.
void DungeonKyuukeiDraw(gameSystem& game);

// Gives the party SP.
void PartySpAdd(gameSystem& game, int add);

// Draws a member's HP gauge.
void ChrHpDraw(gameSystem& game, int cidx, int x, int y, int alpha);

// An enemy's hit point gauge.
void EmyHpDraw(gameSystem& game, int emyIdx, int x, int y, int alpha);

}  // namespace cathedrion
