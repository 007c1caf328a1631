/*
 * Puts a list and its scroll state into the game object, where the same pair is then controlled
 * and drawn frame by frame. Opening replaces both halves together, so it has to come before the
 * first control or drawing step. The layout is passed again for each drawing, so a screen that
 * opens with its own layout also draws with it.
 */
#include "menus/collections/browsing.h"

#include "draw2d/requests.h"
#include "menus/collections/hub.h"
#include "menus/home/quest_screen.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

const ScrollLayoutData& QuestListLayout() {
  return LayoutData::Get().m_questMenuLayoutData.listData;
}

}  // namespace

void OpenCollectionList(gameSystem& game, const ListData& list, int cursor) {
  OpenCollectionList(game, list, QuestListLayout(), cursor);
}

void OpenCollectionList(gameSystem& game, const ListData& list, const ScrollLayoutData& layout,
                        int cursor) {
  game.listData = list;
  game.scrollData = CreateScrollData(cursor, list, layout, 0);
}

void BrowseCollectionList(gameSystem& game) {
  // The list is run with a single tab, so a throwaway local stands in for the tab index.
  int tab = 0;
  // Results other than cancel are dropped, so choosing a row opens nothing.
  if (item_list_ctrl(game, game.listData, game.scrollData, tab, 1, QuestMenuData::GetKeyData()) !=
      ListData::RESULT_ON_CANCEL)
    return;
  OnSoundOK(game);
  kill_menu(game);
}

void DrawCollectionHeader(gameSystem& game, int collection) {
  back_mesh_draw(game, paint::kHalfDim);
  MenuHeaderDraw(game, GetCollectionButtonName(collection), GetCollectionButtonIcon(collection));
}

void DrawCollectionList(gameSystem& game, int menuID, int mode) {
  DrawCollectionList(game, menuID, mode, QuestListLayout());
}

void DrawCollectionList(gameSystem& game, int menuID, int mode, const ScrollLayoutData& layout) {
  scroll_list_draw(game, menuID, mode, game.listData, game.scrollData, layout, KEY_DIR_0,
                   KEY_DIR_24);
}

}  // namespace cathedrion
