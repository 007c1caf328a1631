/*
 * Carries out the commands that a message's markup lists in brackets. RunNamedCommands goes
 * through the list, and Dispatch looks up the word in `msg_cmd_str`, first in the table here, then
 * in the party, field and screen tables, and runs the first match with the values in `msg_num`.
 * The handlers write straight to the work record. Some put up a mark on their first run and do
 * nothing while it stays up; nothing here takes those marks down.
 */
#include "script/markup/named_commands.h"

#include <cstdint>
#include <span>
#include <utility>

#include "economy/currencies.h"
#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "script/field/triggers.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/markup/walk.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"

namespace cathedrion::markup {
namespace {

constexpr int kTownMap = 2;
constexpr int kThemes = 5;

template <auto field>
void StoreByte(gameSystem& game, const Values& values) {
  // The cast keeps the low eight bits, so values belong in -128 to 127: 200 would be stored as
  // -56.
  game.gameLibWork.*field = static_cast<int8_t>(values[0]);
}

template <int variable>
void StoreVariable(gameSystem& game, const Values& values) {
  game.gameLibWork.scr_hensu[variable] = static_cast<int16_t>(values[0]);
}

// A mark of 0 is only stored. Any other moves the put count to its maximum on every run, but sets
// `not_flip_cnt` only when the mark changes: 1 after 0 does both, a second 1 just the count.
void MarkShopMessage(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  const auto mark = static_cast<int8_t>(values[0]);
  const bool changed = std::exchange(app.scr_msg_shop_msg_flg, mark) != mark;
  if (mark == 0) return;
  if (changed) app.not_flip_cnt = 2;
  app.scr_msg_put_cnt = app.scr_msg_cnt_max;
}

void RaiseText(gameSystem& game, const Values&) { game.gameLibWork.scr_msg_up_flg = 1; }

void PlaceBalloon(gameSystem& game, const Values& values) {
  game.gameLibWork.scr_msg_fuki_cancel_flg = values[0] > 240;
}

void KeepQuestion(gameSystem& game, const Values&) { setDrawSelScrMsg(game); }

void OpenTheme(gameSystem& game, const Values& values) {
  if (values[0] < 0 || values[0] >= kThemes) return;
  defaultUnLockCard(game, values[0]);
  defaultUnLockHihou(game, values[0]);
}

void GiveRelic(gameSystem& game, const Values& values) { SetHihouFlag(game, values[0], true); }

void GivePremium(gameSystem& game, const Values& values) {
  // The mark goes up before the points are added, so a second KP_ADD adds none while it is up.
  if (std::exchange(game.gameLibWork.mes_kakin_point_flg, 1) != 0) return;
  kakin_dat_add(game, values[0], true);
  kakin_point_update(game);
}

// Makes a save go on outside any event, with the player on a cell.
void SetResumePoint(std::span<int8_t> flags, std::span<int16_t> variables, Pos2Int cell,
                    int facing) {
  // The spans may be the live arrays or kept copies. The map is not set here, so a caller that
  // wants another one writes it itself.
  flags[flag::kEventRunning] = 0;
  variables[var::kEventKind] = event_kind::kNone;
  variables[var::kEventRequest] = event_request::kNone;
  variables[var::kTriggerListAddress] = 0;
  variables[var::kEventTarget] = variables[var::kEventActor] = kNoEventCharacter;
  variables[var::kMenuReturn] = 1;
  variables[var::kSavedPlayerX] = static_cast<int16_t>(cell.x * kCellSize);
  variables[var::kSavedPlayerY] = static_cast<int16_t>(cell.y * kCellSize);
  variables[var::kSavedPlayerFacing] = static_cast<int16_t>(facing);
}

void WriteClearSave(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  // CLRSAV and TKSAV share this mark: whichever runs first keeps the other from doing anything.
  if (std::exchange(app.mes_clear_save_flg, 1) != 0) return;
  // These are full copies, since the resume point is written into the live arrays for the save.
  // They go back at the end, so play continues with its event and position unchanged.
  const auto flags = app.scr_flg;
  const auto variables = app.scr_hensu;
  SetResumePoint(app.scr_flg, app.scr_hensu, {43, 45}, facing::kDown);
  app.scr_hensu[var::kMap] = kTownMap;
  app.scr_hensu[var::kShopSelector] = values[0] != 0 ? 2 : 1;

  // Without the mark, the save would take the place where the player stands.
  const int8_t was_marked = std::exchange(app.clr_save_flg, 1);
  game_save(game, now_get_game_time(game), kAutoSaveSlot);
  app.clr_save_flg = was_marked;
  app.scr_flg = flags;
  app.scr_hensu = variables;
}

void KeepStateForLaterSave(gameSystem& game, const Values&) {
  auto& app = game.gameLibWork;
  if (std::exchange(app.mes_clear_save_flg, 1) != 0) return;
  // The copies come first, as the resume point then overwrites entries in them. The live state is
  // untouched.
  app.mem_flg = app.scr_flg;
  app.mem_hensu = app.scr_hensu;
  SetResumePoint(app.mem_flg, app.mem_hensu, {27, 23}, facing::kRight);
}

// The vehicle of a ride kind is the field character of that number.
void ParkVehicle(gameSystem& game, int kind, int present_flag, int facing_flag, int x_variable) {
  auto& app = game.gameLibWork;
  const int player = app.plyIdx;
  app.scr_flg[present_flag] = 1;
  app.scr_flg[facing_flag] = app.gchr_muki[player];
  // The variable for y must directly follow the one for x.
  app.scr_hensu[x_variable] = app.gchr_x[kind] = app.gchr_x[player];
  app.scr_hensu[x_variable + 1] = app.gchr_y[kind] = app.gchr_y[player];
  world_flg_ride_map_set(game, kind, 1);
  world_ride_pos_set(game, kind - 1, vehicle_mark::kX, app.gchr_x[player]);
  world_ride_pos_set(game, kind - 1, vehicle_mark::kY, app.gchr_y[player]);
  world_ride_pos_set(game, kind - 1, vehicle_mark::kFacing, app.gchr_muki[player]);
}

void LeaveVehicle(gameSystem& game, const Values&) {
  auto& app = game.gameLibWork;
  // The ride flag is cleared at once, so the old kind lives on only in `kind`. A kind other than
  // ship or airship parks nothing, yet the leader's picture still comes back.
  const int kind = std::exchange(app.scr_flg[flag::kRide], ride::kOnFoot);
  if (kind == ride::kOnFoot) return;
  if (kind == ride::kShip)
    ParkVehicle(game, kind, flag::kShipPresent, flag::kVehicle1Facing, var::kShipX);
  if (kind == ride::kAirship) {
    app.air_ship_ofy = 0;
    ParkVehicle(game, kind, flag::kAirshipPresent, flag::kVehicle2Facing, var::kAirshipX);
  }
  ShowAsPlayer(app, app.scr_hensu[var::kLeader]);
  app.chrMakChk = true;
}

void KeepPlayerPlace(gameSystem& game, const Values&) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kSavedWarpX] = app.gchr_x[app.plyIdx];
  app.scr_hensu[var::kSavedWarpY] = app.gchr_y[app.plyIdx];
  app.scr_hensu[var::kSavedWarpFacing] = app.gchr_muki[app.plyIdx];
}

