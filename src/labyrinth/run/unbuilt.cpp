/*
 * Gives the labyrinth's entry points, some effect calls and the sheep card dialog empty bodies.
 * `DungeonMenuCtrl` and `DungeonMenuRet` also have definitions in `state_machine.cpp`, so one
 * program can link only one of the two.
 */
#include "labyrinth/run/run_start.h"
#include "labyrinth/run/screen.h"
#include "labyrinth/run/sheep_cards.h"
#include "labyrinth/run/state_machine.h"

namespace cathedrion {

void DungeonMenuCtrl(gameSystem&) {}

void DungeonMenuRet(gameSystem&) {}

void DungeonMenuDraw(gameSystem&, bool) {}

void DungeonMenuInit(gameSystem&, bool) {}

void DungeonMenuEnd(gameSystem&, bool) {}

void PieceRareEfeAllDelete(gameSystem&) {}

void TBoxOpenEfeDelete(gameSystem&) {}

void KaisouEfeSet(gameSystem&) {}

void SheepCardDialogInit(gameSystem&) {}

void SheepCardDialogCtrl(gameSystem&) {}

}  // namespace cathedrion
