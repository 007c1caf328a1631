#pragma once

#include <cstdint>

#include "shell/system_record.h"

namespace cathedrion {

struct gameSystem;
struct GameLib;

// Rows of `GDAT::get_res_mode_tbl`, counted from 1 as `get_res_mode` does.
namespace loading_sequence {
constexpr int8_t kNone = 0;
constexpr int8_t kStartUp = 1;
constexpr int8_t kMap = 2;
}  // namespace loading_sequence

// One logic pass: what must happen whatever the game is doing, then `paint_sub`.
void paint(gameSystem& game);

// The step of the current phase, between a fixed preamble and a common tail.
void paint_sub(gameSystem& game);

// Whether the bands beyond the design area are painted over this frame: outside battles, and in
// a battle while a labyrinth scene plays over it.
bool ShowsEdgeMask(const GameLib& app);

// Milliseconds since the application started, in whole seconds.
int64_t currentTimeMillis();

// Zeroes the key words, so that no key is held, pressed or repeating.
void ClearKeyWords(gameSystem& game);

// The same for the key buffers and the released keys too.
void ClearAllKeys(gameSystem& game);

// Empties both soft-key labels and drops their requests.
void ClearSoftLabels(gameSystem& game);

}  // namespace cathedrion
