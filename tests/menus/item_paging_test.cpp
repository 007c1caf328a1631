/*
 * Tests how item lists slide from page to page, what they contain, and how using an item begins
 * and ends. A slide is started by setting `menu_pos_spd_x` and then advanced by calling its
 * control function until it answers true, and only then do the page and cursor change. Item use
 * leaves its state in `use_item_num`, `item_use_mode` and a bit of `mnuFlg`, which
 * `MenuItemUseRet` puts back.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/battlers/character_queries.h"
#include "economy/inventory.h"
#include "menus/items/descriptions.h"
#include "menus/items/equipment.h"
#include "menus/items/item_menus.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/vocabulary/variables.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using ItemPaging = GameTest;

// 40 % of what is left each frame, at most 100 px, until it is within 10 px of a screen width.
TEST_F(ItemPaging, ASlideEasesOverAScreenWidthAndThenMovesThePage) {
  menu_flick_init(game);
  app.menu_pos_spd_x = -1;
  int page = 14;
  int frames = 0;
  int previous = 0;
  // Only calls that answer false are counted; the one that completes the slide adds the page size,
  // 14 + 7 = 21, and resets offset and speed. With 200 px left a step is 80, while with 500 left
  // the 40 % would be 200 and is cut to 100.
  while (!menu_flick_ctrl(game, page, 7)) {
    ++frames;
    // Stops the test if the slide never comes to an end.
    ASSERT_LT(frames, 200);
    EXPECT_LE(previous - app.menu_pos_add_x, 100);
    previous = app.menu_pos_add_x;
  }
  EXPECT_EQ(frames, 15);
  EXPECT_EQ(page, 21);
  EXPECT_EQ(app.menu_pos_add_x, 0);
  EXPECT_EQ(app.menu_pos_spd_x, 0);
}

TEST_F(ItemPaging, AWrappingSlideLandsOnItsJumpRowAndKeepsTheCursorInTheList) {
  menu_flick_init(game);
  app.have_item_list_max = 10;
  app.itemIdxSta = 7;
  app.itemIdx = 9;
  app.menu_pos_spd_x = -1;
  // A jump row replaces the usual step of one page. The list would otherwise move to 7 + 7 = 14,
  // past its ten rows. The row is used once and goes back to -1.
  app.menu_flick_jump_idx = 0;
  while (!menu_flic_itemIdx_ctrl(game, 7)) {
  }
  EXPECT_EQ(app.itemIdxSta, 0);
  EXPECT_EQ(app.itemIdx, 0);
  EXPECT_EQ(app.menu_flick_jump_idx, -1);

  // No jump row this time, so the first row moves from 0 to 7. The cursor would go from 5 to 12
  // and is held at the last row, 9.
  app.itemIdxSta = 0;
  app.itemIdx = 5;
  app.menu_pos_spd_x = -1;
  while (!menu_flic_itemIdx_ctrl(game, 7)) {
  }
  EXPECT_EQ(app.itemIdxSta, 7);
  EXPECT_EQ(app.itemIdx, 9) << "row 12 lies past the list";
}

TEST_F(ItemPaging, TheOlderItemListsTakeOrdinaryOrEventItems) {
  game_data_init(game);
  item_add(game, 3, 1, false);
  item_add(game, 7, 2, false);
  // The last argument makes it an event item. These are listed 400 higher, so 0 and 101 appear
  // below as 400 and 501.
  item_add(game, 0, 1, true);
  item_add(game, 101, 1, true);
  app.player_max = 1;
  const int wearer = GetCharaID(game, 0);
  SetCharaAcc(game, wearer, 0, 12);

  app.shousaiDrawFlg = true;
  set_item_list(game, 3);
  EXPECT_FALSE(app.shousaiDrawFlg);
  ASSERT_GE(app.have_item_list_max, 3);
  EXPECT_EQ(app.have_item_list[0], 3);
  EXPECT_EQ(app.shop_item_list[1], 7);
  // Worn accessories close the list with one row for each player. With one player the index comes
  // to `last` itself.
  const int last = app.have_item_list_max - 1;
  EXPECT_EQ(app.have_item_list[last - app.player_max + 1], worn_marker::kFirst);
  EXPECT_EQ(app.shop_item_list[last - app.player_max + 1], 12);

  set_item_list(game, 4);
  ASSERT_EQ(app.have_item_list_max, 2);
  EXPECT_EQ(app.shop_item_list[0], 400);
  EXPECT_EQ(app.shop_item_list[1], 501);

  // Kinds 3 and 4 fill the list, but kind 1 only empties it: the detail flag is cleared by kind 3
  // and left set here.
  app.shousaiDrawFlg = true;
  set_item_list(game, 1);
  EXPECT_EQ(app.have_item_list_max, 0);
  EXPECT_TRUE(app.shousaiDrawFlg);
}

TEST_F(ItemPaging, OwnedRecordsAreWornFromTheirFirstWornNumber) {
  // Worn weapons begin at 180 and worn armour at 210, so the number just below each is the last
  // that counts as merely owned.
  EXPECT_TRUE(GetHaveWeaponData(game, 180).soubiFlag);
  EXPECT_FALSE(GetHaveWeaponData(game, 179).soubiFlag);
  EXPECT_EQ(GetHaveWeaponData(game, 179).itemListID, 179);
  EXPECT_TRUE(GetHaveArmorData(210).soubiFlag);
  EXPECT_FALSE(GetHaveArmorData(209).soubiFlag);
  EXPECT_EQ(GetShopArmorData(61, 0).itemListID, 1);
  EXPECT_EQ(GetShopArmorData(-1, 0).itemListID, -1);
  EXPECT_EQ(GetWeaponName(400, 0), GetItemName(400));
  // Level 0 adds nothing to the name; a higher level is appended as a full-width plus and digit.
  EXPECT_EQ(GetWeaponName(400, 3), GetItemName(400) + u"＋３");
  EXPECT_TRUE(IsAce(399));
  EXPECT_FALSE(IsAce(400));
}

TEST_F(ItemPaging, AnItemUseThatEndsAsksStillRequestedEffectsToGo) {
  app.use_item_num = 5;
  app.item_use_mode = 1;
  // Two bits are set to show that the return clears 0x80 alone and leaves the other menu's 0x4
  // standing.
  app.mnuFlg = 0x80 | 0x4;
  game.req_efe_idx = 2;
  MenuItemUseRet(game);
  EXPECT_EQ(app.use_item_num, -1);
  EXPECT_EQ(app.item_use_mode, 0);
  EXPECT_EQ(app.mnuFlg, 0x4);
  EXPECT_TRUE(game.menuEfeAllDestroyFlg);
  EXPECT_TRUE(app.cptDrw & 2);
}

TEST_F(ItemPaging, ItemAndCardNumbersFarOutsideTheTablesReadAsNothing) {
  // The answer is one empty line and not an empty vector, so a caller can still read the first
  // line.
  EXPECT_EQ(GetItemDescription(game, -401), std::vector<std::u16string>{u""});
  EXPECT_EQ(GetItemDescription(game, 100000), std::vector<std::u16string>{u""});
  EXPECT_EQ(GetSkillName(-1), u"");
  EXPECT_EQ(GetSkillDescription(game, -1), std::vector<std::u16string>{u""});
}

TEST_F(ItemPaging, AStrengtheningUseAsksForTheShownMemberAndATimedTicketIsRefused) {
  game_data_init(game);
  app.player_max = 1;
  app.isMenuKyouka = true;
  app.show_chr = 0;
  item_add(game, 0, 2, false);
  app.mnuFlg = 0;
  menu_use_item(game, 0);
  EXPECT_EQ(app.item_use_mode, 1) << "an item whose use kind is not 1 goes on a member";
  EXPECT_EQ(app.mnuFlg, 0x80);
  EXPECT_EQ(app.use_item_num, 0);
  EXPECT_EQ(app.useKyoukaNum, 1);
  EXPECT_EQ(app.max_use_mode, 0);

  // Puts `use_item_num` back to -1. Without it the 0 from the first use would remain, and the
  // check that the next call uses nothing could not hold.
  MenuItemUseRet(game);
  app.isMenuKyouka = false;
  menu_use_item(game, 0);
  EXPECT_EQ(app.use_item_num, -1) << "nothing of this game is used from the menu";

  item_add(game, 502, 1, false);
  // The ticket is owned, but while another timed item runs it is refused with a message and
  // `use_item_num` stays at -1.
  app.scr_hensu[var::kTimedItemActive] = 1;
  menu_use_item(game, 502);
  EXPECT_EQ(app.diaStr, u"現在使用できません！");
  EXPECT_EQ(app.use_item_num, -1);
}

}  // namespace
}  // namespace cathedrion
