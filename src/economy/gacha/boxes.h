#pragma once

#include <array>
#include <vector>
#include "economy/gacha/prize.h"

namespace cathedrion {

struct gameSystem;

// How many of prize `idx` a full box holds.
int GetGatyaItemMax(gameSystem& game, int gatyaID, int idx);

// How many of them have been drawn.
int GetGatyaItemNum(gameSystem& game, int gatyaID, int idx);

// 1 when a relic has been found.
int GetHihouFlag(gameSystem& game, int relic_id);

// A box is not stored: what is left in it follows from what the player owns.
constexpr int kGachaBoxes = 5;
constexpr int kMostDraws = 10;  // in one request

// The `tabID` of `GetGatyaList` that gives one entry for each copy left.
constexpr int kCardAndRelicPool = -1;
constexpr int kStickerPool = -2;

using RankCounts = std::array<int, GatyaItemData::RANK_UR + 1>;

// Column `column` of row `idx` of a box, one of `GatyaItemData::TBL_HENSU` to `TBL_NUM`.
int GatyaColumn(int gatyaID, int idx, int column);

// A row's type, its card, relic or item, and its rank.
int GetGatyaItemType(int gatyaID, int idx);
int GetGatyaItemID(int gatyaID, int idx);
int GetGatyaItemRank(int gatyaID, int idx);

// The variable that counts its draws, or -1.
int GetGatyaItemHensu(int gatyaID, int idx);

// Its copies left.
int GetGatyaItemLeftNum(gameSystem& game, int gatyaID, int idx);

// Whether a card has been unlocked.
bool GetCardFlag(gameSystem& game, int cardID);

// The item that enhances a card.
constexpr int GetCardStickerID(int cardID) { return cardID + 25; }

// The copies of a full box, those drawn and those left.
int GetGatyaBoxMax(int gatyaID);
int GetGatyaBoxNum(gameSystem& game, int gatyaID);
int GetGatyaBoxLeftNum(gameSystem& game, int gatyaID);

// The copies left in all boxes.
int GetGatyaBoxLeftNumAll(gameSystem& game);

// The copies of a full box, and those left, by rank.
RankCounts GetGatyaBoxRankMaxTable(int gatyaID);
RankCounts GetGatyaBoxRankNumTable(gameSystem& game, int gatyaID);

// The size of each pool of the box shown.
int GetGatyaCardHihouLeftNum(gameSystem& game);
int GetGatyaStickerLeftNum(gameSystem& game);

// The chance of one copy of a type in that box: `percent` / `pool` percent, nothing for pool 0.
struct PopShare {
  int percent;
  int pool;
};
PopShare GetGatyaItemPopShare(gameSystem& game, int itemType);
// The same chance in percent.
float GetGatyaItemPopProbability(gameSystem& game, int itemType);

// The drawn share of a box, in percent.
int GetGatyaRate(gameSystem& game, int gatyaID);

// Its rows of high rank that have been drawn, the tutorial's card aside.
int GetGatyaHR(gameSystem& game, int gatyaID);

// Whether it can be drawn from.
bool GetGatyaOpenFlag(gameSystem& game, int gatyaID);

// Its rows of type `tabID`, or one of its pools.
std::vector<GatyaItemData> GetGatyaList(gameSystem& game, int gatyaID, int tabID);

// Draws up to `length` copies, and takes none of them yet.
std::vector<GatyaItemData> GetGatyaResult(gameSystem& game, int gatyaID, int length);

// How many copies the larger request asks for.
int GetGatyaCountMax(gameSystem& game, int gatyaID);

// The currency of a request, and its icon: coins, unless only the premium currency can pay.
int GetGatyaPointType(gameSystem& game, int count);
int GetGatyaPointIcon(gameSystem& game, int count);

// Its price in a given currency, or in its own.
int GetGatyaPoint(int type, int count);
int GetGatyaPoint(gameSystem& game, int count);

// The pool of the next copy, from the sizes of both: 1 for the stickers.
int GetGatyaType(gameSystem& game, int cdLength, int sLength);

// Pays for the confirmed request, draws it, hands the prizes over and saves.
void PerformGachaRequest(gameSystem& game);

// Adds the request's copies to the missions of draws, once its result screen is set up.
void AddGachaMissions(gameSystem& game);

// Gives an item, or takes it for a negative amount.
void AddItem(gameSystem& game, int itemID, int amount);

// Shows that the game has been saved; `bdraw` dims the screen too.
void requestNotifySaveNow(gameSystem& game, bool bdraw);

}  // namespace cathedrion
