/*
 * Draws gauges and rows of party windows into a frame and inspects the requests and the touch
 * areas they leave. The gauge tests compare the bar's size between the variants and at extreme
 * values; the party tests set the party in the script variables and read back the key areas or
 * patterns. Icon counts are checked straight from their return value. Keys and requests outlast a
 * draw, so they are cleared between draws wherever an old one could be mistaken for a new one.
 */
#include "draw2d/draw_fixture.h"
#include "draw2d/gauges.h"
#include "draw2d/patterns.h"
#include "menus/menu_layers.h"
#include "platform/input/soft_keys.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using GaugeRowsTest = DrawTest;

// The float twin draws the frame and bar of the integer gauge, at full alpha and brightness.
TEST_F(GaugeRowsTest, TheFloatGaugeMatchesTheIntegerOne) {
  struct Case {
    int64_t value, maximum;
    int col, wh;
  };
  // The first entry names Case because the type of the list is deduced from it; the bare braces
  // after it could not give one. The entries cover a sliver, a full and an empty gauge, a maximum
  // of 0, and a value above its maximum.
  for (const auto [value, maximum, col, wh] : {Case{1, 1000, gauge::kHitPoints, 116},
                                               {7, 7, gauge::kMagic, 80},
                                               {0, 10, gauge::kLevel, 60},
                                               {5, 0, gauge::kHitPoints, 50},
                                               {15, 10, gauge::kLevel, 100}}) {
    StartFrame();
    stat_gauge_draw_sub(game, value, maximum, 40, 30, col, wh, 100, 100);
    // Count and areas are copied out because StartFrame empties the frame before the float gauge
    // is drawn.
    const int count = game.req_cnt;
    std::vector<RectInt> areas;
    for (int i = 0; i < count; ++i) areas.push_back(AreaOf(i));
    StartFrame();
    stat_gauge_drawF(game, value, maximum, 40.0f, 30.0f, col, wh);
    // An assertion, since the loop after it reads as many areas as the integer gauge had.
    ASSERT_EQ(game.req_cnt, count) << value << "/" << maximum;
    for (int i = 0; i < count; ++i) EXPECT_EQ(AreaOf(i), areas[i]) << value << "/" << maximum;
    StartFrame();
    stat_gauge_draw(game, value, maximum, 40, 30, col, wh, 100);
    ASSERT_EQ(game.req_cnt, count);
  }
}

// A row of 220-pixel windows centred on the screen, with a key over each member's window.
TEST_F(GaugeRowsTest, ThePartyRowIsCentredAndKeysEachMember) {
  auto& app = game.gameLibWork;
  // The first of a run of keys: the window at place i of the party gets key kKey + i.
  constexpr int kKey = 30;
  // Writes the same members to the party order and to the formation; -1 is an empty place.
  const auto set_party = [&](std::array<int16_t, 6> members) {
    for (int i = 0; i < 6; ++i) {
      app.scr_hensu[var::kPartyOrder + i] = members[i];
      app.scr_hensu[var::kFormation + i] = members[i];
    }
  };
  set_party({0, 1, 2, -1, -1, -1});
  party_stat_draw(game, kWholeParty, 0, 2, kKey, 0, 0, 100);
  // Three windows take 660 of the 1136 pixels, so the row starts at (1136 - 660) / 2 = 238.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(game.sys_button_key[kKey + i].area, (RectInt{238 + 220 * i, 556, 220, 66})) << i;

  // Clears the areas of the draw before, so that those found next come from this one.
  sys_key_work_init(game);
  party_stat_draw(game, kWholeParty, 0, 0, kKey, 10, -20, 100);
  EXPECT_EQ(game.sys_button_key[kKey].area, (RectInt{248, 536, 220, 66}));

  // An empty entry keeps its place.
  sys_key_work_init(game);
  set_party({0, 1, 2, -1, -1, -1});
  // Only the formation loses the member, while the party order still lists it. The third window
  // therefore stays at 238 + 440 = 678 instead of closing up.
  app.scr_hensu[var::kFormation + 1] = -1;
  party_stat_draw(game, kWholeParty, 0, 1, kKey, 0, 0, 100);
  EXPECT_EQ(game.sys_button_key[kKey].area, (RectInt{238, 556, 220, 66}));
  EXPECT_EQ(game.sys_button_key[kKey + 1].area, SoftKey::kNowhere);
  EXPECT_EQ(game.sys_button_key[kKey + 2].area, (RectInt{678, 556, 220, 66}));

  // One member alone stands in the middle.
  sys_key_work_init(game);
  set_party({0, 1, 2, -1, -1, -1});
  app.isMenuKyouka = true;
  app.show_chr = 2;
  party_stat_draw(game, kWholeParty, 0, 3, kKey, 0, 0, 100);
  // A single window starts at (1136 - 220) / 2 = 458. Its key still follows the member's place in
  // the party, not the position on the screen.
  EXPECT_EQ(game.sys_button_key[kKey + 2].area, (RectInt{458, 556, 220, 66}));
  EXPECT_EQ(game.sys_button_key[kKey].area, SoftKey::kNowhere);
  // Left on, this would reduce the rows drawn further down to one member.
  app.isMenuKyouka = false;

  // Hidden under these menu layers, and no keys when none is asked for.
  for (const int hidden : {0x10, 0x2000, 0x80000}) {
    sys_key_work_init(game);
    StartFrame();
    app.mnuFlg = hidden;
    party_stat_draw(game, kWholeParty, 0, 2, kKey, 0, 0, 100);
    EXPECT_EQ(game.req_cnt, 0) << hidden;
    EXPECT_EQ(game.sys_button_key[kKey].area, SoftKey::kNowhere) << hidden;
  }
  app.mnuFlg = 0;
  sys_key_work_init(game);
  StartFrame();
  party_stat_draw(game, kWholeParty, 0, 2, -1, 0, 0, 100);
  EXPECT_GT(game.req_cnt, 0);
  // Were -1 used as a base like any other, the second and third windows would land on keys 0 and
  // 1.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game.sys_button_key[i].area, SoftKey::kNowhere);
}

