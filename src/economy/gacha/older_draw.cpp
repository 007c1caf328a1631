/*
 * Draws prizes from boxes whose rows are weighted by the copies they have left, and charges for
 * the request. Script variables from kFirstOlderCounter on hold how often a row was drawn, so a
 * counted draw lowers that row's weight for the next one. gatya_play runs a whole request and
 * hands the prizes over, while gatya_item_generate draws one row and only reports it; both go
 * through GenerateRow, which picks and counts. For gatya_play `mode` is the kind of payment, but
 * for the GetGatyaRandom functions it is the index of the box.
 */
#include "economy/gacha/older_draw.h"

#include <algorithm>
#include <ranges>

#include "data/gacha_tables.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/capsule_object.h"
#include "economy/gacha/prize.h"
#include "economy/inventory.h"
#include "menus/collections/hub.h"
#include "menus/home/shop_hub.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/party/new_game.h"
#include "shell/random.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kOlderDrawChannel = 1;
constexpr int kOlderItemCap = 1000;
constexpr int kFirstOlderCounter = var::kGachaRowDraws;
constexpr int kOlderCounters = 100;

// Draws counted for a row. A row without a counter counts none, and so always weighs all its
// copies.
int CountedDraws(const GameLib& app, const GDAT::GachaPrize& row) {
  return row.counter < 0 ? 0 : app.scr_hensu[kFirstOlderCounter + row.counter];
}

int Weight(const GameLib& app, const GDAT::GachaPrize& row) {
  return std::max(row.copies - CountedDraws(app, row), 0);
}

// The box of the older draw.
int OlderBox(const GameLib& app) {
  // The category table is read as one flat list, and itemIdxSta counts across its rows. The
  // bounded next stops at the end, so an index past the table gives box 0, as does a category
  // other than 0.
  const auto flat = GDAT::gatya_category_tbl | std::views::join;
  const auto entry = std::ranges::next(flat.begin(), app.itemIdxSta, flat.end());
  return entry != flat.end() && *entry == 0 ? 1 : 0;
}

struct Price {
  bool tickets;
  int amount;
};

// A series has one price as a whole, whether gacha_renzoku_max_get makes it 10 or 11 copies.
Price PriceOf(int mode) {
  if (mode == older_draw::kSeriesForTickets) return {true, GDAT::gatya_10_price_tbl[0]};
  if (mode == older_draw::kSeriesForPremium) return {false, GDAT::gatya_10_price_tbl[1]};
  return {false, GDAT::gatya_price_tbl[0]};
}

bool CanPay(gameSystem& game, Price price) {
  return (price.tickets ? GetTicket(game) : kakin_dat_get(game)) >= price.amount;
}

void Pay(gameSystem& game, Price price) {
  if (price.tickets) return AddTicket(game, -price.amount);
  kakin_point_add(game, -price.amount, false);
}

// Draws and counts a row of `box`; -1 when it is empty.
int GenerateRow(gameSystem& game, int box) {
  const int idx = GetGatyaRandomIndex(game, box);
  if (idx < 0) return -1;
  const auto& row = GDAT::gatya_box_table[box][idx];
  // Counted at the moment of the draw, so the next draw of the same series already sees one copy
  // less. A row with a negative counter never runs out.
  if (row.counter >= 0) ++game.gameLibWork.scr_hensu[kFirstOlderCounter + row.counter];
  return idx;
}

void GiveOlderPrize(gameSystem& game, int type, int item) {
  if (type == GatyaItemData::TYPE_CARD) return SetCardFlag(game, item, true);
  if (type == GatyaItemData::TYPE_HIHOU) return SetHihouFlag(game, item, true);
  AddItem(game, item, 1);
}

}  // namespace

int gacha_renzoku_max_get(gameSystem& game) {
  return game.gameLibWork.kakin_gatya_flg == 1 ? 10 : 11;
}

