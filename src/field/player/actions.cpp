/*
 * Runs the jumps of the field characters and hands control between party slots 0 and 1.
 * ply_act_init starts a leap, ply_act_go moves it by a frame per call, and Land puts the jumper on
 * its landing point and calls ply_act_end. The landing point in ply_act_mov_pos has to be filled
 * in before the start, since the leap's speed is worked out from it. A landing can itself lead to
 * ply_main_chg. The rest keeps hit points, status timers, companion checks and velocities.
 */
#include "field/player/actions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "data/map_tables.h"
#include "draw2d/shapes.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/characters/visibility.h"
#include "field/map/cells.h"
#include "field/map/view.h"
#include "field/movement/heights.h"
#include "field/movement/jumps.h"
#include "field/player/directions.h"
#include "field/route/route_following.h"
#include "menus/menu_layers.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// In calls of ply_act_go: the 41st without a landing forces the next stage.
constexpr int kActionTimeLimit = 40;
constexpr int kControlPassed = 99;  // as the result of a landing

Pos2Int LandingOf(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return {app.ply_act_mov_pos[LandingIndex(num)], app.ply_act_mov_pos[LandingIndex(num) + 1]};
}

// A reference, because 0 here marks that the apex has been passed. The entry before it holds the x
// that the leap began at.
int16_t& ApexOf(gameSystem& game, int num) {
  return game.gameLibWork.ply_act_mov_sub[LandingIndex(num) + 1];
}

// Sideways leaps cover the distance in equal parts; the others rise to an apex first. A leap up
// peaks two walk steps and a cell above the start, a leap down one walk step above it.
void StartLeap(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kArcFrames = 4;
  const int muki = facing::Straight(app.gchr_muki[num]);
  if (!facing::IsVertical(muki)) {
    app.ply_act_flg = player_action::kHorizontalJump;
    app.ply_act_ach_cnt = 0;
    app.ply_act_ach_max = kArcFrames;
    // The division drops the remainder: 50 pixels give 12 a frame, so 48 after four frames. Land
    // makes up the rest.
    app.gchr_spd_x[num] = (LandingOf(game, num).x - app.gchr_object_x[num]) / kArcFrames;
    return;
  }
  app.ply_act_flg = player_action::kVerticalJump;
  app.ply_act_mov_sub[LandingIndex(num)] = app.gchr_x[num];
  ApexOf(game, num) =
      app.gchr_y[num] - (muki == facing::kDown ? WalkStep(game) : 2 * WalkStep(game) + kCellSize);
  app.gchr_spd_y[num] = muki == facing::kDown ? -5 : -10;
}

// These two answer whether the jump has ended.
bool FlyAcross(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // Lengths of 5 to 7 take rows 1 to 3 and others row 0, as does the 4 that StartLeap sets.
  const auto arc = GDAT::ply_act_ach_tbl[app.ply_act_ach_max > 4 && app.ply_act_ach_max < 8
                                             ? app.ply_act_ach_max - 4
                                             : 0];
  StandAt(game, num,
          TargetOf(game, num) + Pos2Int{app.gchr_spd_x[num], arc[app.ply_act_ach_cnt++]});
  // With a length of 4 the count passes it in the fifth frame, and Land replaces that frame's
  // position with the exact landing point.
  return app.ply_act_time_out > kActionTimeLimit || app.ply_act_ach_cnt > app.ply_act_ach_max;
}

bool FlyUpAndDown(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kMostDrift = 16;
  const Pos2Int landing = LandingOf(game, num);
  const bool late = app.ply_act_time_out > kActionTimeLimit;
  // The sideways drift stops at the landing x, while the height follows the speed alone.
  StandAt(game, num,
          {app.gchr_x[num] + ply_mov_add_get(landing.x - app.gchr_x[num], kMostDrift),
           app.gchr_object_y[num] + app.gchr_spd_y[num]});
  if (app.gchr_char_type[num] == char_type::kPlayer) fairy_init(game);
  // Past the apex the jump ends at or below the landing height, as y grows downwards.
  if (ApexOf(game, num) == 0) return late || app.gchr_y[num] >= landing.y;
  if (late || app.gchr_y[num] <= ApexOf(game, num)) {
    // The way down gets a time limit of its own. A rise that took too long is put on the apex and
    // goes on from there.
    app.ply_act_time_out = 0;
    StandAt(game, num, {app.gchr_x[num], std::exchange(ApexOf(game, num), 0)});
    // For a jumper that faces as the player does, a leap up rises at 10 and sinks at 5, and a leap
    // down rises at 5 and sinks at 10.
    app.gchr_spd_y[num] = app.gchr_muki[app.plyIdx] == facing::kUp ? -app.gchr_spd_y[num] / 2
                                                                   : -app.gchr_spd_y[num] * 2;
  }
  return false;
}

