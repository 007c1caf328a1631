#include "ui/text_entry.h"

#include <string>
#include <utility>

#include "engine/graphics/input_field.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/game_fixture.h"
#include "ui/date_drop_down.h"
#include "ui/ui_object.h"

namespace cathedrion {
namespace {

class NameEntry : public GameTest {
 protected:
  NameEntry() {
    TextInput::Init(game, u"セイル");
    TextInput::Mode(game, TextInput::kEdit);
  }

  void Retype(const std::u16string& text) {
    TextInput::OnInputField(game);
    Step();
    engine_->input().Type(std::u16string(12, u'\b') + text + u"\n");
    Step(2);
  }
};

TEST_F(NameEntry, MendsAFinishedEntry) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"あいうえおかき", u"あいうえお"}, {u"", u"セイル"}, {u"abcde\u0301f", u"abcde\u0301"}};
  for (const auto& [typed, kept] : cases) {
    TextInput::EndFlag(game, false);
    Retype(typed);
    EXPECT_EQ(TextInput::InputText(game), kept);
    EXPECT_TRUE(TextInput::EndFlag(game));
  }
}

// The field tells the component that an edit has ended only through the template's bindings.
TEST_F(NameEntry, HearsTheEndOfAnEditOnlyThroughTheTemplate) {
  TextInput::Delete(game);
  const engine::Template unbound("TextInputMenu", *engine::Data::Parse(R"({
    "components": [{"type": "TextInput"}],
    "children": [{"name": "InputField", "components": [{"type": "InputField"}]}]})"));
  game.text_input = engine::Instantiate(unbound)->Get<TextInput>();
  TextInput::DefaultText(game, u"セイル");
  TextInput::Mode(game, TextInput::kEdit);
  Retype(u"");
  EXPECT_EQ(TextInput::InputText(game), u"");
  EXPECT_FALSE(TextInput::EndFlag(game));
}

TEST_F(NameEntry, HoldsTheNameAtFiveCharactersWhileItIsTyped) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"ABCDEFGH", u"ABCDE"},
      {u"abcd\U0001F600x", u"abcd\U0001F600"},
      {u"abcde\u0301f", u"abcde\u0301"},
      {u"abcde\U0001F600", u"abcde"}};
  for (const auto& [typed, shown] : cases) {
    TextInput::OnInputField(game);
    Step();
    engine_->input().Type(std::u16string(12, u'\b') + typed);
    Step(2);
    EXPECT_TRUE(engine::IsTextEntryOn());
    EXPECT_EQ(TextInput::InputText(game), shown);
  }
}

TEST_F(NameEntry, TakesTheKeyboardOnlyWhileItIsEdited) {
  TextInput::OnInputField(game);
  EXPECT_TRUE(engine::IsTextEntryOn());
  TextInput::Mode(game, TextInput::kConfirm);
  Retype(u"x");
  EXPECT_FALSE(engine::IsTextEntryOn());
  EXPECT_EQ(TextInput::InputText(game), u"セイル");
}

// Locking the field for the confirm step leaves the end of the edit to the field itself, which
// takes nothing typed after the lock.
TEST_F(NameEntry, ALockedFieldEndsItsOwnEditAndTakesNoMoreTyping) {
  TextInput::OnInputField(game);
  Step();
  engine_->input().Type(u"ab");
  TextInput::Mode(game, TextInput::kConfirm);
  EXPECT_FALSE(TextInput::EndFlag(game));
  Step();
  EXPECT_FALSE(engine::IsTextEntryOn());
  EXPECT_EQ(TextInput::InputText(game), u"セイル");

  TextInput::Mode(game, TextInput::kEdit);
  TextInput::OnInputField(game);
  TextInput::Delete(game);
  Step();
  EXPECT_FALSE(engine::IsTextEntryOn());
}

TEST_F(NameEntry, ReplacesWhatTheFontLacks) {
  TextInput::CheckString(game, u"あ\U0001F600");
  EXPECT_EQ(TextInput::InputText(game), u"あ？？");
}

// Taking the keyboard away ends the edit, which mends the entry like any other end.
TEST_F(NameEntry, TakingTheKeyboardAwayEndsTheEdit) {
  TextInput::EndFlag(game, false);
  TextInput::OnInputField(game);
  Step();
  engine_->input().Type(std::u16string(12, u'\b') + u"あいうえおかき");
  Step();
  TextInput::OffInputField(game);
  Step();
  EXPECT_FALSE(engine::IsTextEntryOn());
  EXPECT_EQ(TextInput::InputText(game), u"あいうえお");
  EXPECT_TRUE(TextInput::EndFlag(game));
}

