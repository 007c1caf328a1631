/*
 * Holds the story scripts in DEVE2::scenarioSclipt to tables written out here, so that a change to
 * a scene shows up as a failing row. The script lines pass through LinesOf, which reduces them to
 * ASCII, and then regular expressions in the helpers or the tests pick out tags and labels.
 * WordsOf gathers a set, so order and repeats are lost, while ArgumentsOf keeps repeats for the
 * checks that count them. kRowWords serves twice: as the expected words of each row and as the
 * list of rows whose endings and jumps are checked. The tests share only constant tables and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/labyrinth_scripts.h"

namespace cathedrion {
namespace {

// The story's rows with what each one does to the game and where its branches lead: the tags that
// change the save, open a screen, end the run or jump, and the labels.
const std::map<int, std::string> kRowWords = {
    {0, "BTL(4) IF(FOFF=107:LAB6050) LAB6050"},
    {1, "TAKA"},
    {2,
     "GSET(80) GSET(100) IF(FOFF=107:LAB6050) JMP(LAB4500) JMP(LAB6051) LAB4500 LAB6050 LAB6051"},
    {3, "IF(FOFF=107:LAB6050) LAB6050 SHOP"},
    {4, "KYUU"},
    {5, "BTL(6) DEND HSET(1,20)"},
    {6, "IF(FOFF=107:LAB6050) LAB6050"},
    {7, "KAJI"},
    {8, "SAID"},
    {9, ""},
    {10, "DEND"},
    {11, "BTL(1) HSET(1,100) HSET(217,0)"},
    {12, "BTL(1) HBSET(111,1) HSET(1,200) IF(HBIT=111:LAB6050) JMP(LAB8030) LAB6050 LAB8030"},
    {13, "HSET(2,20)"},
    {14,
     "BGM(1) BGM(10) BTL(1) HBSET(112,1) HSET(2,30) IF(HBIT=112:LAB7202) JMP(LAB7232) LAB7202 "
     "LAB7232"},
    {15, "BTL(1) HBSET(113,1) HSET(2,80) IF(HBIT=113:LAB7203) JMP(LAB7233) LAB7203 LAB7233"},
    {16,
     "BTL(1) DEND FSET(145,7) HBSET(114,1) HSET(2,120) HSET(259,12) HSET(259,13) HSET(259,23) "
     "IF(HBIT=114:LAB7021) IF(HSE=98,4:LAB7020) IF(HSE=98,4:LAB7022) JMP(LAB7028) LAB7020 "
     "LAB7021 LAB7022 LAB7028"},
    {17, "BTL(101) HBSET(115,1) HSET(2,130) IF(HBIT=115:LAB7023) JMP(LAB7523) LAB7023 LAB7523"},
    {18, "BTL(1) HBSET(116,1) HSET(2,240) IF(HBIT=116:LAB7031) JMP(LAB7596) LAB7031 LAB7596"},
    {19, "BTL(1) HBSET(129,1) HSET(3,130) IF(HBIT=129:LAB6024) JMP(LAB6524) LAB6024 LAB6524"},
    {20, "HSET(4,20)"},
    {21, "BTL(1) HBSET(131,1) HSET(4,30) IF(HBIT=131:LAB7024) JMP(LAB7764) LAB7024 LAB7764"},
    {22, "BTL(1) HSET(4,120)"},
    {23, "DSET(3,10) HSET(4,125)"},
    {24, "DSET(3,10)"},
    {25, "BTL(1) HBSET(132,1) HSET(4,130) IF(HBIT=132:LAB7014) JMP(LAB7514) LAB7014 LAB7514"},
    {26, "BTL(1) HBSET(133,1) HSET(4,215) IF(HBIT=133:LAB1735) JMP(LAB1755) LAB1735 LAB1755"},
    {27, "BTL(1) DEND HSET(186,15)"},
    {28, "BTL(1) HSET(4,230) IF(HBIT=134:LAB1756) JMP(LAB1786) LAB1756 LAB1786"},
    {29, "BTL(1) HBSET(135,1) HSET(4,235) IF(HBIT=135:LAB1737) JMP(LAB1757) LAB1737 LAB1757"},
    {30, "BTL(1) DEND HSET(186,15) HSET(4,218)"},
    {31, "BTL(1) HBSET(44,1) HSET(93,40) IF(HBIT=44:LAB3170) JMP(LAB3620) LAB3170 LAB3620"},
    {32, "BTL(1) HBSET(45,1) HSET(94,40) IF(HBIT=45:LAB5138) JMP(LAB5688) LAB5138 LAB5688"},
    {33, "BTL(1) DEND HBSET(136,1) IF(HBIT=136:LAB5146) JMP(LAB5690) LAB5146 LAB5690"},
    {41, "BTL(438) HSET(66,30) ISET(407,1)"},
    {42, "BTL(439) HSET(70,30)"},
    {43, "HSET(72,30)"},
    {44, "HSET(72,40) ISET(408,1)"},
    {45, "BTL(440) DEND HSET(77,30)"},
    {46, "HSET(81,30) ISET(411,1)"},
    {47, "BTL(441) DEND HSET(82,30)"},
    {48, "BTL(442) HSET(84,30)"},
    {49, "BTL(443) DEND HSET(84,40)"},
    {50, "BTL(444) DEND HSET(86,30) ISET(415,1)"},
    {51, "HSET(91,30)"},
    {53, "HSET(1,90) MASD"},
};

// WordsOf drops a tag whose name is not in this set, so a word added to kRowWords for a new kind
// of tag also needs its name here. Labels do not need an entry, since they are collected
// separately.
const std::set<std::string> kWordsThatAct = {"BTL",  "HSET", "HBSET", "FSET", "ISET", "DSET",
                                             "GSET", "DEND", "IF",    "JMP",  "BGM",  "MASD",
                                             "TAKA", "SHOP", "KYUU",  "KAJI", "SAID"};

// Tags and codes are ASCII; the message text around them is left out.
std::string Ascii(std::u16string_view line) {
  std::string text;
  // One '?' replaces one UTF-16 unit, not a whole message, so the length of a line survives and a
  // pattern can still count the signs between two tags.
  for (const char16_t c : line) text += c < 0x80 ? static_cast<char>(c) : '?';
  return text;
}

// The row is used as an index without a check, so it must lie below kScenarioCount. An unused row
// gives an empty vector, which matters to callers that read the first or last line.
std::vector<std::string> LinesOf(int row) {
  std::vector<std::string> lines;
  for (const std::u16string_view line : DEVE2::scenarioSclipt[row]) lines.push_back(Ascii(line));
  return lines;
}

std::string WordsOf(int row) {
  // Group 1 is the tag's name and group 2 its arguments with their parentheses, if it has them:
  // "%BTL(1)%" gives "BTL" and "(1)", "%DEND%" gives "DEND" and nothing. Each match takes its own
  // closing percent sign, so tags that stand side by side are still told apart.
  static const std::regex kTag(R"(%([A-Z0-9_]+)(\([^%]*\))?%)");
  std::set<std::string> words;
  for (const std::string& line : LinesOf(row)) {
    // Only the backslash is cut off, so "\LAB6050" is listed as "LAB6050". The whole rest of the
    // line is kept, so a label with text behind it would not match its expected word.
    if (line.starts_with("\\LAB")) words.insert(line.substr(1));
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kTag);
         it != std::sregex_iterator(); ++it) {
      if (kWordsThatAct.contains((*it)[1])) words.insert((*it)[1].str() + (*it)[2].str());
    }
  }
  std::ostringstream joined;
  for (const std::string& word : words) joined << (joined.tellp() > 0 ? " " : "") << word;
  return joined.str();
}

// Walks all the row numbers, not just those in kRowWords, so that a row without an entry, such as
// 34, must really be empty. Row 9 differs from these: its entry is an empty string, because it has
// a line but no word that acts.
TEST(StoryScenes, EachRowChangesTheGameAndBranchesAsItsPlaceInTheStoryNeeds) {
  for (int row = 0; row < DEVE2::kScenarioCount; ++row) {
    SCOPED_TRACE(row);
    const auto expected = kRowWords.find(row);
    if (expected == kRowWords.end()) {
      EXPECT_TRUE(DEVE2::scenarioSclipt[row].empty());
      continue;
    }
    std::istringstream sorted_words(expected->second);
    // Going through a set puts the expected words in the same order as WordsOf, so the table may
    // list them as it reads best. Row 2 names GSET(80) before GSET(100), but as text "GSET(100)"
    // sorts first on both sides.
    std::set<std::string> words{std::istream_iterator<std::string>(sorted_words), {}};
    std::ostringstream joined;
    for (const std::string& word : words) joined << (joined.tellp() > 0 ? " " : "") << word;
    EXPECT_EQ(WordsOf(row), joined.str());
  }
}

TEST(StoryScenes, EveryRowEndsAndEveryJumpFindsOneLabelOfItsOwnRow) {
  // The closing ")%" limits the match to a label at the end of a tag's arguments.
  // "%IF(FOFF=107:LAB6050)%" gives "6050", while the line "\LAB6050" that defines the label gives
  // nothing.
  static const std::regex kTarget(R"(LAB(\d+)\)%)");
  for (const auto& [row, words] : kRowWords) {
    SCOPED_TRACE(row);
    const auto lines = LinesOf(row);
    // This has to stop the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    // A replay guard's short version, behind the end, jumps back into the scene.
    EXPECT_TRUE(lines.back().ends_with("\\E") || lines.back().starts_with("%JMP(LAB"));
    // The check above also accepts a jump as the last line, so this one makes sure that the row
    // still has an end mark somewhere.
    EXPECT_TRUE(
        std::ranges::any_of(lines, [](const std::string& l) { return l.ends_with("\\E"); }));
    // Made anew for each row, so a label of another row cannot satisfy a jump. The key is the
    // digits alone, in the form that kTarget captures.
    std::map<std::string, int> labels;
    for (const std::string& line : lines) {
      if (line.starts_with("\\LAB")) ++labels[line.substr(4)];
    }
    for (const std::string& line : lines) {
      for (auto it = std::sregex_iterator(line.begin(), line.end(), kTarget);
           it != std::sregex_iterator(); ++it) {
        // Indexing the map creates a missing label with a count of 0, so a jump to nowhere fails
        // as 0 against 1 and a label defined twice fails as 2. A label that no jump uses passes.
        EXPECT_EQ(labels[(*it)[1]], 1) << "label " << (*it)[1];
      }
    }
  }
  EXPECT_EQ(LinesOf(9), std::vector<std::string>{"\\E"});
  EXPECT_EQ(LinesOf(10), std::vector<std::string>{"%DEND%\\E"});
}

TEST(StoryScenes, GuardsBattlesAndTheFloorViewStandWhereTheirScenesNeedThem) {
  for (const int row : {27, 30}) EXPECT_TRUE(LinesOf(row)[0].starts_with("%BTL(1)%")) << row;
  EXPECT_TRUE(LinesOf(53)[0].starts_with("%MASD%"));
  // These are the rows whose words in kRowWords include IF(HBIT=...). The test of the bit must
  // open the row, since anything ahead of it would run whichever way the branch goes.
  for (const int row : {12, 14, 15, 16, 17, 18, 19, 21, 25, 26, 28, 29, 31, 32, 33}) {
    EXPECT_TRUE(LinesOf(row)[0].starts_with("%IF(HBIT=")) << row;
  }
  // The last guard is set behind its battle label, so that both visits set it.
  const auto last = LinesOf(33);
  const auto label = std::ranges::find(last, "\\LAB5690");
  ASSERT_NE(label, last.end());
  EXPECT_NE(std::next(label)->find("%HBSET(136,1)%"), std::string::npos);
}

// Rows that use a presentation tag, for the tags that only some scenes use.
std::set<int> RowsWith(const std::string& pattern) {
  // The pattern is searched for anywhere in a line, so it needs its own anchors, and a literal
  // parenthesis or backslash must be escaped.
  const std::regex tag(pattern);
  std::set<int> rows;
  for (int row = 0; row < DEVE2::kScenarioCount; ++row) {
    const auto lines = LinesOf(row);
    if (std::ranges::any_of(lines, [&](const std::string& l) { return std::regex_search(l, tag); }))
      rows.insert(row);
  }
  return rows;
}

// Returns the text between the parentheses unsplit, such as "17,30,140,0x442244,0", once for each
// use in the row. The multiset is what lets a caller check that a tag comes twice.
std::multiset<std::string> ArgumentsOf(int row, const std::string& word) {
  const std::regex tag("%" + word + R"(\(([^%]*)\)%)");
  std::multiset<std::string> found;
  for (const std::string& line : LinesOf(row)) {
    for (auto it = std::sregex_iterator(line.begin(), line.end(), tag);
         it != std::sregex_iterator(); ++it) {
      found.insert((*it)[1]);
    }
  }
  return found;
}

// The story's own cast; a voice nobody sees speaks as the narration, with no plate.
TEST(StoryScenes, EveryRowSpeaksUnderThePlatesOfTheStorysCast) {
  const std::set<int> kPlates = {0,  1,   2,   3,   4,   5,   6,   7,   8,   10,  13,  46,  79,
                                 80, 150, 151, 165, 167, 175, 176, 187, 205, 206, 216, 219, 999};
  // Sees plates written with exactly three digits. std::stoi then drops the leading zeros, so
  // "%N004%" is looked up as 4.
  static const std::regex kPlate(R"(%N(\d{3})%)");
  for (int row = 0; row < DEVE2::kScenarioCount; ++row) {
    for (const std::string& line : LinesOf(row)) {
      for (auto it = std::sregex_iterator(line.begin(), line.end(), kPlate);
           it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(kPlates.contains(std::stoi((*it)[1]))) << "row " << row << ": " << line;
      }
    }
  }
}

TEST(StoryScenes, SoundsFlashesAndCentredPagesStandInTheRowsThatUseThem) {
  // The parentheses around the set keep the commas inside its braces from being read as further
  // arguments of the macro.
  EXPECT_EQ(RowsWith("%CENTER%"), (std::set<int>{2, 11, 16, 18, 22, 23, 24, 26, 53}));
  EXPECT_EQ(RowsWith(R"(%MOVE_0\()"), (std::set<int>{20, 21, 25, 29}));
  EXPECT_EQ(RowsWith(R"(%C\d%)"), (std::set<int>{23, 24}));
  // Besides the tutorial's question, two side stories hold a line while the next one joins it.
  EXPECT_EQ(RowsWith(R"(\\N$)"), (std::set<int>{2, 46, 47}));
  // A line of one blank sets a centred announcement apart in the window.
  EXPECT_EQ(RowsWith("^ $"), (std::set<int>{2, 11, 16, 18, 22, 26}));
  EXPECT_EQ(RowsWith(R"(%EFE\()"),
            (std::set<int>{0,  11, 12, 14, 15, 16, 17, 18, 21, 22, 23, 24, 26,
                           27, 28, 30, 33, 41, 42, 45, 46, 47, 48, 49, 50, 51}));
  EXPECT_EQ(RowsWith(R"(%SND\()"), (std::set<int>{11, 14, 15, 16, 17, 18, 21, 22, 23, 24,
                                                  26, 28, 30, 41, 44, 45, 46, 48, 49, 50}));
  // The numbers are compared as a multiset, so how often a sound plays counts but not when: row 21
  // needs number 8 twice. Row 16 has no entry and is held only by the set of rows above.
  const std::map<int, std::multiset<std::string>> kSounds = {
      {11, {"10"}},
      {14, {"07"}},
      {15, {"5"}},
      {17, {"15"}},
      {18, {"15"}},
      {21, {"08", "08"}},
      {22, {"07", "10"}},
      {23, {"23", "57", "50"}},
      {24, {"23", "57", "50"}},
      {26, {"43", "50"}},
      {28, {"50"}},
      {30, {"09", "09"}},
      {41, {"30", "43", "42"}},
      {44, {"35", "42"}},
      {45, {"30"}},
      {46, {"43", "42"}},
      {48, {"08"}},
      {49, {"08"}},
      {50, {"42"}},
  };
  for (const auto& [row, sounds] : kSounds) {
    std::multiset<std::string> numbers;
    for (const std::string& n : ArgumentsOf(row, "SND"))
      numbers.insert(std::to_string(std::stoi(n)));
    std::multiset<std::string> expected;
    // Both sides pass through std::stoi and back, so "07" and "7" are the same sound.
    for (const std::string& n : sounds) expected.insert(std::to_string(std::stoi(n)));
    EXPECT_EQ(numbers, expected) << "row " << row;
  }
  // Flashes outside the battles keep the shades their scenes were lit with.
  EXPECT_TRUE(ArgumentsOf(14, "EFE").contains("17,30,140,0x442244,0"));
  // The exact count matters here; the checks with contains accept any number of uses.
  EXPECT_EQ(ArgumentsOf(21, "EFE").count("17,30,220,0x552255,0"), 2);
  EXPECT_TRUE(ArgumentsOf(48, "EFE").contains("17,30,190,0x002288,0"));
  EXPECT_TRUE(ArgumentsOf(49, "EFE").contains("17,30,190,0x225522,0"));
  for (const int row : {23, 24}) {
    const auto lines = LinesOf(row);
    // The whole line must match, with nine signs outside ASCII, or real question marks, between
    // the tags. The wording itself is not checked, only its length and the tags around it.
    EXPECT_NE(std::ranges::find(lines, "%C2%%CENTER%?????????%C0%\\K"), lines.end()) << row;
  }
}

}  // namespace
}  // namespace cathedrion
