#include <gtest/gtest.h>

#include <string>

#include "battle/stage/camera_components.h"
#include "battle/stage/stage_fixture.h"
#include "engine/scene/template.h"
#include "engine/system/clock.h"

namespace cathedrion {
namespace {

class HitStopLengthTest : public StageTest {
 protected:
  // Frames in which the game runs slowed, counted from the one after the stop begins.
  int SlowedFrames(const std::string& component) {
    const auto root = engine::Data::Parse(R"({"components": [)" + component + "]}");
    engine::Instantiate(engine::Template("stop", root.value()));
    int frames = 0;
    while (engine::TimeScale() == 1 && frames < 600) {
      Step();
      ++frames;
    }
    EXPECT_LT(frames, 600) << "the stop never began";
    int slowed = 0;
    while (engine::TimeScale() < 1 && slowed < 600) {
      Step();
      ++slowed;
    }
    return slowed;
  }
};

// A stop of three and a half frames' time is counted with the length of the frame in which it
// began: the fourth counted frame reaches it and gives the time back, twice as soon at double
// speed.
TEST_F(HitStopLengthTest, AStopEndsInTheFrameThatCountsItOut) {
  const std::string stop = R"({"type": "HitStopEffect", "stopTime": 0.0583333, "timeScale": 0.1})";
  game.ply_speed = 1;
  EXPECT_EQ(SlowedFrames(stop), 4);
  game.ply_speed = 2;
  EXPECT_EQ(SlowedFrames(stop), 2);
}

// A stop of a list counts its first frame in the frame in which its wait ends, and is given back
// in the frame that counts it out, as a single stop is.
TEST_F(HitStopLengthTest, AListedStopEndsInTheFrameThatCountsItOut) {
  const std::string stops =
      R"({"type": "HitStopEffects", "timeScale": 0.1, "data": [{"stopTime": 0.0583333}]})";
  game.ply_speed = 1;
  EXPECT_EQ(SlowedFrames(stops), 3);
  game.ply_speed = 2;
  EXPECT_EQ(SlowedFrames(stops), 1);
}

}  // namespace
}  // namespace cathedrion
