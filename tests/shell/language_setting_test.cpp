#include <gtest/gtest.h>

#include "shell/bootstrap.h"
#include "support/engine_fixture.h"

namespace cathedrion {
namespace {

using LanguageSettingTest = EngineTest;

// A debug write gives way to a language fixed at 2; an ordinary one does not.
TEST_F(LanguageSettingTest, ADebugWriteLeavesAFixedLanguage) {
  const struct {
    int before, mode, deb_out, after;
  } cases[] = {
      {2, 1, 1, 2}, {2, 0, 5, 2}, {2, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 0}, {99, 2, 1, 2},
  };
  for (const auto& [before, mode, deb_out, after] : cases) {
    SCOPED_TRACE(testing::Message() << before << " " << mode << " " << deb_out);
    CHK_GSYS::setLanguage(before, 0);
    ASSERT_EQ(CHK_GSYS::getLanguage(), before);
    CHK_GSYS::setLanguage(mode, deb_out);
    EXPECT_EQ(CHK_GSYS::getLanguage(), after);
  }
}

}  // namespace
}  // namespace cathedrion
