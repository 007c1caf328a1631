/*
 * Answers input queries from the runtime's InputFeed, keeping no state of its own. Keys go
 * straight to the feed, while named controls first lose their platform prefix and are then looked
 * up in one of two tables, for buttons or for axes. Whatever finds no match reads as idle or 0, so
 * callers need not check names first.
 */
#include "engine/system/input.h"

#include <array>
#include <utility>

#include "engine/runtime.h"

namespace engine {
namespace {

// Back, Start and the sticks' buttons have no name here and are reached only by JoystickButton.
constexpr std::array<std::pair<std::string_view, JoystickButton>, 7> kNamedButtons{{
    {"AButton", JoystickButton::kA},
    {"BButton", JoystickButton::kB},
    {"XButton", JoystickButton::kX},
    {"YButton", JoystickButton::kY},
    {"LBButton", JoystickButton::kLeftBumper},
    {"RBButton", JoystickButton::kRightBumper},
    {"HomeButton", JoystickButton::kGuide},
}};

// LTButton and RTButton are axes despite their names: Axis finds them, but ButtonHeld gives false.
constexpr std::array<std::pair<std::string_view, PadAxis>, 6> kNamedAxes{{
    {"DpadX", PadAxis::kDpadX},
    {"DpadY", PadAxis::kDpadY},
    {"LeftStickX", PadAxis::kStickX},
    {"LeftStickY", PadAxis::kStickY},
    {"LTButton", PadAxis::kLeftTrigger},
    {"RTButton", PadAxis::kRightTrigger},
}};

// Lookups return references, so a failed one needs an object that outlives the call.
constexpr InputFeed::Switch kIdleSwitch;

InputFeed& Feed() { return TheRuntime().input; }

// Empty when `name` is not for this platform.
std::string_view WithoutPlatform(std::string_view name) {
  const std::string& platform = Device().platform;
  return name.starts_with(platform) ? name.substr(platform.size()) : std::string_view();
}

const InputFeed::Switch& NumberedButton(JoystickButton button) {
  // Rejects kCount and numbers cast from outside the enum before the feed is asked for them.
  const bool exists = button >= JoystickButton::kA && button < JoystickButton::kCount;
  return exists ? Feed().button(button) : kIdleSwitch;
}

const InputFeed::Switch& NamedButton(std::string_view name) {
  const std::string_view control = WithoutPlatform(name);
  for (const auto& [bound_name, button] : kNamedButtons) {
    if (bound_name == control) return Feed().button(button);
  }
  return kIdleSwitch;
}

}  // namespace

std::span<const Touch> Touches() { return Feed().touches(); }

bool KeyHeld(Key key) { return Feed().key(key).held(); }
bool KeyDown(Key key) { return Feed().key(key).went_down(); }
bool KeyUp(Key key) { return Feed().key(key).went_up(); }

bool ButtonHeld(std::string_view name) { return NamedButton(name).held(); }
bool ButtonDown(std::string_view name) { return NamedButton(name).went_down(); }
bool ButtonUp(std::string_view name) { return NamedButton(name).went_up(); }

float Axis(std::string_view name) {
  // Compared with the full name, before any prefix is taken off, as the wheel is named alike on
  // every platform.
  if (name == "Mouse ScrollWheel") return Feed().wheel();
  const std::string_view control = WithoutPlatform(name);
  for (const auto& [bound_name, axis] : kNamedAxes) {
    if (bound_name == control) return Feed().axis(axis);
  }
  return 0;
}

bool JoystickHeld(JoystickButton button) { return NumberedButton(button).held(); }
bool JoystickDown(JoystickButton button) { return NumberedButton(button).went_down(); }
bool JoystickUp(JoystickButton button) { return NumberedButton(button).went_up(); }
int JoystickCount() { return Feed().pad_count(); }

void SetTextEntry(bool on) { Feed().SetTextEntry(on); }
bool IsTextEntryOn() { return Feed().text_entry(); }
std::u16string_view TypedText() { return Feed().typed(); }
std::u16string_view ComposingText() { return Feed().composing(); }

}  // namespace engine
