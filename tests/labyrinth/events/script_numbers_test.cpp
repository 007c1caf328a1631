/*
 * Checks how numbers and condition lists are read from an event script line. Each test puts a
 * ScriptCursor at the start of a text, runs one reader, and compares the values it got and where
 * the cursor stopped.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "labyrinth/events/language.h"
#include "labyrinth/events/script_cursor.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class ScriptNumbers : public GameTest {};

TEST_F(ScriptNumbers, TheColourReaderTakesHexOnlyBehindZeroX) {
  const std::pair<std::u16string_view, int> cases[] = {
      {u"0xFF0000,0)", 0xFF0000}, {u"0x00ff00)", 0x00FF00}, {u"200,", 200}, {u"-7)", -7}};
  for (const auto& [text, value] : cases) {
    ScriptCursor cursor{text};
    EXPECT_EQ(GetNumDataHex(cursor), value) << std::string(text.begin(), text.end());
    // The delimiter is consumed too: in "200," the comma is at 3, so the cursor ends at 4.
    EXPECT_EQ(cursor.at, text.find_first_of(u",)") + 1);
  }
}

TEST_F(ScriptNumbers, AConditionListHoldsUpToFiveConditionsOfUpToThreeNumbers) {
  // These numbers show through where FOFF=107 gives just one: 12 and 13 remain.
  app.dEventIfData[1] = {11, 12, 13};
  ScriptCursor two{u"HSE=98,4,7&FOFF=107:LAB7020)"};
  IfCmdDataSet(game, two);
  EXPECT_EQ(app.dEventIfDataMax, 2);
  EXPECT_EQ(app.dEventIfCmd[0], u"HSE");
  EXPECT_EQ(app.dEventIfData[0], (std::array<int32_t, 3>{98, 4, 7}));
  EXPECT_EQ(app.dEventIfCmd[1], u"FOFF");
  EXPECT_EQ(app.dEventIfData[1], (std::array<int32_t, 3>{107, 12, 13})) << "numbers not given stay";
  // The colon is consumed, leaving the label for the next read.
  EXPECT_EQ(two.line.substr(two.at), u"LAB7020)");

  ScriptCursor five{u"A=1&B=2&C=3&D=4&E=5:LAB1)"};
  IfCmdDataSet(game, five);
  EXPECT_EQ(app.dEventIfDataMax, 5);
  EXPECT_EQ(app.dEventIfCmd[4], u"E");
  EXPECT_EQ(app.dEventIfData[4][0], 5);
}

}  // namespace
}  // namespace cathedrion
