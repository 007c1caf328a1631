#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw2d/image_tables.h"
#include "draw2d/materials.h"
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

struct Screen {
  std::string name;
  std::string script;
  std::vector<int> image_slots;  // whose pictures are compared; text is always compared
};

std::vector<DrawnShape> ShapesOn(const Screen& screen, engine::Size size, int& margin) {
  playtest::Driver driver({.device = {.screen = size}});
  playtest::RunScript(driver, screen.script, screen.name);
  const gameSystem& game = driver.game();
  margin = game.screen_ofx;
  std::vector<int> textures{texture_slot::kFontAtlas};
  for (const int slot : screen.image_slots) textures.push_back(game.shared_data.all_img[slot]);
  std::vector<DrawnShape> shapes;
  std::ranges::copy_if(DrawnShapes(game), std::back_inserter(shapes), [&](const DrawnShape& shape) {
    return shape.texture >= 0 && std::ranges::find(textures, shape.texture) != textures.end();
  });
  return shapes;
}

bool IsMovedBy(const DrawnShape& narrow, const DrawnShape& wide, int margin) {
  constexpr float kSlack = 0.01f;
  return wide.texture == narrow.texture && wide.source_x == narrow.source_x &&
         wide.source_y == narrow.source_y && std::abs(wide.width - narrow.width) < kSlack &&
         std::abs(wide.height - narrow.height) < kSlack &&
         std::abs(wide.x - narrow.x - static_cast<float>(margin)) < kSlack &&
         std::abs(wide.y - narrow.y) < kSlack;
}

// What reaches an edge of the design area may rightly grow into the margins, or hold to them; a
// bar that runs on into a margin ends in slices a few pixels wide. A field character's shadow is
// centred on the part of its figure that is in view, which the wider display widens.
bool IsWithinDesignArea(const DrawnShape& shape) {
  constexpr int kShadowY = 1000, kUpperShadowY = 490;
  const bool is_shadow =
      shape.source_x == 2 && (shape.source_y == kShadowY || shape.source_y == kUpperShadowY);
  const float band = is_shadow ? 60 : 10;
  return shape.x >= band && shape.x + shape.width <= kScreenWidth - band;
}

std::string Describe(const DrawnShape& shape) {
  return "texture " + std::to_string(shape.texture) + " from " + std::to_string(shape.source_x) +
         "," + std::to_string(shape.source_y) + " at " + std::to_string(shape.x) + "," +
         std::to_string(shape.y);
}

// On a display wider than 16:9 the design area stands in the middle, with a margin on each side:
// everything that it holds is drawn where it is on a 16:9 display, moved by that margin.
class WideDisplay : public testing::TestWithParam<Screen> {};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

TEST_P(WideDisplay, DrawsWhatTheDesignAreaHoldsMovedByTheSideMargin) {
  int narrow_margin = 0, margin = 0;
  const auto narrow = ShapesOn(GetParam(), {1136, 640}, narrow_margin);
  const auto wide = ShapesOn(GetParam(), {2160, 1080}, margin);
  ASSERT_EQ(narrow_margin, 0);
  ASSERT_EQ(margin, 72);

  int compared = 0;
  std::vector<std::string> astray;
  for (const DrawnShape& shape : narrow) {
    if (!IsWithinDesignArea(shape)) continue;
    ++compared;
    const bool found = std::ranges::any_of(
        wide, [&](const DrawnShape& other) { return IsMovedBy(shape, other, margin); });
    if (!found) astray.push_back(Describe(shape));
  }
  EXPECT_GT(compared, 20);
  EXPECT_THAT(astray, testing::IsEmpty());
}

using namespace image_slot;
INSTANTIATE_TEST_SUITE_P(
    Screens, WideDisplay,
    testing::Values(
        Screen{"town",
               std::string(kNewGame) + std::string(kTown),
               {kCharacters, kTownObjects, kCharacters2, kCharacters3, kMapTiles, kMapTiles + 1,
                kMapTiles + 2}},
        Screen{"status",
               std::string(kNewGame) + std::string(kStatus),
               {kSystem0, kCharacters, kPortrait, kMapTiles, kMapTiles + 1, kMapTiles + 2}},
        Screen{"save", std::string(kNewGame) + std::string(kSave), {kSystem0, kCharacters}},
        Screen{"load",
               std::string(kNewGame) + std::string(kSave) + std::string(kLoadFromTitle),
               {kSystem0, kCharacters}},
        Screen{"labyrinth",
               std::string(kNewStory) + std::string(kLabyrinth),
               {kSystem0, kSystem1, kCharacters}},
        Screen{"battle",
               std::string(kBattleAimedAtAll),
               {kSystem0, kSystem1, kCardFrames, kThemeCards, kCommonCards}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cathedrion
