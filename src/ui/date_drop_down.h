#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"
#include "ui/drop_down_list.h"

namespace cathedrion {

struct gameSystem;

// The lists of the date picker.
namespace Define {
inline constexpr int MonthMode = 0;
inline constexpr int DayMode = 1;
inline constexpr int DropDownMax = 2;  // their number, and "both"
}  // namespace Define

// A month and day picker. There is at most one, kept by the game object; without it the operations
// do nothing and answer 0 or false. The value 0 of either list means "not chosen".
class DropDown : public engine::Component {
 public:
  static constexpr int kHidden = 0;
  static constexpr int kUsable = 1;
  static constexpr int kLocked = 2;

  explicit DropDown(gameSystem& game) : game_(game) {}

  // Makes the picker, unless there is one, and fills the list or lists that `initMode` names.
  static void Init(gameSystem& game, int initMode, bool japan);
  static void Delete(gameSystem& game);

  // Fills the month list, and chooses no month.
  static void DropMonthReset(gameSystem& game);
  // Fills the day list for the chosen month, keeping the day if that month has it.
  static void DropDayReset(gameSystem& game);
  // Chooses a date.
  static void DaysReset(gameSystem& game, int month, int day);
  static int Month(const gameSystem& game);
  static int Day(const gameSystem& game);

  // The picker's root and its two lists.
  static engine::SceneObject* Object(const gameSystem& game);
  static engine::SceneObject* ObjectMonth(const gameSystem& game);
  static engine::SceneObject* ObjectDay(const gameSystem& game);

  // A flag for the owner's own use.
  static bool InitFlag(const gameSystem& game);
  static void InitFlag(gameSystem& game, bool value);
  // Whether the lists are shown.
  static bool Active(const gameSystem& game);
  static void Active(gameSystem& game, bool value);
  // Shows or hides the arrow marks.
  static void ArrowEnable(gameSystem& game, bool value);
  // Hidden, usable or locked.
  static int Mode(const gameSystem& game);
  static void Mode(gameSystem& game, int value);

  // Opens a list at its value, and closes it.
  static void OnDropDown(gameSystem& game, int list);
  static void OffDropDown(gameSystem& game, int list);
  // Whether a list is open, and whether `OnDropDown` opened it.
  static bool GetOpen(const gameSystem& game, int list);
  static bool GetOpenTap(const gameSystem& game, int list);

  // Asks to move an open list's value in the next frame; answers whether there is room for that.
  static bool ListValueAddRequest(gameSystem& game, int list, int add);
  // Moves it now.
  static void ListValueAdd(gameSystem& game, int list, int add);
  // Scrolls an open list to its value.
  static void ScrollReset(gameSystem& game, int list);
  // Finds the rows of the list on `list_object` once it has opened.
  static void ListRectTransformRset(gameSystem& game, engine::SceneObject& list_object);

  // Makes the picker the selected control, for either list's number.
  static void SetEventSystem(gameSystem& game, int mode);
  // Switches a row without raising its event.
  static void SetValue(Toggle& toggle, bool on) { toggle.is_on = on; }
  // Sets the font of the picker's texts.
  static void FontReset(gameSystem& game, engine::FontPtr font);

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static DropDownList* List(const gameSystem& game, int list);
  void Highlight(int value);
  // Lights the row after (+1) or before (-1) the lit one, or none when there is none.
  void HighlightNeighbour(int step);

  gameSystem& game_;
  std::array<engine::Handle<DropDownList>, Define::DropDownMax> dropdown_element;
  std::array<bool, Define::DropDownMax> showFlg{};
  std::array<int16_t, Define::DropDownMax> addRequestNum{};  // changes due in the next frame
  std::vector<engine::Handle<engine::SceneObject>> ArrowObj;
  engine::Handle<engine::Transform> Content_rt;  // the rows of the open list
  engine::Handle<Toggle> item_toggle;            // its highlighted row
  engine::FontPtr font_;
  float ListItemHeight = 0;
  float MoveMaxHeight = 0;  // how far the open list can scroll
  // The number of lists, counted in the template when the picker starts.
  int ElementMax = Define::DropDownMax;
  int mode = kHidden;
  bool e_InitFlag = false;
  bool JapanMode = false;
};

// Keeps the picker in step with what the player does to one of its lists.
class DropDownCallBack : public engine::Component {
 public:
  explicit DropDownCallBack(gameSystem& game) : game_(game) {}

  void OnValueChanged() { DropDown::DropDayReset(game_); }
  void OnPointerClick() { DropDown::ListRectTransformRset(game_, object()); }

  void OnCreate() override;

 private:
  gameSystem& game_;
};

}  // namespace cathedrion
