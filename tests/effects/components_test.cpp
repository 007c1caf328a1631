/*
 * Runs the effect components on small objects described in JSON, steps the engine frame by frame
 * and checks what each component did to its copy, to the battlers or to global state such as the
 * time scale. Spawn goes through the battle request with its delay, its sound flag and its depth
 * line, while Make and Instantiate give a bare copy. Sixty steps are one second, so the step
 * counts follow from the times in the JSON. A handle to a copy tests false once the copy is
 * destroyed, which is how the tests see an effect end.
 */
#include <cmath>

#include "effects/components/followers.h"
#include "effects/components/keyframes.h"
#include "effects/components/lifetimes.h"
#include "effects/components/model_animation.h"
#include "effects/components/movers.h"
#include "effects/components/setters.h"
#include "effects/components/spawners.h"
#include "effects/components/state_behaviours.h"
#include "effects/components/surfaces.h"
#include "effects/components/timing.h"
#include "effects/effect_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/audio.h"
#include "engine/stage/animator.h"
#include "engine/stage/particles.h"
#include "engine/stage/text_mesh.h"
#include "engine/system/clock.h"

namespace cathedrion {
namespace {

// Gives each test an actor at kSource with a bone named "hand" one unit above it, and registers
// that actor as the source of the battle request. The last argument of the request is the scale
// that later scale keys multiply. The actor member is initialised before the constructor body
// runs, so the body can already use it.
class EffectComponents : public EffectTest {
 protected:
  EffectComponents() {
    engine::CreateObject("hand", &actor->transform())->transform().local_position = {0, 1, 0};
    actor->transform().SetPosition(kSource);
    BtlEffectRequestInit(game, actor, 0, "", kSource, {2, 2, 2});
  }

  engine::SceneObject* actor = engine::CreateObject("actor");
};

TEST_F(EffectComponents, GroupsAreSortedByTheirOrderAndTheDepthLine) {
  struct Case {
    int order, line;
    const char* layer;
  };
  for (const auto& [order, line, layer] : {Case{0, 0, "Default"},
                                           {-1, 0, "AllLowLayer"},
                                           {99, 1, "TopLayer"},
                                           {-99, 1, "Default"},
                                           {0, -1, "AllTopLayer"},
                                           {-1, 2, "TopLayer"},
                                           {-100, 2, "AllLowLayer"},
                                           {1500, 0, "AllTopLayer"}}) {
    const auto copy =
        Spawn(R"({"type": "SortingGroup", "sorting_order": )" + std::to_string(order) + "}", 0,
              true, line);
    EXPECT_EQ(copy->Get<engine::SortingGroup>()->sorting_layer, layer) << order << " on " << line;
    // The comparison adds 0 or 1, so the copy of order 1500 is drawn one layer above the camera's
    // and the others on the camera's own layer.
    EXPECT_EQ(copy->layer, game.cam_layer + (order >= 1000));
  }
}

// Sounds are rationed by app.sysTim, which stepping the engine does not advance; the second copy
// therefore stays silent although two steps lie between. After sysTim goes up, a copy with mo_flg
// false makes no sound and does not use up the frame either, so the next one is still heard.
TEST_F(EffectComponents, OnlyTheFirstCopyInAFrameSounds) {
  const auto sounds = [&](bool mo_flg) {
    const auto copy = Spawn(
        R"({"type": "AudioSource", "clip": "se_01"}, {"type": "SeWait", "wait": [0]})", 0, mo_flg);
    Step(2);
    return copy->Get<engine::AudioSource>()->IsPlaying();
  };
  EXPECT_TRUE(sounds(true));
  EXPECT_FALSE(sounds(true));
  ++app.sysTim;
  EXPECT_FALSE(sounds(false));
  EXPECT_TRUE(sounds(true));
}

TEST_F(EffectComponents, AStalledEffectEndsAndSoDoesACancelledOne) {
  game.req_efe_idx = 2;
  const auto stalled = Spawn(R"({"type": "ParticleSystem", "loop": true}, {"type": "star2"})");
  // The delay of 9 seconds keeps this effect waiting throughout the test, so that it is still
  // there to be cancelled.
  const auto delayed = Spawn(R"({"type": "ParticleSystem"}, {"type": "menu_star"})", 9);
  Step(100);
  stalled->Get<engine::ParticleSystem>()->Pause();
  // A paused system is given 75 steps: the effect outlives the first 74 and is gone on the next
  // one.
  Step(74);
  EXPECT_TRUE(stalled);
  Step();
  EXPECT_FALSE(stalled);
  // The request takes effect during the next step, which also lowers its flag again and leaves the
  // counter at 0.
  MenuEffectDestroy(game);
  Step();
  EXPECT_FALSE(delayed);
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_FALSE(game.menuEfeAllDestroyFlg);
}

// Each end lowers the counter of its own class, whatever the other holds, also below 0.
TEST_F(EffectComponents, AnEndingEffectLowersOnlyTheCounterOfItsClass) {
  struct Case {
    const char* lifetime;
    int idx, idx2, idx_after, idx2_after;
  };
  // star3 lowers the second counter, star2 the first and starSclipt neither. Spawning does not
  // raise them here, so a counter that starts at 0 ends at -1.
  for (const auto& [lifetime, idx, idx2, idx_after, idx2_after] : {Case{"star3", 1, 0, 1, -1},
                                                                   {"star3", 1, 2, 1, 1},
                                                                   {"star2", 0, 1, -1, 1},
                                                                   {"star2", 2, 1, 1, 1},
                                                                   {"starSclipt", 1, 1, 1, 1}}) {
    game.req_efe_idx = idx;
    game.req_efe_idx2 = idx2;
    Spawn(R"({"type": "ParticleSystem", "duration": 0.1}, {"type": ")" + std::string(lifetime) +
          R"("})");
    // The system lasts 0.1 seconds, or 6 steps, so 30 steps leave ample time for the effect to
    // end.
    Step(30);
    EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(idx_after, idx2_after))
        << lifetime << " from " << idx << ", " << idx2;
  }
}

