#pragma once

namespace cathedrion {

struct gameSystem;

// Sets the battle counter of every held relic with an effect.
void BtlHihouDataUpdate(gameSystem& game, int relic_effect, int value);

// That counter; 0 without such a relic.
int GetBtlHihouData(gameSystem& game, int relic_effect);

// The value from which the counter of either effect starts.
int GetKoukaDataDrawHihouSub(int relic_effect, int other_effect);

// Gains or loses copies of a relic.
void AddDungeonHihou(gameSystem& game, int hihouID, int num);

// Rebuilds the list of owned relics from the save.
void hihou_icon_list_init(gameSystem& game);

}  // namespace cathedrion
