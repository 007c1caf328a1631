/*
 * Runs the 3D passes and fills them with models, shapes and lines. A pass takes over the camera of
 * the current layer, and a model is shown by moving it onto that layer rather than by a draw call.
 * The order is draw3d_start, then draw3d_camera, then the requests, then draw3d_end; the camera
 * functions work through the pointers that g3d_req_init sets. Other functions here map battlers to
 * model slots and colour the models and the battle map.
 */
#include "battle/stage/draw_passes.h"

#include <cmath>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/phases.h"
#include "battle/flow/presentation.h"
#include "battle/stage/model_slots.h"
#include "draw2d/requests.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/system/screen.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/rewards/reward_pick.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr float kNearPlane = 0.3f;
constexpr float kFarPlane = 1000;

// Height over width, the same way round as the measured shape in cam_aspect_chk.
float LogicalAspect(const gameSystem& game) {
  return static_cast<float>(game.screen_height) / game.screen_width;
}

// A layer's camera is reused only if it has the same projection and its recorded x and y are 0.
// The rectangle and the clip planes are not compared, so a reused camera keeps those it has.
bool IsPassCameraReady(const gameSystem& game, bool orthographic) {
  const int layer = game.cam_layer;
  return game.isCamChkStart && game.gcam_zomm_keep[layer] == 1 &&
         game.gcam_orthographic_mode[layer] == orthographic && game.gcam_keepCamPosX[layer] == 0 &&
         game.gcam_keepCamPosY[layer] == 0;
}

void PlaceLayerCamera(gameSystem& game, engine::Vec3 position) {
  game.gcamCompTrans->SetPosition(position);
  // This record is how IsPassCameraReady notices that a pass has moved the camera and that it must
  // be set up again.
  game.gcam_keepCamPosX[game.cam_layer] = position.x;
  game.gcam_keepCamPosY[game.cam_layer] = position.y;
}

void RequestFill(gameSystem& game, int corner_count, const Corners<engine::Vec3>& corners,
                 int flags, const Corners<engine::Color>& colours) {
  // When the list is full, the shape is dropped without a sign to the caller.
  if (!HasRoomForRequest(game)) return;
  const int request = game.req_cnt++;
  game.req_vert[request] = corners;
  game.req_col[request] = colours;
  game.req_vcnt[request] = corner_count;
  game.req_flg[request] = flags;
}

}  // namespace

void g3d_req_init(gameSystem& game, float x, float y, float w, float h, float near, float far,
                  bool orthographic) {
  const int layer = game.cam_layer;
  // Without a loaded camera, the current pointers stay on the layer they were last set for.
  if (!game.isGcamLoad[layer]) return;
  game.gcam = game.gcam_tbl[layer];
  game.gcamComp = game.gcamtblComp[layer];
  game.gcamCompTrans = &game.gcam->transform();
  game.gobj2d = game.gobj2d_tbl[layer];
  if (!IsPassCameraReady(game, orthographic)) {
    const float scale = game.view_scale;
    // Logical y counts from the top and the viewport from the bottom. On a screen 960 high, a
    // rectangle at y 100 with height 200 starts 660 from the bottom, before scaling.
    g3d_camera_init(game, game.view_x + scale * x,
                    game.view_y + (game.screen_height - (y + h)) * scale, scale * w, scale * h,
                    near, far, orthographic);
    game.gcam_zomm_keep[layer] = 1;
    game.gcam_orthographic_mode[layer] = orthographic;
    game.gobj2d->layer = layer;
  }
  game.gcam->SetActive(true);
  game.gobj2d->SetActive(true);
}

void g3d_camera_init(gameSystem& game, float x, float y, float w, float h, float near, float far,
                     bool orthographic) {
  const auto [width, height] = engine::ScreenSize();
  engine::Camera& camera = *game.gcamComp;
  camera.depth = game.cam_layer;
  camera.culling_mask = 1u << game.cam_layer;
  camera.orthographic = orthographic;
  // The size stays 3 up to an aspect of 2/3 and grows on taller screens: an aspect of 1.5 gives 3
  // + 3 * 0.833 = 5.5.
  if (orthographic) camera.orthographic_size = 3 + 3 * std::max(LogicalAspect(game) - 2.f / 3, 0.f);
  camera.viewport = {x / width, y / height, w / width, h / height};
  camera.near_plane = near;
  camera.far_plane = far;
  PlaceLayerCamera(game, {});
  game.gcamCompTrans->SetRotation({});
}

