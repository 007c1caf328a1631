/*
 * Reads one set of logical inputs from a pad or from the keyboard, and turns the stick and the
 * direction buttons into direction bits. GetPlatformPrefix chooses the source: with a prefix,
 * inputs are looked up as engine axes and buttons named by it, and without one the keyboard and
 * the mouse wheel stand in. ReadPadDirections keeps the last reading beside the new one to find
 * fresh presses, so it should run once a frame. The remaining functions look after the on-screen
 * pad's offset, the move mode and the list positions of gauges.
 */
#include "platform/input/game_pads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/system/device.h"
#include "engine/system/input.h"
#include "field/route/route_following.h"
#include "platform/input/input_tables.h"
#include "platform/input/touch.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"
#include "shell/phase_machine.h"

namespace cathedrion {
namespace {

constexpr int kStickScale = 1000;
// In thousandths of the stick's travel: 0.05 gives 50 and rests, 0.2 gives 200 and counts.
constexpr int kStickDeadZone = 99;
constexpr int kTriggerPercent = 20;
constexpr int64_t kMoveModeKey = _KEY_DIR_27;

enum class Reading { kHeld, kDown, kUp };

// The keyboard's stand-in for each pad input.
constexpr std::array<std::optional<engine::Key>, pad_input::kCount> kStandInKeys = {
    engine::Key::kUp, engine::Key::kDown, engine::Key::kRight, engine::Key::kLeft, engine::Key::kA,
    engine::Key::kB,  engine::Key::kX,    std::nullopt,        engine::Key::kR,    engine::Key::kL,
    engine::Key::kP,  engine::Key::kM,    engine::Key::kH};

float PadAxis(gameSystem& game, std::string_view name) {
  const std::string& prefix = GetPlatformPrefix(game);
  // Without a prefix the axes read 0, so the stick rests and directions come from the keys.
  return prefix.empty() ? 0 : engine::Axis(prefix + std::string(name));
}

bool ReadKeyboard(int input, Reading reading) {
  // The wheel is tested before the kind of reading, so a turn answers true for held, pressed and
  // released alike.
  if ((input == pad_input::kUp && IsMouthWheelUp()) ||
      (input == pad_input::kDown && IsMouthWheelDown()))
    return true;
  const auto key = kStandInKeys[input];
  if (!key) return false;
  if (reading == Reading::kHeld) return engine::KeyHeld(*key);
  return reading == Reading::kDown ? engine::KeyDown(*key) : engine::KeyUp(*key);
}

// Whether an input that is an axis is pushed; nothing for one that is a button.
std::optional<bool> ReadAxisInput(gameSystem& game, int input) {
  switch (input) {
    case pad_input::kUp: return PadAxis(game, "DpadY") > 0;
    case pad_input::kDown: return PadAxis(game, "DpadY") < 0;
    case pad_input::kRight: return PadAxis(game, "DpadX") > 0;
    case pad_input::kLeft: return PadAxis(game, "DpadX") < 0;
    case pad_input::kLeftTrigger:
      // The sign is ignored, since a trigger may report its travel either way; a reading of 0.25
      // gives 25 and counts, 0.1 gives 10 and does not.
      return std::abs(PadAxis(game, ama_key[input])) * 100 >= kTriggerPercent;
    case pad_input::kRightTrigger: return false;
    default: return std::nullopt;
  }
}

bool ReadPadInput(gameSystem& game, int input, Reading reading) {
  // This range check guards both tables that `input` indexes, `kStandInKeys` and `ama_key`.
  if (input < 0 || input >= pad_input::kCount) return false;
  const std::string& prefix = GetPlatformPrefix(game);
  if (prefix.empty()) return ReadKeyboard(input, reading);
  // An axis answers only its level, so reading it as released for a moment would make a held
  // direction or trigger read as pressed anew; the clearing after a confirm is for buttons alone.
  if (const auto pushed = ReadAxisInput(game, input)) return *pushed && reading != Reading::kUp;
  // While the clearing time runs, a button reads as released: held and pressed answer false,
  // released answers true.
  if (game.sys_key_clr_time >= 1) return reading == Reading::kUp;

  const std::string name = prefix + std::string(ama_key[input]);
  if (reading == Reading::kHeld) return engine::ButtonHeld(name);
  return reading == Reading::kDown ? engine::ButtonDown(name) : engine::ButtonUp(name);
}

// 0 while the stick rests.
int64_t StickDirection(gameSystem& game) {
  const int x = static_cast<int>(get_ana_key_x(game) * kStickScale);
  const int y = static_cast<int>(get_ana_key_y(game) * kStickScale);
  // Both axes must be near the centre to rest. Once one of them is out, the small value of the
  // other still bends the angle.
  if (std::abs(x) <= kStickDeadZone && std::abs(y) <= kStickDeadZone) return 0;
  // The turn is scaled a shade fast, so a stick pushed exactly up and left reads as up-left.
  const int angle = search_deg4096(100, 100, (x + kStickScale) / 10, (y + kStickScale) / 10);
  // Subtracting reverses the sense of rotation, and the extra 512, an eighth of a turn, moves the
  // result into the straight sectors of DirectionOfAngle: 0 becomes 512, right, and 1024 becomes
  // 3584, up.
  return DirectionOfAngle((4608 - angle) % 4096);  // the stick's y grows upwards
}

int64_t DirectionPad(gameSystem& game) {
  const auto key_if = [&](int input, int64_t key) {
    // A press counts as well as a hold, so an input that reports only a press this frame still
    // gives its direction.
    return Input_GetButton(game, input) || Input_GetButtonDown(game, input) ? key : 0;
  };
  return key_if(pad_input::kUp, _KEY_DIR_UP) | key_if(pad_input::kDown, _KEY_DIR_DOWN) |
         key_if(pad_input::kRight, _KEY_DIR_RIGHT) | key_if(pad_input::kLeft, _KEY_DIR_LEFT);
}

bool CanSwitchMoveMode(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool menu_at_rest = app.menu_open_anime == 0 && app.gmenu_open_anime == 0;
  // -1 on both axes means that no next position is set. pad_chg_chk resets that position and the
  // route, so it waits until the player stands.
  const bool standing = app.ply_next_pos_x == -1 && app.ply_next_pos_y == -1;
  return app.key_pad_chg_draw && app.pad_chg_wait == 0 && menu_at_rest && app.menu_open_flg &&
         standing && !IsKeyPad(game);
}

}  // namespace

const std::string& GetPlatformPrefix(gameSystem& game) {
  constexpr std::array<std::string_view, 3> kKeyboardPlatforms = {"OSXEditor", "WindowsEditor",
                                                                  "WindowsPlayer"};
  // A prefix once set is kept, and the platform is not asked again. On platforms other than
  // Android it stays empty here, and the name goes at most into `ama_key_str_back`.
  if (!game.ama_key_str.empty()) return game.ama_key_str;
  const std::string& platform = engine::Device().platform;
  if (platform == "Android") {
    game.ama_key_str = platform;
  } else if (game.ama_key_str_back.empty() &&
             std::ranges::count(kKeyboardPlatforms, platform) == 0) {
    game.ama_key_str_back = platform;
  }
  return game.ama_key_str;
}

bool Input_GetButton(gameSystem& game, int button) {
  return ReadPadInput(game, button, Reading::kHeld);
}
bool Input_GetButtonDown(gameSystem& game, int button) {
  return ReadPadInput(game, button, Reading::kDown);
}
bool Input_GetButtonUp(gameSystem& game, int button) {
  return ReadPadInput(game, button, Reading::kUp);
}

float get_ana_key_x(gameSystem& game) { return PadAxis(game, "LeftStickX"); }
float get_ana_key_y(gameSystem& game) { return PadAxis(game, "LeftStickY"); }

bool ReadPadDirections(gameSystem& game) {
  const int64_t stick = StickDirection(game);
  // The last reading must be moved to the old fields before the next line replaces it.
  game.chk_real_ana_key_old = game.real_ana_key_old = game.real_ana_key;
  // The stick wins over the direction buttons, which are read only while it rests.
  game.chk_real_ana_key = game.real_ana_key = stick != 0 ? stick : DirectionPad(game);
  // Keeps the bits that are set now and were not before: going from up to up and right triggers
  // right alone.
  game.chk_real_ana_key_trg = game.real_ana_key_trg = game.real_ana_key & ~game.real_ana_key_old;
  return stick == 0 && Input_GetButton(game, pad_input::kA);
}

// Angles run clockwise from right, 4096 to a turn. 300 is right; 700 is past 607 and gives right
// and down; 4000 lies 928 into the last quarter and gives up and right.
int64_t DirectionOfAngle(int angle) {
  constexpr int kQuarterTurn = 1024;
  constexpr int kStraightSector = 607;  // the rest of each quarter is a diagonal
  constexpr std::array kClockwise = {_KEY_DIR_RIGHT, _KEY_DIR_DOWN, _KEY_DIR_LEFT, _KEY_DIR_UP};
  // The mask also wraps angles outside one turn: -1 becomes 4095 and 4608 becomes 512.
  const int turn = angle & (4 * kQuarterTurn - 1);
  const int quarter = turn / kQuarterTurn;
  return kClockwise[quarter] |
         (turn % kQuarterTurn < kStraightSector ? 0 : kClockwise[(quarter + 1) % 4]);
}

bool IsKeyPad(gameSystem& game) { return game.gameLibWork.sys_save[sys::kKeyCursor] != 0; }

// Moves the offset in `shared_data` alone; key_pos_save is what puts one into the system save.
// Passing kKeepOffset leaves that axis as it is.
void key_pos_chg(gameSystem& game, int ofx, int ofy) {
  KeyOfs& offset = game.shared_data.key_disp_ofs[0];
  if (ofx != kKeepOffset) offset.ofsX = static_cast<int16_t>(ofx);
  if (ofy != kKeepOffset) offset.ofsY = static_cast<int16_t>(ofy);
}

void key_pos_save(gameSystem& game, int x, int y) {
  bdat_set(game.gameLibWork.sys_save, sys::kPadOffsetX, x, 2);
  bdat_set(game.gameLibWork.sys_save, sys::kPadOffsetY, y, 2);
  WriteSystemSave(game);
}

void pad_chg_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!CanSwitchMoveMode(game) || !(app.joyTrg & kMoveModeKey)) return;
  snd_req_sub(game, sound::kDecide);
  ply_next_pos_init(game);
  route_ctrl_init(game, 1);
  game.zoom_tx = game.zoom_ty = -1;

  // A reference into the system save, so the assignment below changes the setting itself.
  int8_t& mode = app.sys_save[sys::kMoveKeyMode];
  // Modes below kPad are tap styles, and the pad's modes are kPad plus its size. Switching back
  // takes the stored tap style, so neither choice is lost.
  mode = mode < move_key_mode::kPad
             ? static_cast<int8_t>(move_key_mode::kPad + app.sys_save[sys::kPadSize])
             : app.sys_save[sys::kTapStyle];
  // -1 means that no mode is kept aside; a kept one has to follow the switch or it would still
  // name the old mode.
  if (game.back_sys_key_mode != -1) game.back_sys_key_mode = mode;
}

int get_analog_item_bar_cur_pos(gameSystem& game, int start, int dist, int mode, int gauge) {
  const auto& shared = game.shared_data;
  const int position = mode != 0 ? shared.analog_gage_x_w[gauge] - game.screen_ofx
                                 : shared.analog_gage_y_w[gauge] - game.screen_ofy;
  // With `start` 100 and `dist` 200, a position of 350 gives 200 and one of 80 gives 0.
  return std::max(std::min(position - start, dist), 0);
}

int analog_item_start_idx_move(int position, int dist, int count, int shown) {
  // Multiplies before dividing to keep precision. With 30 items, 10 shown and a `dist` of 200,
  // position 100 gives 100 * 20 / 200 = 10, and the far end gives 20, the last full page. A list
  // that fits whole starts at 0.
  return SafeDiv(position * std::max(count - shown, 0), dist);
}

}  // namespace cathedrion
