/*
 * Reads, tests and writes the script's flags, variables and event bits, and sets off what follows
 * from a change. Writes through scr_flg_set and scr_hensu_set pass a protection check; the helpers
 * for bits, seen events and random values store directly. Reads tolerate any number, and some
 * variables are computed on the spot instead of being fetched. The block reader and the condition
 * words share these reads, so a special case added here reaches both.
 */
#include "script/interpreter/flags_and_variables.h"

#include <algorithm>

#include "data/shell_script_tables.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "field/characters/companion.h"
#include "field/characters/slots.h"
#include "menus/home/quests.h"
#include "platform/sound/sound_requests.h"
#include "script/field/scripted_moves.h"
#include "script/field/triggers.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/conditions.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Each variable holds 16 event bits.
constexpr int kEventBitVariables = kEventBitCount / 16;
constexpr int kFieldOrderSize = 6;
constexpr int kQuestFlagCount = 200;
constexpr int kFirstSubQuestFlag = flag::kQuests + GDAT::kFirstSubQuest;

bool Within(int number, int first, int count) { return number >= first && number < first + count; }

// Flags that can be written while the protection is on. The middle range runs from the first story
// flag to the end of the 200 quest flags.
bool IsOpenFlag(int idx) {
  return idx == flag::kWarpToSavedPosition || idx == flag::kLateStoryFlag ||
         (idx >= flag::kFirstStoryFlag && idx < flag::kQuests + kQuestFlagCount) ||
         isFlgMapInEveTyp(idx);
}

// The same for variables. The numbers from kPartyOrder on are closed, apart from those named here.
bool IsOpenVariable(int idx) {
  return Within(idx, 0, var::kPartyOrder) || idx == var::kMessageSkip ||
         (idx >= var::kScriptWork && idx <= var::kScriptWorkLast);
}

void AnnounceQuest(gameSystem& game, int quest) {
  const bool offer = IsOfferQuest(quest);
  if (game.japan) {
    story_notify_req(game, u"シナリオ進行",
                     offer ? u"オファー情報が更新されました。" : u"クエスト情報が更新されました。");
  } else {
    story_notify_req(game, u"Main Scenario Progress",
                     offer ? u"Offer information updated!" : u"Quest information updated!");
  }
}

void LaunchAirshipOverWorld(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Acts when the launch flag is 2 and the world map is shown; otherwise the flag stays as it is.
  if (app.scr_flg[flag::kAirshipLaunch] != 2 || !IsOnWorldMap(game)) return;
  app.air_ship_ofy = 96;
  app.scr_flg[flag::kAirshipLaunch] = 0;
  // The player now rides the airship, so it is no longer parked. These writes bypass scr_flg_set
  // and its reactions, which is why the world's own mark is cleared by hand below.
  app.scr_flg[flag::kRide] = ride::kAirship;
  app.scr_flg[flag::kAirshipPresent] = 0;
  world_flg_ride_map_set(game, ride::kAirship, 0);
}

void ReactToFlag(gameSystem& game, int idx, int data) {
  constexpr std::array kCountedFlags = {122, 125, 128, 131};
  constexpr std::array kSubQuestMissions = {53, 54, 55, 56};
  auto& app = game.gameLibWork;
  switch (idx) {
    case flag::kShipPresent: world_flg_ride_map_set(game, ride::kShip, data); break;
    case flag::kAirshipPresent: world_flg_ride_map_set(game, ride::kAirship, data); break;
    case flag::kAirshipLaunch: LaunchAirshipOverWorld(game); break;
    case flag::kThirdVehiclePresent:
      world_flg_ride_map_set(game, ride::kAirship2, data);
      // The facing is set when the vehicle appears with exactly 1; other values leave it.
      if (data == 1) app.scr_flg[flag::kVehicle3Facing] = 2;
      break;
    case flag::kFairiesShown:
      if (data != 0) fairy_init(game);
      break;
    case flag::kFairiesRegrouped: fairy_init(game); break;
    case flag::kSkipForbidden:
      if (data != 0) app.scr_msg_skip_disp_flg = false;
      break;
  }
  // Goes by the flag's number alone, so the counter is updated on each permitted write, whatever
  // the value.
  if (std::ranges::count(kCountedFlags, idx)) Update_Counter(game, var::kScriptCounter, 1);
  if (Within(idx, kFirstSubQuestFlag, GDAT::kSubQuestCount) && data == quest_state::kRewarded) {
    for (const int mission : kSubQuestMissions) PanelMissionCounterAdd(game, mission, 1);
  }
}

