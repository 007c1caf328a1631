#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "battle/hud/damage_numbers.h"
#include "battle/skills/damage/queue.h"
#include "hud_fixture.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

constexpr int kFirstDigit = 477;  // the large digits of the battle, 0 to 9

class DamageNumberPlaceTest : public HudTest {
 protected:
  DamageNumberPlaceTest() {
    // The sheets are read where they were built; the game writes its records in its own folder.
    const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
    for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
    game.mem_path = records;
    StartBattle({{.hp = 50}}, {{.hp = 30}});
    RunToCommand();
  }

  // The right edge of a loss shown over an enemy at the right edge of the display.
  float RightEdgeOf(int64_t loss) {
    app.btl_chr_down_x[kFoe] = static_cast<int16_t>(game.screen_width - 10);
    app.btl_chr_pos_ofs_x[kFoe] = 0;
    app.btl_chr_down_y[kFoe] = 400;
    app.btl_chr_hp[kFoe] = app.btl_chr_hp_write[kFoe] = 30;
    app.dam_req_idx_max = 1;
    app.req_dam_tbl_num[0] = loss;
    app.req_dam_tbl[0] = {.target = static_cast<int16_t>(kFoe),
                          .attacker = 0,
                          .kind = damage_kind::kOrdinary,
                          .time = 28,
                          .total_time = 28};
    Draw(BtlDamageDraw);
    float right = 0;
    int digits = 0;
    for (int digit = kFirstDigit; digit < kFirstDigit + 10; ++digit) {
      for (const DrawnShape& shape : ShapesOfPattern(game, digit)) {
        right = std::max(right, shape.x + shape.width);
        ++digits;
      }
    }
    EXPECT_GT(digits, 0) << "the number is drawn";
    return right;
  }
};

// The number is kept inside the display by half its width, 27 pixels a digit, however many
// digits it has: seven digits stand 13 pixels further in than six.
TEST_F(DamageNumberPlaceTest, ALossOfSevenDigitsIsPushedInByItsOwnWidth) {
  const float six = RightEdgeOf(-999'999);
  const float seven = RightEdgeOf(-1'234'567);
  EXPECT_FLOAT_EQ(six - seven, 7 * 27 / 2 - 6 * 27 / 2);
}

}  // namespace
}  // namespace cathedrion
