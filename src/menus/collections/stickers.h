#pragma once

#include <string>

namespace cathedrion {

struct gameSystem;

// The name of a sticker.
std::u16string GetStickerName(gameSystem& game, int stickerID);

// The lines that describe it.
std::vector<std::u16string> GetStickerDescription(gameSystem& game, int stickerID);

}  // namespace cathedrion