// The field's font comes back at once when it is reloaded, and the field ignores changes meanwhile.
TEST_F(NameEntry, ReloadingTheFontEndsInOneStep) {
  auto* field = TextInput::Object(game)->GetInTree<engine::InputField>(true);
  ASSERT_NE(field, nullptr);
  field->font = nullptr;
  engine::Task reload = TextInput::InputInstance(game)->LoadTextAsync();
  EXPECT_TRUE(reload.Step());
  EXPECT_NE(field->font, nullptr);
  TextInput::InputInstance(game)->OnValueChanged();
  EXPECT_EQ(TextInput::InputText(game), u"セイル");
}

using DatePicker = GameTest;

TEST_F(DatePicker, KeepsTheDayOnlyWhileItsMonthHasIt) {
  DropDown::Init(game, Define::DropDownMax, true);
  DropDown::Mode(game, DropDown::kUsable);
  Step();
  DropDown::DaysReset(game, 1, 30);
  DropDown::OnDropDown(game, Define::MonthMode);
  EXPECT_TRUE(DropDown::ListValueAddRequest(game, Define::MonthMode, 1));
  EXPECT_EQ(DropDown::Day(game), 30);
  Step();
  EXPECT_EQ(DropDown::Month(game), 2);
  EXPECT_EQ(DropDown::Day(game), 0);
  DropDown::OffDropDown(game, Define::MonthMode);
  EXPECT_FALSE(DropDown::GetOpen(game, Define::MonthMode));
  DropDown::Delete(game);
  EXPECT_EQ(DropDown::Month(game), 0);
}

// A change asked of a picker before its first frame is dropped when it starts.
TEST_F(DatePicker, DropsAChangeAskedBeforeItsFirstFrame) {
  DropDown::Init(game, Define::DropDownMax, true);
  DropDown::Mode(game, DropDown::kUsable);
  const int month = DropDown::Month(game);
  DropDown::OnDropDown(game, Define::MonthMode);
  ASSERT_TRUE(DropDown::ListValueAddRequest(game, Define::MonthMode, 1));
  Step(2);
  EXPECT_EQ(DropDown::Month(game), month);
  DropDown::Delete(game);
}

// A template shows one of two objects by the game's language.
TEST_F(DatePicker, ATemplateCanHoldTheLanguageSwitch) {
  const engine::Template source("switch", engine::Data::Parse(R"({
    "components": [{"type": "SceneObjectActiveSetter", "JPN": "JPN", "ENG": "ENG"}],
    "children": [{"name": "JPN"}, {"name": "ENG"}]})")
                                              .value());
  for (const bool japan : {true, false}) {
    game.japan = japan;
    engine::SceneObject* made = engine::Instantiate(source);
    ASSERT_NE(made, nullptr);
    Step();
    EXPECT_EQ(made->transform().Find("JPN")->object().active(), japan);
    EXPECT_EQ(made->transform().Find("ENG")->object().active(), !japan);
    engine::Destroy(made);
  }
}

// Over the title, by touch alone: a tap opens the month list, whose rows are then found, so that
// it moves by steps and a tap on a row chooses that row.
TEST(DatePickerByTouch, ATapOpensAListWhoseRowsThenMoveAndChoose) {
  playtest::Driver driver;
  playtest::RunScript(driver, "until phase 7\nwait 30", "title");
  gameSystem& game = driver.game();
  DropDown::Init(game, Define::DropDownMax, true);
  // The first drawing layer, which every screen keeps on.
  uGUIObject::LayOnScreen(game, *DropDown::Object(game), game.gobj2d_tbl[1]->layer);
  DropDown::Mode(game, DropDown::kUsable);
  driver.Step();

  const engine::Rect box = DropDown::ObjectMonth(game)->Get<DropDownList>()->WorldBox();
  const int x = static_cast<int>(box.x + box.width / 2);
  const int rows_top = static_cast<int>(box.y + box.height);
  driver.Tap({x, static_cast<int>(box.y + box.height / 2)});
  ASSERT_TRUE(DropDown::GetOpen(game, Define::MonthMode));
  EXPECT_TRUE(DropDown::ListValueAddRequest(game, Define::MonthMode, 1));
  driver.Step(2);
  EXPECT_EQ(DropDown::Month(game), 1);

  // Scrolled by a row, so the third row in view is March.
  driver.Tap({x, rows_top + 2 * 48 + 24});
  EXPECT_EQ(DropDown::Month(game), 3);
  EXPECT_FALSE(DropDown::GetOpen(game, Define::MonthMode));
  DropDown::Delete(game);
}

}  // namespace
}  // namespace cathedrion
