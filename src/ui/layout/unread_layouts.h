#pragma once

#include <vector>

#include "ui/layout/layout_types.h"

// Records of the layout that no screen of this game reads. They stay in the tree so that a layout
// file written for the full set of screens still loads; their values may be left out.

namespace cathedrion {

// Records whose screens this game does not have, so they hold nothing.
#define CATHEDRION_UNREAD_LAYOUT(Name) \
  struct Name {                        \
    CATHEDRION_LAYOUT_FIELDS()         \
  }

CATHEDRION_UNREAD_LAYOUT(SakusenMenuLayoutData);       // the tactics menu
CATHEDRION_UNREAD_LAYOUT(SwordBurstMenuLayoutData);    // the sword-burst menu
CATHEDRION_UNREAD_LAYOUT(ArenaMenuLayoutData);         // the arena menu
CATHEDRION_UNREAD_LAYOUT(NarabiMenuLayoutData);        // the order menu
CATHEDRION_UNREAD_LAYOUT(TansakuResultData);           // the result panel of an exploration
CATHEDRION_UNREAD_LAYOUT(TansakuSetumeiData);          // the explanation panel of an exploration
CATHEDRION_UNREAD_LAYOUT(PetMenuLayoutData);           // the pet menu
CATHEDRION_UNREAD_LAYOUT(ItemButtonData);              // an item button
CATHEDRION_UNREAD_LAYOUT(WeaponButtonData);            // a weapon button
CATHEDRION_UNREAD_LAYOUT(SkillTreeButtonData);         // a skill-tree button
CATHEDRION_UNREAD_LAYOUT(SkillButtonData);             // a skill button
CATHEDRION_UNREAD_LAYOUT(BattleResultCharaData);       // a member on the battle result
CATHEDRION_UNREAD_LAYOUT(BattleResultDropData);        // a dropped item on the battle result
CATHEDRION_UNREAD_LAYOUT(BattleResultSkillData);       // a learnt skill on the battle result
CATHEDRION_UNREAD_LAYOUT(BattleResultItemLayoutData);  // the item list of the battle result
CATHEDRION_UNREAD_LAYOUT(ArenaLayoutData);             // the arena
CATHEDRION_UNREAD_LAYOUT(MayoseLayoutData);            // the monster lure
CATHEDRION_UNREAD_LAYOUT(WorldMapLayoutData);          // the world map
CATHEDRION_UNREAD_LAYOUT(SkillTreeLayoutData);         // the skill tree
CATHEDRION_UNREAD_LAYOUT(SaveMenuLayoutData2);         // a second save screen
CATHEDRION_UNREAD_LAYOUT(PanelMissionLayoutData);      // the panel missions
CATHEDRION_UNREAD_LAYOUT(TairetuMenuLayoutData);       // the formation menu
CATHEDRION_UNREAD_LAYOUT(TacticsMenuLayoutData);       // the tactics settings
CATHEDRION_UNREAD_LAYOUT(TuboMenuLayoutData);          // the pot menu
CATHEDRION_UNREAD_LAYOUT(ShoukaMenuLayoutData);        // the summoning menu
CATHEDRION_UNREAD_LAYOUT(GatyaSlotButtonLayoutData);  // a slot button of the gacha; held by nothing
CATHEDRION_UNREAD_LAYOUT(TextLayoutData);             // a text block; held by nothing
CATHEDRION_UNREAD_LAYOUT(SkillCharaSelectLayoutData);     // the member choice of the skill menu
CATHEDRION_UNREAD_LAYOUT(WepSkillDescriptionLayoutData);  // a weapon skill's description
CATHEDRION_UNREAD_LAYOUT(SkillButtonLayoutData);          // a row of the skill menu
CATHEDRION_UNREAD_LAYOUT(NasuFontButtonLayoutData);       // the font button of the options

#undef CATHEDRION_UNREAD_LAYOUT

// The exploration menu and its two panels.
struct TansakuMenuLayoutData {
  TansakuResultData resultData;
  TansakuSetumeiData setumeiData;

  CATHEDRION_LAYOUT_FIELDS(resultData, setumeiData)
};

// The battle result: a member, a dropped item and a learnt skill.
struct BattleResultLayoutData {
  BattleResultCharaData charaData;
  BattleResultDropData dropData;
  BattleResultSkillData skillData;

  CATHEDRION_LAYOUT_FIELDS(charaData, dropData, skillData)
};

// One point of the warp map: its icon and where it stands.
struct WarpPointData {
  int iconID = 0;
  LayoutPoint icon_pos;

  CATHEDRION_POS_PROPERTIES(icon)
};

// The points of the warp map, as "iconID x y" triples.
struct WarpPointLayoutData {
  std::vector<WarpPointData> points;

  CATHEDRION_LAYOUT_FIELDS(points)
};

// The money of the labyrinth shop's header: its picture and its number.
struct HeaderLayoutData {
  LayoutPoint gold_ptn;
  LayoutPoint gold_num;

  CATHEDRION_LAYOUT_FIELDS(gold_ptn, gold_num)
};

// A result of the gacha: window, button, item window, separator, name and description rows.
struct GatyaResultLayoutData {
  LayoutRect win;
  LayoutRect btn;
  LayoutRect item_win;
  LayoutRect line;
  int name_y = 0;
  int description_y = 0;
  int description_margin_y = 0;

  CATHEDRION_LAYOUT_FIELDS(win, btn, item_win, line, name_y, description_y, description_margin_y)
};

}  // namespace cathedrion
