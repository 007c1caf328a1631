/*
 * Checks which relic a check action finds, given the map, the player's cell, the direction of the
 * last step and the relic's owned flag. Each case writes all of these again, so none depends on
 * the one before.
 */
#include <gtest/gtest.h>

#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "field/scenery/relic_tiles.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

using RelicTileTest = MapTest;

// A check action two cells below a tile, after a step up, shows the tile's relic once it is owned.
TEST_F(RelicTileTest, TheCheckActionShowsAnOwnedRelicTwoCellsAbove) {
  constexpr int kRelicRoom = 20;
  struct Case {
    int map, cell_x, cell_y, muki;
    bool owned;
    int want;
  };
  // The tiles lie at (13, 46) and (23, 95). Relic 0 is a real answer, so only -1 means that
  // nothing is shown.
  for (const Case& c : {Case{kRelicRoom, 13, 48, facing::kUp, true, 0},
                        {kRelicRoom, 13, 48, facing::kUp, false, -1},
                        {kRelicRoom, 13, 48, facing::kLeft, true, -1},
                        {kRelicRoom, 13, 47, facing::kUp, true, -1},
                        {kRelicRoom, 23, 97, facing::kUp, true, 138},
                        {3, 13, 48, facing::kUp, true, -1}}) {
    app.scr_hensu[var::kMap] = c.map;
    app.plyIdx = 0;
    app.gchr_x[0] = c.cell_x * kCellSize;
    app.gchr_y[0] = c.cell_y * kCellSize;
    app.gchr_move_muki[0] = c.muki;
    // The facing stays up in every case, so the case with a step left shows that the step's
    // direction decides, not the facing.
    app.gchr_muki[0] = facing::kUp;
    SetHihouFlag(game, 0, c.owned);
    SetHihouFlag(game, 138, c.owned);
    EXPECT_EQ(GetTalkHihouID(game), c.want)
        << c.map << " " << c.cell_x << "," << c.cell_y << " " << c.muki << " " << c.owned;
  }
}

}  // namespace
}  // namespace cathedrion
