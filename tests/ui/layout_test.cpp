/*
 * Checks how layout text becomes the records of LayoutData, and then the layout that the game
 * itself reads. The parsing tests append a few records to kRequired, because ParseLayout throws
 * when a required record is missing, and read them back through fields and accessors. Mistakes are
 * checked by the text of the LayoutError, which names the place and the record. The ShippedLayout
 * tests take LayoutData::Get() under the EngineTest fixture and check relations between its
 * numbers, not the numbers themselves. The last test plays a scripted battle to prove that a
 * button can really be tapped.
 */
#include <gmock/gmock.h>

#include <string>

#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/engine_fixture.h"
#include "ui/layout/layout_file.h"

namespace cathedrion {
namespace {

// Bare headers are enough here: a record counts as given once its header stands in the text, even
// with no field under it.
const std::string kEssentials = "[titleMenuData.topMenuData]\n[tabData]\n[m_itemButton]\n";
// Built from kEssentials, so it must stay below it: constants of one file are initialised in the
// order they are written. Unlike the headers above, dungeonSaidanMenuData needs a field, efe_pos
// with three points, or the parse throws.
const std::string kRequired = kEssentials + "[dungeonSaidanMenuData]\nefe_pos = 1 2, 3 4, 5 6\n";

// One header may name two records: vol_ofs = 20 arrives both in optionMenuData and in the separate
// m_optionMenuData that OptionData() returns. A header without fields is accepted too.
TEST(LayoutFile, FillsRecordsByTheirPaths) {
  const LayoutData layout = ParseLayout(kRequired + R"(
[LayoutData]
main = 30 0 -10 5   # a negative width
list = 30 0 -10 5
[optionMenuData.buttonData, m_optionMenuData.buttonData]
vol_ofs = 20
[satanMenuData]
stone_pos = 0 0, 1 1, 2 2, 3 3, 4 4, 50 -60
[m_zukanMenuLayoutData]
name_back_win = 100 50 -30 -20
[m_warpMenuData.pointData]
points = 7 100 200, 8 -5 6
[battleResultLayoutData.charaData]   # no screen reads it, but it may be given
)");
  // A negative width moves the left edge: 30 + -10 = 20. The list record has the same four
  // numbers, but list_x() returns its 30 untouched.
  EXPECT_EQ(layout.main_x(), 20);
  EXPECT_EQ(layout.list_x(), 30);
  EXPECT_EQ(layout.optionMenuData.buttonData.vol_ofs, 20);
  EXPECT_EQ(layout.OptionData().buttonData.vol_ofs, 20);
  // Index 5 is the last of the six pairs, 50 -60, so this also shows that places count from 0 and
  // that y is the second number.
  EXPECT_EQ(layout.satanMenuData.GetStoneY(5), -60);
  // The record gives 100 50 -30 -20, so x is 100 - 30 = 70 and y is 50 - 20 = 30. The width itself
  // stays negative, so a caller that adds name_win_w() to name_win_x() moves left a second time.
  EXPECT_EQ(layout.zukanMenuData().name_win_x(), 70);
  EXPECT_EQ(layout.zukanMenuData().name_win_y(), 30);
  EXPECT_EQ(layout.zukanMenuData().name_win_w(), -30);
  // No record in the text sets cardMenuData, and a field that is not given reads as 0 instead of
  // failing the parse.
  EXPECT_EQ(layout.cardMenuData.card_scale, 0);
  // Points come in triples of icon, x and y, split by commas. The size is asserted, not expected,
  // because the next lines index element 1.
  ASSERT_EQ(layout.warpMenuData().pointData.points.size(), 2u);
  EXPECT_EQ(layout.warpMenuData().pointData.points[1].iconID, 8);
  EXPECT_EQ(layout.warpMenuData().pointData.points[1].icon_y(), 6);
}

// The numbers differ from field to field, so that an accessor reading a neighbour's field shows up
// as a wrong value.
TEST(LayoutFile, TheRootsPropertiesReadTheirFieldsAndHalveTheMainWidth) {
  const LayoutData layout = ParseLayout(kRequired + R"(
[LayoutData]
main = 30 40 -101 -7
list = 30 40 -10 -5
description_win = 1 2 3 4
description_pos = 11 12
page_slot_pos = 13 14
tab_pos = 15 16
description_line = 50 60 -20 -30
arrow = 17 18
)");
  // The corner accessors of main and description_line add a negative size: 30 - 101 = -71 and 40 -
  // 7 = 33 for main, 50 - 20 = 30 and 60 - 30 = 30 for description_line. Those of list return 30
  // and 40 as written. description_x() ignores the 11 in description_pos and takes half the main
  // width, -101 / 2 = -50, since integer division drops the fraction toward zero.
  const std::pair<int, int> cases[] = {
      {layout.main_x(), -71},
      {layout.main_y(), 33},
      {layout.main_w(), -101},
      {layout.main_h(), -7},
      {layout.list_x(), 30},
      {layout.list_y(), 40},
      {layout.list_w(), -10},
      {layout.list_h(), -5},
      {layout.description_win_x(), 1},
      {layout.description_win_y(), 2},
      {layout.description_win_w(), 3},
      {layout.description_win_h(), 4},
      {layout.description_x(), -50},
      {layout.description_y(), 12},
      {layout.page_y(), 14},
      {layout.tab_y(), 16},
      {layout.description_line_x(), 30},
      {layout.description_line_y(), 30},
      {layout.description_line_w(), -20},
      {layout.description_line_h(), -30},
      {layout.arrow_x(), 17},
      {layout.arrow_y(), 18},
  };
  // The index is printed on failure, because the pairs carry no name; count from 0 in the table to
  // find the accessor.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << i;
  // The same rounding from the positive side: 101 / 2 = 50, not 51.
  EXPECT_EQ(ParseLayout(kRequired + "[LayoutData]\nmain = 0 0 101 1\n").description_x(), 50);

  // Compares addresses, not contents, so an accessor has to return a reference to its own member.
  // Many records are left at their defaults here, and comparing values could not tell one from
  // another of the same type.
  const std::pair<const void*, const void*> records[] = {
      {&layout.itemMenuData(), &layout.m_itemMenuData},
      {&layout.sakusenMenuData(), &layout.m_sakusenMenuData},
      {&layout.warpMenuData(), &layout.m_warpMenuData},
      {&layout.skillMenuData(), &layout.m_skillMenuData},
      {&layout.itemButton(), &layout.m_itemButton},
      {&layout.shopMenuData(), &layout.m_shopMenuData},
      {&layout.saveMenuData(), &layout.m_saveMenuData},
      {&layout.swordBurstMenuData(), &layout.m_swordBurstMenuData},
      {&layout.himituMenuData(), &layout.m_himituMenuData},
      {&layout.arenaMenuData(), &layout.m_arenaMenuData},
      {&layout.helpMenuData(), &layout.m_helpMenuData},
      {&layout.gatyaMenuData(), &layout.m_gatyaMenuData},
      {&layout.gatyaBoxMenuData(), &layout.m_gatyaBoxMenuData},
      {&layout.kakinMenuData(), &layout.m_kakinMenuData},
      {&layout.jyouhouMenuData(), &layout.m_jyouhouMenuData},
      {&layout.OptionData(), &layout.m_optionMenuData},
      {&layout.zukanMenuData(), &layout.m_zukanMenuLayoutData},
      {&layout.questMenuData(), &layout.m_questMenuLayoutData},
      {&layout.narabiMenuData(), &layout.m_narabiMenuLayoutData},
      {&layout.tansakuMenuData(), &layout.m_tansakuMenuLayoutData},
      {&layout.petMenuData(), &layout.m_petMenuLayoutData},
      {&layout.ItemButtonData(), &layout.itemButtonData},
      {&layout.WeaponButtonData(), &layout.weaponButtonData},
      {&layout.SkillTreeButtonData(), &layout.skillTreeButtonData},
      {&layout.SkillButtonData(), &layout.skillButtonData},
      {&layout.BattleResultData(), &layout.battleResultLayoutData},
      {&layout.BattleResultItemLayoutData(), &layout.battleResultItemLayoutData},
      {&layout.ArenaData(), &layout.arenaLayoutData},
      {&layout.MayoseData(), &layout.mayoseLayoutData},
      {&layout.WorldMapData(), &layout.worldmapLayoutData},
      {&layout.SkillTreeData(), &layout.skillTreeLayoutData},
      {&layout.SaveData(), &layout.saveMenuLayoutData},
      {&layout.PanelMissionData(), &layout.panelMissionLayoutData},
      {&layout.TairetuData(), &layout.tairetuMenuLayoutData},
      {&layout.TacticsData(), &layout.tacticsMenuLayoutData},
      {&layout.TuboData(), &layout.tuboMenuLayoutData},
      {&layout.ShoukaData(), &layout.shoukaMenuLayoutData},
  };
  for (size_t i = 0; i < std::size(records); ++i)
    EXPECT_EQ(records[i].first, records[i].second) << i;
}

// Accessor names differ from the field names in the text: point_x() reads point_win,
// count_dialog_arrow_x() reads arrow, and total_icon_scale() reads the same gold_icon_scale that
// is also checked directly.
TEST(LayoutFile, TheEconomyScreensNamedPropertiesReadTheirFields) {
  // rank_win holds 90 to 93 as a decoy. rank_win_x2() and rank_win_x3() must read rank_win2 and
  // rank_win3, so a mix-up with the first window would give a number in the nineties instead of 7
  // or 9.
  const LayoutData layout = ParseLayout(kRequired + R"(
[m_gatyaMenuData]
point_win = 1 2
result_dialog = 3 4 5 6
[m_gatyaBoxMenuData]
rank_win = 90 91 92 93
rank_win2 = 7 8
rank_win3 = 9 10
[m_shopMenuData]
gold_icon_scale = 11
arrow = 12 13
)");
  const GatyaMenuLayoutData& gacha = layout.gatyaMenuData();
  const GatyaBoxMenuLayoutData& box = layout.gatyaBoxMenuData();
  const ShopMenuLayoutData& shop = layout.shopMenuData();
  const int cases[][2] = {
      {gacha.point_x(), 1},
      {gacha.point_y(), 2},
      {gacha.result_dialog_win_x(), 3},
      {gacha.result_dialog_win_y(), 4},
      {gacha.result_dialog_win_w(), 5},
      {gacha.result_dialog_win_h(), 6},
      {box.rank_win_x2(), 7},
      {box.rank_win_y2(), 8},
      {box.rank_win_x3(), 9},
      {box.rank_win_y3(), 10},
      {shop.total_icon_scale(), 11},
      {shop.gold_icon_scale, 11},
      {shop.count_dialog_arrow_x(), 12},
      {shop.count_dialog_arrow_y(), 13},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i][0], cases[i][1]) << i;
}

// The negative heights are deliberate: name_back_win gives 20 - 4 = 16 for name_win_y(), while
// name_win_h() keeps -4, and bar gives 50 - 20 = 30 for bar_y().
TEST(LayoutFile, TheCollectionScreensNamedPropertiesReadTheirFields) {
  const LayoutData layout = ParseLayout(kRequired + R"(
[m_zukanMenuLayoutData]
data_takara_pos = 1 2
name_back_win = 10 20 30 -4
ptn_new = 5 6
[m_questMenuLayoutData]
bar = 0 50 8 -20
[cardMenuData]
sel_pos = 7 8
[m_kakinMenuData]
update_ofs_y = 9
)");
  const ZukanMenuLayoutData& zukan = layout.zukanMenuData();
  const int cases[][2] = {
      {zukan.takara_pos_x(), 1},
      {zukan.takara_pos_y(), 2},
      {zukan.name_win_y(), 16},
      {zukan.name_win_h(), -4},
      {zukan.ptn_x(), 5},
      {zukan.ptn_y(), 6},
      {layout.questMenuData().bar_y(), 30},
      {layout.cardMenuData.sel_x(), 7},
      {layout.cardMenuData.sel_y(), 8},
      {layout.kakinMenuData().update_ofs_y, 9},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i][0], cases[i][1]) << i;
}

