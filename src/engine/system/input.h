#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"

// The state of the input devices in this step. "Down" and "up" hold for one step, and whatever is
// pressed and let go between two steps is still seen held for one.
namespace engine {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

// A finger, or the mouse while its left button is held.
struct Touch {
  int finger_id = 0;  // the lowest number that was free when it came down
  Vec2 position;      // screen pixels from the bottom left
  TouchPhase phase = TouchPhase::kBegan;
};

std::span<const Touch> Touches();

// The device's back key is kEscape (also the right mouse button and a pad's Back button), and
// its menu key kMenu (also Tab and a pad's Start button).
// clang-format off
enum class Key {
  kEscape, kMenu, kUp, kDown, kLeft, kRight, kReturn, kSpace, kBackspace, kTab, kPageUp, kPageDown,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kF1, kF2, kF3, kF4, kF5, kF6,
  kCount
};
// clang-format on

// The key of a letter from 'a' to 'z'.
constexpr Key LetterKey(char letter) {
  return static_cast<Key>(static_cast<int>(Key::kA) + letter - 'a');
}

bool KeyHeld(Key key);
bool KeyDown(Key key);
bool KeyUp(Key key);

// Named controls, fed by every pad and by the keyboard. A name that is not bound reads as idle.
// Buttons: "Android" + "AButton", "BButton", "XButton", "YButton", "LBButton", "RBButton",
// "HomeButton".
bool ButtonHeld(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);
// Axes, with right and up positive: "Android" + "DpadX", "DpadY", "LeftStickX", "LeftStickY",
// "LTButton", "RTButton"; and "Mouse ScrollWheel".
float Axis(std::string_view name);

// The same buttons by the joystick's own numbers. The keyboard stands in for A (Z, Enter, Space),
// B (X), X (C), Y (V), the bumpers (Q and E, or Page Up and Page Down) and the sticks' buttons (O,
// H).
enum class JoystickButton {
  kA,
  kB,
  kX,
  kY,
  kLeftBumper,
  kRightBumper,
  kBack,
  kStart,
  kLeftStick,
  kRightStick,
  kGuide,
  kCount
};

bool JoystickHeld(JoystickButton button);
bool JoystickDown(JoystickButton button);
bool JoystickUp(JoystickButton button);
// How many pads are plugged in.
int JoystickCount();

// While text entry is on, the keyboard types: it feeds TypedText and none of the controls above,
// but for kEscape.
void SetTextEntry(bool on);
bool IsTextEntryOn();
// What was typed since the last step. Backspace is u'\b' and the enter key is u'\n'.
std::u16string_view TypedText();
// What an input method is still composing.
std::u16string_view ComposingText();

}  // namespace engine
