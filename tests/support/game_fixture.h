#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "shell/game_system.h"
#include "support/engine_fixture.h"

namespace cathedrion {

// A game object after its start-up initialisation, on a headless engine. No frame runs by itself
// and no picture is loaded: the test calls what it is about. Call `game_data_init` for a party.
class GameTest : public EngineTest {
 private:
  std::unique_ptr<gameSystem> owned_game_;

 protected:
  GameTest();
  ~GameTest() override;

  gameSystem& game;
  GameLib& app;
};

}  // namespace cathedrion
