/*
 * Brings the field's character state to its starting condition and works out the player's walking
 * pace and what follows from it. On a new map gchr_init clears the slot flags and shared fields of
 * gameLibWork, then has the smaller init functions empty the move slots, balloons and notice
 * queues. CelMoveCntSet stores how many frames a cell takes; WalkStep turns that into pixels a
 * frame, and PlayerHoseiY and ROUTE_CEL_SIZE rest on it, so their answers hold once the pace is
 * set.
 */
#include "field/characters/record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/system/clock.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/movement/scripted_moves.h"
#include "field/player/vehicles.h"
#include "field/scenery/map_effects.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// gchr_fuk_mode holds either the ticks of life left or a mode to wait for. Values from kTick up
// are not aged, and the two waiting modes are not counted down. Other values are: at 0 the balloon
// still stands, and the next tick makes it -1 and removes it.
void AgeBalloon(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const auto until = [&](int mode) { return app.gchr_fuk_mode[num] == static_cast<int8_t>(mode); };
  if (app.gchr_fuk_mode[num] >= balloon::kTick || app.gchr_fuk[num] == -1) return;
  if (!until(balloon::kWindowCleared) && !until(balloon::kNextMessage)) {
    // Counted in int, so that a life of -128 ends rather than wrapping round to 127.
    const int left = app.gchr_fuk_mode[num] - 1;
    app.gchr_fuk_mode[num] = left < 0 ? -1 : left;
    if (left < 0) app.gchr_fuk[num] = -1;
  }
  if (app.gchr_fuk_move_cnt[num] > 0) --app.gchr_fuk_move_cnt[num];
}

// Sets the three together because they must match. `spacing` stays at the pace without the dash:
// dashing in a town gives 6 frames but a spacing of 10.
void SetWalkingSpeed(gameSystem& game, int frames, SlideTable slides, int spacing) {
  game.cel_move_cnt = frames;
  game.nuru_chk_tbl = slides;
  game.fairy_move_ofs = spacing;
}

}  // namespace

// Masking both bits settles it in one comparison: an empty slot (0) fails, and so does one with
// both bits set. Hidden characters still count as alive.
int gchr_chk_life(gameSystem& game, int num) {
  return (game.gameLibWork.gchr_flg[num] & (chr_bit::kExists | chr_bit::kDormant)) ==
         chr_bit::kExists;
}

void gchr_Reset(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  SetHome(game, num, {app.gchr_make_x[num], app.gchr_make_y[num]});
  app.gchr_muki[num] = app.gchr_move_muki[num] = app.gchr_make_muki[num];
  app.gchr_ang[num] = app.gchr_make_ang[num];
}

void gchr_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.itemNumTbxTblMax = game.gchr_tbox_flg = 0;
  game.gchr_rinsetu_idx = app.ply_atr_now_eve = -1;
  app.movKey = app.magTrg = app.iniMesFlg = 0;
  app.scr_flg[flag::kCharactersReady] = 0;
  app.selItm = app.selMnu = app.selSys = app.cptDrw = app.mnuFlg = 0;

  // Clearing the flags is what empties a slot, since gchr_chk_life then fails; places and pictures
  // are not touched here.
  app.gchr_flg.fill(0);
  app.gchr_flg2.fill(0);
  MapEffect::AllDelete(app.gchr_efe_obj);
  app.map_item_max_keep_tbl.fill({});
  app.tbox_map_idx_tbl.fill(0);
  app.player_walk_end_flg = app.eveChrCnt = 0;
  app.pshChr = app.tboxIdx = -1;
  app.mov_vec = app.mov_joy_old = 0;
  move_chr_init(game);
  app.worp_flg.fill(0);
  app.worp_chr_idx = -1;
  app.obj_chr_idx = app.mst_chr_idx = kCharacterSlots;

  fukidasi_ctrl(game, balloon::kRemoveAll);
  kakoi_init(game);
  kotei_flo_init(game);
  ship_btn_ctrl_init(game);
  app.jidou_muki = facing::kNone;
  eat_data_init(game);
  que_data_init(game);
  UnlockRoleDataInit(game);
  app.tbox_wep_param[0] = app.tbox_amr_param[0] = 0;
  app.ply_next_move_not_cnt = 0;
  app.efe_end_next_pha = 0;
}

void move_chr_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kMoveSlots; ++slot) FreeMoveSlot(game, slot);
  app.move_lop_flg.fill(0);
  app.move_wait_time.fill(0);
  app.move_chr_cnt = app.move_act_flg = 0;
  app.npc_eve_req = app.move_lop_chr = app.move_aft_eve = -1;
}

