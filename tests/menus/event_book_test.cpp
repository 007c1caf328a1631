#include <gtest/gtest.h>

#include <string>

#include "data/labyrinth_scripts.h"
#include "labyrinth/events/interpreter.h"
#include "menus/collections/events.h"
#include "menus/collections/hub.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "support/widget_fixture.h"

namespace cathedrion {
namespace {

class EventBook : public WidgetTest {
 protected:
  // A text as it is drawn, without its colour codes.
  static std::u16string Shown(std::u16string_view text) {
    std::u16string shown;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text.substr(i, 2) == u"%C" && i + 3 < text.size() && text[i + 3] == u'%') {
        i += 3;
        continue;
      }
      shown += text[i];
    }
    return shown;
  }

  bool Drawn(std::u16string_view text) {
    return engine_->drawn_text().find(text) != std::u16string::npos;
  }
};

// A seen choice whose outcome has a second line shows it under the first; an unseen choice shows
// question marks and no second line.
TEST_F(EventBook, TheDetailsShowTheSecondOutcomeLineOfASeenChoice) {
  int event = -1, choice = -1;
  for (int e = 0; e < 100 && event < 0; ++e) {
    for (int s = 0; s < GetDungeonEventLength(e); ++s) {
      if (DEVE::eventSclipt[2 * e + 1][2 * s + 1].empty()) continue;
      event = e;
      choice = s;
      break;
    }
  }
  ASSERT_GE(event, 0) << "no outcome with a second line";
  DEventSelectSave(game, event, choice);
  screen = [&] { event_description_draw(game, event, 0, 0); };
  Frames(2);
  EXPECT_TRUE(Drawn(u"選択肢"));
  EXPECT_TRUE(Drawn(u"　⇒" + Shown(GetDungeonEventText2(game, event, choice, 0))));
  EXPECT_TRUE(Drawn(u"　　" + Shown(GetDungeonEventText2(game, event, choice, 1))));
  EXPECT_TRUE(Drawn(GetDungeonEventText(game, event, choice)));
  if (GetDungeonEventLength(event) > 1) {
    EXPECT_TRUE(Drawn(u"　⇒？？？？？？？"));
  }
}

// With the cursor past the rows the details give way to an empty window.
TEST_F(EventBook, ACursorPastTheRowsShowsAnEmptyWindow) {
  set_event_list(game);
  screen = [&] { menu_event_draw(game); };
  for (const bool past : {false, true}) {
    game.scrollData.idx = past ? game.listData.length : 0;
    Frames(2);
    EXPECT_EQ(Drawn(u"表示できる内容がありません。"), past);
    EXPECT_EQ(Drawn(u"選択肢"), !past);
  }
}

// The icon and the texts offered for an event and used by no screen.
TEST(EventBookOffers, TheIconIsTheQuestIconAndTheTextsAreEmpty) {
  for (const int event : {0, 57, 99}) {
    EXPECT_EQ(GetEventIcon(event), 256) << event;
    const auto texts = GetEventZukanText(event);
    EXPECT_TRUE(texts[0].empty() && texts[1].empty()) << event;
  }
}

}  // namespace
}  // namespace cathedrion
