#pragma once

namespace cathedrion {

struct gameSystem;

// The next nine to act, from right to left, and beside them how far the enemies have grown.
void BtlActQueDraw(gameSystem& game);
// A battler's icon. With `is_target`, a mark blinks over it.
void BtlActQueIconDraw(gameSystem& game, int battler, float x, float y, bool is_target);

// The pattern of a battler's icon.
int GetBtlCharaIcon(gameSystem& game, int battler);
// The same for a battler that is no member.
int BtlActQueEmyIconGet(gameSystem& game, int battler);
// The icon that its monster has in place of its model's, or -1.
int EmyIrregularIconGet(gameSystem& game, int battler);
// Whether the current action is aimed at a battler.
bool IsTargetSetChr(gameSystem& game, int battler);

}  // namespace cathedrion
