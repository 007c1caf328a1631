/*
 * Checks where effects are placed, mostly against coordinates read from the party and enemy
 * position tables. Correction types turn an area number into an integer point in hundredths, while
 * the aiming and step helpers return float vectors in table units. The helpers take part of their
 * input from shared battle state, so each such test writes those fields before its call. The last
 * two tests cover the effect work table, which tells whether an effect is centred and joins skill
 * and item rows under one index.
 */
#include <cmath>

#include "battle/flow/battlers/placement.h"
#include "data/battle_tables.h"
#include "effects/effect_fixture.h"
#include "effects/placement.h"
#include "effects/work_table.h"

namespace cathedrion {
namespace {

using EffectPlacement = EffectTest;

// The cast cuts toward zero and does not round, so -2.659 becomes -265. Points can then be
// compared exactly as integers.
int32_t Hundredths(float value) { return static_cast<int32_t>(value * 100); }

// Every correction type on both sides, worked out from the area tables.
TEST_F(EffectPlacement, EachCorrectionPicksItsAreaAndShiftsIt) {
  // Slots 0 to 2 hold the standing x, y and z, slots 3 and 4 the effect x and z. There is no
  // separate effect height, so both kinds of point share slot 1.
  const auto party = [](int row) {
    const auto& p = GDAT::btl_chr_pos_dat_sub[row];
    return std::array{Hundredths(p.x), Hundredths(p.y), Hundredths(p.z), Hundredths(p.effect_x),
                      Hundredths(p.effect_z)};
  };
  const auto enemy = [&](int e) {
    EffectPoint point;
    for (int k = 0; k < 3; ++k) point[k] = Hundredths(BtlEmyPositionDataGet(game, -1, e, k, 0));
    return point;
  };
  const auto shifted = [](EffectPoint point, int dx, int dz) {
    point[0] += dx;
    point[2] += dz;
    return point;
  };
  // Areas 0 to 5 belong to the party and are table rows as they stand. Areas from 6 up belong to
  // the enemies and are counted from 6, so area 9 is enemy area 3.
  for (const int area : {0, 1, 3, 4, 5, 6, 7, 8, 9, 11}) {
    const bool ours = area < 6;
    const int e = area - 6;
    const auto row = [&](int r) { return party(r); };
    EffectPoint base, tate, yoko, kijyun;
    if (ours) {
      // Areas run in pairs: tate takes the even row of the pair, yoko the row with the same parity
      // in the first pair. Area 5 thus reads rows 5, 4 and 1.
      const auto b = row(area % 6), t = row(2 * (area / 2)), y = row(area % 2);
      base = {b[0], b[1], b[2]};
      tate = {t[0], t[1], t[2]};
      yoko = {y[3], y[1], y[4]};
      kijyun = {b[3], b[1], b[4]};
    } else {
      base = enemy(e);
      // The same pairing on the enemy side: area 9 gives e = 3, so tate reads enemy area 2 and
      // yoko enemy area 1.
      tate = enemy(2 * (e / 2));
      yoko = enemy(e % 2);
      kijyun = enemy(e);
    }
    const int side_x = ours ? 35 : 109;
    // The index in this array is the correction type, so the order of the entries is part of the
    // expectation.
    const std::array<EffectPoint, 11> expected{
        tate,
        yoko,
        EffectPoint{0, 0, 1050},
        ours ? EffectPoint{-265, 0, 1050} : EffectPoint{348, 0, 1050},
        ours ? EffectPoint{345, 0, 1150} : EffectPoint{-340, 0, 1150},
        shifted(tate, ours ? -35 : 109, 0),
        shifted(yoko, 0, 190),
        shifted(base, side_x, 125),
        shifted(base, 0, 125),
        shifted(base, side_x, 0),
        kijyun};
    // Types -1 and 11 lie just outside the range and must leave the caller's point as it was.
    for (int type = -1; type <= 11; ++type) {
      EffectPoint point{1, 2, 3};
      pos_mov_efe_set(game, type, area, point);
      const EffectPoint want = type >= 0 && type <= 10 ? expected[type] : EffectPoint{1, 2, 3};
      EXPECT_EQ(point, want) << "type " << type << " on area " << area;
    }
    // The base is the standing point. For the party it differs from type 10, which takes x and z
    // from the effect columns.
    EffectPoint point{1, 2, 3};
    pos_kiyun_pos_set(game, area, point);
    EXPECT_EQ(point, base) << "base of area " << area;
  }
}

TEST_F(EffectPlacement, TheAimedAreaIsTakenOnTheActorsSide) {
  const auto& p = GDAT::btl_chr_pos_dat_sub;
  struct Case {
    int battler, area;
    engine::Vec3 expected;
  };
  const auto e = [&](int side_area) {
    return engine::Vec3{BtlEmyPositionDataGet(game, -1, side_area, 0, 0),
                        BtlEmyPositionDataGet(game, -1, side_area, 1, 0),
                        BtlEmyPositionDataGet(game, -1, side_area, 2, 0)};
  };
  // For party actors, areas 3 and 4 lead to rows 1 and 0, as area % 2 gives, with the effect x and
  // z. For enemy actors, 6 is taken off: area 9 reads enemy area 3.
  for (const auto& [battler, area, expected] :
       {Case{0, 3, {p[1].effect_x, p[1].y, p[1].effect_z}},
        Case{5, 4, {p[0].effect_x, p[0].y, p[0].effect_z}}, Case{6, 9, e(3)}, Case{8, 6, e(0)}}) {
    app.area_check = static_cast<int8_t>(area);
    EXPECT_EQ(BtlKijyunAreaGet(game, battler), expected) << battler << " aiming at " << area;
  }
}

TEST_F(EffectPlacement, AStepInFrontOfAnEnemyDependsOnItsKind) {
  struct Case {
    int kind, number, width;
    engine::Vec3 vec, expected;
  };
  const int battler = kPartySideSlots;
  // The step back is 1 plus 0.525 for each 100 of width: 1.525 at width 100, 2.05 at 200. The
  // result stops at -7, so -6.5 with width 0 does not reach -7.5. Height is dropped to 0. For kind
  // 8 the enemy number matters too: 1000 starts from x 3.76, 1004 from 1.76.
  for (const auto& [kind, number, width, vec, expected] :
       {Case{0, 10, 100, {3, 5, 9}, {3 - 1.525f, 0, 9}}, Case{0, 10, 0, {-6.5f, 5, 9}, {-7, 0, 9}},
        Case{2, 10, 100, {3, 5, 9}, {1.76f - 1.525f, 0, 11.5f}},
        Case{8, 1000, 100, {3, 5, 9}, {3.76f - 1.525f, 0, 11.5f}},
        Case{8, 1004, 200, {3, 5, 9}, {1.76f - 2.05f, 0, 11.5f}}}) {
    app.btl_chr_width[battler] = static_cast<int16_t>(width);
    app.monster_dat_tbl[0][1] = kind;
    app.btl_emy_no[0] = static_cast<int16_t>(number);
    const engine::Vec3 at = btl_chr_ippo_temae_get(game, vec, battler);
    EXPECT_NEAR(at.x, expected.x, 1e-5) << kind << " " << number << " " << width;
    EXPECT_EQ(at.y, 0);
    EXPECT_FLOAT_EQ(at.z, expected.z) << kind << " " << number;
  }
}

// Only a centred effect moves onto the centre bone, and only a loaded model has one to give.
TEST_F(EffectPlacement, TheCentreBoneServesOnlyCentredEffectsOfLoadedModels) {
  auto table = std::make_shared<EffectWorkTable>();
  table->effects.resize(3);
  table->effects[1].posType = EffectPosType::Center;
  table->effects[2].posType = EffectPosType::Foot;
  game.effect_work_table = table;
  struct Case {
    bool in_battle;
    int battler, bone, efe_no;
    bool moved;
  };
  // A true result does not prove that the position changed: with no model loaded, efe_pos stays at
  // 1, 2, 3 even in the cases that return true. In battle, a recorded bone index without a model
  // gives false.
  for (const auto& [in_battle, battler, bone, efe_no, moved] :
       {Case{false, -1, kNoBone, 1, false}, Case{false, 0, kNoBone, -1, false},
        Case{false, 0, kNoBone, 2, false}, Case{false, 0, kNoBone, 1, true},
        Case{true, 0, kNoBone, 1, true}, Case{true, 0, 0, 1, false},
        Case{true, kPartySideSlots, 0, 1, false}, Case{true, kPartySideSlots, kNoBone, 1, true}}) {
    app.battle_flg = in_battle;
    // Battler -1 is one of the cases and would index before the array, hence the lower bound.
    app.btl74CenterBoneTransformIdx[std::max(battler, 0)] = static_cast<int16_t>(bone);
    app.efe_pos = {1, 2, 3};
    EXPECT_EQ(efe_pos_hosei_chk(game, battler, efe_no), moved)
        << in_battle << " " << battler << " " << bone << " " << efe_no;
    EXPECT_EQ(app.efe_pos, (EffectPoint{1, 2, 3})) << "no model gives no bone";
    // Bones are reset after each case, or the 0 set for one slot would still be there in later
    // cases.
    app.btl74CenterBoneTransformIdx.fill(kNoBone);
  }
}

// One index runs through both lists: with 40 skills, 39 is the last skill, 40 is item 0 and 49 is
// item 9. Addresses are compared, so returning a copy would fail. An index outside both lists
// yields a blank entry instead of reading out of bounds.
TEST_F(EffectPlacement, LinkedAnimationsGoOnFromTheCardsIntoTheItems) {
  EffectWorkTable table;
  table.skills.resize(40);
  table.items.resize(10);
  table.skills[39].randomEfeID = 1;
  table.items[0].randomEfeID = 2;
  table.items[9].randomEfeID = 3;
  EXPECT_EQ(&table.GetSkillData(39), &table.skills[39]);
  EXPECT_EQ(&table.GetSkillData(40), &table.items[0]);
  EXPECT_EQ(&table.GetSkillData(49), &table.items[9]);
  for (const int beyond : {50, -1}) {
    const SkillWorkData& blank = table.GetSkillData(beyond);
    EXPECT_EQ(blank.randomEfeID, 0) << beyond;
    EXPECT_TRUE(blank.randomFrameFlag && !blank.ranEndFrameFlag && blank.anime_link.empty());
  }
}

}  // namespace
}  // namespace cathedrion
