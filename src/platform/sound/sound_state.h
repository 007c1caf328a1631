#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct SoundState {
  std::array<std::array<int32_t, 3>, 20> snd_req{};
};

}  // namespace cathedrion
