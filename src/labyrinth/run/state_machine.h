#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the labyrinth layer; `posSave` keeps where the player stands.
void DungeonMenuInit(gameSystem& game, bool posSave);
// One frame of the labyrinth.
void DungeonMenuCtrl(gameSystem& game);
// What the back key does in the labyrinth.
void DungeonMenuRet(gameSystem& game);
// Closes the layer; `isWarp` leads back to the home base.
void DungeonMenuEnd(gameSystem& game, bool isWarp);
// Frees the pictures behind the set-up and result screens.
void ReleaseMenuBackdrop(gameSystem& game);

// Whether the header's buttons take input.
bool GetDungeonHeaderButtonActiveFlag(gameSystem& game);
// Whether its sheep cards do.
bool IsAllowedToHeaderButtonSelect(gameSystem& game);
// Whether the row of relics is shown.
bool IsAllowedToHihouDraw(gameSystem& game);
// Opens the deck viewer.
void DungeonDeckInit(gameSystem& game);
// Starts the tutorial chart that is due at the choice of a square.
void DungeonChartChk(gameSystem& game);
// Starts the floor map's slide-in, which leads to the choice of a square.
void ReturnToFloorMap(gameSystem& game);

}  // namespace cathedrion
