#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"

namespace engine {

// A camera's turn in a step, with what its components asked for.
struct CameraPass {
  Handle<Camera> camera;
  Atmosphere atmosphere;
  ImagePasses image_passes;
};

// Owns the objects and calls their components. Private to the engine layer.
class Scene {
 public:
  SceneObject* Create(std::string_view name);
  SceneObject* Find(std::string_view name) const;
  std::vector<SceneObject*> FindAll(std::string_view name, bool include_inactive) const;
  Component* Attach(SceneObject& object, std::unique_ptr<Component> component);
  void SetActive(SceneObject& object, bool active);
  void SetEnabled(Component& component, bool enabled);
  // Creates, starts or stops the components on and below `object`, after a change above them.
  void Refresh(SceneObject& object);
  void StartTask(Component& owner, Task task);
  void Destroy(SceneObject& object, float delay);
  void Destroy(Component& component);

  // The two halves of a step.
  void RunFrame();
  void FinishFrame();
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Clear();

  // What the last step left to draw.
  std::span<const CameraPass> camera_passes() const { return {passes_.data(), pass_count_}; }
  std::span<Renderer* const> renderers() const { return renderers_; }
  std::span<Light* const> lights() const { return lights_; }

 private:
  struct RunningTask {
    Handle<Component> owner;
    int generation;
    int64_t started_frame;
    std::unique_ptr<Task> task;
  };

  struct DoomedObject {
    Handle<SceneObject> object;
    double time;
  };

  void Refresh(Component& component);
  void StartNewComponents();
  void CallStarted(void (Component::*callback)());
  void StepTasks();
  void RemoveDestroyed();
  void MarkDestroyed(SceneObject& object);
  void MarkDestroyed(Component& component);
  void FreeMarked();
  void RunCameras();

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // these four in the order of their creation
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  bool any_to_start_ = false;

  std::vector<RunningTask> tasks_;
  std::vector<DoomedObject> doomed_objects_;
  std::vector<Handle<Component>> doomed_components_;

  std::vector<Camera*> camera_order_;
  std::vector<CameraPass> passes_;  // reused from step to step
  size_t pass_count_ = 0;
};

}  // namespace engine
