/*
 * Fades out a square's figure frame by frame, deletes it, and then hands control back to the event
 * or the map. The level, release and leaving steps are separate functions because the treasure
 * chests use them too.
 */
#include "labyrinth/floor/square_dissolve.h"

#include <algorithm>

#include "battle/flow/outcome/battle_end.h"
#include "battle/flow/presentation.h"
#include "battle/stage/model_slots.h"
#include "labyrinth/floor/square_choice.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void FinishSquare(gameSystem& game) {
  game.gameLibWork.dungeonPha = LabyrinthStep::kBackToMap;
  DungeonAdvanceCell(game);
}

}  // namespace

void DungeonObjDelete(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (std::exchange(app.isTakaraHihouMode, false)) FinishSquare(game);
  if (IsModelLoaded(game, model_slot::kLabyrinthMonster)) {
    SetModelDissolve(game, model_slot::kLabyrinthMonster,
                     SquareDissolveLevel(app.housyuuDeathTime));
  } else {
    // Without a model there is nothing to fade, so the flag lets this very frame pass the return
    // below.
    app.isDungeonObjDelete = true;
  }
  // Only one timer drops per frame: the wait runs out before the fade starts counting.
  --(app.housyuuDeathTimeWait > 0 ? app.housyuuDeathTimeWait : app.housyuuDeathTime);
  if (app.housyuuDeathTime > 0 && !app.isDungeonObjDelete) return;

  ReleaseSquareFigure(game);
  app.housyuuDeathTime = app.housyuuDeathTimeWait = 0;
  LeaveService(game);
  app.isDungeonObjDelete = false;
}

float SquareDissolveLevel(int frames_left) {
  constexpr float kFullDissolveFrames = 70;
  // 70 frames left give 0.5, 35 give 0.75, and 0 or less gives 1.
  return 0.5f + 0.5f * (1 - std::max(frames_left, 0) / kFullDissolveFrames);
}

void ReleaseSquareFigure(gameSystem& game) {
  deleteSceneObjectRec(game, model_slot::kLabyrinthMonster);
  deleteSceneObjectRec(game, model_slot::kLabyrinthMonsterShadow);
}

void LeaveService(gameSystem& game) {
  if (game.gameLibWork.isDEventMode) {
    ResumeLabyrinthEvent(game);
  } else {
    FinishSquare(game);
  }
}

}  // namespace cathedrion
