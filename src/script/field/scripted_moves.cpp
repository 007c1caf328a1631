/*
 * Moves field characters along a byte script, spread over many frames. chr_mov_ctrl is called with
 * the same script address until it returns true; between calls the position in the script, the
 * moved character and the phase stay in the game state. While the phase is ready it reads bytes
 * until one starts a walk, then waits for the field to finish that walk and make it ready again.
 * Boarding bytes first turn the character or park the vehicle, depending on the event kind, and
 * then take a step. set_party_work stands apart and fills the party's work variables.
 */
#include "script/field/scripted_moves.h"

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "field/player/directions.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/script_store.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// Bytes of a move script. Any other is a step in that direction.
enum MoveByte {
  // The others count on from here, up to 0x87 for `kBoardAirshipToo`. Their order is part of the
  // script format, so a new one cannot go in between.
  kEndOfMove = 0x80,
  kSwitchCharacter,
  kHoldPose,
  kReleasePose,
  kLeaveScreen,
  kBoardShip,
  kBoardAirship,
  kBoardAirshipToo,
};

// Event kinds under which a boarding byte leaves a vehicle instead.
enum VehicleEvent {
  kLeaveShip = 27,
  kLeaveAirship = 29,
  kLandAirship = 30,
  kLeaveThirdVehicle = 41,
  kLeaveToTheLeft = 42,
};

// The characters that stand for the vehicles.
enum VehicleSlot { kShipSlot = 1, kAirshipSlot, kThirdVehicleSlot };

// Splits a cell over `cel_move_cnt`; a factor of 2 covers it in half as many moves.
int8_t StepSpeed(gameSystem& game, int factor) {
  return static_cast<int8_t>(factor * SafeDiv(kCellSize, game.cel_move_cnt));
}

void TakeControl(GameLib& app, int character) {
  app.chr_mov_num = static_cast<int8_t>(character);
  app.gchr_flg[character] |= chr_bit::kScripted;
}

// Also ends a held pose, so a script that holds one and never releases it does not leave the
// character stuck in it.
void ReleaseControl(GameLib& app) {
  app.gchr_flg[app.chr_mov_num] &= ~(chr_bit::kScripted | chr_bit::kPoseHeld);
}

// The player's character is in control until the script switches. The phase becomes ready, so the
// first byte is read in the same call.
void BeginMoveScript(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.chr_mov_ply = 0;
  app.chr_mov_idx = 0;
  app.chr_mov_flg = move_script::kReady;
  app.chr_mov_spd = StepSpeed(game, 1);
  app.chr_mov_dis = kCellSize;
  app.chr_mov_x = app.chr_mov_y = -1;
  TakeControl(app, app.plyIdx);
}

bool FinishMoveScript(GameLib& app) {
  constexpr int kScriptedWalkEnded = 7;
  const int who = app.chr_mov_num;
  // The last step may still be under way. The end byte is not stepped over, so it is read again on
  // each call until the character has reached its target position.
  if (app.gchr_x[who] != app.gchr_object_x[who] || app.gchr_y[who] != app.gchr_object_y[who]) {
    app.map_rewrite_flg = 1;
    return false;
  }
  if (app.chr_mov_ply) app.player_walk_end_flg = kScriptedWalkEnded;
  ReleaseControl(app);
  app.chr_mov_flg = move_script::kIdle;
  return true;
}

// Leaving the ready phase is what ends the reading loop in chr_mov_ctrl. The index moves past the
// byte now, so the next call goes on with the following one.
void BeginStep(GameLib& app, int direction) {
  app.chr_mov_cod = static_cast<int8_t>(direction);
  app.map_rewrite_flg = 1;
  if (app.chr_mov_num == app.plyIdx) app.chr_mov_ply = 1;
  app.chr_mov_flg = move_script::kWalking;
  ++app.chr_mov_idx;
}

void StartLeavingScreen(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The view is fixed where it is; otherwise it could follow the character, who would then never
  // get off the screen.
  app.scr_flg[flag::kViewLocked] = 1;
  app.view_x = app.view_object_x = app.scr_x;
  app.view_y = app.view_object_y = app.scr_y;
  app.chr_mov_spd = StepSpeed(game, 2);

  const auto whole_cells = [](int size) { return (size + kCellSize - 1) / kCellSize * kCellSize; };
  const int x = app.gchr_x[app.chr_mov_num] - app.scr_x;
  const int y = app.gchr_y[app.chr_mov_num] - app.scr_y;
  // The way out runs in the direction of the last step. A character two cells below the top edge
  // walks three cells up, so that none of it stays visible. To the right and down, the screen
  // counts in whole cells: two and a half become three.
  int distance = app.chr_mov_dis;
  switch (app.chr_mov_cod) {
    case facing::kRight: distance = whole_cells(game.screen_width) - x; break;
    case facing::kUp: distance = y + kCellSize; break;
    case facing::kLeft: distance = x + kCellSize; break;
    case facing::kDown: distance = whole_cells(game.screen_height) - y; break;
  }
  app.chr_mov_dis = static_cast<int16_t>(distance);
  BeginStep(app, app.chr_mov_cod);
}

void ParkVehicle(gameSystem& game, int slot, int facing_flag) {
  auto& app = game.gameLibWork;
  // The vehicle faces as the moved character does, and the same facing goes into the script flag
  // and the vehicle's mark. Marks count from 0, so the airship's slot 2 becomes vehicle 1.
  app.gchr_muki[slot] = app.scr_flg[facing_flag] = app.gchr_muki[app.chr_mov_num];
  world_ride_pos_set(game, slot - kShipSlot, vehicle_mark::kFacing, app.scr_flg[facing_flag]);
}

