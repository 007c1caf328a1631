#pragma once

#include <vector>

namespace cathedrion {

struct gameSystem;

// How `BtlChangeDeathTarget` replaces a fallen target.
namespace retarget {
constexpr int kFirst = 0;
constexpr int kRandom = 1;
}  // namespace retarget

// The battlers of the target table in its order, repeats included.
std::vector<int> TargetsOfAction(gameSystem& game);

// Empties the target table.
void BtlTargetReset(gameSystem& game);

// Adds a battler to it unless it is full, and returns the battler.
int BtlTargetSet(gameSystem& game, int battler, bool show_reflection = false);

// Adds the battlers that a `card_target` reaches from an area.
void BtlTargetSetRange(gameSystem& game, int area, int range, bool show_reflection);

// The `card_target` of a card when a battler uses it.
int skillTargetGet(gameSystem& game, int card, int battler);

// Whether the command in hand may take a battler as a target.
bool IsBtlTargetSetOk(gameSystem& game, int battler);

// Whether a battler has hit points, or is about to be revived.
bool IsBtlAliveChr(gameSystem& game, int battler);

// Whether an action out of turn is about to revive it.
bool IsRevivalExpected(gameSystem& game, int battler);

// Whether the command in hand revives.
bool IsRevivalUseOk(gameSystem& game);

// Whether it is a battler's turn.
bool IsBtlActiveChr(gameSystem& game, int battler);

// Whether a card cannot aim at its user.
bool IsNonMeSkill(int card);

// The target, or if it has fallen a living battler of its side, picked as `retarget` says.
int BtlChangeDeathTarget(gameSystem& game, int target, int mode);

// A random battler of a `battle_side`, replaced as `retarget` says if it has fallen.
int BtlRandomTargetGet(gameSystem& game, int side, int mode);

// The battler that takes the damage which cards deal to a battler.
int GetUseHpMigawariEnemy(gameSystem& game, int battler);

// The first battler of a battler's side.
int BtlTargetGroupStartGet(gameSystem& game, int battler);

// The one after its last.
int BtlTargetGroupEndGet(gameSystem& game, int battler);

// Whether two battlers are on one side.
bool IsBtlChrGroupSame(gameSystem& game, int battler, int other);

// The member in the front row, else battler 0.
int GetBtlForwardChrIdx(gameSystem& game);

// The member in the middle row, else battler 0.
int GetBtlMiddleChrIdx(gameSystem& game);

// Whether two areas of the party's side touch.
bool IsBtlAreaRinsetu(int area, int other);

// Whether a card's enemy is picked in a step of its own.
bool IsEnemySelection(gameSystem& game, int card);

// Whether the wide command in hand would reach anybody from a battler's area.
bool IsKyouseiKeyOn(gameSystem& game, int battler);

// Gives up the choice of an enemy, and slides the card back into the hand.
void BtlTargetSelectionRet(gameSystem& game);

// Whether a skill is listed as reaching the back row unhindered.
bool IsBackAreaAimNonHoseiSkill(int card);

}  // namespace cathedrion
