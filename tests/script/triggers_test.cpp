/*
 * Checks what the field's trigger functions decide and what they leave behind: the enclosure
 * around a character, seen flags, map entry types, treasure messages, warps asked for by a
 * message, and automatic events. Tests that need state write it straight into `app` and `game`,
 * call the function and read the result from its return value or the same fields. That state lasts
 * through a test, so fields are set again before a later call is judged by them.
 */
#include "script/field/triggers.h"

#include "economy/inventory.h"
#include "effects/transitions.h"
#include "field/map/map_state.h"
#include "script/interpreter/treasure.h"
#include "shell/party/belongings.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using TriggerTest = GameTest;

TEST_F(TriggerTest, AnEnclosureHoldsWhatStandsInsideIt) {
  constexpr int kWalker = 20;
  for (const auto& [slot, x, y, w, h] : {std::tuple{5, 120, 60, 120, 60}, {7, 300, 300, 60, 120}}) {
    app.gchr_x[slot] = static_cast<int16_t>(x);
    app.gchr_y[slot] = static_cast<int16_t>(y);
    app.gchr_atr_size_x[slot] = w;
    app.gchr_atr_size_y[slot] = h;
  }
  // These are character slots: each enclosure is the rectangle given by that character's position
  // and attribute size.
  app.kakoi_num = {5, 7};
  struct Case {
    int count, x, y, enclosure;
  };
  // The left and top edges belong to an enclosure, the right and bottom ones do not. Slot 5 spans
  // x 120 to 239 and y 60 to 119, so 239,119 is inside and 240,60 is outside. Only the first
  // `count` entries are searched, so 330,419 finds slot 7 with two entries but nothing with one.
  for (const auto& [count, x, y, enclosure] : std::vector<Case>{{2, 120, 60, 5},
                                                                {2, 239, 119, 5},
                                                                {2, 240, 60, -1},
                                                                {2, 120, 120, -1},
                                                                {2, 119, 60, -1},
                                                                {2, 330, 419, 7},
                                                                {1, 330, 419, -1},
                                                                {0, 120, 60, -1}}) {
    app.kakoi_cnt = count;
    app.gchr_x[kWalker] = static_cast<int16_t>(x);
    app.gchr_y[kWalker] = static_cast<int16_t>(y);
    EXPECT_EQ(kakoi_hit_chk(game, kWalker), enclosure) << count << " " << x << "," << y;
  }
}

TEST_F(TriggerTest, SeenFlagsAreKeptForAllButThreeEvents) {
  for (const int event : {0, 111, 114, 116, 169}) EXPECT_TRUE(flg_eve_sys_set_chk(event)) << event;
  // Besides the three excepted numbers, anything below 0 or above 169 has no seen flag.
  for (const int event : {-1, 112, 113, 115, 170, 9999}) {
    EXPECT_FALSE(flg_eve_sys_set_chk(event)) << event;
  }
}

TEST_F(TriggerTest, TheMapEntryTypeIsKeptUntilCleared) {
  game.m_MapInEveTyp = EMapInEveTyp::HidePlayer;
  EXPECT_EQ(getMapInEveTyp(game), EMapInEveTyp::HidePlayer);
  // Made invisible first, so that the 100 below can only come from the clearing.
  app.gchr_alpha[app.plyIdx] = 0;
  clearMapInEveTyp(game);
  EXPECT_EQ(getMapInEveTyp(game), EMapInEveTyp::Null);
  EXPECT_EQ(app.gchr_alpha[app.plyIdx], 100);
  app.efe_wait_pha = 5;
  setMapInEveTyp(game, EMapInEveTyp::FadeOutHideName);
  EXPECT_EQ(app.map_name_cancel, 1);
  EXPECT_EQ(app.scr_flg[flag::kMapEntryFade], 1);
  EXPECT_EQ(app.efe_wait_pha, 0);
}

TEST_F(TriggerTest, TreasureMessagesTellTicketsAndWhetherTheItemWasTaken) {
  struct Case {
    int item, found, mode;
  };
  // Mode 6 needs both item 502 and a found value of at least 2; the other rows must overwrite the
  // 3 with 0.
  for (const auto& [item, found, mode] :
       std::vector<Case>{{502, 2, 6}, {502, 5, 6}, {502, 1, 0}, {501, 2, 0}, {400, 9, 0}}) {
    app.scr_hensu[var::kBoxMessageMode] = 3;
    app.scr_hensu[var::kTreasureMessageMode] = static_cast<int16_t>(found);
    TboxMsgModeSet(game, item);
    EXPECT_EQ(app.scr_hensu[var::kBoxMessageMode], mode) << item << " " << found;
  }
  for (const auto& [result, taken] :
       {std::pair{0, true}, {1, true}, {2, false}, {3, false}, {-1, false}}) {
    app.scr_flg[flag::kItemResult] = static_cast<int8_t>(result);
    // Starts at the opposite of the expected answer, so the call has to write the field in both
    // directions.
    game.isGetItemTbox = !taken;
    checkGetItemTbox(game);
    EXPECT_EQ(game.isGetItemTbox, taken) << result;
  }
}

