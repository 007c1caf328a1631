#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the current map is a labyrinth.
bool IsNowDungeonMap(gameSystem& game);

// The zoom of the field's camera: less on the world map.
float GetMapCameraZoom(gameSystem& game);

// Forgets the table of field events.
void init_eve_field_map_tbl(gameSystem& game);

}  // namespace cathedrion
