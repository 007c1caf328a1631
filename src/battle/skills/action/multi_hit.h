#pragma once

namespace cathedrion {

struct gameSystem;

// Turns the target table of a multi-hit card into its hits, and queues them all.
void BtlMultiAttackSkillCtrl(gameSystem& game);

// Resets what the hits keep for each target.
void BtlMultiAttackSkillWorkInit(gameSystem& game);

// The frames before the number of a card's n-th hit shows.
int SkillDrawDamageWaitGet(gameSystem& game, int card, int hit);

}  // namespace cathedrion