int gacha_have_max_item_chk(gameSystem& game, int chkIdx, int playNum) {
  if (chkIdx < 0 || chkIdx >= std::ssize(GDAT::gatya_non_weapon_item_list)) return -1;
  for (const int item : GDAT::gatya_non_weapon_item_list[chkIdx]) {
    // A negative entry counts as 0 held. With 990 held and 10 more the sum reaches the cap and the
    // item is returned; with 989 the search goes on. An index outside the lists also gives -1.
    if ((item < 0 ? 0 : item_get(game, item, false)) + playNum >= kOlderItemCap) return item;
  }
  return -1;
}

void gatya_item_emit_data_init(gameSystem& game) {
  auto& vars = game.gameLibWork.scr_hensu;
  std::fill_n(vars.begin() + kFirstOlderCounter, kOlderCounters, int16_t{0});
}

void gatya_box_list_clr(gameSystem& game) { game.gameLibWork.gatya_box_list_max.fill(-1); }

int GetGatyaRandomMax(gameSystem& game, int mode) {
  int total = 0;
  for (const auto& row : GDAT::gatya_box_table[mode])
    total += row.copies - CountedDraws(game.gameLibWork, row);
  return total;
}

int GetGatyaRandomIndex(gameSystem& game, int mode) {
  // Every call steps the gacha channel, even with nothing or less left to weigh.
  const int r = srnd_i(game, kOlderDrawChannel, GetGatyaRandomMax(game, mode));
  // Walks the weights until the running sum exceeds r. With weights 3, 0, 2 and r = 3, row 0
  // brings the sum to 3, which is not above r, row 1 is skipped, and row 2 brings it to 5 and is
  // returned. The result is the place in the table, skipped rows included.
  int sum = 0;
  const auto& box = GDAT::gatya_box_table[mode];
  for (int idx = 0; idx < std::ssize(box); ++idx) {
    const int weight = Weight(game.gameLibWork, box[idx]);
    if (weight == 0) continue;
    sum += weight;
    if (sum > r) return idx;
  }
  return -1;
}

int gatya_item_generate(gameSystem& game, int /*wep_type*/, int /*rank*/, std::span<int> wep_data) {
  const int box = OlderBox(game.gameLibWork);
  const int idx = GenerateRow(game, box);
  if (idx < 0) return -1;
  wep_data[0] = GetGatyaItemID(box, idx);
  return GetGatyaItemType(box, idx);
}

Gatya::Object* gatya_play(gameSystem& game, int mode, std::vector<int>& ret_wep_idx,
                          bool test_flg) {
  ret_wep_idx.clear();
  const Price price = PriceOf(mode);
  const int box = OlderBox(game.gameLibWork);
  // Stock and means are both checked before Pay, so a refusal costs nothing; ret_wep_idx has been
  // emptied by then.
  if (GetGatyaRandomMax(game, box) <= 0 || (!test_flg && !CanPay(game, price))) return nullptr;
  if (!test_flg) Pay(game, price);

  const int count = mode == older_draw::kOneForPremium ? 1 : gacha_renzoku_max_get(game);
  const bool series = count > 1;
  auto* capsules = Gatya::Object::Init(game, paint::kMiddleX + game.screen_ofx,
                                       kScreenHeight / 2 + game.screen_ofy,
                                       GDAT::gatya_start_effect[series ? 1 : 0]);
  for (int i = 0; i < count; ++i) {
    const int idx = GenerateRow(game, box);
    if (idx < 0) break;  // the box has run dry
    const int item = GetGatyaItemID(box, idx);
    GiveOlderPrize(game, GetGatyaItemType(box, idx), item);
    capsules->SetItemList({GetGatyaItemRank(box, idx), static_cast<int16_t>(item)});
    ret_wep_idx.push_back(item);
  }
  // Counts the prizes really drawn, which are fewer than `count` when the box ran dry; the price
  // stays that of the full series.
  Update_Counter(game, var::kGachaDraws, static_cast<int>(ret_wep_idx.size()));
  UpdateCardCollectionRate(game);
  UpdateHihouCollectionRate(game);
  UpdateStickerCollectionRate(game);
  capsules->StartAnimation();
  if (!test_flg) requestSaveKakinShop(game, false);
  return capsules;
}

}  // namespace cathedrion
