#pragma once

namespace cathedrion {

struct gameSystem;

// The player's frame: events under foot, menus, talk and walking. Notes whether it moved.
int gctrl_player_main(gameSystem& game);

// The same without the note.
int gctrl_player_main_sub(gameSystem& game);

// Has the common script run an event of an event_kind.
void StartCommonEvent(gameSystem& game, int kind);

}  // namespace cathedrion
