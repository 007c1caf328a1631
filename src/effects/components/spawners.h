#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "effects/components/game_component.h"

namespace cathedrion {

class ActCamRequest;
class HitCamRequest;
class Lighting;
class LightingWait;
class Move;
class ObjStalker;
class SeWait;
class chr_mov;

// The parts of a spawned effect, so that nothing has to search its tree again.
class ParticleComponent : public engine::Component {
 public:
  template <class T>
  using Parts = std::vector<engine::Handle<T>>;

  // Those on its root.
  engine::Handle<SeWait> seWait;
  engine::Handle<ActCamRequest> actCamRequest;
  engine::Handle<chr_mov> chrMov;
  engine::Handle<ObjStalker> objStalker;
  // Those anywhere in it.
  Parts<engine::AudioSource> audioSources;
  Parts<Move> moves;
  Parts<LightingWait> lightingWaits;
  Parts<engine::Light> lights;
  Parts<Lighting> lighting;
  Parts<engine::SortingGroup> sortingGroups;
  Parts<HitCamRequest> hitCamRequests;

  // Finds them.
  void SetComponent();
};

// Those of the effect that `obj` is part of, kept on the top of its copy; they are found on first
// use.
ParticleComponent& GetParticleComponent(engine::SceneObject& obj);

// What to spawn, and where.
struct SpawnRequest {
  int efe_no;
  engine::Vec3 position, scale;
  float rot_y, x_vec;
  engine::Vec3 tag, tag2, mvec;  // the source, the target, and where its moves end
  std::string_view par_name;
  int mode;  // battler + 1, or 0
  bool mo_flg;
  int area;  // the depth line, when there is no battler
  bool allTopFlg;
};

// The spawner, on the object "Particle2".
class ParticleScript2 : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Makes a copy and hands the request to its parts; null when there is no such template.
  engine::SceneObject* make_particle2(const SpawnRequest& request, float vol);
  // Only places, scales and sorts it.
  engine::SceneObject* make_particle2_lite(const SpawnRequest& request);
  // Sets how loud a copy is.
  void SetVolume(const ParticleComponent& parts, float vol);
  // Whether that effect has been spawned in this frame already; notes that it now has.
  bool RequestTimeChk(int efectID);

  // The parts of the copy being set up, and of the last one once it is made.
  engine::Handle<Move> move;           // the move being handled
  engine::Handle<SeWait> seWait;       // the last delayed sound
  engine::Handle<chr_mov> chrMov;      // the actor's keys, if the copy has them
  engine::Handle<ObjStalker> obj_sta;  // what follows the actor, if anything

 private:
  static constexpr int TIME_CHK_WORK_MAX = 10;

  engine::SceneObject* Place(const engine::TemplatePtr& source, const SpawnRequest& request) const;
  void se_wait_set(float vol) const;
  void mov_set(engine::Vec3 tag, engine::Vec3 tag2) const;
  void SetUpMove(const SpawnRequest& request) const;
  void obj_mov_set(engine::Vec3 tag, engine::Vec3 tag2, int mode) const;
  void SetUpLights(const ParticleComponent& parts) const;
  void SetUpActorAndCamera(const ParticleComponent& parts, const SpawnRequest& request);
  void RequestTimeChkWorkInit();

  std::array<int, TIME_CHK_WORK_MAX> requestTimeChkWork{};  // the effects spawned in one frame
  int requestTimeChkWorkIdx = 0;                            // how many
  int requestTimeKeep = 0;                                  // and in which
};

// Shows a sparkle where the screen is touched; on the object "Particle".
class ParticleScript : public GameComponent {
 public:
  using GameComponent::GameComponent;

  engine::TemplatePtr particle;

  void make_particle(float x, float y);
};

}  // namespace cathedrion
