#pragma once

namespace cathedrion {

struct gameSystem;

// Creates the controller of the map lights.
void InitMapLightCtrl(gameSystem& game);

// Releases it.
void DestroyMapLightCtrl(gameSystem& game);

// One frame of the map lights, if there is a controller.
void StepMapLights(gameSystem& game);

// Removes every map light.
void ClearMapLights(gameSystem& game);

// Makes the current map's lights.
void CreateMapLightCtrl(gameSystem& game);

}  // namespace cathedrion
