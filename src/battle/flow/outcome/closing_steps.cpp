/*
 * Winds up a decided battle as a chain of steps, in which `btl_pha` names the step to run next and
 * a step waits by returning early. A defeat waits for a key, plays a closing transition and leaves
 * for the battle-end phase. A win dissolves the chests, waits out its effect and hands over; it
 * then either leaves at once or first moves camera, map and party on to the next floor. The floor
 * steps share `keep_btl_field`, which picks the camera's way out before the load step may change
 * it and its way in afterwards.
 */
#include "battle/flow/outcome/closing_steps.h"

#include <limits>

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/clear.h"
#include "battle/flow/outcome/battle_end.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/phases.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/turn_steps.h"
#include "battle/flow/waits.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/battle_maps.h"
#include "battle/stage/characters.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/formation_rows.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/labyrinth_tables.h"
#include "data/table_types.h"
#include "data/text_store.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "effects/transitions.h"
#include "engine/base/math.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/run/run_start.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kFloorSlideFrames = 120;
constexpr engine::Vec3 kRestingCamera{0, 7.25f, 38.5f};

// How the camera leaves a floor, and from where it comes into the next.
struct FloorSlide {
  engine::Vec3 leave_by;
  engine::Vec3 enter_at;
};

// Direction 1, for example, moves the camera by -25 in x, then brings it in from x = 25 to rest at
// 0, so it travels the same way across both floors. The value behind the three directions has no
// leaving movement and enters at the resting place, so with it the view stands still.
FloorSlide SlideOfField(int field) {
  static constexpr ShortTable<FloorSlide, 3> kByDirection{{{{{0, -14.5f, 0}, {0, 32.25f, 38.5f}},
                                                            {{-25, 0, 0}, {25, 7.25f, 38.5f}},
                                                            {{0, -25, 0}, {0, 21.75f, 38.5f}}}},
                                                          {{}, kRestingCamera}};
  return kByDirection[GDAT::dungeonSlideDirection[field]];
}

void LeaveBattle(GameLib& app) {
  app.gamPha = Phase::kBattleEndInit;
  app.not_flip_cnt = 2;
}

void LeaveDefeated(gameSystem& game) {
  constexpr int kHintsPerPage = 3;
  auto& app = game.gameLibWork;
  SetModelActive(game, model_slot::kBattleMap, false);
  Btl74VisibleCamera(game, 0);
  BtlEmyObjVisibleCamera(game);
  // `isBtlZenmetu` is set for a retreat as well, since it makes the battle end send the labyrinth
  // to the end of the run. Only `isBtlZenmetuDeath` tells a real defeat from a retreat.
  app.isDungeonEndFlg = app.isBtlZenmetu = true;
  if (!app.isBtlRetire) app.isBtlZenmetuDeath = true;
  app.btl_pha = BattleStep::kStart;
  LeaveBattle(app);
  Clear(app.scr_flg[flag::kScreenCover], app.efe_draw_flg);

  // Moves on by one page of three for the next defeat and wraps at half the size of the text
  // table. If that half were 9, the values would run 0, 3, 6 and back to 0.
  int16_t& hint = app.scr_hensu[var::kGameOverHint];
  hint += kHintsPerPage;
  if (hint >= std::ssize(ISTR::gameOverText) / 2) hint = 0;
}

// True while the chests are still dissolving.
bool DissolveChests(gameSystem& game) {
  constexpr float kFullDissolveFrames = 70;
  auto& app = game.gameLibWork;
  if (app.housyuuDeathTime <= 0) return false;
  for (int slot : {model_slot::kFirstChest, model_slot::kSecondChest}) {
    // The dissolve grows as the remaining time falls: 70 frames left give 0.5, and 35 left give
    // 0.75. While the wait below is still running, the time does not move and the value stays the
    // same.
    SetModelDissolve(game, slot, 0.5f + 0.5f * (1 - app.housyuuDeathTime / kFullDissolveFrames));
  }
  if (Wait(app.housyuuDeathTimeWait)) return true;
  WaitAtGameSpeed(game, app.housyuuDeathTime);
  return app.housyuuDeathTime > 0;
}

