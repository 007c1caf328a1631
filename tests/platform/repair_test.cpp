/*
 * Plays the repair of a damaged bundle from the player's side, with a loopback server in place of
 * the download host. The fixture runs the game once to the start screen, damages data01.bin in its
 * data folder, restarts and accepts the prompt. Each test supplies the server's replies and checks
 * the announced size, the requests made or the file left behind.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/system/files.h"
#include "platform/files/download.h"
#include "playtest/driver.h"
#include "shell/game_system.h"
#include "support/loopback_server.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Only the last part of the path counts, with its slash: "/any/data01.bin" reads
// "/bundles/data01.bin". The file must exist, as the result is dereferenced unchecked.
std::string InstalledFile(const std::string& path) {
  return LoopbackServer::Ok(engine::AsText(
      *engine::ReadFile(CATHEDRION_DATA_DIR "/bundles" + path.substr(path.rfind('/')))));
}

// The whole game, started on a data folder in which one byte of a bundle is wrong.
class RepairTest : public testing::Test {
 protected:
  // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void StartAndAgreeToRepair(LoopbackServer::Handler handler) {
    const LoopbackServer& server = server_.emplace(std::move(handler));
    playtest::DriverOptions options;
    options.download_host = server.host();
    options.allow_missing_assets = true;
    driver_.emplace(options);
    ASSERT_TRUE(driver_->StepUntil([&] { return App().gamPha == Phase::kStartScreen; }));

    damaged_ = *engine::ReadFile(Path("data01.bin"));
    // Flips the lowest bit of one byte, so the file keeps its size and only its content can give
    // it away.
    damaged_[1000] ^= 1;
    engine::WriteFile(Path("data01.bin"), damaged_);
    // Requests up to here belong to the first start; the tests skip this many to see the repair's
    // own.
    earlier_requests_ = std::ssize(server.requests());
    driver_->Restart();
    ASSERT_TRUE(Reaches(StartStep::kDamaged));
    driver_->Press(KEY_DIR_0);
  }

  const GameLib& App() const { return driver_->game().gameLibWork; }
  std::string Path(const std::string& file) const { return driver_->data_directory() + "/" + file; }
  bool Reaches(StartStep step) {
    return driver_->StepUntil([&] { return App().gamMod == step; });
  }

  // Declared before the driver, so the server is still there when the game is destroyed.
  std::optional<LoopbackServer> server_;
  std::optional<playtest::Driver> driver_;
  engine::Bytes damaged_;
  int64_t earlier_requests_ = 0;
};

// The prompt names the size of the bundles that come with the game, rounded up to a megabyte.
TEST_F(RepairTest, TheDownloadIsAnnouncedAtTheSizeOfTheBundles) {
  ASSERT_NO_FATAL_FAILURE(StartAndAgreeToRepair(InstalledFile));
  int64_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(CATHEDRION_DATA_DIR "/bundles"))
    bytes += static_cast<int64_t>(file.file_size());
  ASSERT_GT(bytes, 0);
  // Adding one less than a megabyte before the shift rounds up: exactly 3 MB stays 3, and one byte
  // more gives 4.
  EXPECT_EQ(driver_->game().dl_all_size, (bytes + (1 << 20) - 1) >> 20);
}

TEST_F(RepairTest, OnlyTheDamagedBundleComesFromTheServer) {
  ASSERT_NO_FATAL_FAILURE(StartAndAgreeToRepair(InstalledFile));
  EXPECT_TRUE(Reaches(StartStep::kFinished));
  EXPECT_TRUE(chk_md5(Path("data01.bin"), Path("data01_hs.bin")));
  const auto requests = server_->requests();
  EXPECT_THAT(std::vector(requests.begin() + earlier_requests_, requests.end()),
              ElementsAre(EndsWith("/data01_hs.bin"), EndsWith("/data01.bin")));
}

TEST_F(RepairTest, StallsAndRubbishEndInTheErrorDialog) {
  // The hash file arrives whole, so only the bundle fails. Odd attempts get the first 500 bytes of
  // the reply, even ones a complete reply with the wrong content.
  const auto bad_server = [attempt = 0](const std::string& path) mutable {
    if (path.ends_with("_hs.bin")) return InstalledFile(path);
    return ++attempt % 2 ? InstalledFile(path).substr(0, 500) : LoopbackServer::Ok("rubbish");
  };
  ASSERT_NO_FATAL_FAILURE(StartAndAgreeToRepair(bad_server));
  EXPECT_TRUE(Reaches(StartStep::kError));
  // A failed download must leave the old file as it was, byte for byte.
  EXPECT_TRUE(engine::ReadFile(Path("data01.bin")) == damaged_);
}

}  // namespace
}  // namespace cathedrion
