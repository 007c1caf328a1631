#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/graphics/texture.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The battle's play script, without the lines that write pictures.
std::string BattleScript() {
  std::ifstream file(CATHEDRION_SOURCE_DIR "/tests/play/battle.play");
  std::string script;
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with("shot ")) script += line + '\n';
  }
  return script;
}

// Drawing is game logic: it registers tap areas and ends waits. A game whose every frame is also
// painted by the real renderer must therefore play exactly as one that is never painted.
TEST(SameGame, ABattlePlaysTheSameHeadlessAndThroughOpenGL) {
  const std::string script = BattleScript();
  ASSERT_NE(script.find("drag "), std::string::npos);
  const auto play = [&](bool painted) {
    playtest::Driver driver;
    int paintings = 0;
    if (painted) {
      driver.Watch([&] {
        engine::CaptureScreen();
        ++paintings;
      });
    }
    playtest::RunScript(driver, script, "battle.play");
    const auto& app = driver.game().gameLibWork;
    if (painted) {
      EXPECT_GT(paintings, 1000);
    }
    return std::tuple(app.scr_hensu, app.scr_flg, app.sys_save, app.srnd_w, app.btl_chr_hp,
                      app.btl_ply_mana, driver.frames());
  };
  const auto headless = play(false);
  EXPECT_TRUE(play(true) == headless);
}

}  // namespace
}  // namespace cathedrion
