#pragma once

#include <cstdint>
#include <memory>

#include "engine/backend/backend.h"

namespace engine {

struct HeadlessOptions {
  Size screen{1136, 640};
  int64_t unix_milliseconds = 1'767'236'400'000;  // 2026-01-01, noon in Japan
  Speaker* speaker = nullptr;  // hears what is played; it must outlive the engine
};

// A back end with no window and no sound, whose clock moves only with steps and sleeps. It starts
// a real renderer, off screen, the first time that the screen is captured.
std::unique_ptr<Backend> MakeHeadlessBackend(HeadlessOptions options = {});

}  // namespace engine
