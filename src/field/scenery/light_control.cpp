/*
 * Builds pools of coloured light as flat meshes cut short by boxes, and keeps them in a list that
 * Update goes through once a frame. Entries of the map follow the reported view or their
 * character, while screen entries must be given again before each Update. Update places or queues
 * the entries, then removes the queued ones and shapes the meshes last, since shadows need the
 * casters in their final places. Two small components vary an engine light around the value it
 * started with.
 */
#include "field/scenery/light_control.h"

#include <algorithm>
#include <cmath>

#include "draw2d/fills.h"
#include "engine/base/text.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/system/clock.h"
#include "field/characters/character_bits.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kLightRays = 32;
constexpr int kOverTheMap = 1;  // sorting order
constexpr float kFlameFlicker = 0.12f;

// Gradient noise from 0 to 1.
float PerlinNoise(float x) {
  // The top byte of the product, 0 to 255, becomes a slope from -1 to 1, so a cell has the same
  // slope each time.
  const auto slope = [](float cell) {
    return (static_cast<uint32_t>(static_cast<int>(cell)) * 2654435761u >> 24) / 127.5f - 1;
  };
  const float cell = std::floor(x), t = x - cell;
  // Whole values of x give 0.5. Slopes 1 and -1 at t = 0.5 give the peak, 0.5 + 0.5 = 1.
  return 0.5f + engine::Lerp(slope(cell) * t, slope(cell + 1) * (t - 1), t * t * (3 - 2 * t));
}

// How far a ray from `from` gets before it enters a box; `reach` if it does not.
float RayLength(engine::Vec2 from, engine::Vec2 direction, float reach, const engine::Rect& box) {
  // Finds where the ray is between the box's sides on each axis. With direction (0.8, 0.6) from
  // the origin and a box at 40 to 70 across and 15 to 45 down, that is 50 to 87.5 and 25 to 75, so
  // it enters at 50. Neither part of the direction may be zero.
  const auto [enter_x, leave_x] =
      std::minmax({(box.x - from.x) / direction.x, (box.x + box.width - from.x) / direction.x});
  const auto [enter_y, leave_y] =
      std::minmax({(box.y - from.y) / direction.y, (box.y + box.height - from.y) / direction.y});
  const float enter = std::max(enter_x, enter_y);
  // Zero or less means that the start is inside the box or the box lies behind; neither shortens
  // the ray, so a light within a box still shines out of it.
  return enter > 0 && enter <= std::min(leave_x, leave_y) ? std::min(enter, reach) : reach;
}

void PlaceFlat(engine::SceneObject& object, engine::Vec2 at) {
  object.transform().SetPosition({at.x, at.y, object.transform().Position().z});
}

// Allows the box's full size on both sides of the centre, twice its real extent; the box's own
// position is not used.
bool ReachesInto(engine::Vec2 centre, const RectInt& box, const RectInt& area) {
  return centre.x + box.width >= area.x && centre.x - box.width <= area.x + area.width &&
         centre.y + box.height >= area.y && centre.y - box.height <= area.y + area.height;
}

}  // namespace

PointLight2D::PointLight2D() {
  mesh = std::make_shared<engine::Mesh>();
  SetMaterial(engine::MakeMaterial("db1bi1co0"));
  sorting_order = kOverTheMap;
}

void PointLight2D::Shine(std::span<const engine::Rect> obstacles) {
  constexpr int kRings = 4;
  const engine::Vec2 centre{transform().Position().x, transform().Position().y};
  // The noise is spread to -1 to 1: radius 100 with flicker 0.12 reaches from 88 to 112.
  const float reach =
      radius * (1 + flicker * (2 * PerlinNoise(3 * engine::TimeSinceStart() + flicker_offset) - 1));
  // Cleared before the test, so that a light without reach leaves no old shape behind.
  mesh->Clear();
  if (reach <= 0) return;

  std::array<std::array<engine::Vertex, kRings + 1>, kLightRays> rays;
  for (int ray = 0; ray < kLightRays; ++ray) {
    // Half a step on, so that no ray runs along an axis.
    const float angle = (ray + 0.5f) * 2 * engine::kPi / kLightRays;
    const engine::Vec2 direction{std::cos(angle), std::sin(angle)};
    float length = reach;
    for (const engine::Rect& box : obstacles) length = RayLength(centre, direction, length, box);
    for (int ring = 0; ring <= kRings; ++ring) {
      // The fade is measured against the full reach, not the cut ray. With reach 100, a ray
      // stopped at 50 ends with a quarter of the alpha, a hard shadow edge, while a free ray ends
      // at zero.
      const float distance = length * ring / kRings, left = 1 - distance / reach;
      rays[ray][ring] = {{direction.x * distance, direction.y * distance, 0},
                         {},
                         {tint.r, tint.g, tint.b, tint.a * left * left}};
    }
  }
  for (int ray = 0; ray < kLightRays; ++ray) {
    const auto &one = rays[ray], &next = rays[(ray + 1) % kLightRays];
    for (int ring = 0; ring < kRings; ++ring)
      mesh->AddQuad(one[ring], one[ring + 1], next[ring + 1], next[ring]);
  }
}

