#pragma once

#include <array>
#include <string_view>

namespace cathedrion {

// One copy out of a gacha box, or one of its rows.
struct GatyaItemData {
  // The columns of a box row: the number of its draw counter, its type, its card, relic or item,
  // its copies.
  static constexpr int TBL_HENSU = 0, TBL_TYPE = 1, TBL_ITEM = 2, TBL_NUM = 3;
  static constexpr int TYPE_CARD = 0, TYPE_HIHOU = 1, TYPE_STICKER = 2, TYPE_ALL = 3;
  static constexpr int RANK_STICKER = 0, RANK_N = 1, RANK_R = 2, RANK_HR = 3, RANK_SR = 4,
                       RANK_UR = 5;
  static constexpr std::array<std::u16string_view, 6> rank_tbl = {u"S",  u"N",  u"R",
                                                                  u"HR", u"SR", u"UR"};

  int gatyaID = 0;           // the box
  int idx = 0;               // its row
  bool stickerFlag = false;  // a card that was owned already, and became its sticker
};

}  // namespace cathedrion
