/*
 * Runs a month list and a day list as one picker, reached through static functions that work on
 * `game.dropdown`. Index 0 of each list is its caption, so the other indices are the month and day
 * numbers themselves. A change of value reported by a list refills the days to suit the month.
 * Moves by key are stored as requests and carried out in OnFrame, while opening a list looks up
 * its rows, lights the chosen one and scrolls to it.
 */
#include "ui/date_drop_down.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/ui_object.h"

namespace cathedrion {
namespace {

// Used outside Japanese mode only; entry `i` is month `i` + 1.
constexpr std::array<std::u16string_view, 12> e_month = {
    u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

// Of a leap year, so that every birthday can be chosen.
constexpr std::array kDaysOfMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int OptionCount(const DropDownList& list) { return static_cast<int>(list.options.size()); }

}  // namespace

void DropDown::Init(gameSystem& game, int initMode, bool japan) {
  if (!game.dropdown) {
    engine::RegisterComponent<DropDown>("DropDown", game);
    engine::RegisterComponent<DropDownCallBack>("DropDownCallBack", game);
    engine::RegisterComponent<DropDownList>("DropDownList");
    game.dropdown = uGUIObject::Create<DropDown>("DropDownMenu");
  }
  // Checked again because creation may have produced no picker.
  if (!game.dropdown) return;
  // The language is set before the lists are filled, since both resets read it. The month goes
  // before the day, because the number of days depends on it.
  game.dropdown->JapanMode = japan;
  if (initMode == Define::MonthMode || initMode == Define::DropDownMax) DropMonthReset(game);
  if (initMode == Define::DayMode || initMode == Define::DropDownMax) DropDayReset(game);
}

void DropDown::Delete(gameSystem& game) {
  // The object is looked up through `game.dropdown`, so it must be destroyed before the pointer is
  // cleared.
  engine::Destroy(Object(game));
  game.dropdown = nullptr;
}

void DropDown::DropMonthReset(gameSystem& game) {
  DropDownList* months = List(game, Define::MonthMode);
  if (!months) return;
  const bool japan = game.dropdown->JapanMode;
  // The caption takes index 0, which makes the index of each later option equal to its month
  // number.
  months->options = {japan ? u"月" : u"mm"};
  for (int i = 0; i < std::ssize(e_month); ++i)
    months->options.push_back(japan ? ToText(i + 1) : ToText(e_month[i]));
  months->SetValue(0);
}

void DropDown::DropDayReset(gameSystem& game) {
  DropDownList* days = List(game, Define::DayMode);
  if (!days) return;
  // With no month chosen, the index falls back to January and offers 31 days.
  const int count = kDaysOfMonth[std::max(Month(game), 1) - 1];
  days->options = {game.dropdown->JapanMode ? u"日" : u"dd"};
  for (int day = 1; day <= count; ++day) days->options.push_back(ToText(day));
  // A day beyond the end of the new month becomes "not chosen" and is not moved to the last day.
  // Going from March 30 to February, with 29 days, clears the day, while 29 stays.
  if (days->value() > count) days->SetValue(0);
}

// The numbers are list indices: 7 and 15 choose July 15, and 0 clears a list.
void DropDown::DaysReset(gameSystem& game, int month, int day) {
  if (!game.dropdown) return;
  List(game, Define::MonthMode)->SetValue(month);
  List(game, Define::DayMode)->SetValue(day);
}

int DropDown::Month(const gameSystem& game) {
  return game.dropdown ? List(game, Define::MonthMode)->value() : 0;
}

int DropDown::Day(const gameSystem& game) {
  return game.dropdown ? List(game, Define::DayMode)->value() : 0;
}

engine::SceneObject* DropDown::Object(const gameSystem& game) {
  return game.dropdown ? &game.dropdown->object() : nullptr;
}

engine::SceneObject* DropDown::ObjectMonth(const gameSystem& game) {
  return game.dropdown ? &List(game, Define::MonthMode)->object() : nullptr;
}

engine::SceneObject* DropDown::ObjectDay(const gameSystem& game) {
  return game.dropdown ? &List(game, Define::DayMode)->object() : nullptr;
}

bool DropDown::InitFlag(const gameSystem& game) {
  return game.dropdown && game.dropdown->e_InitFlag;
}

void DropDown::InitFlag(gameSystem& game, bool value) {
  if (game.dropdown) game.dropdown->e_InitFlag = value;
}

bool DropDown::Active(const gameSystem& game) {
  // The month list answers for both, since the setter switches the two together.
  return game.dropdown && ObjectMonth(game)->active();
}

void DropDown::Active(gameSystem& game, bool value) {
  if (!game.dropdown) return;
  for (DropDownList* list : game.dropdown->dropdown_element) list->object().SetActive(value);
}

void DropDown::ArrowEnable(gameSystem& game, bool value) {
  if (!game.dropdown) return;
  for (engine::SceneObject* arrow : game.dropdown->ArrowObj) arrow->SetActive(value);
}

int DropDown::Mode(const gameSystem& game) { return game.dropdown ? game.dropdown->mode : kHidden; }

void DropDown::Mode(gameSystem& game, int value) {
  if (!game.dropdown) return;
  game.dropdown->mode = value;
  Active(game, value != kHidden);
  // A locked picker stays visible but takes no input; only kHidden takes the lists off the screen.
  for (DropDownList* list : game.dropdown->dropdown_element) list->interactable = value != kLocked;
}

void DropDown::OnDropDown(gameSystem& game, int list) {
  DropDownList* element = List(game, list);
  if (!element) return;
  game.selected_control = &element->object();
  // The list must be shown before the last step here, which finds rows only in an open list.
  element->Show();
  // Only this function sets the flag, so a list opened by a direct click is open for GetOpen but
  // not for GetOpenTap.
  game.dropdown->showFlg[list] = true;
  ListRectTransformRset(game, element->object());
}

void DropDown::OffDropDown(gameSystem& game, int list) {
  if (!game.dropdown) return;
  List(game, list)->Hide();
  game.dropdown->showFlg[list] = false;
}

bool DropDown::GetOpen(const gameSystem& game, int list) {
  return game.dropdown && List(game, list)->OpenList();
}

bool DropDown::GetOpenTap(const gameSystem& game, int list) {
  return game.dropdown && game.dropdown->showFlg[list];
}

bool DropDown::ListValueAddRequest(gameSystem& game, int list, int add) {
  const DropDownList* element = List(game, list);
  if (!element) return false;
  // The request is stored even when the answer is false, and ListValueAdd later holds it to the
  // ends of the list. With December chosen, asking for +3 answers false. A second request in the
  // same frame replaces the first.
  game.dropdown->addRequestNum[list] = static_cast<int16_t>(add);
  return element->value() + add >= 0 && element->value() + add < OptionCount(*element);
}

void DropDown::ListValueAdd(gameSystem& game, int list, int add) {
  DropDownList* element = List(game, list);
  if (!element) return;
  DropDown& picker = *game.dropdown;
  // The old row is switched off before another may take its place, so that two rows are not lit at
  // once.
  if (picker.item_toggle) SetValue(*picker.item_toggle, false);
  const int count = OptionCount(*element);
  int value = element->value() + add;
  if (value >= count) {
    // At either end the lit row is kept and is simply switched on again below: from 12 of 13
    // options, +1 gives 13, which is brought back to 12.
    value = count - 1;
  } else if (value < 0) {
    value = 0;
  } else if (add == 1 || add == -1) {
    // Only a step of one moves the lit row, to its neighbour; a longer change keeps it.
    picker.HighlightNeighbour(add);
  }
  // The value changes only while a row is lit. When the neighbour search finds no row, the list
  // keeps its old value.
  if (picker.item_toggle) {
    SetValue(*picker.item_toggle, true);
    game.selected_control = &picker.item_toggle->object();
    element->SetValue(value);
  }
  ScrollReset(game, list);
}

void DropDown::ScrollReset(gameSystem& game, int list) {
  const DropDown* picker = game.dropdown;
  if (!picker || !picker->Content_rt) return;
  // Scrolling stops at the end of the content. With rows 40 high, 13 options and a view of 200,
  // the limit is 520 - 200 = 320: value 3 scrolls to 120, and value 10 to 320 instead of 400.
  picker->Content_rt->local_position.y =
      std::min(picker->ListItemHeight * List(game, list)->value(), picker->MoveMaxHeight);
}

// `list_object` must carry a DropDownList, and the picker must exist. The order matters: the rows
// are found first because Highlight reads them, and the scroll limit is set before ScrollReset
// applies it.
void DropDown::ListRectTransformRset(gameSystem& game, engine::SceneObject& list_object) {
  const DropDownList* element = list_object.Get<DropDownList>();
  const engine::Transform* open_list = element->OpenList();
  if (!open_list) return;
  DropDown& picker = *game.dropdown;
  picker.Content_rt = open_list->Find("Viewport/Content");
  picker.Highlight(element->value());
  picker.MoveMaxHeight = picker.ListItemHeight * OptionCount(*element) - element->list_height;
  // An object other than the month list is taken to be the day list.
  ScrollReset(game, &list_object == ObjectMonth(game) ? Define::MonthMode : Define::DayMode);
}

void DropDown::SetEventSystem(gameSystem& game, int mode) {
  if (!game.dropdown) return;
  if (mode == Define::MonthMode || mode == Define::DayMode) game.selected_control = Object(game);
}

void DropDown::FontReset(gameSystem& game, engine::FontPtr font) {
  // The lists get their copies first, because the move below may leave `font` empty.
  for (DropDownList* list : game.dropdown->dropdown_element) list->font = font;
  game.dropdown->font_ = std::move(font);
}

void DropDown::Read(const engine::Data& settings) {
  ListItemHeight = settings["ListItemHeight"].AsFloat(ListItemHeight);
}

void DropDown::OnCreate() {
  // The order must match Define::MonthMode and Define::DayMode, which subscript this array. The
  // template needs children named "Month" and "Day".
  dropdown_element = {transform().Find("Month")->object().Get<DropDownList>(),
                      transform().Find("Day")->object().Get<DropDownList>()};
  // Inactive parts are searched too, so arrows that are hidden at this moment can still be shown
  // later by ArrowEnable.
  for (engine::SceneObject* part : object().Tree(/*include_inactive=*/true)) {
    if (part->name == "Arrow") ArrowObj.emplace_back(part);
  }
}

// A picker starts closed, with no change pending, whatever was asked of it before its first frame.
void DropDown::OnStart() {
  if (!game_.dropdown) return;
  ElementMax = static_cast<int>(std::ssize(dropdown_element));
  showFlg = {};
  addRequestNum = {};
}

void DropDown::OnFrame() {
  for (int list = 0; list < ElementMax; ++list) {
    // The exchange clears the request as it is read, so each one is carried out once. Zero stands
    // for no request.
    if (addRequestNum[list] != 0) ListValueAdd(game_, list, std::exchange(addRequestNum[list], 0));
  }
}

DropDownList* DropDown::List(const gameSystem& game, int list) {
  // `list` must be 0 or 1, as the subscript is not checked; DropDownMax does not name a list here.
  return game.dropdown ? game.dropdown->dropdown_element[list].get() : nullptr;
}

void DropDown::Highlight(int value) {
  const auto rows = Content_rt->children();
  // The value doubles as the row's index. A value beyond the rows leaves the previous choice in
  // place.
  if (value < std::ssize(rows)) item_toggle = rows[value]->object().Get<Toggle>();
}

void DropDown::HighlightNeighbour(int step) {
  if (!item_toggle || !Content_rt) return;
  const auto rows = Content_rt->children();
  const auto next = std::ranges::find(rows, &item_toggle->transform()) - rows.begin() + step;
  // This only picks the row, and ListValueAdd switches it on. From row 4 a step of +1 picks row 5;
  // from the last of 13 rows it reaches 13 and picks none.
  item_toggle = next >= 0 && next < std::ssize(rows) ? rows[next]->object().Get<Toggle>() : nullptr;
}

// This component must sit on the same object as the list it serves. The callbacks hold a bare
// `this`, so the list must not call them after the component is gone.
void DropDownCallBack::OnCreate() {
  DropDownList* list = object().Get<DropDownList>();
  list->on_value_changed = [this] { OnValueChanged(); };
  list->on_pointer_click = [this] { OnPointerClick(); };
}

}  // namespace cathedrion
