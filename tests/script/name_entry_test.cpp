/*
 * Drives the name entry with key presses and taps and checks the step it reaches, the name it
 * stores and the state it leaves behind. It opens with -1 to choose a member first, or with a
 * member's number to edit that name directly. Editing leads on to a question, whose answer stores
 * the name or returns to editing. The last test closes the entry as a menu on the menu stack
 * instead.
 */
#include "data/name_texts.h"
#include "data/system_texts.h"
#include "draw2d/requests.h"
#include "menus/menu_layers.h"
#include "message_fixture.h"
#include "pictures/windows.h"
#include "script/messages/game_calls.h"
#include "script/messages/names.h"
#include "shell/party/belongings.h"
#include "shell/startup.h"
#include "support/drawn_shapes.h"
#include "ui/menu_stack.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

class NameEntryTest : public MessageTest {
 protected:
  NameEntryTest() {
    screen = [this] {
      // The control runs only while the entry exists, so frames after it closes do not touch it.
      if (TextInput::IsInstanceCreate(game)) name_input_ctrl(game, name_entry::kFromScript);
      cock_disp(game);
    };
  }

  int Step() { return TextInput::Mode(game); }
  // Closing has to undo what opening set up and leave the finished result for the script; one
  // leftover among these makes it false.
  bool Closed() {
    return !TextInput::IsInstanceCreate(game) && (app.cptDrw & layer::kNameEntry) == 0 &&
           app.scr_hensu[var::kFunctionResult] == game_call::kFinished &&
           app.scr_hensu[var::kFunctionRequest] == 0 &&
           !(game.eventSystem && game.eventSystem->active());
  }
  // The result is zeroed and the request set before the entry starts, so the values Closed() looks
  // for must come from the entry itself.
  void Open(int chr) {
    app.scr_hensu[var::kFunctionResult] = 0;
    app.scr_hensu[var::kFunctionRequest] = game_function::kNameEntry;
    name_input_init(game, chr);
    // What the phase machine's tail makes of the label asked for.
    _setSoftLabel(game, 0, GDAT::sftKeyTbl[app.sftKeyChg], app.sftKeyChg);
    Frames(2);
    WakeKeys();
  }
};

TEST_F(NameEntryTest, BackInTheChoiceClosesTheEntry) {
  Open(-1);
  ASSERT_EQ(Step(), TextInput::kChooseCharacter);
  Hit(engine::Key::kEscape);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 0);
}

// Back from a member picked in the choice goes one step up and drops the typed text; the copied
// name table shows that nothing was stored.
TEST_F(NameEntryTest, BackWhileEditingAChosenMemberReturnsToTheChoice) {
  const auto names = app.ply_name_tbl;
  Open(-1);
  Hit(engine::Key::kReturn);
  ASSERT_EQ(Step(), TextInput::kEdit);
  EXPECT_EQ(app.selPos, 1);
  TextInput::DefaultText(game, u"ミラ");
  Hit(engine::Key::kEscape);
  EXPECT_EQ(Step(), TextInput::kChooseCharacter);
  EXPECT_EQ(app.ply_name_tbl, names);
  EXPECT_TRUE(TextInput::IsInstanceCreate(game));
}

TEST_F(NameEntryTest, AnUnacceptableNameRaisesTheNoticeAndBackTakesItDown) {
  Open(0);
  ASSERT_EQ(Step(), TextInput::kEdit);
  TextInput::DefaultText(game, u"　");
  // The name is a lone full-width space. Back tries to accept it, so the notice rises and the step
  // stays at editing; the next Back only lowers the notice.
  Hit(engine::Key::kEscape);
  EXPECT_TRUE(app.nameErr);
  EXPECT_EQ(Step(), TextInput::kEdit);
  Frames(2);
  EXPECT_FALSE(TextInput::Active(game)) << "the field stays hidden under the notice";
  Hit(engine::Key::kEscape);
  EXPECT_FALSE(app.nameErr);
  EXPECT_TRUE(TextInput::Active(game));
  TextInput::DefaultText(game, u"ミラ");
  Hit(engine::Key::kEscape);
  EXPECT_EQ(Step(), TextInput::kConfirm) << "a given member goes on to the question";
}

TEST_F(NameEntryTest, KeysMoveBetweenFieldAndButtonAndAnswer) {
  app.sys_save[sys::kKeyCursor] = 1;
  Open(0);
  TextInput::DefaultText(game, u"ミラ");
  ASSERT_EQ(app.selPos, 0);
  Hit(engine::Key::kDown);
  EXPECT_EQ(app.selPos, 1);
  Hit(engine::Key::kUp);
  EXPECT_EQ(app.selPos, 0);
  Hit(engine::Key::kDown);
  Hit(engine::Key::kReturn);
  ASSERT_EQ(Step(), TextInput::kConfirm);
  // 0 is the cancel answer and the question starts on it, so Return pressed straight away goes
  // back to editing.
  EXPECT_EQ(app.selAsk, 0);
  Hit(engine::Key::kReturn);
  EXPECT_EQ(Step(), TextInput::kEdit) << "select on cancel";
  Hit(engine::Key::kReturn);
  ASSERT_EQ(Step(), TextInput::kConfirm);
  Hit(engine::Key::kRight);
  EXPECT_EQ(app.selAsk, 1);
  Hit(engine::Key::kLeft);
  EXPECT_EQ(app.selAsk, 0);
  Hit(engine::Key::kEscape);
  EXPECT_EQ(Step(), TextInput::kEdit);
}

