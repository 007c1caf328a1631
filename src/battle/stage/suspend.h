#pragma once

namespace cathedrion {

struct gameSystem;

// Frees the models and their textures before a pause.
void SuspendObjDataRelease(gameSystem& game);

// Loads them again.
void ResumeObjDataReset(gameSystem& game);

// Whether the member at a place is transformed, its own model kept aside.
bool HasKeptModel(gameSystem& game, int place);

// Gives a transformed party member its own model back.
void AjinkaRelease(gameSystem& game, int place);

// Restarts the party's models, if they were kept from the battle before.
void BtlPlyObjResumeReset(gameSystem& game);

}  // namespace cathedrion
