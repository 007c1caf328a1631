/*
 * Works out how complete the collections are and turns the result into text. Five rates are
 * counted by the Update functions and kept in scr_hensu as a whole part and a fraction, so they
 * are as fresh as the last update; the other three are counted anew on every request.
 * GetCollectionRate gives the whole percent, and GetCollectionRateText adds the stored fraction.
 */
#include <algorithm>
#include <cmath>
#include "data/monster_look_tables.h"
#include "data/shell_menu_tables.h"
#include "draw2d/requests.h"
#include "economy/gacha/boxes.h"
#include "economy/inventory.h"
#include "menus/collections/hub.h"
#include "menus/collections/monsters.h"
#include "menus/collections/stickers.h"
#include "menus/home/warp_menu.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kRatedCards = 350;
constexpr int kRatedRelics = 165;
constexpr int kRatedEvents = 100;

// How many things of a collection are owned.
struct Share {
  int owned = 0;
  int all = 0;

  void Count(bool is_owned) {
    owned += is_owned;
    ++all;
  }
  // An empty collection counts as 0 percent, which also avoids dividing by zero.
  float Percent() const { return all == 0 ? 0 : static_cast<float>(owned) / all * 100; }
};

// Both parts are cut, not rounded. 1 of 8 is 12.5 percent, stored as 12 and 5 with 10 parts; 1 of
// 16 is 6.25, stored as 6 and 25 with 100 parts.
void StoreRate(gameSystem& game, Share share, int whole, int fraction, int parts = 10) {
  auto& vars = game.gameLibWork.scr_hensu;
  vars[whole] = static_cast<int16_t>(share.Percent());
  vars[fraction] = static_cast<int16_t>(std::fmod(share.Percent(), 1.0f) * parts);
}

// The end is not counted, so kStaffItem itself is in neither of the two item rates.
int ItemRate(gameSystem& game, int first, int end) {
  Share share;
  for (int id = first; id < end; ++id) share.Count(item_get(game, id, false) > 0);
  return static_cast<int>(share.Percent());
}

int LabyrinthRate(gameSystem& game) {
  Share share;
  for (const int point : dungeon_zukan_tbl) share.Count(IsOpenWarpPoint(game, point));
  return static_cast<int>(share.Percent());
}

// Brings the fractions to one scale: tenths are multiplied by 10, stickers are stored in
// hundredths already. Collections with no stored fraction give 0 and so show a whole percent.
int RateHundredths(gameSystem& game, int idx) {
  const auto& vars = game.gameLibWork.scr_hensu;
  switch (idx) {
    case CollectionMenuData::POS_CARD: return vars[var::kCardRateTenths] * 10;
    case CollectionMenuData::POS_HIHOU: return vars[var::kRelicRateTenths] * 10;
    case CollectionMenuData::POS_STICKER: return vars[var::kStickerRateHundredths];
    case CollectionMenuData::POS_EVENT: return vars[var::kEventRateTenths] * 10;
    case CollectionMenuData::POS_ENEMY: return vars[var::kEnemyRateTenths] * 10;
    default: return 0;
  }
}

}  // namespace

int GetCollectionRate(gameSystem& game, int idx) {
  const auto& vars = game.gameLibWork.scr_hensu;
  switch (idx) {
    case CollectionMenuData::POS_SATAN: return ItemRate(game, kFirstCrystalItem, kStaffItem);
    case CollectionMenuData::POS_ITEM: return ItemRate(game, item::kFirstEventItem, kStaffItem);
    case CollectionMenuData::POS_CARD: return vars[var::kCardRate];
    case CollectionMenuData::POS_HIHOU: return vars[var::kRelicRate];
    case CollectionMenuData::POS_STICKER: return vars[var::kStickerRate];
    case CollectionMenuData::POS_EVENT: return vars[var::kEventRate];
    case CollectionMenuData::POS_DUNGEON: return LabyrinthRate(game);
    case CollectionMenuData::POS_ENEMY: return vars[var::kEnemyRate];
    default: return 0;
  }
}

std::u16string GetCollectionRateText(gameSystem& game, int idx) {
  std::u16string text = ToText(GetCollectionRate(game, idx));
  const int hundredths = RateHundredths(game, idx);
  // The tenths digit is written even when it is 0 and the hundredths digit is left out when it is
  // 0. With a whole part of 6, 25 gives 6.25, 5 gives 6.05, 50 gives 6.5 and 0 gives plain 6.
  if (hundredths > 0) text += u"." + ToText(hundredths / 10);
  if (hundredths % 10 > 0) text += ToText(hundredths % 10);
  return text + u"％";
}

void UpdateCollectionRate(gameSystem& game) {
  UpdateCardCollectionRate(game);
  UpdateHihouCollectionRate(game);
  UpdateStickerCollectionRate(game);
  UpdateEnemyCollectionRate(game);
  UpdateDEventCollectionRate(game);
}

void UpdateCardCollectionRate(gameSystem& game) {
  Share share;
  for (int card = 0; card < kRatedCards; ++card) share.Count(GetCardFlag(game, card));
  StoreRate(game, share, var::kCardRate, var::kCardRateTenths);
}

void UpdateHihouCollectionRate(gameSystem& game) {
  Share share;
  for (int relic_id = 0; relic_id < kRatedRelics; ++relic_id)
    share.Count(GetHihouFlag(game, relic_id) != 0);
  StoreRate(game, share, var::kRelicRate, var::kRelicRateTenths);
}

void UpdateStickerCollectionRate(gameSystem& game) {
  Share share;
  for (int box = 0; box < kGachaBoxes; ++box) {
    for (const GatyaItemData& prize : GetGatyaList(game, box, GatyaItemData::TYPE_STICKER)) {
      // Adds up numbers of copies, not kinds: a prize with 2 of 5 drawn adds 2 to owned and 5 to
      // all. That is why Count is not used here.
      share.owned += GetGatyaItemNum(game, box, prize.idx);
      share.all += GetGatyaItemMax(game, box, prize.idx);
    }
  }
  StoreRate(game, share, var::kStickerRate, var::kStickerRateHundredths, 100);
}

void UpdateEnemyCollectionRate(gameSystem& game) {
  Share share;
  for (const int entry : GDAT::mon_zukan_narabi_tbl2) {
    // Negative entries are area headings; counting them would keep the rate below 100 for good.
    if (entry >= 0) share.Count(IsZukanShowFlag(game, entry));
  }
  StoreRate(game, share, var::kEnemyRate, var::kEnemyRateTenths);
}

void UpdateDEventCollectionRate(gameSystem& game) {
  Share share;
  for (int event = 0; event < kRatedEvents; ++event) {
    // Each choice counts by itself, so an event with three choices weighs three times as much as
    // one with a single choice.
    for (int choice = 0; choice < GetDungeonEventLength(event); ++choice)
      share.Count(IsDEventSelectSaved(game, event, choice));
  }
  StoreRate(game, share, var::kEventRate, var::kEventRateTenths);
}

}  // namespace cathedrion
