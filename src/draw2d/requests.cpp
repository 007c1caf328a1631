/*
 * Turns the draw requests of a frame into one mesh per layer, each seen by a camera of its own.
 * After g2d_init, a frame runs from req_init through rounds of g2d_req_init, drawing and req_flush
 * to req_end. Drawing fills the request arrays up to `req_cnt`; req_flush joins neighbouring
 * requests of one material into runs, builds the mesh and moves `cam_layer` on. When the layers
 * run out, the last one keeps its requests and takes the rest of the frame. The file also holds
 * the clip rectangle with its stack, and the helpers that fill in corners and texture coordinates.
 */
#include "draw2d/requests.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw2d/fills.h"
#include "draw2d/font.h"
#include "draw2d/materials.h"
#include "effects/image_effects.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/system/screen.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The step in z from one request to the next, which keeps quads of one layer from sharing a depth.
constexpr float kDepthPerRequest = 3;
constexpr float kFullScreenCameraZ = 4750;
constexpr float kViewportCameraZ = 2750;
constexpr engine::Quat kHalfTurnAboutX{1, 0, 0, 0};  // makes y grow downwards
// Compared with the half turn about x, this shows the same layer turned by 180 degrees, for
// `screen_rotate`.
constexpr engine::Quat kHalfTurnAboutY{0, 1, 0, 0};
constexpr int kDepthWriteSelector = 1 << 25;
constexpr engine::Vec2 defVec2{};  // the texture coordinate of untextured corners

void CreateLayer(gameSystem& game, int layer) {
  const std::string camera_name = engine::Format("camera {0}", layer);
  // A camera that already exists under this name is taken over instead of being doubled.
  auto* camera_object = engine::FindObject(camera_name);
  if (!camera_object) camera_object = engine::CreateObject(camera_name);
  auto* camera = camera_object->Get<engine::Camera>();
  if (!camera) camera = camera_object->Add<engine::Camera>();
  // Layer 1 wipes the picture. The later layers clear just the depth, so that they are drawn over
  // what is already there.
  camera->clear_mode = layer == 1 ? engine::ClearMode::kSolidColor : engine::ClearMode::kDepthOnly;
  // Sees nothing until AimLayerCamera gives it the bit of its layer.
  camera->culling_mask = 0;
  game.gcam_tbl[layer] = camera_object;
  game.gcamtblComp[layer] = camera;
  // The other functions skip a layer while this is false, so it is set once the camera is in
  // place.
  game.isGcamLoad[layer] = true;

  auto* mesh_object = engine::CreateObject(engine::Format("mesh {0}", layer));
  mesh_object->layer = layer;
  auto* renderer = mesh_object->Add<engine::MeshRenderer>();
  renderer->mesh = std::make_shared<engine::Mesh>();
  renderer->uses_light_probes = renderer->uses_reflection_probes = false;  // flat, unlit quads
  game.gobj2d_tbl[layer] = mesh_object;
  game.gobj2d_mRenderer[layer] = renderer;
  // The same mesh that the renderer holds, not a copy.
  game.gobj2d_meshFilter[layer] = renderer->mesh;
  game.layer_zoom[layer] = 1;
}

bool IsCameraUpToDate(const gameSystem& game, float zoom) {
  const int layer = game.cam_layer;
  // While `isCamChkStart` is false the answer is no, and the camera is aimed at each opening of
  // the layer. The halves are whole-number ones, as in g2d_camera_init; computed otherwise, they
  // would never match for an odd size.
  return game.isCamChkStart && zoom == game.gcam_zomm_keep[layer] &&
         game.gcam_orthographic_mode[layer] &&
         game.gcam_keepCamPosX[layer] == game.disp_width / 2 &&
         game.gcam_keepCamPosY[layer] == game.disp_height / 2;
}

