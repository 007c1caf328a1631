#include <gmock/gmock.h>

#include <filesystem>

#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "playtest/driver.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/phase_machine.h"
#include "shell/title/title_screen.h"

namespace cathedrion {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StartUpTest : public testing::Test {
 protected:
  void StartWithoutData(std::string host = "") {
    driver_.emplace(playtest::DriverOptions{.data_directory = empty_folder_.path(),
                                            .download_host = std::move(host)});
  }

  void StartAtTitle() {
    driver_.emplace(playtest::DriverOptions{});
    ASSERT_TRUE(UntilPhase(Phase::kTitle));
  }

  void OpenTitleMenu() {
    ASSERT_TRUE(driver_->StepUntil([&] {
      return app().gamPha == Phase::kTitle && app().fade_cnt == 0 && app().titleAnimTime == 0;
    }));
    driver_->Press(KEY_DIR_SELECT);
    ASSERT_TRUE(UntilText(u"オプション"));
  }

  bool UntilPhase(Phase phase, int frames = playtest::Driver::kPatienceFrames) {
    return driver_->StepUntil([&] { return app().gamPha == phase; }, frames);
  }

  bool UntilText(std::u16string_view text, int frames = playtest::Driver::kPatienceFrames) {
    return driver_->StepUntil([&] { return driver_->Shows(text); }, frames);
  }

  int CountFiles(std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(
        std::filesystem::directory_iterator(engine::DataDirectory()),
        [&](const auto& file) { return file.path().filename().string().starts_with(prefix); }));
  }

  std::string Path(std::string_view name) { return game().mem_path + std::string(name); }
  gameSystem& game() { return driver_->game(); }
  GameLib& app() { return game().gameLibWork; }

  playtest::TemporaryFolder empty_folder_;
  std::optional<playtest::Driver> driver_;
};

TEST_F(StartUpTest, FirstStartDownloadsAndTheSecondAsksNothing) {
  StartWithoutData();
  ASSERT_TRUE(UntilText(u"アプリに必要なデータ"));
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilText(u"(46/46)"));
  ASSERT_TRUE(UntilText(u"ゲームを始める"));
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilPhase(Phase::kStartScreen));
  ASSERT_TRUE(UntilPhase(Phase::kTitle));
  driver_->Step(30);
  EXPECT_EQ(SndDrv::get_now_bgm(game()), music::kHome);
  EXPECT_EQ(CountFiles("data"), 92);
  EXPECT_EQ(engine::FileSize(Path("savedata0")), kSystemSaveSize);
  EXPECT_EQ(game().ver_str, u"Ver.1.0.0g");
  EXPECT_EQ(game().ver_str_res, u"cathedrion:1.0.0");

  driver_->Restart();
  EXPECT_TRUE(UntilPhase(Phase::kStartScreen, 10));
}

TEST_F(StartUpTest, OnlyTheDamagedBundleIsFetchedAgain) {
  StartAtTitle();
  const engine::Bytes intact = engine::ReadFile(Path("data13.bin")).value();
  engine::Bytes damaged = intact;
  damaged[damaged.size() / 2] ^= 1;
  engine::WriteFile(Path("data13.bin"), damaged);

  driver_->Restart();
  ASSERT_TRUE(UntilText(u"データが破損しているか"));
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilText(u"(1/1)"));
  ASSERT_TRUE(UntilText(u"ゲームを始める"));
  EXPECT_TRUE(engine::ReadFile(Path("data13.bin")) == intact);
}

