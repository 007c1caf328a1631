/*
 * Builds a new scene and game for each test, clearing Wk before and after so that no global state
 * passes between tests.
 */
#include "support/game_fixture.h"

#include "shell/bootstrap.h"
#include "shell/globals.h"
#include "shell/main_component.h"

namespace cathedrion {
namespace {

std::unique_ptr<gameSystem> CreateGameInNewScene() {
  Wk = {};
  BuildScene();
  return CreateGame();
}

}  // namespace

GameTest::GameTest()
    : owned_game_(CreateGameInNewScene()), game(*owned_game_), app(game.gameLibWork) {}

GameTest::~GameTest() { Wk = {}; }

}  // namespace cathedrion
