/*
 * Works out what each prize box still holds, draws from it and hands the draws over. The copies of
 * a full box come from `gatya_box_table`, the copies gone from the player's cards, relics, items
 * and draw counters; ranks, pools and chances are summed from these two. `PerformGachaRequest`
 * ties it together: it pays, draws from copies of the pools, gives the prizes, then rebuilds the
 * result tabs and the collection rates. Handing over is what empties a box, so it must follow the
 * draw, and a draw that is not handed over leaves the box as it was.
 */
#include "economy/gacha/boxes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <string_view>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relics.h"
#include "data/gacha_tables.h"
#include "data/item_tables.h"
#include "data/shell_menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_tweens.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/gacha/prize.h"
#include "economy/gacha/screens.h"
#include "economy/gacha/stickers.h"
#include "economy/inventory.h"
#include "economy/secret_room.h"
#include "menus/collections/hub.h"
#include "menus/home/shop_hub.h"
#include "pictures/widgets.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/new_game.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

using Prize = GatyaItemData;

// A scripted draw puts this card first while a copy of it is left, and `GetGatyaHR` leaves its row
// out.
constexpr int kTutorialCard = 64;
constexpr int kCardSetLength = 50;
constexpr int kGachaChannel = 1;  // of the random numbers; it is kept in the system save

int RowsOfBox(int gatyaID) { return static_cast<int>(GDAT::gatya_box_table[gatyaID].size()); }

int Sum(const RankCounts& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

bool IsTutorialCard(const Prize& prize) {
  return GetGatyaItemType(prize.gatyaID, prize.idx) == Prize::TYPE_CARD &&
         GetGatyaItemID(prize.gatyaID, prize.idx) == kTutorialCard;
}

// A type tab lists a row once, drawn or not. A pool lists it once for each copy left, so an even
// pick from the pool favours rows with more copies: a card row with two copies left gives two
// entries in `kCardAndRelicPool` and none in `kStickerPool`.
int EntriesOfRow(gameSystem& game, int gatyaID, int idx, int tabID) {
  const int type = GetGatyaItemType(gatyaID, idx);
  if (tabID >= 0) return type == tabID ? 1 : 0;
  return tabID == (type == Prize::TYPE_STICKER ? kStickerPool : kCardAndRelicPool)
             ? GetGatyaItemLeftNum(game, gatyaID, idx)
             : 0;
}

// The currency is chosen again here from the present balances, while the price was stored with the
// request. The two match only if neither balance has changed in between, so this has to run before
// anything else is paid or given.
void PayForRequest(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (GetGatyaPointType(game, app.gatya_count) == GatyaMenuData::TYPE_KAKIN)
    return kakin_point_add(game, -app.gatya_point, false);
  hen_coin_add(game, -app.gatya_point);
  // Compared after the payment: 150 coins and a price of 100 leave 50, so the flag is set. Paying
  // with the premium currency leaves the flag as the caller reset it.
  game.gatyaBackFlag = hen_coin_get(game) < app.gatya_point;
}

// Answers the type of what the player has received.
int HandOver(gameSystem& game, Prize& prize) {
  const int type = GetGatyaItemType(prize.gatyaID, prize.idx);
  const int item = GetGatyaItemID(prize.gatyaID, prize.idx);
  const int counter = GetGatyaItemHensu(prize.gatyaID, prize.idx);
  if (type == Prize::TYPE_STICKER) {
    AddItem(game, item, 1);
    // The counter is what `GetGatyaItemNum` reads for such a row, since merely holding the item
    // could not show more than one draw.
    if (counter != -1) ++game.gameLibWork.scr_hensu[counter];
  } else if (type == Prize::TYPE_HIHOU) {
    SetHihouFlag(game, item, true);
  } else if (GetCardFlag(game, item)) {
    // The card is already owned, so its enhancing item is given instead: a second copy of card 3
    // becomes item 28. Prizes are handled in order, so this also happens to the later of two equal
    // cards in one draw. The flag lets the capsule show the difference.
    AddItem(game, GetCardStickerID(item), 1);
    prize.stickerFlag = true;
    return Prize::TYPE_STICKER;
  } else {
    SetCardFlag(game, item, true);
  }
  return type;
}

// The first request sets alpha 0 with no duration and the second moves to `alpha` over 0.25, so
// their order makes the fade.
void FadeInControl(gameSystem& game, std::u16string_view name, Pos2Int place, Pos2Int scale,
                   int alpha, int colour) {
  reqImgCtrl(game, name, place, scale, 0, colour, 0);
  reqImgCtrl(game, name, place, scale, alpha, colour, 0.25f);
}

}  // namespace