void HeadForVehicle(GameLib& app, int slot) {
  auto& muki = app.gchr_muki[app.chr_mov_num];
  // A character that already faces the way it moves keeps its facing. Otherwise the direction is
  // worked out from the player's position to the vehicle's.
  if (app.gchr_move_muki[app.chr_mov_num] != muki) {
    muki = static_cast<int8_t>(move_muki_get(app.gchr_x[app.plyIdx], app.gchr_y[app.plyIdx],
                                             app.gchr_x[slot], app.gchr_y[slot]));
  }
  app.chr_mov_x = app.gchr_object_x[slot];
  app.chr_mov_y = app.gchr_object_y[slot];
}

// The same script byte serves for boarding and leaving. The event kind tells which: two kinds
// leave the ship, and any other heads for it.
void TurnForShip(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.scr_hensu[var::kEventKind]) {
    case kLeaveToTheLeft:
      app.gchr_muki[app.chr_mov_num] = facing::kLeft;
      if (app.sys_save[sys::kScriptedMoveSpeed] & 0x0F) app.chr_mov_spd = StepSpeed(game, 2);
      app.ply_old_x = app.gchr_x[app.plyIdx];
      app.ply_old_y = app.gchr_y[app.plyIdx];
      break;
    case kLeaveShip: ParkVehicle(game, kShipSlot, flag::kVehicle1Facing); break;
    default: HeadForVehicle(app, kShipSlot); app.mini_map_draw_time = 10;
  }
}

void TurnForAirship(gameSystem& game) {
  switch (game.gameLibWork.scr_hensu[var::kEventKind]) {
    case kLeaveThirdVehicle: ParkVehicle(game, kThirdVehicleSlot, flag::kVehicle3Facing); break;
    case kLeaveAirship:
    case kLandAirship: ParkVehicle(game, kAirshipSlot, flag::kVehicle2Facing); break;
    default: HeadForVehicle(game.gameLibWork, kAirshipSlot);
  }
}

// Runs after TurnForShip or TurnForAirship, as it steps in the facing they have set. The distance
// is put back to one cell, and the script counts as having moved the player whoever is in control.
void StartFacingStep(GameLib& app) {
  app.chr_mov_dis = kCellSize;
  app.chr_mov_ply = 1;
  BeginStep(app, app.gchr_muki[app.chr_mov_num]);
}

void SwitchMovedCharacter(GameLib& app, int character) {
  // Steps over the byte and its operand before the number is checked. If a refused switch left the
  // index alone, the loop would read the same byte for ever.
  app.chr_mov_idx += 2;
  // The moved character's number is a signed byte; a later slot would wrap to a number that names
  // no character, so the one in control keeps it.
  if (character > std::numeric_limits<int8_t>::max()) return;
  // The release comes first because it finds the old character through `chr_mov_num`, which
  // TakeControl overwrites.
  ReleaseControl(app);
  TakeControl(app, character);
}

}  // namespace

bool chr_mov_ctrl(gameSystem& game, int idx) {
  auto& app = game.gameLibWork;
  if (app.chr_mov_flg == move_script::kIdle) BeginMoveScript(game);
  // Switches and pose bytes leave the phase ready, so several of them can run in one call along
  // with the step that follows. During a walk the loop is not entered and the answer is false.
  while (app.chr_mov_flg == move_script::kReady) {
    const int at = idx + app.chr_mov_idx;
    switch (const int byte = get_byte_code(game, at)) {
      case kEndOfMove: return FinishMoveScript(app);
      case kSwitchCharacter: SwitchMovedCharacter(app, get_byte_code(game, at + 1)); break;
      case kHoldPose:
        app.gchr_flg[app.chr_mov_num] |= chr_bit::kPoseHeld;
        ++app.chr_mov_idx;
        break;
      case kReleasePose:
        app.gchr_flg[app.chr_mov_num] &= ~chr_bit::kPoseHeld;
        ++app.chr_mov_idx;
        break;
      case kLeaveScreen: StartLeavingScreen(game); break;
      case kBoardShip:
        TurnForShip(game);
        StartFacingStep(app);
        break;
      case kBoardAirship:
      case kBoardAirshipToo:
        TurnForAirship(game);
        StartFacingStep(app);
        break;
      default: BeginStep(app, byte);
    }
  }
  return false;
}

void set_party_work(gameSystem& game, int top_chr) {
  constexpr int kPlaces = 6;
  constexpr int16_t kAbsent = 99;
  auto& variables = game.gameLibWork.scr_hensu;
  // For character 0 the place comes from `kPartyOrder`. Any other is searched for among the
  // members and stays at 99 if it is not there.
  int16_t place = top_chr == 0 ? variables[var::kPartyOrder] : kAbsent;
  // Searching from the back makes the lowest place win if a character is listed twice.
  for (int16_t i = kPlaces - 1; i >= 0 && top_chr != 0; --i) {
    if (variables[var::kPartyWorkMembers + i] == top_chr) place = i;
  }
  variables[var::kPartyWorkPlace] = place;
  for (int16_t i = 0; i < kPlaces - 1; ++i) {
    // Leaves out the character's own place: for place 2 the others are 0, 1, 3, 4 and 5. If the
    // character is absent, all five become 99.
    const int other = place >= 0 && i >= place ? i + 1 : i;
    variables[var::kPartyWorkOthers + i] = place == kAbsent ? kAbsent : static_cast<int16_t>(other);
  }
}

}  // namespace cathedrion