TEST_F(StartUpTest, FailingDownloadsEndInTheErrorDialog) {
  StartWithoutData("http://127.0.0.1:1");
  ASSERT_TRUE(UntilText(u"アプリに必要なデータ"));
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilText(u"エラーが発生しました。", 100'000));
  EXPECT_EQ(game().data_download_retry_cnt, 4);
  driver_->Press(KEY_DIR_0);
  EXPECT_TRUE(driver_->engine().quit_requested());
}

TEST_F(StartUpTest, DamagedSystemRecordIsSetAside) {
  StartAtTitle();
  engine::WriteFile(Path("savedata0"), engine::Bytes(100, 1));
  driver_->Restart();
  ASSERT_TRUE(UntilPhase(Phase::kTitle));
  EXPECT_EQ(app().sys_save[sys::kMusicVolume], 50);
  EXPECT_EQ(CountFiles("savedata0"), 2);
}

TEST_F(StartUpTest, CutAutoSaveIsNeitherOfferedNorLost) {
  StartAtTitle();
  game_data_init(game());
  ASSERT_EQ(AutoSave(game()), kSaveSlotSize);
  driver_->Restart();
  OpenTitleMenu();
  EXPECT_TRUE(driver_->Shows(u"つづきから"));

  const std::string save = RecordPath(game(), record::kAutoSave);
  std::filesystem::resize_file(save, 100);
  driver_->Restart();
  OpenTitleMenu();
  EXPECT_TRUE(driver_->Shows(u"ニューゲーム"));
  EXPECT_EQ(CountFiles("savedata5"), 1);
}

TEST_F(StartUpTest, TitleWorksByPad) {
  StartAtTitle();
  driver_->engine().input().SetPadCount(1);
  for (int press = 0; press < 6 && app().gamPha == Phase::kTitle; ++press) {
    driver_->Step(40);
    driver_->Hit(engine::JoystickButton::kA);
  }
  EXPECT_EQ(app().gamPha, Phase::kStorySettings);
}

TEST_F(StartUpTest, AgreementCarriesOutTheWaitingChoice) {
  StartAtTitle();
  OpenTitleMenu();
  for (const auto& [key, next] :
       {std::pair{KEY_DIR_0, Phase::kTitle}, std::pair{KEY_DIR_1, Phase::kStorySettings}}) {
    game().selNumMemEula = title_choice::kNewGame;
    app().gamPha = Phase::kAgreementOpen;
    driver_->Step(10);
    driver_->Press(key);
    EXPECT_TRUE(UntilPhase(next, 60));
    EXPECT_EQ(app().sys_save[sys::kAgreement], key == KEY_DIR_1);
  }
}

TEST_F(StartUpTest, ReviewFromTheTitleMarksOnlyTheInstallation) {
  StartAtTitle();
  OpenTitleMenu();
  driver_->Press(KEY_DIR_5);
  ASSERT_TRUE(UntilText(u"レビューを書く"));
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilPhase(Phase::kTitle));
  EXPECT_THAT(driver_->engine().device_calls(),
              Contains(HasSubstr("market://details?id=game.cathedrion")));
  EXPECT_EQ(app().sys_save[sys::kReviewOpened], 1);
  EXPECT_EQ(app().scr_flg[flag::kReviewOpened], 0);
}

TEST_F(StartUpTest, PauseCostsNoPlayTimeAndBringsTheMusicBack) {
  StartAtTitle();
  OpenTitleMenu();
  app().startGameTime = 1000;
  const int64_t played = currentTimeMillis() - app().startGameTime;
  const std::u16string shown = driver_->engine().drawn_text();

  driver_->engine().SetPaused(true);
  engine::Sleep(60'000);
  driver_->engine().SetPaused(false);
  driver_->Step(10);
  EXPECT_EQ(driver_->engine().drawn_text(), u"");
  driver_->Step(20);
  EXPECT_EQ(driver_->engine().drawn_text(), shown);
  EXPECT_EQ(SndDrv::get_now_bgm(game()), music::kHome);
  EXPECT_NEAR(currentTimeMillis() - app().startGameTime, played, 2000);
}

TEST_F(StartUpTest, TwoGamesInOneProcessEndAlike) {
  const auto play = [&] {
    StartAtTitle();
    OpenTitleMenu();
    return std::tuple(app().sysTim, app().sys_save, app().srnd_w, driver_->engine().drawn_text());
  };
  const auto first = play();
  EXPECT_TRUE(play() == first);
}

}  // namespace
}  // namespace cathedrion
