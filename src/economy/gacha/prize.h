#pragma once

#include <array>
#include <string_view>

namespace cathedrion {

// One copy out of a gacha box, or one of its rows.
struct GatyaItemData {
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
