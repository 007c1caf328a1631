#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/input_field.h"
#include "engine/scene/object.h"
#include "engine/system/input.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

// The rename page of the status screen, on the design screen and on a wide one with a margin.
class NameFieldPlace : public testing::TestWithParam<engine::Size> {
 protected:
  NameFieldPlace() : driver_({.device = {.screen = GetParam()}}) {
    playtest::RunScript(driver_, R"(until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 13
until text "魔界。"
set var 1 200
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
wait 10
press 24
wait 30)",
                        "rename page");
  }

  playtest::Driver driver_;
  gameSystem& game = driver_.game();
};

// A touch player opens the keyboard by tapping the field.
TEST_P(NameFieldPlace, ATapInTheMiddleOfTheFieldOpensTheKeyboard) {
  ASSERT_TRUE(TextInput::IsInstanceCreate(game));
  driver_.Tap({372, 496});
  driver_.Step(10);
  EXPECT_TRUE(engine::IsTextEntryOn());
}

// The field stands under the hint "※名前は最大５文字まで", centred on x 372 of the sheet, from 223
// to 523 of the design screen, on any display.
TEST_P(NameFieldPlace, TheFieldIsCentredUnderTheHint) {
  ASSERT_TRUE(TextInput::IsInstanceCreate(game));
  ASSERT_TRUE(driver_.Shows(u"※名前は最大５文字まで"));
  auto* field = TextInput::Object(game)->GetInTree<engine::InputField>();
  ASSERT_NE(field, nullptr);
  const engine::Rect box = field->WorldBox();
  EXPECT_NEAR(box.x + box.width / 2, 372 + game.draw_ofx, 1)
      << "in the 2D camera's units, where the sheet is drawn from x = draw_ofx";
}

INSTANTIATE_TEST_SUITE_P(Sizes, NameFieldPlace,
                         testing::Values(engine::Size{1136, 640}, engine::Size{2160, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace cathedrion
