/*
 * Keeps a run's relics in step between the run's variables, the party's stats and the list behind
 * the icons. A gain or a loss enters through AddDungeonHihou, which changes the stored count,
 * restarts the counter, rebuilds `hihouListData` and then applies the relic's effects. A relic
 * with a counter has its live value in the variables, another has it in its list row, and
 * HeldRelicValue chooses between the two. The battle functions search the list and not the counts,
 * so a changed count reaches them once hihou_icon_list_init has run.
 */
#include "labyrinth/rewards/relic_inventory.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relic_state.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/character_queries.h"
#include "data/card_tables.h"
#include "data/labyrinth_tables.h"
#include "data/relic_tables.h"
#include "economy/currencies.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/service_state.h"
#include "labyrinth/services/shop.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

constexpr int kShopOfferSlots = 7;  // the slots before those that may hold a removal box
constexpr int kStripDragId = 2;

// A relic that acts once in a run, and the value that its variable then has.
struct OneUseRelic {
  int relic_id;
  int variable;
  // Matched exactly: relic 132 is marked at 2, but not while its variable is still 0 or 1.
  int spent;
};

constexpr std::array<OneUseRelic, 3> kOneUseRelics = {{{132, var::kRelicFloorCount, 2},
                                                       {134, var::kRareFloorRelicUsed, 1},
                                                       {139, var::kWipeOutRelicUsed, 1}}};

bool RelicHasEffect(int relic_id, int effect) {
  const auto& effects = GDAT::hihouDataTbl[relic_id].effects;
  return effects[0].id == effect || effects[1].id == effect;
}

// A spent mark goes before a counter's start, and that before the number of copies. A start of 0
// counts as no counter here, so such a relic is listed with its copies.
int RelicListValue(gameSystem& game, int relic_id) {
  const auto& vars = game.gameLibWork.scr_hensu;
  for (const OneUseRelic& relic : kOneUseRelics) {
    if (relic.relic_id == relic_id && vars[relic.variable] == relic.spent)
      return relic_mark::kSpentForRun;
  }
  const int start = GetKoukaDataDrawHihou(relic_id);
  return start >= 1 ? start : vars[var::kRunRelicCounts + relic_id];
}

void ChangeMaxHpByRelic(gameSystem& game, int character, int change) {
  MaxHpAdd(game, character, change);
  // A loss that brings the maximum below 1 sets the stored base to 1, through the pair of low and
  // high words that holds it.
  if (chr_para_get(game, character, party_parameter::kMaxHp) < 1) {
    sint_set2(game.gameLibWork.scr_hensu, var::kBaseMaxHpLow + character,
              var::kBaseMaxHpHigh + character, 1);
  }
  HealCharacter(game, character, 0);
}

void ChangeSpeedByRelic(gameSystem& game, int character, int change) {
  stat_add_set(game, character, party_stat::kSpd, change, layer_change::kAdd);
  if (chr_para_get(game, character, party_parameter::kSpd) < 1)
    game.gameLibWork.scr_hensu[var::kBaseSpd + character] = 1;
}

// These last as long as the relic is held.
void ApplyRelicStats(gameSystem& game, int relic_id, int num) {
  constexpr int kThirdMember = 2;
  // The sign of `num` turns the effect round: a relic worth 5 gives +5 for one copy gained, +10
  // for two, and -5 for one lost.
  const auto total = [&](int effect) { return num * HihouKoukaChk(game, relic_id, effect, false); };
  for (int place = 0; place < game.gameLibWork.player_max; ++place) {
    if (const int hp = total(relic::kMaxHp)) ChangeMaxHpByRelic(game, GetCharaID(game, place), hp);
    if (const int speed = total(relic::kSpeed))
      ChangeSpeedByRelic(game, GetCharaID(game, place), speed);
  }
  if (const int speed = total(relic::kThirdMemberSpeed))
    ChangeSpeedByRelic(game, kThirdMember, speed);
}

void StockTwoRemovalBoxes(gameSystem& game) {
  for (const int first : GDAT::shopHensuTbl) {
    for (int slot = kShopOfferSlots; slot < kShopSlots; ++slot) {
      int16_t& stock = game.gameLibWork.scr_hensu[first + slot];
      // A slot that holds kNoCard stays as it is; a box replaces just what was still on offer.
      if (stock != kNoCard) stock = kRemovalBox;
    }
  }
}

// These stay when the relic is lost.
void ApplyRelicGifts(gameSystem& game, int relic_id, int num) {
  const auto value = [&](int effect) { return HihouKoukaChk(game, relic_id, effect, false); };
  if (const int gold = num * value(relic::kGold); gold > 0) hen_gold_add(game, gold);
  // RunGold is read after the flat gift, so a relic with both takes its percentage of the larger
  // sum. The division rounds down: 155 gold at 10 percent gives 15.
  if (const int percent = num * value(relic::kGoldPercent); percent > 0)
    hen_gold_add(game, RunGold(game) * percent / 100);
  if (num * value(relic::kTwoRemovalBoxes) > 0) StockTwoRemovalBoxes(game);
  if (const int percent = value(relic::kMaxHpLoss); percent > 0) {
    for (int place = 0; place < game.gameLibWork.player_max; ++place) {
      const int character = GetCharaID(game, place);
      ChangeMaxHpByRelic(game, character,
                         -(chr_para_get(game, character, party_parameter::kHp) * percent / 100));
    }
  }
  if (const int points = value(relic::kSkillPoints); points > 0) PartySpAdd(game, points);
}

}  // namespace

