/*
 * Drives two title-side screens one control step at a time: each table row puts a state and key
 * bits straight into the shared `app` and `game`, calls the screen's control function once, and
 * compares what it left there. The review screen is checked for its answer, the phase it goes to
 * and the records it keeps, the story settings for cursor, values and sound. Rows of a table share
 * one fixture, so whatever a step may change has to be set again before the next.
 */
#include <gmock/gmock.h>

#include "platform/input/key_ids.h"
#include "platform/sound/sound_ids.h"
#include "shell/title/story_settings.h"
#include "shell/title/title_screen.h"
#include "shell/vocabulary/flags.h"
#include "shell/vocabulary/system_save.h"
#include "shell/vocabulary/variables.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

constexpr int64_t kWriteKey = KeyBit(KEY_DIR_0), kBackKey = KeyBit(KEY_DIR_1);
// Any request other than 0 would do; it has to differ from 0 so that a cleared request can be told
// from one left alone.
constexpr int kWaiting = 9;

class ReviewScreenTest : public GameTest {
 protected:
  // Fields that an answer sets to 0 start at 5 or 7, so the change shows. `bk_gamPha` differs from
  // `gamPha`, which lets a return to the earlier phase be told from staying. The answer, the
  // request and the keys come from each case instead.
  void Reset() {
    app.gamPha = Phase::kReview;
    app.bk_gamPha = Phase::kField;
    app.sftKeyChg = app.sftKeyChg2 = 5;
    app.selSys = 7;
    app.returnIcadeCursor = app.not_flip_cnt = 0;
    app.sys_save[sys::kReviewOpened] = 0;
    app.scr_flg[flag::kReviewOpened] = 0;
    app.scr_hensu[var::kFunctionResult] = 0;
    game.back_draw_cnt = 0;
    game.plyKeepSe = game.plyKeepSeTime = 0;
  }
};

// Taps count only while no cursor key is held; the back key always declines; a script that
// opened the screen from the game gets its answer back.
TEST_F(ReviewScreenTest, EachAnswerLeavesOrStaysAsItShould) {
  struct Case {
    const char* name;
    bool from_title;
    int sel_ask;
    int64_t pressed, released, held;
    int16_t request;
    // What follows.
    int answer;
    bool store, leaves;
    int result, request_after, soft_key;
  };
  const int64_t select = _KEY_DIR_SELECT, back = _KEY_DIR_SOFT1;
  const Case cases[] = {
      {"write from the game", false, 1, 0, kWriteKey, 0, kWaiting, 0, true, true, 1, 0, 0},
      {"decline in the game", false, 0, 0, kBackKey, 0, 0, 1, false, false, 0, 0, 3},
      {"back to a script", false, 0, 0, back, 0, kWaiting, 1, false, false, 1, 0, 5},
      {"write from the title", true, 0, select, 0, 0, kWaiting, 0, true, true, 0, kWaiting, 0},
      {"decline at the title", true, 1, select, 0, 0, 0, 1, false, true, 0, 0, 0},
      {"tap under a held key", false, 1, 0, kWriteKey, _KEY_DIR_DOWN, 0, 1, false, false, 0, 0, 5},
      {"select under a held key", true, 1, select, kWriteKey, select, 0, 1, false, true, 0, 0, 0},
      {"up", false, 0, _KEY_DIR_UP, 0, 0, 0, 1, false, false, 0, 0, 5},
      {"down", false, 1, _KEY_DIR_DOWN, 0, 0, 0, 0, false, false, 0, 0, 5},
      {"nothing", false, 1, 0, 0, 0, kWaiting, 1, false, false, 0, kWaiting, 5},
  };
  for (const Case& test : cases) {
    Reset();
    SCOPED_TRACE(test.name);
    app.title_jump = test.from_title;
    app.selAsk = test.sel_ask;
    app.scr_hensu[var::kFunctionRequest] = test.request;
    app.joyTrg = test.pressed;
    app.joyOldOffTrg = test.released;
    app.joyCnt = test.held;
    app.cptDrw = 0x4000001;
    // The call log grows over the cases, so only growth during this one step counts as opening the
    // store.
    const size_t calls = engine_->device_calls().size();
    menu_review_ctrl(game);
    EXPECT_EQ(app.selAsk, test.answer);
    EXPECT_EQ(engine_->device_calls().size() > calls, test.store);
    EXPECT_EQ(app.gamPha, test.leaves ? Phase::kField : Phase::kReview);
    EXPECT_EQ(app.scr_hensu[var::kFunctionResult], test.result);
    EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], test.request_after);
    EXPECT_EQ(app.sftKeyChg, test.soft_key);
    EXPECT_EQ(app.sys_save[sys::kReviewOpened], test.store ? 1 : 0);
    EXPECT_EQ(app.scr_flg[flag::kReviewOpened], test.store && !test.from_title ? 1 : 0);
    // Writing from the game drops the high bit and keeps the low one, 0x4000001 becoming 1; from
    // the title the value stays whole.
    EXPECT_EQ(app.cptDrw, test.store && !test.from_title ? 1 : 0x4000001);
    if (test.leaves && test.from_title && !test.store) {
      EXPECT_EQ(app.returnIcadeCursor, title_choice::kReview);
      EXPECT_EQ(app.not_flip_cnt, 2);
    }
    // Declining in the game may leave the phase alone, so a decision is also read from the soft
    // keys moving off the 5 of `Reset` or from a script's result. "back to a script" shows by its
    // result of 1 alone.
    const bool decided = test.leaves || test.soft_key != 5 || test.result != 0;
    const bool moved = !decided && (test.pressed & (_KEY_DIR_UP | _KEY_DIR_DOWN));
    EXPECT_EQ(game.plyKeepSe, decided ? sound::kDecide : moved ? sound::kCursor : 0);
    if (test.store) {
      EXPECT_EQ(game.back_draw_cnt, 3);
      EXPECT_EQ(app.sftKeyChg2, 0);
      EXPECT_EQ(app.selSys, 0);
    }
  }
}

