#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw2d/image_tables.h"
#include "draw2d/materials.h"
#include "field/map/cells.h"
#include "pictures/floor_map.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "support/drawn_shapes.h"
#include "support/play_openings.h"

namespace cathedrion {
namespace {

// A new story, as far as its first map.
constexpr std::string_view kNewGame = R"(
until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 12
)";

// The castle town, with the hero among its people and stalls.
constexpr std::string_view kTown = R"(
set sys 28 0
set var 1 200
set var 460 3
set var 257 2
until phase 12
until phase 13
until text "城下町アスタロト"
wait 120
key decide
until flag 36 0
wait 90
)";

// The hero's page of the status screen, over the base, with a tab for each of three members.
constexpr std::string_view kStatus = R"(
set var 1 200
set var 431 1
set var 432 2
set var 460 1
set var 257 2
until phase 12
until phase 13
wait 120
key menu
wait 60
read softkey 16
wait 40
press 21
until text "ステータス"
wait 30
)";

// The save screen, its first slot just written and showing its party.
constexpr std::string_view kSave = R"(
set var 460 1
set var 1 90
set var 18 -1
set var 19 -1
set flag 401 1
until phase 13
wait 60
set phase 24
until text "データ.１：No data"
press 14
until text "をセーブ場所にしますか？"
press 35
until text "データ.１にセーブしました。"
press 36
until text "現在のパーティー"
wait 60
)";

// After a restart, the load screen from the title, which shows the same slot.
constexpr std::string_view kLoadFromTitle = R"(
restart
until phase 7
set phase 20
until text "ロードするデータを選んで下さい。"
until text "現在のパーティー"
wait 20
)";

// The first labyrinth's floor map, with the hero standing below it and the squares to choose.
constexpr std::string_view kLabyrinth = R"(
set var 1 90
set var 460 5
set var 409 1
set var 18 -1
set var 19 -1
until softkey 38
wait 30
)";

// A battle, a card that hits every enemy aimed with the power it would deal shown on each.
constexpr std::string_view kBattleAimedAtAll = R"(
prepare 1
set var 18 -1
set var 19 -1
set var 3736 0
auto until battle-step 2
until softkey 14
wait 60
set sys 88 1
set hand 0 7
drag 195 540 195 300 10
wait 40
)";

// The shapes of one frame, with what the named exceptions need to know of it.
struct Frame {
  int margin = 0;
  int mini_map_texture = -1;
  std::vector<DrawnShape> shapes;
  std::vector<int> patterns;  // the pattern each shape shows, or -1 (text, fills, map tiles)
};

// A piece that its own rule holds to an edge of the display rather than to the design area: on
// the wide display it stands where `Placed` says instead of one margin further right.
struct Anchored {
  std::string_view what;
  bool (*holds)(const Frame& narrow, size_t shape);
  bool (*placed)(const Frame& narrow, size_t shape, const Frame& wide, size_t other);
};

struct Screen {
  std::string name;
  std::string script;
  std::vector<Anchored> anchored;
};

Frame FrameOn(const Screen& screen, engine::Size size) {
  playtest::Driver driver({.device = {.screen = size}});
  playtest::RunScript(driver, screen.script, screen.name);
  const gameSystem& game = driver.game();
  Frame frame{game.screen_ofx, game.shared_data.all_img[image_slot::kMiniMap], DrawnShapes(game)};
  for (const DrawnShape& shape : frame.shapes) frame.patterns.push_back(ShownPattern(game, shape));
  return frame;
}

constexpr float kSlack = 0.01f;

bool IsNear(float a, float b) { return std::abs(a - b) < kSlack; }

// The same piece of the same picture on the same layer, at the same height.
bool IsAlike(const DrawnShape& narrow, const DrawnShape& wide) {
  return wide.layer == narrow.layer && wide.texture == narrow.texture &&
         wide.source_x == narrow.source_x && wide.source_y == narrow.source_y &&
         IsNear(wide.width, narrow.width) && IsNear(wide.height, narrow.height) &&
         IsNear(wide.y, narrow.y);
}

// What reaches within a few pixels of a side of the design area may rightly grow into the
// margins, or hold to them, and a bar that runs on into a margin ends in slices a few pixels
// wide. A field character's shadow is centred on the part of its figure that is in view, which
// the wider display widens. `left` is where the design area starts.
bool IsWithinDesignArea(const DrawnShape& shape, int left) {
  constexpr int kShadowY = 1000, kUpperShadowY = 490;
  const bool is_shadow =
      shape.source_x == 2 && (shape.source_y == kShadowY || shape.source_y == kUpperShadowY);
  const float band = is_shadow ? kCellSize : 10;
  const float x = shape.x - static_cast<float>(left);
  return x >= band && x + shape.width <= kScreenWidth - band;
}

std::string Describe(const Frame& frame, size_t i) {
  const DrawnShape& shape = frame.shapes[i];
  return "layer " + std::to_string(shape.layer) + " texture " + std::to_string(shape.texture) +
         " pattern " + std::to_string(frame.patterns[i]) + " from " +
         std::to_string(shape.source_x) + "," + std::to_string(shape.source_y) + " at " +
         std::to_string(shape.x) + "," + std::to_string(shape.y) + ", " +
         std::to_string(shape.width) + " x " + std::to_string(shape.height);
}

// The field buttons stand 10 px from the display's left edge, and 54 px further in where it has
// rounded corners, which a display wider than 16:9 is taken to have.
constexpr int kFieldButtonLeft = 10, kFieldButtonSize = 72, kRoundedCornerInset = 54;