TEST_F(EffectComponents, AMoveFliesBetweenTheBattlersAfterTheDelay) {
  const auto missile = Spawn(R"({"type": "Move", "moveTime": 1})", 0.5f);
  const auto drained = Spawn(R"({"type": "Move", "moveTime": 1, "drainFlg": 1})");
  // One second covers the delay of 0.5 and half of the first flight, which puts the missile midway
  // at z 10. The other one flies the opposite way because of drainFlg and, having had no delay,
  // has already landed on the source.
  Step(60);
  EXPECT_TRUE(IsAt(missile, {0, 0, 10}));
  EXPECT_TRUE(IsAt(drained, kSource));
}

TEST_F(EffectComponents, AMessageParticleCountsFrames) {
  const auto particle = Make(R"({"type": "ParticleSystem"})");
  // All times are counted in frames. The move begins after 2 + 3 frames and covers 40 in 4 frames,
  // so after 6 steps the particle has made one step of 10, and 3 steps later it has arrived and is
  // gone.
  particle->Add<MoveEffect>()->Init(3, 2, 0, 0, 40, 0, 4);
  Step(2);
  EXPECT_FALSE(particle->Get<engine::ParticleSystem>()->IsPlaying());
  Step(4);
  EXPECT_TRUE(particle->Get<engine::ParticleSystem>()->IsPlaying());
  EXPECT_TRUE(IsAt(particle, {10, 0, 0}));
  Step(3);
  EXPECT_FALSE(particle);
}

TEST_F(EffectComponents, AScreenParticleIsNamedByItsPlainNumberAndTakesItsLayer) {
  engine::SceneObject* particle = MoveEffect::CreateParticle(100, 30, 40, 4);
  ASSERT_TRUE(particle);
  // The depth of 1000 is set by CreateParticle itself. The layer has to reach every part, hidden
  // ones included, and the size check below makes sure that there is more than the top object to
  // look at.
  EXPECT_EQ(particle->transform().local_position, (engine::Vec3{30, 40, 1000}));
  for (engine::SceneObject* part : particle->Tree(true)) EXPECT_EQ(part->layer, 4) << part->name;
  EXPECT_GT(particle->Tree(true).size(), 1u);
  EXPECT_EQ(MoveEffect::CreateParticle(5, 0, 0, 4), nullptr);  // "ef5", not "ef005"
}

// Without particles only the move is left; without frames of move nothing happens at all.
TEST_F(EffectComponents, AMessageParticleMovesWithoutParticlesAndStaysWithoutFrames) {
  const auto bare = Make(R"({"type": "SortingGroup"})");
  // The same move with no delay before the particles starts 2 frames sooner: 3 frames of waiting
  // and one of moving again give 10.
  bare->Add<MoveEffect>()->Init(3, 0, 0, 0, 40, 0, 4);
  Step(4);
  EXPECT_TRUE(IsAt(bare, {10, 0, 0}));
  Step(3);
  EXPECT_FALSE(bare);
  for (int frames : {0, -2}) {
    const auto still = Make(R"({"type": "ParticleSystem"})");
    // Not even the start at (5, 5) is taken over: the particle remains at the origin and is never
    // destroyed.
    still->Add<MoveEffect>()->Init(0, 0, 5, 5, 40, 0, frames);
    Step(10);
    ASSERT_TRUE(still) << frames;
    EXPECT_TRUE(IsAt(still, {0, 0, 0})) << frames;
  }
}

TEST_F(EffectComponents, KeysMoveScaleAndTurnTheActorUnlessItIsASilentCopy) {
  const std::string charge =
      R"({"type": "chr_mov", "mv_dat": [{"x": 1, "time": 0.5}, {"mode": 3, "wait": 1}]})";
  // The copy is spawned with mo_flg false, so its keys leave the actor where it stands.
  Spawn(charge, 0, false);
  Step(40);
  EXPECT_TRUE(IsAt(actor, kSource));

  // After 40 steps, or 0.67 seconds, the first move key has ended one unit to the right of the
  // target, and the scale key has doubled only x of the request's 2, giving 4. The turning key
  // with its negative time stands at 90 degrees, three times its angle. After 80 steps the second
  // keys have run as well and have brought the actor back to its place and rotation.
  Spawn(charge + R"(, {"type": "chr_scale", "sc_dat": [{"x": 2, "y": 1, "z": 1}]},
      {"type": "chr_rot", "r_dat": [{"y": 1, "angle": 30, "time": -3}, {"wait": 1, "time": 0.1}]})");
  Step(40);
  EXPECT_TRUE(IsAt(actor, kTarget + engine::kRight));
  EXPECT_EQ(actor->transform().local_scale, (engine::Vec3{4, 2, 2}));
  EXPECT_NEAR(actor->transform().Euler().y, 90, 0.1);
  Step(40);
  EXPECT_TRUE(IsAt(actor, kSource));
  EXPECT_NEAR(actor->transform().Forward().z, 1, 0.001);
}

// A return key with a negative time never reaches the kept rotation: its share only falls below
// 0, and the turn goes on away from it.
TEST_F(EffectComponents, AReturnKeyOfNegativeTimeTurnsAwayFromTheKeptRotation) {
  Spawn(R"({"type": "chr_rot", "r_dat": [{"y": 1, "angle": 90, "time": 0},
                                         {"wait": 0.5, "time": -1}]})");
  // The first key takes no time, so the quarter turn is complete at once; the wait of the return
  // key runs out with these 30 steps.
  Step(30);
  EXPECT_NEAR(actor->transform().Forward().x, 1, 0.01);
  Step(30);
  // At share -0.5 the blend is 1.5 of the quarter turn less 0.5 of none: about 124 degrees.
  const float turned = actor->transform().Euler().y;
  EXPECT_GT(turned, 115);
  EXPECT_LT(turned, 130);
}