void draw3d_start(gameSystem& game, int x, int y, int w, int h, bool orthographic) {
  draw3d_start_sub(game, x, y, w, h, kNearPlane, kFarPlane, orthographic);
}

void draw3d_start_sub(gameSystem& game, int x, int y, int w, int h, float near, float far,
                      bool orthographic) {
  // The flush must come first, so that what was gathered so far goes out with the layer being
  // closed.
  req_flush(game);
  g3d_req_init(game, x, y, w, h, near, far, orthographic);
}

void OpenBattlePass(gameSystem& game) {
  draw3d_start(game, 0, 0, kScreenWidth, kScreenHeight, false);
  draw3d_camera(game, game._cam, game._rot, game.gameLibWork._up, game.field_of_view);
}

void draw3d_camera(gameSystem& game, engine::Vec3 position, engine::Quat rotation,
                   engine::Vec3 /*up*/, float field_of_view) {
  // The shaken position is the one recorded. Calling this more than once in a frame speeds up the
  // shake.
  PlaceLayerCamera(game, shake_cam_chk(game, position));
  game.gcamCompTrans->SetRotation(rotation);
  game.gcamComp->field_of_view = field_of_view;
  // Replaces the viewport that g3d_camera_init set, so with this overload the rectangle of the
  // pass gives way to the letterbox.
  cam_aspect_chk(game, *game.gcamComp);
}

void draw3d_camera(gameSystem& game, engine::Vec3 position, engine::Vec3 look_at, engine::Vec3 up) {
  PlaceLayerCamera(game, position);
  game.gcamCompTrans->LookAt(look_at, up);
}

void draw3d_camera(gameSystem& game, const std::array<float, 16>& world_to_camera) {
  game.gcamComp->SetViewMatrix(world_to_camera);
}

engine::Vec3 draw3d_camera_pos_get(const gameSystem& game) {
  return game.gcamCompTrans->Position();
}

engine::Quat draw3d_camera_rot_get(const gameSystem& game) {
  return game.gcamCompTrans->Rotation();
}

void draw3d_end(gameSystem& game, bool isForceFlush) {
  req_flush(game, 1, isForceFlush);
  g2d_req_init(game, 1);
}

engine::Vec3 shake_cam_chk(gameSystem& game, engine::Vec3 position) {
  constexpr std::array<engine::Vec3, 4> kJolts = {{{0, 0.1f, 0}, {}, {0.2f, -0.1f, 0}, {}}};
  constexpr engine::Vec3 kTremor{0.01f, 0.01f, 0};
  // Each jolt lasts two calls: counts 0 and 1 use the first entry, 2 and 3 none, 4 and 5 the
  // third, 6 and 7 none, and then it repeats. While this flag is set, the tremor below neither
  // shows nor counts down.
  if (game.cam_shake_flg) return position + kJolts[game.cam_shake_time++ >> 1 & 3];
  // The bit is tested before the count falls. From 4, the camera is moved, still, still and moved,
  // and then the tremor is over.
  if (game.cam_shake_time2 > 0 && !(game.cam_shake_time2-- & 2)) return position + kTremor;
  return position;
}

void cam_aspect_chk(const gameSystem& game, engine::Camera& camera) {
  // Opened to the full screen first, so that the pixel size is not measured on an earlier
  // letterbox.
  camera.viewport = {0, 0, 1, 1};
  const float wanted = LogicalAspect(game);
  const float actual = static_cast<float>(camera.PixelHeight()) / camera.PixelWidth();
  // A wanted shape of 2 on a screen of 1.5 uses 0.75 of the width with bars of 0.125 at the sides;
  // 1.5 on a screen of 2 does the same with the height.
  if (wanted > actual) {
    camera.viewport = {(1 - actual / wanted) / 2, 0, actual / wanted, 1};
  } else {
    camera.viewport = {0, (1 - wanted / actual) / 2, 1, wanted / actual};
  }
}

void set_draw_ofs(gameSystem& game, float x, float y) {
  game.draw_ofx = x;
  game.draw_ofy = y;
}

void g3d_req(gameSystem& game, int slot) {
  if (auto* model = ModelIn(game, slot)) g3d_req(game, model, game.obj_all_transform[slot], true);
}

