#pragma once

#include <string_view>

#include "draw2d/windows.h"
#include "platform/input/key_ids.h"

// What the shell's own dialogs and screens have in common.
namespace cathedrion {

struct gameSystem;

constexpr int kDefaultFontSize = 18;

// The first of the free soft keys, on which a dialog registers its buttons.
constexpr int kFirstButtonKey = KEY_DIR_0;

// Whether a soft key was pressed, or released, in this pass.
bool KeyPressed(const gameSystem& game, int key);
bool KeyReleased(const gameSystem& game, int key);

// Which of the `count` keys from `first_key` on was released; -1 for none.
int ReleasedButton(const gameSystem& game, int first_key, int count);

// Whether a direction or the select key is being used, which takes precedence over taps.
bool CursorKeyHeld(const gameSystem& game);

// Moves the key cursor to a target without its usual wait.
void PlaceKeyCursor(gameSystem& game, int target);

// A filled window across the whole display.
void DrawWideWindow(gameSystem& game, int y, int height, int style, int fill = back_fill::kOnce);

// A white line, centred on the screen.
void DrawCentredLine(gameSystem& game, std::u16string_view text, int y);

// A button's outlined caption, centred on `x`: yellow when the button is the chosen one. It sinks
// while `key` is held; key 0 keeps it in place.
void DrawButtonCaption(gameSystem& game, std::u16string_view text, int x, int y, int key,
                       bool chosen);

// Makes the whole display the select key.
void RegisterScreenAsSelectKey(gameSystem& game);

}  // namespace cathedrion
