#pragma once

namespace cathedrion {

struct gameSystem;

// Reads the message into the page's lines until it has to wait; true if it read anything. With
// `at_once` it does so even while the message is to be read one item a frame.
bool ReadPage(gameSystem& game, bool at_once);

// Keeps the last frames of a skipped message from flashing by.
void HideEndOfSkippedMessage(gameSystem& game);

}  // namespace cathedrion
