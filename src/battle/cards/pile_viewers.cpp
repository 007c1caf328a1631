/*
 * Runs the card lists that open over a battle, both for looking through the deck or graveyard and
 * for picking a card that an effect asks for. An Init function fills the shared list, scroll and
 * tab data and starts a fade-in; the matching Ctrl function is then called once per frame. It
 * first lets StepListFade finish any fade and only then reads input. Closing just starts the
 * fade-out, and the battle moves to next_btl_pha when that ends. Each row carries its place in the
 * pile, which turns the cursor back into a pile position after sorting and filtering.
 */
#include "battle/cards/pile_viewers.h"

#include <algorithm>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/use_queue.h"
#include "engine/system/input.h"
#include "labyrinth/rewards/run_deck.h"
#include "menus/collections/cards.h"
#include "pictures/piles.h"
#include "pictures/special_cards.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

// These numbers must match the tab order in GetDeckBochiCollectionTabData, where the deck comes
// first.
constexpr int kDeckTab = 0;
constexpr int kGraveyardTab = 1;
constexpr int64_t kPickKey = _KEY_DIR_20;
constexpr int kPickSoftKey = 130;
constexpr int64_t kCloseKeys = _KEY_DIR_26 | _KEY_DIR_31;

// An exchange sort: its order among equal cards is what the lists have always shown.
void SortByCard(ListData& list, int first_row) {
  // Rows before first_row keep their order. Both arrays are swapped together, so a card keeps its
  // pile position. Equal cards can change places: cards 5, 5, 3 at places 1, 2, 3 become 3, 5, 5
  // at places 3, 2, 1, which a stable sort would not give.
  for (int row = first_row; row < list.length; ++row) {
    for (int later = row + 1; later < list.length; ++later) {
      if (list.have_item_list[row] <= list.have_item_list[later]) continue;
      std::swap(list.have_item_list[row], list.have_item_list[later]);
      std::swap(list.shop_item_list[row], list.shop_item_list[later]);
    }
  }
}

// The place stored is position + 1 in the whole pile, counted over skipped cards too, so it stays
// right when only attacks are listed. Readers subtract the one again.
ListData ListPile(const Pile& pile, bool attacks_only, int rows_in_order) {
  ListData list(kPileSize);
  for (int position = 0; position < pile.size(); ++position) {
    const int card = pile.ids[position];
    if (!attacks_only || IsAttackCard(card)) list.Add(card, position + 1, 0);
  }
  SortByCard(list, rows_in_order);
  return list;
}

void OpenCardList(gameSystem& game, const ListData& list) {
  game.listData = list;
  game.scrollData = CreateScrollData(0, list, LayoutData::Get().cardMenuData.listData, 0);
}

void FadeListIn(gameSystem& game, int mode) {
  game.card_list_mode = mode;
  game.gameLibWork.deckWindowFadeInTime = kListFadeInFrames;
  game.gameLibWork.not_flip_cnt = 1;
}

void EnterListStep(GameLib& app, BattleStep step) {
  // The step being left is saved for BtlDeckRet to return to. Calling this from inside a viewer
  // would save the viewer itself, which is why SwitchPileTab restores the old step first.
  app.kepp_btl_pha = std::exchange(app.btl_pha, step);
  app.sftKeyPrev = std::max<int>(app.c_menu_return[0], soft_key_label::kEmpty);
}

// The step does not change here, so a caller can still set next_btl_pha after this call.
void FadeListOut(GameLib& app, int label) {
  app.deckWindowFadeOutTime = kListFadeOutFrames;
  app.sftKeyChg = label;
}

// True while the list is opening or closing. One that closes `unanswered` sends the queue back.
bool StepListFade(gameSystem& game, bool unanswered) {
  auto& app = game.gameLibWork;
  // The frame that brings the counter to 0 still returns true, so a fade-in of N frames blocks
  // input for N calls.
  if (app.deckWindowFadeInTime > 0) {
    --app.deckWindowFadeInTime;
    return true;
  }
  if (app.deckWindowFadeOutTime <= 0) return false;
  // The step changes on the last frame of the fade. An unanswered pick sends its cards back just
  // before that, while the list's step is still current.
  if (--app.deckWindowFadeOutTime == 0) {
    if (unanswered) BtlKeepUseCardAllReturn(game, false);
    app.btl_pha = app.next_btl_pha;
  }
  return true;
}

int ReadListInput(gameSystem& game, int& tab, int tab_count) {
  return item_list_ctrl(game, game.listData, game.scrollData, tab, tab_count,
                        CardMenuData::GetKeyData());
}

