/*
 * Runs an engine on the headless backend and collects its log lines for tests. Complete is called
 * while engine_ is being constructed and uses the folder and both logs, so these must stay
 * declared before it.
 */
#include "support/engine_fixture.h"

namespace cathedrion {

TestEngine::TestEngine(engine::HeadlessOptions options, engine::Settings settings)
    : engine_(Complete(std::move(settings)), engine::MakeHeadlessBackend(options)) {}

engine::Settings TestEngine::Complete(engine::Settings settings) {
  if (settings.data_directory.empty()) settings.data_directory = folder_.path();
  if (settings.install_directory.empty()) settings.install_directory = CATHEDRION_DATA_DIR;
  // The callback keeps this pointer, so the object must stay where it is.
  settings.log = [this](engine::LogLevel level, std::string_view line) {
    log_.emplace_back(line);
    if (level == engine::LogLevel::kError) errors_.emplace_back(line);
  };
  settings.record_drawn_text = true;
  settings.flush_writes = false;
  return settings;
}

void TestEngine::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine_.Step();
}

}  // namespace cathedrion