void HideChests(gameSystem& game) {
  for (int slot : {model_slot::kFirstChest, model_slot::kSecondChest}) {
    if (!IsModelLoaded(game, slot)) continue;
    ObjLayerDisable(game, slot);
    // A shadow has the same distance from the first shadow slot as its owner has from the first
    // enemy slot.
    ObjLayerDisable(game, slot - model_slot::kFirstEnemy + model_slot::kFirstEnemyShadow);
    SetModelActive(game, slot, false);
  }
}

bool ChangesFieldAtRandom(const GameLib& app) {
  constexpr int kEndlessMap = 19;
  constexpr int kFloorsPerField = 3;
  // Floor values 2, 5 and 8 pass the test, while 0, 1, 3 and 4 do not.
  return app.scr_hensu[var::kMap] == kEndlessMap &&
         (app.scr_hensu[var::kLabyrinthFloor] + 1) % kFloorsPerField == 0;
}

void LoadNextFloorMap(gameSystem& game, bool is_last_floor) {
  constexpr int kRandomFields = 8;
  auto& app = game.gameLibWork;
  if (!is_last_floor) {
    // Draws again until the field differs from the old one, so the same scenery never follows
    // itself. The last floor keeps its field and asks for a pattern of its own instead.
    const int old_field = app.keep_btl_field;
    while (app.keep_btl_field == old_field) app.keep_btl_field = srnd(game) % kRandomFields;
  }
  app.scr_hensu[var::kBattleBackground] = app.keep_btl_field;
  Btl3DMapLoad(game, app.keep_btl_field, 0, is_last_floor ? kLastFloorPattern : -1);
}

void FrameNextFloor(gameSystem& game) {
  const auto& app = game.gameLibWork;
  M_postTranslate2(game, model_slot::kBattleMap, 7.2f,
                   app.sys_save[sys::kQuality] == quality::kHigh ? -0.01f : -0.1f, 0);
  game.btlMapSlideValue[0] = 0;
  // The field may have been replaced by now, so this is the entry of the new one. The camera has
  // to be placed before the move starts, because the glide sets out from there.
  PlaceCamera(game, SlideOfField(app.keep_btl_field).enter_at);
  MoveCamera(game, kRestingCamera, kFloorSlideFrames, move_curve::kEaseOut);
}

void ResetMemberPoses(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (int battler : PartyBattlers(game)) {
    const int slot = Btl74IdxGet(game, battler);
    if (!IsModelLoaded(game, slot)) continue;
    RestartModelAnimator(game, slot);
    BtlObjAnimationStopAll(game, slot, -1);
    // The motions were all stopped above, so weak members need their dying pose again. The
    // division drops the remainder: with a maximum of 104 the limit is 20, so 19 points get the
    // pose and 20 do not.
    if (app.btl_chr_hp[battler] < app.btl_chr_hp_max[battler] / 5)
      BtlPlyAnimationSet(game, battler, party_motion::kDying, 0, 0);
  }
}

}  // namespace

void StepDefeat(gameSystem& game) {
  constexpr int kFirstKeyFrame = 21;
  constexpr int kTransitionFrames = 30;
  constexpr int64_t kKeys = _KEY_DIR_SOFT1 | _KEY_DIR_SELECT | _KEY_DIR_5;
  auto& app = game.gameLibWork;
  // While the transition runs, keys are not looked at, so it cannot be started twice.
  // `LeaveDefeated` clears the flag at its end.
  if (app.efe_draw_flg != 0) {
    disp_efe_ctrl(game);
    if (app.efe_draw_flg & transition::kEnded) LeaveDefeated(game);
  } else if (app.btlCountTime >= kFirstKeyFrame && (app.joyTrg & kKeys)) {
    PlayDecideSound(game);
    app.joyTrg &= ~kKeys;
    efe_set(game, transition::kBlindsClose, kTransitionFrames, 2, 0, 0);
  }
  // Held at its top: a count that wrapped would shut a lingering player out of the keys for
  // another nine minutes.
  if (app.btlCountTime < std::numeric_limits<int16_t>::max()) ++app.btlCountTime;
}

