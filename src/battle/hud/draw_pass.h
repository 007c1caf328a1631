#pragma once

namespace cathedrion {

struct gameSystem;

// Draws one frame of a battle, and advances what it shows: the stage, the effects, the enemies'
// panels, the damage numbers, the player's side, the header and the messages, in this order.
void btl_main_draw(gameSystem& game);
// The frame's 3D requests, and over them the queued effects.
void BtlEffectDraw(gameSystem& game);
// The pictures that swell and fade when a relic acts.
void AddAnimationDraw(gameSystem& game);
// The "back" or "next" button, when the first soft key is one of them.
void BtlSoftKeyButtonDraw(gameSystem& game);
// The screen on which a new player chooses how cards are used and aimed.
void BtlKeySetDraw(gameSystem& game);
// The tutorial chart.
void btl_chart_draw(gameSystem& game);

// Whether no screen covers the row of relics.
bool IsAllowedToBtlHihouDraw(gameSystem& game);
// Whether a tutorial chart or a key guide is shown.
bool IsBtlChartDraw(gameSystem& game);
// Whether a `card_target` is its user; with `with_neighbours`, or those beside its user.
bool IsBtlSkillTargetMeType(int target, bool with_neighbours);

}  // namespace cathedrion
