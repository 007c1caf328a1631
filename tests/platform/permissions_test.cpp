/*
 * Checks which permission requests and settings calls the helper makes at a given Android system
 * level. The helper's functions are static and take no engine, so each test starts one with the
 * level in its settings and then compares the text of the device calls it recorded.
 */
#include <gmock/gmock.h>

#include "platform/device/permissions.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;
using Helper = RuntimePermissionHelper;

engine::Settings AtLevel(int sdk_level) {
  engine::Settings settings;
  settings.device.sdk_level = sdk_level;
  return settings;
}

constexpr std::string_view kBothAsked =
    "currentActivity.requestPermissions(android.permission.READ_EXTERNAL_STORAGE, "
    "android.permission.WRITE_EXTERNAL_STORAGE, 0)";

// Level 22 makes no call, 23 and 24 ask for the permission passed in, and from 25 both storage
// permissions are asked for instead, so "album" no longer appears in the call.
TEST(PermissionsTest, TheSystemLevelDecidesWhatIsAskedFor) {
  struct Case {
    int level;
    bool m, o, ten;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {22, false, false, false, {}},
      {23, true, false, false, {"currentActivity.requestPermissions(album, 0)"}},
      {24, true, false, false, {"currentActivity.requestPermissions(album, 0)"}},
      {25, true, true, false, {std::string(kBothAsked)}},
      {28, true, true, false, {std::string(kBothAsked)}},
      {29, true, true, true, {std::string(kBothAsked)}},
  };
  for (const Case& c : cases) {
    // A new engine for each row brings its level into force and starts with an empty list of
    // calls.
    TestEngine engine({}, AtLevel(c.level));
    EXPECT_EQ(Helper::IsAndroidMOrGreater(), c.m) << c.level;
    EXPECT_EQ(Helper::IsAndroidO(), c.o) << c.level;
    EXPECT_EQ(Helper::IsAndroid10(), c.ten) << c.level;
    // This holds at every level in the table, even before anything has been requested.
    EXPECT_TRUE(Helper::HasPermission("album")) << c.level;
    EXPECT_TRUE(Helper::shouldShowRequestPermissionRationale()) << c.level;
    Helper::RequestPermission({"album"});
    EXPECT_EQ(engine->device_calls(), c.calls) << c.level;
  }
}

TEST(PermissionsTest, TheSettingsPageIsThisApplicationsOwn) {
  TestEngine engine({}, AtLevel(33));
  EXPECT_EQ(Helper::GetActivety(), "currentActivity");
  Helper::OpenApplicationSetting();
  // The list must hold exactly this one call, so GetActivety above may not record one.
  EXPECT_THAT(engine->device_calls(),
              ElementsAre("currentActivity.startActivity(android.settings.APPLICATION_DETAILS_"
                          "SETTINGS, package:game.cathedrion, android.intent.category.DEFAULT, "
                          "268435456)"));
}

}  // namespace
}  // namespace cathedrion