TEST_F(TriggerTest, AMessageWarpWithinTheMapFadesInAndRestartsItsMusic) {
  app.worpMap = kSameMap;
  app.worpPosX = 300;
  app.worpPosY = 240;
  app.worpMuki = 2;
  app.scr_flg[flag::kFirstStoryFlag] = 4;
  app.scr_hensu[var::kMapMusicRequest] = 3;
  // A marker no track is expected to have: if it is still there after the call, the music was left
  // alone.
  game.shared_data.bgm_no = -5;
  app.mes_worp_flg = 1;
  mes_worp_chk(game);
  EXPECT_EQ(app.mes_worp_flg, 0);
  EXPECT_EQ(app.gchr_x[app.plyIdx], 300);
  EXPECT_EQ(app.gchr_y[app.plyIdx], 240);
  EXPECT_EQ(app.efe_draw_flg, transition::kFadeIn);
  EXPECT_EQ(app.efe_draw_st_time, 2 * 80);
  EXPECT_EQ(app.scr_flg[flag::kFirstStoryFlag], 0);
  EXPECT_NE(game.shared_data.bgm_no, -5);

  // With the flag at 3 and no music requested, the warp still uses up the flag but starts neither
  // a fade nor a track.
  app.scr_flg[flag::kFirstStoryFlag] = 3;
  app.scr_hensu[var::kMapMusicRequest] = -1;
  game.shared_data.bgm_no = -5;
  app.efe_draw_flg = 0;
  app.mes_worp_flg = 1;
  mes_worp_chk(game);
  EXPECT_EQ(app.scr_flg[flag::kFirstStoryFlag], 0);
  EXPECT_EQ(app.efe_draw_flg, 0);
  EXPECT_EQ(game.shared_data.bgm_no, -5);
}

TEST_F(TriggerTest, AMessageWarpThatMustReloadChangesTheMap) {
  app.worpMap = kSameMap;
  // The target is still the same map, but this flag sends the warp through a map change, seen
  // below as event end code 6.
  app.scr_flg[flag::kWarpAlwaysReloads] = 1;
  app.scr_flg[flag::kKeepMapName] = 1;
  app.map_name_cancel = 0;
  app.worp_name_bk = app.worp_bit_bk = 3;
  app.mes_worp_flg = 1;
  mes_worp_chk(game);
  EXPECT_EQ(app.scr_hensu[var::kEventEndCode], 6);
  EXPECT_EQ(app.map_name_cancel, 0);
  EXPECT_EQ(app.worp_name_bk, -1);
  EXPECT_EQ(app.worp_bit_bk, -1);
  app.mes_worp_flg = 0;
  app.scr_hensu[var::kEventEndCode] = 0;
  mes_worp_chk(game);
  EXPECT_EQ(app.scr_hensu[var::kEventEndCode], 0) << "nothing without a request";
}

TEST_F(TriggerTest, AutomaticEventRowsTestVariablesFlagsAndItems) {
  // Six rows, each an event number, its conditions and a closing 0xA5A5. Row 2 has two conditions,
  // and both must hold.
  const std::vector<int> values = {
      1, 0x0200, 300, 5, 0xA5A5, 2, 0x0400, 300, 3, 0x2000, 100, 0xA5A5, 3,  0x0800, 300, 1, 0xA5A5,
      4, 0x4000, -1,  1, 0xA5A5, 5, 0x4000, 400, 2, 0xA5A5, 6,   0x0001, 77, 0xA5A5};
  int at = 1000;
  // Script words are stored low byte first, so 300 (0x012C) becomes 0x2C, 0x01.
  for (const int value : values) {
    app.scr_data[at++] = static_cast<int8_t>(value & 0xFF);
    app.scr_data[at++] = static_cast<int8_t>((value >> 8) & 0xFF);
  }
  for (const int byte : {0xFF, 0xFC, 0}) app.scr_data[at++] = static_cast<int8_t>(byte);
  app.scr_hensu[var::kMap] = 2;
  make_eve_field_map_tbl(game, 1000);

  struct Case {
    int variable, flag, items, event;
  };
  // Rows are tried in order and the first that holds wins. Variable 3 with flag 0 fails row 2 and
  // falls through to row 6, while flag 1 gives event 2. Two of item 400 satisfy row 5, one does
  // not.
  for (const auto& [variable, flag, items, event] : std::vector<Case>{
           {5, 0, 0, 1}, {3, 0, 0, 6}, {3, 1, 0, 2}, {0, 0, 0, 3}, {4, 0, 2, 5}, {4, 0, 1, 6}}) {
    app.scr_hensu[300] = static_cast<int16_t>(variable);
    app.scr_flg[100] = static_cast<int8_t>(flag);
    // `item_chk` changes the stock by this count, so the loop takes items away one by one until
    // none are left from the case before.
    app.item_chk_cnt = 1;
    while (item_get(game, 400, false) > 0) item_chk(game, 400, item_change::kLose);
    app.item_chk_cnt = items;
    if (items > 0) item_chk(game, 400, item_change::kGain);
    EXPECT_EQ(chk_event(game, 2), event) << variable << " " << flag << " " << items;
  }
  EXPECT_EQ(chk_event(game, 24), kNoEvent);
  EXPECT_EQ(chk_event(game, -1), kNoEvent);
}

}  // namespace
}  // namespace cathedrion