// A mode other than kRemoveAll and kTick removes the balloons that wait for that mode. A removed
// balloon is known by -1 in gchr_fuk; its stored mode stays behind.
void fukidasi_ctrl(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  for (int num = 0; num < kCharacterSlots; ++num) {
    if (mode == balloon::kRemoveAll || app.gchr_fuk_mode[num] == static_cast<int8_t>(mode)) {
      app.gchr_fuk[num] = -1;
      app.gchr_fuk_move_cnt[num] = 0;
    } else if (mode == balloon::kTick) {
      AgeBalloon(game, num);
    }
  }
}

void kotei_flo_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.kotei_flo_cnt = 0;
  app.kotei_flo_num.fill(-1);
}

// Old entries stay in place, so readers must stop at the count.
void kakoi_init(gameSystem& game) { game.gameLibWork.kakoi_cnt = 0; }

void ship_btn_ctrl_init(gameSystem& game) {
  game.gameLibWork.ship_btn_ctrl_typ = vehicle_button::kNone;
}

void eat_data_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.eat_keep_data.fill({-1, -1});
  app.eat_keep_max = 0;
}

void que_data_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.que_keep_data.fill({-1, -1});
  app.que_keep_max = 0;
}

void UnlockRoleDataInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.unlockRoleData.fill(-1);
  app.unlockRoleMax = 0;
}

void CelMoveCntSet(gameSystem& game) { CelMoveCntSet(game, RidesAirship(game)); }

void CelMoveCntSet(gameSystem& game, bool isAirShipMode) {
  auto& app = game.gameLibWork;
  constexpr int kDashFrames = 6, kTownFrames = 10, kWorldFrames = 12;
  const bool town_pace = !IsOnWorldMap(game) || app.sys_save[sys::kWalkSpeed] != 0 || isAirShipMode;
  const int frames = town_pace ? kTownFrames : kWorldFrames;
  // The dash changes the frames and the slide table; the spacing remains the 10 or 12 of the
  // undashed pace.
  if (IsDashShoesOn(game, isAirShipMode)) {
    SetWalkingSpeed(game, kDashFrames, SlideTable::kDash, frames);
  } else {
    SetWalkingSpeed(game, frames, town_pace ? SlideTable::kBase : SlideTable::kWorld, frames);
  }
}

bool IsDashShoesOn(gameSystem& game, bool isAirShipMode) {
  return !isAirShipMode && game.gameLibWork.scr_hensu[var::kDashShoes] != 0;
}

int PlayerHoseiY(gameSystem& game) { return WalkStep(game); }

bool isPlayerHoseiY(gameSystem& game, int num) {
  return num == game.gameLibWork.plyIdx && !IsRiding(game) && !IsOnWorldMap(game);
}

// Where the player's box is shortened, grid points lie one walking step apart, so whole steps
// reach them.
int ROUTE_CEL_SIZE(gameSystem& game) {
  return isPlayerHoseiY(game, game.gameLibWork.plyIdx) ? WalkStep(game) : kHalfCell;
}

bool isDispHoseiY(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const bool flat = app.gchr_image_num[num] >= chr_picture::kFirstFlat &&
                    app.gchr_image_num[num] <= chr_picture::kLastFlat;
  return !IsOnWorldMap(game) && (isPlayerHoseiY(game, num) || !flat);
}

void gchr_cnt_ctrl(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if ((app.gchr_flg[num] & chr_bit::kHidden) || app.menuBackDrawFlg || (app.sysTim & 1)) return;
  gchr_ptn_add(game, num, 1);
}

// The sizes may come in either order. With sizes 1 and 3 and a period of 2 seconds, time 0 gives
// 2, time 0.5 gives 3 and time 1.5 gives 1.
float getAmplitude(gameSystem& game, float sizeMin, float sizeMax, float ampTime, int mode,
                   float cntTime) {
  constexpr float kCrest = 0.99f;
  const float low = std::min(sizeMin, sizeMax), high = std::max(sizeMin, sizeMax);
  const float reach = (high - low) / 2;
  // Also keeps a zero period out of the division below.
  if (ampTime <= 0 || reach == 0) return high;

  float time = cntTime;
  if (time < 0) time = mode != 0 ? engine::TimeSinceStart() : game.timeAmplitude;
  float wave = std::sin(2 * std::numbers::pi_v<float> * std::fmod(time, ampTime) / ampTime);
  // Near a crest or trough the wave snaps to the exact limit, so the full sizes are really reached
  // although frames seldom fall on the peak.
  if (wave >= kCrest) wave = 1;
  if (wave < -kCrest) wave = -1;
  return low + reach + reach * wave;
}

}  // namespace cathedrion
