#include "ui/lists/list_records.h"

#include <algorithm>
#include <utility>

namespace cathedrion {

SharedColumn::SharedColumn(int size)
    : values_(std::make_shared<std::vector<int>>(std::max(size, 0))) {}

ListData::ListData(int capacity)
    : have_item_list(capacity), shop_item_list(capacity), shop_buy_num_list(capacity) {}

void ListData::Add(int listID, int itemID, int num) {
  if (length >= have_item_list.size()) return;
  have_item_list[length] = listID;
  shop_item_list[length] = itemID;
  shop_buy_num_list[length] = num;
  ++length;
}

// The pitch and the column count are divisors everywhere, so they are kept at 1 or more.
ScrollData::ScrollData(int idx, int btn_size, int margin, int X_MAX, int clip_size, int offset,
                       int length, int ofs_y, int dragID)
    : idx(idx),
      btn_size(btn_size),
      margin(std::max(margin, 1)),
      clip_size(clip_size),
      X_MAX(std::max(X_MAX, 1)),
      ofs_y(ofs_y),
      offset(offset),
      length(length),
      dragID(dragID) {
  const int rows = (length + this->X_MAX - 1) / this->X_MAX;
  pos = this->margin * (idx % this->X_MAX);
  list_size = ofs_y + this->margin * rows;
}

int ScrollData::GetStartIdx() const { return std::max(pos / margin * X_MAX, 0); }

TabData::TabData(int mode, std::vector<int> tbl) : tbl(std::move(tbl)), mode(mode) {
  const int entries = static_cast<int>(this->tbl.size());
  length = mode == MODE_CHARA ? entries : entries / 2;
}

}  // namespace cathedrion
