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

void OpenCollectionList(gameSystem& game, const ListData& list, int cursor) {
  game.listData = list;
  game.scrollData =
      CreateScrollData(cursor, list, LayoutData::Get().m_questMenuLayoutData.listData, 0);
}

void BrowseCollectionList(gameSystem& game) {
  int tab = 0;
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
  scroll_list_draw(game, menuID, mode, game.listData, game.scrollData,
                   LayoutData::Get().m_questMenuLayoutData.listData, KEY_DIR_0, KEY_DIR_24);
}

}  // namespace cathedrion