// `viewport` is in device pixels.
void AimLayerCamera(gameSystem& game, engine::Rect viewport, float half_height,
                    engine::Vec3 position, engine::Quat rotation) {
  const auto [width, height] = engine::ScreenSize();
  // OpenLayer has to select the layer's camera before this runs.
  engine::Camera& camera = *game.gcamComp;
  camera.depth = game.cam_layer;
  // One bit, so that the camera sees the mesh of its own layer and no other.
  camera.culling_mask = 1u << game.cam_layer;
  // The camera wants fractions of the screen: 160 pixels from the left on a screen 1280 wide
  // become 0.125.
  camera.viewport = {viewport.x / width, viewport.y / height, viewport.width / width,
                     viewport.height / height};
  camera.orthographic = true;
  camera.orthographic_size = half_height;
  camera.near_plane = 0.3f;
  camera.far_plane = kMaxRequests + 1;
  camera.transform().SetPosition(position);
  camera.transform().SetRotation(rotation);
  // Kept for the comparison that decides whether the next opening can skip the aiming.
  game.gcam_keepCamPosX[game.cam_layer] = position.x;
  game.gcam_keepCamPosY[game.cam_layer] = position.y;
}

// Such a turn reads a source rectangle that is as wide as the drawn quad is high.
bool IsQuarterTurn(int hanten) {
  using namespace orientation;
  // The two diagonal mirrorings count as well, since they too exchange width and height.
  return hanten == kRisingDiagonal || hanten == kClockwise || hanten == kFallingDiagonal ||
         hanten == kCounterClockwise;
}

bool IsTextured(int flags) { return (flags & request_flag::kKindMask) == request_flag::kTextured; }

bool ShareRun(const gameSystem& game, int first, int second) {
  // Flags must match in full, blend bits included. The texture number matters just for textured
  // requests, so plain fills join whatever number is left in their slot.
  return game.req_flg[first] == game.req_flg[second] &&
         (!IsTextured(game.req_flg[first]) || game.req_tno[first] == game.req_tno[second]);
}

// Null when the run cannot be drawn.
engine::MaterialPtr MaterialOfRun(gameSystem& game, int request) {
  const int flags = game.req_flg[request];
  // Bits 4 to 7 hold the blend mode: flags of 0x21 give 2.
  const int blend = flags >> 4 & 0xF;
  if (!IsTextured(flags)) return makeMaterial(game, 0, 1, blend, 1, 0, 0, 0, 0, 0, 0);

  const int texture = game.req_tno[request];
  auto material = makeMaterial(game, 0, 1, blend, 1, 1, texture == texture_slot::kFontAtlas, 0,
                               texture, 0, flags & ~0xFF);
  // A picture that was released after it was drawn must not show as a white box.
  const bool lost_texture =
      material && !material->main_texture && !(flags & request_flag::kSharedMaterial);
  return lost_texture ? nullptr : material;
}

void AppendRequest(const gameSystem& game, int request, engine::Mesh& mesh) {
  const int corners = game.req_vcnt[request];
  const bool textured = IsTextured(game.req_flg[request]);
  // Taken before the corners are added, because indices count from the start of the whole mesh and
  // not of the run.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (int corner = 0; corner < corners; ++corner) {
    mesh.vertices.push_back({game.req_vert[request][corner],
                             textured ? game.req_uv[request][corner] : defVec2,
                             game.req_col[request][corner],
                             textured ? game.req_uv_bounds[request] : engine::kUnboundedUv});
  }
  // A quad is two triangles that share the edge between corners 0 and 2. If its first vertex is 8,
  // the indices are 8, 9, 10 and 10, 11, 8. Fewer than three corners add no triangle.
  if (corners >= 3) mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
  if (corners == 4) mesh.indices.insert(mesh.indices.end(), {first + 2, first + 3, first});
}

