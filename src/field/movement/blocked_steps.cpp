/*
 * Decides what becomes of a character whose step was refused, by the map in MeetWall or by another
 * character in MeetCharacter. The player may jump off a ledge, make a person give way or push a
 * block; hurled characters go out of play; moving objects turn round, vanish or come to rest. The
 * count of blocked steps links both sides of a bump, since a person gives way only when their own
 * count is above 0. The push in progress is kept in `pshChr` and `pshCnt`, where -1 means none.
 */
#include "field/movement/blocked_steps.h"

#include <algorithm>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/collision.h"
#include "field/movement/cell_tests.h"
#include "field/movement/character_collision.h"
#include "field/movement/collision.h"
#include "field/movement/heights.h"
#include "field/movement/jumps.h"
#include "field/movement/movement.h"
#include "field/player/actions.h"
#include "field/player/talk_checks.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Goes back whole cells against the movement, so the offset within a cell is kept, and leaves in
// `genCnt` the result of a character search at the final spot.
void SlideBackToWall(gameSystem& game, int num, Pos2Int at) {
  auto& app = game.gameLibWork;
  const int away = facing::Opposite(app.gchr_move_muki[num]);
  const Pos2Int back = facing::Vector(away);
  // The cell test only tells twice the map's size from inside it, so the map's edge stops it too.
  while (IsCellOnMap(game, at.x / kCellSize + back.x, at.y / kCellSize + back.y) &&
         hit_chk(game, at.x, at.y, away, kCellSize) < app.atrWlk[tile_kind::kFloor2])
    at = at + back * kCellSize;
  StandAt(game, num, at);
  app.genCnt = gctrl_chr_idx_search(game, num, at.x, at.y, search_mode::kUpwards);
}

void GoOutOfPlay(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kSpinFrames = 16;
  if (!(app.gchr_flg[num] & chr_bit::kNeverOut) && app.gchr_move_type[num] != move_type::kTwoCells)
    app.gchr_out_cnt[num] = kSpinFrames;
  // kNeverOut goes with the other flags, so it spares the character once and has to be read before
  // this line.
  app.gchr_flg[num] &=
      ~(chr_bit::kAnimationHeld | chr_bit::kStunned | chr_bit::kHurled | chr_bit::kNeverOut);
  app.mst_mov_typ[num] = 0;
}

// The third step against a ledge jumps down it.
void PressAgainstLedge(gameSystem& game, int num, Pos2Int to) {
  // Ordinary walls are counted here too; only the landing test tells a ledge from them. During a
  // jump the count stands still.
  auto& app = game.gameLibWork;
  if (HasPlayerStatus(game, player_status::kJumping) || ++app.ply_jmp_cnt <= 2) return;
  // Starting over before the landing test means that a failed one costs three more blocked steps.
  app.ply_jmp_cnt = 0;
  if (!jump_check::Lands(ply_jump_chk(game, to.x, to.y, facing::Straight(app.gchr_muki[num]))))
    return;
  app.gchr_muki[num] = facing::Straight(app.gchr_muki[num]);
  app.scr_hensu[var::kPlayerStatus] |= player_status::kJumping;
  app.gchr_flg[num] |= chr_bit::kAnimationHeld;
  if (HasPlayerStatus(game, player_status::kCarriesPartner) && app.ply_act_num >= 0)
    app.gchr_muki[app.ply_act_num] = app.gchr_muki[num];
  ply_status_init(game);
  ply_act_init(game, num, player_action::kJump);
}

// A person who is stuck too makes way.
void BumpPerson(gameSystem& game, int num, int direction) {
  auto& app = game.gameLibWork;
  if (!HasPlayerStatus(game, player_status::kCarrying) && char_atr_chk(game, 0, direction, num))
    return;
  if (app.gchr_stp_cnt[num] == 0 || app.gchr_out_cnt[num] != 0 ||
      app.gchr_move_type[num] == move_type::kTwoCells)
    return;
  app.gchr_muki[num] = facing::Straight(app.gchr_muki[0] + (srnd(game) & 1 ? 1 : 3));
  app.gchr_flg[num] |= chr_bit::kShoved;
  // At 0 the person must be blocked again before another bump can turn them.
  app.gchr_stp_cnt[num] = 0;
}

// The place moves by one step at once while the target lies a full cell on. Both are measured from
// `from`, not from where the character stands, so a caller can line it up first.
void StartPushedStep(gameSystem& game, int num, Pos2Int from, Pos2Int way, int speed) {
  auto& app = game.gameLibWork;
  SetPlace(game, num, from + way * speed);
  SetTarget(game, num, from + way * kCellSize);
  SyncFinePosition(game, num);
  app.gchr_think_cnt[num] = 1;
  app.gchr_spd[num] = speed;
  chr_height_set(game, num);
}

