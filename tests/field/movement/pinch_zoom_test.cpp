#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/transitions.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class PinchedMapTest : public WalkingTest {
 protected:
  static constexpr float kPinched = 1.5f;
  static constexpr Pos2Int kHeroCell{9, 5};

  // A map as wide as the screen, with the hero in its middle, zoomed in by a pinch.
  void EnterPinched(int mode) {
    std::vector<std::string> text(11, std::string(19, '.'));
    text[kHeroCell.y][kHeroCell.x] = 'P';
    Enter(std::vector<std::string_view>(text.begin(), text.end()));
    app.sys_save[sys::kMoveKeyMode] = mode;
    game.layer_zoom[1] = kPinched;
  }

  // Holds a finger `cells` cells to the right of the hero's middle, as the zoomed map shows it.
  void Touch(int cells) {
    const Pos2Int middle = Player() - Pos2Int{app.scr_x, app.scr_y} + Pos2Int{30, 30};
    const int x = middle.x + static_cast<int>(cells * kCellSize * kPinched);
    game.touch_pos_x[0] = game.first_touch_pos_x[0] = game.last_touch_pos_x[0] = x;
    game.touch_pos_y[0] = game.first_touch_pos_y[0] = game.last_touch_pos_y[0] = middle.y;
  }

  bool ZoomsBack() const { return app.efe_draw_flg == transition::kZoom; }
};

// A finger resting on the hero is no direction: the map stays zoomed until a touch or a key gives
// one.
TEST_F(PinchedMapTest, AFingerOnTheHeroKeepsTheZoomUntilATouchGivesADirection) {
  for (const int mode : {move_key_mode::kTap, move_key_mode::kSimpleTap}) {
    EnterPinched(mode);
    Touch(0);
    Hold(0, 5);
    EXPECT_FALSE(ZoomsBack()) << "mode " << mode;
    EXPECT_EQ(Player(), Cell(kHeroCell.x, kHeroCell.y)) << "mode " << mode;
  }
  Touch(2);
  Hold(0);
  EXPECT_TRUE(ZoomsBack());
}

// The key that zooms the map back is not lost: the hero starts walking in the same frame.
TEST_F(PinchedMapTest, AKeyZoomsBackAndWalksAtOnce) {
  EnterPinched(move_key_mode::kPad);
  Hold(_KEY_DIR_RIGHT);
  EXPECT_TRUE(ZoomsBack());
  EXPECT_GT(Player().x, Cell(kHeroCell.x, kHeroCell.y).x);
}

}  // namespace
}  // namespace cathedrion
