/*
 * Checks the helpers that turn runs of screen keys into bit masks and back, and the small queries
 * and draw calls behind item rows and consent buttons. The key tests call functions that take no
 * game. The others use the game of their DrawTest fixture, and the drawing tests judge a call by
 * the requests it queued, in order, so what a test drew earlier can shift its later checks.
 */
#include <climits>
#include <cstdint>
#include <tuple>

#include "draw2d/draw_fixture.h"
#include "draw2d/text.h"
#include "economy/inventory.h"
#include "pictures/digits.h"
#include "pictures/widgets.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

TEST(ButtonKeys, RunsOfScreenKeysAndTheirIndices) {
  const auto bit = [](int key) { return int64_t{1} << key; };
  // A count of zero or less gives an empty mask.
  EXPECT_EQ(tap_key_get(14, 0), 0);
  EXPECT_EQ(tap_key_get(14, -3), 0);
  EXPECT_EQ(tap_key_get(14, 1), bit(14));
  EXPECT_EQ(tap_key_get(15, 3), bit(15) | bit(16) | bit(17));
  EXPECT_EQ(tap_key_get(44, 2), bit(44) | bit(45));
  // Indices count from the run's first key, and the lowest tapped key wins: bits 15 and 16 in a
  // run from 14 give 1. Bit 20 lies past that run's last key, 18, so it counts as no tap.
  for (const auto& [trg, sta, cnt, idx] : {std::tuple{bit(16) | bit(15), 14, 5, 1},
                                           {bit(20), 14, 5, -1},
                                           {bit(14), 14, 5, 0},
                                           {int64_t{0}, 14, 5, -1},
                                           {bit(17), 15, 3, 2}})
    EXPECT_EQ(get_tap_key_idx(trg, sta, cnt), idx) << sta << " " << cnt;
}

TEST(ButtonKeys, TheLowestSetBitCountsFromZero) {
  // Zero has no set bit and answers 64, which no real bit position can be. 12 is binary 1100,
  // hence 2.
  for (const auto& [value, count] : {std::pair{0, 64}, {1, 0}, {8, 3}, {12, 2}, {INT32_MIN, 31}})
    EXPECT_EQ(GetBitShiftCount(value), count) << value;
}

class ItemRows : public DrawTest {};

TEST_F(ItemRows, CountsBrightnessAndMarks) {
  item_add(game, 3, 2, false);
  EXPECT_EQ(GetItemHaveNum(game, 3, true), 2);
  EXPECT_EQ(GetItemHaveNum(game, -1, false), 0);
  for (const int item : {0, 3, 399, 505}) EXPECT_EQ(GetItemRGB(game, item), 100) << item;
  app.isMenuKyouka = true;
  EXPECT_EQ(GetItemRGB(game, -1), 100);

  item_sel_draw(game, true, 10, 20, 100);
  item_sel_draw(game, false, 10, 20, 25);
  // Each mark is the last request of its call, so the checked one stands just before the unchecked
  // one.
  EXPECT_EQ(PatternOf(game.req_cnt - 2), ptn::kChecked);
  EXPECT_EQ(PatternOf(game.req_cnt - 1), ptn::kUnchecked);
}

// No badge for an amount of -1 or an equipped item; an amount of 0 shows one digit 0, with the
// times sign one digit's width left of the count's point.
TEST_F(ItemRows, TheCountBadgeOfAnAmount) {
  const auto& layout = LayoutData::Get().itemButton();
  for (const auto& [amount, equipped] : {std::pair{-1, false}, {5, true}}) {
    // One pattern on the second pass too means that TakePatterns must not return the first pass's
    // icon again.
    item_icon_draw(game, 0, 100, 200, 100, amount, equipped);
    const auto placed = TakePatterns();
    ASSERT_EQ(placed.size(), 1u) << amount;
    EXPECT_EQ(placed[0].pattern, 0);
    EXPECT_EQ(placed[0].x, 100);
  }
  item_icon_draw(game, 0, 100, 200, 25, 0, false);
  const auto placed = TakePatterns();
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[1], (Placed{ptn::kTimesSign, 100 + layout.have_num_x() - 8 - 7,
                               200 + layout.have_num_y() - 2}));
  EXPECT_EQ(placed[2].pattern, ptn::kMiddleDigits);
}

TEST_F(ItemRows, TheConsentButtonsAreTheirLabelsAndSixty) {
  game.japan = true;
  EXPECT_EQ(getWidthButtonEula(game), str_getWidth(game, u"規約等同意事項") + 60);
  EXPECT_EQ(getWidthButtonNasuFont(game), str_getWidth(game, u"権利表記について") + 60);
  game.japan = false;
  EXPECT_EQ(getWidthButtonEula(game), str_getWidth(game, u"Agreement & Consent") + 60);
  EXPECT_EQ(getWidthButtonNasuFont(game), str_getWidth(game, u"About License") + 60);
  const std::u16string_view lines[] = {u"a", u"abcdef", u"abc"};
  // The widest line sets the width, wherever it stands in the list.
  EXPECT_EQ(getStringsWidth(game, lines), str_getWidth(game, u"abcdef"));
  EXPECT_EQ(getStringsWidth(game, {}), 0);
  game.eula_wait = 0;
  EXPECT_FALSE(isActiveButtonEula(game));
  game.eula_wait = 1;
  EXPECT_TRUE(isActiveButtonEula(game));
}

}  // namespace
}  // namespace cathedrion
