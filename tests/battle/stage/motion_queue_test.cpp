/*
 * Checks how motions are looked up by name, queued, started, stopped and withdrawn. A request
 * writes an entry holding slot, name and wait, and may note the motion as the model's lasting one
 * at once; the per-frame check counts the wait down, sets the animator's parameter and frees the
 * entry. Stops have a queue and a check of their own. The tests call these checks by hand, one
 * call standing for one frame.
 */
#include "battle/stage/animation_requests.h"
#include "battle/stage/stage_fixture.h"
#include "engine/stage/animator.h"

namespace cathedrion {
namespace {

class MotionQueueTest : public StageTest {};

TEST(MotionNameTest, ANameIsFoundInItsOwnTableOrGivesTheFallback) {
  struct Case {
    const char* name;
    int party, enemy;
  };
  // The two tables number the same name differently: "Death" is 3 for the party and 2 for
  // monsters. The fallback -7 is no valid index, so a miss cannot be mistaken for a hit, and
  // "auto" shows that case counts.
  for (const auto& [name, party, enemy] : {Case{"Reset", 0, 0},
                                           {"Auto", 1, 5},
                                           {"Death", 3, 2},
                                           {"Dying", 4, -7},
                                           {"Action", 26, -7},
                                           {"Run", 25, -7},
                                           {"Tbox_Open", -7, 9},
                                           {"Sp", -7, 10},
                                           {"auto", -7, -7},
                                           {"", -7, -7}}) {
    EXPECT_EQ(BtlPlyAniNameIdxGet(name, -7), party) << name;
    EXPECT_EQ(BtlEmyAniNameIdxGet(name, -7), enemy) << name;
  }
}

TEST_F(MotionQueueTest, AQueuedMonsterMotionNotesALastingOneAtOnceAndStartsWhenDue) {
  Stage({0, 0});
  struct Case {
    int motion;
    int lasting;  // cobj_ani_type afterwards
    const char* parameter;
  };
  // The rows build on each other. Damage does not last, so after it the type still holds the box
  // opening noted by the row before.
  for (const auto& [motion, lasting, parameter] :
       {Case{enemy_motion::kDeath, enemy_motion::kDeath, "Death"},
        {enemy_motion::kBoxOpen, enemy_motion::kBoxOpen, "Tbox_Open"},
        {enemy_motion::kDamage, enemy_motion::kBoxOpen, "Damage"}}) {
    // Enemy 1 stands in slot 7, as the enemies' slots begin at 6.
    BtlEmyAnimationReq(game, 1, motion, 0.5f, 3, 1);
    EXPECT_EQ(game.cobj_ani_type[7], lasting) << parameter;
    // The first check only uses up the wait; the second starts the motion and frees the entry.
    BtlObjAnimationReqChk(game);
    EXPECT_FALSE(AnimatorIn(game, 7)->GetBool(parameter)) << parameter;
    BtlObjAnimationReqChk(game);
    EXPECT_TRUE(AnimatorIn(game, 7)->GetBool(parameter)) << parameter;
    EXPECT_TRUE(std::ranges::all_of(app.btl_obj_ani_req,
                                    [](const ObjAniReq& start) { return start.obj_idx == -1; }));
  }
  EXPECT_EQ(game.cobj_ply_motion_name[7], "Tbox_Open");

  // A slot with no model notes nothing, though its start is queued.
  BtlEmyAnimationReq(game, 4, enemy_motion::kDeath, 0, 0, 0);
  EXPECT_EQ(game.cobj_ani_type[10], 0);
}

TEST_F(MotionQueueTest, AResetFreesOnlyItsSlotsStartsAndAFullQueueDrops) {
  Stage({0});
  BtlObjAnimationReq(game, 0, "Attack", 0, 0, 5);
  BtlObjAnimationReq(game, 6, "Attack", 0, 0, 5);
  BtlObjAnimationReq(game, 0, "Magic", 0.25f, 2, 5);
  // Both entries of slot 0 must return to their empty values, while the one for slot 6 stays
  // queued.
  BtlObjAnimationReqReset(game, 0);
  int held = 0;
  for (const ObjAniReq& start : app.btl_obj_ani_req) {
    if (start.obj_idx == 6) {
      ++held;
      continue;
    }
    EXPECT_EQ(start.obj_idx, -1);
    EXPECT_EQ(start.mode, 0);
    EXPECT_EQ(start.wait, 0);
    EXPECT_EQ(start.fade_time, 0);
    EXPECT_EQ(start.ani_name, "");
  }
  EXPECT_EQ(held, 1);

  // No check runs in between, so these starts stay queued and, with the one held for slot 6, leave
  // no free entry. The request for slot 2 is then dropped without displacing another.
  for (int i = 0; i < 27; ++i) BtlObjAnimationReq(game, 1, "Attack", 0, 0, 9);
  BtlObjAnimationReq(game, 2, "Attack", 0, 0, 9);
  EXPECT_TRUE(std::ranges::none_of(app.btl_obj_ani_req,
                                   [](const ObjAniReq& start) { return start.obj_idx == 2; }));
}

TEST_F(MotionQueueTest, AQueuedStopEndsAMonsterMotionByItsPartyNameAndANegativeWaitNeverFires) {
  Stage({0});
  BtlObjAnimationSet(game, 6, "Death");
  ASSERT_TRUE(AnimatorIn(game, 6)->GetBool("Death"));
  // Party motion 3 is "Death", which the monster table holds at 2.
  BtlObjAnimationStopReq(game, party_motion::kDeath, 6, 0);
  // The wait is 0, so the first check already carries out the stop. The number is turned into a
  // name by the party's table and the name is ended on the model; looked up among the monsters'
  // motions, 3 would miss "Death".
  BtlObjAnimationStopReqChk(game);
  EXPECT_FALSE(AnimatorIn(game, 6)->GetBool("Death"));
  EXPECT_EQ(game.cobj_ply_motion_name[6], "");
  EXPECT_TRUE(std::ranges::all_of(app.chr_ani_end_req, [](const MotionStop& stop) {
    return stop.motion == -1 && stop.slot == 0 && stop.wait == 0;
  }));

  BtlObjAnimationSet(game, 6, "Death");
  BtlObjAnimationStopReq(game, party_motion::kDeath, 6, -3);
  // A wait that starts below zero does not reach zero by counting down, so ten checks leave the
  // motion running.
  for (int frame = 0; frame < 10; ++frame) BtlObjAnimationStopReqChk(game);
  EXPECT_TRUE(AnimatorIn(game, 6)->GetBool("Death"));

  // A stop withdraws a trigger not yet taken.
  BtlObjAnimationSet(game, 0, "Attack");
  BtlObjAnimationStop(game, 0, "Attack");
  EXPECT_FALSE(AnimatorIn(game, 0)->GetBool("Attack"));
}

// A party request passes the motion's name; only a lasting motion other than "Auto" is noted as
// the model's own.
TEST_F(MotionQueueTest, AQueuedPartyMotionNotesOnlyALastingOneBesideAuto) {
  Stage({0});
  struct Case {
    int motion;
    int lasting;  // cobj_ani_type afterwards
    const char* parameter;
  };
  // Order matters here too: "Auto" and "Run" must leave the death noted before them, while
  // "Action" and "Dying" each replace what was noted.
  for (const auto& [motion, lasting, parameter] :
       {Case{party_motion::kDeath, party_motion::kDeath, "Death"},
        {party_motion::kAuto, party_motion::kDeath, "Auto"},
        {25, party_motion::kDeath, "Run"},
        {party_motion::kAction, party_motion::kAction, "Action"},
        {party_motion::kDying, party_motion::kDying, "Dying"}}) {
    BtlPlyAnimationReq(game, 0, motion, 0, 0, 0);
    EXPECT_EQ(game.cobj_ani_type[0], lasting) << parameter;
    // Each start has no wait and is taken by the check in the same round, so the next request
    // finds entry 0 free again.
    ASSERT_EQ(app.btl_obj_ani_req[0].ani_name, parameter);
    BtlObjAnimationReqChk(game);
    EXPECT_EQ(app.btl_obj_ani_req[0].obj_idx, -1) << parameter;
  }
}

}  // namespace
}  // namespace cathedrion