void g3d_req(gameSystem& game, engine::SceneObject* object) {
  if (!object) return;
  // The object's own layer stands for its whole tree, so the walk is skipped when it matches. A
  // child moved to another layer by itself would go unnoticed.
  if (object->layer != game.cam_layer) object->SetLayerOfTree(game.cam_layer);
  ++game.g3d_req_cnt;
}

void g3d_req(gameSystem& game, engine::SceneObject* object, const TransformList& parts,
             bool is_loaded) {
  if (!is_loaded || !object) return;
  if (object->layer != game.cam_layer) {
    // The parts list replaces the walk through the tree, so it must name every part that is to be
    // seen.
    object->layer = game.cam_layer;
    SetLayerOfAll(parts, game.cam_layer);
  }
  ++game.g3d_req_cnt;
}

void RequestWithShadow(gameSystem& game, int slot, int shadow_slot) {
  g3d_req(game, slot);
  if (HasShadowObjects(game)) g3d_req(game, shadow_slot);
}

void RequestChests(gameSystem& game, int count) {
  for (int chest = 0; chest < count; ++chest)
    RequestWithShadow(game, model_slot::kFirstChest + chest, model_slot::kFirstChestShadow + chest);
}

void g3d_del_req(gameSystem& game, engine::SceneObject* object, int parts_slot) {
  if (!object) return;
  if (parts_slot == -1) return object->SetLayerOfTree(kHiddenLayer);
  object->layer = kHiddenLayer;
  ObjLayerDisable(game, parts_slot);
}

void set_vert(Corners<engine::Vec3>& vert, engine::Vec3 v0, engine::Vec3 v1, engine::Vec3 v2,
              engine::Vec3 v3) {
  vert = {v0, v1, v2, v3};
}

void fillRect(gameSystem& game, const Corners<engine::Vec3>& corners, int flags,
              const Corners<engine::Color>& colours) {
  RequestFill(game, 4, corners, flags, colours);
}

void fillTriangle(gameSystem& game, const std::array<engine::Vec3, 3>& corners, int flags,
                  const std::array<engine::Color, 3>& colours) {
  // The fourth corner and colour are left at their defaults; the count of 3 tells them apart from
  // real ones.
  RequestFill(game, 3, {corners[0], corners[1], corners[2]}, flags,
              {colours[0], colours[1], colours[2]});
}

// Projects both ends to logical pixels, builds a level band of the line's length there, turns it
// about its start and takes the corners back to the world. The pass camera must therefore be in
// place before the call.
void drawLine(gameSystem& game, engine::Vec3 from, engine::Vec3 to, engine::Color from_colour,
              engine::Color to_colour, float thickness) {
  const engine::Camera& camera = *game.gcamComp;
  const float width = game.screen_width, height = game.screen_height;
  const engine::Vec3 start = camera.WorldToViewport(from), end = camera.WorldToViewport(to);
  // The band reaches half a pixel past each end: a line of length 10 from x 100 covers 99.5 to
  // 110.5.
  const float x = start.x * width - 0.5f, y = (1 - start.y) * height - thickness / 2;
  const engine::Vec2 run{(end.x - start.x) * width, (start.y - end.y) * height};
  const float right = x + engine::Length(run) + 1;

  Corners<engine::Vec3> band;
  set_vert(band, {x, y, start.z}, {right, y, end.z}, {right, y + thickness, end.z},
           {x, y + thickness, start.z});
  // The pivot is the start of the line itself: adding 0.5 and half the thickness undoes the shifts
  // made above.
  roll_vert(game, band, std::atan2(-run.y, run.x) * engine::kRadiansToDegrees,
            x + 0.5f - game.draw_ofx, y + thickness / 2 - game.draw_ofy);
  for (engine::Vec3& corner : band)
    corner = camera.ViewportToWorld({corner.x / width, 1 - corner.y / height, corner.z});
  fillRect(game, band, 0, {from_colour, to_colour, to_colour, from_colour});
}

// Party members go through the formation, other battlers on the player's side use their own
// number, and enemies follow from kFirstEnemy. With btl_ply_max at 5, battler 6 gets the second
// enemy slot.
int Btl74IdxGet(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  if (battler < PartyCount(game)) return app.scr_hensu[var::kFormation + battler];
  return battler < app.btl_ply_max ? battler : model_slot::kFirstEnemy + battler - app.btl_ply_max;
}

