#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/key_ids.h"
#include "shell/geometry.h"

namespace cathedrion {

constexpr int TOUCH_CTRL_MAX = 3;     // fingers followed at once
constexpr int SYS_TOUCH_MAX = 150;    // touch events queued in a frame
constexpr int KEY_ALL_WORK_IDX = 60;  // soft-key slots; a key's number is its slot
constexpr int kKeyGridSize = 10;      // rows and columns of the pad cursor's grid
constexpr int kNoTouch = -1;          // in place of a coordinate

// The key words, one bit for each key, and the cursor that hardware keys move over a table.
struct InputState {
  int64_t joy = 0;           // held, or lifted in this very frame
  int64_t joyOld = 0;        // `joy` of the last frame, before muting
  int64_t joyKeyOld = 0;     // the same after muting
  int64_t joyNowTrg = 0;     // pressed in this frame
  int64_t joyOffTrg = 0;     // lifted on their own area
  int64_t joyTrg = 0;        // tapped, or fired by the back key, the menu key or a pad
  int64_t joyJustTrg = 0;    // `joyTrg` before muting
  int64_t joyOldOffTrg = 0;  // `joyTrg` of the last frame
  int64_t joyAdd = 0;        // held in this frame or the last
  int64_t joyAddTrg = 0;     // new in `joyAdd`
  int64_t joyAddOld = 0;     // `joyAdd` of the last frame
  int64_t joyCnt = 0;        // pressed, with auto-repeat
  int64_t joy_mem = 0;       // the held word whose repeat is being counted
  int8_t joyCnt_cnt = 0;     // that count
  int64_t joy_wait = 0;      // n mutes the next n - 1 frames
  int64_t joyPad = 0;        // the select key while a pad's A button is held
  int64_t joyCntPad = 0;     // the same with auto-repeat
  int32_t joyCntPadCnt = 0;  // its count

  std::array<std::u16string, 2> soft_label{};  // texts of the two system soft keys
  std::array<int8_t, 2> menu_return{};         // 1 where that text means "back"
  std::array<int8_t, 2> c_menu_return{};       // the `soft_key_label::` that each shows
  int8_t sys_key_req_hosei_flg = 1;            // small soft keys grow to a finger's size
  int8_t key_pad_chg_draw = 0;                 // the button that switches the move mode is shown
  int8_t pad_chg_wait = 0;                     // frames to ignore touches after a switch

  int32_t hard_key_idx = 0;  // the row of `GDAT::hard_key_tbl` in use
  int8_t hard_key_x = 0;     // the cursor's cell
  int8_t hard_key_y = 0;
  int32_t hard_max_x = 0;  // its bounds
  int32_t hard_max_y = 0;
  int32_t hard_key_now = 0;                              // the button or party slot under it
  std::vector<std::vector<int16_t>> hard_key_tbl_clone;  // the table, with the party filled in
};

// What the key step keeps between frames.
struct KeyState {
  // The two elements of a buffer are always read together.
  std::array<int64_t, 2> sys_on_key_buff{};   // soft keys held
  std::array<int64_t, 2> sys_off_key_buff{};  // released in this frame, anywhere
  int64_t sys_key_buff_idx = 0;               // the element that this frame's events go to
  // These have an element for each pointer group: the analog pad's, and all the others.
  std::array<int64_t, 2> up_sys_key_buff{};    // lifted on their own area
  std::array<int64_t, 2> last_sys_key_buff{};  // pressed last

  int64_t end_off_key = 0;          // held keys to drop when the frame ends
  int64_t old_key = 0;              // the analog pad's last direction
  int64_t old_ev_time = 0;          // time of the last key event; nothing sets or reads it
  bool key_up_down_flg = false;     // a key went up or down; nothing sets or reads it
  int64_t backKeyTrg = 0;           // what the back key has fired
  int64_t backKeyChk = 0;           // the back key's state when it was last checked
  int64_t backKeyOnFlg = 0;         // the back key is down
  int64_t menuKeyTrg = 0;           // what the menu key has fired
  int8_t backKeyPadFlg = 0;         // the back key has been handled since the last key step
  bool dataDownLoadCancel = false;  // it was pressed during the data check

