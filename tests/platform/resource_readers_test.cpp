/*
 * Checks the game's file readers and writers against the same assets loaded directly through the
 * engine. The folder in game.mem_path decides whether a bundle can be found, so the tests set it
 * before they read. Failures show as an empty result, 0, -1 or another non-zero code depending on
 * the function, and some also leave text in file_err_msg.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "platform/device/services.h"
#include "platform/files/resources.h"
#include "shell/game_system.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using ResourceReadersTest = GameTest;

// An asset that is missing makes value() throw, which fails the test at once.
engine::Bytes Asset(std::string_view name) { return engine::LoadBytes(name).value(); }

TEST_F(ResourceReadersTest, TheWholeAssetReaderFollowsTheBundleRule) {
  game.mem_path = Binding::get_mem_path();
  EXPECT_EQ(sysFile::fread(game, "sjis"), Asset("sjis"));
  EXPECT_FALSE(sysFile::fread(game, "no_such_asset"));
  // Listed by a bundle that is not there: the built-in copy is not tried.
  EXPECT_FALSE(sysFile::fread(game, "set_009"));

  // Now the bundle can be found, so the name refused above is read, here with its extension.
  game.mem_path = CATHEDRION_DATA_DIR "/bundles/";
  const auto listed = sysFile::fread(game, "set_009.png");
  ASSERT_TRUE(listed);
  EXPECT_EQ(engine::AsText(engine::ByteView(*listed).first(4)), "\x89PNG");
}

TEST_F(ResourceReadersTest, TheBufferReadersCopyFromTheirStartAtMostTheirSize) {
  const engine::Bytes sjis = Asset("sjis");
  game.mem_path = Binding::get_mem_path();
  // Ten spare bytes and a filler of 0xEE make a write past the asset's end visible.
  std::vector<uint8_t> buf(sjis.size() + 10, 0xEE);
  EXPECT_EQ(sysFile::fread(game, "sjis", buf), std::ssize(sjis));
  EXPECT_TRUE(std::equal(sjis.begin(), sjis.end(), buf.begin()));
  EXPECT_EQ(buf[sjis.size()], 0xEE);

  std::fill(buf.begin(), buf.end(), 0xEE);
  // The 5 is a place in the buffer, not in the asset: asset bytes 0 to 99 land in buffer bytes 5
  // to 104, and bytes 4 and 105 keep the filler.
  EXPECT_EQ(sysFile::fread(game, "sjis", buf, 5, 100), 100);
  EXPECT_EQ(buf[4], 0xEE);
  EXPECT_TRUE(std::equal(sjis.begin(), sjis.begin() + 100, buf.begin() + 5));
  EXPECT_EQ(buf[105], 0xEE);

  // A missing asset counts as 0 bytes read here, not as a negative error.
  EXPECT_EQ(sysFile::fread(game, "no_such_asset", buf), 0);
  EXPECT_EQ(sysFile::fread(game, "no_such_asset", buf, 0, 10), 0);
}

TEST_F(ResourceReadersTest, AWrittenFileWithoutExtensionIsABitmap) {
  game.mem_path = Binding::get_mem_path();
  const std::array<uint8_t, 5> bytes{1, 2, 3, 4, 5};
  struct Case {
    std::string_view fname, file;
    int size;
  };
  // Only a name without an extension gains ".bmp". The size of 3 is less than the five bytes
  // given, and just those 3 may reach the file.
  const Case cases[] = {{"shot", "shot.bmp", 3}, {"note.txt", "note.txt", 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(sysFile::fwrite(game, c.fname, bytes, c.size), 0) << c.fname;
    const auto path = std::filesystem::path(Binding::get_mem_path()) / c.file;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> got{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(std::ssize(got), c.size) << c.fname;
  }
}

TEST_F(ResourceReadersTest, TwoScriptsAreReadOneBehindTheOther) {
  const engine::Bytes first = Asset("mstr_000");
  const engine::Bytes second = Asset("mstr_002");
  game.mem_path = Binding::get_mem_path();
  // The numbers 0 and 2 pick mstr_000 and mstr_002. The second starts right where the first ends,
  // and the answer is the sum of both sizes.
  const int total = scr_file_read(game, "mstr", 0, 2);
  EXPECT_EQ(total, std::ssize(first) + std::ssize(second));
  // The script buffer is signed. Without the cast, a byte of 0x80 would compare as 128 against
  // -128 and never match.
  EXPECT_TRUE(std::equal(first.begin(), first.end(), app.scr_data.begin(),
                         [](uint8_t a, int8_t b) { return a == static_cast<uint8_t>(b); }));
  EXPECT_TRUE(std::equal(second.begin(), second.end(), app.scr_data.begin() + first.size(),
                         [](uint8_t a, int8_t b) { return a == static_cast<uint8_t>(b); }));
}

TEST_F(ResourceReadersTest, TheEmptyReadersFailOnlyAfterAnError) {
  using Reader = int (*)(gameSystem&);
  const std::pair<Reader, std::string_view> readers[] = {
      {res_data_read, "res_data_read"},         {res_data_read_num, "res_data_read_num"},
      {res_data_read_sub, "res_data_read_sub"}, {get_bar_data, "get_bar_data"},
      {java_get_bar_data, "java_get_bar_data"}, {scr_data_read, "scr_data_read"}};
  struct Case {
    int err_num, err_code, expected, expected_scr;
  };
  // With errNum set, every reader but scr_data_read answers -1; with err_code set, all of them do.
  const Case cases[] = {{0, 0, 0, 0}, {1, 0, -1, 0}, {0, 1, -1, -1}};
  for (const Case& c : cases) {
    app.errNum = c.err_num;
    game.shared_data.err_code = c.err_code;
    for (const auto& [reader, name] : readers) {
      const int expected = name == "scr_data_read" ? c.expected_scr : c.expected;
      EXPECT_EQ(reader(game), expected) << name << " " << c.err_num << c.err_code;
    }
  }
  app.errNum = 0;
  game.shared_data.err_code = 0;
}

TEST_F(ResourceReadersTest, EveryReadAsksForTheUnload) {
  std::array<int8_t, 4> data{};
  for (const std::string_view name : {"sjis", "no_such_asset"}) {
    // Cleared for each name, so the failed read has to set the flag itself and cannot pass on what
    // the first read left.
    game.res_unload_req_flg = false;
    file_read(game, name, data, 0, 4);
    EXPECT_TRUE(game.res_unload_req_flg) << name;
  }
}

// file_read refuses an asset larger than kBufferSize even when only 8 bytes are wanted, and leaves
// the target untouched. The reader that returns the whole asset has no such limit.
TEST_F(ResourceReadersTest, AnAssetLargerThanTheBufferIsReadOnlyWhole) {
  const engine::Bytes picture = Asset("set_007");
  ASSERT_GT(std::ssize(picture), sysFile::kBufferSize);
  game.mem_path = Binding::get_mem_path();
  std::array<int8_t, 8> data{};
  // Emptied first, so that any text found afterwards comes from this read.
  game.file_err_msg.clear();
  EXPECT_EQ(file_read(game, "set_007", data, 0, 8), -1);
  EXPECT_THAT(data, testing::Each(0));
  EXPECT_FALSE(game.file_err_msg.empty());
  const auto whole = sysFile::fread(game, "set_007");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), picture.size());
}

TEST_F(ResourceReadersTest, WithoutItsEnglishFormADataFileIsReadAsItIs) {
  game.mem_path = Binding::get_mem_path();
  // Both buffers start as zeros and are compared in full, so the part behind the data must match
  // too.
  std::vector<int8_t> japanese(30'000), english(30'000);
  game.japan = true;
  const int size = file_read(game, "set1_023", japanese, 0, 30'000);
  ASSERT_GT(size, 0);
  game.japan = false;
  EXPECT_EQ(file_read(game, "set1_023", english, 0, 30'000), size);
  EXPECT_EQ(english, japanese);
  game.japan = true;
}

// Asking for 10 of 5 bytes, or for -1, must return an error code rather than read outside the
// array.
TEST_F(ResourceReadersTest, AWriteLongerThanItsBytesFailsWithoutStopping) {
  game.mem_path = Binding::get_mem_path();
  const std::array<uint8_t, 5> bytes{1, 2, 3, 4, 5};
  game.file_err_msg.clear();
  EXPECT_NE(sysFile::fwrite(game, "long", bytes, 10), 0);
  EXPECT_NE(sysFile::fwrite(game, "negative", bytes, -1), 0);
  // Looked at once after both writes, so it shows that at least one of them left a message.
  EXPECT_FALSE(game.file_err_msg.empty());
}

}  // namespace
}  // namespace cathedrion
