#pragma once

namespace cathedrion {

struct gameSystem;

// Resets messages, markup guards, name plates and skipping for a newly loaded script.
void ResetMessagesForMap(gameSystem& game);

// Clears the page before a message opens.
void scr_msg_clr(gameSystem& game);

}  // namespace cathedrion
