#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the battle stands on a boss's square.
bool IsBossBattle(const gameSystem& game);
// Whether it stands on a strong enemy's square.
bool IsStrongEnemyBattle(const gameSystem& game);
// Whether it is fought against treasure boxes.
bool IsTreasureBoxBattle(const gameSystem& game);
// Whether it is cut short, so that the enemies are neither loaded nor shown.
bool IsShortCutBattle(const gameSystem& game);
// Whether a scene is still to be played over it before its first turn.
bool IsScenePending(const gameSystem& game);
// Whether a defeat ends the game, and is not a result that a script goes on from.
bool IsDefeatFinal(const gameSystem& game);
// Whether the special game mode is one whose battles may be lost.
bool IsLosableMode(const gameSystem& game);
// The map on which the party learns to fight, and cannot lose.
constexpr int kTutorialMap = 4;
// The first map on which enemies grow stronger as a battle drags on.
constexpr int kFirstTimedMap = 6;
// Whether they do so in this battle.
bool HasTimeLimit(const gameSystem& game);

}  // namespace cathedrion
