#include <gmock/gmock.h>

#include <unistd.h>

#include <cmath>

#include "economy/currencies.h"
#include "effects/image_effects.h"
#include "effects/screen/camera_effects.h"
#include "engine/graphics/camera.h"
#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "engine/system/screen.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "menus/menu_layers.h"
#include "platform/files/file_state.h"
#include "shell/bootstrap.h"
#include "shell/game_step.h"
#include "shell/globals.h"
#include "shell/logical_screen.h"
#include "shell/main_component.h"
#include "shell/phase_machine.h"
#include "shell/vocabulary/save_values.h"
#include "support/bytes_read.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(LogicalScreen, FollowsTheDisplay) {
  const struct {
    engine::Size display;
    int width, margin;
    bool rounded, bars;
  } cases[] = {
      {{1136, 640}, 1136, 0, false, false},   {{1920, 1080}, 1138, 1, false, false},
      {{2048, 1536}, 1136, 0, false, true},   {{1280, 800}, 1136, 0, false, true},
      {{2160, 1080}, 1280, 72, true, false},  {{2280, 1080}, 1352, 108, true, false},
      {{2340, 1080}, 1387, 125, true, false}, {{2344, 1080}, 1390, 127, true, false},
      {{2400, 1080}, 1386, 125, true, true},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.display.width);
    TestEngine engine({.screen = expected.display});
    BuildScene();
    Wk.main_camear = engine::FindComponent<engine::Camera>("MainCamera");
    const auto game = std::make_unique<gameSystem>();
    set_screen_size(*game);
    EXPECT_EQ(game->screen_width, expected.width);
    EXPECT_EQ(game->screen_ofx, expected.margin);
    EXPECT_EQ(game->disp_size_ofs, expected.margin);
    EXPECT_EQ(game->draw_ofx, expected.margin);
    EXPECT_EQ(game->kadomaruFlg, expected.rounded);
    EXPECT_EQ(game->frame_flg, expected.bars);
    EXPECT_EQ(game->frame_flg_wide, expected.display.width == 2400);
    const auto* frame = engine::FindObject("frame");
    ASSERT_EQ(frame != nullptr, expected.bars);
    if (frame == nullptr) continue;
    // The bars camera only clears to black.
    const auto* bars = engine::FindComponent<engine::Camera>("frame");
    ASSERT_NE(bars, nullptr);
    EXPECT_TRUE(bars->orthographic);
    EXPECT_EQ(bars->culling_mask, 0);
    EXPECT_EQ(bars->clear_mode, engine::ClearMode::kSolidColor);
    EXPECT_EQ(bars->background, engine::kBlack);
  }
}

TEST(Bootstrap, WritesTheLanguageAndAppliesTheQuality) {
  TestEngine engine({.screen = {1920, 1080}}, {.device = {.language_is_japanese = false}});
  StartGame();
  engine.Step(2);
  EXPECT_THAT(engine::ReadFile(engine::DataDirectory() + "/language"), Optional(ElementsAre(1)));
  EXPECT_EQ(Wk.qualityLevel, CHK_GSYS::kNoSetting);
  EXPECT_EQ(engine::Resolution(), (engine::Size{1920, 1080}));

  // An option that is out of range counts as the lowest quality.
  CHK_GSYS::setQuality(7);
  CHK_GSYS::ScreenResolutionReset();
  EXPECT_EQ(CHK_GSYS::getQuality(), quality_level::kSpeed);
  EXPECT_EQ(engine::Resolution(), (engine::Size{1280, 720}));
}