int Land(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // Read before ply_act_end, which clears status bits and also resets the ply_act_flg tested
  // below.
  const bool own_jump = HasPlayerStatus(game, player_status::kJumping),
             separate = HasPlayerStatus(game, player_status::kSeparate);
  if (app.ply_act_flg == player_action::kVerticalJump) ply_next_pos_init(game);
  app.ply_act_time_out = 0;
  StandAt(game, num, LandingOf(game, num));
  SyncFinePosition(game, num);
  ply_act_end(game, num);
  if (app.gchr_char_type[num] == char_type::kPlayer) {
    // This gives 0 when the party is together, so a 0 from ply_act_go can also be a landing.
    if (own_jump) return separate;
    // A player who lands without kJumping set did not jump by itself. Marking the party separate
    // first makes ply_main_chg leave both where they stand instead of swapping their places.
    app.scr_hensu[var::kPlayerStatus] |= player_status::kSeparate;
    ply_main_chg(game);
  }
  if (app.gchr_char_type[num] == char_type::kPerson && app.gchr_dmg[num] == -1)
    app.gchr_dmg[num] = 0;
  return kControlPassed;
}

// While the player jumps, slots from 3 up wait; a carried partner does not act, and
// kOnlyPlayerActs stops everyone but the player.
bool MayActNow(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (num >= 3 && HasPlayerStatus(game, player_status::kJumping)) return false;
  if (num != app.plyIdx && HasPlayerStatus(game, player_status::kOnlyPlayerActs)) return false;
  return num != app.ply_sub_num || !HasPlayerStatus(game, player_status::kCarriesPartner);
}

// Slots and members differ: when the party order puts member 1 in slot 0, that slot's hit points
// go to entry 1. Members other than 0 and 1 are skipped.
void StoreFieldHp(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int member = app.scr_hensu[var::kPartyOrder + num];
  if (member == 0 || member == 1) app.scr_hensu[var::kFieldHp + member] = app.gchr_hp[num];
}

// Each slot keeps its character and takes the other's place and facing. The fine positions are set
// again afterwards, or they would still belong to the old places.
void SwapPartyPlaces(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (auto* field : {&app.gchr_x, &app.gchr_y, &app.gchr_object_x, &app.gchr_object_y,
                      &app.gchr_old_x, &app.gchr_old_y}) {
    std::swap((*field)[0], (*field)[1]);
  }
  std::swap(app.gchr_muki[0], app.gchr_muki[1]);
  std::swap(app.gchr_move_muki[0], app.gchr_move_muki[1]);
  for (const int num : {0, 1}) {
    SyncFinePosition(game, num);
    gctrl_play_muki_set(game, num);
  }
}

// With one view the new leader takes it. With two, a leader in neither replaces the former one, or
// the first entry when the former is in neither as well.
void ShowInView(gameSystem& game, int leader, int former) {
  auto& app = game.gameLibWork;
  auto& first = app.scr_hensu[var::kViewCharacter];
  auto& second = app.scr_hensu[var::kViewCharacter + 1];
  if (app.scr_hensu[var::kViewMode] == 0) {
    first = leader;
  } else if (first != leader && second != leader) {
    (first != former && second == former ? second : first) = leader;
  }
  gctrl_char_view_change(game, leader);
  for (const int num : {0, 1}) {
    if (!scroll_area_chk(game, app.scr_hensu[var::kSwitchSlotX + num],
                         app.scr_hensu[var::kSwitchSlotY + num]))
      app.next_sroll_init = 3;
  }
}

// One component of a velocity, with the rounding of 8.8 fixed point.
int16_t SpeedAlong(int degrees, int speed) {
  const int sine = 8 * sin_get(degrees), scaled = 8 * speed;
  // Division rounds towards zero, but the low byte below is positive, so a small negative sine
  // needs -1 as its high part. A sine of -128 at speed 10 gives -80 + 40 = -40, and so -5.
  const int high = sine < 0 && sine / 256 * scaled == 0 ? -scaled : sine / 256 * scaled;
  const int low = (sine & 0xF8) * (scaled / 16) / 16;
  return static_cast<int16_t>((high + low) / 8);
}

}  // namespace

