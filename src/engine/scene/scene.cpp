/*
 * Owns the objects of a scene and drives their components through each step. RunFrame starts new
 * components, calls OnFrame and steps the tasks; FinishFrame animates, removes what was destroyed
 * and prepares a pass for each running camera. Attaching, activating, enabling and destroying all
 * end in Refresh, which compares the state a component should have with `running_` and calls back
 * only on a change. Destroying takes two stages: a request is queued, and RemoveDestroyed later
 * marks what is due and then frees it.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/runtime.h"
#include "engine/system/clock.h"

// Callbacks add objects and components while the lists are walked, so the walks go by index.
// Nothing is ever removed during one: that waits for FreeMarked.
namespace engine {

SceneObject* Scene::Create(std::string_view name) {
  SceneObject* object = objects_.emplace_back(new SceneObject).get();
  object->name = name;
  return object;
}

SceneObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->name == name && object->IsActiveInScene()) return object.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAll(std::string_view name, bool include_inactive) const {
  std::vector<SceneObject*> found;
  for (const auto& object : objects_) {
    if (object->name == name && !object->destroyed_ &&
        (include_inactive || object->IsActiveInScene()))
      found.push_back(object.get());
  }
  return found;
}

Component* Scene::Attach(SceneObject& object, std::unique_ptr<Component> owned) {
  Component* component = object.components_.emplace_back(std::move(owned)).get();
  component->object_ = &object;
  // A component added to an object that is already marked, say from an OnDestroy, takes over the
  // mark: it is never created, and is freed along with the object.
  component->destroyed_ = object.destroyed_;
  components_.push_back(component);
  if (auto* renderer = dynamic_cast<Renderer*>(component)) renderers_.push_back(renderer);
  if (auto* camera = dynamic_cast<Camera*>(component)) cameras_.push_back(camera);
  if (auto* light = dynamic_cast<Light*>(component)) lights_.push_back(light);
  Refresh(*component);
  return component;
}

void Scene::SetActive(SceneObject& object, bool active) {
  if (std::exchange(object.active_, active) != active) Refresh(object);
}

void Scene::SetEnabled(Component& component, bool enabled) {
  if (std::exchange(component.enabled_, enabled) != enabled && component.object_)
    Refresh(component);
}

void Scene::Refresh(SceneObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
  const std::vector<Transform*>& children = object.transform_.children_;
  for (size_t i = 0; i < children.size(); ++i) Refresh(children[i]->object());
}

void Scene::Refresh(Component& component) {
  const auto is_live = [&] {
    return !component.destroyed_ && component.object_->IsActiveInScene();
  };
  if (!is_live()) {
    // Only destruction or an inactive object stops the tasks; those of a component that is merely
    // disabled run on.
    component.StopTasks();
  } else if (!std::exchange(component.created_, true)) {
    component.OnCreate();
  }

  // Asked afresh, since OnCreate may have switched the component or its object off. If a nested
  // Refresh has dealt with that already, `running_` agrees and nothing is called twice.
  const bool running = component.enabled_ && is_live();
  if (std::exchange(component.running_, running) == running) return;
  if (running) {
    // OnStart is left to StartNewComponents, and is due only the first time that the component
    // runs.
    any_to_start_ |= !component.started_;
    component.OnEnable();
  } else {
    component.OnDisable();
  }
}

void Scene::StartTask(Component& owner, Task task) {
  // Read before the first step, so that a StopTasks call made during that step outdates this task
  // too.
  const int generation = owner.task_generation_;
  if (task.Step()) return;
  // The frame number keeps StepTasks from stepping the task a second time in the frame that ran
  // its first part.
  tasks_.push_back({&owner, generation, FrameCount(), std::make_unique<Task>(std::move(task))});
}

void Scene::Destroy(SceneObject& object, float delay) {
  // Timed by the game clock: a delay of 2 asked for at second 10 falls due in the first
  // FinishFrame at 12 or later.
  doomed_objects_.push_back({&object, TheRuntime().clock.seconds + delay});
}

void Scene::Destroy(Component& component) { doomed_components_.emplace_back(&component); }

void Scene::RunFrame() {
  StartNewComponents();
  CallStarted(&Component::OnFrame);
  StepTasks();
}

void Scene::FinishFrame() {
  // Whatever OnFrame or the tasks have made gets its OnStart before its first OnAnimate.
  StartNewComponents();
  CallStarted(&Component::OnAnimate);
  CallStarted(&Component::OnLateFrame);
  // Catches what the two callbacks above have made, before the cameras run. Removal comes next, so
  // that no pass is prepared for a destroyed camera.
  StartNewComponents();
  RemoveDestroyed();
  RunCameras();
}

void Scene::SetPaused(bool paused) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->running_) components_[i]->OnFocus(!paused);
    // Checked again, since OnFocus may have stopped the component.
    if (components_[i]->running_) components_[i]->OnPause(paused);
  }
}

void Scene::SetFocused(bool focused) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->running_) components_[i]->OnFocus(focused);
  }
}

void Scene::Clear() {
  tasks_.clear();
  // Everything is marked before anything is freed, so an OnDestroy can still reach other objects.
  // Objects made meanwhile join the end of the list and are marked in turn.
  for (size_t i = 0; i < objects_.size(); ++i) MarkDestroyed(*objects_[i]);
  FreeMarked();
}

void Scene::StartNewComponents() {
  // An OnStart may enable a component that this pass has already gone by; that sets the flag again
  // and brings another pass.
  while (std::exchange(any_to_start_, false)) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (component.running_ && !std::exchange(component.started_, true)) component.OnStart();
    }
  }
}

void Scene::CallStarted(void (Component::*callback)()) {
  // The count is fixed at the start, so components that a callback adds are first called in a
  // later round, after their OnStart.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    if (component.running_ && component.started_) (component.*callback)();
  }
}

void Scene::StepTasks() {
  const auto is_stopped = [](const RunningTask& running) {
    return !running.owner || running.owner->task_generation_ != running.generation;
  };
  for (size_t i = 0; i < tasks_.size(); ++i) {
    // A step may start further tasks and so make the list move its entries. The task itself lives
    // on the heap and stays where it is while it runs.
    if (!is_stopped(tasks_[i]) && tasks_[i].started_frame != FrameCount()) tasks_[i].task->Step();
  }
  std::erase_if(tasks_, [&](const RunningTask& running) {
    return is_stopped(running) || running.task->done();
  });
}

void Scene::RemoveDestroyed() {
  const double now = TheRuntime().clock.seconds;
  bool any_marked = !doomed_components_.empty();
  for (size_t i = 0; i < doomed_components_.size(); ++i) {
    if (Component* component = doomed_components_[i]) MarkDestroyed(*component);
  }
  // A component doomed after this, by an OnDestroy in the loop below, stays queued for the next
  // step.
  doomed_components_.clear();
  for (size_t i = 0; i < doomed_objects_.size(); ++i) {
    SceneObject* object = doomed_objects_[i].object;
    if (!object || doomed_objects_[i].time > now) continue;
    MarkDestroyed(*object);
    any_marked = true;
  }
  if (any_marked) FreeMarked();
  // Entries whose object has just been freed read as null and go; those not yet due stay.
  std::erase_if(doomed_objects_, [](const DoomedObject& doomed) { return !doomed.object; });
}

void Scene::MarkDestroyed(SceneObject& object) {
  if (std::exchange(object.destroyed_, true)) return;
  for (size_t i = 0; i < object.components_.size(); ++i) MarkDestroyed(*object.components_[i]);
  // Walks a copy, since callbacks may move children to another parent and so change the list.
  for (Transform* child : std::vector(object.transform_.children_)) MarkDestroyed(child->object());
}

void Scene::MarkDestroyed(Component& component) {
  if (std::exchange(component.destroyed_, true)) return;
  // With the mark set, this stops the tasks and calls OnDisable if the component was running, so
  // OnDisable comes before OnDestroy.
  Refresh(component);
  if (component.created_) component.OnDestroy();
}

void Scene::FreeMarked() {
  const auto is_marked = [](const auto& pointer) { return pointer->destroyed_; };
  std::erase_if(tasks_, [&](const RunningTask& running) {
    return !running.owner || is_marked(running.owner);
  });
  // These lists hold plain pointers and the test reads through them, so they must be cleared
  // before the objects below free their components.
  std::erase_if(components_, is_marked);
  std::erase_if(renderers_, is_marked);
  std::erase_if(cameras_, is_marked);
  std::erase_if(lights_, is_marked);

  for (const auto& object : objects_) {
    std::erase_if(object->components_, is_marked);
    Transform& transform = object->transform_;
    std::erase_if(transform.children_, [](Transform* child) { return child->object().destroyed_; });
    // A survivor below a marked parent becomes a root. The links are cut while all the objects
    // still exist, because the test reads the parent.
    if (transform.parent_ && transform.parent_->object().destroyed_) transform.parent_ = nullptr;
  }
  std::erase_if(objects_, is_marked);
}

void Scene::RunCameras() {
  camera_order_.clear();
  for (Camera* camera : cameras_) {
    if (!camera->running_) continue;
    // Lowest depth first, and equal depths keep the order of creation: depths 0, -1, 0 run as
    // second, first, third.
    const auto place = std::ranges::upper_bound(camera_order_, camera->depth, {}, &Camera::depth);
    camera_order_.insert(place, camera);
  }
  // Sized before the loop, which holds a reference into the list. It never shrinks here, so
  // `pass_count_` tells how many entries belong to this step.
  if (passes_.size() < camera_order_.size()) passes_.resize(camera_order_.size());

  pass_count_ = 0;
  for (Camera* camera : camera_order_) {
    // The callbacks of an earlier camera may have stopped this one.
    if (!camera->running_) continue;
    const auto call_neighbours = [&components = camera->object().components_](auto callback) {
      for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->running_) callback(*components[i]);
      }
    };
    CameraPass& pass = passes_[pass_count_++];
    pass.camera = camera;
    pass.image_passes.Clear();
    call_neighbours([](Component& component) { component.BeforeRender(); });
    // Taken between the two callbacks, so that what BeforeRender sets counts for this camera and
    // AfterRender can put it back for the next.
    pass.atmosphere = SceneAtmosphere();
    call_neighbours([](Component& component) { component.AfterRender(); });
    call_neighbours([&pass](Component& component) { component.OnImage(pass.image_passes); });
  }
}

}  // namespace engine
