#pragma once

namespace cathedrion {

struct gameSystem;

// Opens the blacksmith.
void DungeonKajiyaInit(gameSystem& game);

// One frame of it.
void DungeonKajiyaCtrl(gameSystem& game);

// Draws it.
void DungeonKajiyaDraw(gameSystem& game);

// What the back key does there.
void DungeonKajiyaEnd(gameSystem& game);

// Makes the cards that can be upgraded the open list.
void KajiyaListSet(gameSystem& game);

// Upgrades up to so many random cards of that list.
void HihouRanCardUpGrade(gameSystem& game, int cntMax);

// The id of a card after `addLv` more levels.
int GetKyoukaChangeSkillNo(gameSystem& game, int cardID, int cardIdx, int addLv);

// Whether a dialog or a viewer covers the labyrinth.
bool IsDungeonDialogFlag(gameSystem& game);

}  // namespace cathedrion