  bool isJoyLock = false;  // `checkLockJoy` has set the words below aside
  int64_t memJoy = 0;
  int64_t memJoyTrg = 0;
  int64_t memJoyCnt = 0;
};

// What a finger did, as the device step reports it.
enum class TouchAction { kPress, kRelease, kMove };

// What a queued event asks of the soft keys; the queue numbers its codes apart from the device's.
enum class TouchCode : int8_t { kPress = 0, kMove = 1, kRelease = 2 };

struct TouchEvent {
  TouchCode code = TouchCode::kPress;
  Pos2Int point;  // on the canvas
};

// Values of `pinch_flg`.
namespace pinch {
constexpr int kNone = 0;
constexpr int kStill = 1;
constexpr int kClosing = 2;
constexpr int kSpreading = 3;
constexpr float kNoDistance = 9999;
}  // namespace pinch

// Values of `double_touch_stat`.
namespace double_tap {
constexpr uint8_t kIdle = 0;
constexpr uint8_t kFirstTap = 1;
constexpr uint8_t kSecondTap = 2;  // for one frame
}  // namespace double_tap

// The fingers on the screen. View coordinates are logical pixels from the top left of the display;
// the canvas, on which soft keys lie, is the view shifted, scaled and perhaps turned.
struct TouchState {
  using PerPointer = std::array<int32_t, TOUCH_CTRL_MAX>;
  static constexpr PerPointer kNone = {kNoTouch, kNoTouch, kNoTouch};
  static constexpr int kNotComputed = -9999;

  PerPointer touch_pos_x = kNone;  // where each finger is
  PerPointer touch_pos_y = kNone;
  PerPointer first_touch_pos_x = kNone;  // where it came down, in that frame only
  PerPointer first_touch_pos_y = kNone;
  PerPointer last_touch_pos_x = kNone;  // where it was lifted, in that frame only
  PerPointer last_touch_pos_y = kNone;
  PerPointer old_mv_x = kNone;  // where its last event was; a slot without one is free
  PerPointer old_mv_y = kNone;
  PerPointer old_mv_x2 = kNone;  // the same on the canvas
  PerPointer old_mv_y2 = kNone;
  int32_t last_tap_x = 0;  // where one of the first two fingers was seen last
  int32_t last_tap_y = 0;

  PerPointer key_newx{};  // this frame's touches, in the device's order
  PerPointer key_newy{};
  PerPointer key_newidx{};        // their slots, or -1
  int64_t sys_key_old_cnt = 0;    // fingers being followed
  int64_t sys_key_old_cnt_w = 0;  // the same, last frame
  int64_t touch_time = 0;         // key steps since the last reset
  std::array<std::array<int64_t, 5>, TOUCH_CTRL_MAX> touch_posi_work{};  // only ever reset

  std::array<std::array<TouchEvent, SYS_TOUCH_MAX>, 2> sys_touch_on_buff{};  // the event queues
  std::array<int32_t, 2> sys_touch_on_cnt{};                                 // their lengths
  int32_t sys_touch_swap = 0;     // the queue being filled
  int32_t sys_touch_now_idx = 0;  // the queue being replayed
  int32_t key_ctrl_move_flg = 0;  // 1 during the replay

  int32_t pinch_flg = pinch::kNone;
  float pinch_dist = 0;                       // between the first two fingers, in device pixels
  float pinch_old_dist = pinch::kNoDistance;  // what that is compared with

  std::array<uint8_t, TOUCH_CTRL_MAX> double_touch_stat{};    // a `double_tap::` value
  std::array<float, TOUCH_CTRL_MAX> double_touch_chk_time{};  // real time of the first tap

  float canvas_scale = 1;
  float canvas_rotate = 0;     // 0 or 180 degrees
  int32_t touch_offwidth = 0;  // the canvas within the view
  int32_t touch_offheight = 0;
  int32_t touch_screen_width = kScreenWidth;
  int32_t touch_screen_height = kScreenHeight;
  int32_t sys_width = 0;  // the size of the view, for a turned canvas
  int32_t sys_height = 0;
  int32_t calac_key_x = kNotComputed;  // the corner of a turned canvas
  int32_t calac_key_y = kNotComputed;
};

// An area that can be tapped.
struct SoftKey {
  static constexpr RectInt kNowhere = {-1, -1, -1, -1};

  RectInt hit = kNowhere;   // where it answers; the pad cursor may have grown this
  RectInt area = kNowhere;  // as registered, less what lay off the screen
  Pos2Int cut;              // how much that was, on the left and at the top
  int32_t key = 0;          // the number that it was registered under
  int32_t request = -1;     // its number for the pad cursor, or -1
  int32_t tag = key_tag::kNone;
  int32_t life = 0;      // frames for which `sys_key_time_chk` keeps the request number
  bool enabled = false;  // the pad cursor may press it

