/*
 * Queues timed changes to battlers, models and the camera, and plays them out frame by frame. A
 * request function takes a free row in its table; the matching function ending in Chk steps that
 * table, waits out the delay, applies a share of the change on each call and frees the row after
 * the last one. Moves, turns and scales keep their end values in a second table under the same row
 * number, so the two must be filled and cleared together. The battlers' stored scale, colour and
 * alpha are written only when a change ends, because the steps in between use them as the starting
 * point. Rows, once taken, cannot be looked up again by the caller.
 */
#include "battle/stage/object_requests.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/clear.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/command_panel.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/table_values.h"
#include "effects/components/shadow_followers.h"
#include "engine/scene/tween.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

// Fades and removals from this object on mean the kept model of battler (object - this).
constexpr int kFirstKeptObject = 25;
constexpr int kKeptShadowDistance = 6;  // from such a model's slot to its shadow's

// The first free row, filled in; -1 when the table is full.
template <class Table>
int TakeRow(Table& table, int object, int time, int wait) {
  // A full table drops the request, which callers learn from the -1. Object, time and wait are
  // narrowed to 16 bits and must fit.
  const auto row = std::ranges::find(table, kFreeRequest, &TimedRequest::object);
  if (row == table.end()) return -1;
  *row = {};
  row->object = static_cast<int16_t>(object);
  row->time = static_cast<int16_t>(time);
  row->wait = static_cast<int16_t>(wait);
  return static_cast<int>(row - table.begin());
}

// Calls `apply(row, is_last)` for each row whose wait is over. True when any row was in use.
template <class Table, class Apply>
bool StepRows(const gameSystem& game, Table& table, Apply apply) {
  // With time 10 and speed 3, `apply` sees elapsed 0, 3, 6, 9 and 10, the last with `is_last` set.
  // With time 0 the first call is also the last, so a callback must test `is_last` before dividing
  // by the time.
  const int speed = static_cast<int>(game.ply_speed);
  bool any = false;
  for (int row = 0; row < std::ssize(table); ++row) {
    auto& request = table[row];
    if (request.object == kFreeRequest) continue;
    // Rows that are still waiting count as well, and so does one that ends in this call.
    any = true;
    // Wait and effect never share a call: a wait of 1 at speed 1 uses up one call, and the change
    // starts in the next. Any excess of the speed over the wait is lost.
    if (request.wait >= 1) {
      request.wait -= speed;
      continue;
    }
    const bool is_last = request.elapsed >= request.time;
    // The row is freed only afterwards, since callbacks read it again from the table by its
    // number.
    apply(row, is_last);
    if (is_last) {
      request = {};
    } else {
      request.elapsed = std::min<int>(request.elapsed + speed, request.time);
    }
  }
  return any;
}

// The following shares are for a request that has not ended, whose time is therefore above 0.
float LinearShare(const TimedRequest& request) {
  return static_cast<float>(request.elapsed) / request.time;
}

float MoveShare(const MoveRequest& move) {
  const float t = LinearShare(move);
  switch (move.curve) {
    case move_curve::kCubicOut: return engine::Eased(engine::Ease::kOutCubic, t);
    case move_curve::kEaseIn: return engine::Eased(engine::Ease::kInSine, t);
    case move_curve::kEaseOut: return engine::Eased(engine::Ease::kOutSine, t);
    // Runs ahead of a linear move: halfway through the time it gives 0.625.
    default: return t + t * t / 2;
  }
}

// Covers little more than half the way; the last frame jumps the rest.
float SlowingShare(const TimedRequest& request) {
  // With time 10, elapsed 5 gives 0.5 - 0.5 * 4 / 20 = 0.4, and elapsed 9 gives 0.9 - 0.9 * 8 / 20
  // = 0.54.
  const float t = LinearShare(request);
  return t - t * (request.elapsed - 1) / (2.f * request.time);
}

// Map, chest and labyrinth objects have fixed slots, the second chest for instance slot 10. Other
// numbers are taken as battlers.
int SlotOfObject(gameSystem& game, int object) {
  switch (object) {
    case kMapObject:
    case kMapObject + 1: return model_slot::kBattleMap + object - kMapObject;
    case kFirstChestObject:
    case kFirstChestObject + 1: return model_slot::kFirstChest + object - kFirstChestObject;
    case kLabyrinthMonsterObject: return model_slot::kLabyrinthMonster;
    default: return Btl74IdxGet(game, object);
  }
}