// The object is destroyed before the reset drops the handle to it. The entry itself stays in the
// list, as CtrlTyp::None.
void MapLightCtrl::CtrlDat::Clear() {
  engine::Destroy(object.get());
  *this = {};
}

void MapLightCtrl::Init() {
  m_GoMapLight = engine::CreateObject("MapLight");
  m_Go2DDirectionalLight = engine::CreateObject("2DDirectionalLight");
  m_Go2DDirectionalLight->SetActive(false);
  m_Go2DDirectionalLight->Add<engine::Light>();
  removeListCnt = 0;
  m_IsMapDraw = m_OnDirectionalLight = false;
}

void MapLightCtrl::Clear() {
  for (CtrlDat& entry : listCtrlDat) entry.Clear();
  listCtrlDat.clear();
}

void MapLightCtrl::Destroy() {
  Clear();
  engine::Destroy(m_GoMapLight.get());
  engine::Destroy(m_Go2DDirectionalLight.get());
}

// The reference points into the vector, so it holds only until an entry is next added or erased.
MapLightCtrl::CtrlDat& MapLightCtrl::Add(CtrlTyp type, int key, RectInt box, bool isMap) {
  CtrlDat& entry = listCtrlDat.emplace_back();
  entry.ctrl = type;
  entry.key = key;
  entry.box = box;
  entry.isMap = isMap;
  entry.object = engine::CreateObject(
      engine::Format("{0}_{1}", type == CtrlTyp::Light ? "Light" : "Collider", key),
      &m_GoMapLight->transform());
  entry.object->layer = m_GoMapLight->layer;
  // A light is first set by its width on both axes; the view step puts it in its place before it
  // is ever shown.
  const float half_down = (type == CtrlTyp::Light ? box.width : box.height) / 2.f;
  PlaceFlat(*entry.object, {box.x + box.width / 2.f, box.y + half_down});
  return entry;
}

void MapLightCtrl::CreateLight(int key, int cnum, int mapX, int mapY, int sizX, int sizY, int ofX,
                               int ofY, int col, int alp, int radius, bool isMap) {
  CtrlDat& entry = Add(CtrlTyp::Light, key, {mapX, mapY, sizX, sizY}, isMap);
  entry.cnum = cnum;
  entry.offset = {ofX, ofY};
  entry.color = ColorAtPercent(col, alp);
  entry.radius = radius;
  entry.light = entry.object->Add<PointLight2D>();
  entry.light->tint = entry.color;
  entry.light->radius = radius;
  entry.light->flicker = isMap ? kFlameFlicker : 0;
  // Key 12003 gives 3 * 7.3 = 21.9.
  entry.light->flicker_offset = key % 100 * 7.3f;
  entry.light->SetEnabled(false);
}

void MapLightCtrl::CreateCollider(int key, int mapX, int mapY, int sizX, int sizY, bool isMap) {
  Add(CtrlTyp::Collider, key, {mapX, mapY, sizX, sizY}, isMap);
}

bool MapLightCtrl::IsActive(int key) const {
  return key == -1 ? !listCtrlDat.empty()
                   : std::ranges::count(listCtrlDat, key, &CtrlDat::key) != 0;
}

// Only records the values; Update applies them and uses up the mark. An unknown key is ignored,
// and of several entries with one key only the first is kept.
void MapLightCtrl::DrawLight(int key, int x, int y, int col, int alp, int radius) {
  const auto entry = std::ranges::find(listCtrlDat, key, &CtrlDat::key);
  if (entry == listCtrlDat.end()) return;
  entry->box.x = x;
  entry->box.y = y;
  entry->color = ColorAtPercent(col, alp);
  entry->radius = radius;
  entry->isDraw = true;
}

void MapLightCtrl::SetScrlPointer(int sx, int sy, int dw, int dh, int stpX, int stpY, int stpW,
                                  int stpH) {
  m_ScrlPointerX = sx, m_ScrlPointerY = sy, m_MapDrawW = dw, m_MapDrawH = dh;
  m_ScrlStopX = stpX, m_ScrlStopY = stpY, m_ScrlStopW = stpW, m_ScrlStopH = stpH;
  m_IsMapDraw = true;
}

void MapLightCtrl::ShineOnLayer(int layer) {
  // Add copies the root's layer to new entries, so the tree needs a pass only when the layer
  // changes.
  if (m_GoMapLight->layer != layer) m_GoMapLight->SetLayerOfTree(layer);
}

