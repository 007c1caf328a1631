/*
 * Answers what the held relics do by walking the held list and looking each effect up in the
 * static relic table. The summed query also records the last matching relic in
 * `checkedBeforeHihouID`, and the one-relic query flashes that recorded relic, so a summed query
 * has to come first for its flash to mean anything. Restarting the battle counts goes through the
 * summed query too and so can overwrite that record.
 */
#include "battle/cards/relics/relics.h"

#include <algorithm>

#include "effects/requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

const GDAT::RelicEffect* FindEffect(int relic_id, int effect) {
  const auto& effects = GDAT::hihouDataTbl[relic_id].effects;
  const auto found = std::ranges::find(effects, effect, &GDAT::RelicEffect::id);
  return found == effects.end() ? nullptr : &*found;
}

}  // namespace

// A relic that has been used up carries a mark in place of its count, and so answers in full.
int HihouKoukaChk(gameSystem& game, int effect, bool flash) {
  const ListData& held = game.hihouListData;
  int sum = 0;
  for (int entry = 0; entry < held.length; ++entry) {
    const int relic_id = held.have_item_list[entry];
    const auto* carried = FindEffect(relic_id, effect);
    if (carried == nullptr) continue;
    const int copies = isCountHihou(effect) ? 1 : held.shop_item_list[entry];
    if (flash) BtlHihouKoukaHatudouEfectPlay(game, relic_id);
    game.gameLibWork.checkedBeforeHihouID = relic_id;
    // Copies beyond the relic's limit add nothing: 3 copies with limit 2 and value 5 add 10. An
    // effect that `isCountHihou` accepts counts one copy however many are held.
    sum += std::min<int>(copies, GDAT::hihouDataTbl[relic_id].limit) * carried->value;
  }
  return sum;
}

// Pass `flash` explicitly: with only three arguments the call binds to the summed overload, taking
// the relic id as the effect and the effect as `flash`.
int HihouKoukaChk(gameSystem& game, int relic_id, int effect, bool flash) {
  const auto* carried = FindEffect(relic_id, effect);
  if (carried == nullptr) return 0;
  if (flash) BtlHihouKoukaHatudouEfectPlay(game, game.gameLibWork.checkedBeforeHihouID);
  return carried->value;
}

bool isCountHihou(int effect) {
  return std::ranges::count(GDAT::hihouDataSetFlgList, effect, &GDAT::CountedEffect::id) > 0;
}

void BtlHihouDataReset(gameSystem& game) {
  for (const int effect :
       {relic::kBorrowedMana, relic::kManaPerCardsUsed, relic::kHealEveryTenTurns}) {
    if (HihouKoukaChk(game, effect) != 0) BtlHihouDataUpdate(game, effect, 0);
  }
}

int GetHihouRank(int relic_id) { return GDAT::hihouDataTbl[relic_id].rank; }

int GetHihouType(int relic_id) {
  // Needs the first ids in ascending order. With firsts 1, 100 and 200, id 150 stops at index 2
  // and gives type 1; id 0 gives -1, which is raised to `kGeneral`.
  const auto later = std::ranges::upper_bound(GDAT::kFirstRelicOfType, relic_id);
  return std::max(static_cast<int>(later - GDAT::kFirstRelicOfType.begin()) - 1,
                  relic_type::kGeneral);
}

}  // namespace cathedrion
