/*
 * Runs the relic collection as a menu: a scrolling list of relic ids with a panel for the one
 * under the cursor. Opening it fills the shared list and scroll data in the game state, which the
 * control step then updates and the drawing step reads, so the list must be set before either
 * runs. Leaving depends on where the screen was opened, because battle and the labyrinth use the
 * same steps.
 */
#include "battle/cards/relics/collection_screen.h"

#include "battle/cards/pile_viewers.h"
#include "data/relic_tables.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/requests.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/screens.h"
#include "menus/collections/cards.h"
#include "menus/menu_layers.h"
#include "pictures/widgets.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"

namespace cathedrion {

void menu_hihou_collection_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = 0;
  app.selTab = 0;
  app.selPha = 0;
  app.selPos = 0;
  app.itemIdx = 0;
  set_hihou_collection_list(game, 0);
  SheepCardImageLoad(game);
  // The lambda picks the one-argument overload of the drawing step.
  add_menu(
      game, menu_hihou_collection_ctrl,
      [](gameSystem& shown) { menu_hihou_collection_draw(shown); }, menu_hihou_collection_ret);
}

void set_hihou_collection_list(gameSystem& game, int cursor) {
  game.listData = CreateHihouCollectionList(game);
  game.scrollData =
      CreateScrollData(cursor, game.listData, LayoutData::Get().hihouMenuData.listData, 0);
}

ListData CreateHihouCollectionList(gameSystem& game) {
  ListData list(kRelicCount);
  // Relics not yet found are listed too, with 0, so an entry's presence doesn't mean the relic is
  // owned.
  for (int relic_id = 0; relic_id < kRelicCount; ++relic_id)
    list.Add(relic_id, GetHihouFlag(game, relic_id), 0);
  return list;
}

void menu_hihou_collection_ctrl(gameSystem& game) {
  int tab = 0;
  const int result =
      item_list_ctrl(game, game.listData, game.scrollData, tab, 0, CardMenuData::GetKeyData());
  // Only cancel leaves the screen; other results, such as choosing a relic, are ignored here.
  if (result != ListData::RESULT_ON_CANCEL) return;
  snd_req_sub(game, sound::kDecide);
  menu_hihou_collection_ret(game);
}

void menu_hihou_collection_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Battle is tested first and wins if the labyrinth layer is also set. Both start the fade-out
  // and leave the menu stack alone, and battle also returns to the phase it kept. Only the last
  // branch removes the menu and its images.
  if (app.battle_flg || app.isBtlHousyuuGetPha) {
    app.deckWindowFadeOutTime = kListFadeOutFrames;
    app.sftKeyChg = soft_key_label::kEmpty;
    app.next_btl_pha = app.kepp_btl_pha;
  } else if (app.mnuFlg & layer::kLabyrinth) {
    app.deckWindowFadeOutTime = kListFadeOutFrames;
  } else {
    image_delete(game, image_slot::kSpecialCards);
    kill_menu(game);
  }
}

void menu_hihou_collection_draw(gameSystem& game) { menu_hihou_collection_draw(game, 0, true); }

void menu_hihou_collection_draw(gameSystem& game, int offset_y, bool with_header) {
  const auto& layout = LayoutData::Get().hihouMenuData;
  back_mesh_draw(game, 127);
  if (with_header) MenuHeaderDraw(game, u"秘宝図鑑", ptn::kRelicIcon);
  scroll_list_draw(game, ListData::MENU_HIHOU, CardMenuData::LIST_MODE_DECK, game.listData,
                   game.scrollData, layout.listData, KEY_DIR_0, KEY_DIR_25, 0, offset_y);
  // Guards the lookup below: with an empty list, index 0 is not below length 0, so no panel is
  // drawn.
  if (game.scrollData.idx >= game.listData.length) return;

  const int relic_id = game.listData.have_item_list[game.scrollData.idx];
  // In the labyrinth, a relic is described even if its collection flag is unset.
  if (GetHihouFlag(game, relic_id) || game.gameLibWork.mnuFlg & layer::kLabyrinth) {
    menu_hihou_description_draw(game, relic_id, 0, offset_y);
  } else {
    empty_win_draw(game, layout.descriptionData, u"この秘宝は入手していません。", 0, offset_y);
  }
}

}  // namespace cathedrion
