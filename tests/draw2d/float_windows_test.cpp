#include "draw2d/draw_fixture.h"
#include "draw2d/windows.h"

namespace cathedrion {
namespace {

using FloatWindowsTest = DrawTest;

// At float positions the plain bar and its highlight win over the other skins, and tabs have
// none; the back fill is drawn once for any value but none.
TEST_F(FloatWindowsTest, FloatBarsChooseTheirSkinsAndDrawTheirStripOnce) {
  using namespace window_style;
  struct Case {
    int mode, back;
    std::vector<int> patterns;
  };
  const std::vector<Case> cases = {
      {kBar, 1, {212, 212, 139, 141}},
      {kWideBar, 1, {215, 215, 142, 144}},
      {kLitChoiceBar, 1, {218, 218, 145, 147}},
      {kChoiceBar, 1, {221, 221, 148, 150}},
      {kLitKeyCap, 1, {247, 247, 243, 245}},
      {kKeyCap, 1, {253, 253, 249, 251}},
      {kKeyCap | kBar, 1, {212, 212, 139, 141}},
      {kLitChoiceBar | kHighlighted, 1, {212, 212, 139, 141}},
      {kTab, 1, {}},
      {kDimTab, 1, {}},
      {kTab | kLitChoiceBar, 1, {218, 218, 145, 147}},
      {kBar, 2, {212, 212, 139, 141}},
      {kBar, 3, {212, 212, 139, 141}},
      {kBar, 0, {139, 141}},
      {kStrip | kBar, 1, {107, 139, 141}},
      {kBar | kHidden, 1, {}},
      {kBar | kOpenRight, 1, {212, 212, 212, 214, 214, 214, 214, 214, 139}},
      {kWideBar | kOpenLeft, 1, {215, 215, 215, 217, 217, 217, 217, 217, 144}},
  };
  for (const auto& [mode, back, patterns] : cases) {
    window_drawF(game, 0, 0, 100, 48, mode, back);
    std::vector<int> drawn;
    for (const auto& placed : TakePatterns()) drawn.push_back(placed.pattern);
    EXPECT_EQ(drawn, patterns) << std::hex << mode << " back " << back;
  }

  // The wide bar is not widened here: its caps stand at the window's own edges.
  window_drawF(game, 10, 0, 100, 48, kWideBar);
  const auto placed = TakePatterns();
  EXPECT_EQ(placed.front().x, 40);
  EXPECT_EQ(placed.back().x, 80);
  window_drawF(game, 0, 0, 100, 60, kPanel | kBar);
  EXPECT_EQ(TakePatterns().size(), 8u);
}

}  // namespace
}  // namespace cathedrion
