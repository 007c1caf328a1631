/*
 * Gathers the menu records into one LayoutData object and gives the program a single way to reach
 * it. Callers take a const reference from LayoutData::Get(), then read a public member or an
 * accessor; both lead to the same stored values. The first request loads the layout and later ones
 * return the same object, unless a LayoutStandIn is alive: it swaps the shared pointer behind Get
 * and puts the earlier one back when destroyed. Several members have nearly the same name but hold
 * different records, so check which member an accessor returns before using it.
 */
#pragma once

#include "ui/layout/collection_layouts.h"
#include "ui/layout/economy_layouts.h"
#include "ui/layout/home_layouts.h"
#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/layout_types.h"
#include "ui/layout/list_layouts.h"
#include "ui/layout/settings_layouts.h"
#include "ui/layout/unread_layouts.h"

namespace cathedrion {

// Every fixed position and size of the menus. Read-only once loaded; see docs/layout.md.
struct LayoutData {
  // The one layout, loaded on first use. Throws `LayoutError` when it is missing or malformed.
  static const LayoutData& Get();
  // Does the work of `Get`.
  static const LayoutData& GetLayout();

  // The members from here down to dungeonDeckMenuData have no accessor in this struct and are read
  // directly.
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
  // Not the record that OptionData() returns. That one is m_optionMenuData, which has the same
  // type, so mixing them up still compiles.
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
  // No accessor reads the x of this point: description_x() works out its own value from main, and
  // description_y() takes the y from here.
  LayoutPoint description_pos;
  // Only y is offered through an accessor, page_y(); tab_pos below is treated the same way by
  // tab_y().
  LayoutPoint page_slot_pos;
  LayoutPoint tab_pos;
  LayoutRect description_line;
  LayoutPoint arrow;
  ItemMenuLayoutData m_itemMenuData;
  SakusenMenuLayoutData m_sakusenMenuData;  // no screen reads it
  WarpMenuLayoutData m_warpMenuData;
  SkillMenuLayoutData m_skillMenuData;
  // Separate from the buttonData inside m_itemMenuData, although both are ItemButtonLayoutData.
  // The similarly named itemButtonData further down has another type again.
  ItemButtonLayoutData m_itemButton;
  ShopMenuLayoutData m_shopMenuData;
  SaveMenuLayoutData m_saveMenuData;
  SwordBurstMenuLayoutData m_swordBurstMenuData;  // no screen reads it
  HimituMenuLayoutData m_himituMenuData;
  ArenaMenuLayoutData m_arenaMenuData;  // no screen reads it
  HelpMenuLayoutData m_helpMenuData;
  GatyaMenuLayoutData m_gatyaMenuData;
  GatyaBoxMenuLayoutData m_gatyaBoxMenuData;
  KakinMenuLayoutData m_kakinMenuData;
  JyouhouMenuLayoutData m_jyouhouMenuData;
  OptionMenuLayoutData m_optionMenuData;
  ZukanMenuLayoutData m_zukanMenuLayoutData;
  QuestMenuLayoutData m_questMenuLayoutData;
  // No screen of this game reads the records from here on.
  NarabiMenuLayoutData m_narabiMenuLayoutData;
  TansakuMenuLayoutData m_tansakuMenuLayoutData;
  PetMenuLayoutData m_petMenuLayoutData;
  ::cathedrion::ItemButtonData itemButtonData;
  ::cathedrion::WeaponButtonData weaponButtonData;
  ::cathedrion::SkillTreeButtonData skillTreeButtonData;
  ::cathedrion::SkillButtonData skillButtonData;
  BattleResultLayoutData battleResultLayoutData;
  ::cathedrion::BattleResultItemLayoutData battleResultItemLayoutData;
  ArenaLayoutData arenaLayoutData;
  MayoseLayoutData mayoseLayoutData;
  WorldMapLayoutData worldmapLayoutData;
  SkillTreeLayoutData skillTreeLayoutData;
  // A different type from m_saveMenuData. SaveData() returns this record and saveMenuData()
  // returns the other.
  SaveMenuLayoutData2 saveMenuLayoutData;
  PanelMissionLayoutData panelMissionLayoutData;
  TairetuMenuLayoutData tairetuMenuLayoutData;
  TacticsMenuLayoutData tacticsMenuLayoutData;
  TuboMenuLayoutData tuboMenuLayoutData;
  ShoukaMenuLayoutData shoukaMenuLayoutData;

