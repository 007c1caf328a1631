#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>

#include "data/number_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"
#include "economy/inventory.h"
#include "menus/items/descriptions.h"
#include "menus/items/equipment.h"
#include "pictures/widgets.h"
#include "ui/layout/layout_data.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

class Descriptions : public DrawTest {
 protected:
  // Where the frame's first glyph of `c` stands.
  std::optional<engine::Vec2> GlyphOf(char16_t c) const {
    for (const int i : game.font_str_req_dict) {
      if (game.str_req[i].c == c) return engine::Vec2{game.str_req[i].x, game.str_req[i].y};
    }
    return std::nullopt;
  }
  // The frame's glyphs, in drawing order.
  std::u16string Drawn() const {
    std::u16string drawn;
    for (const int i : game.font_str_req_dict) drawn += game.str_req[i].c;
    return drawn;
  }
  bool Shows(std::u16string_view line) const { return Drawn().find(line) != std::u16string::npos; }
};

// The count stands in digit pictures from the name's half width on, the times sign just before it.
TEST_F(Descriptions, TheNamedHeaderShowsTheOwnedCountInDigitPicturesBehindItsMark) {
  constexpr int kItem = 1, kX = 40, kY = 70;
  item_add(game, kItem, 23, false);
  setFont(game, 0, 14);
  const int half_name = get_str_width(game, GetItemName(kItem)) / 2;
  MenuItemSetumeiDraw(game, kX, kY, kItem, 100, true, true);

  const int lowest = kX + half_name + 14 * (2 - 2) + 260;
  const int zero = GDAT::num_size_tbl2[digit_set::kMiddle].zero;
  const int advance = GDAT::num_size_tbl[digit_set::kMiddle].advance;
  const auto& nudge = GDAT::miniNumOfsX[digit_set::kMiddle];
  EXPECT_THAT(TakePatterns(),
              testing::IsSupersetOf({Placed{zero + 3, lowest + nudge[3], kY + 18},
                                     Placed{zero + 2, lowest - advance + nudge[2], kY + 18},
                                     Placed{ptn::kTimesSign, lowest - 2 * advance, kY + 20}}));
}

TEST_F(Descriptions, TheLayoutWindowsTitleStandsAtItsHeightLessOne) {
  const auto& layout = LayoutData::Get().m_itemMenuData.descriptionData;
  ItemDescriptionDraw(game, 1, 0, 0);
  const auto title = GlyphOf(u'説');
  StartFrame();
  setFont(game, 0, 16);
  paint::TextCentred(game, u"説　明", layout.win.x + layout.win.w / 2,
                     layout.win.y + layout.name_y - 1);
  const auto expected = GlyphOf(u'説');
  ASSERT_TRUE(title && expected);
  EXPECT_EQ(std::lround(title->y), std::lround(expected->y));
  EXPECT_EQ(std::lround(title->x), std::lround(expected->x));
}

TEST_F(Descriptions, TheRecordFormsOfTheEquipmentRowsDrawNothing) {
  EXPECT_EQ(wep_button_draw(WeaponData{}, ButtonData(62, 80, false, 0)), 0);
  EXPECT_EQ(amr_button_draw(ArmorData{}, ButtonData(62, 80, false, 0)), 0);
  EXPECT_EQ(game.req_cnt, 0);
}

// The shop's panel maps event items to their entries and the worn marker to the worn item, and
// shows the flavour lines in place of the description while the details are on; the armour panel
// takes its id as the entry itself.
TEST_F(Descriptions, ThePanelsShowTheLinesOfTheirEntry) {
  const auto description = GetItemDescription(game, 405);
  const auto flavour = GetItemFlavorText(game, 405);
  ASSERT_FALSE(description[0].empty());
  ASSERT_FALSE(flavour[0].empty());
  app.nowSoubiIdx = 405;
  MenuItemSetumeiDraw(game, 40, 70, worn_marker::kFirst, 100, false, true);
  EXPECT_TRUE(Shows(description[0]));
  EXPECT_FALSE(Shows(flavour[0]));

  app.shousaiDrawFlg = true;
  StartFrame();
  MenuItemSetumeiDraw(game, 40, 70, 5, 100, false, true);
  EXPECT_TRUE(Shows(flavour[0]));
  EXPECT_FALSE(Shows(description[0]));
  app.shousaiDrawFlg = false;
  StartFrame();
  MenuItemSetumeiDraw(game, 40, 70, -1, 100, false, true);
  EXPECT_FALSE(Shows(description[0]));

  for (const auto& [id, shown] : {std::pair{405, false}, std::pair{5, true}}) {
    ArmorData armour{};
    armour.itemID = id;
    StartFrame();
    ArmorDescriptionDraw(game, 40, 70, armour);
    EXPECT_EQ(Shows(description[0]), shown) << id;
  }
}

}  // namespace
}  // namespace cathedrion
