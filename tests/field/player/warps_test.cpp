#include <gtest/gtest.h>

#include <array>

#include "data/map_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/player/arrival.h"
#include "field/player/warps.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

using WarpTest = WalkingTest;

// The trigger of a character's warp stands in the area with its facing (not made plain), its size
// and its targets, and a named area and a world-map point are taken over.
TEST_F(WarpTest, AnAreaLoadsTheTriggerForAnotherCharacter) {
  Enter({"........", ".P......", "........"});
  const int trigger = Make({.x = 7, .y = 2, .char_type = char_type::kPlaceholder});
  app.worp_chr_idx = trigger;
  struct Case {
    int map_name, bit_num;
    int16_t name_after, pending_after;
    bool point_open;
  };
  for (const auto& each : {Case{0, 0, 77, 66, false}, Case{5, 3, 4, 3, true}}) {
    app.worp_x[2] = 180;
    app.worp_y[2] = 60;
    app.worp_atr_size_x[2] = 120;
    app.worp_atr_size_y[2] = 60;
    app.worp_muki[2] = facing::kUp + 4;
    app.worp_para_cnt[2] = 4;
    app.worp_para[2] = {300, 120, facing::kLeft + 4, 9};
    app.worp_map_name[2] = each.map_name;
    app.worp_bit_num[2] = each.bit_num;
    app.worp_hit_idx = 2;
    app.scr_hensu[var::kMapName] = 77;
    app.scr_hensu[var::kPendingWarp] = 66;
    app.scr_hensu[var::kWorldPoints] = 0;
    app.gchr_flg[trigger] = chr_bit::kExists | chr_bit::kDormant;
    worp_hit_para_set(game);
    EXPECT_EQ(app.gchr_flg[trigger], chr_bit::kExists);
    EXPECT_EQ(PositionOf(game, trigger), (Pos2Int{180, 60}));
    EXPECT_EQ(app.gchr_make_x[trigger], 180);
    EXPECT_EQ(app.gchr_make_y[trigger], 60);
    EXPECT_EQ(app.gchr_old_x[trigger], 180);
    EXPECT_EQ(app.gchr_muki[trigger], facing::kUp + 4);
    EXPECT_EQ(app.gchr_atr_size_x[trigger], 120);
    EXPECT_EQ(app.gchr_atr_size_y[trigger], 60);
    EXPECT_EQ(app.makParCnt, 4);
    EXPECT_EQ(app.makParDat[0], 300);
    EXPECT_EQ(app.makParDat[2], facing::kLeft + 4);
    EXPECT_EQ(app.makParDat[3], 9);
    EXPECT_EQ(app.scr_hensu[var::kMapName], each.name_after);
    EXPECT_EQ(app.scr_hensu[var::kPendingWarp], each.pending_after);
    EXPECT_EQ(sint_bit_get(app.scr_hensu, var::kWorldPoints, kWorldPointsLength, each.bit_num),
              each.point_open ? 1 : 0);
  }
}

TEST_F(WarpTest, TheUnusedReturnTargetIsThePlayersCreationPoint) {
  Enter({"........", ".P......"});
  app.gchr_make_x[app.plyIdx] = 240;
  app.gchr_make_y[app.plyIdx] = 120;
  app.gchr_make_muki[app.plyIdx] = facing::kLeft;
  worp_pos_para_set(game);
  EXPECT_EQ(app.makParCnt, 3);
  EXPECT_EQ(app.makParDat[0], 240);
  EXPECT_EQ(app.makParDat[1], 120);
  EXPECT_EQ(app.makParDat[2], facing::kLeft);
}

TEST_F(WarpTest, HidingTheTriggerNeedsACharacterSlotOtherThanTheFirst) {
  Enter({"...", ".P."});
  const int trigger = Make({.char_type = char_type::kPlaceholder});
  for (const int slot : {-1, 0}) {
    app.worp_chr_idx = slot;
    app.gchr_flg[0] = chr_bit::kExists;
    worp_chr_clr(game);
    EXPECT_EQ(app.gchr_flg[0], chr_bit::kExists) << slot;
  }
  app.worp_chr_idx = trigger;
  app.gchr_flg[trigger] = chr_bit::kExists;
  worp_chr_clr(game);
  EXPECT_EQ(app.gchr_flg[trigger], chr_bit::kExists | chr_bit::kDormant);
}

