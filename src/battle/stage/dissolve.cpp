/*
 * Counts down the time a fallen figure has left and turns it into a dissolve level for its model.
 * In battle, BtlDeathAlphaCtrl steps each enemy whose timer is running, and at zero the enemy
 * loses its knocked-out flag and is hidden with its shadow. In the labyrinth, DungeonObjDeleteOnly
 * does the same for a single monster but deletes its scene objects at the end.
 */
#include "battle/stage/dissolve.h"

#include <algorithm>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/enemy/events.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "data/enemy_layouts.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr float kDissolveFrames = 70;
constexpr float kGrandDissolveFrames = 90;
constexpr std::array<int, 2> kGrandFallers = {999, 304};  // monsters that take longer

// `left` is the share of the figure that still stands.
float DissolveLevel(float left) { return (1 - left) * 0.5f + 0.5f; }

void ShowDissolve(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const int slot = Btl74IdxGet(game, battler);
  if (app.btl_chr_alpha_now[battler] == 0 || !IsModelLoaded(game, slot) || IsDoll(game, battler))
    return;
  const bool is_grand = IsListed(kGrandFallers, app.btl_emy_no[EnemyOf(game, battler)]);
  const float frames = is_grand ? kGrandDissolveFrames : kDissolveFrames;
  // The timer has already been lowered for this frame and may be negative, hence the floor at 0.
  const float left = std::max(app.btldeathTime[battler] / frames, 0.f);
  ApplyModelColour(game, battler, left);

  const float scale = BtlEmyScaleOfsGet(game, battler, app.btl_chr_scale[battler][0], 0);
  const BattleEnemyLayoutData& layout = BattleEnemyTable::Get().tbl[app.btl_chr_img_no[battler]];
  M_postScale(game, Btl74IdxGetKage(game, battler), scale * layout.shadow_w(),
              scale * layout.shadow_h(), 1);
  SetModelDissolve(game, slot, DissolveLevel(left));
}

void StepEnemyDissolve(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  int16_t& frames = app.btldeathTime[battler];
  const bool is_falling = app.btl_chr_flg[battler] & chr_flg::kKnockedOut;
  frames -= static_cast<int>(game.ply_speed);
  if (!IsBtlEffectDrawOk(game)) {
    // While effects may not be drawn, time runs about four times as fast and nothing is shown.
    // Each part is cut to whole frames by itself: at speed 1.5 the timer loses 1 + 4 = 5.
    frames -= static_cast<int>(3 * game.ply_speed);
  } else if (is_falling) {
    ShowDissolve(game, battler);
  }
  if (frames >= 1) return;

  frames = 0;
  if (!is_falling) return;
  app.btl_chr_flg[battler] &= ~chr_flg::kKnockedOut;
  // A requested model stays on its layer until it is hidden, so clearing the flag alone would
  // leave it in view.
  ObjLayerDisable(game, Btl74IdxGet(game, battler));
  ObjLayerDisable(game, Btl74IdxGetKage(game, battler));
}

}  // namespace

bool BtlDeathAlphaCtrl(gameSystem& game) {
  const auto& app = game.gameLibWork;
  bool any = false;
  for (int battler = app.btl_ply_max; battler < app.btl_chr_max; ++battler) {
    if (app.btldeathTime[battler] <= 0) continue;
    // Set before the step, so the call in which the last timer ends still answers true.
    any = true;
    StepEnemyDissolve(game, battler);
  }
  return any;
}

void DungeonObjDeleteOnly(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsModelLoaded(game, model_slot::kLabyrinthMonster)) {
    SetModelDissolve(game, model_slot::kLabyrinthMonster,
                     DissolveLevel(std::max(app.housyuuDeathTime / kDissolveFrames, 0.f)));
    // The wait is used up first, which holds the level still, and then the death time falls. If
    // the death time is already 0, the models are deleted at once, even with some wait left.
    --(app.housyuuDeathTimeWait >= 1 ? app.housyuuDeathTimeWait : app.housyuuDeathTime);
    if (app.housyuuDeathTime > 0) return;
    deleteSceneObjectRec(game, model_slot::kLabyrinthMonster);
    deleteSceneObjectRec(game, model_slot::kLabyrinthMonsterShadow);
  }
  app.housyuuDeathTime = app.housyuuDeathTimeWait = 0;
}

void DungeonTakaraDissolveReset(gameSystem& game, int slot) { SetModelDissolve(game, slot, 0); }

}  // namespace cathedrion