void StepCameraMove(gameSystem& game, MoveRequest& move, ChangeEnds<engine::Vec3>& ends,
                    bool is_last) {
  // The start is taken when the wait is over, not when the request was made, so whatever moved the
  // camera meanwhile is respected. Angles are in hundredths: from 30 to 40 degrees in time 20 is a
  // change of 1000 and a step of 50, or half a degree per call. `SafeDiv` is there for a time of
  // 0.
  if (move.elapsed == 0) {
    const int change = static_cast<int>(move.field_of_view - game.field_of_view * 100);
    move.field_of_view_step = static_cast<int16_t>(SafeDiv(change, int{move.time}));
    ends.start = CameraPosition(game);
  }
  // The step is added once per call whatever the speed, and is cut to a whole hundredth, so the
  // last call sets the exact target.
  game.field_of_view =
      is_last ? move.field_of_view / 100.f : game.field_of_view + move.field_of_view_step / 100.f;
  game._cam = is_last ? ends.target : engine::Lerp(ends.start, ends.target, MoveShare(move));
  if (game.camPosTrans) game.camPosTrans->local_position = game._cam;
  // The camera's height above its first table position, as a percentage of `kBattleCameraDrop.y`:
  // half that drop gives 50.
  const float rise = game._cam.y - GDAT::btl_cam_dat[0].position.y;
  game.gameLibWork.btlChrHpDrawPos = static_cast<int16_t>(rise * 100 / kBattleCameraDrop.y);
}

void StepModelMove(gameSystem& game, const MoveRequest& move, ChangeEnds<engine::Vec3>& ends,
                   bool is_last) {
  const int slot = SlotOfObject(game, move.object);
  // Read on the first step, so a move that waited for another starts where that one left the
  // model.
  if (move.elapsed == 0) ends.start = ModelPosition(game, slot);
  const auto [x, y, z] =
      is_last ? ends.target : engine::Lerp(ends.start, ends.target, MoveShare(move));
  M_postTranslate2(game, slot, x, y, z);
}

// Object 25 is battler 0 and gives slot 12, with its shadow in slot 18; object 28 gives 15 and 21.
int KeptSlotOf(int object) { return model_slot::kFirstKeptPartyModel + object - kFirstKeptObject; }

// A target of 0 fades by 100 percent: from alpha 100, a quarter of the time leaves 75. The
// battler's stored alpha is read as the start but not written, not even at the end.
void StepKeptModelFade(gameSystem& game, const FadeRequest& fade, bool is_last) {
  const auto& app = game.gameLibWork;
  const int battler = fade.object - kFirstKeptObject;
  if (battler >= kMaxBattlers) return;
  const int change = fade.percent != 0 ? fade.percent : -100;
  const int percent =
      is_last ? fade.percent : app.btl_chr_alpha[battler] + change * fade.elapsed / fade.time;
  const engine::Color colour = ToColor(app.btl_chr_col[battler], percent / 100.f);
  g3d_col_set(game, KeptSlotOf(fade.object), colour);
  g3d_col_set(game, KeptSlotOf(fade.object) + kKeptShadowDistance, colour);
}

// From 100 to 40 in time 20, elapsed 5 gives 100 + 5 * -60 / 20 = 85. The stored alpha must stay
// untouched until the last call, or each step would start from the one before. Numbers from
// `btl_chr_max` on start at 100 and store nothing.
void StepBattlerFade(gameSystem& game, const FadeRequest& fade, bool is_last) {
  auto& app = game.gameLibWork;
  const int battler = fade.object;
  if (battler >= kMaxBattlers) return;
  const bool fights = battler < app.btl_chr_max;
  const int from = fights ? app.btl_chr_alpha[battler] : 100;
  const int percent =
      is_last ? fade.percent : from + fade.elapsed * (fade.percent - from) / fade.time;
  if (is_last && fights) app.btl_chr_alpha[battler] = fade.percent;
  ApplyModelColour(game, battler, percent / 100.f);
}

