// A map's layers read from files of our own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/map_tables.h"
#include "engine/system/files.h"
#include "field/map/map_files.h"
#include "playtest/temporary_folder.h"
#include "shell/bootstrap.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/main_component.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

namespace fs = std::filesystem;

constexpr int kTown = 1;
constexpr std::string_view kBaseLayer = "m_map00_mp.bin";
constexpr std::string_view kLowerLayer = "m_map00_1_mp.bin";
constexpr std::string_view kWarps = "m_map00_wp_mp.bin";

// The build's resources, but for the town's base, first lower layer and warps, which tests write.
class MapFilesTest : public testing::Test {
 protected:
  MapFilesTest() {
    fs::create_directory(Resources());
    for (const auto& entry : fs::directory_iterator(CATHEDRION_DATA_DIR "/resources")) {
      const fs::path name = entry.path().filename();
      if (name != kBaseLayer && name != kLowerLayer && name != kWarps)
        fs::create_symlink(entry.path(), Resources() / entry.path().filename());
    }
    engine_ = std::make_unique<TestEngine>(engine::HeadlessOptions{},
                                           engine::Settings{.install_directory = install_.path()});
    Wk = {};
    BuildScene();
    game_ = CreateGame();
  }
  ~MapFilesTest() override { Wk = {}; }

  fs::path Resources() const { return install_.path() + "/resources"; }

  // A layer of one row.
  void WriteLayer(std::string_view name, const std::vector<int>& tiles) {
    std::vector<int> words = {static_cast<int>(tiles.size()), 1};
    words.insert(words.end(), tiles.begin(), tiles.end());
    engine::Bytes bytes;
    for (const int word : words) {
      bytes.push_back(static_cast<uint8_t>(word & 0xFF));
      bytes.push_back(static_cast<uint8_t>(word >> 8 & 0xFF));
    }
    engine::WriteFile((Resources() / name).string(), bytes);
  }

  // The errors logged since the last call.
  std::vector<std::string> NewErrors() {
    const auto& errors = engine_->errors();
    std::vector<std::string> recent(errors.begin() + seen_errors_, errors.end());
    seen_errors_ = errors.size();
    return recent;
  }

  size_t seen_errors_ = 0;

  playtest::TemporaryFolder install_;
  std::unique_ptr<TestEngine> engine_;
  std::unique_ptr<gameSystem> game_;
};

// Tiles of the second sheet count from attribute entry 1156, so the layer reaches the first
// sheet's entries through negative numbers; what lies before entry 0 or past the last is an error.
TEST_F(MapFilesTest, ALowerLayerFindsTheCodeOfEachAttributeEntry) {
  auto& app = game_->gameLibWork;
  for (int entry = 0; entry < std::ssize(app.chgWlk); ++entry) app.chgWlk[entry] = entry;
  WriteLayer(kLowerLayer, {-1, -2, -1156, 0, 3843, -1157, 3844});
  app.scr_hensu[var::kMap] = kTown;
  NewErrors();
  map_ex_ptn_tbl_get(*game_, kTown, 0);

  std::vector<int> codes;
  for (int x = 0; x < 7; ++x) codes.push_back(app.map_ex_data_hit[x][0]);
  EXPECT_EQ(codes, (std::vector<int>{0, 1154, 0, 1156, 4999, 0, 0}));
  EXPECT_EQ(app.map_ex_data[5][0], -1157) << "the layer keeps the tile it was given";
  EXPECT_EQ(NewErrors(),
            (std::vector<std::string>{"MAP Parts err =5 0 -1157", "MAP Parts err =6 0 3844"}));
}

// An empty base cell takes the last attribute entry's code; a tile past the entries keeps the code
// that the cell had.
TEST_F(MapFilesTest, ABaseLayerLogsATileWithoutAnAttributeEntry) {
  auto& app = game_->gameLibWork;
  for (int entry = 0; entry < std::ssize(app.chgWlk); ++entry) app.chgWlk[entry] = entry;
  app.map_data[2][0] = 77;
  WriteLayer(kBaseLayer, {0xFFFF, 4999, 5000});
  NewErrors();
  gctrl_map_ptn_tbl_get(*game_, kTown, 0);

  EXPECT_EQ(app.map_size_x, 3);
  EXPECT_EQ(app.map_data[0][0], 4999);
  EXPECT_EQ(app.map_data[1][0], 4999);
  EXPECT_EQ(app.map_data[2][0], 77);
  EXPECT_EQ(app.map_data_put[2][0], 5000);
  EXPECT_EQ(NewErrors(), (std::vector<std::string>{"Basic MAP Parts err =2 0 5000"}));
}

