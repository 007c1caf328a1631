/*
 * Builds the battle's item list from the held items and turns a chosen item into a choice of
 * target. The list, its length and its cursor are shared state in `gameLibWork`: BtlItemListInit
 * must empty the list before BtlItemListSet appends, and BtlItemCursorSet runs both and then puts
 * the cursor back. btl_use_item asks IsBtlItemUseOK before it changes anything, then sets the
 * command, the next battle step and the target cursor.
 */
#include "battle/flow/battlers/items.h"

#include <algorithm>
#include <limits>

#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/item_tables.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/command_step.h"
#include "battle/flow/presentation.h"
#include "battle/hud/messages.h"
#include "data/card_tables.h"
#include "data/item_tables.h"
#include "economy/inventory.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_data.h"

namespace cathedrion {
namespace {

constexpr int kItemsPerPage = 7;

// When aiming does not come before the card, the player must always choose. Otherwise a choice
// needs a target type whose cursor can move, or OnSelect, and a second candidate: two living
// enemies, or a party of two or more. A summoning item asks even in a party of one.
bool NeedsTargetChoice(gameSystem& game, int item, int side) {
  if (!AimsBeforeCard(game)) return true;
  const int type = BtlGetItemTarget(game, ActingBattler(game), item);
  const bool cursor_moves =
      type == card_target::kOne || (type >= card_target::kColumn && type < card_target::kSide);
  if (!cursor_moves && !OnSelect(game)) return false;
  if (side == battle_side::kEnemies) return BtlLivingCountGet(game, living::kEnemySide) >= 2;
  return PartyCount(game) > 1 || HasItemTrait(game, item, battle_item::kSummons);
}

void SetUpItemScrolling(gameSystem& game, int first_shown) {
  const auto& button = LayoutData::Get().itemButton();
  const auto& menu = LayoutData::Get().itemMenuData();
  const int length = game.gameLibWork.have_item_list_max;
  const int pitch = button.win.h + button.margin.y;
  InitScrollPos(game, first_shown, button.win.h, button.margin.y, menu.list_win_w(),
                menu.list_win_h(), 0, length);
  drag_button_init(game, 0, 0, menu.list_win_w(), pitch, length,
                   SafeDiv(menu.list_win_h(), pitch) + 1, 1, first_shown);
}

}  // namespace

bool HasItemTrait(gameSystem& game, int item, int32_t bits) {
  return BattleUseOf(game, item).flags & bits;
}

int BattleItemKind(gameSystem& game, int item) {
  const auto items = BattleItemTablesOf(game).items;
  return item >= 0 && item < std::ssize(items) ? items[item].effect : 0;
}

int ItemUnderCursor(const gameSystem& game) {
  return game.gameLibWork.have_item_list[game.gameLibWork.itemIdx];
}

void btl_use_item(gameSystem& game, int item) {
  auto& app = game.gameLibWork;
  if (!IsBtlItemUseOK(game, item)) return;
  PlayDecideSound(game);
  PushReturnStep(game);
  app.btlTagRange = -1;
  app.btl_com_dat = command_kind::kItem;
  app.itemIdxKeep = app.itemIdx;
  app.itemIdxStaKeep = app.itemIdxSta;

  // Only the kHitsArea kind aims at the enemies; every other kind starts on the party.
  const bool hits_area = BattleItemKind(game, item) == battle_item_kind::kHitsArea;
  const int side = hits_area ? battle_side::kEnemies : battle_side::kParty;
  app.btl_pha = hits_area ? BattleStep::kEnemyTarget : BattleStep::kAllyTarget;
  if (hits_area) app.area_check = 0;
  BtlFastTargetSet(game, side, BtlGetItemTarget(game, ActingBattler(game), item));
  TargetAreaEfectRset(game, side);
  if (NeedsTargetChoice(game, item, side)) app.tap_key_select = true;
  app.not_flip_cnt = 1;
}

bool IsBtlItemUseOK(gameSystem& game, int item) {
  if (BattleUseOf(game, item).use == -1) return false;
  // A revival item needs somebody down: with three members and three living it is refused, with
  // two living it passes. The kind kHealOrRevive skips this test.
  if (BattleItemKind(game, item) == battle_item_kind::kRevive &&
      BtlLivingCountGet(game, living::kMembers) == PartyCount(game))
    return false;
  if (!IsBtlExpUpItemUseOK(game, item) ||
      (HasItemTrait(game, item, battle_item::kTimed) && drop_item_use_time_chk(game)))
    return false;
  // MakeMembers starts `btl_ply_death` as the party-side slots that no member fills, 6 - 3 = 3 for
  // a party of three, so at 0 no slot is left to summon into.
  if (HasItemTrait(game, item, battle_item::kSummons) && game.gameLibWork.btl_ply_death == 0)
    return false;
  return !HasItemTrait(game, item, battle_item::kOnlyAgainstBoxes) || IsTreasureBoxBattle(game);
}

bool IsBtlExpUpItemUseOK(gameSystem& game, int item) {
  return !HasItemTrait(game, item, battle_item::kRaisesExperience) ||
         !(IsTreasureBoxBattle(game) || game.gameLibWork.scr_flg[flag::kArenaActive]);
}

int BtlGetItemTarget(gameSystem& game, int /*battler*/, int item) {
  return BattleUseOf(game, item).target;
}

void BtlItemListSet(gameSystem& game, int id_limit, int lowest_kind, int highest_kind) {
  auto& app = game.gameLibWork;
  // Appending goes on from the current length, so calls with different kind ranges can add up in
  // one list; it stops when the array is full. Both ends of the range count, `id_limit` does not.
  for (int held = 0;
       held < HeldItemCount(game) && app.have_item_list_max < std::ssize(app.have_item_list);
       ++held) {
    const int item = app.scr_hensu[var::kHeldItems + held];
    const int kind = BattleItemKind(game, item);
    if (item < id_limit && kind >= lowest_kind && kind <= highest_kind)
      app.have_item_list[app.have_item_list_max++] = item;
  }
}

void BtlItemListInit(gameSystem& game, int /*tab*/) {
  game.gameLibWork.have_item_list_max = 0;
  SetUpItemScrolling(game, 0);
}

void BtlItemCursorSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  BtlItemListInit(game, 0);
  BtlItemListSet(game, item::kCount, 0, std::numeric_limits<int16_t>::max());
  const int index = have_item_list_idx_get(game, app.scr_hensu[var::kBattleItemCursor]);
  if (index < 0) return;
  // ItemIdxStartGet reads `itemIdx`, so it is set before the scrolling as well as after it.
  app.itemIdx = index;
  SetUpItemScrolling(game, ItemIdxStartGet(game));  // which puts the cursor on the page's first
  app.itemIdx = index;
  app.itemIdxStaKeep = app.itemIdxSta;
}

void BtlItemKoukaMesageSet(gameSystem& game, int /*item*/, int mode) {
  if (mode == 0) {
    ShowMessage(game, u"");
  } else {
    BtlMessageReq2(game, u"", kMessageFrames, false);
  }
}

// Whole pages of seven: cursor 9 gives 9 / 7 * 7 = 7.
int ItemIdxStartGet(gameSystem& game) {
  return game.gameLibWork.itemIdx / kItemsPerPage * kItemsPerPage;
}

// Scrolls entry by entry instead of by pages: index 9 gives 3, which shows 3 to 9, and indexes up
// to 6 give 0.
int BtlItemIdxStartGet(int index) { return std::max(index - (kItemsPerPage - 1), 0); }

}  // namespace cathedrion