// Real shadows are used unless the graphics device is one that cannot draw them well.
TEST(Bootstrap, UsesRealShadowsUnlessTheGraphicsDeviceIsListed) {
  const struct {
    std::string graphics_device;
    int shadows;
  } cases[] = {
      {"OpenGL ES 3", 1},   {"Adreno (TM) 640", 1}, {"Adreno (TM) 230", 1}, {"Mali-G57", 1},
      {"PowerVR Rogue", 0}, {"NVIDIA Tegra 3", 0},  {"Adreno (TM) 205", 0}, {"Adreno (TM) 220", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.graphics_device);
    TestEngine engine({}, {.device = {.graphics_device = c.graphics_device}});
    Wk = {};
    BuildScene();
    EXPECT_EQ(CreateGame()->shadow_use_flg, c.shadows);
    Wk = {};
  }
}

// A setting is the first byte of its file, however long the file is; the rest is neither read nor
// changed, and a file that holds nothing reads as none.
TEST(Bootstrap, ReadsAndWritesOnlyTheFirstByteOfASetting) {
  TestEngine engine;
  const std::string quality = engine::DataDirectory() + "/Quality";
  const std::string language = engine::DataDirectory() + "/language";
  ASSERT_TRUE(engine::WriteFile(quality, engine::Bytes{quality_level::kSpeed, 7, 8}));
  ASSERT_TRUE(engine::WriteFile(language, engine::Bytes{1, 0, 5}));
  for (const std::string& path : {quality, language})
    ASSERT_EQ(truncate(path.c_str(), int64_t{1} << 30), 0);

  const int64_t read_before = BytesReadSoFar();
  ASSERT_GE(read_before, 0);
  EXPECT_EQ(CHK_GSYS::getQuality(), quality_level::kSpeed);
  EXPECT_EQ(CHK_GSYS::getLanguage(), 1);
  EXPECT_LT(BytesReadSoFar() - read_before, 1 << 20);

  CHK_GSYS::setQuality(quality::kHigh);
  CHK_GSYS::setLanguage(0, 0);
  EXPECT_EQ(CHK_GSYS::getQuality(), quality_level::kHigh);
  EXPECT_EQ(CHK_GSYS::getLanguage(), 0);
  EXPECT_EQ(Wk.qualityLevel, quality_level::kHigh);
  for (const std::string& path : {quality, language}) EXPECT_EQ(engine::FileSize(path), 1 << 30);
  EXPECT_THAT(engine::ReadFile(quality, 3), Optional(ElementsAre(quality_level::kHigh, 7, 8)));
  EXPECT_THAT(engine::ReadFile(language, 3), Optional(ElementsAre(0, 0, 5)));

  ASSERT_TRUE(engine::WriteFile(quality, {}));
  EXPECT_EQ(CHK_GSYS::getQuality(), CHK_GSYS::kNoSetting);
  CHK_GSYS::setQuality(quality::kMiddle);
  EXPECT_THAT(engine::ReadFile(quality), Optional(ElementsAre(quality_level::kStandard)));
}

// Each logic pass advances the game's clock by one step, shown or not.
TEST(MainComponent, RunsTheHiddenPassesInTheSameFrame) {
  TestEngine engine;
  StartGame();
  engine.Step();
  gameSystem& game = *Wk.game_system;
  EXPECT_EQ(game.timeAmplitude, 0);  // the first frame runs no game step
  const auto passes = [&] {
    const float before = game.timeAmplitude;
    engine.Step();
    return static_cast<int>(std::lround((game.timeAmplitude - before) * Def::FPS));
  };
  // The start-up modes take a frame each, the last of them asking for two hidden passes.
  EXPECT_THAT((std::array{passes(), passes(), passes(), passes()}), ElementsAre(1, 1, 4, 1));

  game.gameLibWork.not_flip_cnt = 2;
  EXPECT_EQ(passes(), 4);
  game.gameLibWork.not_flip_cnt = 1;
  EXPECT_EQ(passes(), 3);
  EXPECT_EQ(passes(), 1);

  // A request that names no task is still taken at the end of the frame.
  game.coroutine_make_flg = 9;
  game.coroutine_pha = task_progress::kFinished;
  engine.Step();
  EXPECT_EQ(game.coroutine_make_flg, task_request::kNone);
  EXPECT_EQ(game.coroutine_pha, task_progress::kMapChange);
}

