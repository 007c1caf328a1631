/*
 * Plays the whole game through playtest::Driver, with taps, keys and frame steps, and checks where
 * the player ends up and what is on the screen. SetUp walks from the title through the story
 * settings to the field, and the tests go on from there by writing a warp request or starting a
 * common event. Neither takes effect at once: a test must step until a phase, a script variable or
 * a text shows that the game has carried it out. A watch set in SetUp holds the maps' own scenes
 * back unless a test turns on plays_scenes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "data/event_tables.h"
#include "data/shell_menu_tables.h"
#include "draw2d/image_tables.h"
#include "effects/screen_shaders.h"
#include "effects/transitions.h"
#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "field/player/step.h"
#include "playtest/driver.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The real game, from a new story on, taken from place to place.
class TourTest : public testing::Test {
 protected:
  // A fatal failure in here keeps the test body from running, so each test may count on standing
  // in the field.
  void SetUp() override {
    constexpr int kNewGameKey = 14;
    constexpr Pos2Int kDecideButton{568, 484};
    ASSERT_TRUE(UntilPhase(Phase::kTitle));
    driver.Step(160);
    driver.Tap({568, 320});
    driver.Press(kNewGameKey);
    ASSERT_TRUE(UntilPhase(Phase::kStorySettings));
    driver.Step(10);
    driver.Tap(kDecideButton);
    driver.Tap(kDecideButton);
    ASSERT_TRUE(UntilPhase(Phase::kField));
    driver.Step(60);
    // Keeps the maps' scenes from playing.
    driver.Watch([&] {
      // plays_scenes is read whenever the watch runs, so a test can still let the scenes play by
      // setting it after SetUp.
      if (!plays_scenes) app().scr_hensu[var::kMessageMode] = kNoEvent;
    });
    app().sys_save[sys::kQuality] = quality::kHigh;
  }

  GameLib& app() { return driver.game().gameLibWork; }

  // Gives false if the driver stops waiting before the phase comes.
  bool UntilPhase(Phase phase) {
    return driver.StepUntil([&] { return app().gamPha == phase; });
  }

  // Writes the same fields as a script that ends in a warp, then waits for the game to act on
  // them. The position is in pixels, not cells.
  void WarpTo(int map, Pos2Int pixel) {
    app().scr_flg[flag::kMapEntryEvents + map] = 0;
    // The request holds the map number times four, so map 15 is written as 60.
    app().worpMap = map * 4;
    app().worpPosX = pixel.x;
    app().worpPosY = pixel.y;
    app().worpFlg = 2;
    app().scr_hensu[var::kEventEndCode] = event_end::kWarp;
    // The phase is still kField when the request is written, so waiting for kField alone would
    // succeed at once on the old map. Loading has to be seen first.
    ASSERT_TRUE(UntilPhase(Phase::kMapLoading) && UntilPhase(Phase::kField));
    driver.Step(40);
  }

  playtest::Driver driver;
  bool plays_scenes = false;
};

// With CATHEDRION_SHOTS set, the first arrival on each map leaves its picture in that folder.
TEST_F(TourTest, EveryDestinationShowsThePlayerOnItsTiles) {
  // Null when the variable is not set; then no picture is taken and the checks run all the same.
  const char* folder = std::getenv("CATHEDRION_SHOTS");
  std::set<int> pictured;
  std::vector<std::pair<int, Pos2Int>> places = {{20, {20, 62}}};
  for (const auto& pin : GDAT::pinPointWarpTbl)
    places.push_back({pin.map, {pin.cell_x, pin.cell_y}});
  for (const auto& row : map_escape_tbl) places.push_back({row.map, {row.cell_x, row.cell_y}});
  for (const auto& [map, cell] : places) {
    SCOPED_TRACE(testing::Message() << "map " << map << " at " << cell.x << "," << cell.y);
    const Pos2Int pixel = cell * kCellSize;
    WarpTo(map, pixel);
    EXPECT_EQ(app().scr_hensu[var::kMap], map);
    EXPECT_EQ((Pos2Int{app().gchr_x[0], app().gchr_y[0]}), pixel);
    // The right and bottom edges are exclusive: a player at scr_x + kScreenWidth is already off
    // the screen.
    EXPECT_TRUE(pixel.x >= app().scr_x && pixel.x < app().scr_x + kScreenWidth &&
                pixel.y >= app().scr_y && pixel.y < app().scr_y + kScreenHeight);
    EXPECT_NE(driver.game().shared_data.all_img[image_slot::kMapTiles], -1);
    // insert().second is true only for a map not yet in the set, so later arrivals on the same map
    // take no picture. Map 3 is written as map_03.png.
    if (folder && pictured.insert(map).second)
      driver.Shot(fmt::format("{}/map_{:02}.png", folder, map));
  }
}

// A warp into mist clears the mist and lets it thicken again with the opening of the screen,
// even when the last map was as misty.
TEST_F(TourTest, AWarpIntoMistFadesTheMistInFromClear) {
  constexpr int kMistyMap = 15;
  const auto arrival = std::ranges::find(map_escape_tbl, kMistyMap, &WarpArrival::map);
  ASSERT_NE(arrival, map_escape_tbl.end());
  const Pos2Int pixel = Pos2Int{arrival->cell_x, arrival->cell_y} * kCellSize;
  const auto& fog = driver.game().whiteFog;
  ASSERT_TRUE(fog);
  float thinnest = 1;
  driver.Watch([&] {
    // The screen closed on the old map; it opens on the new one.
    if (app().gamPha == Phase::kMapLoading) app().efe_wait_pha = warp_transition::kArrived;
    // The alpha counts only while the fog is enabled, so a low value left in a fog that is
    // switched off cannot pass for a fade.
    if (fog->enabled()) thinnest = std::min(thinnest, fog->alpha);
  });
  app().scr_flg[flag::kThickFog] = 2;
  // The second warp leads from the misty map to itself, with the mist already at its full 0.7, so
  // it passes only if the mist is cleared again on the way.
  for (const int warp : {1, 2}) {
    // Without this the low value of the first warp would satisfy the check for the second.
    thinnest = 1;
    WarpTo(kMistyMap, pixel);
    EXPECT_LT(thinnest, 0.1f) << warp;
    EXPECT_TRUE(fog->enabled()) << warp;
    EXPECT_FLOAT_EQ(fog->alpha, 0.7f) << warp;
  }
}

// The town's first visit: a child hops while the event camera pans, and then the scene goes on.
TEST_F(TourTest, AHopPlaysWhileTheEventCameraPansAndThenTheSceneGoesOn) {
  constexpr int kChildPicture = 18;
  plays_scenes = true;
  // WarpTo would run 40 more frames after the arrival; here the search for the child begins as
  // soon as the field opens.
  app().worpMap = 3 * 4;
  app().worpPosX = 62 * kCellSize;
  app().worpPosY = 84 * kCellSize;
  app().worpFlg = 2;
  app().scr_hensu[var::kEventEndCode] = event_end::kWarp;
  ASSERT_TRUE(UntilPhase(Phase::kMapLoading) && UntilPhase(Phase::kField));
  const auto& pictures = app().gchr_image_num;
  // Gives the length of the list when no character has the picture, hence the comparison with its
  // size below.
  const auto child_slot = [&] {
    return std::ranges::find(pictures, kChildPicture) - pictures.begin();
  };
  ASSERT_TRUE(driver.StepUntil([&] { return child_slot() < std::ssize(pictures); }, 60));
  const int child = child_slot();

  // The top of the view while it is centred on the player. The pan counts once the view has risen
  // more than two cells above this.
  const int home_y = app().gchr_y[0] - kScreenHeight / 2;
  bool hopped_during_pan = false;
  for (int frame = 0; frame < 300 && !driver.Shows(u"城下町アスタロト"); ++frame) {
    driver.Step();
    const bool panned = app().scr_y < home_y - 2 * kCellSize;
    // Both must hold in the same frame; a hop before the pan or after it does not count.
    hopped_during_pan |= panned && app().gchr_z[child] > 0;
  }
  EXPECT_TRUE(hopped_during_pan);
  // The loop may also end at its 300 frames, so the town's name is waited for once more.
  EXPECT_TRUE(driver.StepUntil([&] { return driver.Shows(u"城下町アスタロト"); }));
}

// The field raises these; the common script carries them out on every map.
TEST_F(TourTest, TheCommonScriptServesTheFieldsOwnEvents) {
  WarpTo(3, {3720, 4860});
  const auto until_idle = [&] {
    return driver.StepUntil([&] { return app().scr_hensu[var::kEventKind] == event_kind::kNone; });
  };

  app().code_put_work_str[0] = u"薬草";
  app().scr_hensu[var::kPickUpKind] = 0;
  StartCommonEvent(driver.game(), event_kind::kNotice);
  ASSERT_TRUE(driver.StepUntil([&] { return driver.Shows(u"薬草を手に入れた！"); }));
  driver.Step(30);
  driver.Hit(engine::Key::kReturn);
  ASSERT_TRUE(until_idle());

  constexpr int kGuardPicture = 19;
  const auto& pictures = app().gchr_image_num;
  // The event wants the character's slot, not its picture number, so the slot is looked up by
  // picture.
  app().scr_hensu[var::kEventTarget] =
      static_cast<int16_t>(std::ranges::find(pictures, kGuardPicture) - pictures.begin());
  StartCommonEvent(driver.game(), event_kind::kContact);
  ASSERT_TRUE(driver.StepUntil([&] { return driver.Shows(u"門番のサブナック"); }));
  // The number of pages is left open: Return is pressed until the event ends, ten times at most.
  for (int page = 0; page < 10 && app().scr_hensu[var::kEventKind] != event_kind::kNone; ++page) {
    driver.Step(30);
    driver.Hit(engine::Key::kReturn);
  }
  ASSERT_TRUE(until_idle());

  // The fall takes three values: x, y and the facing. Its target, cell (62, 84), lies three cells
  // below the arrival at y 4860, which is cell 81, so a fall that moves nobody fails.
  app().makParCnt = 3;
  app().makParDat[0] = 62 * kCellSize;
  app().makParDat[1] = 84 * kCellSize;
  app().makParDat[2] = facing::kUp;
  app().scr_hensu[var::kEventActor] = 0;
  StartCommonEvent(driver.game(), event_kind::kFall);
  EXPECT_TRUE(driver.StepUntil([&] {
    return Pos2Int{app().gchr_x[0], app().gchr_y[0]} == Pos2Int{62, 84} * kCellSize;
  }));
  ASSERT_TRUE(until_idle());

  StartCommonEvent(driver.game(), event_kind::kBoardAirship);
  // The ride is read only once the event has gone idle, and the next event starts from the ride
  // that this one left.
  ASSERT_TRUE(until_idle());
  EXPECT_EQ(app().scr_flg[flag::kRide], ride::kAirship);
  StartCommonEvent(driver.game(), event_kind::kAirshipLanded);
  ASSERT_TRUE(until_idle());
  EXPECT_EQ(app().scr_flg[flag::kRide], ride::kOnFoot);
  StartCommonEvent(driver.game(), event_kind::kBoardMount);
  ASSERT_TRUE(until_idle());
  EXPECT_EQ(app().scr_flg[flag::kRide], ride::kMount);
  StartCommonEvent(driver.game(), event_kind::kLeaveShip);
  ASSERT_TRUE(until_idle());
  EXPECT_EQ(app().scr_flg[flag::kRide], ride::kOnFoot);
}

}  // namespace
}  // namespace cathedrion