// Compares one decimal place: the lowest at which `num` has a digit other than 0.
bool MarkedDigitsAgree(int value, int num) {
  // Finds the digit to compare: for num 30 the place is 10 and the digit 3, so 137 agrees and 73
  // does not. For num 0 the search runs up to 100000, where a smaller value has digit 0 and
  // agrees.
  int place = 1;
  while (place < 100'000 && num / place % 10 == 0) place *= 10;
  return value / place % 10 == (place < 100'000 ? num / place % 10 : 0);
}

// A view into the variables, not a copy. A negative entry is an empty place, as get_party_cnt
// counts it.
std::span<const int16_t> FieldOrder(gameSystem& game) {
  return std::span(game.gameLibWork.scr_hensu).subspan(var::kPartyOrder, kFieldOrderSize);
}

void SetEventBit(gameSystem& game, int bit, int value) {
  if (!Within(bit, 0, kEventBitCount)) return;
  // The bit number is passed one higher here and in IsHenBitOn; the two must stay alike, or reads
  // and writes would part.
  sint_bit_set(game.gameLibWork.scr_hensu, var::kEventBits, kEventBitVariables, bit + 1, value);
}

void RequestScriptMusic(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  switch (num) {
    case script_music::kSuspend:
      // The track is noted before the stop so that kResume can ask for it again.
      app.bk_bgm = game.shared_data.bgm_no;
      bgm_stop(game);
      break;
    case script_music::kResume: bgm_req(game, app.bk_bgm); break;
    case script_music::kMapMusic:
      // -1 is what WarpWithinMap takes for no request.
      app.scr_hensu[var::kMapMusicRequest] = -1;
      map_bgm_req_set(game);
      break;
    default: bgm_req(game, num);
  }
}

}  // namespace

bool IsFlagNumber(int idx) { return Within(idx, 0, std::tuple_size_v<decltype(GameLib::scr_flg)>); }

bool IsVariableNumber(int idx) {
  return Within(idx, 0, std::tuple_size_v<decltype(GameLib::scr_hensu)>);
}

int VariableOrZero(gameSystem& game, int idx) {
  return IsVariableNumber(idx) ? game.gameLibWork.scr_hensu[idx] : 0;
}

int flg_chk_data_get(gameSystem& game, int flg_no) {
  return IsFlagNumber(flg_no) ? game.gameLibWork.scr_flg[flg_no] : 0;
}

int hensu_chk_data_get(gameSystem& game, int hensu_no, int num) {
  constexpr std::array kAlwaysZero = {15, 16, 25, 447};
  auto& app = game.gameLibWork;
  switch (hensu_no) {
    // Answers num itself when that member is in the field order, else -1, so a test for equality
    // with num asks whether the member is present.
    case var::kPartyHolds: return std::ranges::count(FieldOrder(game), num) ? num : -1;
    case var::kPlayerFacing: return app.gchr_muki[app.plyIdx];
    case var::kCoins: return hen_coin_get(game);
    // Reads as the party's size, whatever was stored under this number.
    case var::kScriptWork: return get_party_cnt(game);
    default: return std::ranges::count(kAlwaysZero, hensu_no) ? 0 : VariableOrZero(game, hensu_no);
  }
}

int get_party_cnt(gameSystem& game) {
  return static_cast<int>(
      std::ranges::count_if(FieldOrder(game), [](int who) { return who >= 0; }));
}

void scr_flg_set(gameSystem& game, int idx, int data) {
  auto& app = game.gameLibWork;
  // A write that is out of range or protected is dropped without notice.
  if (!IsFlagNumber(idx) || (!IsOpenFlag(idx) && app.scr_unprotect_flg != 1)) return;
  // Must come before the store, as a quest is announced when its old value is 0.
  if (Within(idx, flag::kQuests, kQuestFlagCount) && app.scr_flg[idx] == 0) {
    AnnounceQuest(game, idx - flag::kQuests);
  }
  const int old_value = app.scr_flg[idx];
  // The flag keeps 8 bits, so 200 is stored as -56, while ReactToFlag still receives 200.
  app.scr_flg[idx] = static_cast<int8_t>(data);
  ReactToFlag(game, idx, data);
  scr_flg_set_analytics_achivement_chk(idx, old_value);
}

void scr_hensu_set(gameSystem& game, int idx, int data) {
  constexpr int kKeepSelector = 99;
  auto& app = game.gameLibWork;
  switch (idx) {
    // This number and the two below are handled ahead of the protection check. This one has to be,
    // since it is what lifts the protection.
    case kUnprotectVariable: app.scr_unprotect_flg = static_cast<int8_t>(data); return;
    case var::kExtraStepRequest:
      // A request can only raise the count: 3 after 5 leaves 5.
      if (data > app.not_flip_cnt) app.not_flip_cnt = static_cast<int16_t>(data);
      return;
    case var::kPartyWorkSelector:
      // 99 leaves the stored selector alone, but is still passed to set_party_work.
      if (data != kKeepSelector) {
        app.scr_hensu[idx] = static_cast<int16_t>(data);
        scr_hensu_set_analytics_achivement_chk(idx, data);
      }
      return set_party_work(game, data);
  }
  if (IsVariableNumber(idx) && (IsOpenVariable(idx) || app.scr_unprotect_flg == 1)) {
    app.scr_hensu[idx] = static_cast<int16_t>(data);
    scr_hensu_set_analytics_achivement_chk(idx, data);
  }
  // Depends on the number alone, not on whether the value was stored above.
  if ((idx >= var::kStoryProgress && idx <= var::kStoryProgress5) || idx == var::kHomeTalkRow) {
    app.scr_hensu[var::kHomeBaseOpen] = 1;
  }
}

void flg_eve_sys_set(gameSystem& game, int eve) {
  if (flg_eve_sys_set_chk(eve)) game.gameLibWork.scr_flg[flag::kEventsSeen + eve] = 1;
}

void flg_hen_rnd_set(gameSystem& game, int typ, int ridx, int rmax, int rnot) {
  constexpr int kAvoidPresent = -2;
  auto& app = game.gameLibWork;
  const bool is_flag = typ == 0;
  if (!(is_flag ? IsFlagNumber(ridx) : IsVariableNumber(ridx))) return;

  // At least 1, so that the remainder below never divides by zero.
  const int range = std::max(rmax, 1);
  int avoided = rnot;
  if (rnot == kAvoidPresent) {
    // Read as unsigned to match the drawn values, which may exceed the signed range: a flag stored
    // as -56 is avoided as 200.
    avoided = is_flag ? static_cast<uint8_t>(app.scr_flg[ridx])
                      : static_cast<uint16_t>(app.scr_hensu[ridx]);
  }
  // Draws again until the avoided value is missed: rmax 4 with rnot 2 leaves 0, 1 and 3. A range
  // of 1 has no other choice and gives 0 even if that is avoided.
  int value = srnd(game) % range;
  while (value == avoided && range > 1) value = srnd(game) % range;
  if (is_flag) {
    app.scr_flg[ridx] = static_cast<int8_t>(value);
  } else {
    app.scr_hensu[ridx] = static_cast<int16_t>(value);
  }
}

void hen_calc_chk(gameSystem& game, int idx) {
  auto& variables = game.gameLibWork.scr_hensu;
  // A draw happens once for each bound. With bound 6 the result is 0 to 5, and clearing the bound
  // keeps later tests on the same number until a script sets a new one.
  if (idx != var::kRandomResult || variables[var::kRandomBound] == 0) return;
  variables[idx] = static_cast<int16_t>(srnd(game) % variables[var::kRandomBound]);
  variables[var::kRandomBound] = 0;
}

int hensu_min_max_chk(int hikisu, int hiki) {
  const auto row = std::ranges::find(hensu_min_max_chk_tbl, hikisu, &VariableLimits::variable);
  // A variable without a row has no limits, and its value passes unchanged.
  if (row == hensu_min_max_chk_tbl.end()) return hiki;
  return std::clamp<int>(hiki, row->minimum, row->maximum);
}

int chk_hensu(gameSystem& game, int hensu_no, int num, int mode) {
  using namespace block_item;
  // num goes along for the party variable, whose answer depends on it.
  const int value = hensu_chk_data_get(game, hensu_no, num);
  switch (mode) {
    // The "any" forms compare like the plain ones; the difference lies in how BlockReader combines
    // the results.
    case kAnyAtMost:
    case kVariableAtMost: return value <= num;
    case kAnyAtLeast:
    case kVariableAtLeast: return value >= num;
    case kAnyUnequal:
    case kVariableUnequal: return value != num;
    case kAnyEqual:
    case kVariableEqual: return value == num;
    case kVariableLess: return value < num;
    case kVariableGreater: return value > num;
    case kDigitUnequal: return !MarkedDigitsAgree(value, num);
    case kDigitEqual: return MarkedDigitsAgree(value, num);
    default: return 0;
  }
}

int chk_flg(gameSystem& game, int flg_no, int num, int mode) {
  using namespace block_item;
  const int value = flg_chk_data_get(game, flg_no);
  switch (mode) {
    case kFlagUnequal: return value != num;
    case kFlagEqual: return value == num;
    case kFlagLess: return value < num;
    case kFlagGreater: return value > num;
    case kFlagAtMost: return value <= num;
    case kFlagAtLeast: return value >= num;
    default: return 0;
  }
}

int chk_data(gameSystem& game, int chk_code, int param, int cnt) {
  // The count reaches item_chk through this shared field, so it must be set before the call.
  game.gameLibWork.item_chk_cnt = cnt;
  return item_chk(game, chk_code, item_change::kCheckHeld) == param;
}

bool IsHenBitOn(gameSystem& game, int bitID) {
  return Within(bitID, 0, kEventBitCount) &&
         sint_bit_get(game.gameLibWork.scr_hensu, var::kEventBits, kEventBitVariables, bitID + 1);
}

// A number out of range counts as off, so this holds for it.
bool IsHenBitOff(gameSystem& game, int bitID) { return !IsHenBitOn(game, bitID); }

bool IsHenBitEqual(gameSystem& game, int bitID, int chkNum) {
  // The bit reads as 0 or 1, so another chkNum never matches.
  return static_cast<int>(IsHenBitOn(game, bitID)) == chkNum;
}

void HenBitOn(gameSystem& game, int bitID) { SetEventBit(game, bitID, 1); }

void HenBitOff(gameSystem& game, int bitID) { SetEventBit(game, bitID, 0); }

void scr_snd_req(gameSystem& game, int track, int num) {
  if (track == channel::kMusic) return RequestScriptMusic(game, num);
  // A track that is neither music nor effect plays as a jingle.
  snd_req_sub(game, num, track == channel::kEffect ? channel::kEffect : channel::kJingle);
}

}  // namespace cathedrion