void BuildLayerMesh(gameSystem& game, engine::MeshRenderer& renderer) {
  engine::Mesh& mesh = *renderer.mesh;
  mesh.Clear();
  renderer.materials.clear();
  // Only neighbours are joined, which keeps the order of drawing: textures 5, 5, 7, 5 make three
  // runs. A request always matches itself, so each round takes at least one and the loop ends.
  for (int start = 0, end = 0; start < game.req_cnt; start = end) {
    while (end < game.req_cnt && ShareRun(game, start, end)) ++end;
    // With no run left, this request and those after it are marked -1 and stay out of the mesh.
    // The runs built so far are still drawn.
    if (std::ssize(mesh.sub_meshes) == kMaxRuns) {
      std::fill(game.req_mtl.begin() + start, game.req_mtl.begin() + game.req_cnt, -1);
      return ReportLimit(game, DrawLimit::kRuns);
    }
    auto material = MaterialOfRun(game, start);
    // A run without a material is marked -1 and adds neither sub-mesh nor material, so that the
    // two lists keep the same numbering.
    const int run = material ? static_cast<int>(mesh.sub_meshes.size()) : -1;
    std::fill(game.req_mtl.begin() + start, game.req_mtl.begin() + end, run);
    if (!material) continue;

    const int first_index = static_cast<int>(mesh.indices.size());
    for (int request = start; request < end; ++request) AppendRequest(game, request, mesh);
    const int index_count = static_cast<int>(mesh.indices.size()) - first_index;
    mesh.sub_meshes.push_back({first_index, index_count});
    renderer.materials.push_back(std::move(material));
    game.mtl_tcnt[run] = index_count;
    game.mtl_flg[run] = game.req_flg[end - 1];
    game.mtl_tno[run] = game.req_tno[end - 1];
    game.mtl_s[run] = kDepthWriteSelector;
  }
}

void ForgetRequests(gameSystem& game) {
  // The arrays keep their old contents; the count alone tells which entries are valid.
  game.req_cnt = 0;
  game.req_z_ofs = 0;
  game.g3d_req_cnt = 0;
  game.font_str_req_dict.clear();
}

void EnableLayerCameras(gameSystem& game, int first, bool enabled) {
  for (int layer = first; layer <= kLastDrawLayer; ++layer) {
    if (game.isGcamLoad[layer]) game.gcamtblComp[layer]->SetEnabled(enabled);
  }
}

}  // namespace

void g2d_init(gameSystem& game, int w, int h) {
  // The layer cameras do the drawing, so the main camera is left with nothing to show.
  if (auto* main_camera = engine::FindComponent<engine::Camera>("MainCamera"))
    main_camera->culling_mask = 0;
  // Layers count from 1.
  for (int layer = 1; layer <= kLastDrawLayer; ++layer) CreateLayer(game, layer);
  SwitchOffLayerFog(game);
  game.mtl_dict.clear();
  game.mtl_idx = 0;
  game.pofs = 0;
  tex_font_init(game);
  game.disp_width = w;
  game.disp_height = h;
  ResetClip(game);
  game.save_clip_idx = 0;
  game.clip_enable_flg = true;
  ImageEffectInit(game);
}

void req_init(gameSystem& game) {
  // Hides the layers of the last frame; OpenLayer shows again those that are used. Layer 1 stays
  // active, so its camera goes on clearing the picture.
  for (int layer = 2; layer <= kLastDrawLayer; ++layer) {
    if (!game.isGcamLoad[layer]) continue;
    game.gcam_tbl[layer]->SetActive(false);
    game.gobj2d_tbl[layer]->SetActive(false);
  }
  ForgetRequests(game);
  game.cam_layer = 1;
  game.last_layer_shared = false;
  auto& quit_dialog = game.gameLibWork.game_end_flg;
  // The closing state thus lasts until the next call of this function, and then turns into closed.
  if (quit_dialog == QuitDialog::kClosing) quit_dialog = QuitDialog::kClosed;
}

namespace {

// Opens the current layer, aiming its camera again through `aim` when `up_to_date` is false.
template <typename Aim>
void OpenLayer(gameSystem& game, float zoom, bool up_to_date, Aim aim) {
  const int layer = game.cam_layer;
  if (!game.isGcamLoad[layer]) return;
  // The last layer is being opened again after a flush, so its new requests join those already
  // there.
  if (game.last_layer_shared) ReportLimit(game, DrawLimit::kLayers);
  // Comes before `aim`, which works on the camera selected here.
  game.gcam = game.gcam_tbl[layer];
  game.gcamComp = game.gcamtblComp[layer];
  game.gcamCompTrans = &game.gcam->transform();
  game.gobj2d = game.gobj2d_tbl[layer];
  if (!up_to_date) {
    aim();
    // Recorded after aiming, as the state that the next opening compares with.
    game.gcam_zomm_keep[layer] = zoom;
    game.gcam_orthographic_mode[layer] = true;
    game.gobj2d->layer = layer;
  }
  game.gcam->SetActive(true);
  game.gobj2d->SetActive(true);
  if (layer == 1) game.mapZoomValue = zoom;
}

}  // namespace

