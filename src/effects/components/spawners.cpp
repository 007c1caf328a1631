/*
 * Turns a spawn request into a placed copy of an effect template and fits its parts to the
 * request. make_particle2 takes a template from the pool, lets Place make the copy, and then sets
 * sorting, render layer, volume, moves, lights and camera through the copy's ParticleComponent.
 * make_particle2_lite uses the recycled templates and sets only scale, layer and sorting. The
 * helpers work on the members `move`, `seWait`, `chrMov` and `obj_sta`, which have to point at the
 * current copy's parts before they are called.
 */
#include "effects/components/spawners.h"

#include <algorithm>
#include <span>

#include "battle/stage/camera_components.h"
#include "battle/stage/effect_requests.h"
#include "data/monster_look_tables.h"
#include "effects/components/followers.h"
#include "effects/components/keyframes.h"
#include "effects/components/movers.h"
#include "effects/components/setters.h"
#include "effects/components/surfaces.h"
#include "effects/components/timing.h"
#include "effects/placement.h"
#include "effects/requests.h"
#include "effects/spawning.h"
#include "effects/work_table.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/audio.h"
#include "engine/scene/template.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kOutermostOrder = 100;   // of a group that is behind, or in front of, everything
constexpr int kNextLayerOrder = 1000;  // of one that lifts its effect to the next render layer

template <class T>
void Collect(engine::SceneObject& root, ParticleComponent::Parts<T>& parts) {
  const std::vector<T*> found = root.GetAllInTree<T>();
  parts.assign(found.begin(), found.end());
}

std::string_view SortingLayerFor(int order, int line, bool on_top) {
  const auto& names = SortEffect::EffectLayerName;
  if (on_top || std::abs(order) >= kOutermostOrder) return order < 0 ? names.front() : names.back();
  const int behind = line == 0 || line == 1 ? line : 2;
  return names[order < 0 ? behind : behind + 1];
}

void SortGroups(ParticleComponent& parts, int line, bool on_top) {
  // An effect without a group gets one on its root, so that there is something to carry the layer.
  if (parts.sortingGroups.empty())
    parts.sortingGroups.emplace_back(parts.object().Add<engine::SortingGroup>());
  for (engine::SortingGroup* group : parts.sortingGroups)
    group->sorting_layer = SortingLayerFor(group->sorting_order, line, on_top);
}

// What a key that is relative to a battler is relative to.
engine::Vec3 BattlerKeyBase(gameSystem& game, MoveData::Base base, engine::Vec3 target,
                            int battler) {
  constexpr int kFirstRearArea = 9, kAreasPerGroup = 3;
  const auto& app = game.gameLibWork;
  if (base == MoveData::kBeforeTarget) return btl_chr_ippo_temae_get(game, target, battler);
  if (base == MoveData::kAimedArea)
    return BtlKijyunAreaGet(game, battler) + engine::kRight * game.efe_mov_chr_ofs_x;

  // Areas below 9 give a zero base, which leaves the key as it is. Area 13 becomes 4, in column 1:
  // a column key reads entry 1 of the table, a row key entry 3, the first of its row.
  const int area = app.btl_chr_area[battler] - kFirstRearArea;
  if (area < 0 || (base != MoveData::kColumn && base != MoveData::kRow)) return {};
  if (base == MoveData::kColumn && app.btl_chr_size[battler] == size_class::kWholeSide)
    return {1.76f, 0, 11.5f};
  const int column = area % kAreasPerGroup;
  const auto& place = GDAT::btl_emy_pos_dat[base == MoveData::kColumn ? column : area - column];
  return {place.x, place.y, place.z};
}

}  // namespace

// Single parts are looked up on the root alone, lists in the whole tree. This is a snapshot: parts
// that are added later have to be entered in the lists by hand, as SortGroups does.
void ParticleComponent::SetComponent() {
  engine::SceneObject& root = object();
  seWait = root.Get<SeWait>();
  actCamRequest = root.Get<ActCamRequest>();
  chrMov = root.Get<chr_mov>();
  objStalker = root.Get<ObjStalker>();
  Collect(root, audioSources);
  Collect(root, moves);
  Collect(root, lightingWaits);
  Collect(root, lights);
  Collect(root, lighting);
  Collect(root, sortingGroups);
  Collect(root, hitCamRequests);
}

// The parts are gathered on first demand and kept on the root of the copy, so callers from
// anywhere in its tree share one set.
ParticleComponent& GetParticleComponent(engine::SceneObject& obj) {
  engine::SceneObject& copy = obj.CopyRoot();
  if (auto* parts = copy.Get<ParticleComponent>()) return *parts;
  auto* parts = copy.Add<ParticleComponent>();
  parts->SetComponent();
  return *parts;
}

