/*
 * Builds, steps and tears down the single Runtime that the engine's free functions reach through
 * `current_runtime`. The constructor publishes the pointer once the runtime is filled in, and Step
 * then drives input, clock, scene and tweens in a fixed order. The destructor withdraws the
 * pointer last.
 */
#include "engine/engine.h"

#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "engine/scene/builtin_components.h"
#include "engine/system/files.h"

namespace engine {
namespace {

Runtime* current_runtime = nullptr;

}  // namespace

Runtime* RuntimeIfAny() { return current_runtime; }

Runtime& TheRuntime() {
  if (!current_runtime) Panic("no engine is running");
  return *current_runtime;
}

Engine::Engine(Settings settings, std::unique_ptr<Backend> backend) {
  if (current_runtime) Panic("only one engine can run at a time");
  // "saves//" becomes "saves", but a lone "/" is kept as the root.
  while (settings.data_directory.size() > 1 && settings.data_directory.ends_with('/')) {
    settings.data_directory.pop_back();
  }
  if (!MakeDirectories(settings.data_directory)) {
    // Nothing is published yet, so another Engine can be tried after this failure.
    throw StartupError("cannot make the data folder: " + LastFileError());
  }

  runtime_ = std::make_unique<Runtime>();
  runtime_->random.seed(settings.random_seed);
  // The seed and the screen size must be read before `settings` and `backend` are moved away
  // below.
  runtime_->resolution = backend->ScreenSize();
  runtime_->settings = std::move(settings);
  runtime_->backend = std::move(backend);
  current_runtime = runtime_.get();
  RegisterBuiltinComponents();
}

Engine::~Engine() {
  // The scene goes while the runtime is whole, and TheRuntime still answers for destructors that
  // call it.
  runtime_->scene.Clear();
  runtime_.reset();
  current_runtime = nullptr;
}

void Engine::Step() {
  Runtime& runtime = *runtime_;
  runtime.backend->BeginStep();
  runtime.input.BeginStep();
  runtime.drawn_text.clear();

  StepClock& clock = runtime.clock;
  ++clock.frame;
  // A scale of 0 stops the seconds, while frames go on counting.
  clock.delta = kStepSeconds * clock.scale;
  clock.seconds += clock.delta;

  runtime.scene.RunFrame();
  runtime.tweens.Step(clock.delta);
  runtime.scene.FinishFrame();
}

void Engine::SetPaused(bool paused) {
  if (runtime_->paused == paused) return;
  runtime_->paused = paused;
  // Pausing takes the focus along and resuming returns it; the scene hears only of the pause.
  runtime_->focused = !paused;
  runtime_->input.ReleaseAll();
  runtime_->scene.SetPaused(paused);
}

void Engine::SetFocused(bool focused) {
  if (runtime_->paused || runtime_->focused == focused) return;
  runtime_->focused = focused;
  runtime_->input.ReleaseAll();
  runtime_->scene.SetFocused(focused);
}

bool Engine::quit_requested() const { return runtime_->quit_requested; }

InputFeed& Engine::input() { return runtime_->input; }

const std::set<std::string>& Engine::missing_assets() const { return runtime_->assets.missing; }

const std::u16string& Engine::drawn_text() const { return runtime_->drawn_text; }

const std::vector<std::string>& Engine::device_calls() const { return runtime_->device_calls; }

}  // namespace engine
