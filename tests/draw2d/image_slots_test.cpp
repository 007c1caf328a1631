/*
 * Exercises loading, freeing and copying pictures in texture slots, with a real PNG from the data
 * folder whose header gives the sizes to expect. The loaders share several tables: all_img,
 * img_load_type, isTexLoadSuccess and img_type_tbl describe a slot, all_idx and all_ptn its
 * patterns, and isSysLoad whether a system sheet is wanted. The tests reset the entries they
 * watch, then check that success fills them and that failure leaves the slot empty.
 */
#include <fstream>
#include <iterator>

#include "draw2d/draw_fixture.h"
#include "draw2d/image_slots.h"
#include "draw2d/patterns.h"

namespace cathedrion {
namespace {

constexpr int kSlot = 20;
constexpr int kSystemSlot = 46;  // the second system sheet
constexpr int kSystemEntry = 1;  // its place in sysImgDefineTbl
constexpr std::string_view kPicture = "J_map_png.png";

std::vector<uint8_t> PictureBytes() {
  std::ifstream in(std::string(CATHEDRION_DATA_DIR "/resources/") + std::string(kPicture),
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The big-endian word at `at` of a PNG.
size_t PictureWord(const std::vector<uint8_t>& png, size_t at) {
  // The first byte is widened before its shift, since 128 or more shifted by 24 would not fit an
  // int. Bytes 0, 0, 1, 0 give 256.
  return static_cast<uint32_t>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
}

// The width and height that a PNG's header gives.
std::pair<int, int> PictureSize(const std::vector<uint8_t>& png) {
  // The 8-byte signature and the first chunk's length and type take 16 bytes, so the width starts
  // at 16 and the height at 20.
  return {static_cast<int>(PictureWord(png, 16)), static_cast<int>(PictureWord(png, 20))};
}

class ImageSlotsTest : public DrawTest {
 protected:
  void ExpectEmpty(int slot) {
    EXPECT_EQ(game.shared_data.all_img[slot], -1);
    EXPECT_EQ(game.img_load_type[slot], 0);
    EXPECT_EQ(get_image_size(game, slot, 0), 0);
  }
  RectInt Rect(int ptn) const {
    return {app.all_ptn[4 * ptn], app.all_ptn[4 * ptn + 1], app.all_ptn[4 * ptn + 2],
            app.all_ptn[4 * ptn + 3]};
  }
};

TEST_F(ImageSlotsTest, ADataFilePictureRegistersItsPatternsAndIsDestroyedWhenFreed) {
  const auto png = PictureBytes();
  // PictureSize reads bytes 16 to 23, so a file that could not be opened, which gives an empty
  // vector, must stop the test here.
  ASSERT_GT(png.size(), 24u);
  const auto [width, height] = PictureSize(png);
  constexpr std::array<int16_t, 8> kFour = {1, 2, 3, 4, 5, 6, 7, 8};
  // Six-value rows carry two numbers after the rectangle. 90 to 93 must be stepped over, so both
  // tables give the same two rectangles.
  constexpr std::array<int16_t, 12> kSix = {1, 2, 3, 4, 90, 91, 5, 6, 7, 8, 92, 93};
  struct Case {
    PatternTable table;
    int start;
    bool six;
    bool registers;
  };
  for (const Case& c : {Case{kFour, 100, false, true}, Case{kSix, 200, true, true},
                        Case{kFour, -1, false, false}, Case{kFour, kPatternCount, false, false}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << (c.six ? " six" : " four"));
    // Starts of -1 and kPatternCount lie just outside the table, so the entry watched is the
    // nearest one inside: 0 or kPatternCount - 2, which leaves room for first + 1.
    const int first = std::clamp(c.start, 0, kPatternCount - 2);
    app.all_idx[first] = app.all_idx[first + 1] = -1;
    java_image_ptn_set_file(game, kPicture, kSlot, c.table, c.start, 120, c.six);
    EXPECT_EQ(game.shared_data.all_img[kSlot], kSlot);
    EXPECT_EQ(game.img_load_type[kSlot], 0);
    EXPECT_EQ(get_image_size(game, kSlot, 0), width);
    EXPECT_EQ(get_image_size(game, kSlot, 1), height);
    if (c.registers) {
      EXPECT_EQ(app.all_idx[first], kSlot);
      EXPECT_EQ(app.all_idx[first + 1], kSlot);
      EXPECT_EQ(Rect(first), (RectInt{1, 2, 3, 4}));
      EXPECT_EQ(Rect(first + 1), (RectInt{5, 6, 7, 8}));
    } else {
      EXPECT_EQ(app.all_idx[first], -1);
    }
    game.res_unload_req_flg = false;
    Iimage_free(game, kSlot);
    ExpectEmpty(kSlot);
    EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);
    EXPECT_TRUE(game.res_unload_req_flg);
  }

  // A missing file frees what was there and registers nothing.
  java_image_ptn_set_file(game, kPicture, kSlot, {}, 0, 120, false);
  app.all_idx[300] = -1;
  java_image_ptn_set_file(game, "no_such_picture", kSlot, kFour, 300, 120, false);
  ExpectEmpty(kSlot);
  EXPECT_EQ(app.all_idx[300], -1);
}

TEST_F(ImageSlotsTest, TheNamedLoadersMarkTheSlotAsWanted) {
  constexpr std::array<int16_t, 4> kOne = {1, 2, 3, 4};
  image_delete(game, kSystemSlot);
  ASSERT_FALSE(app.isSysLoad[kSystemEntry]);
  const int16_t before = app.all_idx[600];
  // Neither loader yields a picture here, yet both mark the sheet as wanted. img_type_tbl ends at
  // 0 after this one and at 1 after the missing named file.
  image_ptn_set(game, 5, kSystemSlot, kOne, 600, 0, 120);
  EXPECT_TRUE(app.isSysLoad[kSystemEntry]);
  ExpectEmpty(kSystemSlot);
  EXPECT_EQ(app.all_idx[600], before);
  EXPECT_EQ(app.img_type_tbl[kSystemSlot], 0);

  image_delete(game, kSystemSlot);
  image_ptn_set_name(game, "no_such_picture", kSystemSlot, kOne, 600, 3, 120);
  EXPECT_TRUE(app.isSysLoad[kSystemEntry]);
  ExpectEmpty(kSystemSlot);
  EXPECT_EQ(app.img_type_tbl[kSystemSlot], 1);
}

TEST_F(ImageSlotsTest, BytesBecomeAPictureOnlyWhenTheyHoldOne) {
  const auto png = PictureBytes();
  const auto [width, height] = PictureSize(png);
  image_delete(game, kSystemSlot);
  EXPECT_EQ(image_set(game, png, kSystemSlot, static_cast<int>(png.size())), kSystemSlot);
  EXPECT_TRUE(app.isSysLoad[kSystemEntry]);
  EXPECT_EQ(app.img_type_tbl[kSystemSlot], 1);
  EXPECT_EQ(game.img_load_type[kSystemSlot], 0);
  EXPECT_EQ(get_image_size(game, kSystemSlot, 1), height);
  EXPECT_EQ(get_image_size(game, kSystemSlot, 0), width);

  image_delete(game, kSystemSlot);
  EXPECT_EQ(image_set(game, png, kSystemSlot, 20), -1);  // short of its header
  EXPECT_EQ(app.img_type_tbl[kSystemSlot], 0);
  ExpectEmpty(kSystemSlot);

  EXPECT_EQ(java_image_set(game, png, kSlot, static_cast<int>(png.size())), kSlot);
  EXPECT_EQ(Iget_image_width(game, kSlot), width);
  EXPECT_EQ(Iget_image_height(game, -1), 0);
}

// Bytes that cannot be unpacked are no picture, even when their header is whole or their chunks
// run whole to the end, and nothing is logged then or later.
TEST_F(ImageSlotsTest, BytesThatCannotBeUnpackedAreNoPicture) {
  const auto png = PictureBytes();
  auto spoilt = png;
  size_t at = 8;
  // Each pass skips a chunk's length, type and checksum, 12 bytes, plus its data: from 8, the
  // 13-byte header chunk leads to 33.
  while (std::string(spoilt.begin() + at + 4, spoilt.begin() + at + 8) != "IDAT")
    at += 12 + PictureWord(spoilt, at);
  // The change starts after the length, the type and two data bytes and stops 4 bytes before the
  // data ends, so the chunk lengths still add up. For a chunk at 33 with 100 data bytes, bytes 43
  // to 136 change.
  for (size_t i = at + 10; i < at + 4 + PictureWord(spoilt, at); ++i) spoilt[i] ^= 0x5A;

  const size_t logged = engine_.log().size();
  // Forty bytes cover the 33 of signature and header chunk but not the whole picture; the spoilt
  // copy is passed at full length.
  for (const auto& [bytes, size] :
       {std::pair{png, 40}, {spoilt, static_cast<int>(spoilt.size())}}) {
    image_delete(game, kSystemSlot);
    EXPECT_EQ(image_set(game, bytes, kSystemSlot, size), -1) << size;
    EXPECT_EQ(app.img_type_tbl[kSystemSlot], 0);
    EXPECT_FALSE(game.isTexLoadSuccess[kSystemSlot]);
    ExpectEmpty(kSystemSlot);
    // Asking for the pixels gives any late decoding its chance to log before the count is
    // compared.
    if (game.tex_tbl[kSystemSlot]) game.tex_tbl[kSystemSlot]->Pixels();
  }
  EXPECT_EQ(engine_.log().size(), logged);
}

TEST_F(ImageSlotsTest, ACopiedPictureLeavesItsOldSlotEmpty) {
  java_image_ptn_set_file_png(game, "sousa_key", kSlot, {}, -1, 120, false);
  // Setting the type by hand gives the copy something to carry over, so the 1 found in the new
  // slot comes from the source.
  app.img_type_tbl[kSlot] = 1;
  const int width = get_image_size(game, kSlot, 0);
  ASSERT_GT(width, 0);
  image_copy(game, kSlot + 1, kSlot);
  EXPECT_EQ(game.shared_data.all_img[kSlot + 1], kSlot + 1);
  EXPECT_EQ(game.img_load_type[kSlot + 1], 1);
  EXPECT_EQ(app.img_type_tbl[kSlot + 1], 1);
  EXPECT_EQ(get_image_size(game, kSlot + 1, 0), width);
  EXPECT_TRUE(game.isTexLoadSuccess[kSlot + 1]);
  ExpectEmpty(kSlot);
  EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);

  // An empty source moves nothing.
  image_copy(game, kSlot + 1, kSlot);
  EXPECT_EQ(game.shared_data.all_img[kSlot + 1], kSlot + 1);
  EXPECT_EQ(get_image_size(game, kSlot + 1, 0), width);
}

}  // namespace
}  // namespace cathedrion
