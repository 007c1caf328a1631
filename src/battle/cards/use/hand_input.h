#pragma once

#include <cstdint>

#include "platform/input/key_ids.h"
#include "shell/geometry.h"

// What the steps that take input from the hand have in common.
namespace cathedrion {

struct gameSystem;

// The keys of the five hand slots.
constexpr int64_t kHandKeys = _KEY_DIR_1 | _KEY_DIR_2 | _KEY_DIR_3 | _KEY_DIR_4 | _KEY_DIR_5;

// Frames for which a card is held before it follows the finger, and in which it slides back.
constexpr int kCardGripFrames = 5;
constexpr int kSlideBackFrames = 10;

// From a finger to the corner of the card that it holds.
constexpr Pos2Int kGripOffset = {-50, -70};

// Whether a chart, a guide, a win or a moving card keeps the player from the hand.
bool IsHandInputBlocked(gameSystem& game);
// Selects the slot of a command key. True when it was selected already; else the cursor sounds.
bool SelectHandSlot(gameSystem& game, int key_index);
// Whether the key cursor is asked to move over the hand, and if so which way: -1, 0 or 1.
int HandCursorStep(gameSystem& game);
// Where the selected card is as it is played: in its slot, or under the finger on the design area.
Pos2Int PlayedCardPosition(gameSystem& game);
// Counts an open pick's wait down. True when the pick takes input in this frame.
bool IsPickReady(gameSystem& game);
// The card whose effect opened the pick.
int TakePickingCard(gameSystem& game);
// Leaves a pick that nothing in the hand can answer; its card has no effect.
void AbandonPick(gameSystem& game);

}  // namespace cathedrion
