/*
 * Checks where enemies stand and what follows from it: who is sheltered, which areas a body may
 * take, where each size is drawn, and which skills become follow-ups. A test usually starts a
 * battle, overwrites the fields of app that a function reads, then compares the return value or
 * the list left in app. Enemy areas run from 6 to 11, two to a row, so 8 and 10 lie behind 6 in
 * the same column. Tables of cases share one battle, so each pass must rewrite what the last one
 * changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/predicates.h"
#include "shell/vocabulary/variables.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using PlacementTest = BattleTest;

constexpr int kDamageCutGroup = 182;

TEST_F(PlacementTest, OnlyTheDamageCutGroupSheltersThoseBehind) {
  StartBattle({{}}, {{.area = 6}, {.area = 8}, {.area = 10}});
  struct Case {
    int group, battler, area, front_hp;
    bool sheltered;
  };
  // The first enemy stands in area 6 and is the one giving shelter. Areas 8 and 10 share its
  // column and are covered, while 7 and 9 belong to the other column. The last three rows each
  // break one condition: the front enemy has 0 HP, the battler asked about is the front enemy
  // itself, or the group number is one off.
  for (const auto [group, battler, area, front_hp, sheltered] : {
           Case{kDamageCutGroup, kFoe + 1, 8, 30, true},
           {kDamageCutGroup, kFoe + 2, 10, 30, true},
           {kDamageCutGroup, kFoe + 1, 7, 30, false},
           {kDamageCutGroup, kFoe + 1, 9, 30, false},
           {kDamageCutGroup, kFoe + 1, 8, 0, false},
           {kDamageCutGroup, kFoe, 8, 30, false},
           {kDamageCutGroup - 1, kFoe + 1, 8, 30, false},
       }) {
    app.scr_hensu[var::kMonsterGroup] = static_cast<int16_t>(group);
    // Current and written HP are set together, so the front enemy is alive or fallen by either
    // value.
    app.btl_chr_hp[kFoe] = app.btl_chr_hp[kFoe + 1] = front_hp;
    app.btl_chr_hp_write[kFoe] = app.btl_chr_hp_write[kFoe + 1] = front_hp;
    EXPECT_EQ(IsDamageCutBtl(game), group == kDamageCutGroup);
    EXPECT_EQ(IsBtlEmyAreaFront(game, battler, area), sheltered)
        << "group " << group << " battler " << battler << " area " << area << " hp " << front_hp;
  }
}

TEST_F(PlacementTest, FollowUpSkillsAreTheDamagingOnesBeforeTheLast) {
  std::vector<int> damaging, other;
  // The search stops once it has three damaging skills and one other. The two assertions after it
  // keep the fixed indices used in the cases within range.
  for (int skill = 660; skill < 816 && (damaging.size() < 3 || other.empty()); ++skill)
    (IsDamageTypeSkill(skill) ? damaging : other).push_back(skill);
  ASSERT_GE(damaging.size(), 3u);
  ASSERT_FALSE(other.empty());
  StartBattle();
  struct Case {
    std::vector<int> skills, listed;
  };
  // With three skills a damaging last one is left out: of damaging, other, damaging only the first
  // is listed. Lists of one or two keep their last skill. When nothing damaging remains, the
  // result is the single entry 661 and not an empty list.
  for (const auto& [skills, listed] : {
           Case{{other[0], other[0], damaging[0]}, {661}},
           {{damaging[0], other[0], damaging[1]}, {damaging[0]}},
           {{damaging[0], damaging[1]}, {damaging[0], damaging[1]}},
           {{damaging[0], damaging[1], damaging[2], other[0]},
            {damaging[0], damaging[1], damaging[2]}},
           {{other[0]}, {661}},
           {{damaging[2]}, {damaging[2]}},
       }) {
    // The whole row is cleared because the cases differ in length; skills of the four-entry case
    // would otherwise remain behind the shorter ones after it.
    app.btl_emy_skill[0].fill(kNoEnemySkill);
    for (size_t i = 0; i < skills.size(); ++i)
      app.btl_emy_skill[0][i] = static_cast<int16_t>(skills[i]);
    app.btl_emy_have_skill_max[0] = static_cast<int16_t>(skills.size());
    BtlEmyTuigekiSkillList(game, kFoe);
    ASSERT_EQ(app.have_item_list_max, static_cast<int>(listed.size())) << skills.size();
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(app.have_item_list[i], listed[i]);
  }
}

TEST_F(PlacementTest, MirroredModelsAndTheCalledAllysScale) {
  EXPECT_TRUE(IsBtlDefaultHantenEmy(999));
  EXPECT_FALSE(IsBtlDefaultHantenEmy(25));
  for (const int model : {0, 25, 999}) EXPECT_FALSE(IsBtlDefaultHantenHitogata(model));

  StartBattle();
  struct Case {
    int size, model;
    float x, y;
  };
  // x and y are the answers for axis 0 and axis 1. Only the wide body with model 3 turns axis 1
  // negative; model 25 keeps it positive, and 25 + 256 = 281 must answer just as 25 does.
  for (const auto [size, model, x, y] : {
           Case{size_class::kSingle, 3, -4.0f, 4.0f},
           {size_class::kWide, 3, -4.0f, -4.0f},
           {size_class::kWide, 25, -4.0f, 4.0f},
           {size_class::kWide, 25 + 256, -4.0f, 4.0f},
           {size_class::kThreeRows, 3, -4.0f, 4.0f},
       }) {
    app.monster_dat_tbl_uni[monster_column::kSize] = size;
    app.monster_dat_tbl_uni[monster_column::kModel] = model;
    EXPECT_EQ(BtlEmyUnionDefaultSizeGet(game, 0), x) << size << " " << model;
    EXPECT_EQ(BtlEmyUnionDefaultSizeGet(game, 1), y) << size << " " << model;
  }
}

TEST_F(PlacementTest, WhereANewEnemyMayStand) {
  StartBattle();
  BtlEmyAreaDataDeleteAll(game);
  EXPECT_TRUE(IsBtlEmyCanPlaced(game, size_class::kWholeSide, 0, false));
  EXPECT_FALSE(IsBtlEmyCanPlaced(game, size_class::kWholeSide, 1, false));
  EXPECT_EQ(BtlEmySetAreaGet(game, size_class::kWholeSide, 0, 3), 6);
  EXPECT_EQ(BtlEmySetAreaGet(game, size_class::kWholeSide, 1, 3), kNoArea);
  EXPECT_EQ(BtlEmySetAreaGet(game, size_class::kHuge, 1, 3), 6);
  EXPECT_EQ(BtlEmySetAreaGet(game, size_class::kSingle, 0, 1), 6);
  // The chosen area may differ between calls, so forty draws are held against the permitted set
  // instead of one expected number.
  for (int i = 0; i < 40; ++i) {
    const int area = BtlEmySetAreaGet(game, size_class::kSingle, 1, 3);
    EXPECT_TRUE(area == 6 || area == 8 || area == 10) << area;
    const int wide = BtlEmySetAreaGet(game, size_class::kWide, 1, 3);
    EXPECT_TRUE(wide == 6 || wide == 8) << "the back row has no third area: " << wide;
  }
  // Every area taken: nothing fits, and no number is drawn for it.
  for (int area = 6; area < 12; ++area) BtlEmyAreaDataSet(game, area, kFoe, size_class::kSingle);
  app.btl_chr_hp[kFoe] = 30;
  for (const int size : {size_class::kSingle, size_class::kTwoRows, size_class::kWide,
                         size_class::kThreeRows, size_class::kHuge}) {
    EXPECT_FALSE(IsBtlEmyCanPlaced(game, size, 1, false)) << size;
    EXPECT_EQ(BtlEmySetAreaGet(game, size, 1, 3), kNoArea) << size;
  }
}

TEST_F(PlacementTest, EachSizeStandsAtItsOwnPlaceInEachArea) {
  using Place = std::array<float, 5>;
  // The five numbers answer axes 0 to 4. In each place axis 3 is axis 0 less 0.3 and axis 4 is
  // axis 2 plus 0.7: the front has -1.4 and -1.7, then 11 and 11.7.
  constexpr Place kFront{-1.4f, 0, 11, -1.7f, 11.7f}, kMiddle{-3.75f, 0, 9, -4.05f, 9.7f},
      kBack{-5.4f, 0, 11, -5.7f, 11.7f}, kCentre{-3.75f, 0, 11, -4.05f, 11.7f},
      kWideMiddle{-3.7f, 0, 9, -4.0f, 9.7f};
  struct Case {
    int size;
    std::array<Place, 3> rows;
  };
  StartBattle();
  for (const auto& [size, rows] : {
           Case{size_class::kSingle, {kFront, kMiddle, kBack}},
           {size_class::kTwoRows, {kFront, kMiddle, kBack}},
           {size_class::kHuge, {kFront, kMiddle, kBack}},
           {size_class::kThreeRows, {kCentre, kMiddle, kCentre}},
           {size_class::kWide, {kFront, kWideMiddle, kBack}},
           {size_class::kWholeSide, {kCentre, kCentre, kCentre}},
           {size_class::kCentred, {kCentre, kCentre, kCentre}},
       }) {
    for (int side_area = 0; side_area < kAreasPerSide; ++side_area) {
      for (int axis = 0; axis < 5; ++axis) {
        // Battler -1 keeps a model's raise, tested further down, out of these numbers. Both areas
        // of a row expect the same place, so side areas 2 and 3 read rows[1].
        EXPECT_FLOAT_EQ(BtlEmyPositionDataGet(game, -1, side_area, axis, size),
                        rows[side_area / kAreasPerRow][axis])
            << "size " << size << " area " << side_area << " axis " << axis;
      }
    }
  }
  EXPECT_FLOAT_EQ(BtlEmyPositionDataGet(game, -1, 8, 0, size_class::kSingle), kMiddle[0])
      << "a larger area picks its row of the table itself";

  // This model lifts axis 2 from 11 to 15.2 and leaves axis 4 at 11.7. The doll flag is added last
  // because it cancels the lift while the model number stays the same.
  constexpr int kRaisedModel = 20;
  app.btl_chr_img_no[kFoe] = kRaisedModel;
  EXPECT_FLOAT_EQ(BtlEmyPositionDataGet(game, kFoe, 0, 2, size_class::kSingle), 11 + 4.2f);
  EXPECT_FLOAT_EQ(BtlEmyPositionDataGet(game, kFoe, 0, 4, size_class::kSingle), 11.7f);
  app.btl_chr_flg2[kFoe] |= chr_flg2::kDoll;
  EXPECT_FLOAT_EQ(BtlEmyPositionDataGet(game, kFoe, 0, 2, size_class::kSingle), 11);
}

}  // namespace
}  // namespace cathedrion