TEST_F(EffectComponents, MotionKeysPlayAtTheSpeedOfTheirRequest) {
  auto& animator = *actor->Add<engine::Animator>();
  // The game's speed changes after the request and before the key.
  for (const auto& [components, request_speed] :
       {std::pair(R"({"type": "motion", "mo_dat": [{"mo_name": "Attack", "wait": 0.5}]})", 2.f),
        std::pair(R"({"type": "SklMotion", "mo_dat": [{"mo_no": 3, "wait": 0.5}]})", 0.5f)}) {
    game.ply_speed = request_speed;
    Spawn(components);
    // The speed is set back before the key comes due after 30 steps. A key that read the current
    // speed would give 1.5 in both cases instead of 3 and 0.75.
    game.ply_speed = 1;
    Step(40);
    EXPECT_FLOAT_EQ(animator.speed, 1.5f * request_speed) << components;
  }
}

// A key of the actor with x 1 ends one unit beside the target, but the same key of the target ends
// at x 1 in the world, although now_tag_pos is kTarget. It also runs for a copy with mo_flg false,
// which would silence the actor's keys. The target is created anew for each case because the first
// one has been moved.
TEST_F(EffectComponents, TheTargetsKeysAreNeitherShiftedNorSilenced) {
  for (const bool mo_flg : {true, false}) {
    engine::SceneObject* target = engine::CreateObject("target");
    game.now_tag_obj = target;
    game.now_tag_pos = kTarget;
    Spawn(R"({"type": "tag_mov", "mv_dat": [{"mode": 0, "x": 1}]})", 0, mo_flg);
    Step();
    EXPECT_TRUE(IsAt(target, engine::kRight)) << "mo_flg " << mo_flg;
  }
}

// Without an acting character there is no bone to follow, and the follower must not overwrite the
// position: after half of the flight time the missile is midway, as if it flew alone.
TEST_F(EffectComponents, AFollowerWithoutACharacterLeavesItsMoveAlone) {
  game.now_act_ply_obj = nullptr;
  const auto missile = Spawn(
      R"({"type": "parts_stalkerMov2", "parts_name": "hand"}, {"type": "Move", "moveTime": 1})");
  Step(30);
  EXPECT_TRUE(IsAt(missile, {0, 0, 10}));
}

TEST_F(EffectComponents, FollowersKeepToTheBoneAndOutliveIt) {
  // The three followers differ in what they take over. The plain one copies the bone, the locked
  // one copies its x and z but takes its height of 0.5 from mov_pos, ignoring the two 99s, and the
  // last one follows the actor itself with an offset of 2 upwards.
  const auto plain = Make(R"({"type": "parts_stalker", "parts_name": "hand"})");
  const auto locked =
      Make(R"({"type": "parts_stalkerPosLock", "parts_name": "hand", "mov_pos": [99, 0.5, 99]})");
  const auto shadow = Spawn(R"({"type": "ObjStalker", "ofsTrans": [0, 2, 0]})");
  actor->transform().SetPosition({1, 0, 7});
  // One step lets the followers reach the new place before the actor goes. After that they have
  // nothing to read and must stay where they were last.
  Step();
  engine::Destroy(actor);
  Step(2);
  EXPECT_TRUE(IsAt(plain, {1, 1, 7}));
  EXPECT_TRUE(IsAt(locked, {1, 0.5f, 7}));
  EXPECT_TRUE(IsAt(shadow, {1, 2, 7}));
}

// The half second is counted in real frames, not in slowed time: at a speed of 0.2 it would
// otherwise take 150 steps instead of 30.
TEST_F(EffectComponents, SlowMotionAlwaysEnds) {
  const std::string slow =
      R"({"type": "SlowEffect", "slowTime": 0.5, "slowSpeed": 0.2, "curve": [[0, 1]]})";
  Spawn(slow);
  Step(28);
  EXPECT_FLOAT_EQ(engine::TimeScale(), 0.2f);
  Step(5);
  EXPECT_EQ(engine::TimeScale(), 1);

  // The time scale is global, so an effect destroyed in the middle of its slow motion has to put
  // it back to 1, or everything after it would go on at a fifth of the speed.
  const auto cut_short = Spawn(slow);
  Step(5);
  engine::Destroy(cut_short);
  Step();
  EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(EffectComponents, ASheetRunsAndHoldsItsLastCell) {
  // Four columns and two rows make cells of 0.25 by 0.5. After 13 steps the sheet shows the third
  // column at offset y 0, and 8 steps later the fourth, the last cell, where onceFlg keeps it from
  // starting over.
  const auto copy = Make(R"({"type": "ParticleSystem", "duration": 9, "material": {}},
                            {"type": "EFE_MeshAnime", "uvX": 4, "uvY": 2, "onceFlg": true})");
  const auto cell = [&] { return copy->Get<engine::Renderer>()->materials[0]->texture_offset; };
  Step(13);
  EXPECT_EQ(cell(), (engine::Vec2{0.5f, 0}));
  Step(8);
  EXPECT_EQ(cell(), (engine::Vec2{0.75f, 0}));
}

TEST_F(EffectComponents, ASheetOfNoColumnsOrRowsShowsNoCell) {
  struct Case {
    int columns, rows;
    engine::Vec2 scale;
  };
  // The scale is one divided by the count, so -2 columns give -0.5, but a count of 0 gives 0
  // instead of infinity. The offset must not become NaN from such a count either, since that would
  // spoil the texture coordinates.
  for (const auto& [columns, rows, scale] :
       {Case{0, 2, {0, 0.5f}}, {4, 0, {0.25f, 0}}, {-2, 2, {-0.5f, 0.5f}}}) {
    const auto copy = Make(R"({"type": "ParticleSystem", "duration": 9, "material": {}},
                              {"type": "EFE_MeshAnime", "uvX": )" +
                           std::to_string(columns) + R"(, "uvY": )" + std::to_string(rows) + "}");
    Step(3);
    const engine::Material& material = *copy->Get<engine::Renderer>()->materials[0];
    EXPECT_EQ(std::pair(material.texture_scale.x, material.texture_scale.y),
              std::pair(scale.x, scale.y))
        << columns << " x " << rows;
    EXPECT_FALSE(std::isnan(material.texture_offset.x) || std::isnan(material.texture_offset.y));
    engine::Destroy(copy);
  }
}

// Each step takes away 2 / 60, about 0.033. From 0.05 two steps lead to about -0.017, and there
// the fade stops: the step that crosses 0 is neither cut short nor corrected, and the remaining
// steps change nothing.
TEST_F(EffectComponents, AFadingLightTakesItsLastStepWhole) {
  const auto copy = Make(R"({"type": "Light"}, {"type": "LightingWait", "minLight": 0.05,
                             "lighting": 2})");
  Step(5);
  EXPECT_NEAR(copy->Get<engine::Light>()->intensity, 0.05f - 2 * 2.f / 60, 1e-4);
}

