#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "engine/system/files.h"
#include "platform/device/ads.h"
#include "platform/device/consent.h"
#include "platform/device/notifications.h"
#include "platform/device/permissions.h"
#include "platform/device/screenshots.h"
#include "platform/device/services.h"
#include "platform/device/sharing.h"
#include "platform/files/download.h"
#include "platform/files/records.h"
#include "platform/files/resources.h"
#include "platform/sound/sound_driver.h"
#include "shell/globals.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using DeviceTest = GameTest;

TEST_F(DeviceTest, TheBuiltBundlesMatchTheirDigestsAndHoldTheMusic) {
  game.mem_path = CATHEDRION_DATA_DIR "/bundles/";
  for (int bundle = 0; bundle < kBundleCount; ++bundle) {
    EXPECT_TRUE(
        chk_md5(game.mem_path + BundleFileName(bundle), game.mem_path + DigestFileName(bundle)))
        << bundle;
  }
  for (int no = 0; no <= music::kFinale; ++no) {
    EXPECT_TRUE(engine::Bundle::Open(get_bgm_bundle_name(game, no))
                    ->LoadAudioClip(GTbl::sample_table[no].name))
        << no;
  }
  EXPECT_EQ(get_data_bundle_name(game, "set1_149"), game.mem_path + "data42.bin");
  // Bundles moved to external storage are looked up there.
  game.storage_mode = 1;
  game.sdcard_path = "/external/";
  EXPECT_EQ(get_data_bundle_name(game, "set1_149"), "/external/data42.bin");
  EXPECT_EQ(get_bgm_bundle_name(game, 5), "/external/data01.bin");
  game.storage_mode = 0;
}

TEST_F(DeviceTest, AListedAssetIsReadOnlyFromItsBundle) {
  std::array<int8_t, 4> data{};
  ASSERT_TRUE(engine::LoadBytes("set_009"));
  game.mem_path = Binding::get_mem_path();
  EXPECT_EQ(file_read(game, "set_009", data, 0, 4), -1);
  EXPECT_EQ(file_read(game, "sjis", data, 3, 100), 1);

  game.mem_path = CATHEDRION_DATA_DIR "/bundles/";
  EXPECT_EQ(file_read(game, "set_009.png", data, 0, 4), 4);
  EXPECT_EQ(engine::AsText(engine::AsBytes(data)), "\x89PNG");
}

TEST_F(DeviceTest, TheVersionCodeIsLoggedAsAnError) {
  const int code = Binding::AndroidVersion::GetVersionCode();
  EXPECT_THAT(engine_.errors(), testing::Contains("### Version=" + std::to_string(code)));
}

TEST_F(DeviceTest, TheNewsTogglesAndIsMadeOnce) {
  Binding::news_req(game, 10, 100);
  Binding::news_req(game, 10, 100);
  EXPECT_THAT(engine_->device_calls(),
              ElementsAre(HasSubstr("<init>"), HasSubstr("26"), HasSubstr("adv_view_off")));
}

// The reminders go to the plug-in as three lists: titles, messages and delays in seconds.
TEST_F(DeviceTest, TheRemindersArePassedAsThreeLists) {
  FirebaseMessaging::almOn();
  EXPECT_THAT(
      engine_->device_calls(),
      ElementsAre(EndsWith(".almOn(currentActivity, [カテドリオン, カテドリオン, カテドリオン], "
                           "[冒険が君を待っている！, 冒険が君を待っている！, "
                           "冒険が君を待っている！], [259200, 604800, 2678400])")));
}

TEST_F(DeviceTest, AMovieKeepsItsShapeUnlessStretched) {
  Wk.mv_req_flg = Wk.mv_nexus_flg = 0;
  play_movie("opening.mp4");
  Wk.mv_nexus_flg = 1;
  play_movie("opening.mp4");
  Wk.mv_nexus_flg = 0;
  EXPECT_EQ(Wk.mv_req_flg, 1);
  Wk.mv_req_flg = 0;
  EXPECT_THAT(engine_->device_calls(),
              ElementsAre(HasSubstr("opening.mp4, black, ends on a touch, filled in shape"),
                          HasSubstr("stretched")));
}