// The step counts the vibration and the repeat guard down by the sound layer's own rules: the
// vibration while positive, the guard while non-zero.
TEST(MainComponent, CountsTheVibrationAndTheRepeatGuardDown) {
  TestEngine engine;
  StartGame();
  engine.Step(5);
  gameSystem& game = *Wk.game_system;
  game.gameLibWork.vib_cnt = 1;
  game.plyKeepSeTime = -1;
  engine.Step();
  EXPECT_EQ(game.gameLibWork.vib_cnt, 0);
  EXPECT_EQ(game.plyKeepSeTime, -2);
}

TEST(MainComponent, HasASmallGeneratorOfItsOwn) {
  Wk = {};
  EXPECT_EQ(GSYS::srnd(0), 4);
  EXPECT_EQ(GSYS::srnd(10), 9);
  EXPECT_EQ(Wk.rnd_num, 53);
}

// Each task request starts its task once with its starting progress, and the task reports its end.
TEST(MainComponent, EachTaskRequestStartsItsTask) {
  TestEngine engine;
  StartGame();
  engine.Step(5);
  gameSystem& game = *Wk.game_system;
  for (const int8_t code :
       {task_request::kDataDownload, task_request::kDataCheck, task_request::kVersionDownload}) {
    SCOPED_TRACE(code);
    game.data_download_end_flg = download_end::kRunning;
    game.coroutine_pha = task_progress::kFinished;
    game.coroutine_make_flg = code;
    engine.Step();
    EXPECT_EQ(game.coroutine_make_flg, task_request::kNone);
    EXPECT_EQ(game.coroutine_pha, task_progress::kMapChange);
    for (int frame = 0; frame < 600 && game.data_download_end_flg == download_end::kRunning;
         ++frame)
      engine.Step();
    EXPECT_NE(game.data_download_end_flg, download_end::kRunning);
  }
  game.coroutine_pha = task_progress::kFinished;
  game.coroutine_make_flg = task_request::kMapResourcesWithoutImages;
  engine.Step();
  EXPECT_EQ(game.coroutine_pha, task_progress::kAfterMapChange);
  for (int frame = 0; frame < 600 && game.coroutine_pha != task_progress::kFinished; ++frame)
    engine.Step();
  EXPECT_EQ(game.coroutine_pha, task_progress::kFinished);
}

// Construction touches no engine, and leaves what only start-up changes.
TEST(GameObject, ConstructionGivesItsOwnStartingValues) {
  const auto game = std::make_unique<gameSystem>();
  EXPECT_EQ(game->old_font_size, -1);
  EXPECT_NE(game->cameraVignette, nullptr);
  for (const std::u16string* text : {&game->fStr, &game->fStr2, &game->fStr3})
    EXPECT_GE(text->capacity(), 300u);
  EXPECT_GE(game->fStr4.capacity(), 100u);
}

// The download's time-out starts at the clock of the game's creation, not at the engine's start.
TEST(GameObject, TheDownloadTimeOutStartsAtTheClock) {
  TestEngine engine;
  engine.Step(30);
  const int64_t before = engine::UptimeMilliseconds();
  StartGame();
  engine.Step();
  ASSERT_NE(Wk.game_system, nullptr);
  EXPECT_GE(Wk.game_system->photon_www_time_out, before);
  EXPECT_LE(Wk.game_system->photon_www_time_out, engine::UptimeMilliseconds());
}

// Runs the phase machine in a phase that has no step.
class PhaseMachineTest : public GameTest {
 protected:
  PhaseMachineTest() {
    app.gamPha = static_cast<Phase>(1);
    app.init_flg = 1;
  }

  void Paint(int passes = 1) {
    for (; passes > 0; --passes) {
      BeginDrawPass(game);
      paint(game);
      EndDrawPass(game);
    }
  }
};

