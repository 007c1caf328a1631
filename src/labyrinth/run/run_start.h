#pragma once

namespace cathedrion {

struct gameSystem;

// All of the following five, with which a new run begins.
void ResetRun(gameSystem& game);
// Puts position, sheep cards, relics, offers and gold into the form in which a run begins.
void DungeonDataClear(gameSystem& game);
// Likewise the party's SP, level and experience.
void PartyLvDataInit(gameSystem& game);
// Likewise each member's HP and speed.
void PartyParamDataInit(gameSystem& game);
// Forgets the squares stopped on.
void DungeonPieceStopCountClear(gameSystem& game);
// Forgets the events played.
void DungeonEventSelectCountClear(gameSystem& game);
// Lays out a new run's first floor and deck, or rebuilds what a resumed run does not save.
void DungeonDataSet(gameSystem& game);

// Shows the floor's banner.
void KaisouEfeSet(gameSystem& game);
// Heals every member by `par` percent of their maximum.
void PlyChrHpAllHeal(gameSystem& game, int par, bool isEfeReq);
// Queues a 3D effect on the model of the member at a place in the party, after `wait` frames;
// false when the queue was full.
bool QueueEffectOnMember(gameSystem& game, int effect, int place, int wait);
// The same for an effect that is waited for.
void ShowEffectOnMember(gameSystem& game, int effect, int place, int wait = 0);

// The figures that stand on service squares.
namespace square_figure {
constexpr int kCamp = 1;
constexpr int kShop = 2;
constexpr int kBlacksmith = 3;
constexpr int kAltar = 4;
constexpr int kEvent = 5;
}  // namespace square_figure

// Loads a `square_figure` in a colour variant.
void DungeonObjLoad(gameSystem& game, int idx, int colIdx);
// Lets it slide into view.
void DungeonObjInScreenSet(gameSystem& game);

}  // namespace cathedrion
