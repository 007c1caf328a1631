/*
 * Carries out the script instructions that act on the game: messages, flags, variables, warps,
 * items, transitions and sound. A handler given the operand reader takes its operands in script
 * order and must take them all, because the interpreter goes on from where the reader stands.
 * Opcode writes to flags and variables go straight into the save arrays, and a reaction function
 * then starts whatever that number sets off. Opened messages and requested map changes are left in
 * fields of the shared game state, while a transition holds the script through the Flow it
 * returns.
 */
#include "script/interpreter/game_opcodes.h"
#include "field/map/cells.h"

#include "economy/item_shop.h"
#include "effects/requests.h"
#include "effects/transitions.h"
#include "field/characters/facing.h"
#include "field/map/view.h"
#include "field/player/warps.h"
#include "field/route/route_following.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_text.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kKeyWaitOfNewMessage = 3;
constexpr int kChooseAutoEvent = 9998;  // written to var::kAutoEvent
constexpr int kAirshipCharacter = 2;

// What may be written to var::kComputedValue.
constexpr int kComputeNothing = 2;
constexpr int kComputeRandom = 3;
constexpr int kComputeFromParameter = 14;

// What may be written to var::kMessageMode.
constexpr int kFinishAutoEvent = 0;
constexpr int kChooseAndOpenAutoEvent = 1;
constexpr int kOpenAutoEvent = 2;

// Acts only if the ride flag already holds `ride_kind`, so a script has to set the ride before it
// sets the vehicle present. The player's facing goes through the facing flag into the vehicle
// mark, which keeps the two equal.
void BoardIfRiding(gameSystem& game, int ride_kind, int facing_flag, int vehicle) {
  auto& app = game.gameLibWork;
  if (app.scr_flg[flag::kRide] != ride_kind) return;
  app.scr_flg[facing_flag] = app.gchr_muki[app.plyIdx];
  world_ride_pos_set(game, vehicle, vehicle_mark::kFacing, app.scr_flg[facing_flag]);
}

// Counts the facing down by one and wraps below 0: 2 becomes 1, and 0 becomes -1 and then kDown.
// An event character number outside the array turns nobody.
void TurnEventCharacter(GameLib& app) {
  if (app.eve_chr_num < 0 || app.eve_chr_num >= std::ssize(app.gchr_muki)) return;
  auto& muki = app.gchr_muki[app.eve_chr_num];
  if (--muki == -1) muki = facing::kDown;
}

void TakeOffInsideEnclosure(gameSystem& game) {
  if (kakoi_hit_chk(game, kAirshipCharacter) < 1) return;
  game.gameLibWork.air_ship_ofy = 0;
  game.gameLibWork.air_ship_addy = 6;
  bgm_req(game, music::kStrongBattle);
}

// Runs after the flag is stored, so the functions called here find the new value in the array. The
// cases that call scr_flg_set do so for the effects of a script write, which the direct store
// leaves out.
void ReactToFlagOpcode(gameSystem& game, int number, int value) {
  switch (number) {
    case flag::kMessageState: TurnEventCharacter(game.gameLibWork); break;
    case flag::kRide:
      if (value == ride::kAirship) TakeOffInsideEnclosure(game);
      break;
    case flag::kShipPresent:
      scr_flg_set(game, number, value);
      if (value == 1) BoardIfRiding(game, ride::kShip, flag::kVehicle1Facing, 0);
      break;
    case flag::kAirshipPresent:
      if (value == 1) BoardIfRiding(game, ride::kAirship, flag::kVehicle2Facing, 1);
      break;
    case flag::kThirdVehiclePresent: scr_flg_set(game, number, value); break;
  }
}

// Gives the value to store in place of the request. A first parameter of 12 gives 30012, and a
// random bound of 5 divides by 6, so that 5 itself can come up. An unknown request becomes 0.
int ComputedValue(gameSystem& game, int request) {
  auto& app = game.gameLibWork;
  switch (request) {
    case kComputeNothing: return request;
    case kComputeFromParameter: return app.makParDat[0] + 30000;
    case kComputeRandom: return SafeMod(srnd(game), app.scr_hensu[var::kComputedRandomBound] + 1);
    default: return 0;
  }
}

// Replaces the kChooseAutoEvent just stored in the variable with the event that chk_event finds
// for the transition request. If there is none, kNoEvent stays in the variable and auto_ev_flg is
// left alone.
void ChooseAutoEvent(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kAutoEvent] = chk_event(game, app.scr_hensu[var::kTransitionRequest]);
  if (app.scr_hensu[var::kAutoEvent] == kNoEvent) return SetDisableAutoEveFadeOutStart(game);
  app.auto_ev_flg = true;
  game.m_IsEnableAutoEveFadeOutStart = false;
}