  // Goes through MinX(), while list_x() returns the raw member, so do not assume that main.x and
  // main_x() are the same number.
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
  // Always the middle of the main window's width, so it follows main and ignores
  // description_pos.x. A width of 640 gives 320, and integer division makes 641 give 320 as well.
  // main.x is not added, so the result is measured from the window's own left side.
  int description_x() const { return main.w / 2; }
  int description_y() const { return description_pos.y; }
  int page_y() const { return page_slot_pos.y; }
  int tab_y() const { return tab_pos.y; }
  // Uses MinX() and MinY() as main does, unlike description_win_x(), which returns the stored x.
  int description_line_x() const { return description_line.MinX(); }
  int description_line_y() const { return description_line.MinY(); }
  int description_line_w() const { return description_line.w; }
  int description_line_h() const { return description_line.h; }
  int arrow_x() const { return arrow.x; }
  int arrow_y() const { return arrow.y; }
  // This and the record accessors below return a reference into this object without copying. The
  // reference stays valid only as long as the LayoutData it came from.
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
  // Returns m_optionMenuData; the public optionMenuData has no accessor.
  const OptionMenuLayoutData& OptionData() const { return m_optionMenuData; }
  const ZukanMenuLayoutData& zukanMenuData() const { return m_zukanMenuLayoutData; }
  const QuestMenuLayoutData& questMenuData() const { return m_questMenuLayoutData; }
  const SakusenMenuLayoutData& sakusenMenuData() const { return m_sakusenMenuData; }
  const SwordBurstMenuLayoutData& swordBurstMenuData() const { return m_swordBurstMenuData; }
  // Returns an ArenaMenuLayoutData, while ArenaData() returns the separate ArenaLayoutData record.
  const ArenaMenuLayoutData& arenaMenuData() const { return m_arenaMenuData; }
  // No screen of this game reads the records from here on.
  const NarabiMenuLayoutData& narabiMenuData() const { return m_narabiMenuLayoutData; }
  const TansakuMenuLayoutData& tansakuMenuData() const { return m_tansakuMenuLayoutData; }
  const PetMenuLayoutData& petMenuData() const { return m_petMenuLayoutData; }
  // The accessor has the same name as its type, which hides the type inside this struct. The
  // leading ::cathedrion:: makes the name refer to the type again, and the member declarations
  // above need it for the same reason.
  const ::cathedrion::ItemButtonData& ItemButtonData() const { return itemButtonData; }
  const ::cathedrion::WeaponButtonData& WeaponButtonData() const { return weaponButtonData; }
  const ::cathedrion::SkillTreeButtonData& SkillTreeButtonData() const {
    return skillTreeButtonData;
  }
  const ::cathedrion::SkillButtonData& SkillButtonData() const { return skillButtonData; }
  const BattleResultLayoutData& BattleResultData() const { return battleResultLayoutData; }
  const ::cathedrion::BattleResultItemLayoutData& BattleResultItemLayoutData() const {
    return battleResultItemLayoutData;
  }
  const ArenaLayoutData& ArenaData() const { return arenaLayoutData; }
  const MayoseLayoutData& MayoseData() const { return mayoseLayoutData; }
  const WorldMapLayoutData& WorldMapData() const { return worldmapLayoutData; }
  const SkillTreeLayoutData& SkillTreeData() const { return skillTreeLayoutData; }
  const SaveMenuLayoutData2& SaveData() const { return saveMenuLayoutData; }
  const PanelMissionLayoutData& PanelMissionData() const { return panelMissionLayoutData; }
  const TairetuMenuLayoutData& TairetuData() const { return tairetuMenuLayoutData; }
  const TacticsMenuLayoutData& TacticsData() const { return tacticsMenuLayoutData; }
  const TuboMenuLayoutData& TuboData() const { return tuboMenuLayoutData; }
  const ShoukaMenuLayoutData& ShoukaData() const { return shoukaMenuLayoutData; }

  // Names each data member once, in declaration order. A member added to the struct belongs here
  // as well.
  CATHEDRION_LAYOUT_FIELDS(
      titleMenuData, collectionMenuData, cardMenuData, hihouMenuData, rouletteMenuData,
      dungeonZukanData, satanMenuData, tabData, stateMenuData, configMenuData, optionMenuData,
      infoMenuData, dungeonShopMenuData, kajiyaMenuData, jissekiMenuData, deckSelectData,
      karmaMenuData, dungeonSaidanMenuData, dungeonResultMenuData, sheepCardMenuData,
      liveraMenuData, dungeonDeckMenuData, main, list, description_win, description_pos,
      page_slot_pos, tab_pos, description_line, arrow, m_itemMenuData, m_sakusenMenuData,
      m_warpMenuData, m_skillMenuData, m_itemButton, m_shopMenuData, m_saveMenuData,
      m_swordBurstMenuData, m_himituMenuData, m_arenaMenuData, m_helpMenuData, m_gatyaMenuData,
      m_gatyaBoxMenuData, m_kakinMenuData, m_jyouhouMenuData, m_optionMenuData,
      m_zukanMenuLayoutData, m_questMenuLayoutData, m_narabiMenuLayoutData, m_tansakuMenuLayoutData,
      m_petMenuLayoutData, itemButtonData, weaponButtonData, skillTreeButtonData, skillButtonData,
      battleResultLayoutData, battleResultItemLayoutData, arenaLayoutData, mayoseLayoutData,
      worldmapLayoutData, skillTreeLayoutData, saveMenuLayoutData, panelMissionLayoutData,
      tairetuMenuLayoutData, tacticsMenuLayoutData, tuboMenuLayoutData, shoukaMenuLayoutData)
};

// While one lives, `LayoutData::Get` answers with a layout of a test's own in place of the asset.
class LayoutStandIn {
 public:
  explicit LayoutStandIn(const LayoutData& layout);
  ~LayoutStandIn();
  LayoutStandIn(const LayoutStandIn&) = delete;
  LayoutStandIn& operator=(const LayoutStandIn&) = delete;

 private:
  // Not owned, so it is never deleted here. It is null if no layout was in use yet, and restoring
  // null makes the next Get() load the asset.
  const LayoutData* replaced_;
};

}  // namespace cathedrion
