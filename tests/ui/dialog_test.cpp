/*
 * Runs dialogs, paged charts and notification banners frame by frame through simulated taps and
 * keys. Each test puts its per-frame work into the screen callback, then advances it with Frames,
 * Tap or Hit and reads the state left in app and game. The checks cover who owns a frame, when an
 * answer counts, what a save keeps and the order in which banners appear.
 */
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "data/chart_tables.h"
#include "platform/files/save_slots.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_state.h"
#include "playtest/prepared_run.h"
#include "shell/party/new_game.h"
#include "support/widget_fixture.h"
#include "ui/banners.h"
#include "ui/buttons.h"
#include "ui/charts.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

using Dialogs = WidgetTest;

TEST_F(Dialogs, TheSystemDialogOwnsTheFrameUntilConfirmed) {
  int phase_steps = 0;
  app.gamPha = Phase::kOptions;
  screen = [&] {
    // DialogCtrl returns true while the dialog holds the frame, so the phase behind it advances
    // only on false.
    if (!DialogCtrl(game)) ++phase_steps;
  };
  dialog(game, u"持ちきれません。");
  app.diaSubStr = u"二行目";
  Frames(10);
  // This tap is too high to confirm: the phase stays blocked. The later one at y 300 closes the
  // dialog, which also clears the second line.
  Tap(568, 30);
  EXPECT_EQ(phase_steps, 0);

  Tap(568, 300);
  EXPECT_EQ(app.dialogFlg, 0);
  EXPECT_GT(phase_steps, 0);
  EXPECT_TRUE(app.diaSubStr.empty());
}

TEST_F(Dialogs, AQuestionReturnsItsAnswer) {
  constexpr std::array<std::u16string_view, 1> kQuestion = {u"よろしいですか？"};
  constexpr std::array<std::u16string_view, 2> kAnswers = {u"いいえ", u"はい"};
  // Lies outside the answers 0 and 1, so a cancel can't be mistaken for either.
  constexpr int kCancelled = 7;
  std::optional<int> answer;
  // Starts the dialog with its fade-in already over, so the first tap can count.
  app.dialogAniTime = kDialogFadeFrames;
  screen = [&] {
    if (dialog_ctrl(game, tap_key_get(KEY_DIR_2, 2), 2, kCancelled, true, false))
      answer = app.selAsk;
    sel_dialog_draw(game, kQuestion, kAnswers, KEY_DIR_2);
    // Makes the top left corner a cancel key; the tap at (30, 30) uses it.
    sys_key_req(game, KEY_DIR_SOFT1, 0, 0, 60, 60);
  };
  Frames();
  Tap(690, 360);
  EXPECT_EQ(answer, 1);
  Tap(450, 360);
  EXPECT_EQ(answer, 0);
  WakeKeys();
  // The tap before left answer 0 selected. Right moves to 1 and return confirms it.
  Hit(engine::Key::kRight);
  Hit(engine::Key::kReturn);
  EXPECT_EQ(answer, 1);
  Tap(30, 30);
  EXPECT_EQ(answer, kCancelled);
}

TEST_F(Dialogs, TheSystemDialogIgnoresTheSelectKeyWhileItFadesIn) {
  app.gamPha = Phase::kOptions;
  int frames = 0;
  screen = [&] {
    // Select is pressed on every frame, so the dialog closes as soon as it accepts the key. It is
    // still open after all but the last of the fade frames.
    app.joyTrg |= _KEY_DIR_SELECT;
    DialogCtrl(game);
    if (app.dialogFlg != 0) ++frames;
  };
  dialog(game, u"持ちきれません。");
  Frames(kDialogFadeFrames);
  EXPECT_EQ(frames, kDialogFadeFrames - 1);
  EXPECT_EQ(app.dialogFlg, 0);
}