void FinishAutoEvent(gameSystem& game) {
  game.gameLibWork.scr_hensu[var::kAutoEvent] = kNoEvent;
  eve_msg_go_chk_sub(game, kNoEvent);
  flg_eve_sys_set(game, game.gameLibWork.map_msg_eve);
}

// Opening is a second step: kOpenAutoEvent uses whatever event the variable holds by then, so it
// has to be chosen first. `variables` is a reference and shows changes made during the reaction.
void ReactToVariableOpcode(gameSystem& game, int number, int value) {
  const auto& variables = game.gameLibWork.scr_hensu;
  if (number == var::kAutoEvent && value == kChooseAutoEvent) ChooseAutoEvent(game);
  if (number == var::kShopRequest) menu_shop_init(game, variables[number]);
  if (number != var::kMessageMode) return;
  switch (value) {
    case kOpenAutoEvent: eve_msg_go_chk_sub(game, variables[var::kAutoEvent]); break;
    case kChooseAndOpenAutoEvent: eve_msg_go_chk(game); break;
    case kFinishAutoEvent: FinishAutoEvent(game); break;
  }
}

void RequestMapChange(GameLib& app, int map_code) {
  app.worpMap = map_code;
  app.scr_hensu[var::kEventEndCode] = event_end::kWarp;
}

// Codes 192 to 196 end the event with the special exit code and leave worpMap as it was; 191 and
// 197 are ordinary map codes.
void WarpToMapCode(GameLib& app, int map_code) {
  constexpr int kFirstSpecialExit = 192;
  constexpr int kLastSpecialExit = 196;
  if (map_code < kFirstSpecialExit || map_code > kLastSpecialExit) {
    return RequestMapChange(app, map_code);
  }
  app.scr_hensu[var::kEventEndCode] = event_end::kSpecialExit;
}

}  // namespace

// A position other than -1 counts as an open message, which makes the interpreter stop after this
// instruction and step the message from the next frame on.
void OpenMessageAt(gameSystem& game, int position) {
  game.gameLibWork.joy_wait = kKeyWaitOfNewMessage;
  game.gameLibWork.scr_msg_idx = position;
  scr_msg_clr(game);
}

void OpenNumberedMessage(gameSystem& game, int area, Operands& operands) {
  auto& app = game.gameLibWork;
  const int operand = operands.Value();
  // A number too large for a script cell waits in scr_work32 and takes precedence over the
  // operand. The exchange clears it, so it serves one message only. The operand is read either way
  // to move the reader past it.
  const int number = app.scr_work32 != 0 ? std::exchange(app.scr_work32, 0) : operand;
  app.joy_wait = kKeyWaitOfNewMessage;
  app.scr_msg_idx = chk_scr_msg(game, area, number);
  if (app.scr_msg_idx != -1) scr_msg_clr(game);
}

void SetFlagByOpcode(gameSystem& game, Operands& operands) {
  auto& app = game.gameLibWork;
  const int number = operands.Value();
  const int value = operands.Value();
  if (!IsFlagNumber(number)) return;

  const int event = number - flag::kEventsSeen;
  const bool unrecorded =
      event >= 0 && event < kRecordedEventCount && value != 0 && !flg_eve_sys_set_chk(event);
  // A nonzero write to an event's seen flag is dropped if flg_eve_sys_set_chk refuses that event;
  // writing 0 always goes through. The character check below is requested even for a dropped
  // write.
  if (!unrecorded) {
    app.scr_flg[number] = static_cast<int8_t>(value);
    ReactToFlagOpcode(game, number, value);
  }
  if (number != flag::kEventRunning) app.chrMakChk = true;
}

void SetVariableByOpcode(gameSystem& game, Operands& operands) {
  auto& app = game.gameLibWork;
  const int number = operands.Number();
  int value = operands.Value();
  if (!IsVariableNumber(number)) return;

  if (number == var::kComputedValue) value = ComputedValue(game, value);
  // The store must come before the reaction: choosing an automatic event overwrites this same
  // variable, and a later store would put the request number back.
  app.scr_hensu[number] = static_cast<int16_t>(value);
  ReactToVariableOpcode(game, number, value);
  app.chrMakChk = true;
}

