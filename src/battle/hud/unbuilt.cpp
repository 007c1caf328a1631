/*
 * Gives the battle screen's queries and drawing calls bodies that leave the game state untouched,
 * so a query answers with its type's empty value (false, zero or a blank position) whatever it is
 * asked.
 */
#include "battle/hud/command_panel.h"
#include "battle/hud/draw_pass.h"
#include "battle/hud/status_list.h"
#include "battle/hud/target_markers.h"

namespace cathedrion {

bool GetLiveraFlag(gameSystem&, int, int) { return {}; }

int GetLiveraIcon(int) { return {}; }

int GetLiveraNum(gameSystem&, int, int) { return {}; }

bool IsBtlChrActionTurn(gameSystem&) { return {}; }

bool IsBtlEmyActionTurn(gameSystem&) { return {}; }

void TargetAreaEfectInvalid(gameSystem&) {}

void btl_main_draw(gameSystem&) {}

void BtlLiveraInit(gameSystem&) {}

void BtlLiveraCtrl(gameSystem&) {}

void SetTargetAreaEfect(gameSystem&) {}

void TargetAreaEffectCtrl(gameSystem&) {}

void TargetAreaEfectSortingRset(gameSystem&, int) {}

void TargetAreaEfectPositionRset(gameSystem&, int) {}

bool IsBtlCursorMoveSkill(gameSystem&, int) { return {}; }

Pos2Int GetTefudaCardDrawPos(gameSystem&, int, int, bool, bool) { return {}; }

// Unlike the other queries here this one answers true, so a caller that waits for this permission
// goes ahead.
bool IsAllowedToEndButtonDraw(gameSystem&) { return true; }

}  // namespace cathedrion
