#pragma once

namespace cathedrion {

struct gameSystem;

// Loads the model of party position `idx`; `read_mode` is 1 when it has one already, else 2.
void BtlPlyObjLoad(gameSystem& game, int idx, int read_mode);

// Whether the model of party position `idx` is loaded.
bool HasPartyModel(gameSystem& game, int idx);

// Loads an enemy's model and shadow.
void BtlEmyObjLoad(gameSystem& game, int battler, int area);

// Chooses and loads a chest's texture.
void BtlTakaraTextureSet(gameSystem& game, int chest);

}  // namespace cathedrion