  bool registered() const { return hit.x != -1; }
  // Borders included.
  bool Holds(Pos2Int point) const {
    return registered() && point.x >= hit.x && point.x <= hit.x + hit.width && point.y >= hit.y &&
           point.y <= hit.y + hit.height;
  }
};

// The finger on a soft key, on the canvas.
struct SoftKeyFinger {
  Pos2Int press{kNoTouch, kNoTouch};
  Pos2Int lift{kNoTouch, kNoTouch};
  Pos2Int current{kNoTouch, kNoTouch};
};

// The last event of a pointer group, and the key that it is on.
struct PointerGroup {
  Pos2Int point;
  int32_t key = -1;
};

// Events of a soft key. A press and a move are also its states.
constexpr int SYS_KEY_BUTTON_ON = 256;
constexpr int SYS_KEY_BUTTON_OFF = 512;
constexpr int SYS_KEY_BUTTON_MOVE = 768;
constexpr int SYS_KEY_BUTTON_MOVE_END = 1024;
constexpr int kNotPressed = -1;

// The soft keys.
struct SoftKeyState {
  template <typename T>
  using PerKey = std::array<T, KEY_ALL_WORK_IDX>;

  PerKey<SoftKey> sys_button_key{};
  PerKey<bool> sys_req_release_req{};           // it goes at the end of the frame
  PerKey<int32_t> sys_key_proc{};               // its press program, a KEY_ON_PROC value
  PerKey<int32_t> sys_key_draw_proc{};          // its KEY_DRAW_PROC value
  PerKey<Pos2Int> sys_key_ana{};                // its analog offset; only stored
  PerKey<int32_t> sys_button_set_idx{};         // its press state
  PerKey<SoftKeyFinger> sys_button_set_move{};  // the finger on it
  std::array<PointerGroup, 2> sys_buton_old_posi{};

  int32_t sys_key_req_num = -1;  // the request number for the next registration
  int32_t sys_key_req_tag = 0;   // and its tag
  int64_t in_key_work = 0;       // keys under the probes of a press or a move
  int64_t out_key_work = 0;      // keys under the probes of a release
  int32_t sys_key_spd_x = 0;     // scroll speed; only ever reset
  int32_t sys_key_spd_y = 0;
};

// Values of `sys_key_flg` and `m_SysKeyFlg`.
namespace button_state {
constexpr int kIdle = 0;
constexpr int kFresh = 1;
constexpr int kHeld = 2;
constexpr int kReleased = 3;
}  // namespace button_state

// Values of `sys_menu_csr_select`.
namespace confirm_state {
constexpr int kReleased = -1;
constexpr int kIdle = 0;
constexpr int kPressed = 1;
constexpr int kHandled = 2;
}  // namespace confirm_state

// The highlight that a pad moves between soft keys.
struct KeyCursorState {
  // The slots of the keys that it can reach, by column and then row; -1 for none.
  std::array<std::array<int32_t, kKeyGridSize>, kKeyGridSize> check_key_dim_tbl{};
  int32_t check_key_dim_x = 0;        // keys in the row being built
  int32_t check_key_dim_y = 0;        // rows built
  int32_t check_key_dim_x_max = 0;    // keys in the widest row
  int32_t check_key_dim_y_max = 0;    // rows
  int32_t check_key_dim_min_idx = 0;  // the slot placed last
  int32_t check_key_dim_min_x = 0;    // its coarse position
  int32_t check_key_dim_min_y = 0;

  int32_t check_dim_key_csr_x = 0;  // the cursor's cell
  int32_t check_dim_key_csr_y = 0;
  int32_t check_dim_key_csr_num = -1;          // the request number to move it to, or -1
  int32_t check_dim_key_csr_num_chg_wait = 0;  // frames until then; -1 as soon as there are keys
  int32_t dim_key_flg = 0;                     // a list entry was registered in the last frame
  int32_t tag_typ_flg = 0;                     // a bit for each tag that was

  int32_t sys_key_flg = 0;                                       // the `button_state::` set last
  std::array<int32_t, controller_button::kCount> m_SysKeyFlg{};  // that of each button
  int32_t sys_menu_csr_add_x = 0;                                // the step asked for
  int32_t sys_menu_csr_add_y = 0;
  int32_t sys_menu_csr_add_x_old = 0;  // the step being repeated
  int32_t sys_menu_csr_add_y_old = 0;
  int32_t sys_move_key_timer = 0;       // frames towards the next repeat
  int32_t sys_menu_csr_select = 0;      // a `confirm_state::` value
  int32_t sys_menu_csr_select_idx = 0;  // the slot that was confirmed
  int32_t sys_key_clr_time = 0;         // frames for which pad buttons read as released
  int32_t menu_ok_wait = 0;             // frames for which back and menu buttons are ignored