TEST(LayoutFile, NamesThePlaceAndTheRecordOfAMistake) {
  const std::string file = kRequired + "#file shop.layout\n";
  const std::pair<std::string, std::string> cases[] = {
      {"[tabData]\n[m_itemButton]\n", "titleMenuData.topMenuData: it is missing"},
      {file + "[shopData]\n", "shop.layout:1: layout record shopData: no such record"},
      {file + "[tabData]\nwim = 1\n", "shop.layout:2: layout record tabData: no such field: wim"},
      {file + "[tabData]\nwin = 1 2 3\n", "tabData: win has the wrong count"},
      {file + "[tabData]\nmargin_y = 8x\n", "tabData: \"8x\" is not a number"},
      {file + "[tabData]\nmargin_y = 1\nmargin_y = 2\n", "already set at shop.layout:2"},
      {file + "[infoMenuData.listData]\nX_MAX = 1\n", "infoMenuData.listData: X_MAX and margin"},
      {file + "[satanMenuData]\nstone_pos = 1 2\n", "satanMenuData: stone_pos needs six"},
      {kEssentials, "dungeonSaidanMenuData: it is missing"},
      {kEssentials + "[dungeonSaidanMenuData]\nefe_pos = 1 2, 3 4\n", "efe_pos needs three"},
      {file + "[m_warpMenuData.pointData]\npoints = 1 2\n", "points has the wrong count"},
      {file + "[m_arenaMenuData]\nmain = 1 2 3 4\n", "no such field: main"},
      {file + "margin_y = 1\n", "before the first record"},
  };
  for (const auto& [text, message] : cases) {
    // The lambda captures through a new reference, text = text, because text is a structured
    // binding, which not every compiler lets a lambda capture by its plain name.
    EXPECT_THAT([&text = text] { ParseLayout(text); },
                testing::ThrowsMessage<LayoutError>(testing::HasSubstr(message)));
  }
}