engine::SceneObject* ParticleScript2::make_particle2(const SpawnRequest& request, float vol) {
  const int slot = PoolEffectIdxGet(game_, request.efe_no);
  engine::SceneObject* copy = Place(
      slot == -1 ? PoolEffectSet(game_, request.efe_no) : PoolEffectGet(game_, slot), request);
  if (!copy) return nullptr;

  ParticleComponent& parts = GetParticleComponent(*copy);
  // `mode` is a battler's number plus one; at 0 or below, the request's own area decides.
  SortGroups(
      parts,
      request.mode > 0 ? ObjectSortingLayerLineIdxGet(game_, request.mode - 1) : request.area,
      request.allTopFlg);
  const auto lifts = [](const auto& group) { return group->sorting_order >= kNextLayerOrder; };
  // Each group of order 1000 or more lifts the whole copy by one render layer: two of them give
  // cam_layer + 2.
  copy->SetLayerOfTree(game_.cam_layer + std::ranges::count_if(parts.sortingGroups, lifts));
  // An effect that was already requested at the same system time is muted, so its sound does not
  // play twice over. The order of the test matters: a request without mo_flg is silent anyway and
  // is not recorded, so it cannot mute a later one.
  SetVolume(parts, !request.mo_flg || RequestTimeChk(request.efe_no) ? 0 : vol);
  for (Move* part : parts.moves) {
    move = part;
    SetUpMove(request);
  }
  SetUpLights(parts);
  SetUpActorAndCamera(parts, request);
  return copy;
}

engine::SceneObject* ParticleScript2::make_particle2_lite(const SpawnRequest& request) {
  int slot = RecycleEffectIdxGet(game_, request.efe_no);
  // If this fails too, the slot stays -1 and Place gets a null template, which takes the effect
  // off the count again.
  if (slot == -1) slot = RecycleEffectInit(game_, request.efe_no);
  engine::SceneObject* copy = Place(slot == -1 ? nullptr : RecycleEffectGet(game_, slot), request);
  if (!copy) return nullptr;

  copy->transform().local_scale = Scaled(copy->transform().local_scale, request.scale);
  copy->SetLayerOfTree(game_.cam_layer);
  const int area =
      request.mode > 0 ? game_.gameLibWork.btl_chr_area[request.mode - 1] : request.area;
  SortGroups(GetParticleComponent(*copy), area % kAreasPerRow, request.allTopFlg);
  return copy;
}

engine::SceneObject* ParticleScript2::Place(const engine::TemplatePtr& source,
                                            const SpawnRequest& request) const {
  constexpr float kInFrontOfBattler = 0.2f;
  if (!source) {
    // Lowering the first counter for an effect that is uncounted, or counted under the second
    // class, would end another effect's wait early and keep this one's up.
    UncountDroppedEffect(game_, request.efe_no);
    return nullptr;
  }
  engine::SceneObject* copy = engine::Instantiate(*source);
  const bool is_flat = request.par_name == kFlatEffectName;
  copy->name = is_flat || request.par_name.empty() ? EffectObjectName(request.efe_no)
                                                   : std::string(request.par_name);
  engine::Transform& place = copy->transform();
  // x_vec scales only the template's own offset: an offset of 2 with x_vec -1 and a requested x of
  // 5 ends at 3. So -1 mirrors the effect about the requested point.
  engine::Vec3 position = Scaled(place.Position(), {request.x_vec, 1, 1}) + request.position;
  if (!is_flat) position.z += kInFrontOfBattler;
  place.SetPosition(position);
  // The turn is applied on the left, so it goes about the world's up axis, on top of the
  // template's own rotation.
  place.SetRotation(engine::AngleAxis(request.rot_y, engine::kUp) * place.Rotation());
  return copy;
}

void ParticleScript2::SetVolume(const ParticleComponent& parts, float vol) {
  // With a SeWait on the root, the volume goes to that component along with speed and delay, and
  // the sources are left alone.
  if (parts.seWait) {
    seWait = parts.seWait;
    return se_wait_set(vol);
  }
  for (engine::AudioSource* source : parts.audioSources) source->SetVolume(vol);
}

void ParticleScript2::se_wait_set(float vol) const {
  seWait->set_vol = vol;
  seWait->plyspd = game_.ply_speed;
  seWait->pro_wait = game_.req_efe_delay;
}

// StraightMove::OnStart swaps the ends of a drain move later, so they are filled in unswapped
// here: `tag` goes to the trigger even though the move will end there. With bothTagflg, both ends
// get the point from which the move will finally start out if it drains, or else `tag2`.
void ParticleScript2::mov_set(engine::Vec3 tag, engine::Vec3 tag2) const {
  const engine::Vec3 both = move->drainFlg ? tag : tag2;
  move->trigger += move->bothTagflg ? both : tag;
  move->target += move->bothTagflg ? both : tag2;
  move->wait += game_.req_efe_delay;
}