TEST_F(EffectComponents, AFlashWaitsForTheRequestsDelay) {
  const auto copy = Spawn(
      R"({"type": "Light"}, {"type": "LightingWait", "flashFlg": true, "minLight": 2})", 0.5f);
  const engine::Light& light = *copy->Get<engine::Light>();
  // After 45 steps the delay of 30 has passed, yet the light is still off. At 109 steps it is on
  // and about halfway to the 2 given as minLight.
  Step(45);
  EXPECT_FALSE(light.enabled());
  Step(64);
  EXPECT_TRUE(light.enabled());
  EXPECT_NEAR(light.intensity, 1, 0.05);
}

// Two states ask for the same particle at the same bone, and the second finds the first one's
// copy, so the bone has one child. The value -2.7 is cut to -2 on its way into the integer
// parameter, not rounded down to -3. The copy of "a" into "b" is listed after the change and
// therefore sees the new value.
TEST_F(EffectComponents, AStatePlacesItsParticleOnceAndSetsParameters) {
  const auto model =
      engine::Instantiate(*TemplateOf(R"({"children": [{"name": "hand"}], "components": [
      {"type": "Animator", "parameters": {"a": "int", "b": "int"}, "states": [{"name": "Idle", "behaviours": [
          {"type": "AnimatorParticleCreater", "boneName": "hand", "particle": "efe/ef740"},
          {"type": "AnimatorParticleCreater", "boneName": "hand", "particle": "efe/ef740"},
          {"type": "AnimatorParametersChanger", "data": [{"ParameterName": "a", "type": 3, "value": -2.7}]},
          {"type": "AnimatorParametersCopy", "copyTargetName": "b", "copyDataBoneName": "a"}]}]}]})"));
  Step(2);
  EXPECT_EQ(model->transform().Find("hand")->children().size(), 1u);
  EXPECT_EQ(model->Get<engine::Animator>()->GetFloat("b"), -2);
}

TEST_F(EffectComponents, ASetterSetsOnlyTheAnimatorItNames) {
  // Both animators have a parameter of the same name, so a setter that reached the wrong one would
  // be noticed. Sitting on the same object as an animator is not enough: the second setter names
  // none and changes nothing.
  const auto model = engine::Instantiate(*TemplateOf(R"({"children": [{"name": "body",
      "components": [{"type": "Animator", "parameters": {"i": "int"}, "states": [{"name": "Idle"}]}]}],
      "components": [
      {"type": "Animator", "parameters": {"i": "int"}, "states": [{"name": "Idle"}]},
      {"type": "AnimatorParametersSetter", "animator": "body",
       "data": [{"ParameterName": "i", "type": 3, "value": 4}]},
      {"type": "AnimatorParametersSetter",
       "data": [{"ParameterName": "i", "type": 3, "value": 7}]}]})"));
  Step(2);
  EXPECT_EQ(model->transform().Find("body")->object().Get<engine::Animator>()->GetFloat("i"), 4);
  EXPECT_EQ(model->Get<engine::Animator>()->GetFloat("i"), 0) << "it names no animator";
}

// A placed particle is found by its name among the particle systems below the bone, hidden ones
// too; the setter puts its values back whenever it is asked.
TEST_F(EffectComponents, ABonesParticleIsFoundByNameAndASetterCanBeRunAgain) {
  const auto model = engine::Instantiate(*TemplateOf(R"({"children": [{"name": "hand", "children": [
      {"name": "plain"}, {"name": "spark", "active": false, "components": [{"type": "ParticleSystem"}]}]}],
      "components": [{"type": "Animator", "parameters": {"i": "int"}, "states": [{"name": "Idle"}]},
      {"type": "AnimatorParametersSetter",
       "data": [{"ParameterName": "i", "type": 3, "value": 7}]}]})"));
  engine::SceneObject& hand = model->transform().Find("hand")->object();
  EXPECT_EQ(AnimatorMultipleParticleCreater::GetParticle(hand, "spark"),
            &hand.transform().Find("spark")->object());
  EXPECT_EQ(AnimatorMultipleParticleCreater::GetParticle(hand, "plain"), nullptr);
  EXPECT_EQ(AnimatorMultipleParticleCreater::GetParticle(hand, "none"), nullptr);

  Step(2);
  auto& animator = *model->Get<engine::Animator>();
  auto& setter = *model->Get<AnimatorParametersSetter>();
  // Init works on whatever animator is assigned at that moment. With one, it overwrites the 1 with
  // its own 7; with none, it returns without touching the value.
  setter.animator = &animator;
  animator.SetInteger("i", 1);
  setter.Init();
  EXPECT_EQ(animator.GetFloat("i"), 7);
  setter.animator = nullptr;
  animator.SetInteger("i", 1);
  setter.Init();
  EXPECT_EQ(animator.GetFloat("i"), 1);
}