TEST_F(DeviceTest, ARequestedActionRunsOnce) {
  RunRequestedPermissionAction(game);
  EXPECT_FALSE(engine::FindObject("RuntimePermissionHelper"));
  int runs = 0;
  RuntimePermissionHelper::RequestedAction(game, [&] { ++runs; });
  RunRequestedPermissionAction(game);
  RunRequestedPermissionAction(game);
  EXPECT_EQ(runs, 1);
}

TEST_F(DeviceTest, GrantingInThePermissionWindowAsksForTheScreenshot) {
  game.share_updateFlag = game.permissionWindowFlag = true;
  app.joyTrg = _KEY_DIR_11;
  share_update(game);
  EXPECT_FALSE(game.permissionWindowFlag);
  EXPECT_EQ(app.share_req_wait, 1);
  EXPECT_EQ(app.joyTrg, 0);
}

TEST_F(DeviceTest, ScreenshotsAreTakenOneAtATimeListedAndDeleted) {
  ScreenShotManager* manager = ScreenShotManager::Create("album");
  manager->OnScreenShot();
  Step();
  manager->OnScreenShot();
  Step(70);
  ASSERT_EQ(manager->Path().size(), 1u);
  EXPECT_TRUE(manager->onCaptureFlag);
  EXPECT_EQ(manager->ReadTexture(manager->GetPath(0))->width(), kScreenWidth);
  EXPECT_THAT(engine_->device_calls(),
              ElementsAre(HasSubstr("StartActivityIndicator"), HasSubstr("StopActivityIndicator")));

  manager->Delete(manager->Path()[0]);
  manager->ResumeCheck();
  EXPECT_TRUE(manager->share_resume_changed);
  EXPECT_THAT(manager->Path(), ElementsAre());
}

// Advertisements stay off on this machine; on a device that offers them every trigger counts in its
// own element of the system save, and reaching its threshold shows one and starts the count again.
TEST_F(DeviceTest, AdTriggersCountToTheirThresholds) {
  auto& counters = app.sys_save;
  InitVornaAds(game);
  CreateVornaAds(game);
  EXPECT_FALSE(game.m_IsEnableAds);
  EXPECT_FALSE(ResultRequestShowVornaAds(game));
  EXPECT_EQ(counters[sys::kAdCounters], 0);

  game.m_IsEnableAds = true;
  using Request = bool (*)(gameSystem&);
  for (const auto& [request, trigger] : {std::pair<Request, int>{ResultRequestShowVornaAds, 0},
                                         {MovedPieceRequestShowVornaAds, 1},
                                         {TitleRequestShowVornaAds, 3},
                                         {TboxChgRequestShowVornaAds, 4},
                                         {FloorChgRequestShowVornaAds, 5}}) {
    counters[sys::kAdCounters + trigger] = 0;
    EXPECT_TRUE(request(game)) << trigger;
    EXPECT_EQ(game.m_PhaseVornaAds, ad_phase::kShowing) << trigger;
    EXPECT_EQ(counters[sys::kAdCounters + trigger], 0) << trigger;
    // Nothing counts while it is up.
    EXPECT_FALSE(request(game)) << trigger;
    UpdateVornaAds(game);
    EXPECT_EQ(game.m_PhaseVornaAds, ad_phase::kStopped) << trigger;
  }

  // The map warp has no advertisement of its own: it counts to 8 before the first show, then to 6.
  const auto warps_to_wrap = [&] {
    int warps = 0;
    do {
      EXPECT_TRUE(RequestShowVornaAds(game, TypeVornaAds::MapWarp));
      ++warps;
    } while (counters[sys::kAdCounters + 2] != 0 && warps < 20);
    EXPECT_EQ(game.m_PhaseVornaAds, ad_phase::kStopped);
    return warps;
  };
  game.ad_shown_once = false;
  EXPECT_EQ(warps_to_wrap(), 8);
  game.ad_shown_once = true;
  EXPECT_EQ(warps_to_wrap(), 6);
  // A damaged count starts again from none.
  counters[sys::kAdCounters + 2] = -100;
  RequestShowVornaAds(game, TypeVornaAds::MapWarp);
  EXPECT_EQ(counters[sys::kAdCounters + 2], 1);
}

