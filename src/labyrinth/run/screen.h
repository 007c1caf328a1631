#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Draws the labyrinth; `isBtl` when it lies over a running battle.
void DungeonMenuDraw(gameSystem& game, bool isBtl);
// Draws its header, `moveOfsY` below its place.
void DungeonMenuHeaderDraw(gameSystem& game, int moveOfsY);
// Draws a wide button of the square choice at `alpha` percent; answers the press offset.
int DungeonButtonDraw(gameSystem& game, std::u16string_view str, int ptnIcon, int x, int y, int w,
                      bool isActive, int key, int alpha);
// Whether the header lies over the step's screen instead of under it.
bool IsMenuHeaderAfterDraw(gameSystem& game);
// Whether the header with its buttons is on screen: not while loading, in the set-up or the
// result, nor over an event's list of cards or relics to give up.
bool IsDungeonHeaderShown(gameSystem& game);

}  // namespace cathedrion
