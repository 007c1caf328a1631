#pragma once

namespace cathedrion {

struct gameSystem;

// Whom `BtlLivingCountGet` counts.
namespace living {
constexpr int kPartySide = 0;
constexpr int kMembers = 1;
constexpr int kMembersAgain = 2;
constexpr int kPartyDolls = 3;
constexpr int kEnemySide = 4;
constexpr int kEnemiesButDolls = 5;
}  // namespace living

// The side that `BtlRandomChrGet`, `BtlChrFlgChk`, `CanActGet` and `BtlFastTargetSet` work on.
namespace battle_side {
constexpr int kParty = 0;
constexpr int kEnemies = 1;
}  // namespace battle_side

// Whether the player picks the enemy first and the card second.
bool AimsBeforeCard(const gameSystem& game);
// Whether a target type means the user itself.
bool IsSelfTargetType(int type);
// The number of party members.
int BtlPlayerMaxGet(gameSystem& game);
// How many of some battlers have hit points.
int BtlLivingCountGet(gameSystem& game, int whom);
// A random living battler of a side, or kNoBattler.
int BtlRandomChrGet(gameSystem& game, int side);
// Whether the select key went down.
bool OnSelect(gameSystem& game);

// The shape of the cursor of the action in hand.
int BtlAtkRangeTyepGet(gameSystem& game);
// Whether that action hits a whole side.
bool IsBtlAtkRangeTypeZen(gameSystem& game);
// Whether the card or item in hand would do anything to a battler.
bool IsBtlOneTargetKoukaEffective(gameSystem& game, int card_or_item, int battler);
// Whether it would to any of the current targets.
bool IsBtlAllTargetKoukaEffective(gameSystem& game, int card_or_item);
// Whether a card works on dolls.
bool IsBtlHitogataSkillEffective(int card);
// How many different battlers are targeted.
int BtlTargetCountGet(gameSystem& game);
// Whether a card's range is fixed, so that its cursor does not move.
bool IsLockSkill(int card);
// The area on which the range of the card in use is anchored when it is aimed at an area.
int BtlSkillTargetChk(gameSystem& game, int area);
// Whether moving the cursor for a target type makes a sound.
bool IsBtlTagCurSePlay(gameSystem& game, int target_type);
// Puts the target cursor on its first place on a side.
void BtlFastTargetSet(gameSystem& game, int side, int target_type);
// Puts the target markers back in order.
void TargetAreaEfectRset(gameSystem& game, int mode);
// The tab of the skill list on which a card stands.
int BtlSkillTabGet(int card);

}  // namespace cathedrion
