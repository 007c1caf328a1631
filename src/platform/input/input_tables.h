#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/input/key_ids.h"

namespace cathedrion {

// The bits that a soft key of each number holds. A diagonal holds two directions.
inline constexpr auto key_idx_flg_tbl = [] {
  std::array<int64_t, 59> masks{};
  for (int key = 0; key < KEY_DIR_ALL; ++key) masks[key] = KeyBit(key);
  masks[KEY_DIR_UP_R] = _KEY_DIR_UP | _KEY_DIR_RIGHT;
  masks[KEY_DIR_UP_L] = _KEY_DIR_UP | _KEY_DIR_LEFT;
  masks[KEY_DIR_DOWN_R] = _KEY_DIR_DOWN | _KEY_DIR_RIGHT;
  masks[KEY_DIR_DOWN_L] = _KEY_DIR_DOWN | _KEY_DIR_LEFT;
  return masks;
}();

// The entry of `key_idx_flg_tbl`; no bits for a number outside it.
constexpr int64_t KeyMask(int key) {
  return key >= 0 && key < std::ssize(key_idx_flg_tbl) ? key_idx_flg_tbl[key] : 0;
}

// The masks of the free keys.
inline constexpr auto sc_key_tbl = [] {
  std::array<int64_t, kFreeKeyCount> masks{};
  for (int index = 0; index < kFreeKeyCount; ++index) masks[index] = KeyBit(KEY_DIR_0 + index);
  return masks;
}();

// Labels that make the first, and the second, system soft key a back key.
inline constexpr std::array<std::u16string_view, 3> chkLabelTbl = {u"戻る", u"キャンセル", u"BACK"};
inline constexpr std::array<std::u16string_view, 2> chkLabelTbl2 = {u"戻る", u"BACK"};

// The name of each `pad_input::` after the platform's prefix, and its short label.
inline constexpr std::array<std::string_view, pad_input::kCount> ama_key = {
    "_ButtonUp", "_ButtonDown", "_ButtonRight", "_ButtonLeft", "AButton",  "BButton",   "XButton",
    "YButton",   "RBButton",    "LBButton",     "LTButton",    "RTButton", "HomeButton"};
inline constexpr std::array<std::u16string_view, pad_input::kCount> nor_ama_key = {
    u"", u"", u"", u"", u"A", u"B", u"X", u"Y", u"R", u"L", u"P", u"S", u"H"};

// The sources of controller events.
namespace event_code {
constexpr int kUp = 24;
constexpr int kRight = 25;
constexpr int kDown = 26;
constexpr int kLeft = 27;
constexpr int kA = 28;
constexpr int kX = 29;
constexpr int kY = 30;
constexpr int kB = 31;
constexpr int kLeftBumper = 32;
constexpr int kRightBumper = 33;
constexpr int kReturn = 34;
constexpr int kF1 = 35;  // to F6
}  // namespace event_code

// Marks a button as "the one in this `pad_slot::`".
constexpr int kAssignedButton = 0x1000;

// An event, and the logical button that it presses or releases.
struct ControllerEventRow {
  int16_t code;
  bool release;
  int16_t button;
  int16_t type = 1;  // the kind of source, as a bit
};

// In order of precedence: only the first event of a frame is taken.
inline constexpr std::array<ControllerEventRow, 20> icade_key_code_tbl = {{
    {event_code::kUp, false, controller_button::kUp},
    {event_code::kRight, false, controller_button::kRight},
    {event_code::kDown, false, controller_button::kDown},
    {event_code::kLeft, false, controller_button::kLeft},
    {event_code::kUp, true, controller_button::kUp},
    {event_code::kRight, true, controller_button::kRight},
    {event_code::kDown, true, controller_button::kDown},
    {event_code::kLeft, true, controller_button::kLeft},
    {event_code::kA, false, kAssignedButton + pad_slot::kA},
    {event_code::kA, true, kAssignedButton + pad_slot::kA},
    {event_code::kX, false, kAssignedButton + pad_slot::kX},
    {event_code::kX, true, kAssignedButton + pad_slot::kX},
    {event_code::kY, false, kAssignedButton + pad_slot::kY},
    {event_code::kY, true, kAssignedButton + pad_slot::kY},
    {event_code::kB, false, kAssignedButton + pad_slot::kB},
    {event_code::kB, true, kAssignedButton + pad_slot::kB},
    {event_code::kLeftBumper, false, kAssignedButton + pad_slot::kLeftBumper},
    {event_code::kLeftBumper, true, kAssignedButton + pad_slot::kLeftBumper},
    {event_code::kRightBumper, false, kAssignedButton + pad_slot::kRightBumper},
    {event_code::kRightBumper, true, kAssignedButton + pad_slot::kRightBumper},
}};

// Actions that are no key word.
constexpr int64_t kBackAction = -2;
constexpr int64_t kMenuAction = -3;

// The two actions of each direction, and then of each `pad_slot::`.
inline constexpr std::array<std::array<int64_t, 2>, 11> icade_joy_tbl = {{
    {_KEY_DIR_UP, 0},
    {_KEY_DIR_RIGHT, 0},
    {_KEY_DIR_DOWN, 0},
    {_KEY_DIR_LEFT, 0},
    {_KEY_DIR_SELECT, 0},
    {kBackAction, 0},
    {0, 0},
    {_KEY_DIR_SOFT2, _KEY_DIR_SOFT2},
    {_KEY_DIR_25, _KEY_MODE_CHG},
    {_KEY_DIR_0, _KEY_MODE_CHG},
    {_KEY_DIR_1, 0},
}};

// Brightness of the pad cursor in percent: a pulse, and a rise.
inline constexpr std::array<int32_t, 22> b_col_par_tbl = {
    99, 95, 90, 85, 80, 75, 70, 65, 60, 55, 51, 51, 55, 60, 65, 70, 75, 80, 85, 90, 95, 99};
inline constexpr std::array<int32_t, 11> b_up_col_par_tbl = {51, 55, 60, 65, 70, 75,
                                                             80, 85, 90, 95, 99};

}  // namespace cathedrion
