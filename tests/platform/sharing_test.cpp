/*
 * Exercises the path from a request for a screenshot to the stored picture: the camera button, the
 * permission window, the share icon and menu, the capture into a texture slot and the manager that
 * keeps the screenshots. Most tests set fields on the fixture's game and app, call one function
 * and read the same fields back, so the state is the interface under test. The manager tests also
 * step the engine, because a capture finishes over several frames. The last test builds its own
 * engine, as it needs another platform setting.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/graphics/texture.h"
#include "engine/system/files.h"
#include "platform/device/screenshots.h"
#include "platform/device/sharing.h"
#include "platform/sound/sound_ids.h"
#include "shell/vocabulary/phase.h"
#include "shell/vocabulary/system_save.h"
#include "shell/vocabulary/variables.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using SharingTest = GameTest;

TEST_F(SharingTest, TheCameraButtonAsksForAScreenshotAndEndsTheSparkles) {
  OnCameraButton(game);
  EXPECT_EQ(app.share_req_wait, 1);
  EXPECT_EQ(game.star_efe_destroy, 2);
}

// With the permission already held, the result matches the camera button's: one pending request
// and the sparkle value at 2. The saved "asked" entry must stay 0, since no question was put to
// the player.
TEST_F(SharingTest, AHeldPermissionTakesTheScreenshotWithoutMarkingTheQuestion) {
  share_update_Android(game);
  EXPECT_EQ(app.share_req_wait, 1);
  EXPECT_EQ(game.star_efe_destroy, 2);
  EXPECT_EQ(game.plyKeepSe, sound::kDecide);
  EXPECT_EQ(app.sys_save[sys::kSharePermissionAsked], 0);
}

TEST_F(SharingTest, TheShareIconIsDimmedWhileAnythingElseHoldsTheScreen) {
  struct Case {
    const char* what;
    std::function<void(gameSystem&, GameLib&)> set;
    bool dimmed;
  };
  const Case cases[] = {
      {"nothing", [](gameSystem&, GameLib&) {}, false},
      {"menu open", [](gameSystem&, GameLib& a) { a.menuOpenFlg = true; }, true},
      {"battle", [](gameSystem&, GameLib& a) { a.battle_flg = true; }, true},
      {"phase 41", [](gameSystem&, GameLib& a) { a.gamPha = static_cast<Phase>(41); }, true},
      {"phase 83", [](gameSystem&, GameLib& a) { a.gamPha = static_cast<Phase>(83); }, true},
      {"phase 87", [](gameSystem&, GameLib& a) { a.gamPha = static_cast<Phase>(87); }, true},
      {"phase 89", [](gameSystem&, GameLib& a) { a.gamPha = static_cast<Phase>(89); }, true},
      {"phase 88", [](gameSystem&, GameLib& a) { a.gamPha = static_cast<Phase>(88); }, false},
      {"phase 13", [](gameSystem&, GameLib& a) { a.gamPha = Phase::kField; }, false},
      {"shop request", [](gameSystem&, GameLib& a) { a.scr_hensu[var::kShopRequest] = 1; }, true},
      {"shop request negative",
       [](gameSystem&, GameLib& a) { a.scr_hensu[var::kShopRequest] = -1; }, true},
      {"half time", [](gameSystem&, GameLib& a) { a.shareIconHalfTime = 1; }, true},
      {"save closed", [](gameSystem&, GameLib& a) { a.scut_save_flg = 1; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The app is shared by the whole table, so each round restores the bright state first.
    // Otherwise "menu open" would keep the icon dimmed in the later "phase 88" case, which expects
    // false.
    app.menuOpenFlg = false;
    app.battle_flg = false;
    app.gamPha = Phase::kField;
    app.scr_hensu[var::kShopRequest] = 0;
    app.shareIconHalfTime = 0;
    app.scut_save_flg = 0;
    c.set(game, app);
    EXPECT_EQ(IsShareIconHalfAlpha(game), c.dimmed);
  }
}

TEST_F(SharingTest, LeavingTheShareMenuReturnsAndFreesItsPictures) {
  screen_capture(game);
  // The captured texture is borrowed to fill the menu's three slots. They must hold something
  // before the call, or the checks for empty slots below would pass without anything being freed.
  for (int slot : {21, 22, 23}) {
    game.tex_tbl[slot] = game.tex_tbl[198];
    game.isTexLoadSuccess[slot] = true;
  }
  game.shared_data.key_spr_not_draw = 1;
  app.bk_gamPha = Phase::kField;
  app.gamPha = static_cast<Phase>(87);
  app.share_album_mode_flag = true;
  menu_share_ret(game);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 0);
  EXPECT_EQ(app.gamPha, Phase::kField);
  EXPECT_FALSE(app.share_album_mode_flag);
  EXPECT_EQ(app.not_flip_cnt, 1);
  for (int slot : {21, 22, 23}) {
    EXPECT_FALSE(game.isTexLoadSuccess[slot]) << slot;
    EXPECT_FALSE(game.tex_tbl[slot]) << slot;
  }
}

TEST_F(SharingTest, TheScreenIsCapturedIntoSlot198AndFreed) {
  screen_capture(game);
  ASSERT_TRUE(game.tex_tbl[198]);
  EXPECT_TRUE(game.isTexLoadSuccess[198]);
  EXPECT_EQ(game.tex_width[198], 1136);
  EXPECT_EQ(game.tex_height[198], 640);
  screen_capture_delete(game);
  EXPECT_FALSE(game.tex_tbl[198]);
  EXPECT_FALSE(game.isTexLoadSuccess[198]);
}

TEST_F(SharingTest, TheWindowStepDoesNothingUnlessStartedAndOpen) {
  app.joyTrg = 1;
  share_update(game);
  EXPECT_EQ(app.joyTrg, 1);
  // Started but with no window open: the step uses up the start flag and still leaves the key
  // press for others to read.
  game.share_updateFlag = true;
  share_update(game);
  EXPECT_FALSE(game.share_updateFlag);
  EXPECT_EQ(app.joyTrg, 1);
}

TEST_F(SharingTest, TheWindowTogglesItsButtonsAndRefusesWithTheOther) {
  game.permissionWindowFlag = true;
  game.permissionWindowSel = 0;
  game.share_updateFlag = true;
  // All three key fields are filled so that the zeros checked after the step prove that the window
  // swallowed the input.
  app.joyTrg = _KEY_DIR_RIGHT;
  app.joyCnt = _KEY_DIR_RIGHT;
  app.joy = _KEY_DIR_RIGHT;
  share_update(game);
  EXPECT_TRUE(game.permissionWindowFlag);
  EXPECT_EQ(game.permissionWindowSel, 1);
  EXPECT_EQ(game.plyKeepSe, sound::kCursor);
  EXPECT_EQ(app.joy, 0);
  EXPECT_EQ(app.joyCnt, 0);

  // The start flag is raised again for the second step. Selection is now 1, so the decide key
  // refuses: the window closes, the selection goes back to 0 and no screenshot request is left
  // waiting.
  game.share_updateFlag = true;
  app.joyTrg = _KEY_DIR_10;
  share_update(game);
  EXPECT_FALSE(game.permissionWindowFlag);
  EXPECT_EQ(game.permissionWindowSel, 0);
  EXPECT_EQ(app.share_req_wait, 0);
}

TEST_F(SharingTest, TheManagerDeletesFromAPlaceOnAndForgetsACaptureOnReturnToTheTitle) {
  ScreenShotManager* manager = ScreenShotManager::Create("album");
  for (int i = 0; i < 3; ++i) {
    manager->OnScreenShot();
    // Gives each capture time to finish before the next one begins, so that three separate names
    // are listed.
    Step(70);
  }
  // Asserted rather than expected, because the lines below index the list and would read past its
  // end if it were empty.
  ASSERT_EQ(manager->Path().size(), 3u);
  for (const std::string& name : manager->Path()) {
    EXPECT_EQ(name.rfind("album", 0), 0u) << name;
    EXPECT_EQ(name.size(), 5u + 17u) << name;
  }
  EXPECT_EQ(manager->GetPath(0), manager->Path()[0]);
  EXPECT_TRUE(manager->GetImageUri(manager->Path()[0]));
  EXPECT_FALSE(manager->GetImageUri("missing"));
  EXPECT_FALSE(manager->ReadTexture("missing"));
  // Copied by value, so the name stays valid for comparison after the deletion changes the list.
  std::string first = manager->Path()[0];
  // Deletes from the given index to the end: with three entries, 1 removes the second and third
  // and keeps the first.
  manager->Delete(1);
  EXPECT_THAT(manager->Path(), testing::ElementsAre(first));
  manager->ResumeCheck();
  EXPECT_FALSE(manager->share_resume_changed);
  manager->LoadScreenShot();
  EXPECT_EQ(manager->share_offset, 1);
  manager->AllDelete();
  EXPECT_TRUE(manager->Path().empty());
  manager->LoadScreenShot();
  EXPECT_EQ(manager->share_offset, 0);

  manager->OnScreenShot();
  // A single step leaves the capture unfinished when the title is reached. The manager must drop
  // its flag and count at once and not raise them again during the next 70 steps, though the
  // picture itself is still listed. The list was emptied above, so its one entry is this capture.
  Step();
  manager->OnTitleBack();
  EXPECT_FALSE(manager->onCaptureFlag);
  EXPECT_EQ(manager->captureFinishCount, 0);
  Step(70);
  EXPECT_FALSE(manager->onCaptureFlag);
  EXPECT_EQ(manager->captureFinishCount, 0);
  EXPECT_EQ(manager->Path().size(), 1u);
}

TEST_F(SharingTest, LinearColoursAreTurnedToGammaWithAlphaKept) {
  EXPECT_FALSE(ScreenShotManager::CheckColorSpace());
  // Two RGBA pixels, so bytes 3 and 7 are alpha and must come through unchanged. With a gamma of
  // about 2.2, 128 becomes 255 * (128/255)^(1/2.2), about 186, and 64 becomes about 136. The ends
  // 0 and 255 map to themselves, and the tolerance of 2 allows for rounding or a slightly
  // different curve.
  engine::Image image{.width = 2, .height = 1, .rgba = {0, 128, 255, 77, 64, 64, 64, 200}};
  engine::TexturePtr texture = engine::Texture::FromImage(image);
  ScreenShotManager::LinerToGammaSpace(*texture);
  const engine::Image& out = texture->Pixels();
  EXPECT_EQ(out.rgba[0], 0);
  EXPECT_NEAR(out.rgba[1], 186, 2);
  EXPECT_EQ(out.rgba[2], 255);
  EXPECT_EQ(out.rgba[3], 77);
  EXPECT_NEAR(out.rgba[4], 136, 2);
  EXPECT_EQ(out.rgba[7], 200);
}

// Off Android the screenshots are files in the data folder, shared by their paths.
TEST(ScreenshotStorage, OffAndroidTheyAreFilesInTheDataFolder) {
  engine::Settings settings;
  settings.device.platform = "Desktop";
  TestEngine engine({}, settings);
  ScreenShotManager* manager = ScreenShotManager::Create("album");
  manager->OnScreenShot();
  engine.Step(70);
  ASSERT_EQ(manager->Path().size(), 1u);
  const std::string name = manager->Path()[0];
  // Here the path is the full file name with folder and extension, while under the shared fixture
  // GetPath gives back the bare listed name.
  EXPECT_EQ(manager->GetPath(0), engine::DataDirectory() + "/" + name + ".png");
  EXPECT_TRUE(engine::FileExists(manager->GetPath(0)));
  EXPECT_FALSE(manager->GetImageUri(name));
  // The matcher wants exactly these two device calls in this order, so an extra call during the
  // capture would fail the test.
  EXPECT_THAT(engine->device_calls(),
              testing::ElementsAre(testing::HasSubstr("(default)"), testing::HasSubstr("Stop")));
}

}  // namespace
}  // namespace cathedrion
