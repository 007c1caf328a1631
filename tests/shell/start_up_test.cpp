#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "data/option_tables.h"
#include "draw2d/fills.h"
#include "economy/currencies.h"
#include "economy/daily_bonus.h"
#include "engine/backend/sdl_input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "engine/system/screen.h"
#include "platform/device/services.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "playtest/driver.h"
#include "playtest/prepared_run.h"
#include "shell/bootstrap.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "shell/phase_machine.h"
#include "shell/phases/steps.h"
#include "shell/publisher.h"
#include "shell/title/title_screen.h"
#include "support/loopback_server.h"

namespace cathedrion {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

class StartUpTest : public testing::Test {
 protected:
  void StartWithoutData(std::string host = "") {
    driver_.emplace(playtest::DriverOptions{.data_directory = empty_folder_.path(),
                                            .download_host = std::move(host)});
  }

  // These tests damage records on purpose.
  void StartAtTitle() {
    driver_.emplace(playtest::DriverOptions{.expect_damaged_saves = true});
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

  // With CATHEDRION_SHOTS set to a folder, the picture of this frame is kept there.
  void Picture(const std::string& name) {
    if (const char* folder = std::getenv("CATHEDRION_SHOTS"))
      driver_->Shot(std::string(folder) + "/" + name + ".png");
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
  driver_->Step(20);
  Picture("prompt");
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilText(u"(23/46)"));
  Picture("gauge");
  ASSERT_TRUE(UntilText(u"(46/46)"));
  Picture("gauge_full");
  ASSERT_TRUE(UntilText(u"ゲームを始める"));
  driver_->Step(20);
  Picture("download_done");
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilPhase(Phase::kStartScreen));
  driver_->Step(40);
  Picture("start_screen");
  ASSERT_TRUE(UntilPhase(Phase::kTitle));
  driver_->Step(30);
  EXPECT_EQ(SndDrv::get_now_bgm(game()), music::kHome);
  EXPECT_EQ(CountFiles("data"), 92);
  EXPECT_EQ(engine::FileSize(Path("savedata0")), kSystemSaveSize);
  EXPECT_EQ(game().ver_str, u"Ver.1.0.0g");
  EXPECT_EQ(game().ver_str_res, u"cathedrion:1.0.0");
  EXPECT_EQ(bdat_get(app().sys_save, sys::kDataVersion, 4), get_apk_ver());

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
  driver_->Step(20);
  Picture("damaged_dialog");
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
  driver_->Step(20);
  Picture("error_dialog");
  EXPECT_EQ(game().data_download_retry_cnt, 4);
  driver_->Press(KEY_DIR_0);
  EXPECT_TRUE(driver_->engine().quit_requested());
}

// A host that refuses, never answers or stalls fails each try where its time runs out. Each failure
// is followed by a wait of 3 s (180 frames), through which the frames go on, and then by a new try,
// three times; after the fourth wait the error dialog stands. Both the version check (bundles
// installed, no system save yet) and the download of a first start go through it.
TEST_F(StartUpTest, AFailingHostHoldsUpNoFrameAndEndsInTheErrorDialog) {
  constexpr int kRetryWaits = 4 * 180;
  const auto never = [](const std::string&) { return std::string(); };
  const auto stall = [](const std::string&) {
    return std::string("HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\nabc");
  };
  const struct {
    const char* name;
    LoopbackServer::Handler handler;  // none: the host refuses
    bool installed;
    int least_frames, most_frames;
  } cases[] = {
      {"refused, version check", nullptr, true, kRetryWaits, kRetryWaits + 60},
      {"never answers, version check", never, true, kRetryWaits + 4 * 300,
       kRetryWaits + 4 * 300 + 60},
      {"stalls, version check", stall, true, kRetryWaits + 4 * 300, kRetryWaits + 4 * 300 + 60},
      {"refused, download", nullptr, false, kRetryWaits, kRetryWaits + 60},
      {"never answers, download", never, false, kRetryWaits + 4 * 600, kRetryWaits + 4 * 600 + 60},
  };
  for (const auto& host : cases) {
    SCOPED_TRACE(host.name);
    std::optional<LoopbackServer> server;
    if (host.handler) server.emplace(host.handler);
    playtest::TemporaryFolder folder;
    if (host.installed) std::filesystem::copy(CATHEDRION_DATA_DIR "/bundles", folder.path());
    driver_.emplace(playtest::DriverOptions{
        .data_directory = folder.path(),
        .download_host = server ? server->host() : std::string("http://127.0.0.1:1")});
    if (!host.installed) {
      ASSERT_TRUE(UntilText(u"アプリに必要なデータ"));
      driver_->Press(KEY_DIR_0);
    }
    ASSERT_TRUE(UntilPhase(Phase::kExternalData));
    float longest_frame = 0;
    float last_time = engine::RealTimeSinceStart();
    driver_->Watch([&] {
      longest_frame = std::max(longest_frame, engine::RealTimeSinceStart() - last_time);
      last_time = engine::RealTimeSinceStart();
    });
    const int started = driver_->frames();
    ASSERT_TRUE(UntilText(u"エラーが発生しました。", host.most_frames));
    EXPECT_GE(driver_->frames() - started, host.least_frames);
    EXPECT_LT(longest_frame, 0.1f);
    EXPECT_EQ(game().data_download_retry_cnt, 4);
    driver_.reset();
  }
}

// A date host that never answers, or drips its reply, holds up no frame: the title's set-up waits
// for it over 3 s (180 frames) of black and then comes up with no daily reset, and a resume stays
// dark as long and then takes the trusted time from the up-time.
TEST_F(StartUpTest, ASilentDateHostHoldsUpNoFrameAtTheTitleOrAResume) {
  using Clock = std::chrono::steady_clock;
  const struct {
    const char* name;
    std::string reply;
    LoopbackServer::Pace pace;
  } hosts[] = {
      {"never answers", "", {}},
      {"drips a byte a second", LoopbackServer::Ok("2024-01-01 08:30"), {0, 1000}},
  };
  for (const auto& host : hosts) {
    SCOPED_TRACE(host.name);
    LoopbackServer server([&](const std::string&) { return host.reply; }, host.pace);
    driver_.emplace(playtest::DriverOptions{.date_host = server.host()});
    // The frames that set the title up, from the version's check, which begins it, and those of
    // the resume.
    Clock::duration longest{};
    auto last = Clock::now();
    int setting_up = 0;
    Phase before = Phase::kRecordStartUp;
    driver_->Watch([&] {
      using enum Phase;
      if (before == kVersion || before == kStartCount || before == kTitleSetUp)
        longest = std::max(longest, Clock::now() - last);
      last = Clock::now();
      before = app().gamPha;
      setting_up += before == kTitleSetUp;
    });
    ASSERT_TRUE(UntilPhase(Phase::kTitle));
    EXPECT_GE(setting_up, 180);
    EXPECT_LE(setting_up, 182);
    EXPECT_TRUE(game().reward_daily_bonus_err);
    OpenTitleMenu();
    driver_->Step(30);
    const std::u16string shown = driver_->engine().drawn_text();
    ASSERT_NE(shown, u"");

    driver_->Suspend(60);
    const int64_t suspended_at = game().keepSuspendUtcTime;
    int dark = 0;
    do {
      const auto started = Clock::now();
      driver_->Step();
      longest = std::max(longest, Clock::now() - started);
    } while (driver_->engine().drawn_text() != shown && ++dark < 600);
    EXPECT_GE(dark, 180);
    EXPECT_LE(dark, 200);
    EXPECT_TRUE(game().keepSuspendUtcTimeSaveFlg);
    EXPECT_NEAR(game().keepUtcTime - suspended_at, 60'000 + dark * 1000 / 60, 1000);
    EXPECT_LT(longest, std::chrono::milliseconds(250));
    driver_.reset();
  }
}

// A return to the title waits for the date service on a black screen. A back key pressed in its
// first frame, whose keys are read before the set-up asks, or during the wait is heard, but the
// quit dialog opens only once the title is set up, so that its random draws follow the daily
// reset's.
TEST_F(StartUpTest, TheBackKeyWaitsForTheTitleToBeSetUp) {
  LoopbackServer server([](const std::string&) { return std::string(); });
  driver_.emplace(playtest::DriverOptions{.date_host = server.host()});
  ASSERT_TRUE(UntilPhase(Phase::kTitle));
  driver_->Step(30);
  ASSERT_EQ(game().back_enable_flg, 1);
  int dialog_over_the_wait = 0;
  driver_->Watch([&] {
    dialog_over_the_wait +=
        app().gamPha == Phase::kTitleSetUp && app().game_end_flg >= QuitDialog::kOpening;
  });
  for (const int pressed_after : {0, 60}) {
    SCOPED_TRACE(pressed_after);
    app().gamPha = Phase::kTitleSetUp;  // as a return to the title stores it
    driver_->Step(pressed_after);
    driver_->Hit(engine::Key::kEscape);
    EXPECT_TRUE(IsDailyBonusCheckOpen(game()));
    EXPECT_EQ(app().game_end_flg, QuitDialog::kRequested);
    driver_->Step(30);
    driver_->Hit(engine::Key::kEscape);
    ASSERT_TRUE(UntilPhase(Phase::kTitle));
    EXPECT_TRUE(game().reward_daily_bonus_err);
    ASSERT_TRUE(UntilText(u"ゲームを終了しますか？", 3));
    EXPECT_EQ(app().game_end_flg, QuitDialog::kShown);
    EXPECT_EQ(dialog_over_the_wait, 0);

    driver_->Hit(engine::Key::kEscape);
    driver_->Step(2);
    EXPECT_EQ(app().game_end_flg, QuitDialog::kClosed);
  }
}

// A system save cut short is read as far as it goes, so that what the player bought stays, and
// the start's first write of it sets it aside and names it.
TEST_F(StartUpTest, AShortSystemRecordIsReadAndSetAside) {
  StartAtTitle();
  engine::Bytes record = engine::ReadFile(Path("savedata0")).value();
  record[sys::kMusicVolume] = 30;
  record[sys::kTickets] = kTicketOffset + 5;
  record.resize(sys::kTickets + 1);
  engine::WriteFile(Path("savedata0"), record);
  driver_->Restart();
  ASSERT_TRUE(UntilPhase(Phase::kTitle));
  EXPECT_EQ(app().sys_save[sys::kMusicVolume], 30);
  EXPECT_EQ(GetTicket(game()), 5);
  // The new record and the one set aside, whose marker goes once the player sees it named.
  ASSERT_TRUE(UntilText(u"「システムデータ」は読めないため"));
  driver_->Step();
  EXPECT_EQ(CountFiles("savedata0"), 2);
  EXPECT_EQ(engine::ReadFile(Path("savedata0.damaged")), record);
  EXPECT_EQ(engine::FileSize(Path("savedata0")), kSystemSaveSize);
}

// A record set aside at a start that is ended before the title is told at the next start that
// reaches it; once the player has seen it, it is not told again.
TEST_F(StartUpTest, ASetAsideRecordIsToldThoughTheGameWasEndedFirst) {
  StartAtTitle();
  const std::string record = RecordPath(game(), record::kSystem);
  ASSERT_TRUE(engine::WriteFile(record, engine::Bytes(100, 1)));
  const std::u16string told = u"「システムデータ」は読めないため、別の名前で保管しました。";

  driver_->Restart();
  ASSERT_TRUE(driver_->StepUntil([&] { return engine::PathExists(record + ".damaged"); }));
  ASSERT_NE(app().gamPha, Phase::kTitle);
  driver_->Restart();
  ASSERT_TRUE(UntilText(told));
  driver_->Step(20);
  Picture("told_after_an_end");
  EXPECT_EQ(engine::ReadFile(record + ".damaged"), engine::Bytes(100, 1));

  driver_->Restart();
  ASSERT_TRUE(UntilPhase(Phase::kTitle));
  EXPECT_FALSE(UntilText(told, 300));
}

// Only a plain file can hold a setting. A folder in its place, or a link that would lead the write
// into a file that is not the game's, is set aside as a record would be, the setting is written,
// and the player is told.
TEST_F(StartUpTest, WhatStandsWhereASettingBelongsIsSetAsideAndTold) {
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "links" : "folders");
    playtest::TemporaryFolder folder;
    playtest::TemporaryFolder elsewhere;
    std::filesystem::copy(CATHEDRION_DATA_DIR "/bundles", folder.path());
    const std::string kept = elsewhere.path() + "/keep";
    ASSERT_TRUE(engine::WriteFile(kept, engine::Bytes{'k', 'e', 'e', 'p'}));
    // The language is written only where none is read, as through a link that leads nowhere.
    const std::string absent = elsewhere.path() + "/absent";
    for (const char* setting : {"/Quality", "/language"}) {
      if (link) {
        std::filesystem::create_symlink(setting == std::string("/Quality") ? kept : absent,
                                        folder.path() + setting);
      } else {
        ASSERT_TRUE(engine::MakeDirectories(folder.path() + setting + "/inside"));
      }
    }
    driver_.emplace(
        playtest::DriverOptions{.data_directory = folder.path(), .expect_damaged_saves = true});
    ASSERT_TRUE(UntilPhase(Phase::kTitle));
    ASSERT_TRUE(UntilText(u"は読めないため"));
    driver_->Step(20);
    if (!link) Picture("setting_set_aside");

    for (const char* setting : {"/Quality", "/language"}) {
      SCOPED_TRACE(setting);
      const std::string aside = folder.path() + setting + ".damaged";
      EXPECT_TRUE(link ? is_symlink(std::filesystem::symlink_status(aside))
                       : std::filesystem::is_directory(aside + "/inside"));
      EXPECT_TRUE(is_regular_file(std::filesystem::symlink_status(folder.path() + setting)));
      EXPECT_EQ(engine::FileSize(folder.path() + setting), 1);
    }
    EXPECT_EQ(engine::ReadFile(kept), (engine::Bytes{'k', 'e', 'e', 'p'}));
    EXPECT_FALSE(engine::PathExists(absent));
    EXPECT_EQ(CHK_GSYS::getLanguage(), 0);
    for (const std::u16string name : {u"クオリティ設定", u"言語設定"}) {
      EXPECT_THAT(game().notify_mes,
                  Contains(u"「" + name + u"」は読めないため、別の名前で保管しました。"));
    }
    driver_.reset();
  }
}

