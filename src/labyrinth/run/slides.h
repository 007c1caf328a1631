#pragma once

namespace cathedrion {

struct gameSystem;

// How far from their places the parts of the labyrinth's screen are while they slide.

// The floor map, downwards; negative while it is away.
int FloorMapSlide(const gameSystem& game);
// The header, likewise. It leaves only for a battle.
int HeaderSlide(const gameSystem& game);
// The buttons of the square choice, which come in from `width` to the right.
int ChoiceButtonSlide(const gameSystem& game, int width);

}  // namespace cathedrion
