#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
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

// "&" centres the text as it is shown, without its colour marks, and each mark colours what
// follows.
TEST_F(HelpMarkup, TheColouredFormCentresTheShownTextAndSwitchesColourAtEachMark) {
  EXPECT_THAT(Draw(u"&ab%C1cd%C3e"),
              ElementsAre(Glyph{u'a', 545, 0xFFFFFF}, Glyph{u'b', 554, 0xFFFFFF},
                          Glyph{u'c', 563, 0x00A345}, Glyph{u'd', 572, 0x00A345},
                          Glyph{u'e', 581, 0x0087DD}));
  EXPECT_EQ(Draw(u"&ab%C1cd").front().x, Draw(u"*abcd").front().x);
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

}  // namespace
}  // namespace cathedrion