int GatyaColumn(int gatyaID, int idx, int column) {
  const GDAT::GachaPrize& row = GDAT::gatya_box_table[gatyaID][idx];
  // The order of the four values has to match the `TBL_` constants. All three arguments must be in
  // range, as the subscripts are not checked.
  return std::array<int, 4>{row.counter, row.type, row.item, row.copies}[column];
}

int GetGatyaItemType(int gatyaID, int idx) { return GatyaColumn(gatyaID, idx, Prize::TBL_TYPE); }

int GetGatyaItemID(int gatyaID, int idx) { return GatyaColumn(gatyaID, idx, Prize::TBL_ITEM); }

int GetGatyaItemMax(gameSystem& /*game*/, int gatyaID, int idx) {
  return GatyaColumn(gatyaID, idx, Prize::TBL_NUM);
}

// Stickers share one rank. A card's or relic's own rank counts from 0 and is moved up to start at
// `RANK_N`; the sum is used as an index into `RankCounts`, so it may not pass `RANK_UR`.
int GetGatyaItemRank(int gatyaID, int idx) {
  const int type = GetGatyaItemType(gatyaID, idx);
  const int item = GetGatyaItemID(gatyaID, idx);
  if (type == Prize::TYPE_STICKER) return Prize::RANK_STICKER;
  return Prize::RANK_N + (type == Prize::TYPE_CARD ? GetCardRank(item) : GetHihouRank(item));
}

int GetGatyaItemHensu(int gatyaID, int idx) {
  const int counter = GatyaColumn(gatyaID, idx, Prize::TBL_HENSU);
  return counter == -1 ? -1 : var::kGachaRowDraws + counter;
}

// A card row counts to 2: one for the unlocked card and one for holding its enhancing item,
// however many of that are held. A relic, or an item without a counter, gives 0 or 1; only a
// counter can go higher.
int GetGatyaItemNum(gameSystem& game, int gatyaID, int idx) {
  const int type = GetGatyaItemType(gatyaID, idx);
  const int item = GetGatyaItemID(gatyaID, idx);
  const int counter = GetGatyaItemHensu(gatyaID, idx);
  const auto held = [&](int item_no) { return item_get(game, item_no, false) > 0 ? 1 : 0; };
  if (type == Prize::TYPE_CARD) return GetCardFlag(game, item) + held(GetCardStickerID(item));
  if (type == Prize::TYPE_HIHOU) return GetHihouFlag(game, item) ? 1 : 0;
  return counter == -1 ? held(item) : game.gameLibWork.scr_hensu[counter];
}

int GetGatyaItemLeftNum(gameSystem& game, int gatyaID, int idx) {
  const int copies = GatyaColumn(gatyaID, idx, Prize::TBL_NUM);
  // The clamp matters when more is owned than the row offers: a card row with one copy and a count
  // of 2 would give -1 and spoil the sums by rank.
  return std::clamp(copies - GetGatyaItemNum(game, gatyaID, idx), 0, copies);
}

bool GetCardFlag(gameSystem& game, int cardID) {
  return sint_bit_get(game.gameLibWork.scr_hensu, var::kCardsOwned, kCardSetLength, cardID + 1) !=
         0;
}

int GetGatyaBoxMax(int gatyaID) { return Sum(GetGatyaBoxRankMaxTable(gatyaID)); }

int GetGatyaBoxNum(gameSystem& game, int gatyaID) {
  // Taken as the rest of the full box, so drawn and left copies add up to the full box even where
  // the clamp has cut a row.
  return GetGatyaBoxMax(gatyaID) - GetGatyaBoxLeftNum(game, gatyaID);
}

int GetGatyaBoxLeftNum(gameSystem& game, int gatyaID) {
  return Sum(GetGatyaBoxRankNumTable(game, gatyaID));
}

int GetGatyaBoxLeftNumAll(gameSystem& game) {
  int left = 0;
  for (int box = 0; box < kGachaBoxes; ++box) left += GetGatyaBoxLeftNum(game, box);
  return left;
}

RankCounts GetGatyaBoxRankMaxTable(int gatyaID) {
  RankCounts counts{};
  for (int idx = 0; idx < RowsOfBox(gatyaID); ++idx)
    counts[GetGatyaItemRank(gatyaID, idx)] += GatyaColumn(gatyaID, idx, Prize::TBL_NUM);
  return counts;
}

