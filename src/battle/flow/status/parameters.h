#pragma once

#include <array>
#include <string>

namespace cathedrion {

struct gameSystem;

// A battler's changes of speed, strength, defence and mind.
std::array<int, 4> ParameterChanges(const gameSystem& game, int battler);
// Raises a parameter by a `param_change`, as far as the limit allows.
void RaiseParameter(gameSystem& game, int battler, int mode, int amount, int wait);
// Lowers one by a negative amount, unless that is resisted. True when it is reported as a hit.
bool LowerParameter(gameSystem& game, int battler, int mode, int amount, int wait, int miss_flag);

// Raises speed and then strength.
void BtlAllParameterUpSet(gameSystem& game, int battler, int amount, int wait);
// With a chance in percent, lowers all four parameters. Returns how many took hold.
int BtlAllParameterDownSet(gameSystem& game, int battler, int amount, int chance, int wait,
                           int mode, int miss_flag);
// With a chance in percent, lowers one of them by a negative amount.
void BtlRandParameterDownSet(gameSystem& game, int battler, int amount, int chance, int wait,
                             int mode, int miss_flag);
// A random parameter that can still rise (mode 0), fall (1), or rise for the first time in this
// action (others): 0 speed, 1 strength, 2 defence, 3 mind, -1 none.
int BtlRandomChgStatsGet(gameSystem& game, int battler, int mode);
// Gives the strength that a relic grants for being healed.
void BtlHihouStrUp(gameSystem& game, int battler, int wait);

// Makes a card's change of speed. Without `use` only the bare values change, for a preview.
void BtlSkillStatSpdChangeSet(gameSystem& game, int battler, int card, int wait, bool use);
// Brings a battler's turn forward by a percent of a turn.
void Hasten(gameSystem& game, int battler, int percent, bool show_relic);
// Brings it forward by a card's parameter.
void BtlSkillKasokuSet(gameSystem& game, int battler, int card, bool show_relic);
// Puts it back by a card's parameter.
void BtlSkillKouchokuSet(gameSystem& game, int battler, int card, bool show_relic);
// Lets a battler act next.
void BtlSkillQuickSet(gameSystem& game, int battler, int card);
// Works out again the damage that an enemy battler's plan will do.
void BtlEmyKeepActionDamageReset(gameSystem& game, int battler);
// Marks the icons of the order bar that a preview has moved.
void ActMoveChgChk(gameSystem& game);
// No skill has a critical rule of its own.
void BtlSkillCriticalChk(int battler, int target, bool vibrate);
// A line of a card's text as it is shown, which is unchanged.
std::u16string BtlSkillTextChgChk(int card, int line, std::u16string text);

}  // namespace cathedrion
