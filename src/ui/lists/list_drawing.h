#pragma once

#include "ui/layout/list_layouts.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// In place of a first key or a drag key: register none.
inline constexpr int kNoListKey = -1;

// What the rows of a quest or result list show. Those of a card list, which relic and sticker
// lists share, are the `CardMenuData::LIST_MODE_` values.
namespace list_mode {
inline constexpr int kQuests = 0;        // a quest list's rows are quests
inline constexpr int kEvents = 1;        // or labyrinth events
inline constexpr int kResultCards = 0;   // a result list's rows are cards
inline constexpr int kResultRelics = 1;  // or relics
}  // namespace list_mode

// What the rows of the shop-style list show.
namespace shop_row {
inline constexpr int kOwnedItem = 0;
inline constexpr int kGoods = 3;
inline constexpr int kPriceAndCount = 4;
inline constexpr int kGoodsNeverGreyed = 5;
inline constexpr int kPriceAndMark = 6;
inline constexpr int kNameOnly = 8;
inline constexpr int kItemAndCount = 10;
inline constexpr int kWeapon = 14;
}  // namespace shop_row

// Draws a list of row kind `menuID`. Its visible cells get the keys from `keyID` on.
void scroll_list_draw(gameSystem& game, int menuID, int mode, const ListData& listData,
                      const ScrollData& scrollData, const ScrollLayoutData& layout, int keyID,
                      int dragID, int ofs_x = 0, int ofs_y = 0);
// Draws the shop-style list on the shared scroll. Under a dialog it cannot be dragged.
void scroll_list_draw(gameSystem& game, int mode, int list_x, int list_y, int list_w, int list_h,
                      bool activeFlag, int keyID, bool DIALOG);

// A vertical scroll bar for content `max` long, of which `size` is visible from `pos` on.
void DrawScrollListBar(gameSystem& game, int x, int y, int h, int pos, int size, int max);
// The same bar counted in rows: `dispMax` of `listMax` rows shown from row `startCur`.
void MenuScrollbarDraw(gameSystem& game, int x, int y, int height, int listMax, int dispMax,
                       int startCur);
// The same, horizontal.
void DrawScrollListBarH(gameSystem& game, int x, int y, int w, int pos, int size, int max);

// The arrows of a horizontal strip, each shown while there is more on its side.
void menu_arrow_draw(gameSystem& game, const ScrollData& data, int main_x, int main_y, int main_w,
                     int main_h, int ofs_x, int icon_scale, bool keyFlag);
// A fixed pair of arrows with their keys.
void menu_arrow_draw(gameSystem& game, int center_x, int center_y, int ofs_x, int scale,
                     int LEFT_KEY_OFFSET, int RIGHT_KEY_OFFSET, int rgb);
// The page arrows of the shared item list, beside a window.
void arrow_draw(gameSystem& game, int main_x, int main_y, int main_w, int main_h, int DISP_MAX);
// The same about the middle of the screen.
void arrow_draw(gameSystem& game, int arrow_y, int DISP_MAX);
// The same at the height that the layout gives.
void arrow_draw(gameSystem& game, int DISP_MAX);
// The place of a page indicator; lists show none.
void page_slot_draw(gameSystem& game, int page_x, int page_y, int DISP_MAX);

}  // namespace cathedrion
