/*
 * Keeps the rules of the secret room: which boosts have been bought, which value each is set to,
 * what a level costs and what buying one unlocks. The bought level and the current value are found
 * in `sys_save` through separate tables, and their setters write the system save at once. A price
 * is never stored; it is the table price less a discount for what is already unlocked, worked out
 * anew on each call. BuyHimitu sets unlock flags only, so level, value and payment are left to its
 * caller.
 */
#include "economy/secret_room.h"

#include <span>
#include <string>
#include <string_view>

#include "data/gacha_tables.h"
#include "data/shell_menu_tables.h"
#include "data/table_types.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "menus/home/warp_menu.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/system_record.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

constexpr int kQuestRelicDiscount = 50;

// Relies on the pack ids being consecutive, 11 to 15.
bool IsPack(int himituID) {
  return himituID >= HimituMenuData::HIMITU_PACK00 && himituID <= HimituMenuData::HIMITU_PACK04;
}

// Meant for pack ids only: 13 gives box 2, but 10 would give -1, which no box table can be indexed
// with.
int BoxOfPack(int himituID) { return himituID - HimituMenuData::HIMITU_PACK00; }

// Entries without a branch here get no discount and keep their table price.
int BoostDiscount(gameSystem& game, int himituID) {
  if (IsPack(himituID))
    return GetGatyaHR(game, BoxOfPack(himituID)) * gatya_point_sub_tbl[BoxOfPack(himituID)];
  int discount = 0;
  if (himituID == HimituMenuData::HIMITU_DUNGEON_OPEN) {
    // Whole-number share of the price for each warp point; a price of 1000 over 8 points would
    // lose 125 for each open one.
    const int share = himitu_point_tbl[himituID] / static_cast<int>(himitu_map_bit_tbl.size());
    for (const int point : himitu_map_bit_tbl) discount += IsOpenWarpPoint(game, point) ? share : 0;
  } else if (himituID == HimituMenuData::HIMITU_QUE_HIHOU) {
    for (const int relic_id : GDAT::questHihouTbl)
      discount += GetHihouFlag(game, relic_id) ? kQuestRelicDiscount : 0;
  }
  return discount;
}

void UnlockRarePrizes(gameSystem& game, int box) {
  for (int row = 0; row < std::ssize(GDAT::gatya_box_table[box]); ++row) {
    // Ranks are compared as numbers, so HR and whatever ranks above it pass.
    if (GetGatyaItemRank(box, row) < GatyaItemData::RANK_HR) continue;
    const int type = GetGatyaItemType(box, row);
    if (type == GatyaItemData::TYPE_CARD) SetCardFlag(game, GetGatyaItemID(box, row), true);
    if (type == GatyaItemData::TYPE_HIHOU) SetHihouFlag(game, GetGatyaItemID(box, row), true);
  }
}

}  // namespace

int GetHimituValue(gameSystem& game, int himituID) {
  return game.gameLibWork.sys_save[himitu_save_tbl[himituID]];
}

void SetHimituValue(gameSystem& game, int himituID, int value) {
  // The cast keeps one signed byte, so a value must not exceed 127.
  game.gameLibWork.sys_save[himitu_save_tbl[himituID]] = static_cast<int8_t>(value);
  WriteSystemSave(game);
}

int GetHimituLv(gameSystem& game, int himituID) {
  return game.gameLibWork.sys_save[himitu_open_tbl[himituID]];
}

void SetHimituLv(gameSystem& game, int himituID, int value) {
  game.gameLibWork.sys_save[himitu_open_tbl[himituID]] = static_cast<int8_t>(value);
  WriteSystemSave(game);
}

bool IsOpenHimitu(gameSystem& game, int himituID) { return GetHimituLv(game, himituID) > 0; }

int GetHimituValueMax(gameSystem& /*game*/, int himituID) { return himitu_buy_max_tbl[himituID]; }

// With a single label there is nothing to switch between.
bool CanHimituChangeValue(int himituID) { return himitu_button_text_tbl[himituID].size() > 1; }

int GetHimituPoint(gameSystem& game, int himituID) {
  return himitu_point_tbl[himituID] - BoostDiscount(game, himituID);
}

// The first theme's box is open from the start, so its pack is never held back.
bool GetHimituOpenFlag(gameSystem& game, int himituID) {
  return !IsPack(himituID) || himituID == HimituMenuData::HIMITU_PACK00 ||
         GetGatyaOpenFlag(game, BoxOfPack(himituID));
}

bool CanOpenHimitu(gameSystem& game, int himituID) {
  return GetHimituLv(game, himituID) < GetHimituValueMax(game, himituID);
}

// Testing below 1 also covers a discount that is larger than the price.
bool IsHimituBuyEnd(gameSystem& game, int himituID) { return GetHimituPoint(game, himituID) < 1; }

// Entries not named here unlock nothing; for them the stored level and value are the whole
// purchase.
void BuyHimitu(gameSystem& game, int himituID, int /*lv*/) {
  if (IsPack(himituID)) {
    UnlockRarePrizes(game, BoxOfPack(himituID));
  } else if (himituID == HimituMenuData::HIMITU_DUNGEON_OPEN) {
    for (int theme = 0; theme < kGachaBoxes; ++theme) {
      defaultUnLockCard(game, theme);
      defaultUnLockHihou(game, theme);
    }
  } else if (himituID == HimituMenuData::HIMITU_QUE_HIHOU) {
    for (const int relic_id : GDAT::questHihouTbl) SetHihouFlag(game, relic_id, true);
  }
}

std::u16string GetHimituTitleText(gameSystem& /*game*/, int himituID) {
  return std::u16string(himitu_name_tbl[himituID]);
}

std::span<const std::u16string_view> GetHimituDescription(int himituID) {
  return himitu_setumei_tbl[himituID];
}

std::u16string GetHimituButtonText(gameSystem& game, int himituID) {
  const int value = GetHimituValue(game, himituID);
  if (himituID == HimituMenuData::HIMITU_TICKET_IDX) return StringUtils::Format(u"{0}枚", value);
  const List<Text> labels = himitu_button_text_tbl[himituID];
  // A value past the last label shows the first one instead of reading beyond the list.
  return std::u16string(labels[value < std::ssize(labels) ? value : 0]);
}

std::u16string GetHimituBuyText(gameSystem& game, int himituID) {
  // A pack bought in full shows as exchanged even if its box is closed, because this test comes
  // first.
  if (!CanOpenHimitu(game, himituID)) return u"交換済み";
  if (!GetHimituOpenFlag(game, himituID)) return u"交換不可";
  return IsHimituBuyEnd(game, himituID) ? u"交換終了" : ToText(GetHimituPoint(game, himituID));
}

std::u16string GetHimituDialogText(int himituID) {
  // The sum is an int, so it is cast back to a character before it becomes text: pack 12 is box 1
  // and gives ②.
  return u"テーマ" + ToText(static_cast<char16_t>(u'①' + BoxOfPack(himituID)));
}

}  // namespace cathedrion