// What each kind of particle state does to the bones it names: the single one serves the first such
// bone and shows its particle for `Off` too, the multiple one serves every such bone.
TEST_F(EffectComponents, ParticleStatesServeTheBonesTheyName) {
  struct Case {
    const char* behaviour;
    int action;
    bool first_hand, second_hand, foot_shown, foot_kept;
  };
  for (const auto& [behaviour, action, first_hand, second_hand, foot_shown, foot_kept] : {
           Case{"AnimatorMultipleParticleCreater", 0, true, true, true, true},
           Case{"AnimatorParticleCreater", 0, true, false, true, true},
           Case{"AnimatorMultipleParticleCreater", 3, false, false, false, true},
           Case{"AnimatorParticleCreater", 3, false, false, true, true},
           Case{"AnimatorMultipleParticleCreater", 2, false, false, true, true},
           Case{"AnimatorMultipleParticleCreater", 1, false, false, true, false},
       }) {
    // Placing, action 0, is tried at the two hands, and the other actions at the foot, which
    // already has a particle of that name. The single behaviour takes bone and particle directly,
    // while the multiple one takes a list of such pairs.
    const bool single = std::string_view(behaviour) == "AnimatorParticleCreater";
    const std::string bones = single && action != 0 ? "foot" : action == 0 ? "hand" : "foot";
    const std::string settings =
        single ? R"("boneName": ")" + bones + R"(", "particle": "efe/ef740")"
               : R"("particle": [{"boneName": ")" + bones + R"(", "particle": "efe/ef740"}])";
    // Where the particle is expected to be shown by the action, it starts hidden, so that the
    // result cannot come from the starting state. The second hand lies below an inactive arm,
    // which tests that hidden bones are served too.
    const auto model = engine::Instantiate(
        *TemplateOf(std::string(R"({"children": [
        {"name": "hand"}, {"name": "arm", "active": false, "children": [{"name": "hand"}]},
        {"name": "foot", "children": [{"name": "ef740", "active": )") +
                    ((action == 3 && single) || action == 2 ? "false" : "true") +
                    R"(, "components": [{"type": "ParticleSystem"}]}]}],
        "components": [{"type": "Animator", "states": [{"name": "Idle", "behaviours": [
            {"type": ")" +
                    behaviour + R"(", "action": )" + std::to_string(action) +
                    R"(, "topCameraUse": 1, )" + settings + "}]}]}]}"));
    Step(2);
    SCOPED_TRACE(std::string(behaviour) + " " + std::to_string(action));
    const std::vector<engine::SceneObject*> hands = [&] {
      std::vector<engine::SceneObject*> found;
      // The search includes inactive objects, or the hand below the hidden arm would be missed. It
      // lists the outer hand first, which is the order that first_hand and second_hand rely on.
      for (engine::SceneObject* each : model->Tree(true))
        if (each->name == "hand") found.push_back(each);
      return found;
    }();
    ASSERT_EQ(hands.size(), 2u);
    for (const auto& [hand, placed] : {std::pair(hands[0], first_hand), {hands[1], second_hand}}) {
      engine::SceneObject* particle = AnimatorMultipleParticleCreater::GetParticle(*hand, "ef740");
      ASSERT_EQ(particle != nullptr, placed);
      if (!particle) continue;
      EXPECT_EQ(hand->transform().children().size(), 1u) << "named without a copy's suffix";
      // With topCameraUse set, the whole placed particle moves to layer 2, not just its top
      // object.
      for (engine::SceneObject* each : particle->Tree(true)) EXPECT_EQ(each->layer, 2);
      EXPECT_NE(particle->Get<SortingGroupUpdater>(), nullptr);
    }
    engine::SceneObject& foot = model->transform().Find("foot")->object();
    engine::SceneObject* kept = AnimatorMultipleParticleCreater::GetParticle(foot, "ef740");
    // Action 1 removes the particle, so foot_shown of that case is never read.
    ASSERT_EQ(kept != nullptr, foot_kept);
    if (kept) {
      EXPECT_EQ(kept->active(), foot_shown);
    }
    engine::Destroy(model);
    Step();
  }
}

// The spawner holds the parts of the copy it sets up: the last of its moves, its delayed sound and
// the parts that act on the actor, which a copy without them leaves empty.
TEST_F(EffectComponents, TheSpawnerHoldsThePartsOfTheCopyItSetsUp) {
  const auto copy = Spawn(R"({"type": "SeWait", "wait": [0]}, {"type": "chr_mov", "mv_dat": []},
      {"type": "ObjStalker"}, {"type": "Move", "moveTime": 1}, {"type": "Move", "moveTime": 2})");
  // The reference stays valid over both spawns because the same spawner serves them. Its members
  // describe the latest copy, so the second spawn has to empty the ones that the first had filled.
  const ParticleScript2& spawner = *game.particleReqObj;
  EXPECT_EQ(spawner.seWait.get(), copy->Get<SeWait>());
  EXPECT_EQ(spawner.chrMov.get(), copy->Get<chr_mov>());
  EXPECT_EQ(spawner.obj_sta.get(), copy->Get<ObjStalker>());
  EXPECT_EQ(spawner.move.get(), copy->GetAllInTree<Move>().back());

  Spawn(R"({"type": "Move", "moveTime": 1})");
  EXPECT_EQ(spawner.chrMov.get(), nullptr);
  EXPECT_EQ(spawner.obj_sta.get(), nullptr);
}

// Components below the top of a copy still serve all of it, and only it, also when the copy is
// put below a battler.
TEST_F(EffectComponents, SortingAndSoundServeTheWholeCopy) {
  app.sys_save[sys::kEffectVolume] = 25;
  // The actor and the part named "back" both have order 150. The sorter must reach its sibling
  // inside the copy and give it a new layer, but must not climb to the parent, whose group keeps
  // "Default".
  actor->Add<engine::SortingGroup>()->sorting_order = 150;
  const auto copy = engine::Instantiate(*TemplateOf(R"({"children": [
      {"name": "sorter", "components": [{"type": "SortEffect"}]},
      {"name": "voice", "components": [{"type": "ParticleSystem", "duration": 9},
                                       {"type": "starSclipt"}]},
      {"name": "back", "components": [{"type": "SortingGroup", "sorting_order": 150},
                                      {"type": "AudioSource", "clip": "se_01"}]}]})"),
                                        &actor->transform());
  Step(2);
  const engine::SceneObject& back = copy->transform().Find("back")->object();
  EXPECT_EQ(back.Get<engine::SortingGroup>()->sorting_layer, "AllTopLayer");
  // The sound belongs to one child and the component that sets its volume to another, so the
  // volume has to be applied across the whole copy.
  EXPECT_FLOAT_EQ(back.Get<engine::AudioSource>()->volume(), 0.12f);
  EXPECT_EQ(actor->Get<engine::SortingGroup>()->sorting_layer, "Default");
}

// The two lists differ in length, and the longer one decides: two light maps and one direction map
// give two entries. The renderer sits in a child and is still given index 0. The scene's list is
// shared, so it has to be emptied when the copy goes.
TEST_F(EffectComponents, LightmapsHoldFromTheStartToTheEnd) {
  const auto copy = engine::Instantiate(*TemplateOf(R"({
      "children": [{"name": "leaf", "components": [{"type": "MeshRenderer"}]}],
      "components": [{"type": "LightmapChanger", "m_dir": [0], "m_light": [0, 0]}]})"));
  Step();
  EXPECT_EQ(engine::SceneAtmosphere().lightmaps.size(), 2u);
  EXPECT_EQ(copy->GetInTree<engine::Renderer>()->lightmap_index, 0);
  engine::Destroy(copy);
  Step();
  EXPECT_TRUE(engine::SceneAtmosphere().lightmaps.empty());
}

TEST_F(EffectComponents, ARepeatedSoundStartsOverAfterInit) {
  const auto copy = Make(R"({"type": "AudioSource", "clip": "se_01"},
      {"type": "SeRepeat", "repeatNum": 2, "waitTime": 0.1, "delayTime": 0.1})");
  auto& repeat = *copy->Get<SeRepeat>();
  // Wait and interval are 0.1 seconds each, or 6 steps, so both sounds are over long before 30
  // steps.
  Step(30);
  EXPECT_TRUE(repeat.completed);
  EXPECT_EQ(repeat.repeatCount, 2);
  // Init clears the count, the completed flag and the elapsed wait. If the old time were kept, the
  // first sound would already come within the next 4 steps instead of around the sixth.
  repeat.Init();
  EXPECT_FALSE(repeat.completed);
  EXPECT_EQ(repeat.repeatCount, 0);
  Step(4);  // the wait counts again from the start
  EXPECT_EQ(repeat.repeatCount, 0);
  Step(4);
  EXPECT_EQ(repeat.repeatCount, 1);
  Step(8);
  EXPECT_EQ(repeat.repeatCount, 2);
  EXPECT_TRUE(repeat.completed);
}

TEST_F(EffectComponents, SlowSpansEndWhenAllHaveCompleted) {
  // An empty list has nothing left to complete, so it counts as ended at once, even before a step.
  const auto none = Make(R"({"type": "SlowEffects", "data": []})");
  EXPECT_TRUE(none->Get<SlowEffects>()->IsEnd());
  const auto two = Make(R"({"type": "SlowEffects", "data": [
      {"waitTime": 0, "slowTime": 0.1, "slowSpeed": 0.5, "curve": [[0, 1]]},
      {"waitTime": 0, "slowTime": 0.2, "slowSpeed": 0.5, "curve": [[0, 1]]}]})");
  auto& spans = *two->Get<SlowEffects>();
  EXPECT_FALSE(spans.IsEnd());
  // Three steps are 0.05 seconds, which is inside both spans; 60 more are well past the longer one
  // of 0.2, and the time scale is back at 1.
  Step(3);
  EXPECT_FALSE(spans.IsEnd());
  Step(60);
  EXPECT_TRUE(spans.IsEnd());
  EXPECT_EQ(engine::TimeScale(), 1);
}

// A finished span leaves the slow motion of another effect alone when it goes.
TEST_F(EffectComponents, AFinishedSpanKeepsAnotherOnesSlowMotion) {
  const auto quick = Make(R"({"type": "SlowEffects", "data": [
      {"waitTime": 0, "slowTime": 0.05, "slowSpeed": 0.5, "curve": [[0, 1]]}]})");
  Step(10);
  ASSERT_TRUE(quick->Get<SlowEffects>()->IsEnd());
  Make(R"({"type": "SlowEffects", "data": [
      {"waitTime": 0, "slowTime": 5, "slowSpeed": 0.25, "curve": [[0, 1]]}]})");
  Step(3);
  ASSERT_FLOAT_EQ(engine::TimeScale(), 0.25f);
  // The first span ended long ago and has already given the time scale back. Were it to reset the
  // scale again on its destruction, the running slow motion of 0.25 would be lost.
  engine::Destroy(quick);
  Step();
  EXPECT_FLOAT_EQ(engine::TimeScale(), 0.25f);
}

