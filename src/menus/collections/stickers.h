#pragma once

#include <string>
#include <vector>
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

constexpr int kFirstCrystalItem = 453;
constexpr int kStaffItem = 459;  // what the six crystals become

// The name of a sticker.
std::u16string GetStickerName(gameSystem& game, int stickerID);
// The lines that describe it.
std::vector<std::u16string> GetStickerDescription(gameSystem& game, int stickerID);
// The stickers owned, with their counts.
ListData GetStickerListData(gameSystem& game);
// Makes them the open list.
void set_sticker_list(gameSystem& game);

// The sticker screen: its opening, one frame, its drawing and its closing.
void menu_sticker_init(gameSystem& game);
void menu_sticker_ctrl(gameSystem& game);
void menu_sticker_draw(gameSystem& game);
void menu_sticker_ret(gameSystem& game);

// Likewise the crystal screen.
void menu_satan_init(gameSystem& game);
void menu_satan_ctrl(gameSystem& game);
void menu_satan_draw(gameSystem& game);
void menu_satan_ret(gameSystem& game);

}  // namespace cathedrion
