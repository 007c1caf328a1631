#include <gtest/gtest.h>

#include "battle/flow/outcome/closing_steps.h"
#include "battle/stage/stage_fixture.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/formation.h"

namespace cathedrion {
namespace {

using RunInTest = StageTest;

// At the start of a run, and when a run is resumed, the party runs in from just behind its places.
TEST_F(RunInTest, ThePartyStartsSevenUnitsBehindItsPlaces) {
  for (const bool resumed : {false, true}) {
    Stage({0});
    app.player_max = 3;
    std::array<float, 3> home{};
    for (int place = 0; place < 3; ++place)
      home[place] = ModelPosition(game, Btl74IdxGet(game, place)).x;

    app.isDungeonReStart = resumed;
    app.dungeonPha = LabyrinthStep::kRunStart;
    DungeonMenuCtrl(game);
    for (int place = 0; place < 3; ++place) {
      const auto row = std::ranges::find_if(app.btl_chr_trans_req, [&](const MoveRequest& move) {
        return move.object == place && move.time > 0;
      });
      ASSERT_NE(row, app.btl_chr_trans_req.end()) << place;
      const auto& ends = app.btl_chr_trans_reqf[row - app.btl_chr_trans_req.begin()];
      EXPECT_FLOAT_EQ(ends.start.x, home[place] + 7) << place << (resumed ? " resumed" : "");
      EXPECT_FLOAT_EQ(ends.target.x, home[place]) << place;
      EXPECT_EQ(row->time, 30);
    }
  }
}

// After a won battle the party walks on to the next floor: from fourteen units behind its places,
// setting out once the floor has slid in.
TEST_F(RunInTest, ThePartyWalksOnFromFourteenUnitsBehindAfterTheFloorSlidesIn) {
  Stage({0});
  app.player_max = 3;
  std::array<float, 3> home{};
  for (int place = 0; place < 3; ++place)
    home[place] = ModelPosition(game, Btl74IdxGet(game, place)).x;

  app.isChrMove = false;
  StepNextFloorLoad(game);
  for (int place = 0; place < 3; ++place) {
    EXPECT_FLOAT_EQ(ModelPosition(game, Btl74IdxGet(game, place)).x, home[place] + 14) << place;
    const auto row = std::ranges::find_if(app.btl_chr_trans_req, [&](const MoveRequest& move) {
      return move.object == place && move.time > 0;
    });
    ASSERT_NE(row, app.btl_chr_trans_req.end()) << place;
    EXPECT_FLOAT_EQ(app.btl_chr_trans_reqf[row - app.btl_chr_trans_req.begin()].target.x,
                    home[place]);
    EXPECT_EQ(row->time, 60);
    EXPECT_EQ(row->wait, 60);
    EXPECT_EQ(row->curve, 3);
  }
}

// A battle's run-in slides the enemies alone: a model in a party slot of nobody, as a doll's or a
// member's kept by character number, stays where it stands.
TEST_F(RunInTest, TheRunInSlidesTheEnemiesAndNoModelOfTheParty) {
  Stage({0});
  constexpr int kPartySlotOfNobody = 3;
  const int doll_slot = Btl74IdxGet(game, kPartySlotOfNobody);
  fbx_data_read(game, doll_slot, "chr/cha020");
  ASSERT_TRUE(IsModelLoaded(game, doll_slot));
  const int enemy_slot = Btl74IdxGet(game, kFoe);
  const float doll_x = ModelPosition(game, doll_slot).x;
  const float enemy_x = ModelPosition(game, enemy_slot).x;
  const auto moves_of = [&](int battler) {
    return std::ranges::count_if(app.btl_chr_trans_req, [&](const MoveRequest& move) {
      return move.object == battler && move.time > 0;
    });
  };
  const auto enemy_moves = moves_of(kFoe);

  BtlChrRunSet(game);
  EXPECT_FLOAT_EQ(ModelPosition(game, doll_slot).x, doll_x);
  EXPECT_EQ(moves_of(kPartySlotOfNobody), 0);
  EXPECT_FLOAT_EQ(ModelPosition(game, enemy_slot).x, enemy_x - 14.4f);
  EXPECT_EQ(moves_of(kFoe), enemy_moves + 1);
}

}  // namespace
}  // namespace cathedrion
