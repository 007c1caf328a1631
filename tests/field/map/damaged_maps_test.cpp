// The game on an installation whose map files and event scripts are damaged: entering maps and
// playing on them must not crash or hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/system/files.h"
#include "platform/files/save_slots.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"
#include "shell/game_system.h"
#include "support/mutation.h"

namespace cathedrion {
namespace {

namespace fs = std::filesystem;

bool IsMapOrScript(const fs::path& file) {
  const std::string name = file.filename();
  return name.ends_with("_mp.bin") || name.starts_with("mstr_");
}

// An installation of links to the build's own files, in which the maps and scripts are copies.
class DamagedInstallation {
 public:
  DamagedInstallation() {
    fs::create_directory_symlink(CATHEDRION_DATA_DIR "/bundles", folder_.path() + "/bundles");
    fs::create_directory(folder_.path() + "/resources");
    for (const auto& entry : fs::directory_iterator(CATHEDRION_DATA_DIR "/resources")) {
      const fs::path target = Resources() / entry.path().filename();
      if (IsMapOrScript(entry.path())) {
        originals_.emplace_back(target, *engine::ReadFile(entry.path()));
        fs::copy_file(entry.path(), target);
      } else {
        fs::create_symlink(entry.path(), target);
      }
    }
  }

  const std::string& path() const { return folder_.path(); }
  int files() const { return static_cast<int>(originals_.size()); }

  // Damages each map file and script anew.
  void Damage(std::mt19937& random) {
    for (const auto& [file, bytes] : originals_) engine::WriteFile(file, Mutate(bytes, random));
  }

 private:
  fs::path Resources() const { return folder_.path() + "/resources"; }

  playtest::TemporaryFolder folder_;
  std::vector<std::pair<fs::path, engine::Bytes>> originals_;
};

constexpr std::string_view kNewStory = R"(
until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 13
)";

constexpr std::string_view kContinue = R"(
until phase 7
wait 160
tap 568 320
press 12
until phase 13
)";

// The monkey may have left the field for the title or a menu. A round starts on a map again: the
// auto-save is continued, or a new story begun where the game has set it aside or never wrote it.
void BackToTheField(playtest::Driver& driver) {
  if (driver.game().gameLibWork.gamPha == Phase::kField) return;
  driver.Restart();
  playtest::RunScript(driver, "until phase 7");
  playtest::RunScript(driver, quick_save_chk(driver.game()) ? kContinue : kNewStory);
}

TEST(DamagedMaps, AreEnteredAndPlayedOn) {
  DamagedInstallation installation;
  ASSERT_GT(installation.files(), 20);
  playtest::Driver driver({.install_directory = installation.path(),
                           .seed = 5,
                           .allow_missing_assets = true,
                           .expect_damaged_saves = true,
                           .allow_refused_saves = true});
  // Undamaged up to the first map of a new story.
  playtest::RunScript(driver, kNewStory);
  // The damaged files are read only when a map is entered.
  int entered = 0;
  driver.Watch([&] { entered += driver.game().gameLibWork.gamPha == Phase::kMapChange; });
  std::mt19937 random(11);
  const std::array places{3, 1, 2, 5};
  for (int round = 0; round < FuzzRounds(12); ++round) {
    installation.Damage(random);
    SCOPED_TRACE(testing::Message() << "round " << round);
    try {
      BackToTheField(driver);
      playtest::RunScript(driver, "set var 460 " + std::to_string(places[round % places.size()]) +
                                      "\nset var 257 2\nwait 240\n");
      playtest::RunMonkey(driver, 600, 1 + round);
    } catch (const playtest::Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
  EXPECT_GE(entered, FuzzRounds(12));
}

}  // namespace
}  // namespace cathedrion