// Only a shadow that follows a bone goes with its figure: the slot beside a kept model may hold
// a party member's shadow, which stays.
void ReleaseWithShadow(gameSystem& game, int slot, int shadow_slot) {
  deleteSceneObjectRec(game, slot);
  const engine::SceneObject* shadow = ModelIn(game, shadow_slot);
  if (!HasShadowObjects(game) || !shadow || !shadow->Get<BoneStalkerXZ>()) return;
  DetachShadow(game, shadow_slot);
  deleteSceneObjectRec(game, shadow_slot);
}

// Of the ordinary battlers only a doll outside the party with a loaded model is removed; for
// others the request ends without effect. The range is tested before `IsDoll` so that no flags are
// read past the battlers in use.
void RemoveObject(gameSystem& game, int object) {
  auto& app = game.gameLibWork;
  if (object >= kFirstKeptObject + kMaxBattlers) return;
  if (object >= kFirstKeptObject) {
    // The release is only marked and happens in a later sweep, so the model is hidden at once.
    SetModelActive(game, KeptSlotOf(object), false);
    ReleaseWithShadow(game, KeptSlotOf(object), KeptSlotOf(object) + kKeptShadowDistance);
  } else if (object >= PartyCount(game) && object < app.btl_chr_max && IsDoll(game, object) &&
             IsModelLoaded(game, Btl74IdxGet(game, object))) {
    ReleaseWithShadow(game, Btl74IdxGet(game, object), Btl74IdxGetKage(game, object));
    app.btl_chr_flg2[object] &= ~chr_flg2::kDoll;
  }
}

// Party members count even without HP, enemies only while they have some.
bool IsOnStage(const gameSystem& game, int battler) {
  return battler < PartyCount(game) || HasHp(game, battler);
}

}  // namespace

// The field of view is stored in hundredths, 32.5 as 3250, and is used only when the object is the
// camera. The start is left empty for the first step to fill in.
void BtlObjPositionChgReq(gameSystem& game, int object, engine::Vec3 to, float field_of_view,
                          int time, int wait, int curve) {
  auto& app = game.gameLibWork;
  const int row = TakeRow(app.btl_chr_trans_req, object, time, wait);
  if (row < 0) return;
  app.btl_chr_trans_req[row].field_of_view = static_cast<int16_t>(field_of_view * 100);
  app.btl_chr_trans_req[row].curve = static_cast<int16_t>(curve);
  app.btl_chr_trans_reqf[row] = {to, {}};
  app.isChrMove = true;
}

void BtlObjRotationChgReq(gameSystem& game, int battler, engine::Vec3 angles, int time, int wait) {
  BtlObjRotationChgReqTo(game, battler, engine::FromEuler(angles), time, wait);
}

// As with moves, the starting rotation is read from the model on the first step, after the wait.
void BtlObjRotationChgReqTo(gameSystem& game, int battler, engine::Quat to, int time, int wait) {
  auto& app = game.gameLibWork;
  const int row = TakeRow(app.btl_chr_rotate_req, battler, time, wait);
  if (row < 0) return;
  app.btl_chr_rotate_reqf[row] = {to, {}};
  app.isChrMove = true;
}

void BtlObjScaleChgReq(gameSystem& game, int battler, float x, float y, float z, int time,
                       int wait) {
  auto& app = game.gameLibWork;
  const int row = TakeRow(app.btl_chr_scale_req, battler, time, wait);
  if (row < 0) return;
  // Unlike a move or a turn, a scale change takes its start now, from the stored scale. A change
  // queued behind another therefore does not begin where that one ends.
  engine::Vec3 start = ToVec3(app.btl_chr_scale[battler]);
  // The stored width is positive even for a mirrored battler, whose model has a negative x scale,
  // so the sign is put back here.
  if (IsBtlChrHanten(game, battler)) start.x = -start.x;
  app.btl_chr_scale_reqf[row] = {{x, y, z}, start};
  app.isChrMove = true;
}

void BtlObjScaleChgReq(gameSystem& game, int battler, int percent, int time, int wait) {
  const float scale = percent / 100.f;
  BtlObjScaleChgReq(game, battler, scale, scale, scale, time, wait);
}

