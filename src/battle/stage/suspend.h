#pragma once

namespace cathedrion {

struct gameSystem;

// Frees the models and their textures before a pause.
void SuspendObjDataRelease(gameSystem& game);

// Loads them again.
void ResumeObjDataReset(gameSystem& game);

}  // namespace cathedrion
