#include "battle/hud/hand.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/hud/enemy_panels.h"
#include "battle/hud/menu_layer.h"
#include "data/battle_tables.h"
#include "draw2d/image_groups.h"
#include "hud_fixture.h"
#include "pictures/windows.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;

constexpr int kBreakSpear = 7;  // hits every enemy

class HandTest : public HudTest {
 protected:
  HandTest() {
    // The sheets are read where they were built; the game writes its records in its own folder.
    const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
    for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
    char_font_set(game, image_group::kCards);
    game.mem_path = records;
    StartBattle();
    RunToCommand();
    app.btl_start_mov_wait = 0;
    app.isChangeActive = false;
  }

  // The top left corners of the shapes that show `pattern`.
  std::vector<std::pair<int, int>> Corners(int pattern) const {
    std::vector<std::pair<int, int>> corners;
    for (const DrawnShape& shape : ShapesOfPattern(game, pattern))
      corners.emplace_back(static_cast<int>(shape.x), static_cast<int>(shape.y));
    return corners;
  }
};

TEST_F(HandTest, TheActiveCardHasAFrameRoundItAndTheOthersNone) {
  SetHand({0, kBreakSpear, 0});
  app.tefudaIdx = 1;
  Draw(BtlMenuDraw);
  EXPECT_THAT(Corners(ptn::kOutlineTopLeft), ElementsAre(std::pair{248, 467}));
  EXPECT_THAT(Corners(ptn::kOutlineBottomRight), ElementsAre(std::pair{334, 593}));
}

// Penner's back-in-out, whose overshoot is scaled by 1.525 inside: 134 pixels below the slot after
// 7 of its 15 frames, 8 above it after 10 and 18 above it after 12.
TEST_F(HandTest, ADealtCardRisesIntoItsSlotWithTheOvershootOfTheBackCurve) {
  SetHand({kBreakSpear});
  app.tefudaIdx = 0;
  const int face = GetCardBacePtn(kBreakSpear, CardGroup(kBreakSpear));
  for (const auto& [left, y] : {std::pair{8, 604}, {5, 462}, {3, 452}}) {
    app.btl_ply_card_draw_time[0] = static_cast<int8_t>(left);
    Draw(BtlMenuDraw);
    EXPECT_THAT(Corners(face), ElementsAre(std::pair{145, y})) << left << " frames left";
  }
}

// The enemy panels are drawn before the hand, so they must not take the power of the slot that the
// hand drew last in the frame before.
TEST_F(HandTest, TheEnemiesShowThePowerOfTheActiveCardThatIsAimedAtThemAll) {
  SetHand({kBreakSpear});
  app.btl_ply_tefuda_card_lv_sub[0] = 1;  // 13, and 2 more for its level
  app.tefudaIdx = 0;
  app.tefudaIdxKeep = kHandSlots - 1;
  app.isTargetSelectionMode = true;
  app.btl_all_trun = 1;
  Draw(BtlScreenStatusDraw);
  std::vector<int> digits;
  const int zero = GDAT::btlDrawNumTbl[card_digits::kPower].zero;
  for (const DrawnShape& shape : DrawnShapes(game)) {
    if (const int digit = ShownPattern(game, shape) - zero; digit >= 0 && digit < 10)
      digits.push_back(digit);
  }
  EXPECT_THAT(digits, ElementsAre(5, 1));
  EXPECT_EQ(app.tefudaIdxKeep, kHandSlots - 1);
}

}  // namespace
}  // namespace cathedrion
