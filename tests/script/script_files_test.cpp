// A map's script read from files of our own: the common file and the map's file behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/system/files.h"
#include "playtest/temporary_folder.h"
#include "script/interpreter/script_store.h"
#include "shell/bootstrap.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/main_component.h"
#include "shell/text_util.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

namespace fs = std::filesystem;

constexpr int kMap = 0;
constexpr int kCommonSize = 100;

// The build's resources, but for the scripts, which each test writes.
class ScriptFilesTest : public testing::Test {
 protected:
  ScriptFilesTest() {
    fs::create_directory(Resources());
    for (const auto& entry : fs::directory_iterator(CATHEDRION_DATA_DIR "/resources")) {
      if (!entry.path().filename().string().starts_with("mstr_"))
        fs::create_symlink(entry.path(), Resources() / entry.path().filename());
    }
    engine_ = std::make_unique<TestEngine>(engine::HeadlessOptions{},
                                           engine::Settings{.install_directory = install_.path()});
    Wk = {};
    BuildScene();
    game_ = CreateGame();
  }
  ~ScriptFilesTest() override { Wk = {}; }

  fs::path Resources() const { return install_.path() + "/resources"; }

  // A file of `size` bytes that defines label `label` at its start and holds nothing else.
  void WriteScript(int number, int size, int label) {
    engine::Bytes bytes(size, 0);
    bytes[0] = 0xFF;
    bytes[1] = 0xFC;
    bytes[2] = static_cast<uint8_t>(label);
    engine::WriteFile((Resources() / ("mstr_" + ZeroFillName(number, 3) + ".bin")).string(), bytes);
  }

  void LoadWithMapFileOf(int size) {
    auto& app = game_->gameLibWork;
    app.scr_hensu[var::kMap] = kMap;
    WriteScript(0, kCommonSize, 0);
    WriteScript(GetScrFileNum(kMap) + 1, size, 1);
    LoadMapScript(*game_);
  }

  playtest::TemporaryFolder install_;
  std::unique_ptr<TestEngine> engine_;
  std::unique_ptr<gameSystem> game_;
};

TEST_F(ScriptFilesTest, FilesThatFillTheStoreExactlyRun) {
  LoadWithMapFileOf(kScriptStoreSize - kCommonSize);
  const auto& app = game_->gameLibWork;
  EXPECT_EQ(app.scr_idx, 3) << "the script starts at the common file's first label";
  EXPECT_EQ(app.scr_label[1], kCommonSize + 3);
}

TEST_F(ScriptFilesTest, FilesLargerThanTheStoreStopTheScript) {
  LoadWithMapFileOf(kScriptStoreSize - kCommonSize + 1);
  EXPECT_EQ(game_->gameLibWork.scr_idx, -1);
}

}  // namespace
}  // namespace cathedrion
