/*
 * Checks the calls between the game and its device: which ones reach a device class, which are
 * answered on the spot, and which follow the device's settings. The first tests share the game
 * fixture and compare the engine's log of device calls in order. The parameterised test builds its
 * own engine for each device.
 */
#include <gmock/gmock.h>

#include <array>

#include "platform/device/services.h"
#include "shell/title/title_screen.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BridgeTest = GameTest;

// The log covers both calls together: one construction, then two closings. The second release
// still sends its closing although IsAdOpen is already false.
TEST_F(BridgeTest, ClosingTheNewsMakesItFirstAndAlwaysClosesIt) {
  game.IsAdOpen = true;
  Binding::news_release2(game);
  EXPECT_FALSE(game.IsAdOpen);
  Binding::news_release(game);
  EXPECT_THAT(engine_->device_calls(), ElementsAre(HasSubstr("vornaAdvPop.<init>(currentActivity"),
                                                   HasSubstr("vornaAdvPop.adv_view_off()"),
                                                   HasSubstr("vornaAdvPop.adv_view_off()")));
}

TEST_F(BridgeTest, ThePrivacyPageOrTheConsentResetOpensWithTheActivity) {
  Binding::showPrivacyPolicy(0);
  Binding::showPrivacyPolicy(1);
  Binding::showPrivacyPolicy(2);
  EXPECT_THAT(engine_->device_calls(),
              ElementsAre(HasSubstr("EulaActivity2.showPrivacyPolicy(currentActivity)"),
                          HasSubstr("ConsentActivity.showResetConsentMessage(currentActivity)"),
                          HasSubstr("ConsentActivity.showResetConsentMessage(currentActivity)")));
}

TEST_F(BridgeTest, TheFixedAnswersOfThisPlatform) {
  EXPECT_EQ(Binding::model_name_get(), "Android");
  EXPECT_FALSE(Binding::galaxy_chk());
  EXPECT_EQ(Binding::get_sdcard_path(), "");
  std::array<int64_t, 3> heap{7, 8, 9};
  EXPECT_EQ(Binding::get_used_heap(heap), 0);
  EXPECT_THAT(heap, ElementsAre(7, 8, 9));
  // The Binding function opens nothing, as the empty log below shows; the free function of the
  // same name does make a device call.
  EXPECT_EQ(Binding::jump_web_page2("https://a", "https://b"), 0);
  EXPECT_EQ(get_banner_height(), 50);
  EXPECT_EQ(Binding::ver_str_get(), "1.0.0");
  EXPECT_THAT(engine_->device_calls(), ElementsAre());
}

TEST_F(BridgeTest, TheTitleOpensAWebPageAndAnswersNought) {
  EXPECT_EQ(jump_web_page2("https://example.com/a", "https://example.com/b"), 0);
  EXPECT_THAT(engine_->device_calls(), ElementsAre(HasSubstr("https://example.com/a")));
}

struct Device {
  int version_code;
  float density;
  const char* version;
  int banner;
};

class BridgeDeviceTest : public testing::TestWithParam<Device> {};

TEST_P(BridgeDeviceTest, TheVersionTextAndTheBannerFollowTheDevice) {
  engine::Settings settings;
  settings.device.version_code = GetParam().version_code;
  settings.device.density = GetParam().density;
  TestEngine engine({}, settings);
  EXPECT_EQ(Binding::ver_str_get(), GetParam().version);
  EXPECT_EQ(get_banner_height(), GetParam().banner);
  EXPECT_EQ(get_apk_ver(), GetParam().version_code);
}

// The code's last two digits become the second and third parts of the version and the rest the
// first, so 7 gives 0.0.7. The banner is 50 times the density, rounded to nearest: 2.625 gives
// 131.25, so 131, and 0.75 gives 37.5, so 38.
INSTANTIATE_TEST_SUITE_P(Devices, BridgeDeviceTest,
                         testing::Values(Device{105, 1.5f, "1.0.5", 75},
                                         Device{1234, 2.0f, "12.3.4", 100},
                                         Device{123, 2.625f, "1.2.3", 131},
                                         Device{7, 0.75f, "0.0.7", 38}));

}  // namespace
}  // namespace cathedrion
