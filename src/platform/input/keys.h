#pragma once

#include <cstdint>

#include "platform/input/input_tables.h"
#include "platform/input/key_ids.h"

// The key words. A tap is in `joyTrg` in the frame of the lift, and in `joyOldOffTrg` in the next.
namespace cathedrion {

struct gameSystem;

// Builds this frame's key words from the soft keys, the analog pad and the device's keys.
void key_ctrl(gameSystem& game);
// The soft keys held, or -1 while they are ignored; `up_key` takes those lifted on their area.
int64_t sys_key_ctrl(gameSystem& game, int64_t& up_key);
// Stores the held and the lifted keys.
void _key_set(gameSystem& game, int64_t now_key, int64_t up_key);
// Derives the edge and tap words from those, and mutes them while `joy_wait` runs.
void _key_make(gameSystem& game);
// Derives the repeat word `joyCnt`.
void key_proc(gameSystem& game);
// Drops the keys that were lifted in this frame from the held ones.
void sys_key_ctrl_end(gameSystem& game);
// Forgets every finger, held key and soft key.
void key_buf_clear(gameSystem& game);

// Who pressed "back".
namespace back_source {
constexpr int kDevice = 0;
constexpr int kPad = 1;  // never opens or closes the quit dialog
}  // namespace back_source

// Handles a press of the back key, from a `back_source::`.
void onKeyEventBack(gameSystem& game, int mode);
// Empties the soft keys and points the pad cursor back at the title's choice, as a cancelled quit
// dialog leaves the title.
void RestoreTitleKeys(gameSystem& game);
// Handles a press of the menu key.
void onKeyEventMenu(gameSystem& game);

// The index, 0 to 31, of the lowest free key in `keys`, or -1.
int get_sc_key_idx(int64_t keys);
// The mask of `keyCnt` free keys from key number `key`.
int64_t FreeKeyMask(int key, int keyCnt);

// Whether a direction was tapped.
bool OnLeftKey(gameSystem& game);
bool OnRightKey(gameSystem& game);
bool OnUpKey(gameSystem& game);
bool OnDownKey(gameSystem& game);
// Whether `keys` holds a direction.
constexpr bool OnLeftKey(int64_t keys) { return (keys & _KEY_DIR_LEFT) != 0; }
constexpr bool OnRightKey(int64_t keys) { return (keys & _KEY_DIR_RIGHT) != 0; }
// Whether one of `keys` was pressed or repeats.
bool OnHold(gameSystem& game, int64_t keys);

// With `isLock`, hides the held, tapped and repeating keys until `returnLockJoy`.
void checkLockJoy(gameSystem& game, bool isLock);
void returnLockJoy(gameSystem& game);

// Hooks that this platform leaves empty.
constexpr void key_make() {}
constexpr bool IsBackKey() { return false; }

}  // namespace cathedrion
