#pragma once

#include <algorithm>
#include <functional>

#include "effects/transitions.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/state_machine.h"
#include "menus/menu_layers.h"
#include "platform/files/save_slots.h"
#include "platform/files/saved_game.h"
#include "playtest/prepared_run.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {

// A party of three in a labyrinth, stepped without drawing. Keys go straight into the key words.
class LabyrinthTest : public GameTest {
 protected:
  static constexpr int kOrdinaryMap = 5;

  LabyrinthTest() {
    game_data_init(game);
    app.player_max = 3;
    for (int place = 0; place < app.player_max; ++place)
      vars[var::kPartyOrder + place] = vars[var::kFormation + place] =
          vars[var::kFormationRow + place] = place;
    vars[var::kStoryProgress] = 200;
    vars[var::kRunTheme2] = -1;
    sint_set(vars, var::kChartsShown, -1);
    app.scr_flg[flag::kDifficulty] = 1;
    app.sys_save[sys::kMessageSpeed] = 2;
  }

  // Starts a run and leaves it at the choice of its first square.
  void StartRun(int map = kOrdinaryMap) {
    vars[var::kMap] = map;
    playtest::StandInFirstRoom(game);
    vars[var::kLabyrinthOpen] = vars[var::kLabyrinthResumed] = 1;
    app.gamPha = Phase::kField;
    app.mnuFlg = layer::kLabyrinth;
    for (auto& request : app.cardHihouAddReqData) request = {-1, 0};
    ResetRun(game);
    DungeonDataSet(game);
    app.dungeonPha = LabyrinthStep::kSquareChoice;
  }

  void Frame(int64_t tapped = 0) {
    app.joyTrg = app.joyOldOffTrg = tapped;
    app.not_flip_cnt = game.req_efe_idx = 0;
    ++app.sysTim;
    DungeonMenuCtrl(game);
    disp_efe_ctrl(game);
  }

  // False when it does not come about within a minute.
  bool RunUntil(const std::function<bool()>& done, int64_t tapped = 0) {
    for (int frame = 0; frame < 3600 && !done(); ++frame) Frame(tapped);
    return done();
  }

  bool RunUntil(LabyrinthStep step) {
    return RunUntil([&] { return app.dungeonPha == step; });
  }

  // Makes the first square to choose from what the test needs, and takes it.
  void TakeSquare(int kind, int content = 0) {
    app.selPieceY = 0;
    const int column = vars[var::kLabyrinthColumn];
    int row = 0;
    while (!IsLineConnect(game, column, vars[var::kLabyrinthRow], row)) ++row;
    SquareAt(game, column, row).kind = kind;
    SquareAt(game, column, row).content = content;
    Frame(_KEY_DIR_0);
  }

  Variables AutoSaved() { return ReadSlot(game, kAutoSaveSlot).value().variables; }

  Variables& vars = app.scr_hensu;
};

}  // namespace cathedrion
