/*
 * Gives the relic, deck and reward functions bodies that do nothing, so that callers can link and
 * run without their effects. Queries answer with fixed values whatever the game state, and
 * requests are dropped. Some of these functions, such as CardDeckDelete and BtlPhaHousyuuDraw,
 * also have full bodies in run_deck.cpp and reward_window.cpp; a program may hold only one
 * definition of each, so the two sets cannot be linked together.
 */
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/run_deck.h"

namespace cathedrion {

void BtlHihouDataUpdate(gameSystem&, int, int) {}

// The empty braces give 0 for an int and false for a bool.
int GetBtlHihouData(gameSystem&, int) { return {}; }

int GetKoukaDataDrawHihouSub(int, int) { return {}; }

void DungeonHihouCtrl(gameSystem&) {}

// Answers -1, unlike the other int functions here, which answer 0.
int hihou_icon_list_ctrl(gameSystem&) { return -1; }

void BtlPhaHousyuuCtrl(gameSystem&) {}

bool IsHousyuuOne(gameSystem&) { return {}; }

bool IsHousyuuChgDraw(gameSystem&) { return {}; }

int GetHousyuuHensuu(gameSystem&, bool, bool) { return {}; }

bool TokusyuCardChart(gameSystem&, int, bool) { return {}; }

void CardHihouDrawReqCtrl(gameSystem&) {}

void CardHihouDrawReqDraw(gameSystem&) {}

void CardDeckAddReqCtrl(gameSystem&) {}

void BtlEndDeckReset(gameSystem&) {}

bool CardDrawReq(gameSystem&, const CardData&, int, int, int, int, int, int, int, bool, bool) {
  return {};
}

void CardDeckDelete(gameSystem&, int) {}

void DungeonDeckListSet(gameSystem&) {}

void AddDungeonHihou(gameSystem&, int, int) {}

void hihou_icon_list_init(gameSystem&) {}

void hihou_icon_list_draw(gameSystem&, int, int) {}

void DungeonHihouDraw(gameSystem&) {}

void DungeonDeckCtrl(gameSystem&) {}

void DungeonDeckDraw(gameSystem&, bool) {}

void DefaultDeckSet(gameSystem&, int, int) {}

void BtlDrawCardInit(gameSystem&) {}

void BtlPhaHousyuuDraw(gameSystem&) {}

void BtlPhaHousyuuEnd(gameSystem&, bool) {}

void HousyuuCardSet(gameSystem&, int, int, bool) {}

void HousyuuHihouSet(gameSystem&, int, int, bool, bool, bool) {}

void HousyuuSheepCardSet(gameSystem&, int, int) {}

void DungeonDeleteItemEffectReq(gameSystem&, int, int, bool) {}

void DungeonDeleteItemDraw(gameSystem&) {}

void ClearGainRequests(gameSystem&) {}
// The overload that takes an id instead of a CardData; both report false.
bool CardDrawReq(gameSystem&, int, int, int, int, int, int, int, int, bool, bool) { return false; }

void btl_hihou_icon_list_draw(gameSystem&, int, int) {}

}  // namespace cathedrion
