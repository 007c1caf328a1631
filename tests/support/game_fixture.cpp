#include "support/game_fixture.h"

#include "shell/globals.h"
#include "shell/random.h"

namespace cathedrion {

GameTest::GameTest()
    : owned_game_(std::make_unique<gameSystem>()), game(*owned_game_), app(game.gameLibWork) {
  Wk.game_system = &game;
  ResetGeneralChannel(game);
}

GameTest::~GameTest() { Wk = {}; }

}  // namespace cathedrion