void PushBlock(gameSystem& game, int block, int speed) {
  auto& app = game.gameLibWork;
  constexpr int kPusher = 0;
  const int direction = app.gchr_move_muki[kPusher];
  const Pos2Int way = facing::Vector(direction), at = PositionOf(game, block);
  speed = std::min(speed, WalkStep(game));
  const Pos2Int next = at + way * speed;
  if ((app.pshChr != -1 && app.pshChr != block) ||
      !IsStepFree(game, mov_hit_chk(game, block, next.x, next.y, direction, 0))) {
    // A different block, or no room ahead of this one, ends the push in progress.
    app.pshCnt = app.pshChr = -1;
    return;
  }

  // Has to come before `pshChr` is set, since -1 is what marks the first step of a push.
  if (app.pshChr == -1) snd_req_sub(game, sound::kScrape);
  app.player_walk_end_flg |= walk_bit::kStarted;
  app.pshChr = block;
  app.gchr_old_move[kPusher] = app.gchr_move_muki[block] = direction;
  // The player takes the block's x for a vertical push and its y for a horizontal one, and keeps
  // their own place along the push.
  const Pos2Int in_line = facing::IsVertical(direction) ? Pos2Int{at.x, app.gchr_y[kPusher]}
                                                        : Pos2Int{app.gchr_x[kPusher], at.y};
  StartPushedStep(game, kPusher, in_line, way, speed);
  StartPushedStep(game, block, at, way, speed);
  // The number of steps that cross a cell: 4 at a quarter of a cell each, and still 1 when a step
  // is longer than a cell. A push under way keeps its count.
  if (app.pshCnt < 0) app.pshCnt = std::max(SafeDiv(kCellSize, speed), 1);
}

void PlayerMeetsCharacter(gameSystem& game, int num, int direction, int speed) {
  auto& app = game.gameLibWork;
  app.movKey = 0;
  if (app.worpWalk) app.worpWalk = app.worpWalkOld = 0;
  const int other =
      talk_chk(game, num, app.gchr_x[num], app.gchr_y[num], direction, talk_mode::kAhead);
  if (other == -1 || (app.gchr_flg[num] & chr_bit::kPoseHeld) || num != 0) return;
  if (app.gchr_char_type[other] == char_type::kPerson && app.gchr_hp[other] > 0)
    return BumpPerson(game, other, direction);
  // A block that faces right stays put, and so does one met diagonally or by a player who is
  // carrying.
  if (app.gchr_char_type[other] == char_type::kBlock && app.gchr_muki[other] != facing::kRight &&
      !facing::IsDiagonal(app.gchr_move_muki[num]) && app.ply_efe_num < 0 &&
      !HasPlayerStatus(game, player_status::kCarrying)) {
    PushBlock(game, other, speed);
  }
}

void ObjectMeetsCharacter(gameSystem& game, int num, Pos2Int to) {
  auto& app = game.gameLibWork;
  // Read now because ComeToRest overwrites the move type.
  const bool settles = app.gchr_move_type[num] == move_type::kSettles;
  const int other = app.genCnt = gctrl_chr_idx_search(game, num, to.x, to.y, search_mode::kUpwards);
  if (other >= 0 && other != kWarpArea) {
    if (app.gchr_char_type[other] == char_type::kBlock) ComeToRest(game, num);
    if (app.gchr_hp[other] > 0) {
      app.scr_hensu[var::kEventActor] = other;
      Scr_event_go_chk(game, num);
    }
  }
  if (settles) ComeToRest(game, num);
}

}  // namespace

void MeetWall(gameSystem& game, int num, Pos2Int to) {
  auto& app = game.gameLibWork;
  switch (app.gchr_move_type[num]) {
    case move_type::kSlidesBack: return SlideBackToWall(game, num, to);
    case move_type::kFlying:
      app.gchr_move_muki[num] = facing::Opposite(app.gchr_move_muki[num]);
      return;
    case move_type::kVanishes:
      app.gchr_flg[num] |= chr_bit::kDormant;
      app.map_rewrite_flg = 1;
      return;
    case move_type::kSettles: app.gchr_atr_type[num] = 2; return ComeToRest(game, num);
  }
  // The move types handled above have all returned, so they add nothing to the count.
  CountBlockedStep(game, num);
  if (num == app.plyIdx) {
    app.movKey = 0;
    if (!app.worpWalk) return PressAgainstLedge(game, num, to);
    // With `worpWalk` set no ledge is tried: it becomes 1 and the walk is marked as ended, whereas
    // meeting a character clears it to 0.
    app.worpWalk = app.worpWalkOld = 1;
    app.player_walk_end_flg |= walk_bit::kEnded;
  } else if (app.gchr_flg[num] & chr_bit::kHurled) {
    GoOutOfPlay(game, num);
    app.gchr_dam_acm[num] = 0;
  }
}

void MeetCharacter(gameSystem& game, int num, Pos2Int to, int direction, int speed) {
  auto& app = game.gameLibWork;
  // ComeToRest leaves 0 here, so an object at rest does not react.
  if (app.gchr_hp[num] < 1) return;
  CountBlockedStep(game, num);
  if (num == app.plyIdx) {
    PlayerMeetsCharacter(game, num, direction, speed);
  } else if (app.gchr_flg[num] & chr_bit::kHurled) {
    GoOutOfPlay(game, num);
  } else if (KeepsGoing(game, num)) {
    ObjectMeetsCharacter(game, num, to);
  }
}

void CountBlockedStep(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  constexpr int kMostCounted = 80;
  if (app.gchr_stp_cnt[num] < kMostCounted) ++app.gchr_stp_cnt[num];
}

void ComeToRest(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  app.gchr_move_type[num] = move_type::kStill;
  app.gchr_hp[num] = 0;
  app.gchr_flg[num] &= ~(chr_bit::kFacingHeld | chr_bit::kThrown);
}

}  // namespace cathedrion
