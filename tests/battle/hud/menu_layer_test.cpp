/*
 * Checks which keys, texts and pictures the battle's menu and its pile lists put on the screen in
 * a given state. The tests write that state straight into the fields of app and game, draw one
 * piece through the fixture, and then ask Offers, Shows or the drawn shapes about the last frame.
 * Because a draw also registers the keys, a missing button is tested by its key as well as by its
 * label. The battle step in btl_pha decides much of what appears, so tests that change it must set
 * it again before they go on.
 */
#include "battle/hud/menu_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/pile_viewers.h"
#include "battle/hud/command_panel.h"
#include "battle/hud/draw_pass.h"
#include "data/text_store.h"
#include "hud_fixture.h"
#include "pictures/battle_hud.h"
#include "pictures/windows.h"
#include "support/drawn_shapes.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

class MenuLayerTest : public HudTest {
 protected:
  MenuLayerTest() {
    StartBattle();
    RunToCommand();
    app.btl_start_mov_wait = 0;
  }
};

TEST_F(MenuLayerTest, ALockedSlotHasNoKeyAndNoCardEvenWhenActiveOrMoving) {
  SetHand({kLockedSlot, 0});
  app.tefudaIdx = 0;
  Draw(BtlMenuDraw);
  EXPECT_FALSE(Offers(KEY_DIR_1));
  EXPECT_TRUE(Offers(KEY_DIR_2));

  // A slot in motion is drawn by other rules than one at rest, so the locked slot is tried again
  // with a slide under way.
  app.btl_ply_card_move_time[0] = 5;
  app.tefuda_card_flg[0] = card_flg::kSliding;
  Draw(BtlMenuDraw);
  EXPECT_FALSE(Offers(KEY_DIR_1));

  // The ordinary card in the second slot is enough to make the hand usable; with the locked slot
  // alone nothing is left to play.
  EXPECT_FALSE(IsUnusableAllCard(game));
  SetHand({kLockedSlot});
  EXPECT_TRUE(IsUnusableAllCard(game));
}

TEST_F(MenuLayerTest, ADefeatShowsTheDuePageOfHintsInPlaceOfTheCommands) {
  Draw(BtlMenuDraw);
  EXPECT_TRUE(Offers(KEY_DIR_0));

  app.btl_pha = BattleStep::kDefeat;
  // Page 3 shows entries 6 and 10 of the hints, but neither 0 nor 12. The command key KEY_DIR_0
  // gives way to KEY_DIR_5.
  app.scr_hensu[var::kGameOverHint] = 3;
  Draw(BtlMenuDraw);
  EXPECT_FALSE(Shows(ISTR::gameOverText[0]));
  EXPECT_TRUE(Shows(ISTR::gameOverText[6]));
  EXPECT_TRUE(Shows(ISTR::gameOverText[10]));
  EXPECT_FALSE(Shows(ISTR::gameOverText[12]));
  EXPECT_FALSE(Offers(KEY_DIR_0));
  EXPECT_TRUE(Offers(KEY_DIR_5));
}

