/*
 * Checks the secret room from three sides: what a purchase unlocks, what is stored, and what the
 * menu draws and answers to. Purchases are judged by clearing the card and relic flags, calling
 * BuyHimitu and reading the same flags back. The menu tests put the shared game and app state in
 * place by hand, run one control or draw call, and then inspect the glyphs and soft keys it
 * registered. Because everything goes through that shared state, it must be set before the call
 * and cleared between cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/economy_texts.h"
#include "data/gacha_tables.h"
#include "draw2d/draw_fixture.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "economy/secret_room.h"
#include "platform/device/services.h"
#include "platform/files/records.h"
#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "shell/party/new_game.h"
#include "ui/chart_numbers.h"

namespace cathedrion {
namespace {

// Points the records at the test's own memory path before game_data_init runs, so that settings
// written by a test go there. The value -1 in kChartsShown means that no chart is up, which leaves
// the menu free to answer its keys.
class SecretRoom : public DrawTest {
 protected:
  SecretRoom() {
    game.mem_path = Binding::get_mem_path();
    game_data_init(game);
    app.scr_hensu[var::kChartsShown] = -1;
  }

  // The owned flags of every card and relic that a box or the quest offers hold.
  std::vector<int> Owned() {
    // Flags are listed by table position, not by distinct prize: a card that stands in two boxes
    // gives two entries. The order is fixed by the tables, so two results can be compared element
    // by element. Prizes of other types than 0 and 1 have no flag and are skipped.
    std::vector<int> owned;
    for (const auto& box : GDAT::gatya_box_table)
      for (const auto& prize : box) {
        if (prize.type == 0) owned.push_back(GetCardFlag(game, prize.item) ? 1 : 0);
        if (prize.type == 1) owned.push_back(GetHihouFlag(game, prize.item) != 0 ? 1 : 0);
      }
    for (const int relic : GDAT::questHihouTbl) owned.push_back(GetHihouFlag(game, relic) != 0);
    return owned;
  }

  // Clears exactly the flags that Owned reads. The two must walk the same tables, or a flag left
  // over from an earlier purchase would show up in the next comparison.
  void ClearOwned() {
    for (const auto& box : GDAT::gatya_box_table)
      for (const auto& prize : box) {
        if (prize.type == 0) SetCardFlag(game, prize.item, false);
        if (prize.type == 1) SetHihouFlag(game, prize.item, false);
      }
    for (const int relic : GDAT::questHihouTbl) SetHihouFlag(game, relic, false);
  }

  // Joins the requested characters in the order of font_str_req_dict, so a label can be searched
  // for as one run of text.
  std::u16string Drawn() const {
    std::u16string drawn;
    for (const int i : game.font_str_req_dict) drawn += game.str_req[i].c;
    return drawn;
  }
};

TEST_F(SecretRoom, OnlyTheBoostsWithSeveralLabelsCanBeSwitched) {
  for (int id = 0; id < HimituMenuData::HIMITU_MAX; ++id) {
    const bool switchable = id <= 6 || (id >= 8 && id <= 10);
    EXPECT_EQ(CanHimituChangeValue(id), switchable) << id;
  }
}

TEST_F(SecretRoom, APackOwnsTheHighRanksOfItsThemeAndNothingElse) {
  for (int theme = 0; theme < 5; ++theme) {
    ClearOwned();
    BuyHimitu(game, HimituMenuData::HIMITU_PACK00 + theme, 0);
    for (int t = 0; t < 5; ++t) {
      const auto& box = GDAT::gatya_box_table[t];
      for (int idx = 0; idx < static_cast<int>(box.size()); ++idx) {
        const auto& prize = box[idx];
        if (prize.type > 1) continue;
        const bool owned =
            prize.type == 0 ? GetCardFlag(game, prize.item) : GetHihouFlag(game, prize.item) != 0;
        // A prize may stand in more than one box; a high rank of the bought theme is owned.
        if (t == theme && GetGatyaItemRank(t, idx) >= 3) {
          EXPECT_TRUE(owned) << theme << " " << idx;
        }
      }
    }
  }
  // No pack owns a prize ranked below 3 that is in no other pack's high ranks.
  ClearOwned();
  // With every pack bought, the owned entries may not outnumber the high-ranked ones. Both sums
  // count box entries, so a high rank that stands in two boxes counts twice on either side.
  for (int theme = 0; theme < 5; ++theme) BuyHimitu(game, HimituMenuData::HIMITU_PACK00 + theme, 0);
  int high = 0;
  for (int t = 0; t < 5; ++t)
    for (int idx = 0; idx < static_cast<int>(GDAT::gatya_box_table[t].size()); ++idx)
      if (GDAT::gatya_box_table[t][idx].type <= 1 && GetGatyaItemRank(t, idx) >= 3) ++high;
  int owned = 0;
  for (const int o : Owned()) owned += o;
  EXPECT_GT(high, 0);
  EXPECT_LE(owned, high);
}

TEST_F(SecretRoom, OpeningEveryLabyrinthOwnsEachThemesDefaultsAndTheQuestRelicsTheirOffer) {
  ClearOwned();
  // The expected state is built by calling the default unlocks of each theme directly. It is then
  // wiped, so that the purchase has to produce the same flags on its own.
  for (int theme = 0; theme < 5; ++theme) {
    defaultUnLockCard(game, theme);
    defaultUnLockHihou(game, theme);
  }
  const std::vector<int> defaults = Owned();
  ClearOwned();
  BuyHimitu(game, HimituMenuData::HIMITU_DUNGEON_OPEN, 0);
  EXPECT_EQ(Owned(), defaults);

  ClearOwned();
  BuyHimitu(game, HimituMenuData::HIMITU_QUE_HIHOU, 0);
  for (const int relic : GDAT::questHihouTbl) EXPECT_NE(GetHihouFlag(game, relic), 0) << relic;

  // The boosts unlock nothing.
  ClearOwned();
  const std::vector<int> none = Owned();
  for (int id = 0; id < HimituMenuData::HIMITU_DUNGEON_OPEN; ++id) BuyHimitu(game, id, 1);
  EXPECT_EQ(Owned(), none);
}

TEST_F(SecretRoom, ValuesAndLevelsAreWrittenToTheSystemRecordAtOnce) {
  SetHimituValue(game, boost::kMana, 2);
  SetHimituLv(game, HimituMenuData::HIMITU_QUE_HIHOU, 1);
  // Reads record 0 back instead of asking the game, which shows that the setters stored their
  // values without a separate save. The byte at 303, next to the level that was set, has to stay
  // 0.
  std::array<int8_t, 356> stored{};
  ASSERT_GT(getRecord(game, 0, stored, 356), 0);
  EXPECT_EQ(stored[293], 2);
  EXPECT_EQ(stored[304], 1);
  EXPECT_EQ(stored[303], 0);
  EXPECT_EQ(GetHimituValue(game, boost::kMana), 2);
  EXPECT_EQ(GetHimituLv(game, HimituMenuData::HIMITU_QUE_HIHOU), 1);
}

TEST_F(SecretRoom, OnlyThePacksOfLaterThemesWaitForTheirBox) {
  for (int id = 0; id < HimituMenuData::HIMITU_MAX; ++id) {
    // Ids 12 to 15 belong to themes 1 to 4, hence id - 11: id 12 is open only when the box of
    // theme 1 is. Every other id is open from the start.
    const bool expected = id >= 12 && id <= 15 ? GetGatyaOpenFlag(game, id - 11) : true;
    EXPECT_EQ(GetHimituOpenFlag(game, id), expected) << id;
  }
}

TEST_F(SecretRoom, TheCountDialogShowsTheCountItsPriceAndItsControls) {
  kakin_dat_set(game, 9'999, false);
  menu_himitu_init(game);
  app.selGrp = HimituMenuData::GROUP_COUNT;
  app.selEqu = 3;
  app.dialogAniTime = 10;
  // The arrows that change the count disappear only when the key cursor is on and has moved to the
  // question, as in the last case.
  const struct {
    bool pad;
    int ask;
    bool arrows;
  } cases[] = {{false, 0, true}, {true, 0, true}, {true, 1, false}};
  for (const auto& c : cases) {
    app.sys_save[sys::kKeyCursor] = c.pad ? 1 : 0;
    app.selAsk = static_cast<int16_t>(c.ask);
    sys_key_work_init(game);
    StartFrame();
    himitu_dialog_draw(game);
    const std::u16string drawn = Drawn();
    EXPECT_NE(drawn.find(u"いくつ交換しますか？"), std::u16string::npos);
    // The count is drawn in full-width digits and the price in half-width ones, so the two
    // searches cannot match each other's text.
    EXPECT_NE(drawn.find(u"３"), std::u16string::npos);
    EXPECT_NE(drawn.find(u"900"), std::u16string::npos) << "price 300 times 3";
    EXPECT_NE(drawn.find(u"決　定"), std::u16string::npos);
    EXPECT_TRUE(game.sys_button_key[KEY_DIR_20].registered());
    EXPECT_EQ(game.sys_button_key[KEY_DIR_15].registered(), c.arrows) << c.pad << c.ask;
    EXPECT_EQ(game.sys_button_key[KEY_DIR_16].registered(), c.arrows) << c.pad << c.ask;
  }
}

// The explanation opens from the list's button, shows every line of the room's help over the
// darkened list, and closes on the decide key.
TEST_F(SecretRoom, TheExplanationShowsTheRoomsHelpUntilItIsDecided) {
  menu_himitu_init(game);
  app.joyOldOffTrg = HimituMenuData::SUB_KEY;
  menu_himitu_ctrl(game);
  // The key is released again, otherwise the control call after the drawing would not show that
  // the explanation stays open without input.
  app.joyOldOffTrg = 0;
  ASSERT_EQ(app.selGrp, HimituMenuData::GROUP_SUB);

  sys_key_work_init(game);
  StartFrame();
  menu_himitu_draw(game);
  const std::u16string drawn = Drawn();
  for (size_t line = 0; line < GDAT::himitu_setumei_tbl.size(); ++line) {
    std::u16string text(GDAT::himitu_setumei_tbl[line]);
    std::erase(text, u' ');  // spaces take no glyph
    EXPECT_NE(drawn.find(text), std::u16string::npos) << "line " << line;
  }
  EXPECT_TRUE(game.sys_button_key[KEY_DIR_20].registered());
  EXPECT_FALSE(game.sys_button_key[KEY_DIR_0].registered());

  menu_himitu_ctrl(game);
  EXPECT_EQ(app.selGrp, HimituMenuData::GROUP_SUB);
  app.joyOldOffTrg = HimituMenuData::OK_KEY;
  menu_himitu_ctrl(game);
  EXPECT_EQ(app.selGrp, HimituMenuData::GROUP_LIST);
}

}  // namespace
}  // namespace cathedrion