// A tapped row and the button both pick a card, but they are kept apart because the callers treat
// sound and flags differently.
enum class PickAnswer { kNone, kCancelled, kRowTapped, kButtonTapped };

PickAnswer ReadPick(gameSystem& game) {
  int tab = 0;
  const int result = ReadListInput(game, tab, 0);
  if (result == ListData::RESULT_ON_CANCEL) return PickAnswer::kCancelled;
  // With no row there is no position to hand to the effect, so only a cancel can answer.
  if (game.listData.length == 0) return PickAnswer::kNone;
  if (result == ListData::RESULT_ON_SELECT) return PickAnswer::kRowTapped;
  // The button counts only when the list itself reported nothing in this frame, and it picks the
  // row under the cursor.
  const bool tapped = result == ListData::RESULT_NONE && OnTap(game, kPickKey, kPickSoftKey);
  return tapped ? PickAnswer::kButtonTapped : PickAnswer::kNone;
}

// The list must not be empty; for picks, ReadPick makes sure of that.
int PositionUnderCursor(const gameSystem& game) {
  return game.listData.shop_item_list[game.scrollData.idx] - 1;
}

void StepDeckPick(gameSystem& game) {
  auto& app = game.gameLibWork;
  const PickAnswer answer = ReadPick(game);
  if (answer == PickAnswer::kNone) return;
  if (answer != PickAnswer::kRowTapped) snd_req_sub(game, sound::kDecide);
  FadeListOut(app, app.sftKeyPrev);
  // This flag is read again during the fade-out: while it is false, BtlDeckCtrl reports the pick
  // as unanswered and StepListFade returns the queue. A pick leaves next_btl_pha as it was; only a
  // cancel sends the battle back to the command step.
  app.deck_select_flg = answer != PickAnswer::kCancelled;
  if (app.deck_select_flg) {
    app.deck_select_idx = PositionUnderCursor(game);
  } else {
    app.next_btl_pha = BattleStep::kCommand;
    app.not_ret_btn_flg = false;
  }
}

void SwitchPileTab(gameSystem& game, int tab) {
  auto& app = game.gameLibWork;
  // Init saves the current step as the one to return to. Without this line that would be the
  // viewer, and closing the list would open it again.
  app.btl_pha = app.kepp_btl_pha;
  if (tab == kGraveyardTab) {
    BtlBochiInit(game);
  } else {
    BtlDeckInit(game, false);
  }
  // These lines have to follow Init, which has just set the same fields. Clearing the fade makes
  // the other pile appear at once.
  app.deckWindowFadeInTime = 0;
  app.sftKeyPrev = soft_key_label::kEmpty;
  game.gameLibWork.not_flip_cnt = 0;
}

void StepPileViewer(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The close keys are checked before the list gets any input, and they also work while the card
  // collection menu has control below.
  if (app.joyOldOffTrg & kCloseKeys || engine::JoystickDown(engine::JoystickButton::kRightBumper))
    return BtlDeckRet(game);
  if (app.isBtlHousyuuGetPha) return menu_card_collection_ctrl(game);
  // A local copy is passed because the list control may change it; selTab itself is set by the
  // Init functions.
  int tab = app.selTab;
  const int result = ReadListInput(game, tab, game.tabData.length);
  if (result == ListData::RESULT_ON_CANCEL) BtlDeckRet(game);
  if (result == ListData::RESULT_ON_TAB) SwitchPileTab(game, tab);
}

}  // namespace

void BtlDeckInit(gameSystem& game, bool for_pick) {
  auto& app = game.gameLibWork;
  EnterListStep(app, for_pick ? BattleStep::kDeckSkillList : BattleStep::kDeckViewer);
  if (app.isBtlHousyuuGetPha) {
    DungeonDeckListSet(game);
    game.tabData = GetDeckCollectionTabData();
  } else {
    app.selGrp = 0;
    app.selPha = 0;
    app.selPos = 0;
    BtlDeckListSet(game);
    game.tabData = GetDeckBochiCollectionTabData();
  }
  app.selTab = kDeckTab;
  // A pick must not switch piles, so it has no tabs. This has to come after tabData is assigned,
  // which would bring them back.
  if (for_pick) game.tabData.length = 0;
  if (!app.not_ret_btn_flg) app.sftKeyChg = soft_key_label::kBack;
  FadeListIn(game, CardMenuData::LIST_MODE_D_DECK);
}

void BtlBochiInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  EnterListStep(app, BattleStep::kGraveyardViewer);
  BtlBochiListSet(game);
  game.tabData = GetDeckBochiCollectionTabData();
  app.selTab = kGraveyardTab;
  app.sftKeyChg = soft_key_label::kBack;
  FadeListIn(game, CardMenuData::LIST_MODE_BOCHI);
}

// Unlike BtlBochiInit, this leaves btl_pha alone and saves no step or key label to return to. The
// caller must already be in the right step, and next_btl_pha decides where the battle goes
// afterwards.
void SkillBochiInit(gameSystem& game, bool attacks_only) {
  auto& app = game.gameLibWork;
  game.tabData.length = 0;
  DungeonBochiListSet(game, attacks_only);
  if (!app.not_ret_btn_flg) app.sftKeyChg = soft_key_label::kBack;
  FadeListIn(game, CardMenuData::LIST_MODE_BOCHI);
}

void BtlDeckCtrl(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool is_pick = app.btl_pha == BattleStep::kDeckSkillList;
  // Only a pick can count as unanswered; closing a viewer never touches the queue of used cards.
  if (StepListFade(game, is_pick && !app.deck_select_flg)) return;
  return is_pick ? StepDeckPick(game) : StepPileViewer(game);
}

void SkillBochiCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (StepListFade(game, !app.bochi_select_flg)) return;
  const PickAnswer answer = ReadPick(game);
  if (answer == PickAnswer::kNone) return;
  snd_req_sub(game, sound::kDecide);
  // No earlier label was saved for this list, so the key goes blank instead of back to sftKeyPrev.
  FadeListOut(app, soft_key_label::kEmpty);
  app.bochi_select_flg = answer != PickAnswer::kCancelled;
  if (answer == PickAnswer::kRowTapped) app.not_ret_btn_flg = false;
  if (app.bochi_select_flg) {
    app.selectBochiCardIdx = PositionUnderCursor(game);
    return;
  }
  // The hand slot is read from the first kept card before the queue is handed back on the next
  // line.
  app.tefudaIdx = static_cast<int8_t>(app.btl_keep_card_data[0].slot);
  BtlKeepUseCardAllReturn(game, false);
  app.next_btl_pha = BattleStep::kCommand;
}

void BtlDeckRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  snd_req_sub(game, sound::kDecide);
  FadeListOut(app, app.sftKeyPrev);
  app.next_btl_pha = app.kepp_btl_pha;
}

void DungeonDeckRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A second call during the fade does not restart it.
  if (app.deckWindowFadeOutTime == 0) app.deckWindowFadeOutTime = kListFadeOutFrames;
}

void BtlDeckListSet(gameSystem& game) { OpenCardList(game, CreateBtlDeckCardList(game)); }

void BtlBochiListSet(gameSystem& game) { OpenCardList(game, CreateBtlBochiCardList(game)); }

void DungeonBochiListSet(gameSystem& game, bool attacks_only) {
  OpenCardList(game, CreateBochiCardList(game, attacks_only));
}

void BtlHihouListSet(gameSystem& game) {
  game.listData = game.hihouListData;
  // The scroll starts from the cursor kept in hihouScrollData, so the relic list opens where it
  // was, while card lists open at the top.
  game.scrollData = CreateScrollData(game.hihouScrollData.idx, game.listData,
                                     LayoutData::Get().hihouMenuData.listData, 0);
  game.tabData.length = 0;
}

ListData CreateBtlDeckCardList(gameSystem& game) {
  // The relic's value is the number of rows left in pile order. With 3, the first three rows are
  // the deck's first three cards and sorting begins at the fourth; with 0, the whole list is
  // sorted.
  return ListPile(Deck(game), false, HihouKoukaChk(game, relic::kShowNextDraws));
}

ListData CreateBtlBochiCardList(gameSystem& game) { return CreateBochiCardList(game, false); }

ListData CreateBochiCardList(gameSystem& game, bool attacks_only) {
  return ListPile(Graveyard(game), attacks_only, 0);
}

TabData GetDeckBochiCollectionTabData() {
  return {TabData::MODE_BTL_ICON,
          {ptn::kDeckIcon, ptn::kDeckCaption, ptn::kGraveyardIcon, ptn::kGraveyardCaption}};
}

TabData GetDeckCollectionTabData() {
  return {TabData::MODE_BTL_ICON, {ptn::kDeckIcon, ptn::kRunDeckCaption}};
}

}  // namespace cathedrion
