/*
 * Turns relic ids into names, descriptions and icons by indexing flat text tables and consecutive
 * picture patterns. Functions that accept an offset id strip the offset first and check the range
 * afterwards, so an invalid id yields empty text or draws nothing. The list button builds on the
 * icon drawing and adds the empty slot and the outline.
 */
#include "battle/cards/relics/relic_texts.h"

#include <algorithm>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/relics/relics.h"
#include "data/name_texts.h"
#include "draw2d/patterns.h"
#include "draw2d/windows.h"
#include "pictures/card_frames.h"
#include "pictures/relics.h"
#include "pictures/special_cards.h"
#include "platform/input/soft_keys.h"
#include "script/messages/names.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

bool IsRelic(int relic_id) { return relic_id >= 0 && relic_id < kRelicCount; }

// The result may still be out of range, so callers check it with IsRelic afterwards. Stripping an
// id twice, as the description does, is harmless while kRelicCount doesn't exceed kRelicIdOffset.
int WithoutOffset(int relic_id) {
  return relic_id >= kRelicIdOffset ? relic_id - kRelicIdOffset : relic_id;
}

}  // namespace

std::u16string GetHihouName(int relic_id) {
  const auto parts = GetHihouNameTable(relic_id);
  return parts[0] + parts[1];
}

std::array<std::u16string, 2> GetHihouNameTable(int relic_id) {
  relic_id = WithoutOffset(relic_id);
  if (!IsRelic(relic_id)) return {};
  const int first = relic_id * ISTR::kRelicNameParts;
  return {ToText(ISTR::hihouName[first]), ToText(ISTR::hihouName[first + 1])};
}

// Only the relic id is checked. `line` must be from 0 to kRelicTextLines - 1, or the index runs
// into another relic's text.
std::u16string GetBtlHihouSetumei(gameSystem& game, int relic_id, int line) {
  relic_id = WithoutOffset(relic_id);
  if (!IsRelic(relic_id)) return {};
  return get_pname_chg(game, ISTR::hihouSetumei[relic_id * ISTR::kRelicTextLines + line]);
}

std::array<std::u16string, 4> GetHihouDescription(gameSystem& game, int relic_id) {
  std::array<std::u16string, 4> lines;
  relic_id = WithoutOffset(relic_id);
  if (!IsRelic(relic_id)) return lines;
  // The array has one more entry than a relic has text lines, so the search below always finds an
  // empty one. With two lines of text, rarity and type go to index 2, and with three to index 3.
  for (int line = 0; line < ISTR::kRelicTextLines; ++line)
    lines[line] = GetBtlHihouSetumei(game, relic_id, line);
  *std::ranges::find(lines, std::u16string()) =
      StringUtils::Format(u"{0}　{1}", GetHihouRankText(relic_id), GetHihouTypeText(relic_id));
  return lines;
}

// Takes the plain id only, since no offset is removed here; the rarity and type texts work the
// same way.
std::array<std::u16string, 5> GetHihouFlavor(gameSystem& game, int relic_id) {
  std::array<std::u16string, 5> lines;
  if (!IsRelic(relic_id)) return lines;
  for (int line = 0; line < ISTR::kRelicFlavourLines; ++line) {
    lines[line] =
        get_pname_chg(game, ISTR::hihouFlavor[relic_id * ISTR::kRelicFlavourLines + line]);
  }
  return lines;
}

std::u16string GetHihouRankText(int relic_id) {
  return IsRelic(relic_id) ? RarityText(GetHihouRank(relic_id)) : u"";
}

std::u16string GetHihouTypeText(int relic_id) {
  if (!IsRelic(relic_id)) return {};
  return StringUtils::Format(u"タイプ：{0}", GDAT::hihouTypeName[GetHihouType(relic_id)]);
}

void BtlHihouDraw(gameSystem& game, int x, int y, int relic_id, int key, int alpha) {
  relic_id = WithoutOffset(relic_id);
  if (!IsRelic(relic_id)) return;
  const auto draw = [&](int pattern, int left, int top) {
    draw_ptn_sub2(game, pattern, left, top, kCardZoom, kCardZoom, 0, alpha, kFullBrightness);
  };
  // The divisor 200 applies the zoom as a percentage and halves the result: a width of 80 at zoom
  // 100 gives 40.
  const auto half_width = [&](int pattern) {
    return get_ptn_width(game, pattern) * kCardZoom / 200;
  };
  const int picture = ptn::kRelics + relic_id;
  // Drawn from back to front: base, picture, then the frame for the rank. Subtracting the half
  // widths centres the picture across the base, whatever its own width.
  draw(ptn::kRelicBase, x, y);
  draw(picture, x + half_width(ptn::kRelicBase) - half_width(picture), y + 28);
  draw(ptn::kRelicFrame + GetHihouRank(relic_id), x, y);
  if (key != 0) sys_key_req(game, key, x, y, 100, 115);
}

void hihou_button_draw(gameSystem& game, int relic_id, const ButtonData& button) {
  const auto& list = LayoutData::Get().cardMenuData.listData;
  const int x = button.win_x;
  const int y = button.win_y;
  if (relic_id != kNoRelic) {
    BtlHihouDraw(game, x, y, relic_id, button.keyID, button.rgb);
  } else {
    draw_ptn_sub2(game, ptn::kEmptyRelicSlot, x, y, kCardZoom, kCardZoom, 0, 100, button.rgb);
    if (button.keyID != 0) sys_key_req(game, button.keyID, x, y, list.btn_w(), list.btn_h());
  }
  // Drawn last so that the outline lies over the icon or the empty slot.
  if (button.active)
    window_draw(game, x, y, list.btn_w(), list.btn_h() - 25, window_style::kOutline);
}

}  // namespace cathedrion
