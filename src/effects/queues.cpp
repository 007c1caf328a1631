/*
 * Holds effects that have been asked for but are to appear some frames later, in one table for the
 * screen and one for the scene. Both share the same storing code, which spreads a linked number
 * over several rows. A free row is marked by its effect number, and a counter beside each table
 * tells how many rows are taken. The 2D table is stepped here once per call: waits run down, then
 * the effect is spawned, sent on its move and its row freed.
 */
#include "effects/queues.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/shell_battle_tables.h"
#include "effects/components/movers.h"
#include "effects/requests.h"
#include "effects/spawning.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Puts `request` into the first free row of a queue; false when there is none.
template <class Queue>
bool Store(Queue& queue, int32_t& rows_in_use, const typename Queue::value_type& request) {
  const auto row = std::ranges::find(queue, kNoEffect, &Queue::value_type::effect);
  if (row == queue.end()) return false;
  *row = request;
  // The counter must stay in step with the rows, since the 2D step returns at once when it is 0.
  ++rows_in_use;
  return true;
}

template <class Queue>
bool Enqueue(gameSystem& game, Queue& queue, int32_t& rows_in_use,
             typename Queue::value_type request) {
  // The distance from the first linked number is the index into the link table: kFirstLinkedEffect
  // + 2 reads entry 2.
  const int link = request.effect - kFirstLinkedEffect;
  if (link < 0) return Store(queue, rows_in_use, request);
  if (link >= std::ssize(anime_link_tbl)) return false;
  bool queued = false;
  for (const LinkedEffect& entry : anime_link_tbl[link]) {
    // Each entry brings its own number and wait, which replace the requested ones; the position
    // and everything else are shared.
    request.effect = std::abs(entry.effect);
    request.wait = entry.wait;
    // An entry that finds no row is neither stored nor counted, so the count matches what will
    // really appear.
    if (!Store(queue, rows_in_use, request)) continue;
    ++game.req_efe_idx;
    queued = true;
  }
  return queued;
}

}  // namespace

// A row's move stays as it was; every request writes its own.
void draw_2d_req_init(gameSystem& game) {
  for (QueuedFlatEffect& row : game.gameLibWork.draw_2d_req_efe_tbl)
    row = {kNoEffect, -1, -1, -1, 0, true, row.moveX, row.moveY, row.moveTime, row.moveWait};
  game.requestEfectCounter2D = game.req_efe_idx = game.req_efe_idx2 = 0;
}

void DrawInit2D(gameSystem& game) { draw_2d_req_init(game); }

bool draw_2d_req(gameSystem& game, int efe_no, int x, int y, int z, int wait, int mo_flg, int moveX,
                 int moveY, int moveTime, int moveWait) {
  constexpr int kNearestDepth = 100;
  return Enqueue(
      game, game.gameLibWork.draw_2d_req_efe_tbl, game.requestEfectCounter2D,
      {efe_no, x, y, z + kNearestDepth, wait, mo_flg != 0, moveX, moveY, moveTime, moveWait});
}

bool draw_2d_req_2(gameSystem& game, int efe_no, int x, int y, int z, int wait, int mo_flg,
                   int moveX, int moveY, int moveTime, int moveWait) {
  return draw_2d_req(game, efe_no, x, y, z, wait, mo_flg, moveX, moveY, moveTime, moveWait);
}

bool Draw2D(gameSystem& game, int efe_no, int x, int y, int wait) {
  return draw_2d_req(game, efe_no, x, y, 0, wait, true);
}

void draw_2d_req_draw_sub(gameSystem& game, int layer, int /*name_set_mode*/) {
  if (game.requestEfectCounter2D == 0) return;
  for (QueuedFlatEffect& row : game.gameLibWork.draw_2d_req_efe_tbl) {
    if (row.effect == kNoEffect) continue;
    // A row that waits is not spawned in the call that brings it to 0: a wait of 3 appears on the
    // fourth call.
    if (row.wait > 0) {
      --row.wait;
      continue;
    }
    const auto* copy = Draw2dEfeSet(game, row.effect, row.x, row.y, row.depth, layer, row.mo_flg);
    // The move is skipped when nothing was spawned or the copy has no EasingMove. The row is freed
    // in either case, so a failed spawn is not repeated.
    if (auto* mover = copy && row.moveTime >= 1 ? copy->Get<EasingMove>() : nullptr)
      mover->MoveReqBackInOut(row.moveX, row.moveY, row.moveWait, row.moveTime);
    row.effect = kNoEffect;
    --game.requestEfectCounter2D;
  }
}

void draw_2d_req_draw(gameSystem& game) { draw_2d_req_draw_sub(game, 2); }

engine::SceneObject* Draw2dEfeSet(gameSystem& game, int efeNo, float x, float y, float z, int layer,
                                  bool mo_flg) {
  // The layer is changed just for this spawn and put back afterwards, so that other code finds the
  // one it had set.
  const int kept_layer = std::exchange(game.cam_layer, layer);
  engine::SceneObject* copy =
      efe_particle_set_sub(game, efeNo, x, y, z, 0, 1, 1, 0, {}, {}, kFlatEffectName, 0, mo_flg, 0);
  game.cam_layer = kept_layer;
  return copy;
}

bool draw_3d_req(gameSystem& game, int efe_no, int idx, int x, int y, int z, int wait,
                 bool centerFlg) {
  return Enqueue(game, game.gameLibWork.draw_3d_req_efe_tbl, game.requestEfectCounter3D,
                 {efe_no, idx, x, y, z, wait, centerFlg});
}

}  // namespace cathedrion
