/*
 * Draws field characters and steps the counters that animate them. Two passes, char_disp_sub2 and
 * char_disp_sub, pick characters by layer and hand them to gchr_disp, which builds a Figure from
 * the per-character arrays in gameLibWork and passes it to DrawWalker or DrawObject. Those choose
 * a sheet cell through WalkerCell or chr_pat_get and draw it with gchr_draw_chr. Rotation and
 * mirroring travel outside the Figure, in the shared trans_mode, which has to be set before a draw
 * and cleared afterwards.
 */
#include "field/characters/drawing.h"

#include <algorithm>
#include <cstdint>

#include "data/shell_field_tables.h"
#include "draw2d/image_tables.h"
#include "field/characters/cells.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/characters/visibility.h"
#include "field/map/tile_drawing.h"
#include "field/movement/heights.h"
#include "field/player/actions.h"
#include "field/scenery/map_effects.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

// The wait runs out before either axis moves. Width and height then have separate counters, so one
// may stop before the other: a width count of 10 with a step of 0.05 adds 0.5 over ten calls.
void StepScale(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_scale_wait_cnt[num] > 0) {
    --app.gchr_scale_wait_cnt[num];
    return;
  }
  if (app.gchr_scaleW_cnt[num] > 0) {
    --app.gchr_scaleW_cnt[num];
    app.gchr_scaleW[num] += app.gchr_scaleW_add[num];
  }
  if (app.gchr_scaleH_cnt[num] > 0) {
    --app.gchr_scaleH_cnt[num];
    app.gchr_scaleH[num] += app.gchr_scaleH_add[num];
  }
}

// The counter is the pause between turns, and a turn also waits for an even sysTim. `shown`
// changes just in the call that turns; otherwise the caller's facing stands.
void StepEndlessSpin(gameSystem& game, int num, int way, int& shown) {
  auto& app = game.gameLibWork;
  if (app.gchr_muki_cnt[num] > 0) {
    --app.gchr_muki_cnt[num];
  } else if (app.sysTim % 2 == 0) {
    shown = app.gchr_muki[num] = GetMukiHokan(game, num, app.gchr_muki[num], way);
    app.gchr_muki_cnt[num] = app.gchr_muki_add[num];
  }
}

// Flips between counters 0 and 30, the first and last of four frames. A count of 2 gives two
// poses: the first lasts for the initial wait, the second for ten calls, and then the picture goes
// back to the leader's.
void StepHeadShake(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kLastFrame = 30, kShakeFrames = 10;
  if (app.gchr_kubifuri_cnt[num] < 1) return;
  // Overwrites whatever gchr_ptn_add made of the counter, so the pose holds between flips.
  app.gchr_ptn_cnt[num] = app.gchr_kubifuri_ptn[num];
  if (--app.gchr_kubifuri_wait[num] > 0) return;
  if (--app.gchr_kubifuri_cnt[num] > 0) {
    app.gchr_kubifuri_ptn[num] = app.gchr_kubifuri_ptn[num] == 0 ? kLastFrame : 0;
    app.gchr_kubifuri_wait[num] = kShakeFrames;
  } else {
    app.gchr_image_num[num] = chr_picture::kLeader;
  }
}

// gchr_object_z is the upward speed; gravity comes off it before it moves the height. The last
// digit of gchr_old_z decides what a landing does: 12 hops again at the speed kept in gchr_make_z,
// while 10 ends the hop.
void StepEndlessHop(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_pyon_wait[num] > 0) {
    --app.gchr_pyon_wait[num];
    return;
  }
  if (app.sysTim % 2 != 0) return;
  app.gchr_pyon_wait[num] = app.gchr_pyon_wait_add[num];
  app.gchr_object_z[num] -= HopOf(app.gchr_old_z[num]).gravity;
  app.gchr_z[num] += app.gchr_object_z[num];
  if (app.gchr_z[num] > 0) return;
  app.gchr_z[num] = 0;
  if (app.gchr_old_z[num] % 10 > 0) {
    app.gchr_object_z[num] = app.gchr_make_z[num];
  } else {
    app.gchr_old_z[num] = app.gchr_rot_add_frame_add[num] = 0;
  }
}