// Both consent screens are the publisher's, opened with the activity; with no terms object the
// version is empty and an agreement is recorded only by the game.
TEST_F(DeviceTest, TheConsentScreensAreOpenedWithTheActivity) {
  EXPECT_FALSE(eulaCheck());
  EXPECT_EQ(eulaVer(game), u"");
  eulaCheckOK(game);
  EXPECT_THAT(engine_->device_calls(), ElementsAre());
  eulaView();
  eulaReset();
  EXPECT_THAT(engine_->device_calls(),
              ElementsAre("game.vorna.eula2.ConsentActivity.showchoiceDialogView(currentActivity)",
                          "game.vorna.eula2.ConsentActivity.showResetConsentMessage("
                          "currentActivity)"));
}

TEST_F(DeviceTest, TheSignInOptionIsReadFromTheStoredSystemSave) {
  game.mem_path = Binding::get_mem_path();
  EXPECT_EQ(auto_sign_in_chk(game), 0);
  SystemSave stored{};
  for (const int value : {1, 0, 5}) {
    stored[sys::kSpareOption25] = static_cast<int8_t>(value);
    ASSERT_EQ(setRecord(game, record::kSystem, stored, kSystemSaveSize), kSystemSaveSize);
    EXPECT_EQ(auto_sign_in_chk(game), value);
  }
}

// The push topic is the package name in dashes, and only once analytics are ready; the reminders
// are cancelled through the class that schedules them, and the analytics hooks call nothing.
TEST_F(DeviceTest, ThePushTopicWaitsForAnalyticsAndTheRemindersAreCancelled) {
  game.topic_code = "kept";
  FirebaseMessaging::topicOn(game);
  EXPECT_EQ(game.topic_code, "kept");
  EXPECT_FALSE(FirebaseMessaging::analytics_init_get(game));
  game.analytics_init = true;
  EXPECT_TRUE(FirebaseMessaging::analytics_init_get(game));
  FirebaseMessaging::topicOn(game);
  EXPECT_EQ(game.topic_code, "game-cathedrion");

  FirebaseMessaging::topicOff();
  FirebaseMessaging::fb_analytics_set(1);
  FirebaseMessaging::fb_analytics_send("start");
  FirebaseMessaging::fb_analytics_send("start", "label", 3);
  FirebaseMessaging::almOff();
  EXPECT_THAT(engine_->device_calls(),
              ElementsAre("game.vorna.support.localNotification.almOff(currentActivity)"));
}

// The push and reminder component may sit on a scene object and be found there; waking it up
// and running it does nothing, even with analytics ready.
TEST_F(DeviceTest, ThePushComponentSitsOnAnObjectAndDoesNothingOfItsOwn) {
  game.analytics_init = true;
  game.topic_code = "kept";
  engine::SceneObject* object = engine::CreateObject("Messaging");
  auto* messaging = object->Add<FirebaseMessaging>();
  Step(2);
  EXPECT_EQ(object->Get<FirebaseMessaging>(), messaging);
  EXPECT_EQ(engine::FindComponent<FirebaseMessaging>("Messaging"), messaging);
  EXPECT_TRUE(messaging->IsRunning());
  EXPECT_EQ(game.topic_code, "kept");
  EXPECT_THAT(engine_->device_calls(), ElementsAre());
}

// The terms bridge asks nothing before its library object is made, and makes it once.
TEST_F(DeviceTest, TheTermsBridgeMakesItsLibraryOnce) {
  auto* terms = engine::CreateObject("Terms")->Add<vornaEulaOvrum>();
  EXPECT_EQ(terms->eulaVer(), u"");
  EXPECT_FALSE(terms->eulaCheck());
  terms->eulaCheckOK();
  EXPECT_THAT(engine_->device_calls(), ElementsAre());
  terms->eulaInit();
  terms->eulaInit();
  terms->eulaVer();
  terms->eulaCheck();
  terms->eulaCheckOK();
  terms->eulaView();
  EXPECT_THAT(engine_->device_calls(),
              ElementsAre(EndsWith("vornaEulaClass.<init>(currentActivity)"),
                          EndsWith("vornaEulaClass.EulaVerCheck()"),
                          EndsWith("vornaEulaClass.EulaUpCheck()"),
                          EndsWith("vornaEulaClass.EulaUpCheckOK()"),
                          EndsWith("EulaActivity.showEula(currentActivity)")));
}

}  // namespace
}  // namespace cathedrion
