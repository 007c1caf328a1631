/*
 * Small object trees are built in the fixture's engine, stepped a known number of times, and then
 * checked for calls made, handles, poses, tweens and sound. Half a second is 30 steps, which is
 * what the step counts rest on. Recorder and Listener report into a variable of the test by
 * reference, so the tests that use them destroy their objects and step once more while that
 * variable still exists.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/input_field.h"
#include "engine/scene/audio.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
#include "engine/system/clock.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SceneTest = cathedrion::EngineTest;

class Recorder : public Component {
 public:
  explicit Recorder(std::string& calls) : calls_(calls) {}
  void Read(const Data& settings) override { calls_ += "read" + settings["mark"].AsString() + " "; }
  void OnCreate() override { calls_ += "create "; }
  void OnStart() override { calls_ += "start "; }
  void OnFrame() override { calls_ += "frame "; }
  void OnLateFrame() override { calls_ += "late "; }
  void BeforeRender() override { calls_ += "render "; }
  void OnPause(bool paused) override { calls_ += paused ? "pause " : "resume "; }
  void OnDestroy() override { calls_ += "destroy "; }

 private:
  std::string& calls_;
};

TEST_F(SceneTest, CallsComponentsInTheirFixedOrder) {
  std::string calls;
  SceneObject* object = CreateObject("a");
  object->Add<Camera>();
  object->Add<Recorder>(calls);
  Step(2);
  // The exchange empties the string, so the later check sees just what follows. Create and start
  // come once, before the first frame.
  EXPECT_EQ(std::exchange(calls, ""), "create start frame late render frame late render ");

  engine_->SetPaused(true);
  engine_->SetPaused(false);
  // An inactive object gets no frame calls and is not found by name, yet it still hears of its
  // destruction.
  object->SetActive(false);
  Step();
  EXPECT_EQ(FindObject("a"), nullptr);
  Destroy(object);
  Step();
  EXPECT_EQ(calls, "pause resume destroy ");
}

TEST_F(SceneTest, HandlesTurnEmptyWithTheWholeTree) {
  const Handle<SceneObject> root = CreateObject("root");
  const Handle<SceneObject> child = CreateObject("child", &root->transform());
  const Handle<Transform> place = &child->transform();
  const Handle<Component> camera = child->Add<Camera>();
  // 0.5 seconds are 30 steps: after 29 the tree is whole, and after 31 each handle into it is
  // empty.
  Destroy(root, 0.5f);
  Step(29);
  EXPECT_TRUE(root && child && place && camera);
  Step(2);
  EXPECT_FALSE(root || child || place || camera);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Transform& parent = CreateObject("parent")->transform();
  parent.local_position = {1, 2, 3};
  parent.local_scale = {2, 2, 2};
  parent.SetLocalEuler({0, 90, 0});
  Transform& child = CreateObject("child")->transform();
  child.local_position = {5, 2, 3};
  child.SetParent(&parent);
  // The offset from the parent is (4, 0, 0). Undoing the turn of 90 degrees makes it (0, 0, 4),
  // and halving for the scale gives (0, 0, 2).
  EXPECT_LT(Distance(child.local_position, {0, 0, 2}), 1e-4);
  EXPECT_LT(Distance(child.Position(), {5, 2, 3}), 1e-4);
  EXPECT_EQ(child.WorldScale(), kUnitScale);
}

// The first part runs at once inside StartTask, on frame 0. NextFrame resumes on frame 1, and half
// a second later is frame 31.
Task NoteFrames(std::vector<int64_t>& frames) {
  frames.push_back(FrameCount());
  co_await NextFrame{};
  frames.push_back(FrameCount());
  co_await WaitSeconds(0.5f);
  frames.push_back(FrameCount());
}

TEST_F(SceneTest, TasksRunOnceAStepUntilTheirOwnerGoes) {
  std::vector<int64_t> whole, cut;
  CreateObject("a")->Add<Component>()->StartTask(NoteFrames(whole));
  SceneObject* doomed = CreateObject("b");
  doomed->Add<Component>()->StartTask(NoteFrames(cut));
  // The object is still there when tasks resume in the next step, hence the 1 in its list, and is
  // gone before the wait ends.
  Destroy(doomed);
  Step(40);
  EXPECT_THAT(whole, ElementsAre(0, 1, 31));
  EXPECT_THAT(cut, ElementsAre(0, 1));
}

TEST_F(SceneTest, ACopyIsReadWholeBeforeAnyOfItIsCreated) {
  std::string calls;
  RegisterComponent<Recorder>("Recorder", calls);
  const Template source("root", *Data::Parse(R"({
    "components": [{"type": "Recorder", "mark": "1"}, {"type": "Unheard"}],
    "children": [{"name": "arm", "position": [1, 0, 0], "components": [{"type": "Recorder", "mark": "2"}]},
                 {"name": "hidden", "active": false, "components": [{"type": "Recorder", "mark": "3"}]}]})"));
  SceneObject* copy = Instantiate(source, {10, 0, 0}, {});
  // The hidden child is read like the rest but not created, as it is inactive, and GetAllInTree
  // leaves it out too.
  EXPECT_EQ(calls, "read1 read2 read3 create create ");
  EXPECT_EQ(copy->transform().Find("arm")->Position(), (Vec3{11, 0, 0}));
  EXPECT_EQ(copy->GetAllInTree<Recorder>().size(), 2);
  EXPECT_THAT(engine_->missing_assets(), ElementsAre("component type Unheard"));
  Destroy(copy);
  Step();
}

// Method gives a closure for the one name it knows and an empty function for others, which is how
// a binding to an unknown method is noticed.
class Listener : public Component {
 public:
  explicit Listener(int& heard) : heard_(heard) {}
  std::function<void()> Method(std::string_view name) override {
    if (name == "Heard") return [this] { ++heard_; };
    return {};
  }

 private:
  int& heard_;
};

// A template binds an event of one component to a method of a component on the copy's root.
TEST_F(SceneTest, ATemplateBindsAnEventToAMethodOnItsRoot) {
  int heard = 0;
  RegisterComponent<Listener>("Listener", heard);
  const Template source("entry", *Data::Parse(R"({
    "components": [{"type": "Listener"}],
    "children": [{"name": "field", "components": [{"type": "InputField",
      "on_end_edit": {"component": "Listener", "method": "Heard"},
      "on_value_changed": {"component": "Listener", "method": "Deaf"}}]}]})"));
  SceneObject* copy = Instantiate(source);
  InputField& field = *copy->GetInTree<InputField>();
  EXPECT_FALSE(field.on_value_changed);
  EXPECT_THAT(engine_->missing_assets(), ElementsAre("method Listener.Deaf on entry"));

  field.Activate();
  field.Deactivate();
  EXPECT_EQ(heard, 1);
  // With its listener gone, the binding stays in the field, and ending an edit has to call
  // nothing.
  Destroy(copy->Get<Listener>());
  Step();
  field.Activate();
  field.Deactivate();
  EXPECT_EQ(heard, 1);
  Destroy(copy);
  Step();
}

TEST_F(SceneTest, TweensFollowScaledTimeAndCanBePaused) {
  SceneObject& object = *CreateObject("a");
  bool ended = false;
  StartPathTween(object, {{1, 1, 0}, {2, 0, 0}},
                 {.seconds = 0.5f, .on_end = [&] { ended = true; }});
  // At half speed the tween of 0.5 seconds takes 60 steps, so 30 reach the first point. The 60
  // paused steps do not count, and 29 + 1 more finish it.
  SetTimeScale(0.5f);
  Step(30);
  EXPECT_LT(Distance(object.transform().Position(), {1, 1, 0}), 1e-3);
  PauseTweens(nullptr);
  Step(60);
  ResumeTweens(&object);
  Step(29);
  EXPECT_FALSE(ended);
  Step();
  EXPECT_TRUE(ended);
  EXPECT_EQ(object.transform().Position(), (Vec3{2, 0, 0}));
  EXPECT_EQ(CountTweens(nullptr), 0);
  // 1 - 2^(-10 * 0.1) = 0.5.
  EXPECT_FLOAT_EQ(Eased(EaseNamed("easeOutExpo"), 0.1f), 0.5f);
  // Penner's in-out back overshoots 1.525 times as far as its in and out forms.
  EXPECT_NEAR(Eased(Ease::kInOutBack, 0.2f), -0.0925557f, 1e-6);
  EXPECT_NEAR(Eased(Ease::kInOutBack, 0.8f), 1.0925557f, 1e-6);
  EXPECT_NEAR(Eased(Ease::kInBack, 0.4f), -0.0993517f, 1e-6);
}

TEST_F(SceneTest, SoundsLastTheirLengthWithNoDevice) {
  AudioSource& source = *CreateObject("a")->Add<AudioSource>();
  source.clip = LoadAudioClip("jin_01");
  ASSERT_TRUE(source.clip);
  const int frames = static_cast<int>(source.clip->length() * kStepsPerSecond);
  ASSERT_GT(frames, 30);
  source.Play();
  // The count is rounded down, so one step less is still within the clip and one step more is past
  // its end.
  Step(frames - 1);
  EXPECT_TRUE(source.IsPlaying());
  Step(2);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Step(2 * frames);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
