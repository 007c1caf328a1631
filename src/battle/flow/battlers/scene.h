#pragma once

namespace cathedrion {

struct gameSystem;

// Lights the scene for the battle's background.
void BtlLightInit(gameSystem& game);
// Whether the current map keeps its own lighting in battle.
bool IsBtbgLightTypeException(gameSystem& game);
// Releases the battle's models, markers and effects. `is_battle` spares the reward chests.
void BtlImageAndObjectInit(gameSystem& game, bool is_battle);
// Gives transformed members their own models back.
void ReleaseTransformedModels(gameSystem& game);
// Releases the enemies' models with their shadows and textures.
void ReleaseEnemyModels(gameSystem& game, bool spare_chests);
// Releases the models alone.
void DeleteEnemyModels(gameSystem& game);

// How much `BtlEndDataReset` and `FieldImageSet` restore.
namespace field_reset {
constexpr int kAll = 0;
constexpr int kToTitle = 1;     // books the premium currency, and loads no map images
constexpr int kImagesKept = 2;  // the common images are loaded only if they were released
}  // namespace field_reset

// Takes the battle scene down and gives the camera and the lights back to the field.
void BtlEndDataReset(gameSystem& game, int reset_mode);
// Loads the field's images again.
void FieldImageSet(gameSystem& game, int reset_mode);

}  // namespace cathedrion