  int32_t icade_btn_num_trg = -1;  // the direction of the last step, for key_tag::kReportStep
  int64_t icade_joy_mem = 0;       // every key that the pad delivered in this frame
  int32_t icade_page_over = 0;     // the cursor has wrapped and turned a page
  int32_t icade_page_over_x = 0;   // its cell then
  int32_t icade_page_over_y = 0;
  int32_t icade_opt_chg_num = 0;   // the option row on which a button was pressed
  int32_t icade_opt_chg_btn = -1;  // that button, or -1
};

// Where a virtual key may be put.
struct KeyPos {
  int16_t posX = 0, posY = 0, sizX = 0, sizY = 0, ofsX = 0, ofsY = 0, hitX = 0, hitY = 0;
  int16_t minX = 0, minY = 0, maxX = 0, maxY = 0, areaL = 0, areaR = 0, areaU = 0, areaD = 0;
  std::vector<int16_t> rendou;  // the keys that move with it
};

// Game pads, and the controller made of them.
struct PadState {
  template <typename T>
  using PerButton = std::array<T, controller_button::kCount>;

  std::string ama_key_str;       // the prefix of the named controls, once found
  std::string ama_key_str_back;  // the name of a platform that has none
  int64_t real_ana_key = 0;      // directions held on the pad
  int64_t real_ana_key_old = 0;  // the same, last frame
  int64_t real_ana_key_trg = 0;  // newly pressed
  int64_t chk_real_ana_key = 0;  // copies of those three for the controller's events
  int64_t chk_real_ana_key_old = 0;
  int64_t chk_real_ana_key_trg = 0;
  std::array<KeyPos, 11> key_pos_tbl{};  // not consulted

  PerButton<int8_t> icade_joy_data_idx{};   // its row of `icade_joy_tbl`
  PerButton<int8_t> icade_joy_act_chk{};    // it acts only when a screen asks
  PerButton<int8_t> icade_joy_act{};        // the column asked for in this frame + 1, or 0
  PerButton<bool> icade_button_selected{};  // it is held
  PerButton<int16_t> icade_button_type{};   // the kinds of source that hold it
  int32_t icade_button_type_now = -1;       // the kind of the event being handled
  bool icade_active = false;                // events are being taken
  int32_t icade_btn_num = -1;               // the button pressed last
  int32_t icade_btn_on_cnt = 0;             // positive while the controller is in use
  int32_t code_escape_on = 0;               // a button stands for the back key
  int32_t code_menu_on = 0;                 // a button stands for the menu key
  int32_t sys_key_wait = 0;                 // set by each press; never read
  int32_t xplay_flg = 0;                    // the device has slide-out game keys
  int32_t xplay_chk_cnt = 0;                // frames since they were looked at
};

// One reading of the tilt sensor.
struct KATAMUKI {
  float x = 0, y = 0, z = 0;
  int32_t init_wait = 0;  // frames to ignore readings
};

// Tilt turned into direction keys. Angles are whole degrees, 0 to 359.
struct KATAMUKI_KEY {
  int64_t katamuki_key = 0;                             // the directions in which the device leans
  int32_t key_asobix = 0, key_asobiy = 0;               // dead zones: left to right, and up to down
  int16_t base_degx = 0, base_degy = 0, base_degz = 0;  // the attitude that counts as level
  int16_t nor_degx = 0, nor_degy = 0, nor_degz = 0;     // the same against the horizon
  int16_t now_degx = 0, now_degy = 0, now_degz = 0;     // the attitude now
  int16_t mv_degx = 0, mv_degy = 0, mv_degz = 0;        // the attitude where movement began
  int16_t spd_degx = 0, spd_degy = 0, spd_degz = 0;     // not used
  int32_t katamuki_power_right_left = 0, katamuki_power_up_down = 0;       // how far it leans
  KATAMUKI katamuki_key_pos, katamuki_key_pos_old, katamuki_key_move_spd;  // only ever reset
};

struct TiltState {
  KATAMUKI sys_katamuki;          // the reading in use
  KATAMUKI sys_now_katamuki;      // the latest one
  int32_t sensor_data_in = 0;     // readings are being delivered
  std::array<int16_t, 3> dxyz{};  // the angles worked out last
  KATAMUKI_KEY katamuki_key_work;
};

// What input keeps in the game object.
struct InputSystemState : KeyState,
                          TouchState,
                          SoftKeyState,
                          KeyCursorState,
                          PadState,
                          TiltState {};

}  // namespace cathedrion