void AddDungeonHihou(gameSystem& game, int hihouID, int num) {
  auto& vars = game.gameLibWork.scr_hensu;
  // Losing a relic that isn't held must change nothing, or the count would drop below 0 and the
  // party would pay for stats it never got.
  if (num < 0 && vars[var::kRunRelicCounts + hihouID] == 0) return;
  vars[var::kRunRelicCounts + hihouID] += num;
  vars[var::kRunRelicTotal] += num;
  DungeonHihouDataSet(game, hihouID, num);
  // Reads the counts changed above, so it comes after them; a relic whose last copy has gone drops
  // out of the list here.
  hihou_icon_list_init(game);
  ApplyRelicStats(game, hihouID, num);
  if (num >= 0) ApplyRelicGifts(game, hihouID, num);
}

void DungeonHihouDataSet(gameSystem& game, int hihouID, int num) {
  // Overwrites the counter and doesn't add to it: two copies with a start of 3 give 6, and a relic
  // without a counter gets 0.
  game.gameLibWork.scr_hensu[var::kRelicCounters + hihouID] = num * GetKoukaDataDrawHihou(hihouID);
}

bool IsKoukaDataDrawHihou(int hihouID) {
  return std::ranges::any_of(GDAT::hihouDataSetFlgList, [&](const auto& counted) {
    return RelicHasEffect(hihouID, counted.id);
  });
}

int GetKoukaDataDrawHihou(int hihouID) {
  const auto& effects = GDAT::hihouDataTbl[hihouID].effects;
  return GetKoukaDataDrawHihouSub(effects[0].id, effects[1].id);
}

// The table's order decides, not the order of the effects: when both are listed, the earlier row
// gives the start. The 0 for no match can't be told from a start of 0, so whether there is a
// counter at all is a question for IsKoukaDataDrawHihou.
int GetKoukaDataDrawHihouSub(int koukaFlg, int koukaFlg2) {
  for (const auto& counted : GDAT::hihouDataSetFlgList) {
    if (counted.id == koukaFlg || counted.id == koukaFlg2) return counted.reset;
  }
  return 0;
}

int HeldRelicValue(gameSystem& game, int row) {
  const int relic_id = game.hihouListData.have_item_list[row];
  return IsKoukaDataDrawHihou(relic_id) ? game.gameLibWork.scr_hensu[var::kRelicCounters + relic_id]
                                        : game.hihouListData.shop_item_list[row];
}

int GetBtlHihouData(gameSystem& game, int koukaID) {
  for (int row = 0; row < game.hihouListData.length; ++row) {
    if (RelicHasEffect(game.hihouListData.have_item_list[row], koukaID))
      return HeldRelicValue(game, row);
  }
  return 0;
}

void BtlHihouDataUpdate(gameSystem& game, int koukaID, int value) {
  auto& vars = game.gameLibWork.scr_hensu;
  ListData& held = game.hihouListData;
  for (int row = 0; row < held.length; ++row) {
    const int relic_id = held.have_item_list[row];
    if (!RelicHasEffect(relic_id, koukaID)) continue;
    if (IsKoukaDataDrawHihou(relic_id)) {
      vars[var::kRelicCounters + relic_id] = value;
    } else {
      held.shop_item_list[row] = static_cast<int16_t>(value);
      // The list row is lost at the next rebuild, so a mark is also stored where
      // hihou_icon_list_init finds it. A smaller value isn't stored, and the rebuild puts
      // RelicListValue's answer in its place.
      if (value >= relic_mark::kSpentForRun) vars[var::kRunRelicStates + relic_id] = value;
    }
  }
}

ListData GetDungeonHihouList(gameSystem& game) {
  ListData list(kRelicCount);
  for (int relic_id = 0; relic_id < kRelicCount; ++relic_id) {
    if (game.gameLibWork.scr_hensu[var::kRunRelicCounts + relic_id] >= 1)
      list.Add(relic_id, RelicListValue(game, relic_id), 0);
  }
  return list;
}

void hihou_icon_list_init(gameSystem& game) {
  ListData list = GetDungeonHihouList(game);
  for (int row = 0; row < list.length; ++row) {
    const int mark = game.gameLibWork.scr_hensu[var::kRunRelicStates + list.have_item_list[row]];
    if (mark >= relic_mark::kSpentForRun) list.shop_item_list[row] = mark;
  }
  game.hihouListData = list;
  const auto& layout = LayoutData::Get().hihouMenuData.iconListData;
  game.hihouScrollData = ScrollData(0, layout.btn_w(), layout.margin_x(), 1, layout.main_w(), 0,
                                    list.length, 0, kStripDragId);
}

}  // namespace cathedrion