using ShippedLayout = EngineTest;

// DISP_MAX bounds how many cells a list shows at once. Too small leaves a gap at the edge of the
// band while scrolling; too large asks for more row keys than the screen has, which is the third
// column of the table. Raise that column only together with the keys of the screen concerned.
TEST_F(ShippedLayout, EveryListFillsItsBandWithinItsScreensKeys) {
  const LayoutData& all = LayoutData::Get();
  const struct {
    const char* name;
    const ScrollLayoutData& list;
    int keys;
  } lists[] = {
      {"quests", all.questMenuData().listData, 10},
      {"items", all.itemMenuData().listData, 10},
      {"warp points", all.warpMenuData().listData, 10},
      {"labyrinths", all.dungeonZukanData.listData, 10},
      {"cards", all.cardMenuData.listData, 20},
      {"relics", all.hihouMenuData.listData, 20},
      {"options", all.optionMenuData.topData.listData, 7},
      {"secret room", all.himituMenuData().listData, 6},
      {"achievements", all.jissekiMenuData.listData, 6},
  };
  for (const auto& [name, list, keys] : lists) {
    // The height in which rows are visible: the main height, changed by the clip's height and less
    // the clip's offset from the top.
    const int band = list.main_h() + list.clip_h() - list.clip_y();
    // Rounds the band up to whole rows and adds one, since a list stopped between two rows shows a
    // part of one at both ends. With a pitch of 100, a band of 300 gives 399 / 100 + 1 = 4 rows,
    // and 301 gives 400 / 100 + 1 = 5.
    const int rows = (band + list.margin_y() - 1) / list.margin_y() + 1;
    // DISP_MAX counts cells, not rows, so a list of two columns needs twice as many.
    EXPECT_GE(list.DISP_MAX, rows * list.X_MAX) << name;
    EXPECT_LE(list.DISP_MAX, keys) << name;
  }
}

