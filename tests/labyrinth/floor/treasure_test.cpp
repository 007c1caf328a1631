/*
 * Checks how treasure chests slide into view and dissolve afterwards. The fixture loads two chest
 * models; the tests choose the kind of square, run the step and read back positions, movement
 * requests and material values. The last test uses the plain labyrinth fixture instead, to run the
 * dissolve without chests. Timers and flags stay in app between calls, so the cases set them anew.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/stage/model_loading.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "battle/stage/stage_state.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/floor/treasure.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class TreasureTest : public LabyrinthTest {
 protected:
  TreasureTest() {
    StartRun();
    for (int chest = 0; chest < 2; ++chest) BtlTakaraObjLoad(game, chest, 0);
  }

  // Gives the first movement request for an object, or -1 if there is none. The same row in
  // btl_chr_trans_reqf holds that request's target.
  int MoveRow(int object) const {
    for (int row = 0; row < static_cast<int>(app.btl_chr_trans_req.size()); ++row)
      if (app.btl_chr_trans_req[row].object == object) return row;
    return -1;
  }
  float Dissolve(int slot) const {
    return game.obj_renderer[slot][0]->materials[0]->GetFloat("_DissolveLevel");
  }
};

TEST_F(TreasureTest, ChestsSlideInFromFurtherOffAtTheBossColumn) {
  struct Case {
    int kind, column;
    std::vector<float> starts, ends;
  };
  // A lone chest comes to rest at x -3.2, and a pair one unit to either side of it, at -2.2 and
  // -4.2. The start lies 14.4 further out, or 64.8 at the boss column: -3.2 - 14.4 is -17.6, and
  // -3.2 - 64.8 is -68.
  const Case cases[] = {
      {square::kTreasure, 2, {-17.6f}, {-3.2f}},
      {square::kTreasure, kBossColumn, {-68.0f}, {-3.2f}},
      {square::kStrongTicketTreasure, 2, {-16.6f, -18.6f}, {-2.2f, -4.2f}},
      {square::kStrongTicketTreasure, kBossColumn, {-67.0f, -69.0f}, {-2.2f, -4.2f}},
  };
  for (const Case& c : cases) {
    // MoveRow would also find requests left by the case before, so a lone chest could seem to have
    // a second one moving.
    for (auto& row : app.btl_chr_trans_req) row = {};
    app.actionPieceID = c.kind;
    vars[var::kLabyrinthColumn] = c.column;
    app.btl_start_mov_wait = 40;
    DungeonTakaraInScreenSet(game);
    for (int chest = 0; chest < 2; ++chest) {
      const int row = MoveRow(kFirstChestObject + chest);
      if (chest >= static_cast<int>(c.starts.size())) {
        EXPECT_LT(row, 0) << c.kind << " " << c.column;
        continue;
      }
      const auto* model = ModelIn(game, model_slot::kFirstChest + chest);
      ASSERT_NE(model, nullptr);
      EXPECT_NEAR(model->transform().local_position.x, c.starts[chest], 1e-3)
          << c.kind << " " << c.column << " " << chest;
      EXPECT_NEAR(model->transform().local_position.z, 12.5f, 1e-3);
      ASSERT_GE(row, 0);
      EXPECT_EQ(app.btl_chr_trans_req[row].time, 20);
      EXPECT_EQ(app.btl_chr_trans_req[row].wait, 40);
      EXPECT_NEAR(app.btl_chr_trans_reqf[row].target.x, c.ends[chest], 1e-3);
      EXPECT_NEAR(app.btl_chr_trans_reqf[row].target.z, 12.5f, 1e-3);
    }
  }
}

TEST_F(TreasureTest, ADeathTicketsTwoChestsDissolveTogether) {
  struct Case {
    int kind;
    bool twice;
    bool second_fades;
  };
  // The second chest fades for a strong ticket treasure by its kind alone, and for an event when
  // the reward is doubled. Otherwise it must keep the 0 set before the call.
  const Case cases[] = {
      {square::kTreasure, false, false},
      {square::kStrongTicketTreasure, false, true},
      {square::kEvent, true, true},
  };
  for (const Case& c : cases) {
    app.actionPieceID = c.kind;
    app.isHousyuuDouble = c.twice;
    app.isDEventMode = c.kind == square::kEvent;
    app.housyuuEndWait = 0;
    app.housyuuDeathTime = 40;
    app.housyuuDeathTimeWait = 0;
    for (int chest = 0; chest < 2; ++chest)
      game.obj_renderer[model_slot::kFirstChest + chest][0]->materials[0]->SetFloat(
          "_DissolveLevel", 0);
    DungeonTakaraDelete(game);
    // The level comes from the time before the call counts it down: 40 of 70 left gives 0.5 + 0.5
    // * 0.429, about 0.714, and the timer then reads 39.
    const float level = 0.5f + 0.5f * (1 - 40 / 70.0f);
    EXPECT_NEAR(Dissolve(model_slot::kFirstChest), level, 1e-3) << c.kind;
    EXPECT_NEAR(Dissolve(model_slot::kSecondChest), c.second_fades ? level : 0, 1e-3) << c.kind;
    EXPECT_EQ(app.housyuuDeathTime, 39);
  }
}

// The timer runs on without a chest model, so that the labyrinth does not stand still in the
// dissolve; a treasure of an event goes back to the event at its next line.
TEST_F(LabyrinthTest, TheDissolveEndsWithoutAChestAndAnEventsTreasureGoesOnAtItsNextLine) {
  StartRun();
  for (const bool from_event : {false, true}) {
    app.dungeonPha = LabyrinthStep::kTreasureClose;
    app.actionPieceID = from_event ? square::kEvent : square::kTreasure;
    app.isDEventMode = app.isHousyuuDouble = from_event;
    app.dEventTblIdx = 4;
    app.not_flip_cnt = 0;
    const int column = vars[var::kLabyrinthColumn];
    app.housyuuEndWait = 1;
    app.housyuuDeathTimeWait = 2;
    app.housyuuDeathTime = 3;
    // The three timers add up to 1 + 2 + 3 = 6 calls, so the phase still stands after six and the
    // seventh call ends it.
    for (int frame = 0; frame < 6; ++frame) DungeonTakaraDelete(game);
    ASSERT_EQ(app.dungeonPha, LabyrinthStep::kTreasureClose) << from_event;
    DungeonTakaraDelete(game);
    EXPECT_FALSE(app.isTakaraHihouMode);
    if (from_event) {
      EXPECT_EQ(app.dungeonPha, LabyrinthStep::kEvent);
      EXPECT_EQ(app.dEventTblIdx, 5);
      EXPECT_FALSE(app.isDEventMode);
      EXPECT_FALSE(app.isHousyuuDouble);
      EXPECT_EQ(app.not_flip_cnt, 2);
    } else {
      EXPECT_NE(app.dungeonPha, LabyrinthStep::kTreasureClose);
      EXPECT_EQ(vars[var::kLabyrinthColumn], column + 1);
    }
  }
}

}  // namespace
}  // namespace cathedrion