void g2d_req_init(gameSystem& game, float zoom) {
  OpenLayer(game, zoom, IsCameraUpToDate(game, zoom), [&] { g2d_camera_init(game, zoom); });
}

void g2d_req_init(gameSystem& game, float zoom, int x, int y, int w, int h, int cx, int cy) {
  const int layer = game.cam_layer;
  const bool up_to_date = zoom == game.gcam_zomm_keep[layer] &&
                          game.gcam_orthographic_mode[layer] &&
                          game.gcam_keepCamPosX[layer] == static_cast<float>(cx) &&
                          game.gcam_keepCamPosY[layer] == static_cast<float>(cy);
  OpenLayer(game, zoom, up_to_date, [&] {
    // These values come from the whole-screen g2d_camera_init, so that has to have run before.
    const float scale = game.view_scale;
    g2d_camera_init(game, zoom, game.view_x + scale * static_cast<float>(x),
                    game.view_y + static_cast<float>(kScreenHeight - (y + h)) * scale,
                    scale * static_cast<float>(w), scale * static_cast<float>(h),
                    static_cast<float>(w), static_cast<float>(h), static_cast<float>(cx),
                    static_cast<float>(cy));
  });
}

void req_flush(gameSystem& game, int /*mode*/, bool isForceFlush) {
  // Has to come before the mesh is built, which copies corners and texture coordinates; later
  // changes to the requests would not reach it.
  dynamic_font_pos_recalc(game);
  if (game.gobj2d) BuildLayerMesh(game, *game.gobj2d_mRenderer[game.gobj2d->layer]);
  // An empty layer is not used up: `cam_layer` stays, and the next opening takes the same layer.
  // `isForceFlush` moves on regardless.
  if (game.req_cnt == 0 && game.g3d_req_cnt == 0 && !isForceFlush) return;

  // The last layer keeps its requests, so that what follows is added to them.
  game.last_layer_shared = game.cam_layer == kLastDrawLayer;
  if (game.last_layer_shared) return;
  ForgetRequests(game);
  ++game.cam_layer;
}

void req_end(gameSystem& game) {
  // After a normal flush `cam_layer` is already one past the last layer used: with layers 1 and 2
  // flushed it is 3, and the answer is 2. A frame without any flushed layer gives 1.
  game.end_cam_layer = game.last_layer_shared ? kLastDrawLayer : std::max(game.cam_layer - 1, 1);
}

void back_mesh_draw(gameSystem& game, int alpha, int /*alphaOfs*/, int /*ofsSizeY*/) {
  constexpr int kLockedAlpha = 127;
  auto& app = game.gameLibWork;
  // Closes the current layer first, so that the dark sheet lies on a layer above what has been
  // drawn.
  req_flush(game);
  g2d_req_init(game, game.layer_zoom[game.cam_layer]);
  if (app.backMeshAlphaLockTime != 0) {
    // Counts calls: with 3 here, the next three ignore `alpha` and use the fixed value.
    --app.backMeshAlphaLockTime;
    alpha = kLockedAlpha;
  }
  // Starts the margin outside the screen and is wider by twice the margin, so both sides are
  // covered.
  fillRectRGB(game, -game.screen_ofx, -game.screen_ofy, kScreenWidth + 2 * game.screen_ofx,
              kScreenHeight + 2 * game.screen_ofy, Argb(color::kBlack, alpha));
}

void g2d_camera_init(gameSystem& game, float zoom) {
  const engine::Size screen = engine::ScreenSize();
  const auto screen_width = static_cast<float>(screen.width);
  const auto screen_height = static_cast<float>(screen.height);
  // The smaller ratio makes the whole display fit, with bars on the other two sides. A display of
  // 960 by 640 on a screen of 1920 by 1080 gets scale 1.6875, becomes 1620 wide and starts at x
  // 150.
  game.view_scale = std::min(screen_width / game.disp_width, screen_height / game.disp_height);
  const float width = game.view_scale * game.disp_width;
  const float height = game.view_scale * game.disp_height;
  game.view_x = (screen_width - width) / 2;
  game.view_y = (screen_height - height) / 2;

  const engine::Vec3 centre{static_cast<float>(game.disp_width / 2),
                            static_cast<float>(game.disp_height / 2), kFullScreenCameraZ};
  // `centre.y` is half the display's height, so zoom 2 shows half as much of it, twice as large.
  AimLayerCamera(game, {game.view_x, game.view_y, width, height}, centre.y / zoom, centre,
                 game.screen_rotate ? kHalfTurnAboutY : kHalfTurnAboutX);
}

