#pragma once

namespace cathedrion {

struct gameSystem;

constexpr int kFirstSimpleEvent = 100;  // from here on an event only opens a battle or a screen
constexpr int kSimpleEvents = 6;

// The variables of a reward bank that belong to a square: three offers and a spare.
constexpr int RewardBankOffset(int column, int row) { return 12 * column + 4 * row; }

// Builds the pool of cards that rewards draw from, and loads their pictures.
void DungeonPopCardInit(gameSystem& game);
// Builds the pool of sheep cards.
void DungeonPopSheepCardInit(gameSystem& game);
// Builds the pool of relics.
void DungeonPopHihouInit(gameSystem& game);
// How many events, from event 0 on, a run may meet and the event encyclopedia lists at this
// point of the story.
int GetDungeonEventMax(gameSystem& game);
// Builds the pool of events; `isReset` keeps their counts, as between floors.
void DungeonPopEventInit(gameSystem& game, bool isReset);
// Counts each event as often as it was played.
void DungeonEventSetValueReset(gameSystem& game);
// Counts each relic as often as it is owned.
void DungeonHiouSetValueReset(gameSystem& game);

// Gives every square that has none its monster group or event.
void FillSquareContents(gameSystem& game, int mapNo);
// Whether a square of a kind can hold a content, as the screens that take the square look it up:
// an event square's names an event, which has a script and a row of the event table.
bool IsContentOfKind(int kind, int content);
// A monster group for row `setIdx` of the column whose squares start at `henOfsY`.
int GetDungeonPopBtl(gameSystem& game, int mapNo, int floor, int henOfsY, int setIdx);
// An event for an event square.
int GetDungeonPopEvent(gameSystem& game);
// Rolls the rewards of every square, and the stock of every shop.
void DungeonPopHousyuuSet(gameSystem& game);

// What an event's reward code gives, as `deventDataTypeTbl` writes it.
enum class EventReward { kNothing, kCards, kRelics, kCardsOrRelics, kSheepCards };
EventReward EventRewardOf(int code);

// A random card of the pool by the odds of row `randTblIdx`; `isYarinaosi` for a changed reward.
int GetDungeonPopCard(gameSystem& game, int randTblIdx, bool isYarinaosi);
// A random relic; `isBossArea` admits the boss relics, `isHanyou` only the general ones.
int GetDungeonPopHihou(gameSystem& game, int randTblIdx, bool isBossArea, bool isYarinaosi,
                       bool isHanyou);
// A random sheep card.
int GetDungeonPopSheepCard(gameSystem& game, int randTblIdx);
// Whether one of the `chkMax` variables from `hIdx` on holds the card.
bool IsDungeonPopCardDuplication(gameSystem& game, int hIdx, int popCardID, int chkMax);
// Likewise the relic.
bool IsDungeonPopHihouDuplication(gameSystem& game, int hIdx, int popHihouID, int chkMax);
// Whether as many of a relic are owned or offered as can be held.
bool IsSetLimitOver(gameSystem& game, int hihouID);
// The percent chance that a draw is thrown back for having been offered before.
int GetPopCancelProbability(gameSystem& game, int dataID, bool isHihou);
// Whether the card is favoured on the first floors; it is only once.
bool IsFastFloorKakurituUpCard(gameSystem& game, int cardID);
// Likewise the relic.
bool IsFastFloorKakurituUpHihou(gameSystem& game, int hihouID);
// The next relic to offer when a draw finds none.
int GetErrorPopHihouID(gameSystem& game);
// Whether the chosen square's battle also gives a sheep card.
bool IsSeepCardDrop(gameSystem& game);

// Looks up the story scene with which the run opens.
void DungeonFastEventChk(gameSystem& game);
// Gives the relics with which it starts.
void DungeonFastHihouSet(gameSystem& game, int deckTheme, int deckTheme2);

}  // namespace cathedrion
