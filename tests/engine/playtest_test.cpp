/*
 * Scripts and touches drive a whole game through Driver, and the tests compare failure texts,
 * final state and touch positions. A script that fails throws Failure, whose text FailureOf
 * returns. A Driver holds one game, so the test that needs two games makes two drivers in turn.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/system/files.h"
#include "playtest/script.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

// An empty result means that the script ran to its end; an exception other than Failure passes
// through and fails the test.
std::string FailureOf(Driver& driver, std::string_view script) {
  try {
    RunScript(driver, script, "case");
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "";
}

TEST(PlayScript, SaysWhereAndHowItFailed) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"set var 7 -3  # a comment\n\nexpect var 7 -3\nexpect not var 7 >= 0", ""},
      {"set flag 9 2\nexpect flag 9 1", "case:2: expected flag 9 1, found flag 9 2"},
      {"expect var 9000 0", "case:1: there is no var 9000"},
      {"wait soon", "case:1: expected a number, found soon"},
      {"wait 0 0", "case:1: expected the end of the line, found 0"},
      {"expect text \"open", "case:1: a quote is not closed"},
      {"set music 1", "case:1: music cannot be set"},
      {"type abc", "case:1: no text field is being edited"},
      {"dance", "case:1: there is no command dance"},
  };
  // One driver serves all the cases, so what a script sets stays set for those after it.
  Driver driver;
  for (const auto& [script, failure] : cases) EXPECT_EQ(FailureOf(driver, script), failure);

  const std::string loop = driver.data_directory() + "/loop.play";
  // The file includes itself, so just a limit on depth can end the run.
  engine::WriteFile(loop, engine::AsBytes("include loop.play"));
  EXPECT_THAT(FailureOf(driver, "include " + loop), testing::EndsWith("nested too deeply"));
}

// The places at which two arrays differ, with both values, for a failure that says where.
template <typename Array>
std::vector<std::string> Differences(const Array& first, const Array& second) {
  std::vector<std::string> differences;
  for (size_t index = 0; index < first.size(); ++index) {
    if (first[index] != second[index])
      differences.push_back(std::to_string(index) + ": " + std::to_string(first[index]) + " then " +
                            std::to_string(second[index]));
  }
  return differences;
}

TEST(Driver, TwoGamesInOneProcessEndInTheSameState) {
  struct End {
    cathedrion::Variables variables;
    cathedrion::Flags flags;
    cathedrion::SystemSave system;
    std::array<int64_t, 2> random;
    int32_t frame;
    std::string picture;  // the digest of the last frame's picture, in hex
  };
  const auto play = [] {
    Driver driver({.allow_missing_assets = true});
    RunScript(driver, "until phase 7\nwait 120");
    const auto& app = driver.game().gameLibWork;
    // The values are copied out, since the driver and its game are gone once play returns.
    return End{app.scr_hensu,
               app.scr_flg,
               app.sys_save,
               app.srnd_w,
               app.sysTim,
               fmt::format("{:02x}", fmt::join(engine::Md5(engine::CaptureScreen().rgba), ""))};
  };
  const End first = play();
  // The first game has been torn down by now, so state left behind in the process would show as a
  // difference.
  const End second = play();
  EXPECT_THAT(Differences(first.variables, second.variables), testing::IsEmpty());
  EXPECT_THAT(Differences(first.flags, second.flags), testing::IsEmpty());
  EXPECT_THAT(Differences(first.system, second.system), testing::IsEmpty());
  EXPECT_EQ(first.random, second.random);
  EXPECT_EQ(first.frame, second.frame);
  EXPECT_EQ(first.picture, second.picture);
}

TEST(Driver, TouchesLandWhereTheyAreAimedOnAnyScreen) {
  for (const engine::Size screen : {engine::Size{2160, 1080}, {1024, 768}}) {
    Driver driver({.device = {.screen = screen}});
    driver.Step(30);
    driver.TouchDown({300, 200});
    driver.Step();
    const auto& game = driver.game();
    // The wide screen adds 72 on the left, so a touch aimed at x = 300 is read by the game as 372;
    // on 1024 x 768 it stays 300.
    EXPECT_EQ(game.screen_ofx, screen.width == 2160 ? 72 : 0);
    EXPECT_EQ(game.touch_pos_x[0], 300 + game.screen_ofx);
    EXPECT_EQ(game.touch_pos_y[0], 200);
  }
}

}  // namespace
}  // namespace playtest