void g2d_camera_init(gameSystem& game, float zoom, float x, float y, float w, float h, float /*w2*/,
                     float h2, float cx, float cy) {
  // The rectangle is in device pixels but `h2` is in display units, since it sets how much of the
  // layer is seen.
  AimLayerCamera(game, {x, y, w, h}, h2 * 0.5f / zoom, {cx, cy, kViewportCameraZ}, kHalfTurnAboutX);
}

void g2d_camera_enable(gameSystem& game) { EnableLayerCameras(game, 1, true); }

// Starts at layer 2, so the camera of layer 1 is left as it is; g2d_camera_enable covers it too.
void g2d_camera_disable(gameSystem& game) { EnableLayerCameras(game, 2, false); }

void setClip(gameSystem& game, int x, int y, int sx, int sy) {
  // Moving the left or top edge inwards shortens the size, so the far edge stays put: with
  // `screen_ofx` 0, `x` -20 and `sx` 100 become -5 and 85. A rectangle outside the screen can end
  // with a size of 0 or less.
  const int left = std::max(x, -game.screen_ofx - 5);
  const int top = std::max(y, -game.screen_ofy);
  setClip2(game, left, top, std::min(x + sx, game.screen_width + 10) - left,
           std::min(y + sy, game.screen_height + 10) - top);
}

void setClip2(gameSystem& game, int x, int y, int sx, int sy) {
  // Stored as given, without the limits that setClip applies.
  game.clip_x = x;
  game.clip_y = y;
  game.clip_w = sx;
  game.clip_h = sy;
}

void ResetClip(gameSystem& game) {
  setClip(game, -game.screen_ofx - 5, -game.screen_ofy, game.screen_width + 10, game.screen_height);
}

void setClipPush(gameSystem& game) {
  if (game.save_clip_idx >= std::ssize(game.save_clip)) return;
  game.save_clip[game.save_clip_idx++] = {game.clip_x, game.clip_y, game.clip_w, game.clip_h};
}

void setClipPop(gameSystem& game) {
  // With nothing saved, the current clip stays.
  if (game.save_clip_idx <= 0) return;
  const RectInt saved = game.save_clip[--game.save_clip_idx];
  setClip(game, saved.x, saved.y, saved.width, saved.height);
}

// To be asked before a request is written at index `req_cnt`.
bool HasRoomForRequest(gameSystem& game) {
  if (game.req_cnt < kMaxRequests) return true;
  ReportLimit(game, DrawLimit::kRequests);
  return false;
}

void ReportLimit(gameSystem& game, DrawLimit limit) {
  // In the order of DrawLimit, whose value is the index; a new limit needs its message at the same
  // place.
  static constexpr auto kMessages = std::to_array<std::string_view>({
      "draw: a layer has too many requests; the rest are dropped",
      "draw: a layer has too many runs; the rest are dropped",
      "draw: the material cache is full; what needs another is dropped",
      "draw: a sheet runs past the last pattern; the rest are dropped",
      "draw: a frame has too many layers; the rest are drawn into the last",
  });
  const auto index = static_cast<size_t>(limit);
  // Logged once per limit, since a drawing that hits one is likely to hit it again in the next
  // frame.
  if (!game.limits_reported[index]) engine::LogWarning(kMessages[index]);
  game.limits_reported[index] = true;
}

