// Saves with random bytes changed, continued from the title of the real game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/system/files.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayOnFrames = 600;

// Two auto-saves that the game has written, with the system save beside each: one on the first
// field map of a new story, one in a labyrinth with the whole party.
struct Source {
  engine::Bytes system, auto_save;
};

constexpr std::string_view kToTheFirstMap = R"(
until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 13
wait 120
)";

// At the first squares of a run, which the game saves as it lays out the floor.
constexpr std::string_view kIntoALabyrinth = R"(
restart
prepare 3 100
auto until labyrinth-step 4
wait 60
)";

class DamagedSavesTest : public testing::Test {
 protected:
  DamagedSavesTest() : driver_({.seed = 3, .expect_damaged_saves = true}) {}

  gameSystem& game() { return driver_.game(); }
  std::string Path(int record) { return RecordPath(game(), record); }

  Source Take(std::string_view script) {
    playtest::RunScript(driver_, script);
    EXPECT_EQ(AutoSave(game()), kSaveSlotSize) << game().refused_save;
    return {*engine::ReadFile(Path(record::kSystem)), *engine::ReadFile(Path(record::kAutoSave))};
  }

  // Puts the records in place, with nothing set aside, and starts the game on them.
  void StartOn(const engine::Bytes& system, const engine::Bytes& auto_save) {
    for (const auto& entry : fs::directory_iterator(driver_.data_directory())) {
      if (entry.path().filename().string().starts_with("savedata")) fs::remove(entry.path());
    }
    ASSERT_TRUE(engine::WriteFile(Path(record::kSystem), system));
    ASSERT_TRUE(engine::WriteFile(Path(record::kAutoSave), auto_save));
    driver_.Restart();
  }

  playtest::Driver driver_;
};

// Each damaged save is either refused at the title, set aside and told of, or continued and played
// on with random input. Nothing may crash, hang or fail a check of the driver.
TEST_F(DamagedSavesTest, AreRefusedOrPlayOn) {
  const std::array sources{Take(kToTheFirstMap), Take(kIntoALabyrinth)};
  const char* set = std::getenv("CATHEDRION_DAMAGED_SAVES");
  const int cases = set ? std::atoi(set) : 40;

  std::mt19937 random(2000);
  int refused = 0, played = 0;
  for (int each = 0; each < cases; ++each) {
    const Source& source = sources[each % sources.size()];
    engine::Bytes system = source.system, auto_save = source.auto_save;
    // Most damage falls on the auto-save; the system save is only ever checked value by value.
    engine::Bytes& damaged = random() % 4 == 0 ? system : auto_save;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int change = 0; change < changes; ++change) {
      const size_t at = random() % damaged.size();
      damaged[at] = static_cast<uint8_t>(damaged[at] ^ (1 + random() % 255));
    }
    SCOPED_TRACE(testing::Message() << "case " << each);
    ASSERT_NO_FATAL_FAILURE(StartOn(system, auto_save));
    try {
      ASSERT_TRUE(driver_.StepUntil([&] {
        const GameLib& app = game().gameLibWork;
        return app.gamPha == Phase::kTitle && app.fade_cnt == 0 && app.titleAnimTime == 0;
      }));
      if (!quick_save_chk(game())) {
        ++refused;
        EXPECT_EQ(engine::ReadFile(Path(record::kAutoSave) + ".damaged"), auto_save)
            << "a refused save is lost";
        EXPECT_EQ(game().notify_draw_mes,
                  u"「自動セーブデータ」は読めないため、別の名前で保管しました。")
            << "the player is not told";
        continue;
      }
      driver_.Tap({568, 320});
      driver_.Press(KEY_DIR_12);
      ASSERT_TRUE(driver_.StepUntil([&] { return game().gameLibWork.gamPha != Phase::kTitle; }));
      playtest::RunMonkey(driver_, kPlayOnFrames, 1 + each);
      ++played;
    } catch (const playtest::Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
  std::cout << refused << " refused and " << played << " played on, of " << cases << '\n';
  EXPECT_EQ(refused + played, cases);
}

}  // namespace
}  // namespace cathedrion
