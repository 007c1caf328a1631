#pragma once

namespace cathedrion {

struct gameSystem;

// Creates the controller of the map lights.
void InitMapLightCtrl(gameSystem& game);

// Releases it.
void DestroyMapLightCtrl(gameSystem& game);

// One frame of the map lights, if there is a controller.
void UpdateMapLightCtrl(gameSystem& game);

// Removes every map light.
void ClearMapLightCtrl(gameSystem& game);

// Makes the current map's lights.
void CreateMapLightCtrl(gameSystem& game);

// Tells the lights where the view is: its corner, its size in cells and its scroll limits.
void SetScrlPointerMapLightCtrl(gameSystem& game, int sx, int sy, int dw, int dh, int stpX,
                                int stpY, int stpW, int stpH);

// Closes the draw layer if the map has lights, so that they shine on no more; true if it did.
bool CheckCameraMapLightCtrl(gameSystem& game);

// Gives a character the light that goes with its picture, if there is one.
void CreateCharMapLightCtrl(gameSystem& game, int num);

}  // namespace cathedrion
