#include "draw2d/materials.h"
#include "engine/base/text.h"
#include "message_fixture.h"
#include "script/messages/game_calls.h"
#include "script/messages/message_text.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

// Holds the assembler and the reader to each other, over all the dialogue of the game.
class StoryMessageTest : public MessageTest {
 protected:
  // Where the text begins, if a message's header stands at `at`.
  std::optional<int> TextAfterHeader(int at) {
    if (get_byte_code(game, at) != '\\' || !IsAsciiDigit(get_byte_code(game, at + 1))) return {};
    while (IsAsciiDigit(get_byte_code(game, ++at))) {
    }
    return at + 1;
  }

  std::vector<int> LoadMessagesOfMap(int map) {
    app.scr_hensu[var::kMap] = static_cast<int16_t>(map);
    app.scr_data = {};
    LoadMapScript(game);
    const auto area = std::ranges::find_if(app.scr_label,
                                           [&](int at) { return TextAfterHeader(at).has_value(); });
    if (area == app.scr_label.end()) return {};
    app.scr_hensu[var::kMessageArea] = static_cast<int16_t>(*area);
    std::vector<int> starts = {*TextAfterHeader(*area)};
    for (int at = *area; at < kScriptStoreSize && !isScrLabelData(game, at); ++at) {
      if (get_byte_code(game, at) == 0 && TextAfterHeader(at + 1))
        starts.push_back(*TextAfterHeader(at + 1));
    }
    return starts;
  }

  // Plays the part of the player, of the field and of the screens that are called.
  void HurryOn() {
    app.scr_hensu[var::kMessageSkip] = 1;
    app.scr_hensu[var::kFunctionResult] = game_call::kFinished;
    app.MoveChr.fill(-1);
    app.move_chr_cnt = game.scr_move_set = game.m_ViewMoveX = game.m_ViewMoveY = 0;
    if (app.scr_msg_wait == msg_wait::kChoice) app.scr_msg_sel_wait = 1;
    Frames();
  }
};

TEST_F(StoryMessageTest, EveryMessageRunsToItsEndAndClosesItsEvent) {
  int played = 0;
  for (int map = 0; map < kScriptedMapCount; ++map) {
    for (const int start : LoadMessagesOfMap(map)) {
      SCOPED_TRACE(engine::Format("map {0}, address {1}", map, start));
      ResetMessagesForMap(game);
      app.scr_hensu[var::kMap] = static_cast<int16_t>(map);
      app.scr_hensu[var::kEventTarget] = 0;
      app.scr_msg_idx = start;
      for (int frame = 0; frame < 2000 && IsMessageOpen(game); ++frame) {
        HurryOn();
        for (const auto& line : app.a_msg) ASSERT_EQ(line.find_first_of(u"%\\"), line.npos);
      }
      ASSERT_FALSE(IsMessageOpen(game));
      ASSERT_EQ(app.scr_hensu[var::kEventTarget], -1);
      ++played;
    }
  }
  EXPECT_GT(played, 0);
}

// The name of what was picked up stands at the window's margin, as the start of any line does.
TEST_F(StoryMessageTest, APickUpNoticeBeginsAtTheMarginOfTheWindow) {
  constexpr int kPickUpNotice = 9000;
  constexpr int kPointsNotice = 9003;
  const auto first_letter = [&](int message) {
    ResetMessagesForMap(game);
    app.scr_msg_idx = chk_scr_msg(game, app.scr_hensu[var::kMessageArea], message);
    Frames(120);
    float left = kScreenWidth;
    for (const DrawnShape& shape : DrawnShapes(game))
      if (shape.texture == texture_slot::kFontAtlas && shape.y > 500 && shape.y < 600)
        left = std::min(left, shape.x);
    return left;
  };
  LoadMessagesOfMap(3);
  app.code_put_work_str[0] = u"イバラの鞭";  // it begins with the other notice's first letter
  EXPECT_EQ(first_letter(kPickUpNotice), first_letter(kPointsNotice));
}

}  // namespace
}  // namespace cathedrion