RankCounts GetGatyaBoxRankNumTable(gameSystem& game, int gatyaID) {
  RankCounts counts{};
  for (int idx = 0; idx < RowsOfBox(gatyaID); ++idx)
    counts[GetGatyaItemRank(gatyaID, idx)] += GetGatyaItemLeftNum(game, gatyaID, idx);
  return counts;
}

// The two pool sizes are for the box shown, `gatya_mode`, unlike the functions that take a
// `gatyaID`.
int GetGatyaCardHihouLeftNum(gameSystem& game) {
  return GetGatyaBoxLeftNum(game, game.gameLibWork.gatya_mode) - GetGatyaStickerLeftNum(game);
}

int GetGatyaStickerLeftNum(gameSystem& game) {
  return GetGatyaBoxRankNumTable(game, game.gameLibWork.gatya_mode)[Prize::RANK_STICKER];
}

PopShare GetGatyaItemPopShare(gameSystem& game, int itemType) {
  int own_pool = GetGatyaCardHihouLeftNum(game);
  int other_pool = GetGatyaStickerLeftNum(game);
  if (itemType == Prize::TYPE_STICKER) std::swap(own_pool, other_pool);
  // Each pool has half the chance while the other still has copies, and all of it afterwards, in
  // step with `GetGatyaType`. With 20 cards and relics and some stickers, one card copy has 50 /
  // 20 = 2.5 percent; once the stickers are gone, 5 percent.
  return {other_pool > 0 ? 50 : 100, own_pool};
}

float GetGatyaItemPopProbability(gameSystem& game, int itemType) {
  const auto [percent, pool] = GetGatyaItemPopShare(game, itemType);
  return pool == 0 ? 0 : static_cast<float>(percent) / static_cast<float>(pool);
}

int GetGatyaRate(gameSystem& game, int gatyaID) {
  // The fraction is cut off: 1 of 3 copies gives 33, and 199 of 200 gives 99, so 100 means an
  // emptied box.
  return static_cast<int>(static_cast<float>(GetGatyaBoxNum(game, gatyaID)) /
                          static_cast<float>(GetGatyaBoxMax(gatyaID)) * 100);
}

int GetGatyaHR(gameSystem& game, int gatyaID) {
  int rows = 0;
  for (int idx = 0; idx < RowsOfBox(gatyaID); ++idx) {
    if (GetGatyaItemRank(gatyaID, idx) >= Prize::RANK_HR && !IsTutorialCard({gatyaID, idx}) &&
        GetGatyaItemNum(game, gatyaID, idx) > 0)
      ++rows;
  }
  return rows;
}

bool GetGatyaOpenFlag(gameSystem& game, int gatyaID) {
  const auto& app = game.gameLibWork;
  // This boost opens the boxes whatever the table asks, except in a scripted visit, which keeps to
  // the table.
  if (GetHimituValue(game, boost::kOpenLabyrinths) > 0 && !app.isGachaEvent) return true;
  return app.scr_hensu[gatya_open_tbl[gatyaID].variable] >= gatya_open_tbl[gatyaID].minimum;
}

std::vector<GatyaItemData> GetGatyaList(gameSystem& game, int gatyaID, int tabID) {
  std::vector<Prize> list;
  for (int idx = 0; idx < RowsOfBox(gatyaID); ++idx)
    list.insert(list.end(), EntriesOfRow(game, gatyaID, idx, tabID), Prize{gatyaID, idx});
  return list;
}

// The pools are copies, and each pick is erased from them, so one request cannot draw the same
// copy twice. The list comes out shorter than `length` when the box runs dry.
std::vector<GatyaItemData> GetGatyaResult(gameSystem& game, int gatyaID, int length) {
  std::array pools = {GetGatyaList(game, gatyaID, kCardAndRelicPool),
                      GetGatyaList(game, gatyaID, kStickerPool)};
  std::vector<Prize> drawn;
  while (std::ssize(drawn) < length) {
    auto& pool = pools[GetGatyaType(game, static_cast<int>(pools[0].size()),
                                    static_cast<int>(pools[1].size()))];
    // `GetGatyaType` picks an empty pool only when both are empty, so nothing is left to draw.
    if (pool.empty()) break;
    const auto pick = pool.begin() + srnd_i(game, kGachaChannel, std::ssize(pool));
    drawn.push_back(*pick);
    pool.erase(pick);
  }
  if (!game.gameLibWork.isGachaEvent || drawn.empty()) return drawn;

  // In a scripted draw the tutorial card replaces the first pick, which simply stays in the box
  // because nothing has been taken yet.
  const std::vector<Prize> cards = GetGatyaList(game, gatyaID, kCardAndRelicPool);
  if (const auto gift = std::ranges::find_if(cards, IsTutorialCard); gift != cards.end())
    drawn.front() = *gift;
  return drawn;
}

