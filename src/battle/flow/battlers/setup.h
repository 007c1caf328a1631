#pragma once

namespace cathedrion {

struct gameSystem;

// Copies the save arrays, so that a lost battle can be fought again.
void BtlRetryInit(gameSystem& game);
// Resets all the work of a battle.
void BtlInit(gameSystem& game);
// Whether the battle is fought outside the special game modes.
bool IsNormalBtl(gameSystem& game);
// Whether a monster is a treasure box, which never transforms.
bool IsNonHeniEmy(int monster);

// Gives a party battler the position and angles of a row.
void BtlChrPosDataSet(gameSystem& game, int battler, int row);
// The first row in which no member stands, or the front row.
int GetFreeBtlPos(gameSystem& game);
// The element with which a battler starts: none.
int BtlChrInitZokuGet(int battler);
// Lowers the camera into the battle.
void BtlCameraSlideSet(gameSystem& game);
// Shows the forecast on the order bar, without a slide.
void BtlActTblCopy(gameSystem& game);
// Lets every living enemy plan its action.
void BtlEmyKeepActionSetAll(gameSystem& game);
// Starts the count of turns after which the enemies grow stronger.
void BtlEmyPowerUpCntSet(gameSystem& game);
// Works out a party member's mana maximum, and fills its mana.
void BtlManaReset(gameSystem& game, int battler, bool is_turn_start);
// Changes the cost of a card of the battle deck, not below 0. A relic may double `change`.
void BtlDeckCardCostChange(gameSystem& game, int deck_index, int change, int extra_change);

// Forgets where enemies can be tapped.
void BtlEmyTapAreaDataClear(gameSystem& game);
// Empties both message lines.
void BtlMessageClear(gameSystem& game);
// Removes every relic pop-up.
void AddAnimationClear(gameSystem& game);
// Forgets the kept commands.
void BtlChrCommandKeepReset(gameSystem& game);
// Treasure enemies hold nothing, so there is nothing to choose.
void BtlEmyTakaraItemSet(int enemy, int size);
// Enemy statuses are drawn afresh in every frame, so there is nothing to reset.
void BtlEmyStatusDrawReset();

}  // namespace cathedrion
