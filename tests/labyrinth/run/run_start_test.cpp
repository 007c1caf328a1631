/*
 * Checks two things set up around a run: the bonus of the starting-level boost, and the entrance
 * of a service object. The first test starts a run twice, without and with the boost, and compares
 * the party's figures. The second loads the object, sends it into the screen and reads both the
 * model's position and its row in the table of moves.
 */
#include <gtest/gtest.h>

#include "battle/flow/battlers/character_queries.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "battle/stage/stage_state.h"
#include "economy/secret_room.h"
#include "engine/scene/object.h"
#include "labyrinth/floor/squares.h"
#include "shell/party/parameters.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class RunStartTest : public LabyrinthTest {};

TEST_F(RunStartTest, TheStartingLevelBoostRaisesLevelSpAndHpOfANewRun) {
  // The run without the boost gives the figures to compare with; the boost is set only after they
  // are read.
  StartRun();
  const int sp = vars[var::kPartySp];
  int max_hp[3];
  for (int place = 0; place < 3; ++place)
    max_hp[place] = chr_para_get(game, GetCharaID(game, place), party_parameter::kMaxHp);
  ASSERT_EQ(vars[var::kPartyLevel], 0);
  SetHimituValue(game, boost::kStartingLevel, 3);
  SetHimituLv(game, boost::kStartingLevel, 3);
  StartRun();
  // Three levels bring 3 SP and 6 maximum HP, and current HP starts at the raised maximum.
  EXPECT_EQ(vars[var::kPartyLevel], 3);
  EXPECT_EQ(vars[var::kPartySp], sp + 3);
  for (int place = 0; place < 3; ++place) {
    const int c = GetCharaID(game, place);
    EXPECT_EQ(chr_para_get(game, c, party_parameter::kMaxHp), max_hp[place] + 6) << place;
    EXPECT_EQ(chr_para_get(game, c, party_parameter::kHp), max_hp[place] + 6) << place;
  }
}

TEST_F(RunStartTest, AServiceObjectStartsFurtherOffAtTheBossColumnAndEndsInOnePlace) {
  const std::pair<int, float> cases[] = {
      {0, -17.6f}, {kBossColumn - 1, -17.6f}, {kBossColumn, -68.0f}};
  for (const auto& [column, start_x] : cases) {
    // The move table is emptied on each pass, so the row found below cannot be one left by the
    // previous column.
    for (auto& row : app.btl_chr_trans_req) row = {};
    vars[var::kLabyrinthColumn] = column;
    app.btl_start_mov_wait = 40;
    DungeonObjLoad(game, 1, 0);
    DungeonObjInScreenSet(game);
    const auto* model = ModelIn(game, model_slot::kLabyrinthMonster);
    ASSERT_NE(model, nullptr);
    EXPECT_NEAR(model->transform().local_position.x, start_x, 1e-4) << column;
    EXPECT_NEAR(model->transform().local_position.z, 10, 1e-4) << column;
    int found = -1;
    for (int row = 0; row < static_cast<int>(app.btl_chr_trans_req.size()); ++row)
      if (app.btl_chr_trans_req[row].object == kLabyrinthMonsterObject) found = row;
    ASSERT_GE(found, 0) << column;
    // The 40 set above becomes the length of the move and not a delay. In that same time the
    // object covers 14.4 units from -17.6, or 64.8 from -68, to reach -3.2.
    EXPECT_EQ(app.btl_chr_trans_req[found].time, 40);
    EXPECT_EQ(app.btl_chr_trans_req[found].wait, 0);
    EXPECT_EQ(app.btl_chr_trans_req[found].curve, 3);
    EXPECT_EQ(app.btl_chr_trans_req[found].field_of_view, 2000);
    EXPECT_NEAR(app.btl_chr_trans_reqf[found].target.x, -3.2f, 1e-4);
    EXPECT_NEAR(app.btl_chr_trans_reqf[found].target.z, 10, 1e-4);
    EXPECT_TRUE(app.isChrMove);
  }
}

}  // namespace
}  // namespace cathedrion
