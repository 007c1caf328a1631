#pragma once

namespace cathedrion {

struct gameSystem;
struct PileCard;

// The card of the use that started last.
int CardInUse(const gameSystem& game);
// Queues the selected card on an area. It waits where it was let go, or else where its enemy was
// chosen. False for a slot that is empty or queued already.
bool BtlUseCardRequest(gameSystem& game, int area, bool stay_at_touch);
// Queues a hand card that an effect plays, on the chosen enemy. False likewise.
bool QueueAutomaticUse(gameSystem& game, int slot);
// Starts the first queued use: checks it again, pays, and takes the card from the hand.
void BtlKeepUseCardCtrl(gameSystem& game);
// Aims the action at a random enemy if none stands in `area` any more.
void AimAtLivingEnemy(gameSystem& game, int area);
// Records what the effects need to know of a card that is about to be used, but its power and cost.
void RecordUse(gameSystem& game, const PileCard& card, int replacement);
// Makes a card that has left its pile the command, unless its pick has to be answered first.
void HandOverUse(gameSystem& game, int card);
// Slides every queued card back into the hand.
void BtlKeepUseCardAllReturn(gameSystem& game, bool with_message);
// Makes a card the acting battler's command.
void BtlSkillUseInit(gameSystem& game, int card);
// Puts the target cursor on its first place on a `battle_side`, for the command in hand.
void BtlFastTargetSet(gameSystem& game, int side);

// Whether a summoned doll is alive.
bool IsShoukanChk(gameSystem& game);
// Whether a card has an effect kind.
bool IsBtlActOverSkillFlg(int effect_kind, int card);
// The first parameter of the card with an effect kind: after an action out of turn among the kept
// commands, else `card`. 0 for none.
int GetBtlActOverSkillOtherData(gameSystem& game, int effect_kind, int card);
// Whether one of those kept commands calls a divine beast.
bool IsBtlActOverSkillTypeSinjyuu(gameSystem& game);
// Marks the battlers that a card would revive around an area, and takes the marks off.
void BtlActOverRevivalTargetMark(gameSystem& game, int card, int area);
void BtlRevivalTargetMarkDelete(gameSystem& game);

}  // namespace cathedrion