// The arrows and left and right change the value of an option row only; up and down wrap round
// the five rows; a tap moves the cursor, and a second tap on its row decides.
using StorySettingsTest = GameTest;

TEST_F(StorySettingsTest, ArrowsChangeOptionRowsAndTheCursorWrapsAndDecides) {
  struct Case {
    const char* name;
    int row;
    int8_t value;
    int64_t pressed, released, repeated;
    int row_after;
    // Belongs to the row the case started on, not to `row_after`: "tap moves" goes from row 0 to
    // row 2 and checks that row 0 still holds 1.
    int8_t value_after;
    int sound;
  };
  const int64_t left = _KEY_DIR_LEFT, right = _KEY_DIR_RIGHT;
  // Options differ in how many values they have: row 0 wraps left from 0 to 1, row 1 goes from 2
  // to 0, and row 2 from 4 to 0.
  const Case cases[] = {
      {"left wraps", 0, 0, 0, 0, left, 0, 1, sound::kCursor},
      {"right wraps", 2, 4, 0, 0, right, 2, 0, sound::kCursor},
      {"left arrow", 3, 1, 0, KeyBit(KEY_DIR_15), 0, 3, 0, sound::kCursor},
      {"right arrow", 1, 2, 0, KeyBit(KEY_DIR_16), 0, 1, 0, sound::kCursor},
      {"left on the decide row", 4, 0, 0, 0, left, 4, 0, 0},
      {"arrow on the decide row", 4, 0, 0, KeyBit(KEY_DIR_16), 0, 4, 0, 0},
      {"up wraps", 0, 0, 0, 0, _KEY_DIR_UP, 4, 0, sound::kCursor},
      {"down wraps", 4, 0, 0, 0, _KEY_DIR_DOWN, 0, 0, sound::kCursor},
      {"tap moves", 0, 1, 0, KeyBit(KEY_DIR_12), 0, 2, 1, sound::kCursor},
      {"second tap decides", 2, 1, 0, KeyBit(KEY_DIR_12), 0, 2, 2, sound::kDecide},
      {"select advances", 1, 2, _KEY_DIR_SELECT, 0, 0, 1, 0, sound::kDecide},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    app.gamPha = Phase::kStorySettings;
    app.startOptionData = {1, 1, 0, 1};
    app.startOptionIdx = test.row;
    // Row 4 decides and has no value; the array holds four entries, so writing there would run
    // past its end.
    if (test.row < 4) app.startOptionData[test.row] = test.value;
    app.joyTrg = test.pressed;
    app.joyOldOffTrg = test.released;
    app.joyCnt = test.repeated;
    game.plyKeepSe = game.plyKeepSeTime = 0;
    start_menu_ctrl(game);
    EXPECT_EQ(app.startOptionIdx, test.row_after);
    if (test.row < 4) {
      EXPECT_EQ(app.startOptionData[test.row], test.value_after);
    } else {
      EXPECT_EQ(app.startOptionData, (std::array<int8_t, 4>{1, 1, 0, 1}));
    }
    EXPECT_EQ(game.plyKeepSe, test.sound);
    EXPECT_EQ(app.gamPha, Phase::kStorySettings);
  }

  app.joyTrg = app.joyCnt = 0;
  // Back arrives together with a tap on a row, and the screen must still be left for the title
  // entry. The soft keys and the returned cursor start above 0 to show that leaving clears them.
  app.joyOldOffTrg = _KEY_DIR_SOFT1 | KeyBit(KEY_DIR_12);
  app.sftKeyChg = 2;
  app.returnIcadeCursor = 3;
  start_menu_ctrl(game);
  EXPECT_EQ(app.gamPha, Phase::kTitleEntry);
  EXPECT_EQ(app.sftKeyChg, 0);
  EXPECT_EQ(app.returnIcadeCursor, 0);
  EXPECT_EQ(game.plyKeepSe, sound::kDecide);
}

}  // namespace
}  // namespace cathedrion