// Window styles: menu kinds show the chosen member brighter.
TEST_F(GaugeRowsTest, ThePartyRowHighlightsTheChosenMember) {
  auto& app = game.gameLibWork;
  for (int i = 0; i < 6; ++i) {
    app.scr_hensu[var::kPartyOrder + i] = i < 2 ? i : -1;
    app.scr_hensu[var::kFormation + i] = i < 2 ? i : -1;
  }
  // Returns patterns with their positions and empties the frame, so that two calls can be compared
  // directly.
  const auto drawn = [&](int cur, int mode) {
    StartFrame();
    party_stat_draw(game, cur, 0, mode, -1, 0, 0, 100);
    return TakePatterns();
  };
  // Both windows alike when every member is shown, or for kinds 5 and 6.
  for (const int mode : {0, 1, 2, 3}) {
    const auto all = drawn(kWholeParty, mode);
    ASSERT_EQ(all.size() % 2, 0u);
    // The requests of the first window come before those of the second. Only patterns are compared
    // between the halves, as the positions differ by nature.
    const size_t half = all.size() / 2;
    for (size_t i = 0; i < half; ++i) EXPECT_EQ(all[i].pattern, all[half + i].pattern) << mode;
  }
  for (const int mode : {0, 1}) EXPECT_EQ(drawn(0, mode), drawn(kWholeParty, mode)) << mode;
  for (const int mode : {2, 3}) {
    const auto chosen = drawn(0, mode);
    EXPECT_NE(chosen, drawn(kWholeParty, mode)) << mode;
    // The second comparison makes sure that the highlight follows the chosen member and is not
    // just a different look for any choice.
    EXPECT_NE(chosen, drawn(1, mode)) << mode;
  }
}

