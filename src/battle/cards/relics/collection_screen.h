#pragma once

namespace cathedrion {

struct gameSystem;
struct ListData;

// Opens the relic collection on the menu stack.
void menu_hihou_collection_init(gameSystem& game);
// Makes all relics the open list, with the cursor on one.
void set_hihou_collection_list(gameSystem& game, int cursor);
// Every relic, each with 1 if it has been found.
ListData CreateHihouCollectionList(gameSystem& game);
// The screen's control, return and drawing steps, which the labyrinth's viewer shares.
void menu_hihou_collection_ctrl(gameSystem& game);
void menu_hihou_collection_ret(gameSystem& game);
void menu_hihou_collection_draw(gameSystem& game);
void menu_hihou_collection_draw(gameSystem& game, int offset_y, bool with_header);

}  // namespace cathedrion
