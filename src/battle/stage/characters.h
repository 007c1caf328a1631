#pragma once

#include "engine/fwd.h"

namespace cathedrion {

struct gameSystem;

// Takes the party's models off the camera's layers.
void Btl74VisibleCamera(gameSystem& game, int menu_mode);

// Tells the engine the order of the sorting layers.
void NameSortingLayers();

// Puts the battlers, or in the labyrinth the party and its chests, on the open pass.
void Btl74Draw(gameSystem& game);

// Puts one battler and its shadow there, and finds it on the screen.
void DrawPlayerObject(gameSystem& game, int battler);
void DrawEnemyObject(gameSystem& game, int battler);

// Gives the battlers sorting layers, so that the nearer covers the farther.
void ObjectSortingLayerCtrl(gameSystem& game);

// The depth line, 0 to 2, of a position.
int ObjectSortingLayerLineIdxGet(engine::Vec3 position);

// Finds a battler's feet and middle on the screen, if its model has moved.
void btl_chr_2d_pos_set(gameSystem& game, int battler, int slot);

// Lists the points at which the living enemies can be tapped.
void SetTapNearEmyArea(gameSystem& game);

}  // namespace cathedrion