TEST_F(EffectComponents, LanguageSettersPickMaterialAndText) {
  const std::string materials =
      R"("JPN": {"shader": "Unlit", "name": "jp"}, "ENG": {"shader": "Unlit", "name": "en"})";
  for (bool japan : {true, false}) {
    // The language has to be set before the copies are made, because the setters choose by it when
    // they start, during the step below.
    game.japan = japan;
    const auto particles = Make(R"({"type": "ParticleSystem", "duration": 9},
        {"type": "ParticleMaterialSetter", )" +
                                materials + "}");
    const auto text = Make(R"({"type": "TextMesh", "text": "x"},
        {"type": "LettraMaterialSetter", )" +
                           materials + R"(},
        {"type": "TextSetter", "JPN": "にほん", "ENG": "english"})");
    Step();
    const char* name = japan ? "jp" : "en";
    EXPECT_EQ(particles->Get<engine::ParticleSystem>()->materials.at(0)->name, name);
    EXPECT_EQ(text->Get<engine::TextMesh>()->materials.at(0)->name, name);
    EXPECT_EQ(text->Get<engine::TextMesh>()->text, japan ? u"にほん" : u"english");

    // Direct calls win over the game's language: each setter switches to the language it is told,
    // in either direction. For SetMaterial and SetText, true stands for Japanese and false for
    // English.
    auto& p = *particles->Get<ParticleMaterialSetter>();
    p.SetENG();
    EXPECT_EQ(particles->Get<engine::ParticleSystem>()->materials.at(0)->name, "en");
    p.SetJPN();
    EXPECT_EQ(particles->Get<engine::ParticleSystem>()->materials.at(0)->name, "jp");
    auto& l = *text->Get<LettraMaterialSetter>();
    l.SetMaterial(!japan);
    EXPECT_EQ(text->Get<engine::TextMesh>()->materials.at(0)->name, japan ? "en" : "jp");
    auto& t = *text->Get<TextSetter>();
    t.SetENG();
    EXPECT_EQ(text->Get<engine::TextMesh>()->text, u"english");
    t.SetJPN();
    EXPECT_EQ(text->Get<engine::TextMesh>()->text, u"にほん");
    t.SetText(false);
    EXPECT_EQ(text->Get<engine::TextMesh>()->text, u"english");
  }
}

