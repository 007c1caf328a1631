#pragma once

namespace cathedrion {

struct gameSystem;

// Forgets the event camera's target (`scrViewX`, `scrViewY`), its move and its position.
void ResetEventCamera(gameSystem& game);

}  // namespace cathedrion