// Warp records are copied byte for byte, as many as the count says, unless it says too many.
TEST_F(MapFilesTest, WarpRecordsAreCopiedAsTheyStand) {
  auto& app = game_->gameLibWork;
  const auto write = [&](int count, int records) {
    engine::Bytes bytes{static_cast<uint8_t>(count)};
    for (int record = 0; record < records; ++record) {
      for (int field = 0; field < kMapWarpSize; ++field)
        bytes.push_back(static_cast<uint8_t>(record * 16 + field + (field == 3 ? 0xF0 : 0)));
    }
    engine::WriteFile((Resources() / kWarps).string(), bytes);
  };
  write(2, 2);
  app.map_worp_make_flg = 1;
  gctrl_map_worp_get(*game_, kTown, 0);
  ASSERT_EQ(app.map_worp_cnt, 2);
  EXPECT_EQ(app.map_worp_make_flg, 0);
  EXPECT_EQ(app.map_worp[0][0], 0);
  EXPECT_EQ(app.map_worp[0][3], -13) << "0xF3 as a signed byte";
  EXPECT_EQ(app.map_worp[1][10], 26);

  for (const int count : {kMapWarpLimit + 1, 0}) {
    write(count, count);
    app.map_worp_make_flg = 1;
    gctrl_map_worp_get(*game_, kTown, 0);
    EXPECT_EQ(app.map_worp_cnt, 0) << count;
    EXPECT_EQ(app.map_worp_make_flg, 0) << count;
  }
  write(kMapWarpLimit, kMapWarpLimit);
  gctrl_map_worp_get(*game_, kTown, 0);
  EXPECT_EQ(app.map_worp_cnt, kMapWarpLimit);
}

TEST_F(MapFilesTest, ACrossingCoversItsRectangleAndTakesTheHeightOfItsCorner) {
  auto& app = game_->gameLibWork;
  const MLCData crossing{.mapX = 3, .mapY = 4, .sizX = 2, .sizY = 3};
  const struct {
    int x, y;
    bool on;
  } cells[] = {{3, 4, true},  {4, 6, true},  {2, 4, false}, {5, 4, false},
               {3, 3, false}, {3, 7, false}, {4, 5, true}};
  for (const auto& cell : cells)
    EXPECT_EQ(crossing.IsOn(cell.x, cell.y), cell.on) << cell.x << "," << cell.y;

  game_->MLCDataTbl = {crossing, {.mapX = 0, .mapY = 0, .sizX = 1, .sizY = 1}};
  app.map_dat_height[3][4] = 7;
  app.map_dat_height[0][0] = 2;
  HeightCreateMLCData(*game_);
  EXPECT_EQ(game_->MLCDataTbl[0].height, 7);
  EXPECT_EQ(game_->MLCDataTbl[1].height, 2);
  EXPECT_TRUE(IsThereMLCData(*game_));
}

// The one-file cache keeps the size of the last file read; a file that is missing reads nothing,
// answers no slot and keeps that size, and a slot that does not exist holds nothing.
TEST_F(MapFilesTest, TheFileCacheAnswersNoSlotForAMissingFile) {
  WriteLayer(kBaseLayer, {1, 2, 3});
  ASSERT_EQ(file_cash_set(*game_, kBaseLayer), 0);
  EXPECT_EQ(file_cash_size_get(*game_, 0), 10);
  EXPECT_EQ(file_cash_set(*game_, "m_map99_mp.bin"), -1);
  EXPECT_EQ(file_cash_size_get(*game_, 0), 10);
  for (const int slot : {-1, 1, 100}) EXPECT_EQ(file_cash_size_get(*game_, slot), 0) << slot;
}

}  // namespace
}  // namespace cathedrion
