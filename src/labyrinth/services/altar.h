#pragma once

namespace cathedrion {

struct gameSystem;

// What the altar is doing, in `selGrp`.
namespace altar_step {
constexpr int kChoosing = 0;
constexpr int kCardList = 1;
constexpr int kEffect = 2;
constexpr int kMessage = 3;
}  // namespace altar_step

// Rolls the four boons of the floor's altar.
void set_saidan_random(gameSystem& game);

// Opens the altar.
void DungeonSaidanInit(gameSystem& game);

// One frame of it.
void DungeonSaidanCtrl(gameSystem& game);

// Draws it.
void DungeonSaidanDraw(gameSystem& game);

// Leaves it.
void DungeonSaidanEnd(gameSystem& game);

// Opens the list from which a card of the deck is chosen.
void DungeonSaidanDeckInit(gameSystem& game);

// One frame of that list; answers a `ListData` result.
int DungeonSaidanDeckCtrl(gameSystem& game);

// Raises the party's level, and every member's maximum HP.
void PartyLvAdd(gameSystem& game, int add, int efeWait);

// Lets the member at a place in the party stand as their wounds ask.
void ChrStatusMotionChk(gameSystem& game, int idx);

}  // namespace cathedrion