// Answers with the facing to draw.
int AnimateWalker(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // Later steps override earlier ones: a talk facing beats the character's own, a ladder beats
  // both, and a spin beats the ladder in the call in which it turns.
  int shown = app.gchr_talk_flg[num] != facing::kNone ? app.gchr_talk_flg[num] : app.gchr_muki[num];
  if (IsOnLadder(game, app.gchr_x[num], app.gchr_y[num])) shown = facing::kUp;
  if (app.gchr_flg[num] & chr_bit::kSpinsForward) StepEndlessSpin(game, num, 1, shown);
  StepHeadShake(game, num);
  if (app.gchr_flg[num] & chr_bit::kSpinsBackward) StepEndlessSpin(game, num, -1, shown);
  if ((app.gchr_flg[num] & chr_bit::kTrembling) && app.sysTim % 2 == 0) {
    app.gchr_add_pru[num] = app.gchr_add_pru[num] == 0 ? kTrembleOffset : 0;
  }
  // Hopping and floating both write gchr_z, so just one of them may run in a call.
  if (app.gchr_flg[num] & chr_bit::kHopping) {
    StepEndlessHop(game, num);
  } else {
    UpdateGchrFloating(game, num);
  }
  return shown;
}

// What is drawn of a character in this frame.
struct Figure {
  Pos2Int at;
  float scale_x, scale_y;
  int alpha;
  int image_slot;
  int cell = 0;
  int brightness = 100;
};

// Mode 1 also makes gchr_draw_chr take its alpha path at full opacity, and it must go back to 0 or
// later figures would be drawn in it too. A figure at opacity 60 with gchr_blend_add_num at 50
// gives copies of opacity 30.
void DrawAdditiveCopies(gameSystem& game, int num, const Figure& figure) {
  auto& app = game.gameLibWork;
  if (app.gchr_blend_add_cnt[num] == 0) return;
  game.shared_data.alpha_mode = 1;
  for (int copy = 0; copy < app.gchr_blend_add_cnt[num]; ++copy) {
    gchr_draw_chr(game, figure.image_slot, figure.at.x, figure.at.y, figure.cell,
                  figure.alpha * app.gchr_blend_add_num[num] / 100, figure.brightness,
                  figure.scale_x, figure.scale_y, 0, 0, 0);
  }
  game.shared_data.alpha_mode = 0;
}

// Stands in for the whole walker, so a rider gets no shadow or additive copies. The ship and the
// mount share the kShip picture here.
void DrawRider(gameSystem& game, int num, const Figure& figure, int muki) {
  auto& app = game.gameLibWork;
  if (app.scr_flg[flag::kRide] != ride::kShip && app.scr_flg[flag::kRide] != ride::kMount) return;
  app.trans_mode =
      IsGchrHantenMuki(muki) || (app.gchr_flg2[num] & chr_bit2::kMirrored) ? kMirroredMode : 0;
  draw_chr(game, image_slot::kTownObjects, figure.at.x, figure.at.y,
           chr_pat_get(game, chr_picture::kShip, muki, app.gchr_ptn_cnt[num]), 0, 0, figure.scale_x,
           figure.scale_y, 0);
}

bool IsTranslucentMember(gameSystem& game, int picture) {
  auto& app = game.gameLibWork;
  const bool leads =
      picture == chr_picture::kLeader && app.image_ptn[chr_picture::kLeader] == get_ply_ptn(0);
  return app.scr_flg[flag::kTranslucentMember] && (picture == chr_picture::kFirstMember || leads);
}

