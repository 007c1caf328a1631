/*
 * Feeds pad, keyboard and wheel input into a test engine and checks what a gameSystem reads back
 * as held, pressed and released. The platform name goes in through the settings before the engine
 * starts, and it decides whether the pad or the keyboard is read. Input set on the engine is read
 * after the next Step, so the tests set it, step and then ask.
 */
#include <gmock/gmock.h>

#include "engine/system/input_feed.h"
#include "platform/input/game_pads.h"
#include "platform/input/key_ids.h"
#include "shell/game_system.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

using engine::Key;
using engine::PadAxis;

engine::Settings OnPlatform(std::string platform) {
  engine::Settings settings;
  settings.device.platform = std::move(platform);
  return settings;
}

class PadButtonsTest : public testing::Test {
 protected:
  explicit PadButtonsTest(std::string platform = "Android") : engine_({}, OnPlatform(platform)) {}
  // The engine is declared first, so it exists before the gameSystem is built and outlives it. The
  // reference comes last because it binds to what owned_game_ holds.
  TestEngine engine_;
  std::unique_ptr<gameSystem> owned_game_ = std::make_unique<gameSystem>();
  gameSystem& game = *owned_game_;
};

class DesktopPadButtonsTest : public PadButtonsTest {
 protected:
  DesktopPadButtonsTest() : PadButtonsTest("WindowsPlayer") {}
};

// The two pulls lie on either side of the threshold: 0.15 reads as released and 0.25 as pressed.
TEST_F(PadButtonsTest, TheLeftTriggerCountsFromAFifthAndReadsAsPressedWhileHeld) {
  EXPECT_EQ(GetPlatformPrefix(game), "Android");
  struct Case {
    float pull;
    bool pressed;
  };
  for (const Case& c : {Case{0.15f, false}, Case{0.25f, true}}) {
    engine_->input().SetPadAxis(PadAxis::kLeftTrigger, c.pull);
    // Three frames at one pull show that the trigger's Down answer repeats while it is held, and
    // that a pull below the threshold gives no Up.
    for (int frame = 0; frame < 3; ++frame) {
      engine_.Step();
      EXPECT_EQ(Input_GetButton(game, pad_input::kLeftTrigger), c.pressed) << c.pull;
      EXPECT_EQ(Input_GetButtonDown(game, pad_input::kLeftTrigger), c.pressed) << c.pull;
      EXPECT_FALSE(Input_GetButtonUp(game, pad_input::kLeftTrigger)) << c.pull;
    }
  }
  EXPECT_FALSE(Input_GetButton(game, pad_input::kRightTrigger));
}

TEST_F(PadButtonsTest, AfterAConfirmTheButtonsReadAsReleased) {
  engine_->input().SetPadButton(engine::JoystickButton::kA, true);
  engine_.Step();
  ASSERT_TRUE(Input_GetButton(game, pad_input::kA));
  // No Step follows, so the same held button changes its answer through this value alone. Up turns
  // true although the engine's button is still down.
  game.sys_key_clr_time = 1;
  EXPECT_FALSE(Input_GetButton(game, pad_input::kA));
  EXPECT_FALSE(Input_GetButtonDown(game, pad_input::kA));
  EXPECT_TRUE(Input_GetButtonUp(game, pad_input::kA));
}

TEST_F(DesktopPadButtonsTest, TheKeyboardStandsInForThePad) {
  EXPECT_EQ(GetPlatformPrefix(game), "");
  EXPECT_EQ(game.ama_key_str_back, "");
  struct Case {
    Key key;
    int input;
  };
  const Case cases[] = {{Key::kUp, pad_input::kUp},
                        {Key::kDown, pad_input::kDown},
                        {Key::kRight, pad_input::kRight},
                        {Key::kLeft, pad_input::kLeft},
                        {Key::kA, pad_input::kA},
                        {Key::kB, pad_input::kB},
                        {Key::kX, pad_input::kX},
                        {Key::kR, 8},
                        {Key::kL, 9},
                        {Key::kP, pad_input::kLeftTrigger},
                        {Key::kM, pad_input::kRightTrigger},
                        {Key::kH, 12}};
  // With this value set, presses must still read as pressed, unlike in the pad test above.
  game.sys_key_clr_time = 2;  // not applied here
  for (const Case& c : cases) {
    engine_->input().SetKey(c.key, true);
    engine_.Step();
    EXPECT_TRUE(Input_GetButton(game, c.input)) << c.input;
    EXPECT_TRUE(Input_GetButtonDown(game, c.input)) << c.input;
    EXPECT_FALSE(Input_GetButtonUp(game, c.input)) << c.input;
    // Each key is let go before the next row. Up is read one frame after the release.
    engine_->input().SetKey(c.key, false);
    engine_.Step();
    EXPECT_FALSE(Input_GetButton(game, c.input)) << c.input;
    EXPECT_TRUE(Input_GetButtonUp(game, c.input)) << c.input;
  }
  // These three keys, held together, give neither the Y button nor a sideways stick value.
  for (const Key key : {Key::kY, Key::kZ, Key::kV}) engine_->input().SetKey(key, true);
  engine_.Step();
  EXPECT_FALSE(Input_GetButton(game, pad_input::kY));
  EXPECT_EQ(get_ana_key_x(game), 0);

  engine_->input().TurnWheel(1);
  engine_.Step();
  EXPECT_TRUE(Input_GetButton(game, pad_input::kUp));
  EXPECT_FALSE(Input_GetButton(game, pad_input::kDown));
}

// Like the desktop, this platform has an empty prefix, but its name is kept in ama_key_str_back,
// which stays empty there.
TEST(PadPlatformTest, AnotherPlatformIsRememberedOnce) {
  TestEngine engine({}, OnPlatform("Linux"));
  auto game = std::make_unique<gameSystem>();
  EXPECT_EQ(GetPlatformPrefix(*game), "");
  EXPECT_EQ(game->ama_key_str_back, "Linux");
}

}  // namespace
}  // namespace cathedrion
