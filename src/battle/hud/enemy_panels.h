#pragma once

namespace cathedrion {

struct gameSystem;

// The panels of all the enemies that can be seen.
void BtlScreenStatusDraw(gameSystem& game);
// One enemy's panel. Returns the height of its plan on the screen.
int BtlEmyStatusDraw(gameSystem& game, int battler);
// What it means to do next, with the damage and the hits to expect.
void BtlEmyActionDataDraw(gameSystem& game, int battler, int x, int y);
// Its hit points, statuses and name.
void BtlEmyDataDraw(gameSystem& game, int battler, int x, int y);

// The icon of a `battle_action`; for kSkill and for -1, of the skill.
int GetZukanSkillIcon(int skill, int action);
int EmyHpBarWidthGet(gameSystem& game, int battler);
// The cell of a battler's nth status icon: six to a row, each row three cells further right.
constexpr int BtlStatusIconOfsGetX(int nth) { return nth % 6 + nth / 6 * 3; }
constexpr int BtlStatusIconOfsGetY(int nth) { return nth / 6; }

}  // namespace cathedrion