void ParticleScript2::SetUpMove(const SpawnRequest& request) const {
  move->plyspd = game_.ply_speed;
  if (move->worldFlg == Move::kBetweenBattlers) return mov_set(request.tag, request.mvec);
  if (move->worldFlg == Move::kFromSource) {
    (move->drainFlg ? move->target : move->trigger) += request.tag;
    return;
  }
  // A move along one axis of the world passes through the effect's position on the others.
  engine::Vec3 shift{0, 0, request.position.z};
  // A move along x, requested at (1, 2, 4), is shifted by (0, 2, 4): its own axis keeps the values
  // from the settings.
  if (move->trigger.x != 0 || move->target.x != 0) {
    shift.y = request.position.y;
  } else if (move->trigger.y != 0 || move->target.y != 0) {
    shift.x = request.position.x;
  }
  move->trigger += shift;
  move->target += shift;
}

// Shifts the end of each key by what its mode refers to. With `mode` 0 there is no battler, and
// keys that are relative to one keep their values.
void ParticleScript2::obj_mov_set(engine::Vec3 tag, engine::Vec3 tag2, int mode) const {
  for (MoveData& key : chrMov->mv_dat) {
    if (key.mode == MoveData::kTarget) {
      key.end += tag2;
    } else if (key.mode == MoveData::kSource) {
      key.end += tag;
    } else if (mode >= 1) {
      key.end += BattlerKeyBase(game_, key.mode, tag2, mode - 1);
    }
  }
}

void ParticleScript2::SetUpLights(const ParticleComponent& parts) const {
  for (Lighting* light : parts.lighting) light->ply_speed = game_.ply_speed;
  for (LightingWait* light : parts.lightingWaits) {
    light->flashTimer += game_.req_efe_delay;
    light->ply_speed = game_.ply_speed;
  }
  // On low quality the objects of the lights are switched off altogether, both the animated and
  // the plain ones.
  if (!IsSysLowQuality(game_)) return;
  for (Lighting* light : parts.lighting) light->object().SetActive(false);
  for (engine::Light* light : parts.lights) light->object().SetActive(false);
}

void ParticleScript2::SetUpActorAndCamera(const ParticleComponent& parts,
                                          const SpawnRequest& request) {
  // Both are overwritten even with null, so nothing of the effect spawned before is touched below.
  chrMov = parts.chrMov;
  obj_sta = parts.objStalker;
  if (parts.actCamRequest) parts.actCamRequest->actKyori += request.tag;
  // Without mo_flg the effect must not move battlers or zoom the camera, so those parts are
  // disabled rather than set up.
  if (!request.mo_flg) {
    if (chrMov) chrMov->SetEnabled(false);
    for (HitCamRequest* zoom : parts.hitCamRequests) zoom->SetEnabled(false);
    return;
  }
  if (chrMov) obj_mov_set(request.tag, request.tag2, request.mode);
  if (obj_sta) obj_sta->tag_obj = game_.now_act_ply_obj;
  for (HitCamRequest* zoom : parts.hitCamRequests) zoom->hitWait += game_.req_efe_delay;
}

// Tells whether this number was already asked about at the current system time, and records it if
// not: 12, 12, 30 in one tick answer false, true, false. A full list answers false, which keeps
// the write below inside the array.
bool ParticleScript2::RequestTimeChk(int efectID) {
  if (requestTimeKeep != game_.gameLibWork.sysTim) RequestTimeChkWorkInit();
  if (requestTimeChkWorkIdx == TIME_CHK_WORK_MAX) return false;
  if (std::ranges::count(std::span(requestTimeChkWork).first(requestTimeChkWorkIdx), efectID))
    return true;
  requestTimeChkWork[requestTimeChkWorkIdx++] = efectID;
  return false;
}

void ParticleScript2::RequestTimeChkWorkInit() {
  // Resetting the count is enough, because the search covers only the entries below it.
  requestTimeChkWorkIdx = 0;
  requestTimeKeep = game_.gameLibWork.sysTim;
}

void ParticleScript::make_particle(float x, float y) {
  if (game_.star_efe_destroy != 0) return;
  // The template is loaded on the first touch and kept; after a failed load it stays null, and the
  // next call tries again.
  if (!particle) particle = engine::LoadTemplate("efe/touch");
  if (particle) engine::Instantiate(*particle, {x, y, 100}, {})->layer = game_.end_cam_layer;
}

}  // namespace cathedrion