int Btl74IdxGetKage(gameSystem& game, int battler) {
  // Shadow slots lie at one fixed distance from the model slots, for enemies too, so both ranges
  // must keep the same order.
  return model_slot::kFirstPartyShadow + Btl74IdxGet(game, battler);
}

void M_postTranslate2(gameSystem& game, int slot, float x, float y, float z) {
  if (auto* model = ModelIn(game, slot)) model->transform().local_position = {x, y, z};
}

void M_postRotate(gameSystem& game, int slot, float x, float y, float z) {
  if (auto* model = ModelIn(game, slot)) model->transform().SetEuler({x, y, z});
}

void g3d_col_set_chr_sub(gameSystem& game, int battler, float r, float g, float b, float alpha,
                         int init_flag, int /*box*/) {
  auto& app = game.gameLibWork;
  // A flag of 1 reads the formation for any battler, 0 leaves the choice to Btl74IdxGet, and other
  // values read the formation only on the player's side.
  const bool by_formation = init_flag == 1 || (init_flag != 0 && battler < app.btl_ply_max);
  const int slot =
      by_formation ? app.scr_hensu[var::kFormation + battler] : Btl74IdxGet(game, battler);
  g3d_col_set(game, slot, {r, g, b, alpha});

  const int shadow = init_flag == 1 && !IsRealShadowDraw(game)
                         ? model_slot::kFirstPartyShadow + slot
                         : Btl74IdxGetKage(game, battler);
  // The shadow takes the alpha but not the tint, so it fades with the model and keeps its colour.
  g3d_col_set(game, shadow, {1, 1, 1, alpha});
  // ShowDissolve reads this value and leaves out a battler whose alpha is 0.
  if (init_flag == 0) app.btl_chr_alpha_now[battler] = alpha;
}

void g3d_map_col_set(gameSystem& game, int slot, engine::Color tint) {
  if (!IsModelLoaded(game, slot) || game.obj_color[slot] == tint) return;
  const auto& renderers = game.obj_renderer[slot];
  for (size_t each = 0; each < std::min(renderers.size(), game.btlMapColor.size()); ++each) {
    // Tints the stored base colour, not the current one, so repeated tints do not build up.
    // Renderers without a stored colour are left alone.
    if (game.isBtlMapColorSet[each]) renderers[each]->color = tint * game.btlMapColor[each];
  }
  game.obj_color[slot] = tint;
}

float BtlAmbientLightControl(gameSystem& game) {
  constexpr int kFadeFrames = 20;
  auto& app = game.gameLibWork;
  const float step = app.sys_save[sys::kQuality] == quality::kLow ? 0.035f : 0.0175f;
  const int left = app.ambient_light_chg_tim;
  if (left > 0) --app.ambient_light_chg_tim;
  // With a skill on, the map darkens as the timer falls from 20 to 0: down to 0.3 at low quality
  // (1 - 0.035 * 20), otherwise to 0.65. With it off, the same timer brings the light back to 1.
  // The timer must not start above 20, or the result leaves this range.
  return 1 - step * (app.skl_effect_on ? kFadeFrames - left : left);
}

void BtlMapDraw(gameSystem& game, float brightness) {
  if (!IsModelLoaded(game, model_slot::kBattleMap)) return;
  // At low quality the map keeps its colour, whatever brightness is passed in.
  if (game.gameLibWork.sys_save[sys::kQuality] != quality::kLow)
    g3d_map_col_set(game, model_slot::kBattleMap, {brightness, brightness, brightness, 1});
  OpenBattlePass(game);
  g3d_req(game, model_slot::kBattleMap);
}

void DungeonObjDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.isTakaraHihouMode) {
    RequestChests(game, 2);
  } else if (app.actionPieceID == square::kTicketTreasure ||
             app.actionPieceID == square::kStrongTicketTreasure) {
    RequestChests(game, IsHousyuuOne(game) ? 1 : 2);
  }
  for (const auto& glow : app.tboxOpenEfe) g3d_req(game, glow.get());
  // Checked here because RequestWithShadow would otherwise still request the shadow when the
  // monster's model is not loaded.
  if (IsModelLoaded(game, model_slot::kLabyrinthMonster))
    RequestWithShadow(game, model_slot::kLabyrinthMonster, model_slot::kLabyrinthMonsterShadow);
}

}  // namespace cathedrion
