/*
 * Sorts a battle by what the game state holds at the moment: the square or map it stands on, the
 * monster group and the script's mode. Nothing is stored, so an answer changes as soon as that
 * state does.
 */
#include "battle/flow/battle_kind.h"

#include "battle/flow/battlers/numbering.h"
#include "labyrinth/floor/squares.h"
#include "script/messages/game_calls.h"
#include "shell/game_system.h"

namespace cathedrion {

bool IsBossBattle(const gameSystem& game) {
  const int kind = game.gameLibWork.actionPieceID;
  return kind == square::kBoss || kind == square::kStoryBoss;
}

bool IsStrongEnemyBattle(const gameSystem& game) {
  return game.gameLibWork.actionPieceID == square::kStrongEnemy;
}

bool IsTreasureBoxBattle(const gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kMonsterGroup] == kTreasureBoxGroup;
}

bool IsShortCutBattle(const gameSystem& game) {
  constexpr int kLargestShownLead = 14;
  // A lead of 14 is still shown; 15 and above is cut short.
  return game.gameLibWork.btl_short_cut_num > kLargestShownLead;
}

bool HasTimeLimit(const gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kMap] >= kFirstTimedMap;
}

bool IsScenePending(const gameSystem& game) {
  return game.gameLibWork.isScenarioMode && !game.gameLibWork.isBtlBack;
}

bool IsLosableMode(const gameSystem& game) {
  const auto& vars = game.gameLibWork.scr_hensu;
  return vars[var::kFunctionResult] != game_call::kNone &&
         vars[var::kFunctionRequest] == game_function::kBattleToo;
}

bool IsDefeatFinal(const gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Outside normalBtlMode, a result of 0 leaves a defeat open.
  return app.normalBtlMode || (app.scr_hensu[var::kFunctionResult] != 0 && !IsLosableMode(game));
}

}  // namespace cathedrion