const Anchored kFieldButtons{"the field buttons, at the display's left edge",
                             [](const Frame& narrow, size_t i) {
                               const float x = narrow.shapes[i].x;
                               return narrow.patterns[i] >= 0 && x >= kFieldButtonLeft &&
                                      x < kFieldButtonLeft + kFieldButtonSize;
                             },
                             [](const Frame& narrow, size_t i, const Frame& wide, size_t j) {
                               return IsAlike(narrow.shapes[i], wide.shapes[j]) &&
                                      IsNear(wide.shapes[j].x,
                                             narrow.shapes[i].x + kRoundedCornerInset);
                             }};

// The mini map's right edge stands at the display's right edge, 54 px in for rounded corners;
// its view of the map, and so its width and the dots on it, follow the width of the display.
const DrawnShape* MiniMapOf(const Frame& frame) {
  const auto found = std::ranges::find(frame.shapes, frame.mini_map_texture, &DrawnShape::texture);
  return frame.mini_map_texture < 0 || found == frame.shapes.end() ? nullptr : &*found;
}

bool IsOn(const DrawnShape& shape, const DrawnShape& map) {
  return shape.x >= map.x && shape.x + shape.width <= map.x + map.width && shape.y >= map.y &&
         shape.y + shape.height <= map.y + map.height;
}

const Anchored kMiniMap{
    "the mini map and its dots, at the display's right edge",
    [](const Frame& narrow, size_t i) {
      const DrawnShape* map = MiniMapOf(narrow);
      const DrawnShape& shape = narrow.shapes[i];
      return map && (&shape == map || (shape.texture < 0 && IsOn(shape, *map)));
    },
    [](const Frame& narrow, size_t i, const Frame& wide, size_t j) {
      const DrawnShape &map = *MiniMapOf(narrow), &shape = narrow.shapes[i];
      const DrawnShape* wide_map = MiniMapOf(wide);
      const DrawnShape& other = wide.shapes[j];
      if (!wide_map || !IsNear(wide_map->x + wide_map->width,
                               map.x + map.width + 2.f * wide.margin - kRoundedCornerInset))
        return false;
      if (&shape == &map) return &other == wide_map && IsNear(other.y, map.y);
      return other.texture < 0 && IsNear(other.width, shape.width) &&
             IsNear(other.height, shape.height) && IsNear(other.y, shape.y) &&
             IsOn(other, *wide_map);
    }};

// The labyrinth's floor map lies on a ground tiled from the display's left edge.
const Anchored kFloorMapGround{
    "the floor map's ground, tiled from the display's left edge",
    [](const Frame& narrow, size_t i) { return narrow.patterns[i] == ptn::kFloorMapGround; },
    [](const Frame& narrow, size_t i, const Frame& wide, size_t j) {
      return IsAlike(narrow.shapes[i], wide.shapes[j]) &&
             IsNear(wide.shapes[j].x, narrow.shapes[i].x);
    }};

// On a display wider than 16:9 the design area stands in the middle, with a margin on each side:
// everything that it holds is drawn where it is on a 16:9 display, moved by that margin, once,
// and nothing else is drawn there; what a rule holds to the display's edges is named.
class WideDisplay : public testing::TestWithParam<Screen> {};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

TEST_P(WideDisplay, DrawsWhatTheDesignAreaHoldsMovedByTheSideMargin) {
  const Screen& screen = GetParam();
  const Frame narrow = FrameOn(screen, {1136, 640});
  const Frame wide = FrameOn(screen, {2160, 1080});
  ASSERT_EQ(narrow.margin, 0);
  ASSERT_EQ(wide.margin, 72);

  std::vector<bool> taken(wide.shapes.size());
  const auto take = [&](auto placed) {
    for (size_t j = 0; j < wide.shapes.size(); ++j) {
      if (taken[j] || !placed(j)) continue;
      taken[j] = true;
      return true;
    }
    return false;
  };
  int compared = 0;
  std::vector<std::string> astray, unasked;
  for (size_t i = 0; i < narrow.shapes.size(); ++i) {
    const DrawnShape& shape = narrow.shapes[i];
    if (!IsWithinDesignArea(shape, 0)) continue;
    const auto anchor = std::ranges::find_if(
        screen.anchored, [&](const Anchored& anchored) { return anchored.holds(narrow, i); });
    const bool found = take([&](size_t j) {
      if (anchor != screen.anchored.end()) return anchor->placed(narrow, i, wide, j);
      const DrawnShape& other = wide.shapes[j];
      return IsAlike(shape, other) && IsNear(other.x, shape.x + static_cast<float>(wide.margin));
    });
    ++compared;
    if (!found) astray.push_back(Describe(narrow, i));
  }
  for (size_t j = 0; j < wide.shapes.size(); ++j)
    if (!taken[j] && IsWithinDesignArea(wide.shapes[j], wide.margin))
      unasked.push_back(Describe(wide, j));
  EXPECT_GT(compared, 20);
  EXPECT_THAT(astray, testing::IsEmpty()) << "drawn at 1136 x 640 and not where it belongs";
  EXPECT_THAT(unasked, testing::IsEmpty()) << "drawn at 2160 x 1080 only, or once too often";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WideDisplay,
    testing::Values(
        Screen{"town", std::string(kNewGame) + std::string(kTown), {kFieldButtons, kMiniMap}},
        Screen{"status", std::string(kNewGame) + std::string(kStatus), {}},
        Screen{"save", std::string(kNewGame) + std::string(kSave), {}},
        Screen{
            "load", std::string(kNewGame) + std::string(kSave) + std::string(kLoadFromTitle), {}},
        Screen{"labyrinth", std::string(kNewStory) + std::string(kLabyrinth), {kFloorMapGround}},
        Screen{"battle", std::string(kBattleAimedAtAll), {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cathedrion
