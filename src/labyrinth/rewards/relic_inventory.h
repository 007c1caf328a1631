#pragma once

#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The relics that the party holds in a run.

// Gains copies of a relic, or with a negative `num` loses them, with all that follows at once.
void AddDungeonHihou(gameSystem& game, int hihouID, int num);

// Restarts a relic's counter.
void DungeonHihouDataSet(gameSystem& game, int hihouID, int num);

// Whether a relic keeps a counter, which its icon shows.
bool IsKoukaDataDrawHihou(int hihouID);

// The value from which that starts.
int GetKoukaDataDrawHihou(int hihouID);

// The value from which the counter of either effect starts.
int GetKoukaDataDrawHihouSub(int koukaFlg, int koukaFlg2);

// The counter of a row of the held relics, or else its count or `relic_mark`.
int HeldRelicValue(gameSystem& game, int row);

// That value of the first held relic with an effect; 0 without one.
int GetBtlHihouData(gameSystem& game, int koukaID);

// Sets it for every held relic with the effect. A mark outlasts the rebuilding of the list.
void BtlHihouDataUpdate(gameSystem& game, int koukaID, int value);

// The held relics by id, each with its count, or with the mark of one that has had its one use.
ListData GetDungeonHihouList(gameSystem& game);

// Rebuilds `hihouListData` from the save, and scrolls the strip to its start.
void hihou_icon_list_init(gameSystem& game);

}  // namespace cathedrion
