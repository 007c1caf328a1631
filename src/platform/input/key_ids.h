#pragma once

#include <cstdint>

// Key numbers, and their masks in the key words. A mask has its number's name after an underscore.
namespace cathedrion {

constexpr int64_t KeyBit(int key) { return int64_t{1} << key; }

constexpr int KEY_DIR_UP = 0;
constexpr int KEY_DIR_UP_R = 1;
constexpr int KEY_DIR_UP_L = 2;
constexpr int KEY_DIR_DOWN = 3;
constexpr int KEY_DIR_DOWN_R = 4;
constexpr int KEY_DIR_DOWN_L = 5;
constexpr int KEY_DIR_RIGHT = 6;
constexpr int KEY_DIR_LEFT = 7;
constexpr int KEY_DIR_SOFT1 = 8;  // back, or the menu
constexpr int KEY_DIR_SOFT2 = 9;  // the second system key
constexpr int KEY_DIR_CANCEL = 10;
constexpr int KEY_DIR_SELECT = 11;
constexpr int KEY_DIR_SC_UP = 12;  // scroll up
constexpr int KEY_DIR_SC_DN = 13;  // scroll down

// The free keys, which screens give to their buttons.
constexpr int KEY_DIR_0 = 14;
constexpr int KEY_DIR_1 = 15;
constexpr int KEY_DIR_2 = 16;
constexpr int KEY_DIR_3 = 17;
constexpr int KEY_DIR_4 = 18;
constexpr int KEY_DIR_5 = 19;
constexpr int KEY_DIR_6 = 20;
constexpr int KEY_DIR_7 = 21;
constexpr int KEY_DIR_8 = 22;
constexpr int KEY_DIR_9 = 23;
constexpr int KEY_DIR_10 = 24;
constexpr int KEY_DIR_11 = 25;
constexpr int KEY_DIR_12 = 26;
constexpr int KEY_DIR_13 = 27;
constexpr int KEY_DIR_14 = 28;
constexpr int KEY_DIR_15 = 29;
constexpr int KEY_DIR_16 = 30;
constexpr int KEY_DIR_17 = 31;
constexpr int KEY_DIR_18 = 32;
constexpr int KEY_DIR_19 = 33;
constexpr int KEY_DIR_20 = 34;
constexpr int KEY_DIR_21 = 35;
constexpr int KEY_DIR_22 = 36;
constexpr int KEY_DIR_23 = 37;
constexpr int KEY_DIR_24 = 38;
constexpr int KEY_DIR_25 = 39;
constexpr int KEY_DIR_26 = 40;
constexpr int KEY_DIR_27 = 41;
constexpr int KEY_DIR_28 = 42;
constexpr int KEY_DIR_29 = 43;
constexpr int KEY_DIR_30 = 44;
constexpr int KEY_DIR_31 = 45;
constexpr int kFreeKeyCount = 32;

constexpr int KEY_DIR_MENU = 46;
constexpr int KEY_DIR_ASTER = 47;
constexpr int KEY_DIR_SHARP = 48;
constexpr int KEY_DIR_MOVE = 49;     // the on-screen analog pad
constexpr int KEY_DIR_ANA_ALL = 50;  // the first of four analog gauges
constexpr int KEY_DIR_ANA_ALL2 = 51;
constexpr int KEY_DIR_ANA_ALL3 = 52;
constexpr int KEY_DIR_ANA_ALL4 = 53;
constexpr int KEY_SENSOR_INIT = 54;
constexpr int KEY_DIR_ALL = 55;
constexpr int KEY_DIR_MAX = 56;

// Keys that the field gives a meaning.
constexpr int KEY_WAZA = KEY_DIR_SOFT2;
constexpr int KEY_LADDER = KEY_DIR_10;
constexpr int KEY_MANUVA = KEY_DIR_11;
constexpr int KEY_PAUSE = KEY_DIR_12;
constexpr int KEY_MODE_CHG = KEY_DIR_13;
constexpr int KEY_DIR_ITEM = KEY_DIR_30;

constexpr int64_t _KEY_DIR_UP = KeyBit(KEY_DIR_UP);
constexpr int64_t _KEY_DIR_UP_R = KeyBit(KEY_DIR_UP_R);
constexpr int64_t _KEY_DIR_UP_L = KeyBit(KEY_DIR_UP_L);
constexpr int64_t _KEY_DIR_DOWN = KeyBit(KEY_DIR_DOWN);
constexpr int64_t _KEY_DIR_DOWN_R = KeyBit(KEY_DIR_DOWN_R);
constexpr int64_t _KEY_DIR_DOWN_L = KeyBit(KEY_DIR_DOWN_L);
constexpr int64_t _KEY_DIR_RIGHT = KeyBit(KEY_DIR_RIGHT);
constexpr int64_t _KEY_DIR_LEFT = KeyBit(KEY_DIR_LEFT);
constexpr int64_t _KEY_DIR_SOFT1 = KeyBit(KEY_DIR_SOFT1);
constexpr int64_t _KEY_DIR_SOFT2 = KeyBit(KEY_DIR_SOFT2);
constexpr int64_t _KEY_DIR_CANCEL = KeyBit(KEY_DIR_CANCEL);
constexpr int64_t _KEY_DIR_SELECT = KeyBit(KEY_DIR_SELECT);
constexpr int64_t _KEY_DIR_SC_UP = KeyBit(KEY_DIR_SC_UP);
constexpr int64_t _KEY_DIR_SC_DN = KeyBit(KEY_DIR_SC_DN);
constexpr int64_t _KEY_DIR_0 = KeyBit(KEY_DIR_0);
constexpr int64_t _KEY_DIR_1 = KeyBit(KEY_DIR_1);
constexpr int64_t _KEY_DIR_2 = KeyBit(KEY_DIR_2);
constexpr int64_t _KEY_DIR_3 = KeyBit(KEY_DIR_3);
constexpr int64_t _KEY_DIR_4 = KeyBit(KEY_DIR_4);
constexpr int64_t _KEY_DIR_5 = KeyBit(KEY_DIR_5);
constexpr int64_t _KEY_DIR_6 = KeyBit(KEY_DIR_6);
constexpr int64_t _KEY_DIR_7 = KeyBit(KEY_DIR_7);
constexpr int64_t _KEY_DIR_8 = KeyBit(KEY_DIR_8);
constexpr int64_t _KEY_DIR_9 = KeyBit(KEY_DIR_9);
constexpr int64_t _KEY_DIR_10 = KeyBit(KEY_DIR_10);
constexpr int64_t _KEY_DIR_11 = KeyBit(KEY_DIR_11);
constexpr int64_t _KEY_DIR_12 = KeyBit(KEY_DIR_12);
constexpr int64_t _KEY_DIR_13 = KeyBit(KEY_DIR_13);
constexpr int64_t _KEY_DIR_14 = KeyBit(KEY_DIR_14);
constexpr int64_t _KEY_DIR_15 = KeyBit(KEY_DIR_15);
constexpr int64_t _KEY_DIR_16 = KeyBit(KEY_DIR_16);
constexpr int64_t _KEY_DIR_17 = KeyBit(KEY_DIR_17);
constexpr int64_t _KEY_DIR_18 = KeyBit(KEY_DIR_18);
constexpr int64_t _KEY_DIR_19 = KeyBit(KEY_DIR_19);
constexpr int64_t _KEY_DIR_20 = KeyBit(KEY_DIR_20);
constexpr int64_t _KEY_DIR_21 = KeyBit(KEY_DIR_21);
constexpr int64_t _KEY_DIR_22 = KeyBit(KEY_DIR_22);
constexpr int64_t _KEY_DIR_23 = KeyBit(KEY_DIR_23);
constexpr int64_t _KEY_DIR_24 = KeyBit(KEY_DIR_24);
constexpr int64_t _KEY_DIR_25 = KeyBit(KEY_DIR_25);
constexpr int64_t _KEY_DIR_26 = KeyBit(KEY_DIR_26);
constexpr int64_t _KEY_DIR_27 = KeyBit(KEY_DIR_27);
constexpr int64_t _KEY_DIR_28 = KeyBit(KEY_DIR_28);
constexpr int64_t _KEY_DIR_29 = KeyBit(KEY_DIR_29);
constexpr int64_t _KEY_DIR_30 = KeyBit(KEY_DIR_30);
constexpr int64_t _KEY_DIR_31 = KeyBit(KEY_DIR_31);
constexpr int64_t _KEY_DIR_MENU = KeyBit(KEY_DIR_MENU);
constexpr int64_t _KEY_DIR_ASTER = KeyBit(KEY_DIR_ASTER);
constexpr int64_t _KEY_DIR_SHARP = KeyBit(KEY_DIR_SHARP);
constexpr int64_t _KEY_DIR_MOVE = KeyBit(KEY_DIR_MOVE);
constexpr int64_t _KEY_DIR_ANA_ALL = KeyBit(KEY_DIR_ANA_ALL);
constexpr int64_t _KEY_DIR_ANA_ALL2 = KeyBit(KEY_DIR_ANA_ALL2);
constexpr int64_t _KEY_DIR_ANA_ALL3 = KeyBit(KEY_DIR_ANA_ALL3);
constexpr int64_t _KEY_DIR_ANA_ALL4 = KeyBit(KEY_DIR_ANA_ALL4);
constexpr int64_t _KEY_SENSOR_INIT = KeyBit(KEY_SENSOR_INIT);
constexpr int64_t _KEY_WAZA = KeyBit(KEY_WAZA);
constexpr int64_t _KEY_LADDER = KeyBit(KEY_LADDER);
constexpr int64_t _KEY_MANUVA = KeyBit(KEY_MANUVA);
constexpr int64_t _KEY_PAUSE = KeyBit(KEY_PAUSE);
constexpr int64_t _KEY_MODE_CHG = KeyBit(KEY_MODE_CHG);
constexpr int64_t _KEY_DIR_ITEM = KeyBit(KEY_DIR_ITEM);
constexpr int64_t _KEY_DIR_NUM = _KEY_DIR_12 - _KEY_DIR_0;  // free keys 0 to 11

constexpr int64_t DEF_KEY_UP = _KEY_DIR_UP;
constexpr int64_t DEF_KEY_DOWN = _KEY_DIR_DOWN;
constexpr int64_t DEF_KEY_RIGHT = _KEY_DIR_RIGHT;
constexpr int64_t DEF_KEY_LEFT = _KEY_DIR_LEFT;
constexpr int64_t DEF_KEY_MOVE = DEF_KEY_UP | DEF_KEY_DOWN | DEF_KEY_RIGHT | DEF_KEY_LEFT;

// What a soft key does with the finger's position.
constexpr int KEY_ON_PROC_MENU = 1;  // nothing
constexpr int KEY_ON_PROC = 2;       // a gauge key keeps it
constexpr int KEY_ON_PROC_ANA = 3;   // the analog pad makes a direction of it

// How a soft key is drawn. It is only stored: screens draw their own keys.
constexpr int KEY_DRAW_PROC = 1;
constexpr int KEY_DRAW_PROC2 = 2;

// Numbers that `sys_key_req` takes in place of a key.
constexpr int kAllKeys = -1;
constexpr int kMarkAllKeys = -2;         // every key goes unless it is registered again
constexpr int kReleaseMarkedKeys = -3;   // the marked keys go now
constexpr int kAllKeysKeepingBits = -5;  // as kAllKeys, but a held key stays held
constexpr int kNoKey = INT32_MAX;        // registers nothing, and drops the pending tag

// What a soft key is to the pad cursor.
namespace key_tag {
constexpr int kNone = 0;
constexpr int kListEntry = 1;  // switches the cursor on; confirming it selects its number
constexpr int kStop = 5;       // hides itself and all later keys behind a key that was confirmed
constexpr int kAnalogPad = 6;
constexpr int kUpButton = 7;  // the screen's own direction buttons
constexpr int kRightButton = 8;
constexpr int kDownButton = 9;
constexpr int kLeftButton = 10;
constexpr int kReportStep = 11;  // the cursor's steps are reported in `icade_btn_num_trg`
constexpr int kOptionRow = 12;   // a button pressed on it is reported in `icade_opt_chg_btn`
constexpr int kPageRight = 13;   // right is delivered only when the cursor wraps that way
constexpr int kPageLeft = 14;
constexpr int kMuteDown = 15;  // that direction only moves the cursor
constexpr int kMuteUp = 16;
}  // namespace key_tag

// The inputs of `Input_GetButton`. The joystick's own numbers are `engine::JoystickButton`.
namespace pad_input {
constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kRight = 2;
constexpr int kLeft = 3;
constexpr int kA = 4;
constexpr int kB = 5;
constexpr int kX = 6;
constexpr int kY = 7;
constexpr int kRightBumper = 8;
constexpr int kLeftBumper = 9;
constexpr int kLeftTrigger = 10;
constexpr int kRightTrigger = 11;
constexpr int kHome = 12;
constexpr int kCount = 13;
}  // namespace pad_input

// The controller's logical buttons. The player assigns the action buttons to pad inputs.
namespace controller_button {
constexpr int kNone = -1;
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kFirstAction = 4;
constexpr int kCount = 12;
constexpr int kAll = kCount;
}  // namespace controller_button

// Assignment slots: added to sys::kPadButtons, each names the element that holds a logical button.
namespace pad_slot {
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kY = 2;
constexpr int kX = 3;
constexpr int kRightBumper = 4;
constexpr int kSpare = 5;
constexpr int kLeftBumper = 6;
constexpr int kCount = 7;
}  // namespace pad_slot

}  // namespace cathedrion
