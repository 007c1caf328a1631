#include <gtest/gtest.h>

#include "data/labyrinth_scripts.h"
#include "labyrinth/events/interpreter.h"
#include "menus/collections/hub.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

class StubEventsTest : public LabyrinthTest {};

// The six simple events have a script of one line and a hint list of one empty line, and so no
// choice; no number past them is ever placed.
TEST_F(StubEventsTest, SimpleEventsHaveNoChoicesAndNumbersPastThemAreRefused) {
  const std::u16string_view scripts[] = {u"%BTL(0)%\\E", u"%SHOP%\\E", u"%KAJI%\\E",
                                         u"%TAKA%\\E",   u"%TAKA%\\E", u"%TAKA%\\E"};
  for (int event = 100; event < DEVE::kEventCount; ++event) {
    SCOPED_TRACE(event);
    ASSERT_EQ(DEVE::eventSclipt[2 * event].size(), 1u);
    EXPECT_EQ(DEVE::eventSclipt[2 * event][0], scripts[event - 100]);
    ASSERT_EQ(DEVE::eventSclipt[2 * event + 1].size(), 1u);
    EXPECT_TRUE(DEVE::eventSclipt[2 * event + 1][0].empty());
    EXPECT_EQ(GetDungeonEventLength(event), 0);
  }
  StartRun();
  for (const int event : {DEVE::kEventCount, DEVE::kEventCount + 1, 2 * DEVE::kEventCount})
    EXPECT_FALSE(IsAllowedToPopEvent(game, event)) << event;
}

}  // namespace
}  // namespace cathedrion
