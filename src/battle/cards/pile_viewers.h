#pragma once

namespace cathedrion {

struct gameSystem;
struct ListData;
struct TabData;

// Frames that a list takes to open and to close.
constexpr int kListFadeInFrames = 10;
constexpr int kListFadeOutFrames = 8;

// Opens the list of the deck: to look at, or `for_pick` of a card effect.
void BtlDeckInit(gameSystem& game, bool for_pick);
// Opens the list of the graveyard to look at.
void BtlBochiInit(gameSystem& game);
// Sets up a pick from the graveyard; the caller enters the step.
void SkillBochiInit(gameSystem& game, bool attacks_only);
// One frame of the deck and graveyard lists, and of a pick from the deck.
void BtlDeckCtrl(gameSystem& game);
// One frame of a pick from the graveyard.
void SkillBochiCtrl(gameSystem& game);
// Closes a battle's list.
void BtlDeckRet(gameSystem& game);
// Closes the labyrinth's deck list.
void DungeonDeckRet(gameSystem& game);

// Make the deck, the graveyard or the relics held the open list.
void BtlDeckListSet(gameSystem& game);
void BtlBochiListSet(gameSystem& game);
void DungeonBochiListSet(gameSystem& game, bool attacks_only);
void BtlHihouListSet(gameSystem& game);

// The deck by card id, after the next draws that a relic reveals. Each row has its position + 1.
ListData CreateBtlDeckCardList(gameSystem& game);
// The graveyard by card id, likewise.
ListData CreateBtlBochiCardList(gameSystem& game);
ListData CreateBochiCardList(gameSystem& game, bool attacks_only);

// The tabs of the deck and the graveyard, and the single tab of the run deck.
TabData GetDeckBochiCollectionTabData();
TabData GetDeckCollectionTabData();

}  // namespace cathedrion
