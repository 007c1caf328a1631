#include <algorithm>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/floor/generation.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/result/records.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/run/run_values.h"
#include "platform/device/ads.h"
#include "platform/files/save_slots.h"
#include "shell/game_system.h"
#include "shell/system_record.h"

namespace cathedrion {

// From a finished square to the next, and from a finished floor.
namespace {

constexpr int kHalfwayColumn = 4;

void PayAltarPremium(gameSystem& game) {
  const int owed = std::exchange(game.saidan_kakin_point_add_num, 0);
  if (owed != 0) kakin_dat_add(game, owed, true);
}

// The relic that weakens strong enemies lasts for the floor after the one on which it was found.
void AgeFloorRelic(gameSystem& game) {
  constexpr int kSpent = 2;
  int16_t& floors = game.gameLibWork.scr_hensu[var::kRelicFloorCount];
  if (HihouKoukaChk(game, relic::kWeakerStrongEnemies) == 0 || floors >= kSpent) return;
  if (++floors == kSpent)
    BtlHihouDataUpdate(game, relic::kWeakerStrongEnemies, relic_mark::kSpentForRun);
}

}  // namespace

void DungeonAdvanceCell(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (std::exchange(app.isKaisouChg, false)) return;
  // The autosave below must hold what the square gave: a card or relic still on its way would be
  // lost to a restart, since the square is saved as taken.
  SettlePendingGains(game);

  int16_t& column = app.scr_hensu[var::kLabyrinthColumn];
  const int row = DungeonPieceActSelYGet(game);
  if (column < kFloorColumns) {
    SquareAt(game, column, row).kind = square::kTaken;
    for (int passed = 0; passed < kFloorRows; ++passed) PieceRareEfeRelease(game, column, passed);
    ++column;
  }
  app.scr_hensu[var::kLabyrinthRow] = row;
  Update_Counter(game, var::kFloorCounter, 1);
  SubQuestClrChk(game);
  PayAltarPremium(game);
  AutoSave(game);

  RebuildReachability(game);
  KeepSquareCursorInColumn(game);
  if (!InBeginnerLabyrinth(game) && column == kHalfwayColumn && MovedPieceRequestShowVornaAds(game))
    WriteSystemSave(game);
}

void DungeonKaisouAdd(gameSystem& game) {
  auto& app = game.gameLibWork;
  auto& vars = app.scr_hensu;
  const int floors = GetDungeonKaisouMax(game, CurrentLabyrinth(game), false);
  // What the boss gave must be in the floor's autosave too.
  SettlePendingGains(game);
  SubQuestClrChk(game);
  DungeonClearHousyuuSet(game);
  if (vars[var::kLabyrinthFloor] + 1 < floors) {
    ++vars[var::kLabyrinthFloor];
    vars[var::kRewardChange] = 0;
  }
  vars[var::kDeathTicketUsed] = vars[var::kLabyrinthColumn] = vars[var::kLabyrinthRow] = 0;

  PieceRareEfeAllDelete(game);
  DungeonPopEventInit(game, true);
  DungeonNextFloorDataSet(game);
  KeepSquareCursorInColumn(game);
  vars[var::kFloorChangeHeal] = 1;
  app.isKaisouChg = true;
  AgeFloorRelic(game);
  AutoSave(game);
  if (FloorChgRequestShowVornaAds(game)) WriteSystemSave(game);
}

}  // namespace cathedrion