// Channels run from 0 to 255. Colour, fade and removal requests leave `isChrMove` alone, unlike
// moves, turns and scales.
void BtlObjColorChangeReq(gameSystem& game, int battler, int r, int g, int b, int time, int wait) {
  auto& requests = game.gameLibWork.btl_chr_color_req;
  const int row = TakeRow(requests, battler, time, wait);
  if (row < 0) return;
  requests[row].rgb = {static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b)};
}

void BtlObjAlphaChangeReq(gameSystem& game, int object, int percent, int time, int wait) {
  auto& requests = game.gameLibWork.btl_chr_alpha_req;
  const int row = TakeRow(requests, object, time, wait);
  if (row >= 0) requests[row].percent = static_cast<int16_t>(percent);
}

void BtlObjDestroyReq(gameSystem& game, int object, int time, int wait) {
  // The row number is not needed, as a removal has no further values to fill in.
  TakeRow(game.gameLibWork.btl_chr_destroy_req, object, time, wait);
}

// Drops moves and turns only; scales, colours, fades and removals already queued go on.
void BtlTransformChangeReqInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.btl_chr_trans_req, app.btl_chr_trans_reqf, app.btl_chr_rotate_req,
        app.btl_chr_rotate_reqf);
}

void BtlObjPositionChgReqChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  // `|=` always evaluates its right side, so the rows are stepped even when the flag is already
  // set. The flag is only raised here, never lowered.
  app.isChrMove |= StepRows(game, app.btl_chr_trans_req, [&](int row, bool is_last) {
    MoveRequest& move = app.btl_chr_trans_req[row];
    if (move.object == kCameraObject) {
      StepCameraMove(game, move, app.btl_chr_trans_reqf[row], is_last);
    } else {
      StepModelMove(game, move, app.btl_chr_trans_reqf[row], is_last);
    }
  });
}

void BtlObjRotationChgReqChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.isChrMove |= StepRows(game, app.btl_chr_rotate_req, [&](int row, bool is_last) {
    const TimedRequest& turn = app.btl_chr_rotate_req[row];
    auto& [target, start] = app.btl_chr_rotate_reqf[row];
    engine::SceneObject* model = ModelIn(game, Btl74IdxGet(game, turn.object));
    // The row keeps counting without a model and is freed at its normal end.
    if (!model) return;
    if (turn.elapsed == 0) start = model->transform().Rotation();
    model->transform().SetRotation(is_last ? target
                                           : engine::Nlerp(start, target, SlowingShare(turn)));
  });
}

void BtlObjScaleChgReqChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.isChrMove |= StepRows(game, app.btl_chr_scale_req, [&](int row, bool is_last) {
    const TimedRequest& change = app.btl_chr_scale_req[row];
    const auto& [target, start] = app.btl_chr_scale_reqf[row];
    auto& stored = app.btl_chr_scale[change.object];
    const engine::Vec3 scale = is_last ? target : engine::Lerp(start, target, SlowingShare(change));
    // The sign of x only expresses mirroring, which `IsBtlChrHanten` knows, so a target of -1.5 is
    // stored as 1.5. Depth is not changed by a request: the stored z is kept and also used for the
    // model.
    if (is_last) stored = {std::abs(target.x), target.y, stored[2]};
    M_postScale(game, Btl74IdxGet(game, change.object), scale.x, scale.y, stored[2]);
  });
}

void BtlObjColorChangeReqChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  StepRows(game, app.btl_chr_color_req, [&](int row, bool is_last) {
    const ColourRequest& change = app.btl_chr_color_req[row];
    const int battler = change.object;
    // A copy, because the stored colour remains the start until the change ends. A channel going
    // from 1.0 to 51 has the target 0.2 and shows 0.6 halfway.
    std::array<float, 3> shown = app.btl_chr_col[battler];
    for (size_t channel = 0; channel < shown.size(); ++channel) {
      const float target = change.rgb[channel] / 255.f;
      shown[channel] = is_last ? target : engine::Lerp(shown[channel], target, LinearShare(change));
    }
    if (is_last && battler < app.btl_chr_max) app.btl_chr_col[battler] = shown;
    g3d_col_set_chr(game, battler, shown[0], shown[1], shown[2], app.btl_chr_alpha[battler] / 100.f,
                    0);
  });
}

