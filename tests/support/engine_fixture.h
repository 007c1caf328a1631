#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless.h"
#include "engine/engine.h"
#include "playtest/temporary_folder.h"

namespace cathedrion {

// A headless engine with an empty scene, the built resources and a data folder of its own.
class TestEngine {
 public:
  // Folders that `settings` leaves empty are filled in.
  explicit TestEngine(engine::HeadlessOptions options = {}, engine::Settings settings = {});

  engine::Engine* operator->() { return &engine_; }
  void Step(int frames = 1);
  // Every line logged so far.
  const std::vector<std::string>& log() const { return log_; }
  // The lines among them that were logged as errors.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  engine::Settings Complete(engine::Settings settings);

  playtest::TemporaryFolder folder_;
  std::vector<std::string> log_;
  std::vector<std::string> errors_;
  engine::Engine engine_;
};

class EngineTest : public testing::Test {
 protected:
  void Step(int frames = 1) { engine_.Step(frames); }

  TestEngine engine_;
};

}  // namespace cathedrion
