#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "draw2d/draw_fixture.h"
#include "draw2d/text.h"
#include "platform/input/key_ids.h"
#include "platform/input/keys.h"
#include "shell/frame_overlays.h"
#include "shell/phases/steps.h"
#include "shell/random.h"
#include "shell/screen_parts.h"

namespace cathedrion {
namespace {

// The quit dialog over field play, opened and shown once.
class QuitDialogTest : public DrawTest {
 protected:
  QuitDialogTest() {
    app.gamPha = Phase::kField;
    app.game_end_flg = QuitDialog::kOpening;
    draw_end_dialog(game);
    app.end_y_anime = 500;
    app.end_y_spd = 2;
    app.end_y_jump = false;
  }

  std::array<int64_t, 4> Seed() {
    std::array<int64_t, 4> words{};
    get_seed(game, words);
    return words;
  }

  // Where the glyphs of the button captions stand: the lines below the question.
  std::vector<std::pair<float, float>> CaptionGlyphs() const {
    std::vector<std::pair<float, float>> glyphs;
    for (int request = 0; request < game.req_cnt; ++request) {
      const auto& glyph = game.str_req[request];
      if (glyph.c != 0 && glyph.y > 320 && glyph.y < 380) glyphs.emplace_back(glyph.x, glyph.y);
    }
    return glyphs;
  }
};

// Closing leaves one black frame: the dialog is not drawn and its sheep takes no random number.
TEST_F(QuitDialogTest, TheClosingFrameDrawsNothing) {
  StartFrame();
  const auto seed = Seed();
  app.game_end_flg = QuitDialog::kClosing;
  draw_end_dialog(game);
  EXPECT_EQ(game.req_cnt, 0);
  EXPECT_EQ(Seed(), seed);
  EXPECT_EQ(app.end_y_anime, 500);
}

// The figure starts anywhere across the visible width but its own, an odd display width included.
TEST_F(QuitDialogTest, TheFigureStartsWithinTheVisibleWidth) {
  for (const auto& [width, offset] : {std::pair{1386, 125}, std::pair{1387, 125}}) {
    game.screen_width = width;
    game.screen_ofx = offset;
    for (int trial = 0; trial < 8; ++trial) {
      const auto seed = Seed();
      const int expected = srnd(game) % (2 * offset + 1072);
      set_seed(game, seed);
      app.game_end_flg = QuitDialog::kOpening;
      draw_end_dialog(game);
      EXPECT_EQ(app.end_y_anime, expected) << "width " << width << ", trial " << trial;
    }
  }
}

// Cancelling over the title, by the dialog's button or by the back key, points the pad cursor back
// at the title's choice and leaves the dialog's selection as it was.
TEST_F(QuitDialogTest, CancellingOverTheTitlePointsTheCursorBackAtItsChoice) {
  for (const bool by_back_key : {false, true}) {
    app.gamPha = Phase::kTitle;
    app.selNum = 2;
    app.joyOldOffTrg = 0;
    app.game_end_flg = QuitDialog::kOpening;
    draw_end_dialog(game);
    StartFrame();
    draw_end_dialog(game);
    ASSERT_EQ(game.shared_data._selNum, 1);
    StartFrame();
    if (by_back_key) {
      onKeyEventBack(game, back_source::kDevice);
    } else {
      app.joyOldOffTrg = KeyBit(kFirstButtonKey + 1);
      draw_end_dialog(game);
    }
    EXPECT_EQ(app.game_end_flg, QuitDialog::kClosing) << by_back_key;
    EXPECT_EQ(game.shared_data._selNum, 1) << by_back_key;
    EXPECT_EQ(game.check_dim_key_csr_num, 2) << by_back_key;
    EXPECT_EQ(game.check_dim_key_csr_num_chg_wait, -1) << by_back_key;
  }
}

// A held button sinks onto its shadow, but the captions keep their places.
TEST_F(QuitDialogTest, CaptionsStayPutWhileTheirButtonIsHeld) {
  const auto frame = [&](int64_t held) {
    StartFrame();
    app.joy = held;
    app.joyTrg = 0;
    draw_end_dialog(game);
    return CaptionGlyphs();
  };
  const auto free = frame(0);
  ASSERT_FALSE(free.empty());
  for (const int key : {kFirstButtonKey, kFirstButtonKey + 1}) {
    EXPECT_EQ(frame(KeyBit(key)), free) << key;
    EXPECT_TRUE(IsKeyOshikomi(game, key)) << key;
  }
}

}  // namespace
}  // namespace cathedrion
