/*
 * Makes the player choose a set number of cards or relics to give up. An Init function builds the
 * list and starts the step; DEventCardDeleteCtrl and DEventCardDeleteDraw then run it, with
 * dev_del.mode telling cards from relics. Rows are marked in listData until the number is reached,
 * a question follows, and yes removes them and resumes the event, while cancel starts the marking
 * again. The list must be built before BeginRemoval, which reads its length.
 */
#include "labyrinth/events/removal_list.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/flow/outcome/battle_end.h"
#include "economy/gacha/screens.h"
#include "labyrinth/result/result_screen.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/altar.h"
#include "menus/collections/cards.h"
#include "pictures/labyrinth_header.h"
#include "pictures/widgets.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

using Removal = DEventCardDeleteMenuData;

constexpr int kRemovalDragKey = KEY_DIR_25;

// It never asks for more than the list holds, since it cannot be left.
void BeginRemoval(gameSystem& game, int mode, int step, int count) {
  // Asked for three with two rows in the list, it settles for two; an empty list gives 0, and
  // DEventCardDeleteCtrl then ends the step at once. The assignment also resets the count of marks
  // and the stage.
  auto& app = game.gameLibWork;
  game.dev_del = {.mode = mode, .num = std::min(count, game.listData.length)};
  app.isDEventMode = true;
  app.dEventType = step;
  app.sftKeyChg = soft_key_label::kEmpty;
}

// The verb is cleared so that the next removal does not inherit this one's wording.
void EndRemoval(gameSystem& game) {
  game.gameLibWork.deveDelMsg.clear();
  ResumeLabyrinthEvent(game);
}

void ToggleMark(gameSystem& game) {
  Removal& removal = game.dev_del;
  auto& mark = game.listData.shop_buy_num_list[game.scrollData.idx];
  PlayDecideSound(game);
  // Choosing a marked row again takes its mark off, and the count follows.
  mark = !mark;
  removal.count += mark ? 1 : -1;
  if (removal.count < removal.num) return;
  removal.selGrp = Removal::GROUP_DIALOG;
  // Answer 0 is cancel, so the question opens on the harmless one.
  game.gameLibWork.selAsk = 0;
}

void RemoveMarked(gameSystem& game) {
  // Works on a copy, so that rows and marks hold still whatever the removals do to the shared
  // list.
  const ListData list = game.listData;
  std::vector<int> positions;
  for (int row = 0; row < list.length; ++row) {
    if (!list.shop_buy_num_list[row]) continue;
    if (game.dev_del.mode == Removal::MODE_HIHOU) {
      AddDungeonHihou(game, list.have_item_list[row], -1);
    } else {
      // The list stores deck positions counted from 1.
      positions.push_back(list.shop_item_list[row] - 1);
    }
  }
  // The list is not in the deck's order, and each removal moves the cards behind it.
  std::ranges::sort(positions, std::greater{});
  // For positions 2 and 5, 5 goes first; the other way round, the card at 5 would have moved to 4
  // before its turn.
  for (const int position : positions) CardDeckDelete(game, position);
  if (!positions.empty()) BtlEndDeckReset(game);
}

void StepRemovalQuestion(gameSystem& game) {
  // Nothing happens until the question has been answered.
  if (!dialog_ctrl(game, Removal::DIALOG_KEY, Removal::DIALOG_KEY_OFFSET, Removal::KEY_CANCEL, true,
                   false))
    return;
  if (game.gameLibWork.selAsk != 0) {
    RemoveMarked(game);
    EndRemoval(game);
    return;
  }
  // Cancel drops all the marks, not just the last. Keeping them would leave the count at its goal,
  // with the question due again on the next choice.
  for (int row = 0; row < game.listData.length; ++row) game.listData.shop_buy_num_list[row] = 0;
  game.dev_del.count = 0;
  game.dev_del.selGrp = Removal::GROUP_LIST;
}

void DrawRemovalQuestion(gameSystem& game, std::u16string_view what) {
  const std::u16string& given = game.gameLibWork.deveDelMsg;
  // An event may supply its own verb; without one the wording for deletion is used.
  const std::u16string verb = given.empty() ? u"削除" : given;
  const std::u16string question = StringUtils::Format(u"選択した{0}を{1}しますか？", what, verb);
  const std::u16string yes = StringUtils::Format(u"{0}する", verb);
  // The order matters: StepRemovalQuestion takes the first answer, 0, as cancel and anything else
  // as yes.
  sel_dialog_draw(game, std::array<std::u16string_view, 1>{question},
                  std::array<std::u16string_view, 2>{u"キャンセル", yes}, KEY_DIR_20);
}

