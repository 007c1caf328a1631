/*
 * Requests battle and labyrinth effects and checks where they are anchored, how long they wait and
 * who launches them. A battle request takes a slot in the effect buffer, whose fields are parallel
 * arrays under the same slot number, so the tests look the slot up by effect number and then read
 * the rest. efe_pos_set leaves the anchor in app.efe_pos as whole hundredths of a unit. Labyrinth
 * requests return the spawned object instead, or null.
 */
#include "battle/stage/effect_requests.h"
#include "battle/stage/stage_fixture.h"
#include "battle/stage/table_values.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "effects/work_table.h"
#include "engine/scene/object.h"

namespace cathedrion {
namespace {

class EffectAnchorTest : public StageTest {
 protected:
  // The buffer slot that holds an effect, or -1.
  int SlotOf(int effect) {
    // Finds the first slot with this number, so a test that asks for an effect twice would keep
    // seeing the earlier one.
    const auto& numbers = game.shared_data.efe_buff_data_efe_no;
    const auto found = std::ranges::find(numbers, effect);
    return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
  }
};

TEST_F(EffectAnchorTest, AReflectionGoesOutWithEffectsOffAndStaysAwaited) {
  Stage({0});
  app.sys_save[sys::kEffectsShown] = 0;
  struct Case {
    int battler, effect, motion_flag;
  };
  for (const auto& [battler, effect, motion_flag] :
       {Case{0, fx::kPartyReflects, 0}, {kFoe, fx::kEnemyReflects, 1}}) {
    // Two counters tell the requests apart. The reflection may raise only the first, even with
    // effects switched off.
    const int awaited = game.req_efe_idx, unawaited = game.req_efe_idx2;
    app.efe_pos = {1, 2, 3};
    const engine::Vec3 point = tag_pos_vec_get(game, battler, 0);
    BtlReflectEffect(game, battler, motion_flag);
    const int slot = SlotOf(effect);
    ASSERT_NE(slot, -1) << effect;
    EXPECT_EQ(game.shared_data.efe_buff_data_x[slot], app.efe_pos[0]);
    EXPECT_EQ(game.shared_data.efe_buff_data_y[slot], app.efe_pos[1]);
    EXPECT_EQ(game.shared_data.efe_buff_data_z[slot], app.efe_pos[2]);
    // The battler is stored plus one, so member 0 is kept as 1.
    EXPECT_EQ(game.efe_buff_data_mode[slot], battler + 1);
    EXPECT_EQ(game.efe_buff_data_mk_wait[slot], 0);
    EXPECT_EQ(game.efe_buff_data_size[slot], 1);
    EXPECT_EQ(game.efe_buff_data_act_mode[slot], 0);
    EXPECT_EQ(game.efe_buff_hatudou_pos[slot], point);
    EXPECT_EQ(game.efe_buff_target_pos[slot], point);
    EXPECT_EQ(game.efe_buff_data_mo_flg[slot], motion_flag);
    EXPECT_EQ(game.req_efe_idx, awaited + 1);
    EXPECT_EQ(game.req_efe_idx2, unawaited);
  }
}

TEST_F(EffectAnchorTest, AMemberIsAnchoredAtItsModelOnlyByTheModelMode) {
  Stage({0});
  const int slot = Btl74IdxGet(game, 1);
  // The model is moved away from its place, so that the two possible anchors differ. Fractions are
  // cut off: 7.891 becomes 789 and -0.5 becomes -50.
  ModelIn(game, slot)->transform().local_position = {1.234f, -0.5f, 7.891f};
  const auto home = PositionOfPlace(app.btl_chr_pos_dat[1]) * 100.f;
  const std::array<int, 3> at_home{static_cast<int>(home.x), static_cast<int>(home.y),
                                   static_cast<int>(home.z)};
  for (const auto& [mode, anchor] : {std::pair{anchor_mode::kHome, at_home},
                                     {1, at_home},
                                     {3, at_home},
                                     {anchor_mode::kModel, std::array<int, 3>{123, -50, 789}}}) {
    efe_pos_set(game, 1, mode);
    EXPECT_EQ((std::array<int, 3>{app.efe_pos[0], app.efe_pos[1], app.efe_pos[2]}), anchor) << mode;
  }
}

TEST_F(EffectAnchorTest, TheVibrationWaitKeepsTheLowByte) {
  // The wait is kept modulo 256: 300 - 256 leaves 44, and 256 itself leaves no wait at all.
  for (const auto& [wait, kept] : {std::pair{7, 7}, {255, 255}, {300, 44}, {256, 0}}) {
    BtlCritiaclVibrationReq(game, wait);
    EXPECT_EQ(app.btlCritiaclVibrationWait, kept) << wait;
  }
}

TEST_F(EffectAnchorTest, AMultiHitCardPlaysItsLastHitsEffectOnlyOnTheLastHit) {
  Stage({0});
  // The test fills in a table of its own and hands that to the game.
  auto table = std::make_shared<EffectWorkTable>(EffectWorkTable::Main(game));
  // Entry 10 needs at least 11 entries, and a longer table must not be cut. The reference below is
  // taken only after this, as resizing may move the entries.
  table->skills.resize(std::max<size_t>(table->skills.size(), 11));
  SkillWorkData& work = table->skills[10];
  work.randomFlag = true;
  work.randomEfeID = fx::kLightHit;
  work.randomEfeWait = 0;
  work.randomFrameFlag = false;
  work.ranEndFlag = true;
  work.ranEndEfeID = fx::kHeavyHit;
  work.ranEndEfeWait = 10;
  work.ranEndFrameFlag = true;
  game.effect_work_table = table;
  app.selectSkillIdx = 10;
  // Makes member 1 the one who acts, which is why the effect below starts from that member's
  // point.
  app.btl_act_que_tbl[0] = 1;

  BtlMultiAttackSkillEffectReq(game, 30, kFoe, 0, 2);
  ASSERT_NE(SlotOf(fx::kLightHit), -1);
  EXPECT_EQ(game.efe_buff_data_mk_wait[SlotOf(fx::kLightHit)], -50);
  EXPECT_EQ(SlotOf(fx::kHeavyHit), -1);

  // Hit 1 of 2 is the last, counted from 0. With ranEndFrameFlag set, the 30 frames passed in and
  // the entry's own 10 add up to a wait of 40.
  BtlMultiAttackSkillEffectReq(game, 30, kFoe, 1, 2);
  const int last = SlotOf(fx::kHeavyHit);
  ASSERT_NE(last, -1);
  EXPECT_EQ(app.battle_efe_idx, last);
  EXPECT_EQ(game.efe_buff_data_mk_wait[last], 40);
  EXPECT_EQ(game.efe_buff_data_mode[last], kFoe + 1);
  EXPECT_EQ(game.efe_buff_hatudou_pos[last], tag_pos_vec_get(game, 1, 0));
  EXPECT_EQ(game.efe_buff_target_pos[last], tag_pos_vec_get(game, kFoe, 0));
}

TEST_F(EffectAnchorTest, ALabyrinthEffectStandsAtAPointOrAModelAndNotWithoutOne) {
  Stage({0});
  game.req_efe_delay = 9;
  game.req_efe_size = 3;
  engine::SceneObject* at_point = Dungeon3DEffectRequest(game, fx::kLightHit, 1, 2, 3, -1, true);
  ASSERT_TRUE(at_point);
  // The spawner sets every copy of a 3D effect a little in front.
  constexpr engine::Vec3 kInFront{0, 0, 0.2f};
  EXPECT_EQ(at_point->transform().local_position, (engine::Vec3{1, 2, 3}) + kInFront);
  // The delay of 9 and the size of 3 served this request only; both return to 0 and 1 so that the
  // next one does not inherit them.
  EXPECT_EQ(game.req_efe_delay, 0);
  EXPECT_EQ(game.req_efe_size, 1);

  // The expected point follows the effect's own setting: the centre bone for a centred effect,
  // else the model's position.
  const bool centred = IsEffectCentred(game, fx::kLightHit);
  const engine::Vec3 base =
      centred ? CentreBoneOf(game, kFoe)->Position() : ModelPosition(game, Btl74IdxGet(game, kFoe));
  engine::SceneObject* at_model = Dungeon3DEffectRequest(game, fx::kLightHit, kFoe, false);
  ASSERT_TRUE(at_model);
  EXPECT_EQ(at_model->transform().local_position, base + kInFront);

  // No model stands at this number, so nothing is spawned and the result is null.
  EXPECT_FALSE(Dungeon3DEffectRequest(game, fx::kLightHit, kFoe + 3, false));
}

}  // namespace
}  // namespace cathedrion