void DrawWalker(gameSystem& game, int num, Figure figure) {
  auto& app = game.gameLibWork;
  // Read before AnimateWalker, because the end of a head shake changes gchr_image_num there, while
  // figure.image_slot was already chosen from this picture. Read later, it could pair one
  // picture's cell with another's sheet.
  const int picture = app.gchr_image_num[num];
  const int muki = AnimateWalker(game, num);
  if (num == app.plyIdx && IsRiding(game) && IsOnWorldMap(game))
    return DrawRider(game, num, figure, muki);

  const bool mirrored = (IsGchrHantenMuki(muki) && picture <= chr_picture::kCreature) ||
                        (app.gchr_flg2[num] & chr_bit2::kMirrored);
  app.trans_mode = app.gchr_ang[num] + (mirrored ? kMirroredMode : 0);
  figure.cell = WalkerCell(game, picture, muki, app.gchr_ptn_cnt[num], IsIdling(game, num));
  // An event animation replaces both sheet and cell, so it has to come after the walking cell is
  // chosen.
  if (game.evePtnCtrl.IsActive(num))
    game.evePtnCtrl.GetPattern(game, num, figure.image_slot, figure.cell);
  // The minimum keeps a fade going: a member already down to 20 stays at 20 and doesn't jump back
  // to 60.
  if (IsTranslucentMember(game, picture))
    figure.alpha = std::min(figure.alpha, kTranslucentMemberAlpha);

  const bool shadow = (picture < chr_picture::kLastWalker || picture == chr_picture::kCreature) &&
                      !(app.gchr_flg[num] & chr_bit::kNoShadow);
  // gchr_disp has raised the figure by this many pixels, so the same number puts the shadow back
  // on the ground. It shrinks the shadow too: at a height of 12 it is 12 pixels lower and 12
  // percent smaller.
  const int height = app.gchr_z[num] / kHeightUnit;
  gchr_draw_chr(game, figure.image_slot, figure.at.x, figure.at.y, figure.cell, figure.alpha, 100,
                figure.scale_x, figure.scale_y, shadow, height, height);
  DrawAdditiveCopies(game, num, figure);
}

void DrawObject(gameSystem& game, int num, Figure figure) {
  auto& app = game.gameLibWork;
  constexpr int kDimFirstFrame = 316, kDarkFirstFrame = 317;
  figure.cell =
      chr_pat_get(game, app.gchr_image_num[num], app.gchr_muki[num], app.gchr_ptn_cnt[num]);
  // These two cells act as markers and are not drawn themselves. The cell for counter 0 takes
  // their place, at brightness 70 for 316 and 40 for 317.
  if (figure.cell == kDimFirstFrame || figure.cell == kDarkFirstFrame) {
    figure.brightness = figure.cell == kDimFirstFrame ? 70 : 40;
    figure.cell = chr_pat_get(game, app.gchr_image_num[num], app.gchr_muki[num], 0);
  }
  gchr_trans_mode_set(game, num);
  gchr_draw_chr(game, figure.image_slot, figure.at.x, figure.at.y, figure.cell, figure.alpha,
                figure.brightness, figure.scale_x, figure.scale_y, 0, 0, 0);
  app.trans_mode = app.gchr_ang[num];
  DrawAdditiveCopies(game, num, figure);
}

// gchr_disp relies on the range test here before it indexes chr_ptn_idx_tbl with the picture.
// Position (0, 0) counts as not placed, so nothing is drawn there.
bool IsShownNow(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.gchr_image_num[num] <= chr_picture::kNone ||
      app.gchr_image_num[num] >= chr_picture::kCount || (app.gchr_flg[num] & chr_bit::kHidden) ||
      PositionOf(game, num) == Pos2Int{}) {
    return false;
  }
  if (num != app.plyIdx &&
      GetMapStopAreaView(game, 0) != map_stop_area_chk(game, app.gchr_x[num], app.gchr_y[num]))
    return false;
  // A blink hides two ticks and shows two: sysTim 4 and 5 hide the figure, 6 and 7 show it.
  return !(app.gchr_flg[num] & chr_bit::kBlinking) || (app.sysTim / 2 & 1);
}

