#pragma once

#include "battle/cards/relics/relic_effects.h"
#include "data/relic_tables.h"

namespace cathedrion {

struct gameSystem;

// The value of a `relic` effect, summed over the relics held; 0 when none has it. With `flash`
// each of them shows that it acts.
int HihouKoukaChk(gameSystem& game, int effect, bool flash = false);
// The value of an effect on one relic, held or not. With `flash` a match lights the relic that
// the summed query found last.
int HihouKoukaChk(gameSystem& game, int relic_id, int effect, bool flash);
// Whether an effect fires at every n-th of something.
bool isCountHihou(int effect);
// Restarts the counts that do not outlast a won battle.
void BtlHihouDataReset(gameSystem& game);
// A relic's `rarity`.
int GetHihouRank(int relic_id);
// Its `relic_type`.
int GetHihouType(int relic_id);

}  // namespace cathedrion
