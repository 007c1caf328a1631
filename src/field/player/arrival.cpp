/*
 * Puts a character down after a warp and decides what a fall leads to. For a fall,
 * worp_pos_para_set looks up a rule for the place: without one ReturnAfterFall takes the character
 * back, with one FallThrough fills makParDat and starts the fall event. gctrl_chara_worp does the
 * arrival itself: place, entry points, height, view and whatever is carried. ply_ent_flg tells it
 * how to treat the entry points and is used up by each arrival.
 */
#include "field/player/arrival.h"

#include <algorithm>
#include <utility>

#include "data/map_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/map/cells.h"
#include "field/map/event_camera.h"
#include "field/map/view.h"
#include "field/movement/floor_tables.h"
#include "field/movement/heights.h"
#include "field/player/actions.h"
#include "field/player/slide_key.h"
#include "field/player/step.h"
#include "field/scenery/top_objects.h"
#include "menus/menu_layers.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// Values of `ply_ent_flg`.
enum EntryRequest { kNoEntry, kEntryUnlessKept, kNewEntry, kAfterFall };

Pos2Int EntryPointOf(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return {app.scr_hensu[var::kEntryX + num], app.scr_hensu[var::kEntryY + num]};
}

int EntryFacingOf(gameSystem& game, int num) {
  return game.gameLibWork.scr_hensu[var::kEntryFacings] >> 8 * num & 0xFF;
}

// The facings share one variable, a byte for each slot: facing 3 for slot 1 is stored as 0x300 and
// leaves slot 0's byte alone.
void StoreEntryPoint(gameSystem& game, int num, Pos2Int at, int muki) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kEntryX + num] = at.x;
  app.scr_hensu[var::kEntryY + num] = at.y;
  app.scr_hensu[var::kEntryFacings] =
      (app.scr_hensu[var::kEntryFacings] & ~(0xFF << 8 * num)) | (muki & 0xFF) << 8 * num;
}

void StoreEntryPoints(gameSystem& game, int num, int muki) {
  auto& app = game.gameLibWork;
  Pos2Int at = PositionOf(game, num);
  StoreEntryPoint(game, num, at, muki);
  // A player with the partner along stores an entry for both. A separate partner has its own,
  // which must not be overwritten.
  if (num != app.plyIdx || HasPlayerStatus(game, player_status::kSeparate)) return;
  const int partner = num ^ 1;
  // The partner's place and facing can be given apart from the player's. They serve for one warp
  // and go back to -1; x alone tells whether a place was given.
  if (app.worpPosXSub != -1)
    at = {std::exchange(app.worpPosXSub, -1), std::exchange(app.worpPosYSub, -1)};
  if (app.worpMukiSub != -1) muki = std::exchange(app.worpMukiSub, -1);
  StoreEntryPoint(game, partner, at, muki);
  app.gchr_muki[partner] = app.gchr_move_muki[partner] = muki;
}

// Answers with the facing to arrive in.
int ArriveAsPartySlot(gameSystem& game, int num, int muki) {
  auto& app = game.gameLibWork;
  constexpr int kStepsIn = 4;
  app.ply_dam[num] = app.chr_ptn_lock_wait[num] = 0;
  // Makes the partner walk at half a walk step until the player's next step records a speed.
  app.old_speed = -1;
  // A party kept to its entry points arrives there whole: target and fine position move with it,
  // or its first step would take it back to the cell that the warp named.
  const bool kept = HasPlayerStatus(game, player_status::kArrivesAtEntry);
  if (kept && (!HasPlayerStatus(game, player_status::kSeparate) || num != app.ply_sub_num)) {
    StandAt(game, num, EntryPointOf(game, num));
    muki = EntryFacingOf(game, num);
  } else if (app.ply_ent_flg >= kNewEntry) {
    StoreEntryPoints(game, num, muki);
  }
  SyncFinePosition(game, num);

  // After a fall neither value matches, so no steps in are set. With kEntryUnlessKept the entry is
  // stored for the player alone and not when the party is kept; kNewEntry was dealt with above.
  if (num == app.plyIdx && (app.ply_ent_flg == kEntryUnlessKept || app.ply_ent_flg == kNewEntry)) {
    if (!kept && !HasPlayerStatus(game, player_status::kLinked))
      app.worpWalk = app.worpWalkOld = kStepsIn;
    if (!kept && app.ply_ent_flg == kEntryUnlessKept) StoreEntryPoints(game, num, muki);
  }
  return muki;
}

void CentreViewOn(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  app.scr_now_x = app.gchr_x[num];
  app.scr_now_y = app.gchr_y[num];
  gctrl_char_view_change(game, num);
}