// A row for each relic owned, which gives up one copy; the cursor starts on the relic that the
// icon row shows.
void ListOwnedRelics(gameSystem& game) {
  game.listData = GetDungeonHihouList(game);
  // The icon row's index may lie past the end of this list, so it is held to the last row. The
  // inner max keeps the upper bound from falling to -1 on an empty list, which std::clamp does not
  // allow.
  const int shown = std::clamp(game.hihouScrollData.idx, 0, std::max(game.listData.length - 1, 0));
  game.scrollData =
      CreateScrollData(shown, game.listData, LayoutData::Get().hihouMenuData.listData, 0);
}

}  // namespace

void DEventCardDeleteInit(gameSystem& game, int num) {
  DungeonSaidanDeckInit(game);
  BeginRemoval(game, Removal::MODE_CARD, event_step::kCardRemoval, num);
}

void DEventHihouDeleteInit(gameSystem& game, int num) {
  ListOwnedRelics(game);
  BeginRemoval(game, Removal::MODE_HIHOU, event_step::kRelicRemoval, num);
}

// Runs one frame for cards and relics alike. The wait stage lasts a single frame, after which the
// list begins to take input.
void DEventCardDeleteCtrl(gameSystem& game) {
  Removal& removal = game.dev_del;
  if (removal.num <= 0) {
    EndRemoval(game);
  } else if (removal.selGrp == Removal::GROUP_WAIT) {
    removal.selGrp = Removal::GROUP_LIST;
  } else if (removal.selGrp == Removal::GROUP_DIALOG) {
    StepRemovalQuestion(game);
  } else if (DungeonSaidanDeckCtrl(game) == ListData::RESULT_ON_SELECT) {
    ToggleMark(game);
  }
}

void DEventCardDeleteDraw(gameSystem& game) {
  const Removal& removal = game.dev_del;
  // Past this point the list has at least one row, because the number was limited to its length;
  // the description below can therefore read the row under the cursor.
  if (removal.num <= 0) return;
  const bool of_relics = removal.mode == Removal::MODE_HIHOU;
  const std::u16string_view what = of_relics ? u"秘宝" : u"カード";
  const std::u16string& verb = game.gameLibWork.deveDelMsg;
  const std::u16string title = verb.empty()
                                   ? StringUtils::Format(u"捨てる{0}を選択して下さい。({1}/{2})",
                                                         what, removal.count, removal.num)
                                   : StringUtils::Format(u"{0}する{1}を選択して下さい。({2}/{3})",
                                                         verb, what, removal.count, removal.num);
  MenuHeaderDraw(game, title, of_relics ? ptn::kRelicIcon : ptn::kGainedCardIcon, 0);

  const LayoutData& layout = LayoutData::Get();
  // A single removal uses the plain deck mode, several the mode for selecting.
  const int mode =
      removal.num == 1 ? CardMenuData::LIST_MODE_D_DECK : CardMenuData::LIST_MODE_SELECT;
  // While the question is open the list is drawn without keys, so a tap cannot change the marks
  // behind it.
  const bool takes_keys = removal.selGrp == Removal::GROUP_LIST;
  scroll_list_draw(game, of_relics ? ListData::MENU_HIHOU : ListData::MENU_CARD, mode,
                   game.listData, game.scrollData,
                   of_relics ? layout.hihouMenuData.listData : layout.cardMenuData.listData,
                   takes_keys ? KEY_DIR_0 : kNoListKey, takes_keys ? kRemovalDragKey : kNoListKey);
  if (of_relics) {
    menu_hihou_description_draw(game, game.listData.have_item_list[game.scrollData.idx], 0, 0);
  } else {
    card_description_draw(game, GetCardData(game, mode, game.listData, game.scrollData), 0, 0);
  }
  if (removal.selGrp == Removal::GROUP_DIALOG) DrawRemovalQuestion(game, what);
}

}  // namespace cathedrion