// The combo counter, drawn over the lists, stands above the card window of the deck and graveyard
// lists: no pixel of its ink meets the window's frame or ground.
TEST_F(MenuLayerTest, TheComboCounterStandsClearOfThePileListsCardWindow) {
  // The fixture loads sets 0 and 1, but this test needs the pictures of all nine. The path is put
  // back at once, so that later writes go to the game's own folder.
  const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
  for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
  game.mem_path = records;
  constexpr std::array kWindow = {
      ptn::kWindowTopLeft,    ptn::kWindowTop,    ptn::kWindowTopRight,
      ptn::kWindowLeft,       ptn::kWindowGround, ptn::kWindowRight,
      ptn::kWindowBottomLeft, ptn::kWindowBottom, ptn::kWindowBottomRight};
  for (const bool graveyard : {false, true}) {
    if (graveyard) {
      BtlBochiInit(game);
    } else {
      BtlDeckInit(game, false);
    }
    app.deckWindowFadeInTime = 0;  // as the battle's steps leave it once the list has come in
    // A combo of 1 has a single digit, so the counter consists of two shapes: its caption and that
    // digit.
    app.skl_combo_draw_num = 1;
    Draw(btl_main_draw);
    ASSERT_EQ(app.btl_pha, graveyard ? BattleStep::kGraveyardViewer : BattleStep::kDeckViewer);
    std::vector<DrawnShape> counter = ShapesOfPattern(game, ptn::kHitsCaption);
    ASSERT_EQ(counter.size(), 1u) << "the caption";
    std::vector<DrawnShape> window;
    for (const DrawnShape& shape : DrawnShapes(game)) {
      const int pattern = ShownPattern(game, shape);
      // Window pieces are known by their pattern. The digit is known by its place, within half a
      // pixel of (1066, 63), so moving the counter means changing these numbers too.
      if (std::ranges::find(kWindow, pattern) != kWindow.end()) {
        window.push_back(shape);
      } else if (pattern >= 0 && std::abs(shape.x - 1066) < 0.5f && std::abs(shape.y - 63) < 0.5f) {
        counter.push_back(shape);
      }
    }
    // Without these two checks, a digit that was not found or a window that was not drawn would
    // let the loops below pass with nothing compared.
    ASSERT_EQ(counter.size(), 2u) << "the caption and one digit";
    ASSERT_FALSE(window.empty());
    for (const DrawnShape& piece : counter) {
      // The ink's outermost columns and rows make a rectangle, and the window may have no ink
      // anywhere inside it. This is stricter than comparing pixel with pixel.
      const InkSpan columns = InkOf(game, piece);
      const InkRows rows = InkRowsOf(game, piece);
      for (const DrawnShape& shape : window) {
        EXPECT_FALSE(HasInkIn(game, shape, columns.left, rows.top, columns.right, rows.bottom))
            << (graveyard ? "graveyard" : "deck") << ": the counter's piece at (" << piece.x << ", "
            << piece.y << ") meets pattern " << ShownPattern(game, shape) << " at (" << shape.x
            << ", " << shape.y << ")";
      }
    }
    // The next list has to be opened from the command step, as the first one was.
    app.btl_pha = BattleStep::kCommand;
  }
}

// The graveyard list always has its decide button, the deck list only where a card is to be
// picked from it; neither while the list fades in or out.
TEST_F(MenuLayerTest, APileListHasItsDecideButtonOnlyWhereACardIsPicked) {
  const struct {
    void (*list)(gameSystem&);
    BattleStep step;
    int16_t fade_in, fade_out;
    bool button;
  } cases[] = {
      {SkillBochiDraw, BattleStep::kGraveyardSkillList, 0, 0, true},
      {SkillBochiDraw, BattleStep::kGraveyardSkillList, 4, 0, false},
      {SkillBochiDraw, BattleStep::kGraveyardSkillList, 0, 4, false},
      {BtlDeckDraw, BattleStep::kDeckSkillList, 0, 0, true},
      {BtlDeckDraw, BattleStep::kDeckSkillList, 0, 4, false},
      {BtlDeckDraw, BattleStep::kDeckViewer, 0, 0, false},
      {BtlDeckDraw, BattleStep::kGraveyardViewer, 0, 0, false},
  };
  // Rows that differ in one value show what decides: a fade of 4 in either direction removes the
  // button, and so does kDeckViewer in place of kDeckSkillList.
  for (const auto& c : cases) {
    app.btl_pha = c.step;
    app.deckWindowFadeInTime = c.fade_in;
    app.deckWindowFadeOutTime = c.fade_out;
    Draw(c.list);
    EXPECT_EQ(Offers(KEY_DIR_20), c.button) << static_cast<int>(c.step) << " " << c.fade_in;
    EXPECT_EQ(Shows(u"決定"), c.button) << static_cast<int>(c.step) << " " << c.fade_in;
  }
  app.deckWindowFadeInTime = app.deckWindowFadeOutTime = 0;
  app.btl_pha = BattleStep::kGraveyardSkillList;
  // The calls above drew the lists directly; this one shows that the menu layer reaches the
  // graveyard list by itself.
  Draw(BtlMenuDraw);
  EXPECT_TRUE(Offers(KEY_DIR_20));
}

// A dialog opened over the battle is drawn with the frame's keys until it closes.
TEST_F(MenuLayerTest, ADialogOverTheBattleReadsTheFramesKeysUntilItCloses) {
  dialog(game, u"使えません");
  game.isBtlDialog = true;
  app.joyTrg = 0;
  Draw(BtlMenuDraw);
  EXPECT_TRUE(Shows(u"使えません"));
  EXPECT_TRUE(game.isBtlDialog);
  // Clearing dialogFlg closes the dialog. The next draw still hands the frame's keys, 0x40, to
  // dialog_trg, then drops isBtlDialog and no longer shows the text.
  app.dialogFlg = 0;
  app.joyTrg = 0x40;
  Draw(BtlMenuDraw);
  EXPECT_EQ(game.dialog_trg, 0x40);
  EXPECT_FALSE(game.isBtlDialog);
  EXPECT_FALSE(Shows(u"使えません"));
}

}  // namespace
}  // namespace cathedrion