void SendPeopleHome(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Does nothing once kCharactersReady is set.
  for (int num = app.eveChrCnt - 1; num >= 0 && !app.scr_flg[flag::kCharactersReady]; --num) {
    if (!gchr_chk_life(game, num) || app.gchr_char_type[num] != char_type::kPerson) continue;
    SetHome(game, num, {app.gchr_make_x[num], app.gchr_make_y[num]});
    chr_height_set(game, num);
  }
}

void FollowWithView(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The leader comes last, because both calls write the same scr_now_x and scr_now_y.
  if (app.scr_hensu[var::kViewMode] != 0) CentreViewOn(game, num ^ 1);
  CentreViewOn(game, num);
  app.player_walk_end_flg = std::exchange(app.player_walk_end_flg_bk, 0);
  app.map_rewrite_flg = 1;
  app.view_char = -1;
  app.scr_flg[flag::kViewLocked] = 0;
  InitViewMove(game);
  app.flo_ply_sub_flg = 0;
  app.ply_slw_cnt.fill(0);
  app.cptDrw |= layer::kStackMarker;
  // Cancels the steps in that ArriveAsPartySlot may have set, so it has to run after it.
  if (app.ply_efe_num == player_effect::kKeptOverWarps) app.worpWalk = app.worpWalkOld = 0;
  SendPeopleHome(game);
}

void BringCarriedAlong(gameSystem& game, int muki) {
  auto& app = game.gameLibWork;
  // Ends the effect of slot 0. FollowWithView reads ply_efe_num earlier in the same arrival, so
  // this must not move ahead of it.
  if (app.scr_hensu[var::kLeadCharacter] == 0) {
    app.ply_efe_num = app.ply_efe_cnt = -1;
    app.gchr_flg[0] &= ~chr_bit::kStunned;
  }
  // old_ply_act_num holds what was carried before the warp; taking it over clears it.
  if (app.old_ply_act_num != -1) {
    app.scr_hensu[var::kPlayerStatus] |= player_status::kCarriesObject;
    app.ply_act_num = std::exchange(app.old_ply_act_num, -1);
  }
  if (!HasPlayerStatus(game, player_status::kCarrying)) return;
  const int num = app.ply_act_num;
  // Slot 0 is the carrier, so a number below 1 means that nothing is held and the bits are
  // dropped.
  if (num < 1) {
    app.scr_hensu[var::kPlayerStatus] &= ~(player_status::kCarrying | player_status::kThrowing);
    return;
  }
  CarryAbove(game, num, 0, kCarriedOverlap);
  // A carried partner faces the way the carrier does; anything else faces down.
  app.gchr_muki[num] = app.gchr_move_muki[num] = num == 1 ? muki : facing::kDown;
  gctrl_play_muki_set(game, num);
}

// Areas are measured in cells with their edges included, and the row number of the first match
// picks the rule: the fourth row gives fall_warps[3]. The row of -1 ends the search, and a number
// past the last rule gives a default one.
GDAT::FallWarp FallRuleOf(gameSystem& game, int num) {
  enum Column { kLeft = 8, kTop, kRight, kBottom, kMapCode, kSwitchedOff };
  const FloorTables& tables = FloorTablesOf(game);
  const auto [x, y] = PositionOf(game, num) / kCellSize;
  const auto area = std::ranges::find_if(tables.fall_areas, [&](const auto& row) {
    return row[0] == -1 ||
           (row[kMapCode] == CurrentMapCode(game) && !row[kSwitchedOff] && x >= row[kLeft] &&
            x <= row[kRight] && y >= row[kTop] && y <= row[kBottom]);
  });
  const auto rule = area - tables.fall_areas.begin();
  return rule < std::ssize(tables.fall_warps) ? tables.fall_warps[rule] : GDAT::FallWarp{};
}

// Costs a twentieth of the maximum, rounded down, and leaves at least 1: with a maximum of 250 it
// takes 12, and 10 points become 1.
void HurtByFall(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int member = app.scr_hensu[var::kPartyOrder + num];
  if (member == 0 || member == 1)
    app.gchr_hp[num] =
        std::max(app.gchr_hp[num] - app.scr_hensu[var::kFieldMaxHp + member] / 20, 1);
}