TEST_F(PhaseMachineTest, TwoHiddenPassesAskedForMakeFourInAll) {
  app.not_flip_cnt = 2;
  int passes = 0;
  do {
    ++passes;
    not_flip_cnt_ctrl(game);
  } while (game.not_render_flg);
  EXPECT_EQ(passes, 4);
}

TEST_F(PhaseMachineTest, ADeferredPremiumAdditionIsPaidInTheNextFrame) {
  kakin_dat_set(game, 100, false);
  kakin_point_add(game, 40, true);
  Paint();
  EXPECT_EQ(kakin_dat_get(game), 140);
  EXPECT_EQ(game.kakin_point_add_req, 0);
}

TEST_F(PhaseMachineTest, BlackFramesHoldThePhase) {
  game.back_draw_cnt = 3;
  Paint(5);
  EXPECT_EQ(app.sysTim, 2);
}

TEST_F(PhaseMachineTest, MutedMusicHoldsItsFade) {
  game.bgm_fadeCount = 2;
  game.bgm_fade_nextNo = 7;
  app.sys_save[sys::kMusicVolume] = 0;
  Paint(5);
  EXPECT_EQ(game.bgm_fadeCount, 2);
  app.sys_save[sys::kMusicVolume] = 100;
  Paint(2);
  EXPECT_EQ(game.shared_data.bgm_no, 7);
}

TEST_F(PhaseMachineTest, MapLoadingEndsOnACycleOfItsAnimation) {
  app.get_res_mode = loading_sequence::kMap;
  game.coroutine_pha = task_progress::kMapChange;
  Paint(10);
  game.coroutine_pha = task_progress::kFinished;
  Paint(6);
  EXPECT_EQ(app.get_res_mode, loading_sequence::kMap);
  EXPECT_EQ(app.sysTim, 0);
  Paint();
  EXPECT_EQ(app.get_res_mode, loading_sequence::kNone);
  EXPECT_EQ(app.sysTim, 16);
}

// A map change empties the progress gauge as it asks for the new map.
TEST_F(PhaseMachineTest, AMapChangeEmptiesTheProgressGauge) {
  app.gamPha = Phase::kMapChange;
  app.draw_gage_len = 300;
  Paint();
  EXPECT_EQ(app.gamPha, Phase::kMapLoading);
  EXPECT_EQ(app.draw_gage_len, 0);
}

TEST_F(PhaseMachineTest, LeftLabelWaitsOutItsDelay) {
  app.sftKeyDelCnt = 1;
  for (const auto* shown : {u"", u"戻る"}) {
    app.sftKeyChg = soft_key_label::kBack;
    Paint();
    EXPECT_EQ(app.soft_label[0], shown);
  }
}

TEST_F(PhaseMachineTest, TheEdgeMaskCoversABattleOnlyUnderALabyrinthScene) {
  const struct {
    bool battle;
    LabyrinthStep dungeon_step;
    int layers;
    bool masked;
  } cases[] = {
      {false, LabyrinthStep::kResult, 0, true},
      {true, LabyrinthStep::kEvent, layer::kLabyrinth, true},
      {true, LabyrinthStep::kEvent, 0, false},
      {true, LabyrinthStep::kResult, layer::kLabyrinth, false},
  };
  for (const auto& c : cases) {
    app.battle_flg = c.battle;
    app.dungeonPha = c.dungeon_step;
    app.mnuFlg = c.layers;
    EXPECT_EQ(ShowsEdgeMask(app), c.masked) << c.battle << " " << static_cast<int>(c.dungeon_step);
  }
}

// Start-up sets the font size, and binds the vignette that construction made to the camera.
TEST_F(PhaseMachineTest, StartUpSetsTheFontAndBindsTheVignette) {
  EXPECT_EQ(game.old_font_size, 18);
  const Vignette* made = game.cameraVignette.get();
  EXPECT_TRUE(made->effect);
  MapVignetteInit(game);
  EXPECT_EQ(game.cameraVignette.get(), made);
}

}  // namespace
}  // namespace cathedrion
