/*
 * Builds characters in numbered slots through MakeWith, or refills a slot with gchr_Chara, then
 * reads the slot arrays to see how one recipe value turns into position, facing, flags, speed,
 * scale or transparency. The player goes another way: gctrl_play_make takes a place already in the
 * slot, or the warp place, and also writes the entry record into the script variables. Most tests
 * run a table of cases against one shared field, so values that a case depends on are set again
 * before the creation call. The remaining tests call small helpers for levels, floor counts, area
 * names and airship arrivals directly.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "field/characters/character_bits.h"
#include "field/characters/creation.h"
#include "field/characters/patterns.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/player/vehicles.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kTownsperson = 16, kOrnateBox = 53;

class CreationTest : public WalkingTest {
 protected:
  CreationTest() { Enter({"......", ".P....", "......", "......"}); }
  // Zero stands for "not given" here: an image or type of 0 is replaced, so {.x = 2, .y = 1} makes
  // a person with picture 16. A test that needs a real zero in either field has to go round this
  // helper. The recipe is taken by value, so the caller's copy keeps its zeros.
  int MakeWith(CharacterRecipe recipe) {
    if (recipe.image_num == 0) recipe.image_num = kTownsperson;
    if (recipe.char_type == 0) recipe.char_type = char_type::kPerson;
    return Make(recipe);
  }
};

TEST_F(CreationTest, FacingFifteenFacesDownAndIgnoresTalkers) {
  // 15 is no direction of its own: both facings become down, and bit 0x8000 of the second flag
  // word remembers that 15 was asked for.
  const int num = MakeWith({.x = 2, .y = 1, .muki = 15});
  EXPECT_EQ(app.gchr_muki[num], facing::kDown);
  EXPECT_EQ(app.gchr_move_muki[num], facing::kDown);
  EXPECT_TRUE(app.gchr_flg2[num] & 0x8000);
  app.gchr_flg2[num] |= 0x4;
  // Fills the same slot again instead of taking a new one, so the 0x8000 bit left by the first
  // creation has to be cleared by an ordinary facing.
  gchr_Chara(game, num,
             {.x = 2,
              .y = 1,
              .image_num = kTownsperson,
              .muki = facing::kLeft,
              .char_type = char_type::kPerson,
              .char_str = 1,
              .char_def1 = 1});
  EXPECT_EQ(app.gchr_muki[num], facing::kLeft);
  EXPECT_FALSE(app.gchr_flg2[num] & 0x8000);
}

TEST_F(CreationTest, OffsetsUpToAHundredMoveAndAboveOnlyDraw) {
  struct Case {
    int image, def2, spd;
    int x, y, ofs_x, ofs_y;
  };
  // The cell (2, 1) starts at pixel (120, 60). A char_def2 or char_spd up to 100 is added to the
  // position, so 100 gives x = 220 and 37 gives y = 97. Above 100 the position stays and the
  // excess goes to the drawing offset: 101 gives 1 and 150 gives 50. The ornate box takes neither,
  // though its 100 and 120 would do both to a townsperson.
  for (const Case& c : {Case{kTownsperson, 100, 0, 220, 60, 0, 0},
                        {kTownsperson, 101, 150, 120, 60, 1, 50},
                        {kTownsperson, 0, 37, 120, 97, 0, 0},
                        {kOrnateBox, 100, 120, 120, 60, 0, 0}}) {
    const int num = MakeWith({.x = 2,
                              .y = 1,
                              .image_num = c.image,
                              .char_hp = 7,
                              .char_str = 2,
                              .char_def1 = 3,
                              .char_def2 = c.def2,
                              .char_spd = c.spd});
    const auto where = ::testing::Message() << c.image << " " << c.def2 << " " << c.spd;
    EXPECT_EQ(app.gchr_x[num], c.x) << where;
    EXPECT_EQ(app.gchr_y[num], c.y) << where;
    EXPECT_EQ(app.gchr_ofs_x[num], c.ofs_x) << where;
    EXPECT_EQ(app.gchr_ofs_y[num], c.ofs_y) << where;
    // The remembered starting place includes the shift, so it is 220 and not 120 in the first
    // case.
    EXPECT_EQ(app.gchr_make_x[num], c.x) << where;
    // The same char_hp of 7 lands in different fields: the box keeps it in its first parameter and
    // starts with 1 hit point, while a townsperson keeps it as its special type and starts with 0.
    if (c.image == kOrnateBox) {
      EXPECT_EQ(app.gchr_para1[num], 7);
      EXPECT_EQ(app.gchr_atr_size_x[num], kCellSize);
      EXPECT_EQ(app.gchr_atr_size_y[num], kCellSize);
      EXPECT_EQ(app.gchr_hp[num], 1);
    } else {
      EXPECT_EQ(app.gchr_spc_type[num], 7);
      EXPECT_EQ(app.gchr_hp[num], 0);
    }
  }
}

TEST_F(CreationTest, AlphaAndShadowComeFromOneValue) {
  struct Case {
    int alp, alpha;
    int shadow;  // -1 either
  };
  // 0 means fully opaque, and 1 is the way to ask for an alpha of 0. From 2 to 100 the value is
  // the alpha itself. From 101 to 200 the shadow is switched off and 100 is subtracted, again with
  // 1 read as 0: 101 gives 0, 102 gives 2, 150 gives 50. Larger values are held at 100.
  for (const Case& c : {Case{0, 100, 1},
                        {1, 0, 1},
                        {2, 2, 1},
                        {100, 100, 1},
                        {101, 0, 0},
                        {102, 2, 0},
                        {150, 50, 0},
                        {200, 100, 0},
                        {201, 100, -1},
                        {255, 100, -1}}) {
    const int num = MakeWith({.x = 2, .y = 1, .char_alp = c.alp});
    EXPECT_EQ(static_cast<uint8_t>(app.gchr_alpha[num]), c.alpha) << c.alp;
    if (c.shadow >= 0) {
      EXPECT_EQ((app.gchr_flg[num] & chr_bit::kNoShadow) == 0, c.shadow == 1) << c.alp;
    }
  }
}

TEST_F(CreationTest, AnAngleOfTenOrMoreIsAScale) {
  struct Case {
    int ang, angle;
    float scale;
  };
  // 9 is the last value read as an angle, with the scale left at 1. From 10 on the angle is 0 and
  // the value is a percentage: 10 gives 0.1, 50 gives 0.5 and 200 gives 2. The remembered starting
  // values must agree with the current ones.
  for (const Case& c :
       {Case{0, 0, 1}, {3, 3, 1}, {9, 9, 1}, {10, 0, 0.1f}, {50, 0, 0.5f}, {200, 0, 2}}) {
    const int num = MakeWith({.x = 2, .y = 1, .char_ang = c.ang});
    EXPECT_EQ(app.gchr_ang[num], c.angle) << c.ang;
    EXPECT_EQ(app.gchr_make_ang[num], c.angle) << c.ang;
    EXPECT_FLOAT_EQ(app.gchr_scaleW[num], c.scale) << c.ang;
    EXPECT_FLOAT_EQ(app.gchr_scaleH[num], c.scale) << c.ang;
    EXPECT_FLOAT_EQ(app.gchr_make_scaleW[num], c.scale) << c.ang;
    EXPECT_FLOAT_EQ(app.gchr_make_scaleH[num], c.scale) << c.ang;
  }
}

TEST_F(CreationTest, ThinkTypesSetTheirFlagBits) {
  struct Case {
    int think;
    uint32_t flg, flg2;
  };
  // Type 5 joins the bits of types 1 and 4: 0x40 with 0x80 in the first word, and 0x8 in the
  // second.
  for (const Case& c : {Case{1, 0x40, 0},
                        {2, 0x100, 0},
                        {3, 0x80, 0},
                        {4, 0x80, 0x8},
                        {5, 0xC0, 0x8},
                        {6, 0x800000, 0},
                        {7, 0x80000000, 0},
                        {8, 0x1000, 0},
                        {10, 0, 0x200000},
                        {11, 0, 0x20000},
                        {12, 0, 0x100000},
                        {13, 0x200000, 0},
                        {14, 0x400000, 0}}) {
    const int num = MakeWith({.x = 2, .y = 1, .char_think = c.think});
    // Bit 0 is masked out because it does not depend on the think type. The cast keeps 0x80000000
    // comparable, since the flag word is signed and would be negative.
    EXPECT_EQ(static_cast<uint32_t>(app.gchr_flg[num]) & ~1u, c.flg) << c.think;
    EXPECT_EQ(static_cast<uint32_t>(app.gchr_flg2[num]), c.flg2) << c.think;
    // Floating is switched on by type 10 alone, through the second flag word.
    EXPECT_EQ(IsEnableGchrFloating(game, num), c.think == 10) << c.think;
    if (c.think == 8) {
      EXPECT_EQ(app.gchr_add_pru[num], 1);
      EXPECT_EQ(app.gchr_add_pru_cnt[num], 1);
    }
  }
}

TEST_F(CreationTest, PlaceholdersBecomeDormantTriggersAndMarkTheirGroups) {
  // One past the last slot is no valid character, so a later match with num shows that creation
  // wrote the index.
  app.mst_chr_idx = app.obj_chr_idx = kCharacterSlots;
  struct Case {
    int move_type, type, move_after;
    bool dormant;
  };
  // Move types 0, 1 and 2 all end as triggers with move type 1, so afterwards only the index
  // variable checked below tells them apart. Move type 3 stays a placeholder and is not made
  // dormant.
  for (const Case& c : {Case{1, char_type::kTrigger, 1, true},
                        {2, char_type::kTrigger, 1, true},
                        {0, char_type::kTrigger, 1, true},
                        {3, char_type::kPlaceholder, 3, false}}) {
    const int num =
        MakeWith({.x = 2, .y = 1, .char_type = char_type::kPlaceholder, .move_type = c.move_type});
    EXPECT_EQ(app.gchr_char_type[num], c.type) << c.move_type;
    EXPECT_EQ(app.gchr_move_type[num], c.move_after) << c.move_type;
    EXPECT_EQ(app.gchr_flg2[num], 2) << c.move_type;
    // Both bits of 0x11 have to be set; one of them alone does not count as dormant.
    EXPECT_EQ((app.gchr_flg[num] & 0x11) == 0x11, c.dormant) << c.move_type;
    if (c.move_type == 1) {
      EXPECT_EQ(app.mst_chr_idx, num);
    }
    if (c.move_type == 2) {
      EXPECT_EQ(app.obj_chr_idx, num);
    }
    if (c.move_type == 0) {
      EXPECT_EQ(app.worp_chr_idx, num);
    }
  }
}

TEST_F(CreationTest, SelfPropelledAndSubKindCharactersGetTheirSpeedsAndKinds) {
  struct Case {
    int type, move_type;
    int type_after, move_after, spc, hp, spd, bas_spd;
  };
  // Persons of move types 10 and 13 get 1 hit point and speed 6, while 14 keeps 12 with a base
  // speed of 8. A sub-kind character stores its move type in gchr_spc. Types 5 and 6 then turn
  // into blocks with move type 1, so gchr_spc is the only one of these fields that still tells
  // them apart; 7 keeps its type.
  for (const Case& c : {Case{char_type::kPerson, 10, char_type::kPerson, 10, -1, 1, 6, 6},
                        {char_type::kPerson, 13, char_type::kPerson, 13, -1, 1, 6, 6},
                        {char_type::kPerson, 14, char_type::kPerson, 14, -1, 0, 12, 8},
                        {char_type::kSubKind, 5, char_type::kBlock, 1, 5, 0, 12, 8},
                        {char_type::kSubKind, 6, char_type::kBlock, 1, 6, 0, 12, 8},
                        {char_type::kSubKind, 7, char_type::kSubKind, 7, 7, 0, 12, 8}}) {
    const int num = MakeWith({.x = 2, .y = 1, .char_type = c.type, .move_type = c.move_type});
    const auto where = ::testing::Message() << c.type << " " << c.move_type;
    EXPECT_EQ(app.gchr_char_type[num], c.type_after) << where;
    EXPECT_EQ(app.gchr_move_type[num], c.move_after) << where;
    EXPECT_EQ(app.gchr_spc[num], c.spc) << where;
    EXPECT_EQ(app.gchr_hp[num], c.hp) << where;
    EXPECT_EQ(app.gchr_spd[num], c.spd) << where;
    EXPECT_EQ(app.gchr_bas_spd[num], c.bas_spd) << where;
  }
}

TEST_F(CreationTest, ThePlayerIsPutOnTheStepGridAndRecordedForTheParty) {
  app.scr_hensu[var::kMap] = 3;
  app.scr_hensu[var::kPlace] = 2;
  struct Case {
    int cel_move_cnt, make_pos_typ;
    Pos2Int at, want;
  };
  // A step is 60 pixels divided by cel_move_cnt, and the position is rounded down to a multiple of
  // it. With 10 the step is 6, so (127, 65) becomes (126, 60); with 6 it is 10, giving (120, 60).
  // A count of 0 has no step and puts the player at (0, 0).
  for (const Case& c : {Case{10, 0, {127, 65}, {126, 60}},
                        {6, 0, {127, 65}, {120, 60}},
                        {10, 1, {200, 131}, {198, 126}},
                        {0, 0, {127, 65}, {0, 0}}}) {
    game.cel_move_cnt = c.cel_move_cnt;
    app.chr_make_pos_typ = c.make_pos_typ;
    // The warp place is set in every case, but only make_pos_typ 1 may use it: 200 and 131 on a
    // step of 6 give 198 and 126.
    app.worpPosX = 200;
    app.worpPosY = 131;
    StandAt(game, 0, c.at);
    gctrl_play_make(game, 0);
    const auto where = ::testing::Message() << c.cel_move_cnt << " " << c.make_pos_typ;
    EXPECT_EQ(PositionOf(game, 0), c.want) << where;
    EXPECT_EQ(app.gchr_make_x[0], c.want.x) << where;
    EXPECT_EQ(app.gchr_old_y[0], c.want.y) << where;
    // The request for a warp place is used up by one creation.
    EXPECT_EQ(app.chr_make_pos_typ, 0) << where;
    EXPECT_EQ(app.ply_sub_num, kCharacterSlots - 1) << where;
    // The fine position counts 65536ths of a pixel and starts from the rounded place, not from the
    // one given.
    EXPECT_EQ(app.ply_fmov_x[0], c.want.x * 65536) << where;
    EXPECT_EQ(app.ply_fmov_y[0], c.want.y * 65536) << where;
    // Map and place share one variable, four places to a map: map 3 and place 2 give 14.
    EXPECT_EQ(app.scr_hensu[var::kEntryMap], 3 * 4 + 2) << where;
    EXPECT_EQ(app.scr_hensu[var::kEntryMap + 2], c.want.x) << where;
    EXPECT_EQ(app.scr_hensu[var::kEntryMap + 4], c.want.y) << where;
  }
}

TEST_F(CreationTest, AFirstLevelIsTheCellsAndOneAtTheOrigin) {
  // Only the low four bits are the level, so 0x35 gives 5 in all four entries.
  app.map_dat_height[2][1] = 0x35;
  const int num = MakeWith({.x = 2, .y = 1});
  EXPECT_EQ(app.gchr_height[num], (std::array<int8_t, 4>{5, 5, 5, 5}));
  app.map_dat_height[0][0] = 4;
  gchr_hig_get(game, num, 0, 0);
  EXPECT_EQ(app.gchr_height[num], (std::array<int8_t, 4>{1, 1, 1, 1}));
  // The coordinates are pixels: (1, 0) still lies in cell (0, 0) and reads its level 4, while
  // exactly (0, 0) gave 1.
  gchr_hig_get(game, num, 1, 0);
  EXPECT_EQ(app.gchr_height[num], (std::array<int8_t, 4>{4, 4, 4, 4}));
  app.scr_hensu[var::kCrossingLevel] = 3;
  gchr_hig_get(game, 0, 0, 0);
  EXPECT_EQ(app.gchr_height[0], (std::array<int8_t, 4>{4, 4, 4, 4}));
  EXPECT_FALSE(game.m_IsMultiLevelCrossing);
}

// A place that a map lacks (-1) has no floors, so that no floor's save slot lies before the first.
TEST_F(CreationTest, FloorsOfEarlierPlacesAreCountedOnlyInModeZero) {
  std::array<std::array<int8_t, 2>, 4> counts{};
  counts.fill({0, -1});
  counts[3] = {2, 1};
  tables.lift_counts = counts;
  struct Case {
    int map, pla, mod, want;
  };
  // Map 3 has 2 floors in place 0 and 1 in place 1, so place 2 starts after 2 + 1 = 3. Place 3
  // lies past the end of the row and adds nothing more. Map 9 is outside the table and gives 0.
  for (const Case& c : {Case{3, 0, 0, 0},
                        {3, 1, 0, 2},
                        {3, 2, 0, 3},
                        {3, 3, 0, 3},
                        {3, 2, 1, 0},
                        {0, 2, 0, 0},
                        {9, 2, 0, 0}}) {
    EXPECT_EQ(get_map_item_num2(game, c.map, c.pla, c.mod), c.want)
        << c.map << " " << c.pla << " " << c.mod;
  }
}

TEST_F(CreationTest, AnAreaNameIsOnlyStoredWhileNoBannerIsKept) {
  app.scr_flg[flag::kKeepMapName] = 0;
  app.map_name_idx2 = -5;
  map_name_idx2_reset(game);
  EXPECT_EQ(app.map_name_idx2, app.scr_hensu[var::kAreaName]);
}

TEST_F(CreationTest, AnAirshipArrivalIsForgotten) {
  game.hitAirShipWorp2Char = true;
  game.statAirShipWorp2Char = 1;
  initAirShipWorp(game);
  EXPECT_FALSE(game.hitAirShipWorp2Char);
  EXPECT_FALSE(game.statAirShipWorp2Char);
}

TEST_F(CreationTest, TheSpecialCharacterTableHoldsTwenty) {
  app.scr_hensu[var::kSpecialCharacterCount] = 0;
  int last = 0;
  // The blocks fill rows 2 and 3 in turn, clear of the player in row 1; with 21 blocks on 12 cells
  // some share a cell.
  for (int i = 0; i < 21; ++i)
    last = MakeWith({.x = i % 6, .y = 2 + i / 6 % 2, .char_type = char_type::kBlock});
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterCount], 20);
  // The 21st block is still created, but the table is full: the count stays at 20 and no entry is
  // replaced by its number.
  for (int i = 0; i < 20; ++i) EXPECT_NE(app.scr_hensu[4641 + i], last) << i;
}

}  // namespace
}  // namespace cathedrion