TEST_F(Dialogs, AKeyedAnswerCanCountOneFrameLateAndThenAlwaysSounds) {
  constexpr int64_t kAnswerKeys = _KEY_DIR_2 | _KEY_DIR_3;
  int64_t keys = _KEY_DIR_SELECT;
  std::optional<bool> decided;
  screen = [&] {
    // Hands the key over once; later frames get 0. The answer in the second frame therefore comes
    // from the press remembered from the first.
    app.joyTrg = std::exchange(keys, 0);
    decided = dialog_ctrl(game, kAnswerKeys, 2, 7, false, true);
  };
  app.selAsk = 1;
  Frames();
  EXPECT_EQ(decided, false);
  // Cleared between the frames so that the sound found below must come from the second one.
  game.plyKeepSe = kNoSound;
  game.plyKeepSeTime = 0;
  Frames();
  EXPECT_EQ(decided, true);
  EXPECT_EQ(game.plyKeepSe, sound::kDecide);
  EXPECT_EQ(app.selAsk, 1);
}

TEST_F(Dialogs, AChartShowsOnceAndNotAgainAfterSavingAndLoading) {
  constexpr int kChart = 1;
  constexpr int kSlot = 0;
  game_data_init(game);
  playtest::StandInFirstRoom(game);
  screen = [&] {
    menu_chart_ctrl(game, kChart, false);
    menu_chart_draw(game);
  };
  menu_chart_init(game, kChart);
  app.not_flip_cnt = 0;
  // One tap turns one page, and the tap on the last page closes the chart.
  for (size_t page = 0; page < GDAT::MenuChart[kChart].size(); ++page) {
    Frames(6);
    ASSERT_EQ(app.menu_chart_mode, kChart);
    Tap(568, 300);
  }
  EXPECT_EQ(app.menu_chart_mode, kNoChart);
  EXPECT_EQ(game.menu_ret_cancel_flg, 0);

  game_save(game, 0, kSlot);
  // Emptied before loading, so anything the chart check needs from these variables has to come
  // back from the slot.
  app.scr_hensu = {};
  ASSERT_TRUE(game_load(game, kSlot));
  menu_chart_init(game, kChart);
  EXPECT_EQ(app.menu_chart_mode, kNoChart);
}

// Ten banners wait at most; the one on screen has left its slot, and an eleventh waiting one takes
// the place of the oldest.
TEST_F(Dialogs, BannersShowInTurnAndAnEleventhTakesThePlaceOfTheOldest) {
  std::u16string shown;
  screen = [&] {
    notify_ctrl(game);
    // The wait count is 1 once for each banner, so each title is added a single time.
    if (game.notify_wait == 1) shown += game.notify_draw_tit;
  };
  // All eleven are requested before any frame runs, so none has left the queue when X arrives and
  // 0 is lost.
  for (const char16_t title : std::u16string_view(u"0123456789X"))
    notify_req(game, {&title, 1}, u"", false);
  Frames(12 * 120);
  EXPECT_EQ(shown, u"123456789X");
  EXPECT_EQ(game.notify_pha, banner_step::kIdle);

  shown.clear();
  notify_req(game, u"A", u"", false);
  // Gives A time to reach the screen and free its slot. The ten that follow then all fit, and
  // eleven titles appear.
  Frames(20);
  ASSERT_EQ(game.notify_pha, banner_step::kShow);
  for (const char16_t title : std::u16string_view(u"0123456789"))
    notify_req(game, {&title, 1}, u"", false);
  Frames(12 * 120);
  EXPECT_EQ(shown, u"A0123456789");
  EXPECT_EQ(game.notify_req_cnt, 0);
}

TEST_F(Dialogs, ALockedBannerWaitsForATouch) {
  screen = [&] { notify_ctrl(game); };
  notify_req(game, u"題", u"文", true);
  // Longer than an unlocked banner takes: the test above gets through ten in 1440 frames.
  Frames(200);
  EXPECT_EQ(game.notify_pha, banner_step::kShow);
  Press(100, 300);
  Frames(6);
  EXPECT_EQ(game.notify_pha, banner_step::kIdle);
}

}  // namespace
}  // namespace cathedrion
