/*
 * Checks how a message hands control to the game and waits for it. Two tests open a message with a
 * \G command, run frames past it with a tap, and read the request variables; the others call the
 * wait and countdown helpers directly. The wait conditions, the running flag and the hide flag
 * stay in game from call to call until they are reset, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "menus/menu_layers.h"
#include "script/message_fixture.h"
#include "script/messages/game_calls.h"

namespace cathedrion {
namespace {

using GameCallTest = MessageTest;

TEST_F(GameCallTest, ACallBeforeTheEndClosesTheMessageWhenItIsDone) {
  Open(u"%N001%一\\K\n\\G(G=0,P=12,F=3)\\E\n\\5\n別\\E");
  Frames(30);
  TapWindow();
  Frames(30);
  // The request variable is back at 0 once the call is made, and P and F have landed in the
  // monster group and the field.
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], game_call::kRequested);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], 0);
  EXPECT_EQ(app.scr_hensu[var::kMonsterGroup], 12);
  EXPECT_EQ(app.scr_btl_field, 3);
  EXPECT_EQ(app.scr_msg_idx, -1);
  EXPECT_EQ(app.name_win_cod, 999);
  EXPECT_EQ(app.scr_msg_wait, msg_wait::kGame);
  // Plays the game's part: the message waits at kGame until the result says finished.
  app.scr_hensu[var::kFunctionResult] = game_call::kFinished;
  Frames(10);
  EXPECT_FALSE(IsMessageOpen(game));
}

TEST_F(GameCallTest, AGreetingCallKeepsTheNamePlate) {
  Open(u"%N001%一\\K\n\\G(G=5)\\K\n続き\\E");
  Frames(30);
  TapWindow();
  Frames(30);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], game_function::kGreeting);
  EXPECT_EQ(app.name_win_cod, 1);
}

TEST_F(GameCallTest, WaitConditionsAreAddedAndGivenValues) {
  initMessageGameWait(game);
  // A condition word opens a record with its index; the X or V after it fills that record's value.
  setParaMessageGameWait(game, u"FON", 12);
  setParaMessageGameWait(game, u"X", 5);
  setParaMessageGameWait(game, u"HEQ", 300);
  setParaMessageGameWait(game, u"V", 7);
  EXPECT_EQ(game.messageGameWaitParaCnt, 2);
  EXPECT_EQ(game.messageGameWaitPara[0].cmd, u"FON");
  EXPECT_EQ(game.messageGameWaitPara[0].idx, 12);
  EXPECT_EQ(game.messageGameWaitPara[0].dat, 5);
  EXPECT_EQ(game.messageGameWaitPara[1].cmd, u"HEQ");
  EXPECT_EQ(game.messageGameWaitPara[1].idx, 300);
  EXPECT_EQ(game.messageGameWaitPara[1].dat, 7);
  for (const char16_t* word : {u"FOF", u"FEQ", u"FDE", u"FSE", u"HNE", u"HDE", u"HSE"}) {
    initMessageGameWait(game);
    setParaMessageGameWait(game, word, 4);
    EXPECT_EQ(game.messageGameWaitParaCnt, 1) << std::u16string(word).size();
    EXPECT_EQ(game.messageGameWaitPara[0].idx, 4);
  }
  // Beyond the record: a third condition and a value before any condition change nothing.
  initMessageGameWait(game);
  setParaMessageGameWait(game, u"V", 9);
  setParaMessageGameWait(game, u"FON", 1);
  setParaMessageGameWait(game, u"FON", 2);
  setParaMessageGameWait(game, u"FON", 3);
  EXPECT_LE(game.messageGameWaitParaCnt, 2);

  initMessageGameWait(game);
  // WIN adds no record. A 0 asks for a hidden window, which takes effect only while a wait runs.
  setParaMessageGameWait(game, u"WIN", 0);
  EXPECT_TRUE(game.isHideWindowMessageGameWait);
  EXPECT_EQ(game.messageGameWaitParaCnt, 0);
  EXPECT_FALSE(isHideMessageWindow(game)) << "no wait runs";
  game.actMessageGameWait = true;
  EXPECT_TRUE(isHideMessageWindow(game));
  app.cptDrw = 0;
  exitMessageGameWait(game);
  EXPECT_EQ(app.cptDrw & 8, 0) << "a hidden window stays hidden";
  EXPECT_FALSE(game.actMessageGameWait);
  EXPECT_FALSE(game.isHideWindowMessageGameWait);

  setParaMessageGameWait(game, u"WIN", 1);
  EXPECT_FALSE(game.isHideWindowMessageGameWait);
  game.actMessageGameWait = true;
  EXPECT_FALSE(isHideMessageWindow(game));
  exitMessageGameWait(game);
  // Leaving a wait whose window was shown sets bit 8; a second exit changes nothing, since the
  // first has ended the wait.
  EXPECT_EQ(app.cptDrw & 8, 8);
  app.cptDrw = 0;
  exitMessageGameWait(game);
  EXPECT_EQ(app.cptDrw, 0) << "no wait runs";
}

TEST_F(GameCallTest, ACountdownRunsDownToZero) {
  // Runs a frame first, so that there is a frame time above 0 to count with.
  Step();
  const float frame = engine::DeltaTime();
  ASSERT_GT(frame, 0);
  // A timer at or below 0 is done and left as it is. Half a frame would fall to minus half a
  // frame, but stops at 0 and is done at once.
  for (const auto& [start, left, done] : {std::tuple{0.0f, 0.0f, true},
                                          {-1.0f, -1.0f, true},
                                          {1.0f, 1.0f - frame, false},
                                          {frame / 2, 0.0f, true}}) {
    float tim = start;
    EXPECT_EQ(isCompletedCountdownTimer(tim), done) << start;
    EXPECT_FLOAT_EQ(tim, left) << start;
  }
}

}  // namespace
}  // namespace cathedrion
