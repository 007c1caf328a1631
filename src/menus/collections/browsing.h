#pragma once

#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;
struct ScrollLayoutData;

// Makes `list` the open list, laid out like the quests', with the cursor on row `cursor`.
void OpenCollectionList(gameSystem& game, const ListData& list, int cursor = 0);
// The same, laid out by `layout`.
void OpenCollectionList(gameSystem& game, const ListData& list, const ScrollLayoutData& layout,
                        int cursor = 0);
// One frame of a list that is only looked at: the back key pops its screen.
void BrowseCollectionList(gameSystem& game);
// Dims the screen and draws the header of a collection, a `CollectionMenuData::POS_` value.
void DrawCollectionHeader(gameSystem& game, int collection);
// Draws the open list with the rows of `menuID`.
void DrawCollectionList(gameSystem& game, int menuID, int mode);
// The same, laid out by `layout`.
void DrawCollectionList(gameSystem& game, int menuID, int mode, const ScrollLayoutData& layout);

}  // namespace cathedrion