// The object has no particle system, text mesh or renderer, and some of the setters also lack the
// entry they are asked for. Each call has to pass without effect, and none may create a renderer
// to put its material on.
TEST_F(EffectComponents, LanguageSettersWithoutTheirTargetDoNothing) {
  const auto bare = Make(R"({"type": "ParticleMaterialSetter", "JPN": {"shader": "Unlit"}},
      {"type": "LettraMaterialSetter"}, {"type": "TextSetter", "JPN": "a"})");
  Step();
  bare->Get<ParticleMaterialSetter>()->SetENG();
  bare->Get<LettraMaterialSetter>()->SetJPN();
  bare->Get<TextSetter>()->SetENG();
  bare->Get<TextSetter>()->SetText(true);
  EXPECT_EQ(bare->Get<engine::Renderer>(), nullptr);
}

TEST_F(EffectComponents, ParticlesStartInABlendOfTwoOpaqueColours) {
  const auto copy = Make(R"({"type": "ParticleSystem", "duration": 9, "loop": true, "rate": 200,
      "lifetime": 5})");
  auto& particles = *copy->Get<engine::ParticleSystem>();
  // The alpha values of 0.2 and 0.5 are dropped: every corner is expected to be fully opaque.
  GradientColorSet(particles, {1, 0, 0, 0.2f}, {0, 0, 1, 0.5f});
  Step(30);
  auto& camera = *engine::CreateObject("eye")->Add<engine::Camera>();
  engine::Mesh scratch;
  const engine::Mesh* mesh = particles.WorldMesh(camera, scratch);
  ASSERT_TRUE(mesh);
  ASSERT_GT(mesh->vertices.size(), 8u);
  float lowest_red = 1, highest_red = 0;
  for (const engine::Vertex& corner : mesh->vertices) {
    EXPECT_FLOAT_EQ(corner.color.a, 1);
    // Pure red blended with pure blue keeps the two shares at a sum of 1, so 0.3 red comes with
    // 0.7 blue. The two bounds after the loop show that the particles are spread over the blend
    // and do not all take one end of it.
    EXPECT_NEAR(corner.color.r + corner.color.b, 1, 1e-4);
    EXPECT_EQ(corner.color.g, 0);
    lowest_red = std::min(lowest_red, corner.color.r);
    highest_red = std::max(highest_red, corner.color.r);
  }
  EXPECT_LT(lowest_red, 0.3f);
  EXPECT_GT(highest_red, 0.7f);
}

// With no wait the first sound still comes only after one interval of 6 steps, so nothing is heard
// after 4 and one sound after 8. A repeat number of 0 is treated as one sound, and the count stays
// at 1 afterwards.
TEST_F(EffectComponents, ARepeatWithoutAWaitFirstSoundsAfterItsIntervalAndAtLeastOnce) {
  const auto copy = Make(R"({"type": "AudioSource", "clip": "se_01"},
      {"type": "SeRepeat", "repeatNum": 0, "waitTime": 0, "delayTime": 0.1})");
  auto& repeat = *copy->Get<SeRepeat>();
  Step(4);
  EXPECT_EQ(repeat.repeatCount, 0);
  EXPECT_FALSE(copy->Get<engine::AudioSource>()->IsPlaying());
  Step(4);
  EXPECT_EQ(repeat.repeatCount, 1);
  EXPECT_TRUE(repeat.completed);
  EXPECT_TRUE(copy->Get<engine::AudioSource>()->IsPlaying());
  Step(30);
  EXPECT_EQ(repeat.repeatCount, 1);
}

// A wait of 0 means no end at all, not an immediate one. The half second of the other copy is 30
// steps, which lie between the checks at 25 and 35.
TEST_F(EffectComponents, AnEndRequestDestroysAfterItsTimeAndNeverWithNone) {
  const auto never = Make(R"({"type": "EfeEndReq", "wait": 0})");
  const auto soon = Make(R"({"type": "EfeEndReq", "wait": 0.5})");
  Step(25);
  EXPECT_TRUE(soon);
  Step(10);
  EXPECT_FALSE(soon);
  Step(100);
  EXPECT_TRUE(never);
}

TEST_F(EffectComponents, MenuParticlesAreResizedOutsideBattles) {
  for (bool battle : {false, true}) {
    // The flag must be set before the copy is made, since the size is read right after it without
    // a step. Outside a battle both ends of the size range are tripled, 1 to 3 and 2 to 6.
    app.battle_flg = battle;
    const auto copy = Make(R"({"type": "ParticleSystem", "size": [1, 2]},
        {"type": "MenuEfeSizeChg", "ChangeScale": 3})");
    const auto size = copy->Get<engine::ParticleSystem>()->start_size;
    EXPECT_FLOAT_EQ(size.low, battle ? 1 : 3);
    EXPECT_FLOAT_EQ(size.high, battle ? 2 : 6);
  }
}

TEST_F(EffectComponents, APlacedMoveStartsAtTheBoneButKeepsItsDepth) {
  // The long wait holds the move at its start. That start becomes the bone's place plus movPos in
  // x and y, so the height is 1 + 2 = 3, while z keeps the 7 from the trigger and ignores the 3.
  const auto copy = Make(R"({"type": "Move", "moveTime": 9, "wait": 9, "trigger": [0, 0, 7]},
      {"type": "parts_pos_mov", "parts_name": "hand", "movPos": [1, 2, 3]})");
  Step();
  const engine::Vec3 trigger = copy->Get<Move>()->trigger;
  EXPECT_EQ(trigger, (engine::Vec3{kSource.x + 1, 3, 7}));
}

