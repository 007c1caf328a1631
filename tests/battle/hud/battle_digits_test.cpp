/*
 * Draws a number with the battle's digit sprites and reads back which digits appeared and how far
 * apart they stand. Digits passes its arguments through static members to the draw callback, then
 * finds the shapes by pattern number, where zero is the pattern of the digit 0.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/damage_numbers.h"
#include "hud_fixture.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

class BattleDigitsTest : public HudTest {
 protected:
  BattleDigitsTest() {
    // The digit sheets are read from the built data; the old path is put back afterwards, so the
    // game's own records keep their folder.
    const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
    for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
    game.mem_path = records;
    StartBattle({{.hp = 50}}, {{.hp = 30}});
  }

  static void DrawNumber(gameSystem& game) {
    BtlNumDrawF(game, number_, digits_, 600.0f, 300.0f, 0, set_, 100);
  }

  // The digits drawn, right to left, with their distance left of the last one.
  std::vector<std::pair<int, int>> Digits(int64_t number, int digits, int set, int zero) {
    number_ = number;
    digits_ = digits;
    set_ = set;
    Draw(DrawNumber);
    std::vector<std::pair<float, int>> found;
    for (int digit = 0; digit < 10; ++digit)
      for (const DrawnShape& shape : ShapesOfPattern(game, zero + digit))
        found.push_back({shape.x, digit});
    // Shapes were gathered digit by digit, so sorting by x from the right restores their order in
    // the number.
    std::sort(found.begin(), found.end(), [](auto a, auto b) { return a.first > b.first; });
    std::vector<std::pair<int, int>> out;
    for (const auto& [x, digit] : found)
      out.push_back({digit, static_cast<int>(found.front().first - x + 0.5f)});
    return out;
  }

  static inline int64_t number_ = 0;
  static inline int digits_ = 1;
  static inline int set_ = 0;
};

// Leading zeros fill a number up to its width; a width of 0 or 1 adds none.
TEST_F(BattleDigitsTest, ANumberIsFilledWithZerosUpToItsWidth) {
  using Row = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Digits(5, 3, 0, 477), (Row{{5, 0}, {0, 24}, {0, 48}}));
  EXPECT_EQ(Digits(0, 0, 0, 477), (Row{{0, 0}}));
  EXPECT_EQ(Digits(0, 1, 0, 477), (Row{{0, 0}}));
  // The width is a minimum, not a limit: 1234 keeps all four digits at width 2.
  EXPECT_EQ(Digits(1234, 2, 1, 487), (Row{{4, 0}, {3, 20}, {2, 40}, {1, 60}}));
  EXPECT_EQ(Digits(7, 2, 1, 487), (Row{{7, 0}, {0, 20}}));
}

}  // namespace
}  // namespace cathedrion