void BtlObjAlphaChangeReqChk(gameSystem& game) {
  auto& requests = game.gameLibWork.btl_chr_alpha_req;
  StepRows(game, requests, [&](int row, bool is_last) {
    // Objects from 25 on are kept models, with other slots and another fade rule than battlers.
    if (requests[row].object >= kFirstKeptObject) {
      StepKeptModelFade(game, requests[row], is_last);
    } else {
      StepBattlerFade(game, requests[row], is_last);
    }
  });
}

void BtlObjDestroyReqChk(gameSystem& game) {
  auto& requests = game.gameLibWork.btl_chr_destroy_req;
  StepRows(game, requests, [&](int row, bool is_last) {
    // Nothing happens before the last call, so the time is simply added to the wait: wait 5 and
    // time 10 at speed 1 remove the object in the 16th call.
    if (is_last) RemoveObject(game, requests[row].object);
  });
}

// Sets the model directly and cancels no request, so a move, turn or scale still running
// overwrites this in its next step.
void BtlObjTransformReset(gameSystem& game, int place, float offset_x, float scale_x, float scale_y,
                          float scale_z) {
  engine::SceneObject* model = ModelIn(game, Btl74IdxGet(game, place));
  if (!model) return;
  const auto& home = game.gameLibWork.btl_chr_pos_dat[place];
  engine::Transform& transform = model->transform();
  transform.local_position = PositionOfPlace(home) + engine::kRight * offset_x;
  transform.SetEuler(AnglesOfPlace(home));
  transform.local_scale = {IsBtlChrHanten(game, place) ? -scale_x : scale_x, scale_y, scale_z};
}

void BtlChrPositionReset(gameSystem& game) {
  constexpr float kOutOfView = 7;
  const auto& app = game.gameLibWork;
  // Otherwise the whole party loop is skipped and its members stay where they are.
  const bool party_is_free = app.battle_efe_idx == -1 || IsBtlEmyActionTurn(game);
  for (int place = 0; party_is_free && place < app.btl_ply_max; ++place) {
    // Members faded out completely keep their place, as do those beyond the party count who have
    // no HP.
    if (app.btl_chr_alpha[place] == 0 || !IsOnStage(game, place)) continue;
    const auto [x, y, z] = app.btl_chr_scale[place];
    BtlObjTransformReset(game, place, 0, x, y, z);
  }
  if (IsShortCutBattle(game)) return;
  for (int battler = app.btl_ply_max; battler < app.btl_chr_max; ++battler) {
    const int area = app.btl_chr_area[battler];
    if (area == kNoArea) continue;
    const auto [x, y, z] = EnemyPointIn(game, battler, area - kFirstEnemyArea);
    // An enemy without HP is still placed, but 7 units higher, where it is out of sight.
    M_postTranslate2(game, Btl74IdxGet(game, battler), x, HasHp(game, battler) ? y : y + kOutOfView,
                     z);
  }
}

void BtlChrAlphaReset(gameSystem& game) {
  for (int battler = 0; battler < game.gameLibWork.btl_chr_max; ++battler) {
    if (IsEnemy(game, battler) && IsShortCutBattle(game)) continue;
    // Goes through the queue rather than setting the alpha: with time 1 and speed 1, the first
    // call still shows the old value and the second sets 100. Each battler on stage needs a free
    // row.
    if (IsOnStage(game, battler)) BtlObjAlphaChangeReq(game, battler, 100, 1, 0);
  }
}

bool IsBtlChrHanten(gameSystem& game, int battler) {
  return game.gameLibWork.btl_chr_vector[battler] != 0;
}

// The same entry number is used in all four arrays, and `isSTDrawObjLoad` tells which entries are
// taken. Without an object or a free entry nothing is recorded. `frames` is kept in 8 bits, so 127
// is the most it can hold.
void ShortTimeDrawObjectReq(gameSystem& game, engine::SceneObject* object, int frames) {
  auto& app = game.gameLibWork;
  const auto unused = std::ranges::find(app.isSTDrawObjLoad, false);
  if (!object || unused == app.isSTDrawObjLoad.end()) return;
  const auto entry = unused - app.isSTDrawObjLoad.begin();
  *unused = true;
  app.shortTimeDrawObject[entry] = object;
  app.shortTimeDrawObjectValue[entry] = static_cast<int8_t>(frames);
  app.shortTimeObjectTrans[entry] = TransformsOf(*object, true);
}

}  // namespace cathedrion
