/*
 * Frees models and textures before a pause and builds them again afterwards, keeping in between
 * only what a reload cannot supply. In the labyrinth, the release records the enemy shadows and
 * the map's position, then raises suspendReleaseModeBtl; the resume lowers that flag and rebuilds
 * party, map and shadows in that order. Outside the labyrinth the party's models go instead and
 * the flag is left alone, so the resume then rebuilds none of these. AjinkaRelease stands apart
 * from this pair and returns a transformed member's own model to its usual slot.
 */
#include "battle/stage/suspend.h"

#include "battle/flow/presentation.h"
#include "battle/stage/battle_maps.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_materials.h"
#include "battle/stage/model_slots.h"
#include "draw2d/materials.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/run/state_machine.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void SuspendEnemyShadows(gameSystem& game) {
  for (int enemy = 0; enemy < kMaxEnemies; ++enemy) {
    const int slot = model_slot::kFirstEnemyShadow + enemy;
    if (const engine::SceneObject* shadow = ModelIn(game, slot)) {
      EnemyShadowRecord& record = game.gameLibWork.enemy_shadows[enemy];
      // A shadow already marked for deletion is not noted as suspended, so the resume does not
      // bring it back. Both values are read before the release below, and record.model keeps what
      // it already held, for the reload to use.
      record.suspended = !game.cobj_data_del_flg[slot];
      record.active = shadow->active();
    }
    ReleaseModelNow(game, slot);
  }
}

void ResumeEnemyShadows(gameSystem& game) {
  for (int enemy = 0; enemy < kMaxEnemies; ++enemy) {
    // Taking the record and leaving an empty one means that a second resume finds suspended false
    // and loads nothing twice.
    const EnemyShadowRecord record = std::exchange(game.gameLibWork.enemy_shadows[enemy], {});
    if (!record.suspended) continue;
    LoadEnemyShadow(game, enemy, record.model);
    SetModelActive(game, model_slot::kFirstEnemyShadow + enemy, record.active);
    game.obj_sortingGroupIdx[model_slot::kFirstEnemy + enemy] = -1;  // so that it is sorted again
  }
}

void SuspendLabyrinthObjects(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int enemy = 0; enemy < kMaxEnemies; ++enemy) deleteTexture(game, kFirstEnemyTexture + enemy);
  if (HasShadowObjects(game)) SuspendEnemyShadows(game);
  // A position saved earlier and not yet used is kept, so a second pause in a row does not
  // overwrite it. This has to run before SuspendObjDataRelease releases the map's model.
  if (IsModelLoaded(game, model_slot::kBattleMap) && !app.isSuspendMapPosSet) {
    const engine::Vec3 position = ModelPosition(game, model_slot::kBattleMap);
    app.suspendMapPos_x = position.x;
    app.suspendMapPos_y = position.y;
    app.suspendMapPos_z = position.z;
    app.isSuspendMapPosSet = true;
  }
  game.suspendReleaseModeBtl = true;
}

void SuspendPartyModels(gameSystem& game) {
  for (int character = 0; character < kMaxFighters; ++character) {
    ReleaseModelNow(game, character);
    if (HasShadowObjects(game)) ReleaseModelNow(game, model_slot::kFirstPartyShadow + character);
  }
}

void ResumeBattleMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isBtlMapLoad)
    Btl3DMapLoad(game, app.keep_btl_field, 0, app.scr_hensu[var::kMapModelChoice]);
  if (!IsModelLoaded(game, model_slot::kBattleMap)) return;
  // The saved position serves once; without one the map goes to its starting position.
  if (!std::exchange(app.isSuspendMapPosSet, false)) return DungeonMapStartPosSet(game);
  M_postTranslate2(game, model_slot::kBattleMap, app.suspendMapPos_x, app.suspendMapPos_y,
                   app.suspendMapPos_z);
}

}  // namespace

void SuspendObjDataRelease(gameSystem& game) {
  if (game.gameLibWork.mnuFlg & layer::kLabyrinth) {
    SuspendLabyrinthObjects(game);
  } else {
    SuspendPartyModels(game);
  }
  ReleaseModelNow(game, model_slot::kBattleMap);
  keep_read_tex_name_reset(game);
  PieceRareEfeAllDelete(game);
  // Comes last, since an asset that a model or texture still refers to would count as used.
  engine::UnloadUnusedAssets();
}

void ResumeObjDataReset(gameSystem& game) {
  if (std::exchange(game.suspendReleaseModeBtl, false)) {
    BtlPlyObjResumeReset(game);
    ResumeBattleMap(game);
    ResumeEnemyShadows(game);
  }
  PieceRareEfeSet(game);
}

void BtlPlyObjResumeReset(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!app.btl_retry_flg && !app.btl_mayose_next_btl_flg) return;
  for (int place = 0; place < app.btl_ply_max; ++place) {
    RebindMember(game, place, Btl74IdxGet(game, place));
    IdleOutOfStep(game, Btl74IdxGet(game, place));
  }
}

// The own model waits in the slot of the member's character, not of its place.
bool HasKeptModel(gameSystem& game, int place) {
  // The formation variable may lie outside the party's slots, so the range test must precede the
  // lookup; a negative value gives false.
  const int slot = game.gameLibWork.scr_hensu[var::kFormation + place];
  return slot >= 0 && slot < kPartySideSlots &&
         IsModelLoaded(game, model_slot::kFirstKeptPartyModel + slot);
}

void AjinkaRelease(gameSystem& game, int place) {
  const int slot = game.gameLibWork.scr_hensu[var::kFormation + place];
  const int kept = model_slot::kFirstKeptPartyModel + slot;
  if (HasKeptModel(game, place)) {
    SetModelActive(game, kept, true);
    // Copies one row in each table passed. If the formation holds 3, row 3 takes the values of row
    // kFirstKeptPartyModel + 3.
    const auto hand_back = [&](auto&... tables) { ((tables[slot] = tables[kept]), ...); };
    hand_back(game.cobj3d_tbl, game.isCobj3dLoad, game.obj_animator, game.obj_transform,
              game.obj_all_transform, game.obj_sortingGroup, game.obj_sortingGroupIdx,
              game.obj_renderer);
    // Only after the copy, which still reads the kept rows.
    ObjKeepDataClear(game, kept);
  }
  // Runs with or without a kept model: the bone's index points into obj_all_transform, whose row
  // may just have been replaced.
  BtlChrCenterBoneTransformIdxSet(game, place);
}

}  // namespace cathedrion