TEST_F(NameEntryTest, TheCancelButtonReturnsToEditingOnTheDecideButton) {
  Open(0);
  TextInput::DefaultText(game, u"ミラ");
  Tap(372, 563);
  ASSERT_EQ(Step(), TextInput::kConfirm);
  Tap(282, 563);
  EXPECT_EQ(Step(), TextInput::kEdit);
  // Answer 1 accepts. If the cursor stood on 0, the Return below would cancel rather than store
  // the name.
  EXPECT_EQ(app.selAsk, 1);
  Tap(372, 563);
  WakeKeys();
  Hit(engine::Key::kReturn);
  EXPECT_EQ(app.ply_name_tbl[0], u"ミラ");
  EXPECT_TRUE(Closed());
}

TEST_F(NameEntryTest, ADisabledDecideButtonTakesNoTap) {
  Open(0);
  TextInput::DefaultText(game, u"a//b");
  Frames(2);
  Tap(372, 563);
  EXPECT_EQ(Step(), TextInput::kEdit);
}

TEST_F(NameEntryTest, ALoadingPortraitShowsANotice) {
  screen = [this] {
    game.menu_stat_img_set_flg = 20;
    MenuBupAndLoadWaitDraw(game, 0, 805, 302, false);
  };
  Frames(1);
  const auto corners = ShapesOfPattern(game, ptn::kPanelTopLeft);
  ASSERT_EQ(corners.size(), 1u);
  // The panel is 200 wide around the 805 passed in, from 705 to 905, and its top lies 8 above the
  // 302 passed in.
  EXPECT_FLOAT_EQ(corners[0].x, 705 + game.screen_ofx);
  EXPECT_FLOAT_EQ(corners[0].y, 294);
  EXPECT_EQ(ShapesOfPattern(game, ptn::kPanelBottomRight)[0].x + 15, 905 + game.screen_ofx);
  for (const auto& shape : DrawnShapes(game)) {
    EXPECT_LE(shape.height, 36) << "no portrait while it loads";
  }
}

TEST_F(NameEntryTest, AnEpithetIsEarnedByItsCondition) {
  for (int chr = 0; chr < 3; ++chr) {
    const VariableGate gate = GDAT::shougouNameJyoukenTbl[chr][0];
    // One below the minimum earns nothing and the minimum itself earns epithet 1, so the bound is
    // inclusive.
    app.scr_hensu[gate.variable] = static_cast<int16_t>(gate.minimum - 1);
    EXPECT_EQ(shougouIdxGet(game, chr), 0) << chr;
    app.scr_hensu[gate.variable] = gate.minimum;
    EXPECT_EQ(shougouIdxGet(game, chr), 1) << chr;
  }
  EXPECT_EQ(shougouIdxGet(game, 3), 0) << "a member without epithets";
  EXPECT_EQ(shougouIdxGet(game, -1), 0);
}

TEST_F(NameEntryTest, TheCursorChoosesTheMemberToName) {
  app.ply_name_tbl[1] = u"ルカ";
  for (int place = 0; place < 3; ++place) {
    // Order and formation are made the same, so one step right from member 0 lands on member 1,
    // whose name the field must then show.
    app.scr_hensu[var::kPartyOrder + place] = static_cast<int16_t>(place);
    app.scr_hensu[var::kFormation + place] = static_cast<int16_t>(place);
  }
  Open(-1);
  ASSERT_EQ(app.show_chr, 0);
  Hit(engine::Key::kRight);
  EXPECT_EQ(app.show_chr, app.scr_hensu[var::kPartyOrder + 1]);
  Hit(engine::Key::kReturn);
  ASSERT_EQ(Step(), TextInput::kEdit);
  EXPECT_EQ(TextInput::DefaultText(game), get_chr_name(game, app.show_chr));
}

TEST_F(NameEntryTest, ClosingTheMenuEntryTakesItOffTheStack) {
  menu_work_init(game);
  add_menu(game, menu_name_input_ctrl, menu_name_input_draw, menu_name_input_ret);
  // Two entries go on the stack, so closing one must leave a delegate_idx of 1 rather than empty
  // it.
  add_menu(game, menu_name_input_ctrl, menu_name_input_draw, menu_name_input_ret);
  TextInput::Init(game, u"ミラ");
  if (game.eventSystem) game.eventSystem->SetActive(true);
  app.sftKeyChg2 = 5;
  app.not_flip_cnt = 0;
  menu_name_input_ret(game);
  EXPECT_EQ(game.delegate_idx, 1);
  EXPECT_EQ(app.sftKeyChg2, 0);
  EXPECT_EQ(app.sftKeyChg, 2);
  EXPECT_EQ(app.not_flip_cnt, 1);
  EXPECT_FALSE(TextInput::IsInstanceCreate(game));
  EXPECT_FALSE(game.eventSystem && game.eventSystem->active());
}

}  // namespace
}  // namespace cathedrion