// Above the flat part, opacity gains 2 for a hundredth of zoom: 1.25 gives 60, and 1.5 would give
// 110 but is capped at 100.
int AlphaAtZoom(float zoom) {
  return zoom < 1.05f ? 10 : std::min(100, static_cast<int>((zoom - 1) * 200) + 10);
}

bool IsAliveInView(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return gchr_chk_life(game, num) && chk_scr_area(game, num, app.gchr_x[num], app.gchr_y[num], 0);
}

bool IsVehiclePicture(int picture) {
  return picture == chr_picture::kShip || picture == chr_picture::kAirship;
}

}  // namespace

// Base position, scale and opacity are copied before the counters below step, so those changes
// show from the next call. A character that isn't shown returns early and its counters stand
// still, even in the hidden ticks of a blink.
void gchr_disp(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (!IsShownNow(game, num)) return;
  const int picture = app.gchr_image_num[num];
  Figure figure{.at = {app.gchr_x[num] - app.scr_x + app.map_stop_err_ofx - game.screen_ofx,
                       app.gchr_y[num] - app.scr_y - game.screen_ofy -
                           app.gchr_z[num] / kHeightUnit - app.gchr_ofy[num]},
                .scale_x = app.gchr_scaleW[num],
                .scale_y = app.gchr_scaleH[num],
                .alpha = static_cast<uint8_t>(app.gchr_alpha[num]),
                .image_slot = chr_ptn_idx_tbl[picture].image};
  StepScale(game, num);
  // The offset drops to 0 when its timer runs out. A timer that is already 0 leaves the offset in
  // place for good.
  if (app.gchr_ofy_tim[num] > 0 && --app.gchr_ofy_tim[num] == 0) app.gchr_ofy[num] = 0;
  // The glow takes the position with the screen offset added back, and before the tremble below,
  // so it does not shake with the figure.
  if (const auto& glow = app.gchr_efe_obj[num]) {
    glow->SetPosition(figure.at.x + game.screen_ofx, figure.at.y + game.screen_ofy);
    glow->OnUpdate();
  }

  figure.at.x += app.gchr_ofs_x[num] + (app.gchr_add_pru_cnt[num] != 0 ? app.gchr_add_pru[num] : 0);
  figure.at.y += app.gchr_ofs_y[num] - (isDispHoseiY(game, num) ? DispHoseiY : 0);
  if (app.gchr_flg[num] & chr_bit::kFadesWithZoom) figure.alpha = AlphaAtZoom(game.layer_zoom[1]);
  if (picture <= chr_picture::kLastWalker ||
      (picture >= chr_picture::kCreature && picture <= chr_picture::kLastFigure)) {
    DrawWalker(game, num, figure);
  } else if (picture >= chr_picture::kWoodenBox) {
    DrawObject(game, num, figure);
  }
  // Left set, a turn or mirror would carry over into whatever is drawn next with trans_mode.
  app.trans_mode = 0;
}

// Goes from the highest number down, as does char_disp_sub, so of two overlapping characters the
// lower number is drawn later.
void char_disp_sub2(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int num = app.eveChrCnt - 1; num >= 0; --num) {
    if (app.gchr_char_type[num] == char_type::kGround && IsAliveInView(game, num))
      gchr_disp(game, num);
  }
}

void char_disp_sub(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int num = app.eveChrCnt - 1; num >= 0; --num) {
    if (!IsAliveInView(game, num)) continue;
    if ((num == app.plyIdx && RidesAirship(game)) || IsTopDispChar(game, num) ||
        (game.m_IsDrawMapMLC && IsUpCharMultiLevelCrossing(game, num))) {
      gchr_disp(game, num);
    }
  }
}

// A set holds four facings, so diagonals need another one: 26 sets further on for eight-way
// pictures, the next set for ships and airships.
int chr_pat_get(gameSystem& game, int chr, int muki, int cnt) {
  auto& app = game.gameLibWork;
  int set = app.image_ptn[chr];
  if (facing::IsDiagonal(muki) && chr < chr_picture::kFirstFourWay) set += 26;
  if (facing::IsDiagonal(muki) && IsVehiclePicture(chr)) set += 1;
  return chr_pat_get_sub(set, muki, cnt);
}

