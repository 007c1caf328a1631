#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/help_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "menus/settings/help.h"

namespace cathedrion {
namespace {

struct Glyph {
  char16_t c;
  int x;       // its left edge
  int colour;  // 0xRRGGBB
  bool operator==(const Glyph&) const = default;
  friend void PrintTo(const Glyph& glyph, std::ostream* out) {
    *out << static_cast<int>(glyph.c) << " at " << glyph.x << " in " << std::hex << glyph.colour;
  }
};

// What a help line puts on the screen: its glyphs.
class HelpMarkup : public DrawTest {
 protected:
  std::vector<Glyph> Draw(std::u16string_view line) {
    DrawHelpLine(game, line, 0, 463, 300);
    std::vector<Glyph> glyphs;
    for (const int i : game.font_str_req_dict) {
      const FontStrReqPos& glyph = game.str_req[i];
      glyphs.push_back(
          {glyph.c, static_cast<int>(std::lround(glyph.x)), ColorChgHexadecimal(glyph.col)});
    }
    StartFrame();
    return glyphs;
  }

  // The characters drawn, and where the first of them starts.
  static std::pair<std::u16string, int> Shown(const std::vector<Glyph>& glyphs) {
    std::u16string text;
    for (const Glyph& glyph : glyphs) text += glyph.c;
    return {text, glyphs.empty() ? -1 : glyphs.front().x};
  }
};

using testing::ElementsAre;

TEST_F(HelpMarkup, TheOffsetMovesPlainTextAndTheMarksCentreOrColourIt) {
  EXPECT_THAT(Draw(u"$20$ab"), ElementsAre(Glyph{u'a', 483, 0xFFFFFF}, Glyph{u'b', 492, 0xFFFFFF}));
  EXPECT_THAT(Draw(u"@2xy"), ElementsAre(Glyph{u'x', 463, 0xCF00B4}, Glyph{u'y', 472, 0xCF00B4}));
  EXPECT_THAT(Draw(u"@9xy"), ElementsAre(Glyph{u'x', 463, 0xFFFFFF}, Glyph{u'y', 472, 0xFFFFFF}))
      << "a digit beyond the help colours leaves the text white";
  EXPECT_THAT(Draw(u"@0*ab"), ElementsAre(Glyph{u'a', 558, 0xDB5D00}, Glyph{u'b', 567, 0xDB5D00}))
      << "centred on 567";
}

// "&" centres the whole line, its marks and all, less its colour marks; each colour mark colours
// what follows.
TEST_F(HelpMarkup, TheColouredFormCentresTheWholeLineAndSwitchesColourAtEachMark) {
  EXPECT_THAT(Draw(u"&ab%C1cd%C3e"),
              ElementsAre(Glyph{u'a', 540, 0xFFFFFF}, Glyph{u'b', 549, 0xFFFFFF},
                          Glyph{u'c', 558, 0x00A345}, Glyph{u'd', 567, 0x00A345},
                          Glyph{u'e', 576, 0x0087DD}))
      << "centred as the six characters of \"&abcde\"";
  EXPECT_EQ(Draw(u"$10$@3&ab%C1cd").front().x, 567 - 11 * 9 / 2)
      << "as \"$10$@3&abcd\": the offset does not move it";
}

TEST_F(HelpMarkup, APictureMarkDrawsItsStripOfTheSecondSheetAfterOneHundred) {
  set_help_list(game, 4);  // the facilities, which load a second sheet
  StartFrame();
  DrawHelpLine(game, u"#100#001$20$ab", 10, 463, 300);
  const auto& first = GDAT::help_ptn_tbl[0];
  const auto& second = GDAT::help_ptn_tbl[1];
  EXPECT_THAT(TakePatterns(),
              testing::IsSupersetOf({Placed{first.pattern + 60, 10 + first.x, 300 + first.y},
                                     Placed{second.pattern, 10 + second.x, 300 + second.y}}));
}

// Text that does not follow the markup is drawn as it stands, from the usual place, whether the
// faulty mark ends the line or more text follows it.
TEST_F(HelpMarkup, AMalformedMarkIsDrawnAsText) {
  for (const std::u16string_view mark :
       {u"#", u"#1", u"#12", u"# 12", u"#1a2", u"$20", u"$x$", u"$-$", u"$$", u"@", u"@x"}) {
    for (const std::u16string_view tail : {u"", u"ab"}) {
      const std::u16string text = std::u16string(mark) + std::u16string(tail);
      SCOPED_TRACE(std::string(text.begin(), text.end()));
      EXPECT_EQ(Shown(Draw(text)), std::pair(text, 463));
      EXPECT_EQ(Shown(Draw(u"#001" + text)), std::pair(text, 463)) << "after a good picture mark";
    }
  }
}

TEST_F(HelpMarkup, APictureMarkBeyondTheStripsDrawsNothing) {
  set_help_list(game, 4);
  StartFrame();
  DrawHelpLine(game, u"#075#180ab", 0, 463, 300);
  const int first_strip = GDAT::help_ptn_tbl[0].pattern;
  EXPECT_THAT(TakePatterns(),
              testing::Each(testing::Field(
                  &Placed::pattern, testing::Not(testing::AllOf(testing::Ge(first_strip),
                                                                testing::Lt(first_strip + 120))))));
  EXPECT_EQ(Shown(Draw(u"#075ab")), std::pair(std::u16string(u"ab"), 463));
}

}  // namespace
}  // namespace cathedrion
