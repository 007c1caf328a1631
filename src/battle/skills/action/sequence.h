#pragma once

namespace cathedrion {

struct gameSystem;

// One frame of the command step for a prepared card: sets its action up, or lets it fail.
void BtlSkillActionDataSet(gameSystem& game);

// Begins that action, once: the card, the user's motion and the name.
void BtlSkillActionInit(gameSystem& game);

// One frame of the action step: when the effect has played, applies the card to each target once.
void BtlActionSkill(gameSystem& game);

// Tosses the coin of a gamble into `tobaku_hit_flg`. With `certain` it is won without a draw.
void RollGamble(gameSystem& game, bool certain);

// Requests an effect at the current anchor that runs from a battler to another. Returns its slot,
// or -1.
int RequestEffectBetween(gameSystem& game, int effect_no, int from, int to, int wait, int layer = 0,
                         bool with_sound = true);

// The `command_kind` of a card: kCard for magic, else kSecondCardForm.
int BtlSkillModeGet(int card);

// Whether a card's action waits for `btlCountTime` before it starts.
bool IsHatudouEffectWait(gameSystem& game, int card);

// Whether a card is listed as never waiting.
bool IsBtlEffectWaitNonSkill(int card);

// Whether a card starts without an effect.
bool IsNonEffectSkill(int card);

// Lets each target wait a little longer than the one before, while effects are shown.
void BtlEffectWaitSet(gameSystem& game);

// Ends those waits.
void BtlEffectWaitClear(gameSystem& game);

// Whether the action's last effect has finished.
bool IsBtlEffectDrawEnd(gameSystem& game);

// Whether a battler of the target table cannot take the card in use.
bool IsBtlSkillNotTarget(gameSystem& game, int target);

// Whether the targets are served from the last to the first, so that pushed enemies find room.
bool IsTargetCheckFromBehind(gameSystem& game);

// Counts a member's use of a card.
void BtlSkillUseCountAdd(gameSystem& game);

// Prepares an entry of `have_item_list` as the actor's card, aimed at an area.
void BtlSkillUseDataSet(gameSystem& game, int entry, int area);

// Whether the card fails by chance: none does.
bool IsSkillHatudouMiss();

// Ends the action as failed.
void BtlSkillHatudouMissEnd(gameSystem& game);

// Skills gain no experience.
void BtlSkillExpAdd(int battler, int card);

// Nor are their uses counted one by one.
void UseSkillCountAdd(int battler, int card, int add);

}  // namespace cathedrion
