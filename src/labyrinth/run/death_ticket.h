#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the dialog of the sheep cards.
void SheepCardDialogInit(gameSystem& game);

// One frame of it.
void SheepCardDialogCtrl(gameSystem& game);

}  // namespace cathedrion
