#pragma once

#include "ui/layout/collection_layouts.h"
#include "ui/layout/economy_layouts.h"
#include "ui/layout/home_layouts.h"
#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/layout/settings_layouts.h"

namespace cathedrion {

// Every fixed position and size of the menus. Read-only once loaded; see docs/layout.md.
struct LayoutData {
  // The one layout, loaded on first use. Throws `LayoutError` when it is missing or malformed.
  static const LayoutData& Get();
  // Does the work of `Get`.
  static const LayoutData& GetLayout();

  TitleMenuLayoutData titleMenuData;
  CollectionMenuLayoutData collectionMenuData;
  CardMenuLayoutData cardMenuData;
  HihouMenuLayoutData hihouMenuData;
  RouletteMenuLayoutData rouletteMenuData;
  DungeonZukanLayoutData dungeonZukanData;
  SatanMenuLayoutData satanMenuData;
  TabButtonLayoutData tabData;
  StateMenuLayoutData stateMenuData;
  ConfigMenuLayoutData configMenuData;
  OptionMenuLayoutData optionMenuData;
  InfoMenuLayoutData infoMenuData;
  DungeonShopMenuLayoutData dungeonShopMenuData;
  DungeonKajiyaLayoutData kajiyaMenuData;
  JissekiMenuLayoutData jissekiMenuData;
  DeckSelectLayoutData deckSelectData;
  DungeonKarmaLayoutData karmaMenuData;
  DungeonSaidanMenuLayoutData dungeonSaidanMenuData;
  DungeonResultMenuData dungeonResultMenuData;
  SheepCardMenuLayoutData sheepCardMenuData;
  LiveraMenuLayoutData liveraMenuData;
  DungeonDeckLayoutData dungeonDeckMenuData;
  LayoutRect main;
  LayoutRect list;
  LayoutRect description_win;
  LayoutPoint description_pos;
  LayoutPoint page_slot_pos;
  LayoutPoint tab_pos;
  LayoutRect description_line;
  LayoutPoint arrow;
  ItemMenuLayoutData m_itemMenuData;
  WarpMenuLayoutData m_warpMenuData;
  SkillMenuLayoutData m_skillMenuData;
  ItemButtonLayoutData m_itemButton;
  ShopMenuLayoutData m_shopMenuData;
  SaveMenuLayoutData m_saveMenuData;
  HimituMenuLayoutData m_himituMenuData;
  HelpMenuLayoutData m_helpMenuData;
  GatyaMenuLayoutData m_gatyaMenuData;
  GatyaBoxMenuLayoutData m_gatyaBoxMenuData;
  KakinMenuLayoutData m_kakinMenuData;
  JyouhouMenuLayoutData m_jyouhouMenuData;
  OptionMenuLayoutData m_optionMenuData;
  ZukanMenuLayoutData m_zukanMenuLayoutData;
  QuestMenuLayoutData m_questMenuLayoutData;

  int main_x() const { return main.MinX(); }
  int main_y() const { return main.MinY(); }
  int main_w() const { return main.w; }
  int main_h() const { return main.h; }
  int list_x() const { return list.x; }
  int list_y() const { return list.y; }
  int list_w() const { return list.w; }
  int list_h() const { return list.h; }
  int description_win_x() const { return description_win.x; }
  int description_win_y() const { return description_win.y; }
  int description_win_w() const { return description_win.w; }
  int description_win_h() const { return description_win.h; }
  int description_x() const { return main.w / 2; }
  int description_y() const { return description_pos.y; }
  int page_y() const { return page_slot_pos.y; }
  int tab_y() const { return tab_pos.y; }
  int description_line_x() const { return description_line.MinX(); }
  int description_line_y() const { return description_line.MinY(); }
  int description_line_w() const { return description_line.w; }
  int description_line_h() const { return description_line.h; }
  int arrow_x() const { return arrow.x; }
  int arrow_y() const { return arrow.y; }
  const ItemMenuLayoutData& itemMenuData() const { return m_itemMenuData; }
  const WarpMenuLayoutData& warpMenuData() const { return m_warpMenuData; }
  const SkillMenuLayoutData& skillMenuData() const { return m_skillMenuData; }
  const ItemButtonLayoutData& itemButton() const { return m_itemButton; }
  const ShopMenuLayoutData& shopMenuData() const { return m_shopMenuData; }
  const SaveMenuLayoutData& saveMenuData() const { return m_saveMenuData; }
  const HimituMenuLayoutData& himituMenuData() const { return m_himituMenuData; }
  const HelpMenuLayoutData& helpMenuData() const { return m_helpMenuData; }
  const GatyaMenuLayoutData& gatyaMenuData() const { return m_gatyaMenuData; }
  const GatyaBoxMenuLayoutData& gatyaBoxMenuData() const { return m_gatyaBoxMenuData; }
  const KakinMenuLayoutData& kakinMenuData() const { return m_kakinMenuData; }
  const JyouhouMenuLayoutData& jyouhouMenuData() const { return m_jyouhouMenuData; }
  const OptionMenuLayoutData& OptionData() const { return m_optionMenuData; }
  const ZukanMenuLayoutData& zukanMenuData() const { return m_zukanMenuLayoutData; }
  const QuestMenuLayoutData& questMenuData() const { return m_questMenuLayoutData; }

  CATHEDRION_LAYOUT_FIELDS(titleMenuData, collectionMenuData, cardMenuData, hihouMenuData,
                           rouletteMenuData, dungeonZukanData, satanMenuData, tabData,
                           stateMenuData, configMenuData, optionMenuData, infoMenuData,
                           dungeonShopMenuData, kajiyaMenuData, jissekiMenuData, deckSelectData,
                           karmaMenuData, dungeonSaidanMenuData, dungeonResultMenuData,
                           sheepCardMenuData, liveraMenuData, dungeonDeckMenuData, main, list,
                           description_win, description_pos, page_slot_pos, tab_pos,
                           description_line, arrow, m_itemMenuData, m_warpMenuData, m_skillMenuData,
                           m_itemButton, m_shopMenuData, m_saveMenuData, m_himituMenuData,
                           m_helpMenuData, m_gatyaMenuData, m_gatyaBoxMenuData, m_kakinMenuData,
                           m_jyouhouMenuData, m_optionMenuData, m_zukanMenuLayoutData,
                           m_questMenuLayoutData)
};

}  // namespace cathedrion
