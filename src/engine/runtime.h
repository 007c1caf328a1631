#pragma once

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/backend/backend.h"
#include "engine/engine.h"
#include "engine/graphics/light.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/tween_list.h"
#include "engine/stage/animator.h"
#include "engine/system/clock.h"
#include "engine/system/screen.h"

namespace engine {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct StepClock {
  int64_t frame = 0;
  double seconds = 0;
  float delta = kStepSeconds;
  float scale = 1;
  int target_rate = kStepsPerSecond;
};

struct LoadedAssets {
  ByName<TexturePtr> textures;
  ByName<AudioClipPtr> clips;
  ByName<MaterialPtr> materials;
  ByName<TemplatePtr> templates;
  FontPtr font;
  std::set<std::string> missing;
};

// All the state of one engine; private to the engine layer. Members that hold assets stand after
// the back end, so that they go before it.
struct Runtime {
  Settings settings;
  std::unique_ptr<Backend> backend;

  StepClock clock;
  std::mt19937 random;
  InputFeed input;
  Size resolution;
  int quality_level = kFinestQuality;
  bool paused = false;
  bool focused = true;  // a program in the background has no focus either
  bool quit_requested = false;
  int last_voice = 0;
  std::u16string drawn_text;
  std::vector<std::string> device_calls;

  LoadedAssets assets;
  ByName<ComponentFactory> component_types;
  ByName<StateBehaviourFactory> behaviour_types;
  std::vector<std::string> sorting_layers{"Default"};
  Atmosphere atmosphere;
  TweenList tweens;
  Scene scene;
};

// Null while no engine is alive.
Runtime* RuntimeIfAny();
Runtime& TheRuntime();

}  // namespace engine
