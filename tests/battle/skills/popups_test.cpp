#include "battle/skills/damage/damage_state.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/skill_fixture.h"
#include "shell/vocabulary/system_save.h"

namespace cathedrion {
namespace {

using PopupsTest = SkillTest;

// Only the changes of skill points and the kinds that are only shown leave the hit points alone.
TEST_F(PopupsTest, OnlySkillPointAndShownKindsAreNotHitPointDamage) {
  for (int kind = -1; kind <= 40; ++kind) {
    const bool sp_or_shown = kind == 1 || kind == 20 || (kind >= 27 && kind <= 32);
    EXPECT_EQ(IsHpDamageType(kind), !sp_or_shown) << kind;
  }
}

// A miss is a plain popup without a number, queued like a resistance but with the plain kind.
TEST_F(PopupsTest, AMissQueuesAPlainPopupOfTheUsualLength) {
  app.sys_save[sys::kEffectsShown] = 1;
  app.btl_auto_flg = false;
  app.btl_req_wait_time[kFoe] = 3;
  EXPECT_EQ(MissDrawRequest(game, kFoe, 12), 0);
  ASSERT_EQ(app.dam_req_idx_max, 1);
  EXPECT_EQ(app.req_dam_tbl[0].target, kFoe);
  EXPECT_EQ(app.req_dam_tbl[0].kind, 0);
  EXPECT_EQ(app.req_dam_tbl[0].time, 28);
  EXPECT_EQ(app.req_dam_tbl[0].wait, 15);
  EXPECT_EQ(app.req_dam_tbl_num[0], 0);
  EXPECT_EQ(app.shiled_dam_num_cnt, 0);

  EXPECT_EQ(ResistDrawRequest(game, kFoe, 12), 0);
  ASSERT_EQ(app.dam_req_idx_max, 2);
  EXPECT_EQ(app.req_dam_tbl[1].kind, 38);
}

}  // namespace
}  // namespace cathedrion
