/*
 * Tests the lists, encyclopedia screens and skill helpers that the item menus share. The drawing
 * calls leave their tap keys in `sys_button_key`, and the list control reads a key back from
 * `joyTrg` and turns it into a row or a choice, so the tests look at either side of that exchange.
 * The encyclopedia tests open a monster first and then run control frames, because its model is
 * ready for drawing only after some of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/flow/battlers/monster_record.h"
#include "battle/stage/model_slots.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "labyrinth/services/theme_choice.h"
#include "menus/collections/cards.h"
#include "menus/collections/monsters.h"
#include "menus/items/drag_list.h"
#include "menus/items/item_list.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"
#include "support/game_fixture.h"
#include "ui/drag_flick.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class ItemKit : public GameTest {
 protected:
  bool Registered(int key) const { return game.sys_button_key[key].registered(); }

  // Three item cells of a list of four, keyed from `first_key`.
  void DrawItems(int first_key) {
    // Local, because the list draw can write the first item back through it; a call therefore
    // starts from 0 again.
    int start = 0;
    item_list_draw(game, 100, 100, 300, 60, 300, 64, items_, names_, start, 4, 3, 1, 0, 0,
                   list_draw::kItems, first_key);
  }

  std::array<int16_t, 4> items_{400, 401, 402, 403};
  std::array<std::u16string, 4> names_{};
};

TEST_F(ItemKit, AnAreaHeadingIsNamedOnlyWhenItHoldsAMonster) {
  // Section 0 with a seen monster, section 1 with an unseen one only, then a heading at the end.
  const std::vector<int16_t> list{-2, -1, 7, -3, -1, -4};
  struct Case {
    int row, max;
    bool named;
  };
  // The scan runs from the heading to the next heading or to `max`. From row 0 it passes the
  // unseen -1 and meets 7 in row 2, so the area is named. With a `max` of 2 it ends after row 1
  // and never meets it. Row 5 has nothing behind it.
  for (const Case& c : {Case{0, 6, true}, Case{3, 6, false}, Case{5, 6, false},
                        Case{0, 2, false}}) {  // the seen monster lies past the end
    EXPECT_EQ(zukan_list_kaihou_chk(game, list, c.row, c.max), c.named) << c.row << " " << c.max;
  }
}

TEST_F(ItemKit, TheBaseAreaOfASkillIsItsTypesOrTheUsersOwn) {
  // Member 2 stands in area 5. The front and back types ignore this and give 0 and 4, while the
  // self and neighbour types start from it.
  app.scr_hensu[var::kFormationSlot + 2] = 5;
  EXPECT_EQ(SkillTargetKijyunAreaGet(game, card_target::kBack, 2), 4);
  EXPECT_EQ(SkillTargetKijyunAreaGet(game, card_target::kFront, 2), 0);
  EXPECT_EQ(SkillTargetKijyunAreaGet(game, card_target::kSelf, 2), 5);
  EXPECT_EQ(SkillTargetKijyunAreaGet(game, card_target::kNeighbours, 2), 5);
  EXPECT_EQ(SkillTargetKijyunAreaGet(game, 99, 2), 0) << "a type past the table";
}

TEST_F(ItemKit, TheClippedListKeysItsItemsUnlessAnItemIsInUse) {
  DrawItems(KEY_DIR_14);
  for (const int key : {KEY_DIR_14, KEY_DIR_15, KEY_DIR_16}) EXPECT_TRUE(Registered(key)) << key;
  EXPECT_FALSE(Registered(KEY_DIR_17)) << "the cell past the list";

  app.mnuFlg |= layer::kItemUse;
  // Uses keys that the first draw did not touch. Keys 14 to 16 are still registered from before
  // and would hide the effect of the flag.
  DrawItems(KEY_DIR_20);
  EXPECT_FALSE(Registered(KEY_DIR_20));
  // Cleared again, so that in the next draw the negative key is the only reason for registering
  // nothing.
  app.mnuFlg &= ~layer::kItemUse;
  int start = 0;
  item_list_draw(game, 100, 100, 300, 60, 300, 64, items_, names_, start, 4, 3, 1, 0, 0,
                 list_draw::kItems, -1);
  EXPECT_FALSE(Registered(0)) << "a negative first key means no keys";
}

// While drag list 0 moves, the list is drawn from the item that the drag has brought first, and
// the caller is given that item.
TEST_F(ItemKit, TheClippedListTakesItsFirstItemFromAMovingDrag) {
  drag_button_init(game, 0, 1, 300, 64, 4, 2, 1, 0);
  // The drag's own index and the items added by the movement are summed: 1 + 1 = 2 becomes the
  // first item, both as the answer and in `start`.
  game.drag_set_flg[0] = 1;
  game.drag_btn_stat[0] = gesture::kDragging;
  game.drag_btn_idx[0] = 1;
  game.drag_btn_add_idx[0] = 1;
  int start = 0;
  EXPECT_EQ(item_list_draw(game, 100, 100, 300, 60, 300, 64, items_, names_, start, 2, 4, 1, 0, 0,
                           list_draw::kItems, KEY_DIR_14),
            2);
  EXPECT_EQ(start, 2);

  // The two indices keep their values, but without a moving gesture they are not used and the list
  // starts from `start` again.
  game.drag_btn_stat[0] = gesture::kNone;
  start = 0;
  EXPECT_EQ(item_list_draw(game, 100, 100, 300, 60, 300, 64, items_, names_, start, 2, 4, 1, 0, 0,
                           list_draw::kItems, KEY_DIR_14),
            0);
}

// A screen key on the row of the list's cursor chooses it; a key on any other row moves the cursor
// there, the row that the screen shows as chosen included.
TEST_F(ItemKit, AScreenKeyMovesToItsRowOrChoosesIt) {
  struct Case {
    int key, answer;
    bool chosen;
  };
  // The list starts at row 1, so key 2 answers row 3 and key 6 answers row 7. Row 7 is where
  // `itemIdx` stands, so it is chosen. Key 1 answers row 2, the row passed as shown, and still
  // only moves, because the comparison is with `itemIdx`.
  for (const Case& c :
       {Case{KEY_DIR_2, 3, false}, Case{KEY_DIR_1, 2, false}, Case{KEY_DIR_6, 7, true}}) {
    app.itemIdx = 7;
    app.joy = 0;
    // Holds nothing but the screen key, so a select bit found afterwards was added by the control
    // call.
    app.joyTrg = KeyBit(c.key);
    EXPECT_EQ(item_list_ctrl(game, 2, 1, 0, 8, false), c.answer) << c.key;
    EXPECT_EQ((app.joyTrg & _KEY_DIR_SELECT) != 0, c.chosen) << c.key;
  }
}

TEST_F(ItemKit, ThePagedGridTakesNoTapsWhileItSlidesOrASystemDialogIsOpen) {
  item_list_draw2(game, 100, 100, 360, 84, 396, 90, items_, names_, 0, 4, 3, 2, 0, 0,
                  grid_draw::kItems, 0, KEY_DIR_14);
  EXPECT_TRUE(Registered(KEY_DIR_16));
  EXPECT_FALSE(Registered(KEY_DIR_17));

  // A grid that is off its resting place registers nothing. Each draw in this test gets its own
  // range of keys, so earlier registrations cannot be mistaken for new ones.
  app.menu_pos_add_x = -200;
  item_list_draw2(game, 100, 100, 360, 84, 396, 90, items_, names_, 0, 4, 3, 2, 0, 0,
                  grid_draw::kItems, 0, KEY_DIR_20);
  EXPECT_FALSE(Registered(KEY_DIR_20));

  // The slide is put back to rest, which leaves the dialog as the only thing blocking the taps.
  app.menu_pos_add_x = 0;
  app.dialogFlg = 1;
  item_list_draw2(game, 100, 100, 360, 84, 396, 90, items_, names_, 0, 4, 3, 2, 0, 0,
                  grid_draw::kItems, 0, KEY_DIR_24);
  EXPECT_FALSE(Registered(KEY_DIR_24));

  app.dialogFlg = 0;
  app.titleBackDrawFlg = true;  // the option screen's own question
  item_list_draw2(game, 100, 100, 360, 84, 396, 90, items_, names_, 0, 4, 3, 2, 0, 0,
                  grid_draw::kItems, 0, KEY_DIR_28);
  EXPECT_TRUE(Registered(KEY_DIR_28)) << "the option screen's dialog is not this grid's";
}

TEST_F(ItemKit, TheOlderMapEncyclopediaCountsDownAndLeavesAsItCame) {
  app.zukan_jump_flg = 1;
  menu_zukan_map_init(game);
  const int depth = game.delegate_idx;
  EXPECT_EQ(app.genCnt, 3);
  // Runs two frames more than the counter needs, which shows that it stops at 0 and does not go
  // negative.
  for (int frame = 0; frame < 5; ++frame) menu_zukan_map_ctrl(game);
  EXPECT_EQ(app.genCnt, 0);
  menu_zukan_map_ret(game);
  EXPECT_EQ(game.delegate_idx, depth - 1);
  EXPECT_EQ(app.zukan_jump_flg, 0);
}

TEST_F(ItemKit, AModelThatTheViewTablesDoNotListIsShownFromTheUsualPlace) {
  const int monster = [] {
    // Negative entries in the order table are not monsters, so the first entry of 0 or more is
    // taken.
    for (const int entry : GDAT::mon_zukan_narabi_tbl2)
      if (entry >= 0) return static_cast<int>(entry);
    return 0;
  }();
  mon_zukan_set(game, monster);
  OnZukanButton(game, monster);
  // Overwritten after the monster is opened but before the control frames, since those read the
  // model number when they place the camera. A model that the table does not list gets its last
  // entry.
  app.monster_dat_tbl[0][monster_column::kModel] = 200;
  // Moved away from the expected place, so the position has to be written by the frames below.
  game._cam.x = game._cam.y = 0;
  for (int frame = 0; frame < 5 && !game.zukanModelDrawFlag; ++frame) menu_zukan_ctrl(game);
  EXPECT_TRUE(game.zukanModelDrawFlag);
  EXPECT_FLOAT_EQ(game._cam.x, GDAT::zukan_mon_cam_tbl.back().x);
  EXPECT_FLOAT_EQ(game._cam.y, GDAT::zukan_mon_cam_tbl.back().y);
}

TEST_F(ItemKit, ABorrowedCardListStillChangesThemeByItsTabs) {
  deck_card_list_init(game);
  ASSERT_EQ(game.listData.have_item_list[0], 0);
  app.joyOldOffTrg = _KEY_DIR_21;  // the second theme's tab
  menu_card_collection_ctrl(game);
  EXPECT_EQ(app.selTab, 1);
  // The list was rebuilt for the second theme, whose first card is 70, and the deck's list mode
  // survives the change.
  EXPECT_EQ(game.listData.have_item_list[0], 70);
  EXPECT_EQ(game.card_list_mode, CardMenuData::LIST_MODE_DECK);
}

// Releasing an encyclopedia view gives up its model, its texture slot and the kept texture names,
// and asks for what is no longer used to be unloaded.
TEST_F(ItemKit, ReleasingAnEncyclopediaViewGivesUpItsModelAndTexture) {
  const int monster = [] {
    for (const int entry : GDAT::mon_zukan_narabi_tbl2)
      if (entry >= 0) return static_cast<int>(entry);
    return 0;
  }();
  mon_zukan_set(game, monster);
  OnZukanButton(game, monster);
  // Loading takes some frames. The loop ends as soon as the model may be drawn, and the limit
  // keeps a model that never loads from hanging the test.
  for (int frame = 0; frame < 5 && !game.zukanModelDrawFlag; ++frame) menu_zukan_ctrl(game);
  ASSERT_TRUE(IsModelLoaded(game, model_slot::kFirstEnemy));
  // Cleared after loading, so that a request seen later comes from the release and not from
  // opening the view.
  game.res_unload_req_flg = false;
  game.keep_read_tex_name[0] = "kept";
  ASSERT_TRUE(game.isTexLoadSuccess[kFirstEnemyTexture]);
  otomon_img_del(game, 0);
  EXPECT_TRUE(game.res_unload_req_flg);
  EXPECT_TRUE(game.keep_read_tex_name[0].empty());
  EXPECT_TRUE(game.cobj_tex_del_flg[kFirstEnemyTexture]);
  EXPECT_TRUE(game.cobj_data_del_flg[model_slot::kFirstEnemy]) << "marked for deletion";
}

}  // namespace
}  // namespace cathedrion
