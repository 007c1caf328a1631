/*
 * Exercises the pair of month and day drop-down lists behind the static DropDown calls: their
 * texts, day counts, stepping, highlighting, scrolling, font and arrows. Option 0 of each list is
 * a placeholder, so an option's index equals the month or day number. The tests set values with
 * DaysReset, open a list with OnDropDown, and look up its rows by name in the scene while it is
 * open. Init picks the language and can be called again to change it.
 */
#include "ui/date_drop_down.h"

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

// Builds both lists before each test and deletes them afterwards. They start in Japanese; tests
// that need English call Init again over the existing lists.
class DatePickerLists : public GameTest {
 protected:
  DatePickerLists() { DropDown::Init(game, Define::DropDownMax, true); }
  ~DatePickerLists() override { DropDown::Delete(game); }

  // Any value other than MonthMode selects the day list. The result is dereferenced unchecked, so
  // the lists must exist.
  DropDownList& List(int list) {
    engine::SceneObject* object =
        list == Define::MonthMode ? DropDown::ObjectMonth(game) : DropDown::ObjectDay(game);
    return *object->Get<DropDownList>();
  }
  // The row of an open list, found by its name.
  Toggle* Row(int list, const std::string& name) {
    // Rows exist only under an open list. A closed list or an unknown name gives nullptr, which is
    // why tests assert on a row before reading it.
    engine::Transform* open = List(list).OpenList();
    if (!open) return nullptr;
    engine::Transform* row = open->Find("Viewport/Content/" + name);
    return row ? row->object().Get<Toggle>() : nullptr;
  }
};

std::u16string Digits(int n) {
  std::u16string text;
  // Decimal digits are plain ASCII, so widening each char gives the right UTF-16 unit: 12 becomes
  // u"12".
  for (const char c : std::to_string(n)) text += static_cast<char16_t>(c);
  return text;
}