void MapLightCtrl::Update(const GameLib& app) {
  removeListCnt = 0;
  for (int index = 0; index < std::ssize(listCtrlDat); ++index) {
    CtrlDat& entry = listCtrlDat[index];
    if (entry.ctrl == CtrlTyp::None) continue;
    if (entry.isMap && m_IsMapDraw) {
      FollowView(app, entry);
    } else if (entry.isMap) {
      if (entry.light) entry.light->SetEnabled(false);
    } else if (!std::exchange(entry.isDraw, false)) {
      // Erasing here would shift the entries that the loop has yet to reach.
      QueueForRemoval(index);
    } else if (entry.light) {
      PlaceFlat(*entry.object, {static_cast<float>(entry.box.x), static_cast<float>(entry.box.y)});
      entry.light->tint = entry.color;
      entry.light->radius = entry.radius;
      entry.light->SetEnabled(true);
    }
  }
  RemoveQueued();
  ShapeLights();
  m_Go2DDirectionalLight->SetActive(std::exchange(m_OnDirectionalLight, false));
  m_IsMapDraw = false;
}

// Beyond the tenth, a light waits for a later frame.
void MapLightCtrl::QueueForRemoval(int index) {
  // Update queues from front to back, so the places ascend, as RemoveQueued needs.
  if (removeListCnt < RemoveListMax) removeList[removeListCnt++] = index;
}

void MapLightCtrl::RemoveQueued() {
  // From the back, so that the places still in the queue stay right.
  for (int queued = removeListCnt - 1; queued >= 0; --queued) {
    const auto entry = listCtrlDat.begin() + removeList[queued];
    entry->Clear();
    listCtrlDat.erase(entry);
  }
}

void MapLightCtrl::FollowView(const GameLib& app, CtrlDat& entry) const {
  RectInt box = entry.box;
  bool placed = true;
  if (const int owner = entry.cnum; owner >= 0) {
    // The emptied entry keeps its place, so Update's indexes hold; later frames skip it.
    if (!(app.gchr_flg[owner] & chr_bit::kExists)) return entry.Clear();
    box = {app.gchr_x[owner], app.gchr_y[owner], app.gchr_atr_size_x[owner],
           app.gchr_atr_size_y[owner]};
    placed = box.x != 0 || box.y != 0;
    // Starts from the entry's own radius and colour, so that scaling does not build up over the
    // frames.
    entry.light->radius = std::max(app.gchr_scaleW[owner], app.gchr_scaleH[owner]) * entry.radius;
    entry.light->tint.a = entry.color.a * app.gchr_alpha[owner] / 100;
  }
  // From map to view pixels: a box at 600, 60 wide, with the view at 480, has its centre at 30 +
  // 120 = 150 before the offset.
  const engine::Vec2 centre{box.width / 2.f + (box.x - m_ScrlPointerX) + entry.offset.x,
                            box.height / 2.f + (box.y - m_ScrlPointerY) + entry.offset.y};
  PlaceFlat(*entry.object, centre);
  if (!entry.light) return;
  entry.light->SetEnabled(placed && app.sys_save[sys::kQuality] != quality::kLow &&
                          ReachesInto(centre, box, {0, 0, m_MapDrawW, m_MapDrawH}) &&
                          ReachesInto(centre, box,
                                      {m_ScrlStopX, m_ScrlStopY, m_ScrlStopW - m_ScrlStopX,
                                       m_ScrlStopH - m_ScrlStopY}));
}

// Gathers the casters first, because a light may stand before them in the list.
void MapLightCtrl::ShapeLights() {
  std::vector<engine::Rect> obstacles;
  for (const CtrlDat& entry : listCtrlDat) {
    if (entry.ctrl != CtrlTyp::Collider) continue;
    const engine::Vec3 centre = entry.object->transform().Position();
    const float width = entry.box.width, height = entry.box.height;
    // The entry's box is still in map pixels, so only its size is used; the corner comes from the
    // object's place in the view.
    obstacles.push_back({centre.x - width / 2, centre.y - height / 2, width, height});
  }
  for (const CtrlDat& entry : listCtrlDat) {
    if (entry.light && entry.light->enabled()) entry.light->Shine(obstacles);
  }
}

// Keeps the starting range, so that each frame adds to it and not to the last result.
void MapLightPerlinNoise::OnStart() {
  if (const auto* light = object().Get<engine::Light>()) defRange = light->range;
}

void MapLightPerlinNoise::OnFrame() {
  if (auto* light = object().Get<engine::Light>())
    light->range = defRange + addRange * PerlinNoise(engine::TimeSinceStart());
}

void MapLightPingPong::OnStart() {
  if (const auto* light = object().Get<engine::Light>()) defIntensity = light->intensity;
}

void MapLightPingPong::OnFrame() {
  if (auto* light = object().Get<engine::Light>()) light->intensity = PingPongCtrl();
}

float MapLightPingPong::PingPongCtrl() {
  constexpr float precomputed = engine::kPi / 90;
  // Steps 0 to 90 take the sine from 0 up to 1 at step 45 and back. With defIntensity 3 and
  // downIntensity 0.5 the light dips to 3 - 1.5 = 1.5; at spd 2 a cycle lasts 182 frames.
  return defIntensity -
         (downIntensity + 1) * std::sin(precomputed * (SafeDiv(timeCnt++, spd) % 91));
}

}  // namespace cathedrion
