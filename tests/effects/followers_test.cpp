/*
 * Checks the components that tie an effect to something else in the scene: a bone of the acting
 * character, the target of an aura, or a point to look at. Character builds a body with a "hand"
 * bone and Acting makes it the character that effects belong to, which has to happen before the
 * effect's first step. The tests then step the engine and compare places, angles and the start
 * point handed to a Move beside the follower.
 */
#include <cmath>
#include <string>

#include "effects/components/followers.h"
#include "effects/components/movers.h"
#include "effects/effect_fixture.h"
#include "engine/graphics/renderer.h"

namespace cathedrion {
namespace {

class Followers : public EffectTest {
 protected:
  // The hand sits 1 above the body, so a follower of a body at (1, 0, 7) belongs at (1, 1, 7).
  engine::SceneObject* Character(const char* name, engine::Vec3 at) {
    auto* body = engine::CreateObject(name);
    engine::CreateObject("hand", &body->transform())->transform().local_position = {0, 1, 0};
    body->transform().SetPosition(at);
    return body;
  }
  void Acting(engine::SceneObject* body) {
    BtlEffectRequestInit(game, body, 0, "", body->transform().Position(), {2, 2, 2});
  }
};

// The bone is looked up once and kept, so a change of the acting character alone does not move the
// effect. Either data_init or StalkerTransSet brings a new search on the next step. The second
// body is turned by 90 degrees to show that the follower takes the bone's turn as well as its
// place.
TEST_F(Followers, ATurningFollowerLooksForItsBoneAgainWhenAsked) {
  auto* first = Character("first", {1, 0, 7});
  auto* second = Character("second", {-3, 0, 5});
  second->transform().SetEuler({0, 90, 0});
  Acting(first);
  const auto copy = Make(R"({"type": "parts_stalker2", "parts_name": "hand"})");
  Step();
  EXPECT_TRUE(IsAt(copy, {1, 1, 7}));
  Acting(second);
  Step();
  EXPECT_TRUE(IsAt(copy, {1, 1, 7}));
  copy->Get<parts_stalker2>()->data_init();
  Step();
  EXPECT_TRUE(IsAt(copy, {-3, 1, 5}));
  EXPECT_NEAR(copy->transform().Euler().y, 90, 0.01f);
  Acting(first);
  copy->Get<parts_stalker2>()->StalkerTransSet();
  Step();
  EXPECT_TRUE(IsAt(copy, {1, 1, 7}));
}

// A turning follower with a character but no bone does nothing; with no character it still feeds
// its move with its own position.
TEST_F(Followers, ATurningFollowerWithoutItsBone) {
  auto* body = Character("body", {1, 0, 7});
  Acting(body);
  // No bone is called "tail", so the search fails. The trigger of (5, 5, 5) is a marker: it
  // survives if the follower writes nothing to the move.
  const auto lost = Make(R"({"type": "parts_stalker2", "parts_name": "tail"},
      {"type": "Move", "moveTime": 9, "wait": 9})");
  auto& lost_move = *lost->Get<Move>();
  lost_move.trigger = {5, 5, 5};
  Step(2);
  EXPECT_EQ(lost_move.trigger.x, 5);

  game.now_act_ply_obj = nullptr;
  const auto alone = Make(R"({"type": "parts_stalker2", "parts_name": "hand"},
      {"type": "Move", "moveTime": 9, "wait": 9})");
  alone->transform().SetPosition({2, 3, 4});
  alone->Get<Move>()->trigger = {5, 5, 5};
  Step();
  EXPECT_TRUE(Distance(alone->Get<Move>()->trigger, alone->transform().Position()) < 0.01f);
}

// Once the character it found has gone, its bone is gone too, and a bone follower does nothing:
// its move keeps the start it last fed.
TEST_F(Followers, ABoneFollowerOutlivingItsCharacterLeavesItsMoveAlone) {
  for (const char* type :
       {"parts_stalker", "parts_stalker2", "parts_stalkerMov", "parts_stalkerPosLock"}) {
    auto* body = Character("body", {1, 0, 7});
    Acting(body);
    const auto copy = Make(R"({"type": ")" + std::string(type) + R"(", "parts_name": "hand"},
        {"type": "Move", "moveTime": 9, "wait": 9})");
    Step();
    EXPECT_TRUE(IsAt(copy, {1, 1, 7})) << type;
    engine::Destroy(body);
    // This step lets the destruction take effect before the marker values are set, so that a
    // change seen afterwards can come from the orphaned follower alone.
    Step();
    copy->transform().SetPosition({2, 3, 4});
    copy->Get<Move>()->trigger = {5, 5, 5};
    Step();
    EXPECT_EQ(copy->Get<Move>()->trigger.x, 5) << type;
    EXPECT_TRUE(IsAt(copy, {2, 3, 4})) << type;
  }
}

// The objects count as body 0, its hand 1, arm 2 and the arm's hand 3. Skipping 0 or 1 still finds
// the first hand at height 1, skipping 2 or 3 finds the second at height 2, and skipping 4 leaves
// nothing. The body is turned by 45 degrees, yet the effect must end with a world yaw of 0
// although it is now a child of the bone.
TEST_F(Followers, AChildOfTheBoneSkipsTheFirstObjectsOfTheCharacter) {
  auto* body = Character("body", {1, 0, 7});
  auto* arm = engine::CreateObject("arm", &body->transform());
  engine::CreateObject("hand", &arm->transform())->transform().local_position = {0, 2, 0};
  body->transform().SetEuler({0, 45, 0});
  Acting(body);
  struct Case {
    int skip;
    float y;
  };
  for (const auto& [skip, y] : {Case{0, 1}, {1, 1}, {2, 2}, {3, 2}}) {
    const auto copy = Make(R"({"type": "parts_in_effect", "parts_name": "hand", "chkBoneNo": )" +
                           std::to_string(skip) + "}");
    Step();
    EXPECT_TRUE(IsAt(copy, {1, y, 7})) << skip;
    EXPECT_EQ(copy->transform().local_position, engine::Vec3{}) << skip;
    EXPECT_NEAR(copy->transform().Euler().y, 0, 0.01f) << skip;
    // The copy hangs below the character now, so leaving it there would add an object to the next
    // case's search.
    engine::Destroy(copy);
    Step();
  }
  // With no bone the effect keeps the place, turn and size that the spawner gave it.
  const auto none = Make(R"({"type": "parts_in_effect", "parts_name": "hand", "chkBoneNo": 4})");
  none->transform().SetPosition({3, 4, 5});
  none->transform().SetEuler({0, 30, 0});
  none->transform().local_scale = {2, 2, 2};
  Step();
  EXPECT_EQ(none->transform().parent(), nullptr);
  EXPECT_TRUE(IsAt(none, {3, 4, 5}));
  EXPECT_NEAR(none->transform().Euler().y, 30, 0.01f);
  EXPECT_EQ(none->transform().local_scale, (engine::Vec3{2, 2, 2}));
}

TEST_F(Followers, AnAuraTakesItsTargetsPlaceAndLayerOntoItsDefaultGroups) {
  auto* model = engine::CreateObject("model");
  model->transform().SetPosition({3, 0, 6});
  auto* model_group = model->Add<engine::SortingGroup>();
  model_group->sorting_layer = "TopLayer";
  const auto aura = engine::Instantiate(*TemplateOf(R"({
      "components": [{"type": "FollowAura"}],
      "children": [
        {"name": "a", "components": [{"type": "SortingGroup"}]},
        {"name": "b", "components": [{"type": "SortingGroup", "sorting_layer": "AllLowLayer"}]}]})"));
  const auto layer_of = [&](const char* child) {
    return aura->transform().Find(child)->object().Get<engine::SortingGroup>()->sorting_layer;
  };
  Step();
  EXPECT_TRUE(IsAt(aura, {0, 0, 0}));  // nothing before it has a target
  // The layer is copied inside SetTarget, before a step has run. Group "b" names its own layer and
  // keeps it.
  aura->Get<FollowAura>()->SetTarget(model->transform());
  EXPECT_EQ(layer_of("a"), "TopLayer");
  EXPECT_EQ(layer_of("b"), "AllLowLayer");
  Step();
  EXPECT_TRUE(IsAt(aura, {3, 0, 6}));
  // Group "a" no longer has the default layer here, so the aura has to remember which groups it
  // took over instead of testing for the default again.
  model_group->sorting_layer = "AllTopLayer";
  model->transform().SetPosition({1, 1, 1});
  Step();
  EXPECT_TRUE(IsAt(aura, {1, 1, 1}));
  EXPECT_EQ(layer_of("a"), "AllTopLayer");
  EXPECT_EQ(layer_of("b"), "AllLowLayer");

  // A target without a SortingGroup is not followed, so the aura stays at the origin.
  auto* bare = engine::CreateObject("bare");
  bare->transform().SetPosition({7, 7, 7});
  const auto other =
      engine::Instantiate(*TemplateOf(R"({"components": [{"type": "FollowAura"}]})"));
  other->Get<FollowAura>()->SetTarget(bare->transform());
  Step();
  EXPECT_TRUE(IsAt(other, {0, 0, 0}));
}

// From the origin, a point on the x axis lies at yaw 90, and fast_angle is added to that: 90 + 30
// = 120. Three steps show that the angle is not added again each frame, which would give 180.
TEST_F(Followers, ALookFacesItsPointOrAFixedAngleBeside) {
  struct Case {
    float fast_angle, yaw;
  };
  for (const auto& [fast_angle, yaw] : {Case{0, 90}, {30, 120}, {-30, 60}}) {
    const auto copy = Make(R"({"type": "LookAt", "trigger": [5, 0, 0], "fast_angle": )" +
                           std::to_string(fast_angle) + "}");
    Step(3);
    EXPECT_NEAR(copy->transform().Euler().y, yaw, 0.01f) << fast_angle;
  }
}

}  // namespace
}  // namespace cathedrion
