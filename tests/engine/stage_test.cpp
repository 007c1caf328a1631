/*
 * Builds small scene objects from JSON, steps the engine frame by frame at sixty frames a second,
 * and checks where animators and particle systems have got to. Parameters set from outside steer
 * the animator between states. Particle tests count frames against the durations, delays and
 * lifetimes in the JSON.
 */
#include "engine/scene/template.h"
#include "engine/stage/animator.h"
#include "engine/stage/particles.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using StageTest = cathedrion::EngineTest;

SceneObject& Build(std::string_view json) {
  return *Instantiate(Template("test", Data::Parse(json).value()));
}

// Counts in a parameter of the animator itself, so that a state entered again on later frames
// would show as more than one.
class CountEntries : public StateBehaviour {
 public:
  void OnEnter(Animator& animator) override {
    animator.SetInteger("Entries", animator.GetInteger("Entries") + 1);
  }
};

TEST_F(StageTest, ParametersSteerAnAnimator) {
  RegisterStateBehaviour("CountEntries", [] { return std::make_unique<CountEntries>(); });
  SceneObject& model = Build(R"({
    "children": [{"name": "body", "position": [0, 1, 0]}],
    "components": [{"type": "Animator",
      "parameters": {"Attack": "trigger", "Death": "bool", "Entries": "int"},
      "states": [
        {"name": "Idle", "loop": true},
        {"name": "Attack", "length": 0.5, "tracks": {"body": {"position": [[0, 0], [0.5, [2, 0, 0]]]}, "tail": {}}},
        {"name": "Dead", "behaviours": [{"type": "CountEntries"}]}],
      "transitions": [
        {"to": "Dead", "when": {"Death": true}},
        {"from": "Dead", "to": "Idle", "when": {"Death": false}},
        {"from": "Idle", "to": "Attack", "when": {"Attack": true}},
        {"from": "Attack", "to": "Idle"}]}]})");
  Animator& animator = *model.Get<Animator>();
  const Transform& body = *model.transform().Find("body");

  animator.SetTrigger("Attack");
  // 15 frames are 0.25 s, half of the 0.5 s track: the offset of 2 has reached 1, added to the
  // resting position (0, 1, 0).
  Step(15);
  EXPECT_FALSE(animator.GetBool("Attack"));
  EXPECT_LT(Distance(body.local_position, {1, 1, 0}), 1e-3);
  // 45 frames in all pass the end of Attack, whose transition has no condition; the body is back
  // at rest.
  Step(30);
  EXPECT_EQ(animator.CurrentState().name, "Idle");
  EXPECT_EQ(body.local_position, (Vec3{0, 1, 0}));

  animator.SetBool("Death", true);
  Step(200);
  EXPECT_EQ(animator.CurrentState().name, "Dead");
  EXPECT_EQ(animator.GetInteger("Entries"), 1);
  // Idle can hold only if Death is no longer true, since the transition to Dead names no state to
  // come from.
  animator.Rebind();
  Step();
  EXPECT_EQ(animator.CurrentState().name, "Idle");
  EXPECT_TRUE(engine_->missing_assets().empty());
}

TEST_F(StageTest, ParticlesLiveOutTheirTimeUnseen) {
  ParticleSystem& main = *Build(R"({
    "components": [{"type": "ParticleSystem", "duration": 0.1, "bursts": [[0, 5]], "lifetime": 0.5}],
    "children": [{"components": [{"type": "ParticleSystem", "delay": 0.5, "duration": 0.5, "rate": 20, "lifetime": 1}]}]})")
                              .Get<ParticleSystem>();
  main.Pause();
  Step(100);
  EXPECT_TRUE(main.IsAlive());
  EXPECT_EQ(main.time(), 0);

  main.Play();
  Step();
  EXPECT_EQ(main.particle_count(), 5);
  // At 110 frames the burst, with its 0.5 s lifetime, is long gone. The child emits until 1 s and
  // its particles live 1 s more, so the parent counts as alive until about frame 120.
  Step(109);
  EXPECT_EQ(main.particle_count(), 0);
  EXPECT_TRUE(main.IsAlive());
  EXPECT_NEAR(main.time(), 110 / 60.f, 1e-3);
  Step(11);
  EXPECT_FALSE(main.IsAlive());
}

TEST_F(StageTest, ALoopEndsOnlyWhenItIsToldTo) {
  ParticleSystem& system =
      *Build(
           R"({"components": [{"type": "ParticleSystem", "loop": true, "rate": 10, "prewarm": true}]})")
           .Get<ParticleSystem>();
  Step();
  EXPECT_NEAR(system.particle_count(), 10, 1);
  Step(600);
  EXPECT_TRUE(system.IsAlive());
  // At double speed 61 frames make about 2.03 s of the system's own time, enough for the cycle and
  // its last particles to run out.
  system.loop = false;
  system.playback_speed = 2;
  Step(61);
  EXPECT_FALSE(system.IsAlive());
}

}  // namespace
}  // namespace engine
