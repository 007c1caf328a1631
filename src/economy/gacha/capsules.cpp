/*
 * Presents a finished draw frame by frame: the box's opening effect, a wait that depends on the
 * box, then the capsules one after another. `StartCapsules` clears the effect queue and the
 * counters, and `StepCapsules` is then called each frame until it answers true. Both work from
 * `gatya_result_list`, so the draw has to be done before.
 */
#include "economy/gacha/capsules.h"

#include "data/gacha_tables.h"
#include "data/shell_menu_tables.h"
#include "data/table_types.h"
#include "economy/gacha/boxes.h"
#include "economy/gacha/prize.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "engine/scene/object.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "ui/dialogs.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kCapsuleGapFrames = 6;
constexpr int kCapsuleDepth = 500;

void RequestGachaEffect(gameSystem& game, int number, int offset, int depth) {
  if (draw_2d_req(game, number, paint::kMiddleX + game.screen_ofx + offset,
                  kScreenHeight / 2 + game.screen_ofy, depth, 0, 1, 0, 0, 0, 0))
    ++game.req_efe_idx;
}

int CapsuleOffset(int i, int count) {
  return count == kMostDraws ? GDAT::gatya_offset_X_10[i] : GDAT::gatya_offset_X_11[i];
}

void DestroyCapsules() {
  for (const AssetName name : GDAT::gatya_efe_names) {
    // An object stays in the scene until the frame ends, so each is hidden from the next search.
    while (engine::SceneObject* capsule = engine::FindObject(name)) {
      capsule->name.clear();
      engine::Destroy(capsule);
    }
  }
}

}  // namespace

void StartCapsules(gameSystem& game) {
  draw_2d_req_init(game);
  game.gatya_efe_count = 0;
  game.gatya_efe_wait = gatya_efe_wait_tbl[game.gameLibWork.gatya_mode];
  RequestGachaEffect(game, fx::kGachaOpening + game.gameLibWork.gatya_mode, 0, 0);
}

bool StepCapsules(gameSystem& game) {
  const int count = static_cast<int>(game.gatya_result_list.size());
  if (game.gatya_efe_wait > 0) {
    --game.gatya_efe_wait;
  } else if (game.gatya_efe_count < count) {
    const int next = game.gatya_efe_count++;
    RequestGachaEffect(game, CapsuleEffect(game.gatya_result_list[next]),
                       CapsuleOffset(next, count), kCapsuleDepth);
    // Six frames count the wait down and the next one requests, so capsules start seven frames
    // apart.
    game.gatya_efe_wait = kCapsuleGapFrames;
  }
  if (ConfirmMessage(game, KEY_DIR_0)) {
    // Confirming marks the capsules as shown and clears the queue, so none is requested
    // afterwards.
    game.gatya_efe_count = count;
    draw_2d_req_init(game);
  }
  if (game.req_efe_idx != 0) return false;
  game.gatya_efe_wait = 0;
  // With several prizes an empty queue may just be a gap between capsules, so the count must be
  // complete too.
  if (count > 1 && game.gatya_efe_count < count) return false;
  DestroyCapsules();
  return true;
}

int CapsuleEffect(const GatyaItemData& prize) {
  const int type = GetGatyaItemType(prize.gatyaID, prize.idx);
  const int rank = GetGatyaItemRank(prize.gatyaID, prize.idx);
  if (type == GatyaItemData::TYPE_STICKER) return fx::kStickerCapsule;
  if (type == GatyaItemData::TYPE_HIHOU) return fx::kRelicCapsule + rank;
  // Type and rank come from the box row, so a card replaced by its sticker keeps the card's rank
  // and differs only in the base effect.
  return (prize.stickerFlag ? fx::kSpareCardCapsule : fx::kCardCapsule) + rank;
}

}  // namespace cathedrion
