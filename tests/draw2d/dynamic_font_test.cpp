/*
 * Drives the text routines and reads back what they left in the frame: the x of a reserved glyph
 * shows how far the pen moved, and the request count shows which characters reserved a glyph at
 * all. Drawing and measuring treat missing characters and ideographic spaces differently, so both
 * are pinned here. The last test clears the font by hand to see which reload call brings it back.
 */
#include "draw2d/draw_fixture.h"
#include "draw2d/font.h"
#include "draw2d/text.h"

namespace cathedrion {
namespace {

using DynamicFontTest = DrawTest;

constexpr int kAtlasSlot = 199;
constexpr char16_t kNotInFont = u'\uE000';

// Left edge of the last glyph reserved for `c` in this frame, or -1.
float LeftOf(const gameSystem& game, char16_t c) {
  // Searching backwards from req_cnt finds the last of several equal glyphs and ignores entries
  // beyond this frame's count.
  for (int i = game.req_cnt - 1; i >= 0; --i)
    if (game.str_req[i].c == c) return game.str_req[i].x;
  return -1;
}

TEST_F(DynamicFontTest, TheHeightIsTheSizeAndTheInsetIsKept) {
  for (const int size : {7, 18, 20, 23, 46, 61}) {
    game.font_size = size;
    EXPECT_EQ(str_getHeight(game), size) << size;
  }
  set_pofs(game, 0.25f);
  EXPECT_EQ(game.pofs, 0.25f);
  set_pofs(game, 0);
  EXPECT_EQ(game.pofs, 0.f);
}

// A character that the font lacks reserves nothing and moves the pen on by the full size, as the
// ideographic space does whatever its own advance; measuring sums the font's own advances.
TEST_F(DynamicFontTest, MissingCharactersAndIdeographicSpacesAdvanceByTheSize) {
  ASSERT_NE(game.tex_font_res[0], nullptr);
  ASSERT_FALSE(game.tex_font_res[0]->HasCharacter(kNotInFont));
  for (const int render_flg : {0, 1}) {
    for (const int size : {20, 36}) {
      SCOPED_TRACE(testing::Message() << render_flg << " " << size);
      game.font_render_flg = static_cast<int16_t>(render_flg);
      game.tex_font_res[0]->Request(u"AB\u3000");
      game.font_size = size;
      StartFrame();
      tex_font_req(game, u"AB", 100, 50, engine::kWhite);
      const float next = LeftOf(game, u'B') - LeftOf(game, u'A');
      EXPECT_EQ(game.req_cnt, 2);

      StartFrame();
      tex_font_req(game, std::u16string(u"A") + kNotInFont + u"B", 100, 50, engine::kWhite);
      EXPECT_EQ(game.req_cnt, 2);
      // At size 20, B stands exactly 20 further from A than it does in plain AB.
      EXPECT_FLOAT_EQ(LeftOf(game, u'B') - LeftOf(game, u'A'), next + size);

      StartFrame();
      tex_font_req(game, u"\u3000\u3000\u3000A", 100, 50, engine::kWhite);
      const float after_spaces = LeftOf(game, u'A');
      StartFrame();
      tex_font_req(game, u"A", 100, 50, engine::kWhite);
      EXPECT_FLOAT_EQ(after_spaces - LeftOf(game, u'A'), 3 * size);

      const engine::Glyph* space = game.tex_font_res[0]->Find(u'\u3000');
      ASSERT_NE(space, nullptr);
      // The sum is rounded once, not glyph by glyph: an advance of 23 at size 20 would give 3 * 10
      // = 30.
      EXPECT_EQ(str_getWidth(game, u"\u3000\u3000\u3000"),
                static_cast<int>(3 * space->advance * (size / 46.0f) + 0.5f));
      EXPECT_EQ(str_getWidth(game, std::u16string(1, kNotInFont)), 0);
    }
  }
  game.font_render_flg = 0;
}

TEST_F(DynamicFontTest, ReloadingOnFocusWaitsForTheFirstLoad) {
  game.tex_font_res[0] = nullptr;
  game.isTexLoadSuccess[kAtlasSlot] = false;
  game.text_font_start_flg = false;
  text_font_reload(game, 1);
  EXPECT_EQ(game.tex_font_res[0], nullptr);
  EXPECT_FALSE(game.isTexLoadSuccess[kAtlasSlot]);
  // Argument 0 loads even with the start flag down. Afterwards argument 1 loads too, though only
  // the font pointer was cleared in between.
  text_font_reload(game, 0);
  EXPECT_NE(game.tex_font_res[0], nullptr);
  EXPECT_TRUE(game.isTexLoadSuccess[kAtlasSlot]);
  game.tex_font_res[0] = nullptr;
  text_font_reload(game, 1);
  EXPECT_NE(game.tex_font_res[0], nullptr);
}

}  // namespace
}  // namespace cathedrion