// A fall rule of the map sends the player into the fall event with the rule's target, and hides any
// other character; with a fourth value the target names a map and place as well.
TEST_F(WarpTest, AFallRuleStartsTheFallEventWithItsTarget) {
  struct Case {
    int32_t kind;
    int char_type;
    int count;
    int16_t event_kind;
    bool hidden;
  };
  for (const auto& each :
       {Case{4, char_type::kPlayer, 5, 46, false}, Case{3, char_type::kPlayer, 3, 46, false},
        Case{4, char_type::kPerson, 5, 0, true}}) {
    Enter({"........", ".P......", "........"});
    const std::array<std::array<int32_t, 14>, 2> areas = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2, kTownMap * 4, 0}, {-1}}};
    const std::array<GDAT::FallWarp, 2> warps = {
        {{each.kind, {300, 120, facing::kLeft}, 5 << 2 | 1}, {0, {0, 0, 0}, 0}}};
    tables.fall_areas = areas;
    tables.fall_warps = warps;
    app.gchr_char_type[0] = each.char_type;
    app.makParDat[3] = app.makParDat[4] = 0;
    app.scr_hensu[var::kEventKind] = 0;
    worp_pos_para_set(game, 0);
    EXPECT_EQ(app.makParCnt, each.count) << each.kind;
    EXPECT_EQ(app.makParDat[0], 300);
    EXPECT_EQ(app.makParDat[1], 120);
    EXPECT_EQ(app.makParDat[2], facing::kLeft);
    EXPECT_EQ(app.makParDat[3], each.count == 5 ? 5 : 0);
    EXPECT_EQ(app.makParDat[4], each.count == 5 ? 1 : 0);
    EXPECT_EQ(app.scr_hensu[var::kEventKind], each.event_kind) << each.char_type;
    EXPECT_EQ((app.gchr_flg[0] & chr_bit::kDormant) != 0, each.hidden) << each.char_type;
  }
}

// Outside every rule a character that is not a party leader goes back to where it was made, and a
// linked partner pays for the leader's fall too.
TEST_F(WarpTest, AFallOutsideTheRulesReturnsOthersHomeAndHurtsALinkedPartner) {
  Enter({"........", ".P......", "........"});
  Make({.x = 2, .y = 1, .image_num = chr_picture::kLeader});
  const int walker = Make({.x = 4, .y = 2, .image_num = 20, .char_type = char_type::kPerson});
  app.gchr_x[walker] = 420;
  app.gchr_muki[walker] = facing::kLeft;
  worp_pos_para_set(game, walker);
  EXPECT_EQ(PositionOf(game, walker), Cell(4, 2));
  EXPECT_EQ(app.gchr_muki[walker], facing::kLeft);
  EXPECT_EQ(app.ply_ent_flg, 0);

  app.scr_hensu[var::kPartyOrder] = 0;
  app.scr_hensu[var::kPartyOrder + 1] = 1;
  app.scr_hensu[var::kFieldMaxHp] = 100;
  app.scr_hensu[var::kFieldMaxHp + 1] = 60;
  app.gchr_hp[0] = 30;
  app.gchr_hp[1] = 2;
  app.scr_hensu[var::kPlayerStatus] |= player_status::kLinked;
  worp_pos_para_set(game, 0);
  EXPECT_EQ(app.gchr_hp[0], 25);
  EXPECT_EQ(app.gchr_hp[1], 1);
  EXPECT_EQ(app.ply_ent_flg, 3);
}

// Characters' positions are 16-bit, so a position given as a wider number wraps before the test.
TEST_F(WarpTest, AWholeBoxTestTakesPositionsAsSixteenBits) {
  Enter({"......", ".P....", "......"});
  const int walker = Make({.x = 5, .y = 2, .image_num = 20, .char_type = char_type::kPerson});
  app.worp_chr_cnt = 1;
  app.worp_flg[0] = warp_origin::kScript;
  app.worp_x[0] = 3 * kCellSize;
  app.worp_y[0] = kCellSize;
  app.worp_atr_size_x[0] = app.worp_atr_size_y[0] = kCellSize;
  EXPECT_EQ(worp_hit_chk(game, walker, 65536 + 180, 60, 0), 0);
  EXPECT_EQ(worp_hit_chk(game, walker, 180, 65536 + 60, 0), 0);
}

// Only the whole-box test takes the position as 16 bits; the corner test of mode 1 is given the
// position as it stands, so a position past 16 bits is no corner hit.
TEST_F(WarpTest, TheCornerTestTakesThePositionAsItStands) {
  Enter({"......", ".P....", "......"});
  const int walker = Make({.x = 5, .y = 2, .image_num = 20, .char_type = char_type::kPerson});
  app.gchr_atr_size_x[walker] = app.gchr_atr_size_y[walker] = 2 * kCellSize;  // never fits whole
  app.worp_chr_cnt = 1;
  app.worp_flg[0] = warp_origin::kScript;
  app.worp_x[0] = 3 * kCellSize;
  app.worp_y[0] = kCellSize;
  app.worp_atr_size_x[0] = app.worp_atr_size_y[0] = kCellSize;
  EXPECT_EQ(worp_hit_chk(game, walker, 180 + 10, 60 + 10, 1), 0);  // the corner rule itself
  EXPECT_EQ(worp_hit_chk(game, walker, 65536 + 180, 60, 1), -1);
  EXPECT_EQ(worp_hit_chk(game, walker, 180, 65536 + 60, 1), -1);
}

}  // namespace
}  // namespace cathedrion
