/*
 * Makes followers walk in the leader's footsteps. The leader's places and facings go into three
 * parallel logs in gameLibWork, newest first, and a follower takes its own from a fixed number of
 * entries back. fairy_init has to fill the logs before the other functions use them. After that
 * fairy_move_chk adds an entry for a move, fairy_end_ctrl lets the line close up, and fairy_draw
 * shows one follower at the place last worked out.
 */
#include "field/characters/companion.h"

#include <algorithm>

#include "battle/flow/battlers/formation.h"
#include "data/shell_field_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/drawing.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/entry_event.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// With fairy_move_ofs at 8, follower 0 reads entry 8 and follower 1 entry 16. Nothing checks the
// result, so the logs must be longer than kFollowerCount times the offset.
int TrailEntryOf(gameSystem& game, int follower) { return (follower + 1) * game.fairy_move_ofs; }

// The latest entry stays as it is.
void ShiftTrail(gameSystem& game) {
  auto& app = game.gameLibWork;
  std::shift_right(app.fairy_log_x.begin(), app.fairy_log_x.end(), 1);
  std::shift_right(app.fairy_log_y.begin(), app.fairy_log_y.end(), 1);
  std::shift_right(app.fairy_vec_muki.begin(), app.fairy_vec_muki.end(), 1);
}

void PlaceFollowers(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int i = 0; i < kFollowerCount; ++i) {
    if (app.fairy_narabi[i] == -1) continue;
    const int entry = TrailEntryOf(game, i);
    app.fairy_x[i] = app.fairy_log_x[entry];
    app.fairy_y[i] = app.fairy_log_y[entry];
    app.fairy_disp_muki[i] = app.fairy_vec_muki[entry];
  }
}

// A follower without a facing of its own (a negative one) borrows from the next one nearer the
// leader, and finally from the leader. While top_chg_flg is set, the leader's facing is used at
// once, except on a ladder.
int FollowerFacing(gameSystem& game, int follower) {
  auto& app = game.gameLibWork;
  if (IsOnLadder(game, app.fairy_x[follower], app.fairy_y[follower])) return facing::kUp;
  for (int i = follower; i >= 0 && !app.top_chg_flg; --i) {
    if (app.fairy_disp_muki[i] >= 0) return app.fairy_disp_muki[i];
  }
  return app.gchr_muki[app.plyIdx];
}

int FollowerAlpha(gameSystem& game, int picture) {
  auto& app = game.gameLibWork;
  if (game.m_MapInEveTyp == EMapInEveTyp::HidePlayer) return app.gchr_alpha[app.plyIdx];
  return picture == chr_picture::kFirstMember && app.scr_flg[flag::kTranslucentMember]
             ? kTranslucentMemberAlpha
             : 100;
}

}  // namespace

void fairy_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  app.fairy_x.fill(app.gchr_x[num]);
  app.fairy_y.fill(app.gchr_y[num]);
  app.fairy_obj_x.fill(app.gchr_x[num]);
  app.fairy_obj_y.fill(app.gchr_y[num]);
  app.fairy_muki.fill(app.gchr_muki[num]);
  app.fairy_disp_muki.fill(app.gchr_muki[num]);
  app.fairy_rot_cnt.fill(0);
  app.fairy_stat = 4;
  // Filling the whole log gives even the furthest follower a valid entry before the leader has
  // walked that far.
  app.fairy_log_x.fill(app.gchr_x[num]);
  app.fairy_log_y.fill(app.gchr_y[num]);
  app.fairy_vec_muki.fill(app.gchr_muki[num]);
  app.fairy_vec_dis.fill(-1);
  app.ply_old_x = app.gchr_x[num];
  app.ply_old_y = app.gchr_y[num];
  fairy_narabi_reset(game);
}

void fairy_move_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  if (!app.scr_flg[flag::kFollowersWalk] || app.fairy_end_flg) return;
  // Standing still adds no entry, so followers keep their distance. A turn on the spot is not
  // logged either.
  if (app.gchr_x[num] == app.fairy_log_x[0] && app.gchr_y[num] == app.fairy_log_y[0]) return;
  ShiftTrail(game);
  app.fairy_log_x[0] = app.gchr_x[num];
  app.fairy_log_y[0] = app.gchr_y[num];
  app.fairy_vec_muki[0] = app.gchr_muki[num];
  PlaceFollowers(game);
}

void fairy_end_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.scr_flg[flag::kFollowersWalk] && !app.fairy_end_flg) return;
  // No new entry follows this shift, so entry 0 spreads down the log: after 8 calls entry 8 holds
  // it too, and its follower has arrived.
  ShiftTrail(game);
  PlaceFollowers(game);
  for (int i = 0; i < kFollowerCount; ++i) {
    if (app.fairy_narabi[i] == -1) continue;
    if (app.fairy_x[i] != app.fairy_log_x[0] || app.fairy_y[i] != app.fairy_log_y[0]) return;
  }
  // Reached once no follower in the line stands apart from entry 0; an empty line gets here at
  // once.
  app.fairy_end_flg = 0;
}

void fairy_draw(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int leader = app.plyIdx;
  const int picture = app.fairy_narabi[num] + chr_picture::kFirstMember;
  // An empty place in the line, -1, gives a picture just below kFirstMember and is rejected here.
  if (!app.scr_flg[flag::kFairiesShown] || picture < chr_picture::kFirstMember ||
      picture >= chr_picture::kCount)
    return;
  const int height = app.gchr_z[leader] / kHeightUnit;
  const int x = app.fairy_x[num] + app.gchr_ofs_x[leader] + app.map_stop_err_ofx - app.scr_x -
                game.screen_ofx;
  const int y = app.fairy_y[num] + app.gchr_ofs_y[leader] -
                (isDispHoseiY(game, leader) ? DispHoseiY : 0) - app.scr_y - game.screen_ofy -
                height - app.gchr_ofy[leader];
  const int muki = FollowerFacing(game, num);
  const int cell =
      WalkerCell(game, picture, muki, app.gchr_ptn_cnt[leader], IsIdling(game, leader));
  app.trans_mode = IsGchrHantenMuki(muki) ? kMirroredMode : 0;
  gchr_draw_chr(game, chr_ptn_idx_tbl[picture].image, x, y, cell, FollowerAlpha(game, picture), 100,
                1, 1, 1, height, 0);
  // The drawing mode is shared state, so a mirrored follower must not leave it set.
  app.trans_mode = 0;
  app.chr_draw_scale_half_flg = 0;
}

}  // namespace cathedrion