void StepChestDissolve(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Counts on every call, also while the chests dissolve, so it covers the whole step and not just
  // the time after the dissolve.
  --app.housyuuEndWait;
  if (DissolveChests(game)) return;
  if (app.housyuuDeathTime == 0) HideChests(game);
  app.housyuuDeathTimeWait = 0;
  // The -1 marks chests that are already hidden: `DissolveChests` then returns at once and
  // `HideChests` is not repeated while the end wait runs on. When that wait is over, the time goes
  // back to 0.
  app.housyuuDeathTime = app.housyuuEndWait > 0 ? -1 : 0;
  if (app.housyuuEndWait > 0) return;

  app.isBtlHousyuuGetPha = false;
  app.btl_pha = BattleStep::kWinEffectWait;
  if (IsDungeonAreaEnd(game)) {
    ShowBanner(game, fx::kFloorCleared);
    ++game.req_efe_idx;
  }
  // Called directly, so that the next step starts in this same call; `StepWinEffectWait` passes on
  // to `StepWinEnd` in the same way.
  StepWinEffectWait(game);
}

void StepWinEffectWait(gameSystem& game) {
  if (!Wait(game.gameLibWork.winEffectWait)) StepWinEnd(game);
}

void StepWinEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.battle_flg = false;
  app.battle_end_flg = true;
  app.btl_pha = BattleStep::kWinHandOver;
  // Without a scene to play, the hand-over follows at once. Otherwise the event resumes over the
  // battle, and `btl_pha` already names the hand-over for the next time the steps run. Setting
  // `isBtlEndBack` keeps the scene from being started a second time.
  if (app.isBtlZenmetu || !app.isScenarioMode || app.isBtlEndBack) return StepWinHandOver(game);

  app.isDEventSkipOn = false;
  app.isBtlEndBack = true;
  ResumeLabyrinthEvent(game);
  PlaySceneOverBattle(game);
}

void StepWinHandOver(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.efe_draw_flg != 0 && app.btl_msg_log_time[0] == 0) disp_efe_ctrl(game);
  efe_all_reset(game);
  BtlEmyObjVisibleCamera(game);
  BtlChrHpHensuuKousin(game);
  Clear(app.efe_draw_flg, app.scr_flg[flag::kScreenCover]);
  app.btl_chr_flg[ActingBattler(game)] &= ~chr_flg::kFleeing;
  // Only an area end with another area behind it walks on to the next floor; all other wins leave
  // the battle here.
  if (IsDungeonAreaEnd(game) && !IsDungeonLastArea(game)) {
    app.btl_pha = BattleStep::kNextFloorCamera;
  } else {
    app.btl_pha = BattleStep::kStart;
    LeaveBattle(app);
  }
  BtlChrAutoMotionSpdReset(game);
  BtlExpGoldGet(game);
}

void StepNextFloorCamera(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Holds the camera until the requested effects, the floor banner among them, have been worked
  // off.
  if (game.req_efe_idx > 0) return;
  DungeonClearHensuuSet(game);
  MoveCamera(game, CameraPosition(game) + SlideOfField(app.keep_btl_field).leave_by,
             kFloorSlideFrames, move_curve::kEaseIn);
  app.isBtlHeaderNonDraw = true;
  app.btl_pha = BattleStep::kNextFloorLoad;
}

void StepNextFloorLoad(gameSystem& game) {
  constexpr int kWalkFrames = 60;
  auto& app = game.gameLibWork;
  if (app.isChrMove) return;
  const bool is_last_floor = IsDungeonLastFloor(game, 1, false);
  // On all other floors the loaded map stays, and only the camera makes a new entrance.
  if (is_last_floor || ChangesFieldAtRandom(app)) {
    // The old map goes at the start of the next frame, which then finds the slot empty.
    if (IsModelLoaded(game, model_slot::kBattleMap)) {
      app.isBtlMapLoad = false;
      return deleteSceneObjectRec(game, model_slot::kBattleMap);
    }
    LoadNextFloorMap(game, is_last_floor);
  }
  FrameNextFloor(game);
  ResetMemberPoses(game);
  DungeonChrRun(game, kWalkFrames, kWalkFrames, 7.0f);
  DungeonKaisouAdd(game);
  KaisouEfeSet(game);
  // The menu's wait is as long as the walk, so the two values must change together.
  app.menuInWait = kWalkFrames;
  app.btl_pha = BattleStep::kNextFloorWalk;
}

void StepNextFloorWalk(gameSystem& game) {
  if (!game.gameLibWork.isChrMove) LeaveBattle(game.gameLibWork);
}

}  // namespace cathedrion