void OpenMapPoint(gameSystem& game, const Values& values) {
  // The markup counts points from 1 and MapBitSet gets one less: MBIT=1 passes 0, and MBIT=0 is
  // ignored.
  if (values[0] >= 1) MapBitSet(game, values[0] - 1);
}

void CloseMapPoint(gameSystem& game, const Values& values) {
  sint_bit_set(game.gameLibWork.scr_hensu, var::kWorldPoints, kWorldPointsLength, values[0], 0);
}

void RestartEncounters(gameSystem& game, const Values&) {
  if (game.gameLibWork.encounter_init_flg == 0) game.gameLibWork.encounter_init_flg = 1;
}

template <int type>
void Roll(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  // FRND and HRND share this count and these bits. Without a turn, neither the roll nor the
  // `chrMakChk` request happens.
  if (!TakeTurn(app.mes_flg_hen_rnd_cnt, app.mes_flg_hen_rnd_bit)) return;
  flg_hen_rnd_set(game, type, values[0], values[1], values[2]);
  if (values[3] != 0) app.chrMakChk = true;
}

// A keyword listed with this still matches, so the search ends without trying the later tables.
void Ignore(gameSystem&, const Values&) {}

constexpr auto kGameCommands = std::to_array<NamedCommand>({
    {u"MWIN", StoreByte<&GameLib::scr_msg_disp_up_flg>},
    {u"WIN_PUT", StoreByte<&GameLib::scr_msg_win_put_flg>},
    {u"YDPLT", StoreByte<&GameLib::yad_plate_flg>},
    {u"SH_MSG", MarkShopMessage},
    {u"MSG_UP", RaiseText},
    {u"MSG_F_POS", PlaceBalloon},
    {u"SEL_MSG", KeepQuestion},
    {u"DCARD", OpenTheme},
    {u"HIHOU_SET", GiveRelic},
    {u"KP_ADD", GivePremium},
    {u"CLRSAV", WriteClearSave},
    {u"TKSAV", KeepStateForLaterSave},
    {u"B_OFF", LeaveVehicle},
    {u"SAVPOS", KeepPlayerPlace},
    {u"MBIT", OpenMapPoint},
    {u"MBITCLR", CloseMapPoint},
    {u"ENC_LOK", StoreVariable<var::kEncounterLock>},
    {u"TRE_LOK", StoreVariable<var::kTreasureLock>},
    {u"ESCNUM", StoreVariable<var::kPendingWarp>},
    {u"ENC_RESET", RestartEncounters},
    {u"FRND", Roll<0>},
    {u"HRND", Roll<-1>},
    {u"SKLSET", Ignore},
    {u"DQ_RESET", Ignore},
    {u"WEP_RESET", Ignore},
    {u"MON_HAI", Ignore},
    {u"JIN_SET", Ignore},
});

void Dispatch(gameSystem& game) {
  // StrCmpSet must come before the comparisons, which are given only the table's keyword. A word
  // that no table has does nothing.
  StrCmpSet(game, game.gameLibWork.msg_cmd_str);
  for (const auto commands : {std::span<const NamedCommand>(kGameCommands), PartyCommands(),
                              FieldCommands(), ScreenCommands()}) {
    for (const NamedCommand& command : commands) {
      if (StrCmp(game, command.keyword)) return command.run(game, game.gameLibWork.msg_num);
    }
  }
}

}  // namespace

void RunNamedCommands(Walk& walk) {
  while (walk.Keyword(kValueEnd)) {
    // A keyword without values, or a walk that does not act, runs nothing, but the list is still
    // read to its end. For (ENC_LOK=1,TRE_LOK=0) the first pass stores 1 and goes on, the second
    // stores 0 and returns.
    const bool last = !walk.ListGoesOn();
    if (walk.Acts() && walk.app.msg_num_cnt >= 1) Dispatch(walk.game);
    if (last) return;
  }
  walk.SkipList();
}

}  // namespace cathedrion::markup
