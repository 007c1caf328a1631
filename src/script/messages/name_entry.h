#pragma once

#include <string>

#include "platform/input/key_ids.h"

namespace cathedrion {

struct gameSystem;

// What the name entry's control and its drawing share.

namespace name_key {
constexpr int kBack = KEY_DIR_5;  // the notice, the cancel button, and the field while editing
constexpr int kDecide = KEY_DIR_6;
}  // namespace name_key

// Values of `selPos` while editing, and of `selAsk` while confirming.
namespace name_cursor {
constexpr int kField = 0;
constexpr int kCancel = 0;
constexpr int kDecide = 1;
}  // namespace name_cursor

// An entry on the status screen runs without the text field when the game is not in Japanese. Then
// its step is `nameInputMode` and it holds the character's present name.

// The step of the entry, `TextInput::kEdit` or `TextInput::kConfirm` (from a script also
// `TextInput::kChooseCharacter`); -1 when no entry is open.
int NameEntryStep(const gameSystem& game);
void SetNameEntryStep(gameSystem& game, int step);

// What the entry holds.
std::u16string EnteredName(gameSystem& game);

// The character whose name is being entered.
int CharacterBeingNamed(gameSystem& game);

// Whether what the field holds may be a name.
bool IsEnteredNameAcceptable(gameSystem& game);

}  // namespace cathedrion