// The altar takes the first three places for its effects; each lies on the design area.
TEST_F(ShippedLayout, TheAltarHasAPlaceForEachOfItsThreeEffects) {
  const auto& places = LayoutData::Get().dungeonSaidanMenuData.efe_pos;
  ASSERT_GE(places.size(), 3u);
  // Runs over all the places given, so a fourth one would have to lie on the area as well. The
  // upper bounds are exclusive: 1135 and 639 are the last coordinates allowed.
  for (const LayoutPoint& place : places) {
    EXPECT_THAT(place.x, testing::AllOf(testing::Ge(0), testing::Lt(1136)));
    EXPECT_THAT(place.y, testing::AllOf(testing::Ge(0), testing::Lt(640)));
  }
}

// A card that takes a card back from the graveyard opens its list; the button below the
// description chooses the row under the cursor.
TEST(LayoutInPlay, TheDecideButtonOfAPileListCanBeTapped) {
  // The graveyard must hold one card before the picking card is put in hand slot 2, otherwise
  // there would be nothing to choose from. The label is expected before the tap at 899 332, which
  // separates a button that was not drawn from one that does not answer. The closing graveyard 0
  // is the real proof: the card has left the pile. The coordinates are fixed, so moving the button
  // in the layout means changing the tap here.
  constexpr std::string_view kPickFromTheGraveyard = R"(
prepare 1
set var 18 -1
set var 19 -1
set var 3736 0
auto until battle-step 2
until softkey 14
wait 60
set hp 6 200
set hp 7 200
set hand 0 0
drag 195 540 800 300 10
until graveyard 1
until battle-step 2
wait 60
set sys 302 1
set hand 2 44
tap 407 540
wait 10
tap 407 540
until battle-step 27
wait 40
expect text "決定"
tap 899 332
until battle-step 2
expect graveyard 0
)";
  playtest::Driver driver;
  playtest::RunScript(driver, kPickFromTheGraveyard, "pick");
}

}  // namespace
}  // namespace cathedrion
