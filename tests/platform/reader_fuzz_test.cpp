// The readers of what comes from files and servers, fed damaged copies of real input. Each must
// answer something, or nothing, and never crash or hang.
#include <filesystem>
#include <random>

#include "engine/assets/data.h"
#include "engine/assets/resources.h"
#include "engine/base/bytes.h"
#include "engine/base/text.h"
#include "engine/scene/template.h"
#include "engine/system/files.h"
#include "platform/files/version_file.h"
#include "platform/game_time.h"
#include "support/game_fixture.h"
#include "support/mutation.h"

namespace cathedrion {
namespace {

namespace fs = std::filesystem;

class ReaderFuzzTest : public GameTest {
 protected:
  std::mt19937 random_{22};
};

TEST_F(ReaderFuzzTest, TheDateReply) {
  const std::array<std::string, 3> seeds{"2024-01-01 08:30:59", "2026-12-31 23:59:59\n",
                                         "1970-01-01 00:00:00"};
  int dates = 0;
  for (int round = 0; round < FuzzRounds(20'000); ++round) {
    dates += ParseDateReply(Mutate(seeds[round % seeds.size()], random_)).has_value();
  }
  // Many damaged replies still hold a date; a reader that refused all would be of no use.
  EXPECT_GT(dates, 0);
  EXPECT_EQ(ParseDateReply(seeds[0]).has_value(), true);
}

TEST_F(ReaderFuzzTest, TheVersionFile) {
  const std::string seed =
      "[START]\r\nVER=1,2,3\r\nDATA=12,0,7,99\nA = 1 0\nno label\nX=5,\nY=,5,99999999999,x\n[END]";
  for (int round = 0; round < FuzzRounds(20'000); ++round) {
    ver_text_chk(game, engine::ToUtf16(Mutate(seed, random_)));
    get_VersionData(game, u"VER");
  }
  ver_text_chk(game, engine::ToUtf16(seed));
  ASSERT_NE(get_VersionData(game, u"VER"), nullptr);
  EXPECT_EQ(get_VersionData(game, u"VER")->value_cnt, 3);
}

// Every template that the game ships, damaged, then built as a copy in the scene when it still
// reads as one.
TEST_F(ReaderFuzzTest, Templates) {
  std::vector<std::string> seeds;
  for (const auto& entry : fs::directory_iterator(CATHEDRION_DATA_DIR "/resources")) {
    if (entry.path().extension() == ".json")
      seeds.push_back(std::string(engine::AsText(*engine::ReadFile(entry.path()))));
  }
  ASSERT_FALSE(seeds.empty());
  int built = 0;
  for (int round = 0; round < FuzzRounds(4'000); ++round) {
    const std::optional<engine::Data> data =
        engine::Data::Parse(Mutate(seeds[round % seeds.size()], random_));
    if (!data || !data->is_object()) continue;
    const engine::Template source((*data)["name"].AsString("fuzzed"), *data);
    if (engine::SceneObject* copy = engine::Instantiate(source)) {
      engine::Destroy(copy);
      ++built;
    }
    if (round % 100 == 0) Step();
  }
  EXPECT_GT(built, 0);
}

// The names in a ZIP file's central directory.
std::vector<std::string> NamesInZip(const engine::Bytes& zip) {
  std::vector<std::string> names;
  for (size_t at = 0; at + 46 < zip.size(); ++at) {
    if (zip[at] != 'P' || zip[at + 1] != 'K' || zip[at + 2] != 1 || zip[at + 3] != 2) continue;
    const size_t length = zip[at + 28] | zip[at + 29] << 8;
    if (at + 46 + length <= zip.size())
      names.emplace_back(reinterpret_cast<const char*>(&zip[at + 46]), length);
  }
  return names;
}

TEST_F(ReaderFuzzTest, Bundles) {
  // The smallest bundle, so that many rounds are cheap.
  std::string smallest;
  for (const auto& entry : fs::directory_iterator(CATHEDRION_DATA_DIR "/bundles")) {
    const std::string name = entry.path().filename();
    if (name.ends_with("_hs.bin")) continue;
    if (smallest.empty() || fs::file_size(entry) < fs::file_size(smallest)) smallest = entry.path();
  }
  const engine::Bytes seed = *engine::ReadFile(smallest);
  const std::vector<std::string> names = NamesInZip(seed);
  ASSERT_FALSE(names.empty());
  const std::string path = game.mem_path + "/fuzzed.bin";
  int opened = 0;
  for (int round = 0; round < FuzzRounds(3'000); ++round) {
    ASSERT_TRUE(engine::WriteFile(path, Mutate(seed, random_)));
    const auto bundle = engine::Bundle::Open(path);
    if (!bundle) continue;
    ++opened;
    for (const std::string& name : names) bundle->LoadBytes(name, engine::Need::kOptional);
  }
  EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace cathedrion
