/*
 * Runs the monkey from fixed seeds: a new game must survive it without a throw, and a Failure
 * thrown by a watcher must leave RunMonkey with the seed in its text.
 */
#include "playtest/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(Monkey, DoesNotBreakANewGame) {
  Driver driver({.seed = 1});
  EXPECT_NO_THROW(RunMonkey(driver, 10000, 1));
}

TEST(Monkey, NamesItsSeedInAFailure) {
  Driver driver;
  driver.Watch([&] {
    if (driver.frames() > 100) throw Failure("broken");
  });
  EXPECT_THAT([&] { RunMonkey(driver, 1000, 42); },
              testing::ThrowsMessage<Failure>(testing::ContainsRegex("--seed 42: .*broken")));
}

}  // namespace
}  // namespace playtest