void set_vert(gameSystem& game, Corners<engine::Vec3>& vert, float x0, float y0, float x1, float y1,
              float x2, float y2, float x3, float y3) {
  // The depth comes from `req_cnt`, so this has to run before the request is counted. Request 10
  // lies at 30 plus `req_z_ofs`.
  const engine::Vec3 origin{game.draw_ofx, game.draw_ofy,
                            game.req_z_ofs + kDepthPerRequest * game.req_cnt};
  vert = {{{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}};
  for (auto& corner : vert) corner += origin;
}

void roll_vert(gameSystem& game, Corners<engine::Vec3>& vert, float roll, float rcx, float rcy) {
  const double radians = roll * std::numbers::pi / 180;
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  // The corners already contain the drawing offset from set_vert, so the centre needs it too.
  const double centre_x = game.draw_ofx + rcx;
  const double centre_y = game.draw_ofy + rcy;
  for (auto& corner : vert) {
    const double dx = corner.x - centre_x;
    const double dy = corner.y - centre_y;
    // With y growing downwards, a positive `roll` turns counter-clockwise: at 90, a corner 10 to
    // the right of the centre moves to 10 above it.
    corner.x = static_cast<float>(centre_x + cosine * dx + sine * dy);
    corner.y = static_cast<float>(centre_y - sine * dx + cosine * dy);
  }
}

void set_uv(gameSystem& game, Corners<engine::Vec2>& uv, int tno, float x, float y, float w,
            float h, int hanten) {
  // `w` and `h` arrive as the drawn size, and a quarter turn reads a source with the two
  // exchanged.
  if (IsQuarterTurn(hanten)) std::swap(w, h);
  const float left = (x + game.pofs) / game.tex_width[tno];
  const float right = (x + w - game.pofs) / game.tex_width[tno];
  // Texture coordinates grow upwards while sheet rows count from the top. With `pofs` 0, `y` 64
  // and `h` 32 in a sheet 256 high give 0.75 and 0.625.
  const float top = 1 - (y + game.pofs) / game.tex_height[tno];
  const float bottom = 1 - (y + h - game.pofs) / game.tex_height[tno];
  const engine::Vec2 top_left{left, top}, top_right{right, top}, bottom_right{right, bottom},
      bottom_left{left, bottom};
  using namespace orientation;
  // Lists which source corner each drawn corner shows, in the corner order of set_vert. For
  // kClockwise the first corner takes the source's bottom left, which is where a clockwise quarter
  // turn brings it.
  switch (hanten) {
    case kUpright:
    case kUprightAgain: uv = {top_left, top_right, bottom_right, bottom_left}; break;
    case kFlipped: uv = {bottom_left, bottom_right, top_right, top_left}; break;
    case kHalfTurn: uv = {bottom_right, bottom_left, top_left, top_right}; break;
    case kRisingDiagonal: uv = {bottom_right, top_right, top_left, bottom_left}; break;
    case kClockwise: uv = {bottom_left, top_left, top_right, bottom_right}; break;
    case kFallingDiagonal: uv = {top_left, bottom_left, bottom_right, top_right}; break;
    case kCounterClockwise: uv = {top_right, bottom_right, bottom_left, top_left}; break;
    // Any other value mirrors left to right.
    default: uv = {top_right, top_left, bottom_left, bottom_right}; break;
  }
}

engine::Vec4 SampledBounds(const gameSystem& game, int tno, float x, float y, float w, float h,
                           int hanten) {
  if (IsQuarterTurn(hanten)) std::swap(w, h);
  // A rectangle narrower than a texel is sampled at its middle.
  const auto inside = [](float from, float length, float size) {
    constexpr float kHalfTexel = 0.5f;
    // A negative length is allowed, so the ends are sorted first. From 10 with length 4 the limits
    // are 10.5 and 13.5, the middles of the outer texels, which keeps filtering from mixing in the
    // neighbours on the sheet.
    const float low = std::min(from, from + length), high = std::max(from, from + length);
    const float inset = std::min(kHalfTexel, (high - low) / 2);
    return std::pair{(low + inset) / size, (high - inset) / size};
  };
  const auto [left, right] = inside(x, w, static_cast<float>(game.tex_width[tno]));
  const auto [top, bottom] = inside(y, h, static_cast<float>(game.tex_height[tno]));
  // Flipping the vertical axis makes the bottom edge the smaller value, so it comes first.
  return {left, 1 - bottom, right, 1 - top};
}

}  // namespace cathedrion