TEST_F(StartUpTest, CutAutoSaveIsNeitherOfferedNorLost) {
  StartAtTitle();
  game_data_init(game());
  playtest::StandInFirstRoom(game());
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

// A pad attached through SDL, as a player plugs one in while the title is shown.
class VirtualPad {
 public:
  explicit VirtualPad(playtest::Driver& driver) : driver_(driver) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) ADD_FAILURE() << SDL_GetError();
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    pad_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
  }
  ~VirtualPad() {
    SDL_JoystickDetachVirtual(device_);
    Pump();
    input_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  bool attached() const { return pad_ != nullptr; }

  void Hit(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad_, button, 1);
    Pump();
    SDL_JoystickSetVirtualButton(pad_, button, 0);
    Pump();
    driver_.Step(20);
  }

 private:
  void Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);)
      input_->Translate(event, {{1, 1}, {1, 1}}, driver_.engine().input());
    driver_.Step();
  }

  playtest::Driver& driver_;
  std::optional<engine::SdlInput> input_{std::in_place};
  int device_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(StartUpTest, TitleWorksByAPadPluggedInThroughSdl) {
  StartAtTitle();
  VirtualPad pad(*driver_);
  ASSERT_TRUE(pad.attached()) << SDL_GetError();
  ASSERT_TRUE(driver_->StepUntil([&] { return app().fade_cnt == 0 && app().titleAnimTime == 0; }));
  for (int press = 0; press < 6 && app().gamPha == Phase::kTitle; ++press)
    pad.Hit(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(app().gamPha, Phase::kStorySettings);

  for (const auto button : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                            SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP,
                            SDL_CONTROLLER_BUTTON_DPAD_UP})
    pad.Hit(button);
  ASSERT_TRUE(driver_->Shows(u"この設定でストーリーを始めます。"));
  int first_map = -1;
  driver_->Watch([&] {
    const bool changing = app().gamPha == Phase::kMapChange || app().gamPha == Phase::kMapLoading;
    if (changing && first_map < 0) first_map = app().scr_hensu[var::kMap];
  });
  pad.Hit(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(first_map, 4);
}

// The social page has no button of its own: the pad's cursor finds it beside the support button,
// where no finger can tap it, and confirming it opens the page.
TEST_F(StartUpTest, ThePadCursorOpensTheSocialPageBesideTheSupportButton) {
  StartAtTitle();
  VirtualPad pad(*driver_);
  ASSERT_TRUE(pad.attached()) << SDL_GetError();
  ASSERT_TRUE(driver_->StepUntil([&] { return app().fade_cnt == 0 && app().titleAnimTime == 0; }));
  for (int press = 0; press < 3 && app().tapStartFlg; ++press) pad.Hit(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(UntilText(u"攻略/お問合せ"));
  for (int press = 0; press < 8 && app().selNum != title_choice::kSupport; ++press)
    pad.Hit(SDL_CONTROLLER_BUTTON_DPAD_UP);
  ASSERT_EQ(app().selNum, title_choice::kSupport);
  pad.Hit(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  ASSERT_EQ(app().selNum, title_choice::kSocialPage);
  ASSERT_EQ(app().gamPha, Phase::kTitle);

  const SoftKey& target = game().sys_button_key[KEY_DIR_11];
  EXPECT_EQ(target.area.width, 0) << "nothing on the screen answers a tap";
  EXPECT_EQ(target.area.height, 0);
  pad.Hit(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(UntilPhase(Phase::kTitle));
  EXPECT_THAT(driver_->engine().device_calls(),
              Contains(HasSubstr(fmt::format("OpenUrl({})", publisher::kSocialPage))));
  EXPECT_THAT(driver_->engine().device_calls(), testing::Not(Contains(HasSubstr("otoiawase"))));
}

// Behind the no-save notice the pad's cursor still finds the social page beside the support button,
// and confirming it there opens nothing: only the notice's own key closes the notice.
TEST_F(StartUpTest, BehindTheNoSaveNoticeThePadsConfirmOpensNothing) {
  StartAtTitle();
  VirtualPad pad(*driver_);
  ASSERT_TRUE(pad.attached()) << SDL_GetError();
  ASSERT_TRUE(driver_->StepUntil([&] { return app().fade_cnt == 0 && app().titleAnimTime == 0; }));
  for (int press = 0; press < 3 && app().tapStartFlg; ++press) pad.Hit(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(UntilText(u"攻略/お問合せ"));
  // The notice as the load choice opens it with no save slot in use.
  app().titleDataLoadErr = true;
  app().returnIcadeCursor = title_choice::kLoad;
  app().dialogAniTime = 0;
  sys_key_work_init(game());
  constexpr std::u16string_view kNotice =
      u"セーブデータがありません。セーブデータ作成後選択できます。";
  ASSERT_TRUE(UntilText(kNotice));

  const SoftKey& target = game().sys_button_key[KEY_DIR_11];
  ASSERT_TRUE(target.registered());
  EXPECT_EQ(target.request, title_choice::kSocialPage);
  for (int press = 0; press < 8 && app().selNum != title_choice::kSocialPage; ++press)
    pad.Hit(SDL_CONTROLLER_BUTTON_DPAD_UP);
  ASSERT_EQ(app().selNum, title_choice::kSocialPage);
  pad.Hit(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(app().gamPha, Phase::kTitle);
  EXPECT_TRUE(app().titleDataLoadErr);
  EXPECT_THAT(
      driver_->engine().device_calls(),
      testing::Not(Contains(HasSubstr(fmt::format("OpenUrl({})", publisher::kSocialPage)))));

  driver_->Press(KEY_DIR_6);
  driver_->Step(2);
  EXPECT_FALSE(app().titleDataLoadErr);
  EXPECT_FALSE(driver_->Shows(kNotice));
  EXPECT_EQ(app().selNum, title_choice::kLoad);
  EXPECT_EQ(app().gamPha, Phase::kTitle);
}

// Text drawn after the title's picture, in the tap-to-start stage too, is yellow outlined in black.
TEST_F(StartUpTest, TheTitleSetsYellowTextOutlinedInBlackAfterItsPicture) {
  StartAtTitle();
  ASSERT_TRUE(driver_->StepUntil([&] { return app().fade_cnt == 0 && app().titleAnimTime == 0; }));
  ASSERT_TRUE(app().tapStartFlg);
  __setColor(game(), color::kWhite, 100);
  setHutiColor(game(), color::kWhite, 0);
  title_draw(game());
  EXPECT_EQ(game().shared_data.now_col, color::kYellow);
  EXPECT_EQ(game().shared_data.now_alpha, 255);
  EXPECT_EQ(app().huti_col, color::kBlack);
  EXPECT_EQ(app().huti_alpha, 255);
}

// The title's entry moves the key cursor only to a choice that a screen asked to come back to.
// With the no-save notice open, the title's drawing does not place it either.
TEST_F(StartUpTest, TitleEntryMovesTheKeyCursorOnlyToTheChoiceItReturnsTo) {
  StartAtTitle();
  for (const int returning : {-1, title_choice::kOptions}) {
    game().check_dim_key_csr_num = 7;
    game().check_dim_key_csr_num_chg_wait = 5;
    app().returnIcadeCursor = returning;
    app().titleDataLoadErr = true;
    StepTitleEntry(game());
    app().titleDataLoadErr = false;
    const bool moved = returning != -1;
    EXPECT_EQ(game().check_dim_key_csr_num, moved ? returning : 7);
    EXPECT_EQ(game().check_dim_key_csr_num_chg_wait, moved ? -1 : 5);
    EXPECT_EQ(game().shared_data._selNum, returning);
    EXPECT_EQ(app().selNum, moved          ? returning
                            : app().ttlDsp ? title_choice::kLoad
                                           : title_choice::kNewGame);
    EXPECT_EQ(app().returnIcadeCursor, -1);
  }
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

// The engine draws at the quality of the option from the title on, and a new story whose settings
// chose another quality draws at that one from its first map.
TEST_F(StartUpTest, TheEngineQualityFollowsTheOption) {
  StartAtTitle();
  EXPECT_EQ(engine::QualityLevel(), app().sys_save[sys::kQuality]);
  ASSERT_EQ(app().sys_save[sys::kQuality], quality::kLow);

  driver_->Step(160);
  driver_->Tap({568, 320});
  driver_->Press(KEY_DIR_0);
  ASSERT_TRUE(UntilPhase(Phase::kStorySettings));
  driver_->Step(10);
  const auto quality_row = std::ranges::find(GDAT::startOptionTbl, option::kQuality);
  app().startOptionData[quality_row - GDAT::startOptionTbl.begin()] = quality::kHigh;
  driver_->Tap({568, 484});
  driver_->Tap({568, 484});
  ASSERT_TRUE(UntilPhase(Phase::kMapLoading));
  EXPECT_EQ(app().sys_save[sys::kQuality], quality::kHigh);
  EXPECT_EQ(engine::QualityLevel(), quality::kHigh);
}

TEST_F(StartUpTest, StartUpStepsTouchOnlyWhatTheyAreMeantTo) {
  StartAtTitle();
  auto& shared = game().shared_data;

  shared.sys_window_flg = 0;
  app().gamPha = Phase::kRecordStartUp;
  app().gamMod = StartStep::kReopenRecords;
  StepRecordStartUp(game());
  EXPECT_EQ(shared.sys_window_flg, sys_window::kStartUp);
  EXPECT_EQ(app().gamPha, Phase::kExternalDataOpen);

  // A written record keeps whatever marks it as written.
  app().sys_save[sys::kRecordWritten] = 5;
  WriteSystemSave(game());
  app().gamPha = Phase::kRecordStartUp;
  app().gamMod = StartStep::kReadRecords;
  StepRecordStartUp(game());
  EXPECT_EQ(app().sys_save[sys::kRecordWritten], 5);
  std::array<int8_t, kSystemSaveSize> stored{};
  getRecord(game(), record::kSystem, stored, kSystemSaveSize);
  EXPECT_EQ(stored[sys::kRecordWritten], 5);

  // The version text empties only the left label.
  app().soft_label[1] = u"X";
  app().sftKeyNum2 = soft_key_label::kBack;
  app().sftKeyChg2 = soft_key_label::kBack;
  app().gamPha = Phase::kVersion;
  StepVersion(game());
  EXPECT_EQ(app().soft_label[1], u"X");
  EXPECT_EQ(app().sftKeyNum2, soft_key_label::kBack);
  EXPECT_EQ(app().soft_label[0], u"");
  EXPECT_EQ(app().gamPha, Phase::kTitle);
}

// A player who moved the cursor by keys and then touched the screen no longer sees it, so the
// next tap on an answer takes it at once, with no cursor sound.
TEST_F(StartUpTest, ATapAfterTheKeyCursorWasLeftAnswersAtOnce) {
  StartAtTitle();
  OpenTitleMenu();
  game().selNumMemEula = title_choice::kNewGame;
  app().gamPha = Phase::kAgreementOpen;
  driver_->Step(10);
  driver_->Hit(engine::Key::kDown);
  driver_->Step(2);
  ASSERT_EQ(app().sys_save[sys::kKeyCursor], 1);
  ASSERT_EQ(app().genFlg, 0);
  ASSERT_EQ(app().selAsk, 0);

  driver_->Tap({568, 100});
  driver_->Step(4);
  ASSERT_EQ(app().sys_save[sys::kKeyCursor], 0);
  ASSERT_EQ(app().genFlg, 0);
  driver_->Press(KEY_DIR_1);
  EXPECT_EQ(app().genFlg, 3);
  EXPECT_EQ(app().selAsk, 1);
  EXPECT_EQ(game().plyKeepSe, sound::kDecide);
  EXPECT_TRUE(UntilPhase(Phase::kStorySettings, 60));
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

TEST_F(StartUpTest, PauseShowsBlackThenTheSamePictureAndCostsNoPlayTime) {
  StartAtTitle();
  OpenTitleMenu();
  driver_->Step(30);
  app().startGameTime = 1000;
  const int64_t played = currentTimeMillis() - app().startGameTime;
  const std::u16string shown = driver_->engine().drawn_text();
  const engine::Image before = engine::CaptureScreen();

  driver_->engine().SetPaused(true);
  engine::Sleep(60'000);
  driver_->engine().SetPaused(false);
  const auto& cover = *engine::FindObject("clear")->Get<engine::Camera>();
  for (int frame = 0; frame < 8; ++frame) {
    driver_->Step();
    EXPECT_EQ(driver_->engine().drawn_text(), u"") << "frame " << frame;
    if (frame == 0) {
      EXPECT_TRUE(cover.enabled());
    }
  }
  driver_->Step(30);
  EXPECT_FALSE(cover.enabled());
  EXPECT_EQ(driver_->engine().drawn_text(), shown);
  EXPECT_TRUE(engine::CaptureScreen().rgba == before.rgba);
  EXPECT_EQ(SndDrv::get_now_bgm(game()), music::kHome);
  EXPECT_NEAR(currentTimeMillis() - app().startGameTime, played, 5000);
}

TEST_F(StartUpTest, StartUpLeavesTheQuietFieldsAtTheirFirstValues) {
  StartAtTitle();
  EXPECT_EQ(game().backKeyChk, 0);
  EXPECT_EQ(game().backKeyOnFlg, 0);
  EXPECT_EQ(game().cam_shake_set_id, -1);
  EXPECT_THAT(game().cam_flush_flg, Each(false));
  EXPECT_EQ(app().offWidth, 0);
  EXPECT_EQ(app().offHeight, 0);
  EXPECT_TRUE(game().particleSclipt2);
  EXPECT_EQ(game().particleSclipt2.get(), game().particleReqObj.get());
  EXPECT_FALSE(game().map_loop_worp_flg);
  EXPECT_EQ(app().btl_admob_cnt, 0);
  EXPECT_EQ(app().soubiHelmParam, -1);
  EXPECT_EQ(app().soubiWepParam, -1);
  EXPECT_EQ(app().soubiAmrParam, -1);
  EXPECT_EQ(game().ios_flg, 0);
  EXPECT_EQ(game().before_end_pos.x, 0);
  EXPECT_EQ(game().before_end_pos.y, 0);
}

TEST_F(StartUpTest, FocusLossPausesTheSoundAndShowsBlackUntilItReturns) {
  StartAtTitle();
  OpenTitleMenu();
  driver_->Step(30);
  const std::u16string shown = driver_->engine().drawn_text();
  ASSERT_EQ(SndDrv::get_now_bgm(game()), music::kHome);

  driver_->engine().SetFocused(false);
  EXPECT_EQ(game().snd_drv.pause_flg, 1);
  for (int frame = 0; frame < 10; ++frame) {
    driver_->Step();
    EXPECT_EQ(driver_->engine().drawn_text(), u"") << "frame " << frame;
  }

  // The game runs again at once; the sound comes back in the sixth frame.
  driver_->engine().SetFocused(true);
  for (int frame = 1; frame <= 5; ++frame) {
    driver_->Step();
    EXPECT_EQ(driver_->engine().drawn_text(), shown) << "frame " << frame;
    EXPECT_EQ(game().snd_drv.pause_flg, 1) << "frame " << frame;
  }
  driver_->Step();
  EXPECT_EQ(game().snd_drv.pause_flg, 0);
  driver_->Step(30);
  EXPECT_EQ(driver_->engine().drawn_text(), shown);
  EXPECT_EQ(SndDrv::get_now_bgm(game()), music::kHome);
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
