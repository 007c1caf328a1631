#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "shell/pause_resume.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

using SuspensionTest = EngineTest;

// The wait runs ten rounds, a third as long when the frame it waits for was already built.
TEST_F(SuspensionTest, TheRenderWaitIsBoundedAndShorterForABuiltFrame) {
  Suspension suspension;
  const auto waited = [&] {
    const int64_t before = engine::UptimeMilliseconds();
    suspension.drender_wait();
    return engine::UptimeMilliseconds() - before;
  };
  EXPECT_EQ(waited(), 300);
  suspension.AwaitRender();
  EXPECT_EQ(waited(), 100);
  EXPECT_EQ(waited(), 300);
  suspension.AwaitRender();
  suspension.BeforeRender();
  EXPECT_EQ(waited(), 300);
}

}  // namespace
}  // namespace cathedrion
