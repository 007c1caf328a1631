/*
 * Checks the shape of the text tables that screens read by number: names, help pages and item
 * texts. Most checks pin an entry to its index, because a row inserted or dropped would shift the
 * texts behind it. The item tests go through LinesOf, which cuts the flat tables into the lines of
 * one entry, and Filled, which counts those in use. The general test of line shape supports the
 * tests of single kinds of item: once the filled lines are known to come first, a count also tells
 * which lines they are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/event_tables.h"
#include "data/help_tables.h"
#include "data/item_tables.h"
#include "data/menu_tables.h"
#include "data/monster_tables.h"
#include "data/name_texts.h"
#include "data/system_texts.h"
#include "data/text_store.h"

namespace cathedrion {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in the texts where the protagonist's name is put in. Its signs are ASCII, so it has to be
// cut out before a line is tested with IsWide.
constexpr std::u16string_view kPartyName = u"%P0";

// Tests one UTF-16 unit. ASCII and accented Latin letters lie below the bound, while kana, kanji,
// full-width forms and the two-dot leader U+2025 lie above it.
bool IsWide(char16_t unit) { return unit >= 0x2000; }

// The texts of the tables that the screens index by number keep the shapes that those readers
// rely on: the markers, the fixed labels and the empty entries.
TEST(NameTexts, PlacesKeepTheirMarkersAndTheWarpNamesFollowTheMaps) {
  EXPECT_EQ(GDAT::map_str[0], u"ワールドマップ");
  EXPECT_EQ(GDAT::map_str[1], u"セイルの拠点");
  // Needed beside the next check, because all_of is true for an empty string.
  EXPECT_FALSE(GDAT::map_str[24].empty());
  EXPECT_TRUE(std::ranges::all_of(GDAT::map_str[24], [](char16_t c) { return c == u'－'; }));
  EXPECT_EQ(GDAT::map_str[25], u"はじめから");
  for (const auto& row : GDAT::map_str_sub) EXPECT_EQ(row[0], u"");

  EXPECT_EQ(GDAT::mini_map_str[0], u"セイルの拠点");
  EXPECT_EQ(GDAT::mini_map_str[18], u"試練の塔");
  // A warp point has the name of the map one further on: warp point 2 goes with map 3, and 18 with
  // map 19. The loop leaves out 0 and 1; entry 0 is pinned above to the same name as map 1.
  for (int k = 2; k < std::ssize(GDAT::mini_map_str); ++k)
    EXPECT_EQ(GDAT::mini_map_str[k], GDAT::map_str[k + 1]) << "warp point " << k;
  EXPECT_EQ(GDAT::seisoku_point_name.back(), u"その他");
}

// The plates of the story's speakers, who are named nowhere else.
TEST(NameTexts, TheStorySpeakersCarryTheNamesTheirScenesGiveThem) {
  // Apart from 0 to 3 and 999, these are the plates that the scene test accepts in kPlates. A new
  // speaker therefore needs a number there and a name here.
  const std::pair<int, std::u16string_view> kSpeakers[] = {
      {4, u"魔王zuz"},
      {5, u"フォルネウス"},
      {6, u"ヤマト"},
      {7, u"バルバス"},
      {8, u"フールフール"},
      {10, u"モンスター"},
      {13, u"おしとやかなドール"},
      {46, u"ビフロンズ"},
      {79, u"フールフールの支援者"},
      {80, u"聖剣ラフリエル"},
      {150, u"ガモリー"},
      {151, u"ゲモリー"},
      {165, u"ココ"},
      {167, u"ジミマイ"},
      {175, u"支援者オノケリス"},
      {176, u"支援者イポス"},
      {187, u"ストロス"},
      {205, u"息の荒いマミー"},
      {206, u"ガモリーたちの支援者"},
      {216, u"受付嬢妹"},
      {219, u"支援者ミザル"},
  };
  for (const auto& [plate, name] : kSpeakers) EXPECT_EQ(GDAT::chr_name_tbl[plate], name) << plate;
}

TEST(NameTexts, CharactersAndProfilesHaveTheLabelsAndTitlesThatTheScreensExpect) {
  EXPECT_TRUE(GDAT::chr_name_tbl[12].ends_with(u'\t'));
  EXPECT_EQ(GDAT::chr_name_tbl[10], u"モンスター");
  // ElementsAre fixes the number of labels as well as their order. Each label is padded with wide
  // spaces to six signs, which keeps the colons in one column when the signs have equal width.
  EXPECT_THAT(GDAT::personal_data_idx,
              ElementsAre(u"　身　長　：", u"　体　重　：", u"　性　格　：", u"好きなもの：",
                          u"嫌いなもの：", u"最近の趣味：", u"欲しいもの：", u"　特　技　："));
  for (const auto& titles : GDAT::shougouNameTbl) {
    EXPECT_FALSE(titles[0].empty());
    EXPECT_FALSE(titles[1].empty());
    EXPECT_EQ(titles[2], u"");
  }
  for (int row = 0; row < 3; ++row) {
    // Must stop the test on a wrong size, since the next lines read element 0.
    ASSERT_EQ(GDAT::shougouNameJyoukenTbl[row].size(), 1u);
    EXPECT_EQ(GDAT::shougouNameJyoukenTbl[row][0].variable, 5);
    EXPECT_EQ(GDAT::shougouNameJyoukenTbl[row][0].minimum, 10);
  }
  EXPECT_THAT(GDAT::shougouNameJyoukenTbl[3], IsEmpty());
}

TEST(NameTexts, EmptyNameTablesStayEmptyAndTheItemNamesKeepTheirReservedRows) {
  EXPECT_EQ(GDAT::monster_name_tbl[0], u"お試し");
  EXPECT_THAT(GDAT::hako_name_tbl, Each(u""));
  EXPECT_THAT(GDAT::hitogataNameTbl, Each(u""));
  EXPECT_THAT(GDAT::zokuNameTbl, Each(u""));
  for (const auto& row : GDAT::shop_sel_msg_tbl) EXPECT_THAT(row, Each(u""));

  // The empty names start at 60, the same entry from which the item texts have no description.
  // Entries 87 to 93 and 97 to 99 are not looked at in this test.
  for (int entry = 60; entry <= 86; ++entry) EXPECT_EQ(GDAT::item_nam_tbl[entry], u"") << entry;
  for (int entry = 94; entry <= 96; ++entry) EXPECT_EQ(GDAT::item_nam_tbl[entry], u"予備") << entry;
  EXPECT_EQ(GDAT::item_nam_tbl[100], u"ゾルコイン");
  EXPECT_EQ(GDAT::item_nam_tbl[101], u"邪光石");
  EXPECT_EQ(GDAT::item_nam_tbl[102], u"");
  for (int entry = 0; entry < 60; ++entry) EXPECT_FALSE(GDAT::item_nam_tbl[entry].empty()) << entry;
  EXPECT_THAT(GDAT::hihouTypeName, ElementsAre(u"汎用秘宝", u"テーマ①秘宝", u"テーマ②秘宝",
                                               u"テーマ③秘宝", u"テーマ④秘宝", u"テーマ⑤秘宝",
                                               u"ボス秘宝", u"固有初期秘宝", u"イベント秘宝"));
}

TEST(NameTexts, StatisticsAndHelpTopicsAreLabelledInTheirOrder) {
  EXPECT_THAT(GDAT::jyouhouStrTbl,
              ElementsAre(u"今まで進んだマス数", u"敵の討伐数", u"カードを使った回数",
                          u"ラビリンスに挑んだ回数", u"ラビリンスクリア回数", u"総獲得ＧＯＬＤ",
                          u"総獲得ゾルコイン", u"最大連続ヒット継続回数",
                          u"１回の行動で与えた最大ダメージ"));
  EXPECT_THAT(GDAT::help_head,
              ElementsAre(u"基本操作とステータス画面", u"拠点について", u"ラビリンス攻略",
                          u"カードと秘宝について", u"ラビリンス施設", u"戦闘と状態について",
                          u"隊列と攻撃対象について", u"シープカードについて", u"カード用語集",
                          u"カルマとテーマ選択について", u"実績とクエストについて", u"その他"));
  for (int topic = 0; topic < GDAT::kHelpTopicCount; ++topic) {
    SCOPED_TRACE(topic);
    ASSERT_FALSE(GDAT::help[topic].empty());
    // The heading repeats the topic's name from help_head, so renaming a topic means changing both
    // tables. The last topic opens with "@0*■■■その他■■■".
    const std::u16string heading = u"@0*■■■" + std::u16string(GDAT::help_head[topic]) + u"■■■";
    EXPECT_EQ(GDAT::help[topic][0], heading) << "each page opens with its topic";
    // The explanations are stored with a step of two for each topic, so topic 11 starts at entry
    // 22. Only the first line of a pair has to be filled.
    EXPECT_FALSE(GDAT::help_head_setumei[2 * topic].empty());
  }
}

// Where a page shows a picture beside a section, each of its four strips stands on its own line,
// and the lines of a picture follow one another.
TEST(NameTexts, EveryHelpSectionHasItsPictureInFourStrips) {
  for (int topic = 0; topic < GDAT::kHelpTopicCount; ++topic) {
    const auto& page = GDAT::help[topic];
    for (int line = 0; line < std::ssize(page); ++line) {
      SCOPED_TRACE(testing::Message() << "topic " << topic << " line " << line);
      const std::u16string_view text = page[line];
      if (text.find(u"@4◆") == text.npos) continue;
      // Has to stop the test, because the digits are read right behind the '#'. With that sign and
      // the three-sign marker the line has at least four units, so the range read below stays
      // inside it.
      ASSERT_TRUE(text.starts_with(u'#')) << "a section without a picture";
      const int first = std::stoi(std::string(text.begin() + 1, text.begin() + 4));
      // The strips of a picture have four numbers in a row, the first divisible by four: a section
      // that opens with "#012" goes on with "#013", "#014" and "#015".
      EXPECT_EQ(first % 4, 0);
      ASSERT_LE(line + 3, std::ssize(page) - 1);
      for (int strip = 1; strip < 4; ++strip) {
        // Writes the number with three digits, zeros included. For first 12 and strip 1 the sum is
        // 13, and its digits 0, 1 and 3 make "#013".
        const std::u16string expected = u"#" + std::u16string(1, u'0' + (first + strip) / 100) +
                                        std::u16string(1, u'0' + (first + strip) / 10 % 10) +
                                        std::u16string(1, u'0' + (first + strip) % 10);
        EXPECT_TRUE(page[line + strip].starts_with(expected)) << "strip " << strip;
      }
    }
  }
}

// Holds views into the item tables and owns no text, so copying it is cheap and it relies on the
// tables staying in place.
struct ItemLines {
  std::vector<std::u16string_view> description;
  std::vector<std::u16string_view> flavour;
};

ItemLines LinesOf(int entry) {
  ItemLines lines;
  for (int k = 0; k < 3; ++k) lines.description.push_back(ISTR::item_setumei_tbl[3 * entry + k]);
  for (int k = 0; k < 5; ++k) lines.flavour.push_back(ISTR::item_flavor_tbl[5 * entry + k]);
  return lines;
}

// Counts filled lines wherever they stand and does not notice a gap between them.
int Filled(const std::vector<std::u16string_view>& lines) {
  return static_cast<int>(std::ranges::count_if(lines, [](auto line) { return !line.empty(); }));
}

// The roll after the ending shows nothing: its two rows only give the scroll its length.
TEST(SystemTexts, TheRollAfterTheEndingHoldsTwoBlankRows) {
  for (const auto& row : GDAT::prologue2_str) {
    EXPECT_EQ(row.colour, u"0");
    EXPECT_EQ(row.text, u"　");
  }
}

// The item texts are drawn line by line in fixed rows, so their shape is what the screens need.
TEST(ItemTexts, EveryLineIsWideAndShortAndTheFilledLinesComeFirst) {
  int codes = 0;
  for (int entry = 0; entry < 96; ++entry) {
    SCOPED_TRACE(entry);
    const ItemLines lines = LinesOf(entry);
    // Pairs each block with its own limit in UTF-16 units: 21 for a description line and 22 for a
    // flavour line.
    for (const auto& [block, longest] :
         {std::pair{&lines.description, 21}, std::pair{&lines.flavour, 22}}) {
      const int filled = Filled(*block);
      for (int k = 0; k < std::ssize(*block); ++k) {
        std::u16string line((*block)[k]);
        EXPECT_EQ(line.empty(), k >= filled) << "line " << k << " breaks the filled run";
        // Erases the name code and searches again until none is left, counting each one. The loop
        // works on a copy, so the table's own line stays whole for the length check.
        for (size_t at; (at = line.find(kPartyName)) != line.npos; ++codes)
          line.erase(at, kPartyName.size());
        EXPECT_TRUE(std::ranges::all_of(line, IsWide)) << "line " << k;
        EXPECT_EQ(line.find(u'%'), line.npos);
        // Measures the line as stored, so a name code counts as three units, however long the name
        // put in its place is.
        EXPECT_LE(std::ssize((*block)[k]), longest) << "line " << k;
      }
    }
  }
  // The later test shows where they are: two in entry 49, one in the third description line of
  // each entry from 53 to 58, and one more in the flavour text of 58.
  EXPECT_EQ(codes, 9) << "the protagonist's name is put in nine places";
}

// A wide space indents the one line that carries on the line above it, and the leader of two
// dots stands among the wide signs.
TEST(ItemTexts, TheIndentedLineFollowsALineOfItsOwnEntry) {
  int indented = 0;
  bool has_leader = false;
  for (int entry = 0; entry < 96; ++entry) {
    const ItemLines lines = LinesOf(entry);
    for (const auto* block : {&lines.description, &lines.flavour}) {
      for (int k = 0; k < std::ssize(*block); ++k) {
        const std::u16string_view line = (*block)[k];
        // Stands before the early continue, so that lines without an indent are searched too.
        has_leader = has_leader || line.find(u'\u2025') != line.npos;
        if (!line.starts_with(u"　")) continue;
        ++indented;
        EXPECT_EQ(line, u"　＝魔界歴４４４代の１年") << "entry " << entry;
        // Testing k first keeps the read of the line above inside the block, and makes an indented
        // first line fail.
        EXPECT_TRUE(k > 0 && !(*block)[k - 1].empty()) << "entry " << entry;
      }
    }
  }
  EXPECT_EQ(indented, 1);
  EXPECT_TRUE(has_leader);
}

TEST(ItemTexts, EachKindOfEventItemHasTheLinesOfItsKind) {
  for (int entry = 4; entry <= 17; ++entry)
    EXPECT_EQ(LinesOf(entry).description[0],
              entry == 12 ? u"クエストアイテム" : u"クエストアイテム。");
  for (int entry = 18; entry <= 28; ++entry) {
    EXPECT_EQ(Filled(LinesOf(entry).description), 1) << entry;
    EXPECT_TRUE(LinesOf(entry).description[0].ends_with(u"について記された教本。")) << entry;
  }
  for (int entry = 31; entry <= 43; ++entry) {
    const auto lines = LinesOf(entry).description;
    EXPECT_TRUE(lines[0].starts_with(u"ラビリンス【") && lines[0].ends_with(u"】について"))
        << entry;
    EXPECT_EQ(lines[1], u"記された宣伝用ポスター。");
  }
  for (int entry = 44; entry <= 52; ++entry) {
    const ItemLines lines = LinesOf(entry);
    EXPECT_EQ(lines.description[1], u"記されたコレクションアイテム。") << entry;
    EXPECT_EQ(Filled(lines.flavour), 5) << entry;
    EXPECT_TRUE(lines.flavour[0].starts_with(u"名前："));
    EXPECT_TRUE(lines.flavour[1].starts_with(u"種族："));
    EXPECT_TRUE(lines.flavour[2].starts_with(u"身長："));
  }
  EXPECT_NE(LinesOf(49).description[0].find(u"選定戦参加者【%P0】の情報が"), std::u16string::npos);
  EXPECT_EQ(LinesOf(49).flavour[0], u"名前：%P0");

  // Indexed by the crystal's place, so entry 53 has "first" and entry 58 has "last" where a sixth
  // number might be expected.
  constexpr std::array kOrder = {u"最初に",   u"２番目に", u"３番目に",
                                 u"４番目に", u"５番目に", u"最後に"};
  for (int crystal = 0; crystal < 6; ++crystal) {
    SCOPED_TRACE(crystal);
    const ItemLines lines = LinesOf(53 + crystal);
    // Entry 53 is the model for the six crystals: their first two description lines are the same,
    // and only the third tells them apart.
    EXPECT_EQ(lines.description[0], LinesOf(53).description[0]);
    EXPECT_EQ(lines.description[1], LinesOf(53).description[1]);
    EXPECT_EQ(lines.description[2], u"%P0が" + std::u16string(kOrder[crystal]) + u"入手したもの。");
    const std::array labels = {u"入手場所：", u"色　　　：", u"味　　　：", u"温度　　：",
                               u"重さ　　："};
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(lines.flavour[k].starts_with(labels[k])) << k;
  }
  EXPECT_EQ(LinesOf(58).flavour[0], u"入手場所：%P0の拠点");
  EXPECT_EQ(Filled(LinesOf(59).description), 2);
  EXPECT_EQ(Filled(LinesOf(59).flavour), 5);

  for (int entry = 60; entry < 96; ++entry) {
    const ItemLines lines = LinesOf(entry);
    EXPECT_EQ(Filled(lines.description), 0) << entry;
    // Entry 60 is the exception: it has one flavour line although its name and description are
    // empty.
    EXPECT_EQ(Filled(lines.flavour), entry == 60 ? 1 : 0) << entry;
  }
  EXPECT_EQ(LinesOf(60).flavour[0], u"深海５０００ｍ付近に生息する、");
}

}  // namespace
}  // namespace cathedrion