void ReturnAfterFall(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The place where a character was made serves as its way back, unless it is a player in a party
  // slot, which returns to its entry point.
  Pos2Int target{app.gchr_make_x[num], app.gchr_make_y[num]};
  app.ply_ent_flg = kNoEntry;
  if (app.gchr_char_type[num] == char_type::kPlayer && IsPartySlot(num)) {
    app.ply_ent_flg = kAfterFall;
    target = EntryPointOf(game, num);
    HurtByFall(game, num);
    if (HasPlayerStatus(game, player_status::kLinked)) HurtByFall(game, num ^ 1);
    app.cptDrw |= layer::kStackMarker;
  }
  if (num == app.plyIdx && app.gchr_char_type[num] == char_type::kPlayer) {
    // The controlled player may have to change maps, so its warp is only requested here. Others
    // are moved at once, within the current map.
    app.worpPosX = target.x;
    app.worpPosY = target.y;
    app.worpMuki = app.gchr_muki[num];
    app.worpMap = app.scr_hensu[var::kEntryMap + num];
    app.scr_hensu[var::kEventEndCode] = event_end::kWarp;
    app.local_map_jmp = -1;
  } else {
    gctrl_chara_worp(game, num, target.x, target.y, app.gchr_muki[num]);
  }
  sp_chr_hensu_set(game, num);
}

void FallThrough(gameSystem& game, int num, const GDAT::FallWarp& rule) {
  auto& app = game.gameLibWork;
  std::ranges::copy(rule.target, app.makParDat.begin());
  // Kinds above 3 pass two more values packed in the key, the upper six bits and the lower two: 46
  // gives 11 and 2. Otherwise makParCnt stays at the kind.
  if (rule.kind > 3) {
    app.makParDat[3] = rule.key >> 2 & 0x3F;
    app.makParDat[4] = rule.key & 3;
    app.makParCnt = 5;
  }
  if (app.gchr_char_type[num] != char_type::kPlayer) {
    // Anyone but a player goes dormant instead of starting the event.
    app.gchr_flg[num] |= chr_bit::kDormant;
    return;
  }
  // A carried object is left behind: it goes dormant, and -1 keeps BringCarriedAlong from picking
  // it up again.
  if (HasPlayerStatus(game, player_status::kCarriesObject) && app.ply_act_num >= 0) {
    app.gchr_flg[app.ply_act_num] |= chr_bit::kDormant;
    app.old_ply_act_num = -1;
  }
  app.scr_hensu[var::kEventActor] = num;
  StartCommonEvent(game, event_kind::kFall);
}

}  // namespace

// Despite their names, chipx and chipy are pixel positions like those of PositionOf, not cells.
void gctrl_chara_worp(gameSystem& game, int num, int chipx, int chipy, int muki) {
  auto& app = game.gameLibWork;
  if (num == app.plyIdx) {
    fukidasi_ctrl(game, balloon::kRemoveAll);
    app.first_suberi_flg = 0;
    spc_key_init(game);
  }
  app.scr_hensu[var::kPlayerStatus] &= ~player_status::kActing;
  app.next_sroll_init = 2;
  app.scr_x = app.scr_y = kViewUnplaced;

  // Comes before ArriveAsPartySlot, which stores this place as the entry point or replaces it with
  // the kept one, and may change the facing too.
  StandAt(game, num, {chipx, chipy});
  if (IsPartySlot(num)) muki = ArriveAsPartySlot(game, num, muki);
  app.ply_ent_flg = kNoEntry;
  app.gchr_muki[num] = app.gchr_move_muki[num] = muki;
  chr_height_set(game, num);
  // Follows the facing and height, so that the view is centred on the final place.
  if (num == app.scr_hensu[var::kLeadCharacter]) FollowWithView(game, num);
  if (num == 0) BringCarriedAlong(game, muki);

  if (std::exchange(app.draw_fall_line, 0)) {
    app.chr_eve_fal_siz = -1;
    if (IsPartySlot(num)) app.draw_fall_line_fall[num] = 0;
  }
  app.now_chr_worp_flg = 1;
  if (num == app.plyIdx) map_top_obj_chk(game);
}

void worp_pos_para_set(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // A negative party order means an empty slot, which has nothing to move.
  if (IsPartySlot(num) && app.scr_hensu[var::kPartyOrder + num] < 0) return;
  // An object that falls by itself must not be brought along by the next warp.
  if (app.old_ply_act_num == num) app.old_ply_act_num = -1;
  const GDAT::FallWarp rule = FallRuleOf(game, num);
  app.makParCnt = rule.kind;
  // The flag is cleared even when kStaysSeparate keeps the party apart.
  if (std::exchange(app.scr_hensu[var::kPlayerActionEnded], 0) &&
      !HasPlayerStatus(game, player_status::kStaysSeparate)) {
    app.scr_hensu[var::kPlayerStatus] &= ~player_status::kSeparate;
  }
  if (rule.kind < 1) {
    ReturnAfterFall(game, num);
  } else {
    FallThrough(game, num, rule);
  }
}

// Passes on the place and facing that the player was made with, without moving anyone.
void worp_pos_para_set(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  app.makParCnt = 3;
  app.makParDat[0] = app.gchr_make_x[num];
  app.makParDat[1] = app.gchr_make_y[num];
  app.makParDat[2] = app.gchr_make_muki[num];
}

}  // namespace cathedrion