TEST_F(EffectComponents, AnOffsetFollowerAddsItsOffsetInTheWorld) {
  // The actor is turned by a quarter so that the two readings of the offset differ: in the bone's
  // own space the 2 would point along x, in the world it stays on z. The follower also writes its
  // place to the trigger, so a waiting move would set out from there.
  actor->transform().SetEuler({0, 90, 0});
  const auto copy =
      Make(R"({"type": "parts_stalkerMov", "parts_name": "hand", "mov_pos": [0, 0, 2]},
      {"type": "Move", "moveTime": 9, "wait": 9})");
  Step();
  EXPECT_TRUE(IsAt(copy, kSource + engine::Vec3{0, 1, 2}));
  EXPECT_EQ(copy->Get<Move>()->trigger, copy->transform().Position());
}

TEST_F(EffectComponents, AGroundShadowKeepsToTheFirstObjectItFollows) {
  const auto shadow = Make(R"({"type": "ObjStalkerXZ", "ofsx": 1, "ofsz": 2})");
  auto& stalker = *shadow->Get<ObjStalkerXZ>();
  Step();
  // With nothing to follow the shadow stays at the origin and does not even take its height above
  // the ground.
  EXPECT_TRUE(IsAt(shadow, {0, 0, 0}));
  actor->transform().SetPosition({3, 5, 8});
  stalker.tag_obj = actor;
  Step();
  // The offsets are added to x and z, 3 + 1 and 8 + 2, while the height is fixed at 0.025 whatever
  // the actor's is.
  EXPECT_TRUE(IsAt(shadow, {4, 0.025f, 10}));
  auto* other = engine::CreateObject("other");
  other->transform().SetPosition({-9, 0, -9});
  // A second object does not replace the first: the shadow goes on to the actor's new place.
  // Clearing tag_obj, however, does stop it, so the actor's last move is not followed.
  stalker.tag_obj = other;
  actor->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(IsAt(shadow, {1, 0.025f, 2}));
  stalker.tag_obj = nullptr;
  actor->transform().SetPosition({5, 0, 5});
  Step();
  EXPECT_TRUE(IsAt(shadow, {1, 0.025f, 2}));
}

TEST_F(EffectComponents, ARandomStartStaysWithinItsBounds) {
  bool moved = false;
  for (int copy_no = 0; copy_no < 20; ++copy_no) {
    const auto copy = Make(R"({"type": "SM_randomPosition", "PositionMaxX": 1,
        "PositionMaxY": 2, "PositionMaxZ": 3})");
    Step();
    const engine::Vec3 at = copy->transform().Position();
    EXPECT_TRUE(std::abs(at.x) <= 1 && std::abs(at.y) <= 2 && std::abs(at.z) <= 3);
    // One copy in the outer half of the z range is enough to show that the start is random at all;
    // with twenty evenly spread tries, missing it is a matter of about one in a million.
    moved = moved || at.z > 1.5f || at.z < -1.5f;
  }
  EXPECT_TRUE(moved);
}

TEST_F(EffectComponents, ADriftMovesFromWhereItWasAndSpinsEveryFrame) {
  const auto tmpl = TemplateOf(R"({"components": [{"type": "Move2", "moveTime": 1,
      "target": [2, 0, 0], "yRot": 2}]})");
  const auto copy = engine::Instantiate(*tmpl);
  // The place is set before the first step because the move takes its start from it. The target is
  // an offset from there: half of the 2 added to 1 gives x 2, where an absolute target would give
  // 1.5.
  copy->transform().local_position = {1, 1, 1};
  Step(30);
  EXPECT_NEAR(copy->transform().local_position.x, 2, 0.05f);
  // The turn is counted per frame and not per second: 30 steps of 2 degrees make 60. It goes on
  // even when a moveTime of 0 keeps the object in place.
  EXPECT_NEAR(copy->transform().Euler().y, 60, 0.01f);
  const auto still = Make(R"({"type": "Move2", "moveTime": 0, "target": [2, 0, 0], "yRot": 3})");
  Step(10);
  EXPECT_TRUE(IsAt(still, {0, 0, 0}));
  EXPECT_NEAR(still->transform().Euler().y, 30, 0.01f);
}

TEST_F(EffectComponents, ADroppedItemShowsAtItsEndForOneFrame) {
  // The negative wait causes no delay: after 15 of the 30 frames the item is halfway, at 3.
  const auto item = Make(R"({"type": "DropItemMove", "wait": -1, "moveTime": 0.5,
      "target": [6, 0, 0]})");
  Step(15);
  EXPECT_NEAR(item->transform().Position().x, 3, 0.15f);
  int frames = 15;
  // The item is tested first because it may vanish during a step, and the limit of 60 ends the
  // loop if it never arrives. The loop stops on the frame where the item stands at its target, and
  // the next step must remove it.
  while (item && item->transform().Position().x < 6 && frames < 60) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(item);
  EXPECT_NEAR(frames, 30, 1);
  Step();
  EXPECT_FALSE(item);
}

// A negative move time would carry the item away from its target for ever: it stays where it
// stands instead, and is gone on the next frame.
TEST_F(EffectComponents, ADroppedItemOfNegativeTimeStaysAndVanishes) {
  const auto item = Make(R"({"type": "DropItemMove", "moveTime": -1, "target": [6, 0, 0]})");
  // The start is moved off the origin so that staying in place can be told from a jump to the
  // origin or to the target.
  item->transform().SetPosition({1, 2, 3});
  Step();
  ASSERT_TRUE(item);
  EXPECT_TRUE(IsAt(item, {1, 2, 3}));
  Step();
  EXPECT_FALSE(item);
}

TEST_F(EffectComponents, AStillMoveStaysAtItsStartAndALookingOneFacesItsWay) {
  // A move time of 0 means no flight, not an instant one: the object is put at its trigger and
  // never reaches the target. The other one flies along x and has to face that way, which is 90
  // degrees from looking along z.
  const auto still = Make(R"({"type": "Move", "moveTime": 0, "trigger": [1, 2, 3],
      "target": [5, 5, 5]})");
  const auto looking = Make(R"({"type": "Move", "moveTime": 1, "lookFlag": true,
      "trigger": [0, 0, 0], "target": [5, 0, 0]})");
  Step(20);
  EXPECT_TRUE(IsAt(still, {1, 2, 3}));
  EXPECT_NEAR(looking->transform().Euler().y, 90, 0.01f);
}

}  // namespace
}  // namespace cathedrion