void ply_act_init(gameSystem& game, int num, int act) {
  auto& app = game.gameLibWork;
  constexpr int kKeyPause = 22;
  // Added even when the action is refused below.
  game.shared_data.syswindow_key_on_wait += 4;
  if ((num == app.ply_sub_num && HasPlayerStatus(game, player_status::kCarriesPartner)) ||
      app.gchr_hp[app.plyIdx] == 0)
    return;
  app.ply_act_time_out = 0;
  // Other actions only have their time reset here.
  if (act != player_action::kJump) return;
  game.shared_data.syswindow_key_on_wait =
      std::max(game.shared_data.syswindow_key_on_wait, kKeyPause);
  snd_req_sub(game, sound::kSwitch);
  StartLeap(game, num);
  // ply_act_go first lets the fairies leave, and the leap starts to move after that.
  if (app.scr_flg[flag::kFairiesShown]) app.fairy_end_flg = 1;
}

int ply_act_go(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.fairy_end_flg) {
    fairy_end_ctrl(game);
    if (!app.fairy_end_flg) app.scr_flg[flag::kFairiesShown] = 0;
    return 0;
  }
  if (num == app.plyIdx && app.gchr_hp[num] == 0) return 1;
  // Counted before MayActNow, so frames spent waiting use up the time limit too.
  ++app.ply_act_time_out;
  if (!MayActNow(game, num)) return 1;

  const bool landed = (app.ply_act_flg == player_action::kHorizontalJump && FlyAcross(game, num)) ||
                      (app.ply_act_flg == player_action::kVerticalJump && FlyUpAndDown(game, num));
  SyncFinePosition(game, num);
  const int result = landed ? Land(game, num) : 0;
  // Done after Land, so that what is carried follows to the landing point, unless ply_act_end has
  // just ended the carrying.
  if (HasPlayerStatus(game, player_status::kCarrying) && app.ply_act_num >= 0 &&
      app.ply_act_num != num) {
    CarryAbove(game, app.ply_act_num, num, kCarriedOverlap - 1);
  }
  return result;
}

void ply_act_end(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  game.shared_data.syswindow_key_on_wait += 2;
  if (num == app.plyIdx) {
    // Tested before the next line clears the kBusy bits.
    if (HasPlayerStatus(game, player_status::kJumping)) app.joy_wait = 3;
    app.scr_hensu[var::kPlayerStatus] &= ~player_status::kBusy;
  } else {
    app.scr_hensu[var::kPlayerStatus] &= ~(player_status::kCarrying | player_status::kThrowing |
                                           (num >= 3 ? player_status::kActing : 0));
    app.ply_act_num = -1;
  }
  app.gchr_spd_x[num] = app.gchr_spd_y[num] = 0;
  chr_height_set(game, num);
  // Needs ply_act_flg as it was during the jump, so it comes before the reset to kNone.
  if (app.ply_act_flg == player_action::kVerticalJump ||
      app.ply_act_flg == player_action::kHorizontalJump) {
    fairy_init(game);
    if (app.fairy_narabi[0] >= 0) app.scr_flg[flag::kFairiesShown] = 1;
  }
  app.gchr_flg[num] &= ~chr_bit::kAnimationHeld;
  app.ply_act_flg = player_action::kNone;
  app.worpWalk = app.worpWalkOld = 0;
}

bool ply_status_chk(gameSystem& game, int flg) {
  // In the order of the status_test values, which index it; a value outside the table answers
  // false.
  constexpr std::array kBits = {player_status::kCarrying, player_status::kCarriesPartner,
                                player_status::kCarriesObject, player_status::kSeparate,
                                player_status::kLinked};
  return flg >= 0 && flg < std::ssize(kBits) && HasPlayerStatus(game, kBits[flg]);
}

void ply_status_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.oldMapX.fill(0);
  app.oldMapY.fill(0);
  app.ply_act_mov_sub.fill(0);
}

void ply_status_set(gameSystem& game, int pidx) {
  auto& app = game.gameLibWork;
  // Hit points are stored for any slot that exists, the place just for a separate partner.
  // ply_main_chg stores the player's own.
  if (app.gchr_flg[pidx] & chr_bit::kExists) StoreFieldHp(game, pidx);
  if (pidx != app.ply_sub_num || !HasPlayerStatus(game, player_status::kSeparate)) return;
  app.scr_hensu[var::kSwitchSlotX + pidx] = app.gchr_x[pidx];
  app.scr_hensu[var::kSwitchSlotY + pidx] = app.gchr_y[pidx];
}

