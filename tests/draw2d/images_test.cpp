/*
 * Covers pictures and patterns from registering and drawing to deletion and the return after a
 * pause, then checks the portrait tables and the Shift-JIS table. A pattern refers to a texture
 * slot, so emptying or moving the slot's picture also changes what the pattern can show. Failures
 * surface in return values, the log or the engine's list of missing assets.
 */
#include "draw2d/draw_fixture.h"
#include "draw2d/image_slots.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "pictures/cursors.h"

namespace cathedrion {
namespace {

using ImagesTest = DrawTest;

TEST_F(ImagesTest, RegistersPatternsUpToTheEndOfTheTable) {
  constexpr std::array<int16_t, 18> kCells = {1, 2, 3, 4, 0, 0, 5, 6, 7, 8, 0, 0, 9, 9, 9, 9, 0, 0};
  // The three rows start two before the end, so the first two fill the last two patterns and the
  // third is dropped with one log line.
  java_image_ptn_set_file_png(game, "sousa_key", 20, kCells, kPatternCount - 2, 0, true);
  EXPECT_EQ(FindPattern(game, kPatternCount - 1)->area, (RectInt{5, 6, 7, 8}));
  EXPECT_EQ(CountLogged("past the last pattern"), 1);

  image_copy(game, 21, 20);
  EXPECT_EQ(get_image_size(game, 21, 0), 256);
  // The pattern still belongs to slot 20, which the copy emptied, so its width is 0 although slot
  // 21 now holds the picture.
  EXPECT_EQ(get_ptn_width(game, kPatternCount - 1), 0);
  EXPECT_EQ(image_set_png(game, "no_such_picture", 21), -1);
}

TEST_F(ImagesTest, DrawingAPatternThatWasNeverMadeCountsAsMissing) {
  draw_ptn(game, ptn::kCursor, 0, 0);
  EXPECT_THAT(engine_->missing_assets(), testing::IsEmpty());
  const auto unmade = UnmadeRows("set_007");
  ASSERT_FALSE(unmade.empty());
  draw_ptn(game, unmade.back(), 0, 0);
  EXPECT_THAT(engine_->missing_assets(),
              testing::ElementsAre("pattern " + std::to_string(unmade.back())));
}

TEST_F(ImagesTest, DeletingASystemSheetForgetsItUnlessAskedToRemember) {
  EXPECT_EQ(app.all_idx[475], image_slot::kSystem0);
  EXPECT_TRUE(app.isSysLoad[1]);
  image_delete(game, image_slot::kSystem1, true);
  EXPECT_TRUE(app.isSysLoad[1]);
  EXPECT_EQ(app.img_type_tbl[image_slot::kSystem1], 0);
  LoadSystemSheet(game, 1);
  image_delete(game, image_slot::kSystem1);
  EXPECT_FALSE(app.isSysLoad[1]);
  EXPECT_EQ(get_image_size(game, image_slot::kSystem1, 1), 0);

  // The slot is already empty here, so freeing it must not ask for an unload.
  game.res_unload_req_flg = false;
  Iimage_free(game, image_slot::kSystem1);
  EXPECT_FALSE(game.res_unload_req_flg);
}

TEST_F(ImagesTest, WhatAPauseReleasesComesBack) {
  for (auto& position : app.dEventBupIdx) position.character = -1;
  image_delete(game, image_slot::kSystem1);
  LoadPortrait(game, 4, image_slot::kPortrait);
  LoadPortrait(game, 6, image_slot::kPortrait + 1);
  app.bup_read_idx = 6;
  app.bup_read_img_idx = 1;
  DungeonEventBupLoad(game, 3, 0, true);
  DungeonEventBupLoad(game, 7, 2, true);
  const auto before = game.isTexLoadSuccess;

  // The second release finds the slots already empty; it must not lose the record of what the
  // reload has to bring back.
  map_img_free(game);
  map_img_free(game);
  EXPECT_THAT(game.isTexLoadSuccess, testing::Each(false));
  drawString(game, u"A", 0, 0);
  EXPECT_EQ(game.req_cnt, 0);

  for (game.map_img_set_cnt = 1; game.map_img_set_cnt <= 4; ++game.map_img_set_cnt)
    EXPECT_EQ(map_img_set(game), 1);
  for (int slot = 0; slot < kTextureSlots; ++slot) {
    // The reload fills these two slots even if they were empty before. The rest must match, so
    // system sheet 1, deleted above, stays empty.
    const bool always_loaded = slot == image_slot::kCardFrames || slot == image_slot::kCommonCards;
    EXPECT_EQ(game.isTexLoadSuccess[slot], before[slot] || always_loaded) << slot;
  }
  EXPECT_EQ(game.image_files[image_slot::kPortrait], "set1_004");
}

// Row 0 of each portrait set is the whole portrait, cut from the corner of its sheet.
TEST(PortraitTables, TheFirstRectangleIsTheWholePortraitAtTheCorner) {
  const PatternTable tables[] = {bup00_ptn, bup01_ptn, bup02_ptn, bup03_ptn, bup04_ptn, bup05_ptn,
                                 bup06_ptn, bup07_ptn, bup08_ptn, bup09_ptn, bup10_ptn};
  for (int set = 0; set < std::ssize(tables); ++set) {
    SCOPED_TRACE(set);
    const PatternTable table = tables[set];
    // Four values make a pattern, so 54 patterns take 216 values and set 3, with 53, takes 212.
    EXPECT_EQ(std::ssize(table), 4 * (set == 3 ? 53 : 54));
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 0);
    EXPECT_THAT(table[2], testing::AllOf(testing::Ge(520), testing::Le(746)));
    EXPECT_EQ(table[3], 640);
  }
}

TEST_F(ImagesTest, TheShiftJisTableCoversTheCodePageAndSurvivesBadTokens) {
  for (const auto& [code, character] : {std::pair{0x41, u'A'},
                                        {0xB1, u'ｱ'},
                                        {0x8140, u'\u3000'},
                                        {0x889F, u'亜'},
                                        {0x8740, u'①'}}) {
    EXPECT_EQ(game.uni[code], character) << code;
  }
  game.uni.clear();
  // Both columns are hexadecimal. The carriage return, the empty line and the missing last newline
  // do no harm, while zz and ? cost just their own lines.
  ReadShiftJisTable(game, "41\t41\r\n\nzz\t42\n43\t?\n8140\t3000");
  EXPECT_EQ(game.uni, (std::unordered_map<int32_t, char16_t>{{0x41, u'A'}, {0x8140, u'\u3000'}}));
}

}  // namespace
}  // namespace cathedrion