TEST_F(GaugeRowsTest, IconCountsOfStatusWordsAndBattlers) {
  struct Case {
    int stat, mode, count;
  };
  // In mode 0 the counts fit bits four apart sharing one icon: 0x31 has 0x01 and 0x10 as one and
  // 0x20 as another, and 0x88 is a single one. Mode 3 counts the upper four bits alone, so 0x1F
  // gives 1. Modes 4 and -1 count nothing.
  for (const auto [stat, mode, count] : {Case{0x31, 0, 2},
                                         {0xFF, 0, 4},
                                         {0x100, 0, 0},
                                         {0x88, 0, 1},
                                         {512 | 1024, 1, 2},
                                         {0xFFFF, 1, 5},
                                         {2048, 1, 0},
                                         {0xF0, 3, 4},
                                         {0x1F, 3, 1},
                                         {0xFF, 4, 0},
                                         {0xFF, -1, 0}})
    EXPECT_EQ(st_icon_draw_num_get(game, stat, mode, 0), count) << stat << " " << mode;

  auto& app = game.gameLibWork;
  // Battlers 0 to 5 are the party and enemies start at 6, so battler 7 reads monster record 1.
  app.btl_ply_max = 6;
  const auto count_of = [&](int battler, int32_t flg, int32_t flg2, int32_t flg3) {
    app.btl_chr_flg[battler] = flg;
    app.btl_chr_flg2[battler] = flg2;
    app.btl_chr_flg3[battler] = flg3;
    return st_icon_draw_num_get(game, 0, icon_count::kBattlerEffects, battler);
  };
  // Each guard bit alone counts one, and every bit outside the three groups counts none.
  for (int bit = 0; bit < 32; ++bit) {
    // The shift is done unsigned because bit 31 does not fit a signed int.
    const int32_t b = static_cast<int32_t>(1u << bit);
    const bool first = b & static_cast<int32_t>(0x40404000 | 0x20002000 | 0x2000000);
    const bool second = b & 0x14080;
    const bool third = b & static_cast<int32_t>(0x80D44040u | 0x10 | 0x800);
    EXPECT_EQ(count_of(1, b, 0, 0), first ? 1 : 0) << std::hex << b;
    EXPECT_EQ(count_of(1, 0, b, 0), second ? 1 : 0) << std::hex << b;
    EXPECT_EQ(count_of(1, 0, 0, b), third ? 1 : 0) << std::hex << b;
  }
  // Bits of different words can mean one icon: each of these two counts one alone, and together
  // they still count one.
  EXPECT_EQ(count_of(1, 0x2000000, 0, 0x10), 1);
  // Four bits that each count alone give three here, so two of them share an icon.
  EXPECT_EQ(count_of(1, 0x4000, 0x80, 0x810), 3);
  // An enemy's own trait guards it; a party member reads no monster record.
  app.monster_dat_tbl[1][20] = 0x2000;
  EXPECT_EQ(count_of(7, 0, 0, 0), 1);
  // Battler 1 counts nothing although record 1 holds the trait, so a party member's number is not
  // used to look up a monster.
  EXPECT_EQ(count_of(1, 0, 0, 0), 0);
  // All other bits set and this one clear: no other trait in the field counts.
  app.monster_dat_tbl[1][20] = ~0x2000;
  EXPECT_EQ(count_of(7, 0, 0, 0), 0);
}

// A full gauge is full however large its values, a nearly full one nearly so, and an overfull one
// stands out past its frame.
TEST_F(GaugeRowsTest, AFullGaugeOfHugeValuesIsFull) {
  // Times 100, INT64_MAX / 50 would no longer fit 64 bits, so the share cannot be a plain integer
  // product over the maximum.
  for (const int64_t value : {int64_t{7}, INT64_MAX / 50, INT64_MAX}) {
    StartFrame();
    stat_gauge_draw(game, value, value, 10, 10, gauge::kHitPoints, 116, 100);
    ASSERT_EQ(game.req_cnt, 2) << value;
    // Request 0 is the frame and request 1 the bar, which fills the 116 pixels less 2.
    EXPECT_EQ(AreaOf(1).width, 114) << value;
  }
  StartFrame();
  // As doubles these two values are equal, so the narrower bar, 112 against 114, needs a
  // comparison of the integers themselves.
  stat_gauge_draw(game, INT64_MAX - 1, INT64_MAX, 10, 10, gauge::kHitPoints, 116, 100);
  ASSERT_EQ(game.req_cnt, 2);
  EXPECT_EQ(AreaOf(1).width, 112);
  for (const int64_t maximum : {int64_t{1}, int64_t{1'000'000}}) {
    StartFrame();
    stat_gauge_draw(game, INT64_MAX, maximum, 10, 10, gauge::kHitPoints, 116, 100);
    ASSERT_EQ(game.req_cnt, 2) << maximum;
    // Wider than the whole gauge of 116, so the bar is not cut off at the full width; how far it
    // reaches is left open.
    EXPECT_GT(AreaOf(1).width, 116) << maximum;
  }
}

}  // namespace
}  // namespace cathedrion