// A set with the kStillFrame bit carries its cell in the lower bits and ignores facing and
// counter. Other sets have four frames for each straight facing: facing up (1) at counter 25 reads
// entry 4 + 2 = 6, and counter 40 wraps to frame 0.
int chr_pat_get_sub(int pat, int muki, int cnt) {
  if (pat & kStillFrame) return pat & (kStillFrame - 1);
  if (pat >= std::ssize(chr_ptn_tbl)) return -1;
  return chr_ptn_tbl[pat][4 * facing::Straight(muki) + (cnt / 10 & 3)];
}

// Standing skips chr_pat_get, since gchr_idling_ofs_get already allows for diagonals and the 26
// would be added on top.
int WalkerCell(gameSystem& game, int chr, int muki, int cnt, bool standing) {
  auto& app = game.gameLibWork;
  if (!standing) return chr_pat_get(game, chr, muki, cnt);
  return chr_pat_get_sub(app.image_ptn[chr] + gchr_idling_ofs_get(chr, muki), muki, cnt);
}

// The facing mirrors just ships and airships here; other objects need the kMirrored bit. One
// quarter turn plus the mirror gives mode 5.
void gchr_trans_mode_set(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const bool mirrored =
      (IsVehiclePicture(app.gchr_image_num[num]) && IsGchrHantenMuki(app.gchr_muki[num])) ||
      (app.gchr_flg2[num] & chr_bit2::kMirrored);
  app.trans_mode = app.gchr_ang[num] + (mirrored ? kMirroredMode : 0);
}

// True for right, up right and down right, which reuse the cells of their left-hand counterparts.
// kNone has a zero vector and is not mirrored.
bool IsGchrHantenMuki(int muki) { return facing::Vector(muki).x > 0; }

bool IsTopDispChar(gameSystem& game, int num) {
  return game.gameLibWork.gchr_flg2[num] & chr_bit2::kOnTop;
}

bool IsUpCharMultiLevelCrossing(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return !game.MLCDataTbl.empty() && IsDrawMLCData(game, true) &&
         IsCharMultiLevelCrossing(game, app.gchr_x[num], app.gchr_y[num], true,
                                  GetGchrHeightLow(game, num), true);
}

// The action test comes first, so it can hide character 1 as well, while the effect test lets that
// one through. A negative ply_efe_cnt means that no effect hides anyone.
int obj_draw_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (num == app.ply_act_num && app.ply_act_flg != player_action::kLift &&
      app.ply_act_flg != player_action::kThrow) {
    return 0;
  }
  return num == 1 || app.ply_efe_cnt < 0 ||
         (app.ply_efe_num != player_effect::kVanishing &&
          app.ply_efe_num != player_effect::kVanished);
}

int ply_disp_chk(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  return (app.gchr_flg[num] & chr_bit::kExists) && app.gchr_char_type[num] == char_type::kPerson
             ? 1
             : -1;
}

// draw_chr takes no opacity or brightness, so it serves just when both are 100 and alpha_mode is
// not 1.
void gchr_draw_chr(gameSystem& game, int idx, int x, int y, int pat, int alpha, int rgb_alpha,
                   float scaleW, float scaleH, int kage, int kage_ofy, int kage_ofs_sc) {
  if (alpha == 100 && rgb_alpha == 100 && game.shared_data.alpha_mode != 1) {
    draw_chr(game, idx, x, y, pat, kage, kage_ofy, scaleW, scaleH, kage_ofs_sc);
  } else {
    draw_chr_alpha(game, idx, x, y, pat, alpha, rgb_alpha, scaleW, scaleH, kage, kage_ofy,
                   kage_ofs_sc);
  }
}

}  // namespace cathedrion
