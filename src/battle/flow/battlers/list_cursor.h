#pragma once

namespace cathedrion {

struct gameSystem;

// Moves `itemIdx` over a page of the list by the direction keys, and sets `page_turn` to -1 or 1
// when it leaves by a side. True when it wrapped between the top and the bottom.
bool list_ctrl(gameSystem& game, int columns, int page_size, int& page_turn);
// Whether the list is longer than a page.
bool canFlick(gameSystem& game, int page_size);
// Whether the list is empty.
bool IsListEmpty(gameSystem& game);
// Whether the player asks for the next character.
bool OnChangeChara(gameSystem& game);
// Whether the player asks for details.
bool OnShousai(gameSystem& game);

}  // namespace cathedrion
