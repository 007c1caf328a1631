#pragma once

namespace cathedrion {

struct gameSystem;

// A random card of the labyrinth's pool.
int GetDungeonPopCard(gameSystem& game, int rarity_table, bool is_redraw);

}  // namespace cathedrion
