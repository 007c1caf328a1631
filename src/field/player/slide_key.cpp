/*
 * Keeps the player sliding along a direction key for a counted number of frames. spc_key_set
 * starts, stretches, brakes or drops the slide, and spc_key_chk uses up one frame and hands out
 * the key. The live entry is at spc_key_st, and equal read and write positions mean that there is
 * none. The changed walking speeds in ply_spd_chg last until spc_key_init clears them.
 */
#include "field/player/slide_key.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "data/shell_field_tables.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/player/directions.h"
#include "platform/sound/sound_requests.h"
#include "script/field/scripted_moves.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

bool HasSlideKey(gameSystem& game) { return game.spc_key_st != game.spc_key_ed; }

void StartSlideKey(gameSystem& game, int64_t key, int frames) {
  auto& app = game.gameLibWork;
  spc_key_init(game);
  app.chr_ptn_lock_wait.fill(-1);
  // Replacing the whole entry also zeroes its distance, which spc_key_vect_get only adds to.
  game.spc_key_buff[0] = {.key = key, .frames = frames, .last_key = key};
  spc_key_vect_get(game, key, frames, game.spc_key_buff[0].distance);
  game.spc_key_ed = 1;
}

int LongestSlide(gameSystem& game) { return 6 * game.cel_move_cnt; }

void SetSlideSpeed(gameSystem& game, int speed) {
  auto& app = game.gameLibWork;
  app.ply_spd_chg[app.plyIdx] = speed;
  if (WalksInStep(game)) app.ply_spd_chg.fill(speed);
}

// Holding the slide's own direction adds cel_move_cnt frames, up to six times that count. At the
// limit the sound plays only if first_suberi_flg has run down to 0, and each further hit sets it
// to 4 again.
void StretchSlide(gameSystem& game, SlideKey& slide, int64_t key) {
  auto& app = game.gameLibWork;
  slide.frames += game.cel_move_cnt;
  if (slide.frames > LongestSlide(game)) {
    slide.frames = LongestSlide(game);
    if (app.first_suberi_flg == 0) PlayDecideSound(game);
    app.first_suberi_flg = 4;
  }
  slide.repeats = 0;
  slide.last_key = key;
}

void BrakeSlide(gameSystem& game, SlideKey& slide, int64_t key, int frames) {
  auto& app = game.gameLibWork;
  constexpr int kRepeatsToTurn = 10;
  app.chr_ptn_lock_wait.fill(-1);
  SetSlideSpeed(game, WalkStep(game) / 2);
  if (WalksInStep(game)) {
    app.gchr_spd[app.ply_sub_num] = WalkStep(game) / 2;
    // Stays at 1 or more, because spc_key_chk retires an entry only as it counts down to 0; one
    // already at 0 would stay in the ring.
    slide.frames = std::max(slide.frames - game.cel_move_cnt / 2, 1);
  }
  // The first call with another key sets the count to 0, so the eleventh in a row turns the slide,
  // with half the frames: 16 become 8.
  slide.repeats = std::exchange(slide.last_key, key) == key ? slide.repeats + 1 : 0;
  if (slide.repeats >= kRepeatsToTurn) StartSlideKey(game, key, frames / 2);
}

}  // namespace

void spc_key_set(gameSystem& game, int64_t key, int cnt, int mode) {
  auto& app = game.gameLibWork;
  if (mode == slide_request::kReset ||
      (app.chr_mov_flg != move_script::kIdle && app.chr_mov_num == app.plyIdx)) {
    return spc_key_init(game);
  }
  if (mode == slide_request::kStop && !HasSlideKey(game)) return;
  if (mode == slide_request::kStart || !HasSlideKey(game)) return StartSlideKey(game, key, cnt);

  SlideKey& slide = game.spc_key_buff[game.spc_key_st];
  // One frame is left, so the next spc_key_chk ends the slide unless a key in its direction
  // stretches it below.
  if (mode == slide_request::kStop) slide.frames = 1;
  const int speed = WalkStep(game) * (app.scr_hensu[var::kSlideDoubled] > 0 ? 2 : 1);
  // Full speed needs a nearly full slide: with a cel_move_cnt of 8 the longest is 48, so 46 frames
  // or more.
  SetSlideSpeed(game, slide.frames < LongestSlide(game) - 2 ? speed / 2 : speed);
  if (!(key & DEF_KEY_MOVE)) return;
  if ((key & DEF_KEY_MOVE) == (slide.key & DEF_KEY_MOVE)) {
    StretchSlide(game, slide, key);
  } else {
    BrakeSlide(game, slide, key, cnt);
  }
}

int spc_key_info(gameSystem& game) {
  return HasSlideKey(game) && game.spc_key_buff[game.spc_key_st].frames > 0;
}

// Gives -1 without a slide and -2 on its last frame. A slide of 2 frames gives its key once, then
// -2.
int64_t spc_key_chk(gameSystem& game) {
  if (!spc_key_info(game)) return -1;
  SlideKey& slide = game.spc_key_buff[game.spc_key_st];
  if (--slide.frames == 0) game.spc_key_st = (game.spc_key_st + 1) % game.spc_key_buff.size();
  return HasSlideKey(game) ? slide.key : -2;
}

void spc_key_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.spc_key_st = game.spc_key_ed = 0;
  app.ply_spd_chg.fill(0);
}

void srip_spc_key_set(gameSystem& game) { game.gameLibWork.not_srip_cnt = 0; }

// Adds to the vector, and leaves it alone when there is no facing. A key without a direction
// counts as the one the player walks in by itself.
void spc_key_vect_get(gameSystem& game, int64_t key, int cnt, std::array<int64_t, 2>& _p_vect) {
  const int muki = key_vect_get(game, key);
  if (!facing::IsFacing(muki)) return;
  _p_vect[0] += int64_t{cnt} * vect_spd_tbl[muki].dx;
  _p_vect[1] += int64_t{cnt} * vect_spd_tbl[muki].dy;
}

}  // namespace cathedrion