int GetGatyaCountMax(gameSystem& game, int gatyaID) {
  return std::min(GetGatyaBoxLeftNum(game, gatyaID), kMostDraws);
}

int GetGatyaPointType(gameSystem& game, int count) {
  // Coins are also the answer when neither currency is enough, so `TYPE_GUILD` does not mean that
  // the player can pay.
  const bool only_premium_pays =
      hen_coin_get(game) < GetGatyaPoint(GatyaMenuData::TYPE_GUILD, count) &&
      kakin_dat_get(game) >= GetGatyaPoint(GatyaMenuData::TYPE_KAKIN, count);
  return only_premium_pays ? GatyaMenuData::TYPE_KAKIN : GatyaMenuData::TYPE_GUILD;
}

int GetGatyaPointIcon(gameSystem& game, int count) {
  return GetGatyaPointType(game, count) == GatyaMenuData::TYPE_KAKIN ? ptn::kPremiumIcon
                                                                     : ptn::kCoinIcon;
}

int GetGatyaPoint(int type, int count) {
  return count * (type == GatyaMenuData::TYPE_KAKIN ? GatyaMenuData::KAKIN_POINT
                                                    : GatyaMenuData::GUILD_POINT);
}

int GetGatyaPoint(gameSystem& game, int count) {
  return GetGatyaPoint(GetGatyaPointType(game, count), count);
}

int GetGatyaType(gameSystem& game, int cdLength, int sLength) {
  // With copies in both pools, remainders 0 to 49 give the first pool and 50 to 99 the stickers. A
  // random number is used up only in that case.
  return sLength != 0 && (cdLength == 0 || srnd(game) % 100 >= 50) ? 1 : 0;
}

void PerformGachaRequest(gameSystem& game) {
  const auto& app = game.gameLibWork;
  game.gatyaBackFlag = false;
  if (!app.isGachaEvent) PayForRequest(game);
  game.gatya_result_list = GetGatyaResult(game, app.gatya_mode, app.gatya_count);

  std::array<bool, Prize::TYPE_ALL> received{};
  // By reference, because `HandOver` marks the stored prize. It answers the type received, so a
  // replaced card opens the sticker tab, and the loop below keeps the tabs in the order of the
  // types without repeats.
  for (Prize& prize : game.gatya_result_list) received[HandOver(game, prize)] = true;
  game.gatya_tab_tbl.clear();
  for (int type = 0; type < Prize::TYPE_ALL; ++type) {
    if (received[type]) game.gatya_tab_tbl.push_back(type);
  }

  UpdateCardCollectionRate(game);
  UpdateHihouCollectionRate(game);
  UpdateStickerCollectionRate(game);
  if (!app.isGachaEvent) requestSaveKakinShop(game, false);
}

void AddGachaMissions(gameSystem& game) {
  // Each of these missions gets the number of copies asked for, not the number of prizes in the
  // result.
  for (int number = mission::kFirstGachaDraws; number <= mission::kLastGachaDraws; ++number)
    PanelMissionCounterAdd(game, number, game.gameLibWork.gatya_count);
}

void AddItem(gameSystem& game, int itemID, int amount) {
  // `item_chk` gets only the direction, so the amount has to be stored first: -3 becomes a count
  // of 3 with direction 0.
  game.gameLibWork.item_chk_cnt = static_cast<int16_t>(std::abs(amount));
  item_chk(game, itemID, amount >= 0 ? 1 : 0);
}

int GetStickerData(gameSystem& game, int sticker) {
  return sticker < 0 ? 0 : item_get(game, sticker, false) * GDAT::item_dat_tbl[sticker].amount;
}

void requestNotifySaveNow(gameSystem& game, bool bdraw) {
  game.codeNotifySaveNow = u"NotifySaveNow";
  game.timerNotifySaveNow = 1;
  FadeInControl(game, game.codeNotifySaveNow, {0, 574}, {100, 100}, 100, color::kWhite);
  if (bdraw)
    FadeInControl(game, u"FillRect", {-game.screen_ofx, -game.screen_ofy},
                  {game.screen_width, game.screen_height}, 50, color::kBlack);
}

}  // namespace cathedrion