void ply_main_chg(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Flipping the lowest bit turns slot 0 into 1 and 1 into 0.
  const int num = app.plyIdx, partner = num ^ 1;
  if (app.scr_hensu[var::kPlayerSwitch]) return;
  // When the two are on different maps, the first call asks for a map load and stops. A later call
  // finds continue_flg set and makes the change.
  if (!app.continue_flg && app.scr_hensu[var::kEntryMap] != app.scr_hensu[var::kEntryMap + 1]) {
    app.gamPha = Phase::kMapLoading;
    app.continue_flg = kSwitchAcrossMaps;
    return;
  }

  // Brought up to date before the comparison below, which decides whether a warp to the partner's
  // map is needed.
  app.scr_hensu[var::kEntryMap + num] = CurrentMapCode(game);
  StoreFieldHp(game, num);
  app.scr_hensu[var::kSwitchSlotX + num] = app.gchr_object_x[num];
  app.scr_hensu[var::kSwitchSlotY + num] = app.gchr_object_y[num];
  if (app.scr_hensu[var::kEntryMap] != app.scr_hensu[var::kEntryMap + 1]) {
    app.scr_hensu[var::kEventEndCode] = event_end::kWarp;
    app.continue_flg = kSwitchAcrossMaps;
    app.worpMap = app.scr_hensu[var::kEntryMap + partner];
  }
  // Apart, each keeps its own place and the one left behind faces down. Together, the places are
  // swapped, so the new leader stands where the old one stood.
  if (HasPlayerStatus(game, player_status::kSeparate)) {
    app.gchr_muki[num] = facing::kDown;
  } else {
    SwapPartyPlaces(game);
    chr_height_set(game, partner);
  }

  app.gchr_spd[partner] = WalkStep(game);
  app.ply_sub_num = num;
  app.scr_hensu[var::kLeadCharacter] = partner;
  ShowInView(game, partner, num);
  app.cptDrw |= layer::kStackMarker;
  app.plyIdx = partner;
  app.ply_hit_mst = app.ply_jmp_cnt = 0;
}

void chk_ply_spc_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kKinds = 9;
  for (const int place : {0, 1}) {
    const int member = app.scr_hensu[var::kPartyOrder + place];
    for (int kind = 0; member >= 0 && kind < kKinds; ++kind) {
      // Two entries for each kind, one per place: kind 3 of place 1 is entry 7. The hit points go
      // by member instead, and a member without any loses the timers.
      auto& timer = app.scr_hensu[var::kFieldStatusTimers + 2 * kind + place];
      if (app.scr_hensu[var::kFieldHp + member] < 1) {
        timer = 0;
      } else if (timer > 0) {
        --timer;
      }
    }
  }
}

// 0 is free to mean none, since ply_npc_chk accepts slots above 0 only.
int ply_npc_get(gameSystem& game) { return ply_npc_chk(game) ? game.gameLibWork.ply_npc_num : 0; }

bool ply_npc_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The picture has to match the script variable as well, so a slot number left over from another
  // companion does not count.
  return app.ply_npc_num > 0 && app.ply_npc_img > 0 &&
         app.scr_hensu[var::kCompanionPicture] == app.ply_npc_img;
}

bool ply_npc_act_chk(gameSystem& game) {
  // While the party is separate, the companion acts with slot 0 alone.
  return ply_npc_chk(game) &&
         !(HasPlayerStatus(game, player_status::kSeparate) && game.gameLibWork.plyIdx != 0);
}

bool IsHovering(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return num == 0 && app.ply_efe_num == player_effect::kHovering && app.ply_efe_cnt > 0;
}

void chr_spd_set(gameSystem& game, int num, int deg, int spd) {
  auto& app = game.gameLibWork;
  deg = static_cast<int16_t>(deg);
  // The sine of 90 - deg is the cosine; 450 keeps the angle from going negative. At 0 degrees the
  // character moves right, at 90 up, and 180 becomes 270, which is left.
  app.gchr_spd_x[num] = SpeedAlong((deg <= 90 ? 90 : 450) - deg, spd);
  app.gchr_spd_y[num] = -SpeedAlong(deg, spd);
}

}  // namespace cathedrion