TEST_F(DatePickerLists, NameTheMonthsAndCountTheDaysOfALeapYear) {
  for (const bool japan : {true, false}) {
    DropDown::Init(game, Define::DropDownMax, japan);
    std::vector<std::u16string> months = {japan ? u"月" : u"mm"};
    const char16_t* names[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                               u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    // Japanese months are bare numbers and English ones short names. The names array starts at 0,
    // hence m - 1, while the options start with the placeholder.
    for (int m = 1; m <= 12; ++m) months.push_back(japan ? Digits(m) : names[m - 1]);
    EXPECT_EQ(List(Define::MonthMode).options, months) << japan;
    EXPECT_EQ(DropDown::Month(game), 0);

    // Month 0 means none chosen and offers the full 31 days. February has 29, as no year is known
    // to the lists.
    const std::pair<int, int> days[] = {{0, 31}, {1, 31}, {2, 29}, {4, 30}, {9, 30}, {12, 31}};
    for (const auto& [month, count] : days) {
      DropDown::DaysReset(game, month, 0);
      // DaysReset sets the values; the day options are checked only after DropDayReset has fitted
      // them to the month.
      DropDown::DropDayReset(game);
      const std::vector<std::u16string>& options = List(Define::DayMode).options;
      // One more than the day count, for the placeholder in front. The assertion stops the test
      // before front() and back() could touch an empty list.
      ASSERT_EQ(options.size(), static_cast<size_t>(count + 1)) << month;
      EXPECT_EQ(options.front(), japan ? u"日" : u"dd");
      EXPECT_EQ(options.back(), Digits(count)) << month;
    }
  }
  DropDown::DaysReset(game, 3, 30);
  DropDown::DropDayReset(game);
  EXPECT_EQ(DropDown::Day(game), 30);
  // Day 30 fits March but not the 29 days of February, so the reset drops the choice to 0 instead
  // of moving it to 29.
  List(Define::MonthMode).SetValue(2);
  DropDown::DropDayReset(game);
  EXPECT_EQ(DropDown::Day(game), 0);
  EXPECT_EQ(DropDown::ObjectMonth(game)->name, "Month");
  EXPECT_EQ(DropDown::ObjectDay(game)->name, "Day");
}

TEST_F(DatePickerLists, AskOnlyForChangesThatStayAmongTheOptions) {
  Step();
  struct Case {
    int month, add;
    bool room;
  };
  // Valid rows run from 0 to 12. From 0, adding 12 lands on the last row and is allowed, while 13
  // is one too many; from 12, taking 12 away lands on the placeholder, which counts as a row.
  const Case cases[] = {{0, 12, true},  {0, 13, false}, {12, 1, false}, {12, -12, true},
                        {0, -1, false}, {6, 1, true},   {6, -1, true}};
  for (const Case& c : cases) {
    DropDown::DaysReset(game, c.month, 0);
    EXPECT_EQ(DropDown::ListValueAddRequest(game, Define::MonthMode, c.add), c.room)
        << c.month << " " << c.add;
    DropDown::ListValueAddRequest(game, Define::MonthMode, 0);
  }
}

TEST_F(DatePickerLists, MoveTheHighlightByAStepAndHoldALeapWithinTheList) {
  DropDown::Init(game, Define::DropDownMax, false);
  DropDown::Mode(game, DropDown::kUsable);
  Step();
  DropDown::DaysReset(game, 3, 0);
  DropDown::OnDropDown(game, Define::MonthMode);
  EXPECT_TRUE(DropDown::GetOpen(game, Define::MonthMode));
  EXPECT_TRUE(DropDown::GetOpenTap(game, Define::MonthMode));
  // The tap state is kept for each list, so opening the months leaves the days untouched.
  EXPECT_FALSE(DropDown::GetOpenTap(game, Define::DayMode));
  ASSERT_NE(Row(Define::MonthMode, "Item 3: Mar"), nullptr);
  EXPECT_TRUE(Row(Define::MonthMode, "Item 3: Mar")->is_on);

  DropDown::ListValueAdd(game, Define::MonthMode, 1);
  EXPECT_EQ(DropDown::Month(game), 4);
  EXPECT_FALSE(Row(Define::MonthMode, "Item 3: Mar")->is_on);
  EXPECT_TRUE(Row(Define::MonthMode, "Item 4: Apr")->is_on);
  // 4 + 20 is held at 12, and 12 - 20 below is held at 0: a leap stops at the ends and does not
  // wrap.
  DropDown::ListValueAdd(game, Define::MonthMode, 20);
  EXPECT_EQ(DropDown::Month(game), 12);
  DropDown::ListValueAdd(game, Define::MonthMode, -20);
  EXPECT_EQ(DropDown::Month(game), 0);

  DropDown::OffDropDown(game, Define::MonthMode);
  EXPECT_FALSE(DropDown::GetOpen(game, Define::MonthMode));
  EXPECT_FALSE(DropDown::GetOpenTap(game, Define::MonthMode));
}

// Only a step of one moves the lit row; a longer change, or one held at either end, lights the
// row that was lit before again.
TEST_F(DatePickerLists, MoveTheLitRowOnlyForAStepOfOne) {
  DropDown::Init(game, Define::DropDownMax, false);
  DropDown::Mode(game, DropDown::kUsable);
  Step();
  DropDown::DaysReset(game, 3, 0);
  DropDown::OnDropDown(game, Define::MonthMode);
  // Value and lit row part here: 3 + 5 makes the month 8 while row 3 stays lit.
  DropDown::ListValueAdd(game, Define::MonthMode, 5);
  EXPECT_EQ(DropDown::Month(game), 8);
  ASSERT_NE(Row(Define::MonthMode, "Item 3: Mar"), nullptr);
  EXPECT_TRUE(Row(Define::MonthMode, "Item 3: Mar")->is_on);
  EXPECT_FALSE(Row(Define::MonthMode, "Item 8: Aug")->is_on);
  // 8 + 20 is held at 12. Row 3 is still the lit one, so the lit row is not worked out afresh from
  // the value.
  DropDown::ListValueAdd(game, Define::MonthMode, 20);
  EXPECT_EQ(DropDown::Month(game), 12);
  EXPECT_TRUE(Row(Define::MonthMode, "Item 3: Mar")->is_on);
  EXPECT_FALSE(Row(Define::MonthMode, "Item 12: Dec")->is_on);
}

TEST_F(DatePickerLists, NameTheFirstRowOfEachListByItsLanguage) {
  for (const bool japan : {true, false}) {
    DropDown::Init(game, Define::DropDownMax, japan);
    DropDown::Mode(game, DropDown::kUsable);
    Step();
    // Both values go to 0 so that each list opens with its placeholder row lit.
    DropDown::DaysReset(game, 0, 0);
    const std::pair<int, std::string> lists[] = {
        {Define::MonthMode, japan ? "Item 0: 月" : "Item 0: mm"},
        {Define::DayMode, japan ? "Item 0: 日" : "Item 0: dd"}};
    for (const auto& [list, name] : lists) {
      DropDown::OnDropDown(game, list);
      ASSERT_NE(Row(list, name), nullptr) << name;
      EXPECT_TRUE(Row(list, name)->is_on) << name;
      DropDown::ListValueAdd(game, list, 1);
      // A row is named by its index and its text. Only English months have a word there; Japanese
      // months and the days of both languages read as numbers.
      const std::string next = !japan && list == Define::MonthMode ? "Item 1: Jan" : "Item 1: 1";
      ASSERT_NE(Row(list, next), nullptr) << next;
      EXPECT_TRUE(Row(list, next)->is_on) << next;
      // Closed before the next list is opened, so each check sees one open list.
      DropDown::OffDropDown(game, list);
    }
  }
}

TEST_F(DatePickerLists, ScrollAnOpenListToItsValueAsFarAsItsRowsReach) {
  DropDown::Mode(game, DropDown::kUsable);
  Step();
  // Thirteen rows of 48 in a list 288 high scroll at most 336.
  const std::pair<int, float> cases[] = {{0, 0}, {3, 144}, {7, 336}, {12, 336}};
  for (const auto& [month, y] : cases) {
    DropDown::DaysReset(game, month, 0);
    DropDown::OnDropDown(game, Define::MonthMode);
    engine::Transform* content = List(Define::MonthMode).OpenList()->Find("Viewport/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_FLOAT_EQ(content->local_position.y, y) << month;
    // Closing after each case makes the next offset come from a fresh opening, not from a list
    // already scrolled.
    DropDown::OffDropDown(game, Define::MonthMode);
  }
}

TEST_F(DatePickerLists, ShowTheirArrowsAndTakeAFontWhileHidden) {
  DropDown::Mode(game, DropDown::kHidden);
  const engine::FontPtr font = engine::LoadFont("font/PixelMplusRegular_0");
  ASSERT_NE(font, nullptr);
  // The font is set while the lists are hidden and must reach both of them all the same.
  DropDown::FontReset(game, font);
  EXPECT_EQ(List(Define::MonthMode).font, font);
  EXPECT_EQ(List(Define::DayMode).font, font);
  DropDown::Mode(game, DropDown::kUsable);
  // Off and then on: whatever state the arrows start in, the second pass has to change them.
  for (const bool shown : {false, true}) {
    DropDown::ArrowEnable(game, shown);
    for (engine::SceneObject* list : {DropDown::ObjectMonth(game), DropDown::ObjectDay(game)})
      EXPECT_EQ(list->transform().Find("Arrow")->object().active(), shown);
  }
}

// Needs no game or lists, as SetValue works on a bare Toggle. The counter would rise if the
// handler ran, so 0 after switching on and off shows that both writes bypass it.
TEST(DatePickerWithout, AnswersNothingAndSetsARowWithoutItsEvent) {
  Toggle toggle;
  int raised = 0;
  toggle.on_changed = [&raised](bool) { ++raised; };
  DropDown::SetValue(toggle, true);
  EXPECT_TRUE(toggle.is_on);
  DropDown::SetValue(toggle, false);
  EXPECT_FALSE(toggle.is_on);
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace cathedrion
