/*
 * Input events go into the engine's feed, directly or translated from SDL, and after a step the
 * tests read what a game would see. Touches, buttons and axes are asserted as the state of one
 * step, not of the moment at which the event came in. The window tests need no engine and check
 * plain arithmetic.
 */
#include <SDL.h>

#include "engine/backend/desktop.h"
#include "engine/backend/sdl_input.h"
#include "engine/graphics/input_field.h"
#include "engine/system/input.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using InputTest = cathedrion::EngineTest;

TEST_F(InputTest, AClickBetweenTwoStepsStillShowsEachPhase) {
  // Three events come before the first step, and each step still shows one phase, so a quick tap
  // is not lost. The pointer id 7 shows as finger 0.
  engine_->input().PointerDown(7, {10, 20});
  engine_->input().PointerMove(7, {30, 20});
  engine_->input().PointerUp(7, {30, 20});
  for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kEnded}) {
    Step();
    ASSERT_EQ(Touches().size(), 1);
    EXPECT_EQ(Touches()[0].phase, phase);
    EXPECT_EQ(Touches()[0].finger_id, 0);
  }
  Step();
  EXPECT_TRUE(Touches().empty());
}

TEST_F(InputTest, KeyboardAndPadShareTheNamedControls) {
  InputFeed& feed = engine_->input();
  // Pressed and released before the same step, the key is down in the first step and up in the
  // second.
  feed.SetKey(Key::kReturn, true);
  feed.SetKey(Key::kReturn, false);
  feed.SetKey(Key::kLeft, true);
  feed.SetPadAxis(PadAxis::kStickY, 0.1f);
  Step();
  EXPECT_TRUE(ButtonDown("AndroidAButton") && JoystickDown(JoystickButton::kA));
  EXPECT_FALSE(ButtonDown("AButton"));
  EXPECT_EQ(Axis("AndroidDpadX"), -1);
  EXPECT_EQ(Axis("AndroidLeftStickY"), 0);
  Step();
  EXPECT_TRUE(ButtonUp("AndroidAButton"));

  feed.SetPadButton(JoystickButton::kBack, true);
  Step();
  EXPECT_TRUE(KeyDown(Key::kEscape));
}

TEST_F(InputTest, AFieldTakesTheKeyboardWhileItIsEdited) {
  InputField& field = *CreateObject("field")->Add<InputField>();
  int endings = 0;
  field.on_end_edit = [&] { ++endings; };
  field.Activate();
  engine_->input().SetKey(Key::kZ, true);
  // The backspace takes the whole surrogate pair, the newline ends the edit, and the x after it is
  // dropped.
  engine_->input().Type(u"アz𠮷\b\nx");
  Step();
  EXPECT_FALSE(ButtonHeld("AndroidAButton"));
  EXPECT_EQ(field.text, u"アz");
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(IsTextEntryOn());
}

TEST_F(InputTest, APadCanBePluggedInAndPulledOut) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  {
    SdlInput input;
    const auto pump = [&] {
      for (SDL_Event event; SDL_PollEvent(&event);)
        input.Translate(event, {{1, 1}, {1, 1}}, engine_->input());
      Step();
    };
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    pump();
    ASSERT_GE(JoystickCount(), 1);

    // SDL finds a pad by instance id only once it is opened, so the pump above has to run first.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
    pump();
    EXPECT_TRUE(ButtonDown("AndroidYButton"));
    EXPECT_EQ(Axis("AndroidDpadY"), 1);
    EXPECT_EQ(Axis("AndroidLeftStickY"), -1);

    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_FALSE(ButtonHeld("AndroidYButton"));
    EXPECT_EQ(Axis("AndroidDpadY"), 0);
  }
  SDL_Quit();
}

TEST(Window, MapsTheMouseThroughTheBars) {
  const Letterbox box({2000, 320}, {1136, 640});
  // The scale is 320 / 640 = 0.5, so the area is 568 wide with bars of (2000 - 568) / 2 = 716.
  // Mouse y is turned over: (320 - 240) * 2 = 160.
  EXPECT_EQ(box.area, (Size{568, 320}));
  EXPECT_EQ(box.ToScreen({716, 0}), (Vec2{0, 640}));
  EXPECT_EQ(box.ToScreen({1000, 240}), (Vec2{568, 160}));
}

TEST(Window, AReducedResolutionKeepsTheDesignLines) {
  constexpr Size kScreen{1920, 1080}, kReduced{1280, 720};
  EXPECT_EQ(RenderSize(kScreen, kScreen, kReduced), kReduced);
  EXPECT_EQ(RenderSize({1280, 720}, kScreen, kReduced).height, 640);
  EXPECT_EQ(RenderSize({640, 360}, kScreen, kReduced).height, 360);
}

}  // namespace
}  // namespace engine
