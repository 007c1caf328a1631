#pragma once

#include <cstdint>

#include "ui/layout/list_layouts.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The scroll state of `listData` drawn with `layout`, with the cursor on `idx`.
ScrollData CreateScrollData(int idx, const ListData& listData, const ScrollLayoutData& layout,
                            int dragID);
// The same from explicit values.
ScrollData CreateScrollData(int idx, int btn_size, int clip_size, int margin, int X_MAX,
                            int DISP_MAX, int offset, int length, int ofs_y, int dragID);
// Scrolls the row of `idx` to the top.
void SetScrollStartPos(int idx, ScrollData& data);
// Scrolls the least distance that brings the row of `idx` into view.
void SetScrollPos(int idx, ScrollData& data);
// One frame of dragging and coasting. A press of any key of the mask `keyID` starts a drag.
void UpdateScrollPos(gameSystem& game, ScrollData& data, int64_t keyID);
// The same for a horizontal strip, which does not coast.
void UpdateScrollPosX(gameSystem& game, ScrollData& data, int64_t keyID);

// Sets up the shared scroll, which the item, save and help screens use instead of a `ScrollData`.
void InitScrollPos(gameSystem& game, int startIdx, int btn_h, int margin_y, int clip_w, int clip_h,
                   int offset, int length);
// Brings row `idx` of the shared scroll into view.
void SetScrollPos(gameSystem& game, int idx);
// Scrolls row `startIdx` of the shared scroll to the top.
void SetScrollStartPos(gameSystem& game, int startIdx);
// One frame of dragging and coasting of the shared scroll.
void UpdateScrollPos(gameSystem& game);
// How many rows of the shared scroll can be partly visible at once.
int GetScrollDispMax(gameSystem& game);
// Whether `idx` lies past the end of the shared item list.
bool IsListOver(gameSystem& game, int idx);

}  // namespace cathedrion