// The number of parameters selects the form of the destination: none means the present map and
// place, one a map code, three a call of chara_worp, and four a position, facing and map code. Two
// request no destination, though the preparations above the switch still run.
void WarpByParameters(gameSystem& game, int kind) {
  constexpr int kByCell = 99;
  auto& app = game.gameLibWork;
  worp_chr_clr(game);
  route_ctrl_init(game, 1);
  game.zoom_tx = game.zoom_ty = -1;
  if (app.gchr_hp[app.plyIdx] != 0) efe_wait_set(game, warp_transition::kClosing);
  // Cleared before the switch so that a form without a position does not pick up the one from an
  // earlier warp.
  app.worpPosX = -1;
  app.worpFlg = kind == kByCell ? warp_kind::kToEventCell : warp_kind::kEscape;
  const auto& parameters = app.makParDat;
  switch (app.makParCnt) {
    case 0:
      RequestMapChange(app, MapCode(app.scr_hensu[var::kMap], app.scr_hensu[var::kPlace]));
      break;
    case 1: WarpToMapCode(app, parameters[0]); break;
    case 2: break;
    case 3:
      chara_worp(game, parameters[0], parameters[1], parameters[2]);
      if (app.scr_tobi_flg != 0) app.scr_tobi_flg = 2;
      break;
    default:
      app.worpPosX = parameters[0];
      app.worpPosY = parameters[1];
      app.worpMuki = static_cast<int8_t>(parameters[2]);
      RequestMapChange(app, parameters[3]);
  }
}

void CheckItemByOpcode(gameSystem& game, Operands& operands) {
  constexpr int kNoItem = 0xFFFF;
  auto& app = game.gameLibWork;
  const int item = operands.Value();
  const int change = operands.Value();
  app.item_chk_cnt = operands.Value();
  if (item == kNoItem) {
    app.scr_hensu[var::kLastItem] = 0;
  } else {
    // The answer is stored directly, so it does not turn the event character as a flag opcode
    // writing kMessageState would.
    app.scr_flg[flag::kMessageState] = static_cast<int8_t>(item_chk(game, item, change));
  }
}

// Runs again each frame until the transition ends. The first pass finds efe_draw_flg at 0 and
// starts the effect; later passes advance it, and the last one clears the flag for the next
// transition.
Flow RunTransitionByOpcode(gameSystem& game, Operands& operands) {
  auto& app = game.gameLibWork;
  std::array<int, 5> arguments{};
  // The loop fixes the reading order, which C++ would leave open if the five reads were arguments
  // of one call.
  for (int& argument : arguments) argument = operands.Value();
  if (app.efe_draw_flg == 0) {
    const auto [kind, frames, speed, background, key_wait] = arguments;
    efe_set(game, kind, frames, speed, background, key_wait);
    return Flow::kRepeat;
  }
  if (!disp_efe_ctrl(game)) return Flow::kRepeat;
  app.efe_draw_flg = 0;
  return Flow::kGoOn;
}

void PlayMusicByOpcode(gameSystem& game, int request) {
  // The values count up from 9996, so kStop is 9999. Only one piece is remembered, and a second
  // kRemember replaces it.
  enum { kResume = 9996, kRemember, kMapMusic, kStop };
  switch (request) {
    case kStop: snd_stop(game, channel::kMusic); break;
    case kMapMusic: map_bgm_req_set(game); break;
    case kRemember: game.scr_snd_memo = game.snd_drv.last_snd_no; break;
    case kResume: bgm_req(game, game.scr_snd_memo); break;
    default: bgm_req(game, request);
  }
}

void PlaySoundByOpcode(gameSystem& game, int request) {
  constexpr int kFromParameter = 5555;
  constexpr int kLastSound = 94;
  // Only the low byte of the parameter counts, so 300 gives sound 44. The limit applies after
  // this, and a number above 94 plays nothing.
  const int number = request == kFromParameter ? game.gameLibWork.makParDat[0] & 0xFF : request;
  if (number <= kLastSound) snd_req_sub(game, number, channel::kEffect);
}

void BuildTableByOpcode(gameSystem& game, Operands& operands) {
  enum { kAutoEvents, kBoxItems };
  const int table = operands.Value();
  const int source = operands.Address();
  // A missing source ends the instruction for both tables, although only the event table uses it.
  if (source == -1) return;
  if (table == kAutoEvents) make_eve_field_map_tbl(game, source);
  if (table == kBoxItems) makeItemNumTbxTbl(game);
}

}  // namespace cathedrion
