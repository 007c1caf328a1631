#pragma once

#include <memory>

#include "engine/backend/backend.h"

namespace engine {

// Plays through SDL_mixer. With no sound device it says so once and stays silent.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace engine
