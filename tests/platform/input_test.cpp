/*
 * Feeds simulated fingers, pad buttons, stick axes and tilt readings to the input code and checks
 * the key bits, cursor cells and directions that come out. The InputTest helpers queue an event at
 * the engine and then run Frame(), which carries out the input steps in a fixed order around the
 * current screen. Show() sets that screen, whose keys must be requested again in each frame to
 * stay alive, and taps_ gathers the non-zero joyTrg values so that a test can compare a whole
 * sequence. Tests of the hard-key table, the controller options and the tilt sensor also call
 * single functions directly on state they have prepared.
 */
#include <gmock/gmock.h>

#include <functional>
#include <numbers>
#include <vector>

#include "platform/device/services.h"
#include "platform/input/game_pads.h"
#include "platform/input/key_cursor.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "platform/input/tilt.h"
#include "platform/input/touch.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using engine::JoystickButton;
using engine::PadAxis;
using testing::ElementsAre;

class InputTest : public GameTest {
 protected:
  InputTest() {
    // The height is passed before the width.
    sys_key_init(game, kScreenHeight, kScreenWidth);
    icade_btn_data_init(game);
    icade_joy_data_work_set(game);
    app.sys_save[sys::kTapEffect] = 0;
  }

  // The input's share of a frame, round a screen that registers its keys.
  void Frame(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      onTouchEvent(game);
      double_touch_ctrl(game);
      sys_touch_ctrl(game);
      key_ctrl(game);
      // The pad is not read while joy_wait mutes the input.
      if (app.joy_wait == 0) icade_key_ctrl(game);
      // Marks the registered keys before the screen runs. A request from the screen keeps its key,
      // and the pass after the screen releases those still marked, so swapping these steps would
      // drop live keys or keep dead ones.
      sys_key_req(game, kMarkAllKeys, -1, -1, -1, -1);
      key_proc(game);
      screen_();
      sys_key_req(game, kReleaseMarkedKeys, -1, -1, -1, -1);
      sys_key_ctrl_end(game);
      xplay_ctrl(game);
      // Adds at most one entry per frame, with the bits of all keys tapped in that frame combined.
      if (app.joyTrg != 0) taps_.push_back(app.joyTrg);
    }
  }

  void Show(std::function<void()> screen) {
    screen_ = std::move(screen);
    // The screen runs after the touch steps of a frame, so its new keys can first be hit in the
    // frame that follows. Two frames pass here before a test sends any input.
    Frame(2);
  }

  // Free keys from the first, 100 wide and high, as list entries.
  void ShowButtons(std::vector<Pos2Int> corners, int last_tag = key_tag::kListEntry) {
    // Captures the corners and the tag by value, because the stored screen runs in later frames,
    // long after this call has returned.
    Show([=, this] {
      for (int index = 0; index < std::ssize(corners); ++index) {
        // The number and tag must be set before the key they belong to, since the next request
        // takes them.
        sys_key_req_num_tag(game, index,
                            index + 1 == std::ssize(corners) ? last_tag : key_tag::kListEntry);
        sys_key_req(game, KEY_DIR_0 + index, corners[index].x, corners[index].y, 100, 100);
      }
    });
  }

  static engine::Vec2 At(int x, int y) {
    // The engine counts y from the bottom and the tests from the top, so the height is turned
    // round here and the game reports the test's own value again.
    return {static_cast<float>(x), static_cast<float>(kScreenHeight - y)};
  }
  void Down(int x, int y, int finger = 0) {
    engine_->input().PointerDown(finger, At(x, y));
    Frame();
  }
  void Move(int x, int y, int finger = 0) {
    engine_->input().PointerMove(finger, At(x, y));
    Frame();
  }
  void Up(int x, int y, int finger = 0) {
    engine_->input().PointerUp(finger, At(x, y));
    Frame();
  }

  // Holds the axis for three frames and rests it for three, so that pushing the same way twice
  // counts as two separate steps.
  void Push(PadAxis axis, float value) {
    engine_->input().SetPadAxis(axis, value);
    Frame(3);
    engine_->input().SetPadAxis(axis, 0);
    Frame(3);
  }

  void Hit(JoystickButton button) {
    // Press and release both arrive before a frame runs, so the press has to be noticed although
    // the button is already up when it is read.
    engine_->input().SetPadButton(button, true);
    engine_->input().SetPadButton(button, false);
    Frame(6);
  }

  void Back() {
    engine_->input().SetKey(engine::Key::kEscape, true);
    engine_->input().SetKey(engine::Key::kEscape, false);
    Frame(2);
  }

  // An empty screen by default, so that Frame() can run before any Show().
  std::function<void()> screen_ = [] {};
  std::vector<int64_t> taps_;
};

TEST_F(InputTest, ATapIsReportedAtTheLiftAndOnceMoreAFrameLater) {
  ShowButtons({{100, 100}});
  Down(150, 150);
  EXPECT_EQ(app.joyNowTrg, _KEY_DIR_0);
  EXPECT_EQ(game.first_touch_pos_x[0], 150);
  Frame(3);
  // The first-touch position lasts only briefly: it is gone by the third frame, although the
  // finger is still down.
  EXPECT_EQ(game.first_touch_pos_x[0], kNoTouch);
  Up(150, 150);
  // An ordinary key shows in joy together with its tap when the finger lifts. One frame later joy
  // is clear and the bit has moved to joyOldOffTrg, and taps_ proves that joyTrg was not set
  // twice.
  EXPECT_EQ(app.joy & app.joyTrg, _KEY_DIR_0);
  EXPECT_EQ(game.last_touch_pos_y[0], 150);
  Frame();
  EXPECT_EQ(app.joyOldOffTrg, _KEY_DIR_0);
  EXPECT_EQ(app.joy, 0);
  EXPECT_THAT(taps_, ElementsAre(_KEY_DIR_0));
}

// Both events wait in the queue before the first frame. A direction key normally taps at the lift
// of a held finger, so the click must survive even though no frame ever sees the finger resting.
TEST_F(InputTest, AClickWithinOneFrameCountsEvenOnADirectionKey) {
  Show([&] { sys_key_req(game, KEY_DIR_LEFT, 100, 100, 100, 100); });
  engine_->input().PointerDown(0, At(150, 150));
  engine_->input().PointerUp(0, At(150, 150));
  Frame(4);
  EXPECT_THAT(taps_, ElementsAre(_KEY_DIR_LEFT));
}

// The release pass drops only keys that are there: a diagonal that no screen shows must not take
// the bits of a direction held beside it, nor a lone direction those of a diagonal.
TEST_F(InputTest, ADirectionKeyHoldsOverFramesAndTapsAtItsLift) {
  for (const auto& held : {std::pair{KEY_DIR_LEFT, _KEY_DIR_LEFT},
                           {KEY_DIR_UP, _KEY_DIR_UP},
                           {KEY_DIR_DOWN_R, _KEY_DIR_DOWN | _KEY_DIR_RIGHT}}) {
    const int key = held.first;
    const int64_t bits = held.second;
    SCOPED_TRACE(key);
    taps_.clear();
    Show([this, key] { sys_key_req(game, key, 100, 100, 100, 100); });
    Down(150, 150);
    // Holding for 20 frames keeps the bits in joy without adding to taps_; the single entry
    // expected below comes from the lift.
    Frame(20);
    EXPECT_EQ(app.joy, bits);
    Up(150, 150);
    EXPECT_THAT(taps_, ElementsAre(bits));
    Frame();
    EXPECT_EQ(app.joy, 0);
  }
}

TEST_F(InputTest, AFingerThatLeavesItsKeyTapsNothing) {
  ShowButtons({{100, 100}, {201, 100}});
  // The first path slides onto the neighbouring key, which starts at 201, the second onto empty
  // ground, and the third comes back to the first key. Returning does not revive the press.
  for (const auto& path : {std::vector{250}, std::vector{50}, std::vector{50, 150}}) {
    Down(150, 150);
    for (const int x : path) Move(x, 150);
    Up(path.back(), 150);
    Frame(2);
    EXPECT_EQ(app.joy, 0);
  }
  // Here the key vanishes under a resting finger and a key with the same number appears in its
  // place. The lift must not count for the new one; the single check of taps_ at the end covers
  // the paths above too.
  Down(150, 150);
  Show([] {});
  ShowButtons({{100, 100}});
  Up(150, 150);
  EXPECT_THAT(taps_, ElementsAre());
}

// A finger lifted while another rests is released once and not pressed again in the same frame,
// and a finger on the column just left of the screen is tracked and released like any other.
TEST_F(InputTest, EveryLiftedFingerIsReleased) {
  Down(100, 100, 0);
  Down(600, 400, 1);
  Up(100, 100, 0);
  // The slot of the lifted finger is emptied at once, while the count of 1 shows that the second
  // finger is still tracked.
  EXPECT_EQ(game.old_mv_x[0], kNoTouch);
  EXPECT_EQ(game.sys_key_old_cnt, 1);
  Up(600, 400, 1);
  EXPECT_EQ(game.sys_key_old_cnt, 0);

  Down(-1, 300);
  // A coordinate of -1 must not be mistaken for kNoTouch.
  EXPECT_NE(game.old_mv_x[0], kNoTouch);
  Frame(2);
  EXPECT_EQ(game.sys_key_old_cnt, 1);
  Up(-1, 300);
  EXPECT_EQ(game.old_mv_x[0], kNoTouch);
  EXPECT_EQ(game.sys_key_old_cnt, 0);
}

TEST_F(InputTest, KeysGrowToAFingerAndAreClippedAtTheMargin) {
  sys_key_req(game, KEY_DIR_0, 100, 200, 30, 20);
  // Each side grows to at least 40 about the key's centre: a width of 30 gains 5 on the left, a
  // height of 20 gains 10 above.
  EXPECT_EQ(game.sys_button_key[KEY_DIR_0].hit, (RectInt{95, 190, 40, 40}));
  game.screen_ofx = 20;
  sys_key_req(game, KEY_DIR_1, -50, 0, 120, 50);
  // With a margin of 20 the left edge moves from -50 to -20. The 30 cut away is kept in cut.x, and
  // the width falls from 120 to 90 so that the right edge stays at 70.
  EXPECT_EQ(game.sys_button_key[KEY_DIR_1].hit, (RectInt{-20, 0, 90, 50}));
  EXPECT_EQ(game.sys_button_key[KEY_DIR_1].cut.x, 30);
  // These numbers register no key: the finger put down at (520, 520), within their area, sets no
  // bit.
  for (const int outside : {59, 60, 9999}) sys_key_req(game, outside, 500, 500, 50, 50);
  Down(520, 520);
  EXPECT_EQ(app.joy, 0);
}

// Each key that the release pass drops is a request of its own, which takes the pending number.
TEST_F(InputTest, EachKeyTheReleasePassDropsIsARequestOfItsOwn) {
  sys_key_req_num_tag(game, 7, key_tag::kNone);
  sys_key_req(game, kReleaseMarkedKeys, -1, -1, -1, -1);
  // With no key marked, the release pass makes no request, so the number 7 is still pending.
  EXPECT_EQ(game.sys_key_req_num, 7);
  game.sys_req_release_req[KEY_DIR_3] = game.sys_req_release_req[KEY_DIR_5] = true;
  sys_key_req(game, kReleaseMarkedKeys, -1, -1, -1, -1);
  // Keys are dropped in rising order: key 3 uses up the pending 7, which leaves -1 for key 5.
  EXPECT_EQ(game.sys_button_key[KEY_DIR_3].request, 7);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_5].request, -1);
  EXPECT_EQ(game.sys_key_req_num, -1);
}

// The queue numbers its events 0 press, 1 move, 2 release.
TEST_F(InputTest, TheQueueNumbersPressMoveAndRelease) {
  // New events go to the buffer that sys_touch_swap selects at this moment, so the index is noted
  // before they are added.
  const int queue = game.sys_touch_swap;
  onTouchEventSub(game, 0, 10, 10, TouchAction::kPress);
  onTouchEventSub(game, 0, 100, 100, TouchAction::kMove);
  onTouchEventSub(game, 0, 100, 100, TouchAction::kRelease);
  ASSERT_EQ(game.sys_touch_on_cnt[queue], 3);
  std::vector<int> codes;
  for (int event = 0; event < 3; ++event)
    codes.push_back(static_cast<int>(game.sys_touch_on_buff[queue][event].code));
  EXPECT_THAT(codes, ElementsAre(0, 1, 2));
}

TEST_F(InputTest, HeldKeysRepeatAndTheSelectKeyAtItsOwnPace) {
  for (const auto& [key, expected] :
       {std::pair{KEY_DIR_0, std::vector{0, 12, 20, 28, 36}}, {KEY_DIR_SELECT, {0, 33, 36, 39}}}) {
    Show([&, key = key] { sys_key_req(game, key, 100, 100, 100, 100); });
    Down(150, 150);
    std::vector<int> repeats;
    // The frame runs after the check, so frame 0 is the one that Down() has already run.
    for (int frame = 0; frame < 40; ++frame, Frame()) {
      if (app.joyCnt) repeats.push_back(frame);
    }
    Up(150, 150);
    EXPECT_EQ(repeats, expected);
  }
}

TEST_F(InputTest, AKeyPressedWhileMutedGivesNoEdgeAfterwards) {
  ShowButtons({{100, 100}});
  // The mute covers the first four frames from the press. In the fifth the resting finger shows in
  // joy, but the moment of pressing is past, so joyNowTrg stays 0.
  app.joy_wait = 5;
  Down(150, 150);
  Frame(3);
  EXPECT_EQ(app.joy, 0);
  Frame();
  EXPECT_EQ(app.joy, _KEY_DIR_0);
  EXPECT_EQ(app.joyNowTrg, 0);
}

TEST_F(InputTest, TheAnalogPadGivesEightDirectionsAndNoneAtItsCentre) {
  Show(
      [&] { sys_key_req(game, KEY_DIR_MOVE, 100, 100, 200, 200, KEY_DRAW_PROC, KEY_ON_PROC_ANA); });
  struct Case {
    int dx, dy;
    int64_t directions;
  };
  // The pad's centre is (200, 200). An offset of 15 still lies in the dead zone and 30 lies
  // outside it. The bits are 1 up, 8 down, 64 right and 128 left, so up and right together give
  // 65.
  for (const auto [dx, dy, directions] : {Case{0, 0, 0},
                                          {15, 0, 0},
                                          {0, -30, 1},
                                          {30, -30, 65},
                                          {30, 0, 64},
                                          {30, 30, 72},
                                          {0, 30, 8},
                                          {-30, 30, 136},
                                          {-30, 0, 128},
                                          {-30, -30, 129}}) {
    Down(200 + dx, 200 + dy);
    Frame();
    // The mask leaves out bits other than the directions.
    EXPECT_EQ(app.joy & DEF_KEY_MOVE, directions) << dx << ", " << dy;
    Up(200 + dx, 200 + dy);
    EXPECT_EQ(app.joy & DEF_KEY_MOVE, 0);
    Frame();
  }
}

TEST_F(InputTest, PinchesAndDoubleTapsAreRecognised) {
  Down(300, 300);
  Down(500, 300, 1);
  // The fingers start 200 apart. At 240 nothing happens yet; at 260 the first finger's touch is
  // withdrawn, and after the next move the spread is reported.
  Move(540, 300, 1);
  EXPECT_EQ(game.pinch_flg, pinch::kNone);
  Move(560, 300, 1);
  EXPECT_EQ(game.touch_pos_x[0], kNoTouch);
  Move(570, 300, 1);
  EXPECT_EQ(game.pinch_flg, pinch::kSpreading);
  Up(300, 300);
  EXPECT_EQ(game.old_mv_x[0], kNoTouch)
      << "the finger that stays must not press the lifted one again";
  Up(570, 300, 1);

  game.double_touch_chk_flg = 1;
  Down(10, 10);
  Up(10, 10);
  // The second press comes 12 frames after the first lift at the same place and still makes a
  // double tap. The state lasts one frame and then returns to idle.
  Frame(12);
  Down(10, 10);
  EXPECT_EQ(game.double_touch_stat[0], double_tap::kSecondTap);
  Frame();
  EXPECT_EQ(game.double_touch_stat[0], double_tap::kIdle);
}

TEST_F(InputTest, TheBackKeyPressesTheBackLabelOrAsksToQuit) {
  game.back_enable_flg = 1;
  for (const auto& labels :
       {std::array<std::u16string, 2>{u"キャンセル", u""}, {u"メニュー", u"BACK"}}) {
    app.soft_label = labels;
    Frame();
    Back();
  }
  EXPECT_THAT(taps_, ElementsAre(_KEY_DIR_SOFT1, _KEY_DIR_SOFT2));

  // The cancel word on the second label does not count as a way back, so the back key asks to
  // quit. The B button of the pad leaves the quit dialog closed.
  app.soft_label = {u"", u"キャンセル"};
  Hit(JoystickButton::kB);
  EXPECT_EQ(app.game_end_flg, QuitDialog::kClosed);
  Back();
  EXPECT_EQ(app.game_end_flg, QuitDialog::kRequested);
}

TEST_F(InputTest, APadWalksTheGridConfirmsAndYieldsToTouch) {
  // The corner at y = 102 still belongs to the row at 100. The grid thus has three keys in its
  // first row and one in its second.
  ShowButtons({{100, 100}, {400, 102}, {700, 100}, {100, 300}});
  std::vector<int> visited;
  for (const auto& [axis, value] : {std::pair{PadAxis::kDpadX, -1.f},
                                    {PadAxis::kDpadX, 1},
                                    {PadAxis::kStickX, 1},
                                    {PadAxis::kDpadY, -1},
                                    {PadAxis::kStickY, -1},
                                    {PadAxis::kDpadY, 1}}) {
    Push(axis, value);
    visited.push_back(app.selNum);
  }
  // Left from key 0 wraps to key 2, and right wraps back. From key 1 the other row offers only key
  // 3, and with two rows either vertical direction leads across.
  EXPECT_THAT(visited, ElementsAre(2, 0, 1, 3, 0, 3));
  EXPECT_TRUE(IsKeyPad(game));

  taps_.clear();
  app.soft_label[0] = u"戻る";
  // B presses the soft key that carries the back label, while A confirms the key under the cursor,
  // by now key 3.
  Hit(JoystickButton::kB);
  Hit(JoystickButton::kA);
  EXPECT_THAT(taps_, ElementsAre(_KEY_DIR_SOFT1, _KEY_DIR_3));

  // The touch lies away from the keys: touching the screen at all is enough to leave pad mode.
  Down(5, 5);
  Frame(2);
  EXPECT_FALSE(IsKeyPad(game));
}

// The buttons read as released for a moment after a confirm; a direction held meanwhile stays held.
TEST_F(InputTest, AConfirmNeitherRepeatsNorSwallowsADirection) {
  game.icade_btn_on_cnt = 100;
  auto& input = engine_->input();
  // Case 0 holds the direction before the confirm; 1 and 2 press it one and two frames after.
  for (const int direction_after_confirm : {0, 1, 2}) {
    taps_.clear();
    if (direction_after_confirm == 0) {
      input.SetPadAxis(PadAxis::kDpadX, 1);
      Frame(3);
    }
    input.SetPadButton(JoystickButton::kA, true);
    Frame();
    if (direction_after_confirm != 0) {
      // For case 1 this runs no frame, so the direction is read in the frame right after the
      // confirm.
      Frame(direction_after_confirm - 1);
      input.SetPadAxis(PadAxis::kDpadX, 1);
    }
    Frame(4);
    input.SetPadButton(JoystickButton::kA, false);
    Frame(4);
    EXPECT_EQ(app.joy, _KEY_DIR_RIGHT) << direction_after_confirm;
    input.SetPadAxis(PadAxis::kDpadX, 0);
    Frame(3);
    // Each key appears once, in the order of pressing, although both were held over several
    // frames.
    const std::vector<int64_t> expected = direction_after_confirm == 0
                                              ? std::vector{_KEY_DIR_RIGHT, _KEY_DIR_SELECT}
                                              : std::vector{_KEY_DIR_SELECT, _KEY_DIR_RIGHT};
    EXPECT_EQ(taps_, expected) << "direction pressed " << direction_after_confirm
                               << " frames after the confirm (0: before it)";
  }
}

TEST_F(InputTest, WrappingTurnsThePageWhereTheScreenAsks) {
  ShowButtons({{100, 100}, {400, 100}}, key_tag::kPageRight);
  game.icade_btn_on_cnt = 100;
  // The first push merely moves from key 0 to key 1. The second would wrap, and since the last key
  // is tagged kPageRight it is reported as a tap to the right.
  Push(PadAxis::kDpadX, 1);
  EXPECT_THAT(taps_, ElementsAre());
  Push(PadAxis::kDpadX, 1);
  EXPECT_THAT(taps_, ElementsAre(_KEY_DIR_RIGHT));
}

// Leaving the first column for the last is no wrap while the last column holds a key.
TEST_F(InputTest, TheCursorTurnsThePageLeftOnlyPastAGapAtTheRowsEnd) {
  struct Case {
    int keys;
    int column;
    std::vector<int64_t> taps;
  };
  // Ten keys reach column 9, the grid's last, so going there is a plain move. Nine keys end at
  // column 8 and leave a gap behind it, so the same push also taps left.
  for (const auto& [keys, column, taps] :
       {Case{10, 9, {}}, Case{9, 8, {_KEY_DIR_LEFT}}, Case{3, 2, {_KEY_DIR_LEFT}}}) {
    std::vector<Pos2Int> corners;
    for (int index = 0; index < keys; ++index) corners.push_back({index * 100, 100});
    ShowButtons(corners, key_tag::kPageLeft);
    // Each case starts at the first column again, because the previous one left the cursor at the
    // end of its row.
    game.check_dim_key_csr_x = 0;
    game.icade_btn_on_cnt = 100;
    taps_.clear();
    Push(PadAxis::kDpadX, -1);
    EXPECT_EQ(game.check_dim_key_csr_x, column) << keys << " keys";
    EXPECT_EQ(taps_, taps) << keys << " keys";
  }
}

TEST_F(InputTest, TheCursorWaitsForItsKeyAndSurvivesAnOverfullGrid) {
  // The cursor is asked for key 5 while no key is shown, and the request has to last until the
  // keys appear.
  icade_key_csr_set(game, 5);
  Frame(3);
  std::vector<Pos2Int> corners;
  // Keys 0 to 11 run along the top and 12 to 23 down the left side, more than the ten rows and
  // columns that the grid holds. Up from the top wraps to row 9, whose key is 12 + 8 = 20.
  for (int index = 0; index < 12; ++index) corners.push_back({index * 8, 0});
  for (int index = 1; index < 13; ++index) corners.push_back({0, index * 8});
  ShowButtons(corners);
  EXPECT_EQ(check_dim_csr_idx(game), 5);
  Push(PadAxis::kDpadY, 1);
  EXPECT_EQ(app.selNum, 20);
}

TEST_F(InputTest, AssigningAButtonSwapsItWithItsOldSlot) {
  game.mem_path = Binding::get_mem_path();
  constexpr std::array kOnes = {1, 1};
  constexpr std::array kElements = {sys::kPadButtons + pad_slot::kA,
                                    sys::kPadButtons + pad_slot::kB};
  ShowButtons({{100, 100}}, key_tag::kOptionRow);
  // The cursor stands on the row of slot A. Pressing B there gives slot A the value 11 and hands
  // the old 9 to slot B, so no button ends up in two slots.
  engine_->input().SetPadButton(JoystickButton::kB, true);
  Frame();
  icade_opt_chk(game, kOnes, kElements, kOnes);
  EXPECT_EQ(app.sys_save[kElements[0]], 11);
  EXPECT_EQ(app.sys_save[kElements[1]], 9);
}

// Stepping sideways on the controller screen does not wrap round, and stepping onto a row puts the
// cursor on that row's setting, or on its first item for a button assignment.
TEST_F(InputTest, TheControllerScreenCursorStopsAtARowsEndsAndEntersAtItsSetting) {
  const std::vector<Pos2Int> corners = {{100, 100}, {300, 100}, {500, 100}, {100, 300}, {300, 300}};
  Show([&] {
    for (int index = 0; index < std::ssize(corners); ++index) {
      sys_key_req_num_tag(game, index, key_tag::kOptionRow);
      sys_key_req(game, KEY_DIR_0 + index, corners[index].x, corners[index].y, 100, 100);
    }
  });
  // Three items in the first row and two in the second, with key numbers running on: column 1 of
  // the second row is key 3 + 1 = 4.
  constexpr std::array kCounts = {3, 2};
  constexpr std::array kElements = {sys::kPadButtons + pad_slot::kY,
                                    sys::kPadButtons + pad_slot::kX};
  app.sys_save[kElements[1]] = 1;
  struct Case {
    int step, column, row;
    bool assignments;
    int column_after, selected;
  };
  // The column given is the one after the step, which has already wrapped. Column 2 after a step
  // left therefore came from column 0 and is put back there, while column 1 is a true neighbour
  // and stays.
  for (const Case c : {Case{controller_button::kLeft, 2, 0, false, 0, 0},
                       Case{controller_button::kLeft, 1, 0, false, 1, 1},
                       Case{controller_button::kRight, 0, 0, false, 2, 2},
                       Case{controller_button::kRight, 1, 0, false, 1, 1},
                       Case{controller_button::kDown, 0, 1, false, 1, 4},
                       Case{controller_button::kUp, 0, 1, true, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.column << " " << c.row);
    game.icade_btn_num_trg = c.step;
    game.check_dim_key_csr_x = c.column;
    game.check_dim_key_csr_y = c.row;
    // Cleared so that the number found afterwards must come from the call; the step is used up by
    // it as well.
    app.selNum = -1;
    constexpr std::array kAssignmentRows = {1, 1};
    icade_opt_chk(game, kCounts, kElements,
                  c.assignments ? std::span<const int>(kAssignmentRows) : std::span<const int>());
    EXPECT_EQ(game.check_dim_key_csr_x, c.column_after);
    EXPECT_EQ(app.selNum, c.selected);
    EXPECT_EQ(game.icade_btn_num_trg, controller_button::kNone);
  }
}

TEST_F(InputTest, TheHardKeyCursorFollowsLinksAndSkipsRepeats) {
  const auto step = [&](int64_t key) {
    app.joyCnt = key;
    hard_key_ctrl(game, false);
    return app.hard_key_now;
  };
  hard_key_init(game, 12, 0, 2, 0, 0);
  EXPECT_EQ(step(_KEY_DIR_DOWN), 9);
  EXPECT_EQ(step(_KEY_DIR_RIGHT), 9);
  EXPECT_EQ(step(_KEY_DIR_DOWN), 10);
  EXPECT_EQ(step(_KEY_DIR_DOWN), 1);
  hard_key_init(game, 8, 0, 0, 0, 0);
  EXPECT_EQ(step(_KEY_DIR_RIGHT), 6);
  // Table 99 gives -1, the same value that a lookup outside a table returns.
  hard_key_init(game, 99, 0, 0, 0, 0);
  EXPECT_EQ(step(_KEY_DIR_UP), -1);
}

// Looking a cell up resolves it as the cursor would, relative links and party cells included, and
// leaves the cursor where it is. The last two rows are longer than the cursor's width, so a link
// that runs off either end wraps within that width, not within the row.
TEST_F(InputTest, AHardKeyCellIsLookedUpAsTheCursorWouldResolveIt) {
  // The cells 81 and 82 lead one and two to the right, 92 two to the left, and 201 to the cell
  // above.
  app.hard_key_tbl_clone = {{3, 81, 5}, {152, 201, 92}, {7, 82, 9, 10}, {11, 92, 13, 14}};
  app.hard_max_x = 3;
  app.hard_max_y = 4;
  app.hard_key_x = 0;
  app.hard_key_y = 0;
  app.hard_key_now = 3;
  EXPECT_EQ(hard_key_tbl_num_get(game, 1, 0), 5);   // one to the right
  EXPECT_EQ(hard_key_tbl_num_get(game, 2, 1), 2);   // two to the left: member 2
  EXPECT_EQ(hard_key_tbl_num_get(game, 0, 1), 2);   // party member 2
  EXPECT_EQ(hard_key_tbl_num_get(game, 1, 1), 81);  // a followed link stops below 200
  // From column 1 two to the right is 3, which wraps within the width of 3 to column 0 and its 7;
  // the row's own fourth cell, 10, is not used.
  EXPECT_EQ(hard_key_tbl_num_get(game, 1, 2), 7);   // two to the right, wrapping to the first cell
  // From column 1 two to the left is -1, which wraps to column 2 and its 13, not to the 14 at the
  // row's end.
  EXPECT_EQ(hard_key_tbl_num_get(game, 1, 3), 13);  // two to the left, wrapping to the last cell
  EXPECT_EQ(hard_key_tbl_num_get(game, 5, 7), -1);  // outside the table
  EXPECT_EQ(app.hard_key_x, 0);
  EXPECT_EQ(app.hard_key_y, 0);
  EXPECT_EQ(app.hard_key_now, 3);
}

TEST_F(InputTest, TiltCountsFromTheAttitudeAtTheStart) {
  game.sensor_data_in = 1;
  game.sys_now_katamuki = {0, -0.5f, -0.8f};
  // Twelve frames cover the ten-frame wait and the taking of the level, so the resting attitude
  // itself gives no direction.
  Frame(12);
  EXPECT_EQ(game.katamuki_key_work.katamuki_key, 0);
  game.sys_now_katamuki = {0, 0.1f, -1};
  Frame();
  EXPECT_EQ(game.katamuki_key_work.katamuki_key, _KEY_DIR_DOWN);
  // The tilt direction stays in its own work area and is not mixed into joy.
  EXPECT_EQ(app.joy, 0);
}

TEST(Tilt, AnglesAreComparedTheShortestWayRound) {
  const struct {
    int from, to, turn;
  } turns[] = {
      {0, 10, 10}, {10, 0, -10}, {350, 10, 20},  {10, 350, -20},  {0, 180, 180},
      {359, 0, 1}, {0, 359, -1}, {200, 10, 170}, {10, 200, -170},
  };
  for (const auto& [from, to, turn] : turns) {
    EXPECT_EQ(deg_ofs_calc(from, to), turn) << from << " to " << to;
    EXPECT_EQ(abs_deg_ofs_calc(from, to), std::abs(turn)) << from << " to " << to;
  }
  EXPECT_FLOAT_EQ(line_rad_get(1, 1, 2, 2), std::numbers::pi_v<float> / 4);
  EXPECT_FLOAT_EQ(line_rad_get(0, 0, -1, 0), std::numbers::pi_v<float>);
  EXPECT_FLOAT_EQ(line_rad_get(0, 0, 0, -3), -std::numbers::pi_v<float> / 2);
  // Each axis of an even reading lies at atan2(1000, 1000) = 45 degrees, moved on by 180.
  EXPECT_THAT(sys_katamuki_deg_calc({1, 1, 1}), ElementsAre(225, 225, 225));
  EXPECT_THAT(sys_katamuki_deg_calc2({1, 1, 1}), ElementsAre(225, 225, 225));
  EXPECT_THAT(sys_katamuki_deg_calc({0, 0, 0}), ElementsAre(180, 180, 180));
}

TEST(Tilt, TheDeviceIsHeldForPlayWithinEveryAxisBounds) {
  // The bounds are inclusive: the first angle within 90 either side of 0, the second from 295
  // through 0 to 45, the third from 30 to 70.
  const struct {
    TiltAngles angles;
    bool held;
  } holds[] = {
      {{0, 0, 50}, true},   {{90, 0, 50}, true}, {{91, 0, 50}, false}, {{269, 0, 50}, false},
      {{270, 0, 50}, true}, {{0, 0, 29}, false}, {{0, 0, 30}, true},   {{0, 0, 70}, true},
      {{0, 0, 71}, false},  {{0, 45, 50}, true}, {{0, 46, 50}, false}, {{0, 294, 50}, false},
      {{0, 295, 50}, true},
  };
  for (const auto& [angles, held] : holds)
    EXPECT_EQ(chk_sensor_deg(angles), held) << angles[0] << "," << angles[1] << "," << angles[2];
}

TEST_F(InputTest, ATiltRestartTakesANewLevelAfterTenFrames) {
  sys_katamuki_init(game, 0, 9);
  const KATAMUKI_KEY& work = game.katamuki_key_work;
  EXPECT_EQ(work.key_asobix, 0);
  EXPECT_EQ(work.key_asobiy, 9);
  EXPECT_EQ(work.katamuki_key_pos.z, 9999);
  EXPECT_EQ(work.katamuki_key_pos_old.z, 9999);
  EXPECT_EQ(work.katamuki_key_move_spd.z, 0);
  game.sensor_data_in = 1;
  game.sys_katamuki = {1, 2, 3, 0};
  // A level without a wait counts as ready. After the restart, x is 9999 and ten frames are still
  // to pass, so the check reports that a level is needed.
  EXPECT_FALSE(sys_katamui_sensor_init_chk(game));
  sys_katamuki_deg_init(game);
  EXPECT_EQ(game.sensor_data_in, 0);
  EXPECT_EQ(game.sys_katamuki.x, 9999);
  EXPECT_EQ(game.sys_katamuki.init_wait, 10);
  EXPECT_TRUE(sys_katamui_sensor_init_chk(game));
}

// A reading whose x and z angles lie `roll` and `pitch` degrees short of those of `level`.
KATAMUKI TurnedReading(const KATAMUKI& level, int roll, int pitch) {
  const TiltAngles base = sys_katamuki_deg_calc(level);
  KATAMUKI turned = level;
  bool found_roll = false, found_pitch = false;
  // One sweep in thousandths serves both angles, which relies on the first not changing with y and
  // the third not changing with x. The first step that fits is kept for each.
  for (int step = -1000; step <= 1000; ++step) {
    const KATAMUKI probe = {step / 1000.f, step / 1000.f, level.z, 0};
    const TiltAngles angles = sys_katamuki_deg_calc(probe);
    if (!found_roll && deg_ofs_calc(angles[0], base[0]) == roll) {
      turned.x = probe.x;
      found_roll = true;
    }
    if (!found_pitch && deg_ofs_calc(angles[2], base[2]) == pitch) {
      turned.y = probe.y;
      found_pitch = true;
    }
  }
  // Fails the test when no step yields the wanted whole degree, as the reading would then still
  // lie at the level on that axis.
  EXPECT_TRUE(found_roll && found_pitch) << roll << "," << pitch;
  return turned;
}

struct TiltCase {
  int asobix, roll, pitch;
  uint64_t keys;
  int power_right_left, power_up_down;  // 77 where it is to stay as it was
};

class TiltKeysTest : public InputTest {
 protected:
  void Check(const TiltCase& tilt) {
    SCOPED_TRACE(testing::Message() << tilt.asobix << ": " << tilt.roll << ", " << tilt.pitch);
    const KATAMUKI level = {0.2f, 0.3f, -0.9f, 0};
    sys_katamuki_init(game, 0, 9);
    KATAMUKI_KEY& work = game.katamuki_key_work;
    // Replaces the sideways dead zone set by the init call; the up and down one stays at 9 in each
    // case.
    work.key_asobix = tilt.asobix;
    game.sensor_data_in = 1;
    game.sys_now_katamuki = level;
    // Ten frames of waiting and one to take the level. The turned reading must not arrive earlier,
    // or it would become the level itself.
    for (int frame = 0; frame < 11; ++frame) sys_katamui_sensor_ctrl(game);
    ASSERT_EQ(work.katamuki_key, 0u);
    // A value that none of the turns produces, set after the level is taken, so that an untouched
    // size can be told from a stored one.
    work.katamuki_power_right_left = work.katamuki_power_up_down = 77;
    game.sys_now_katamuki = TurnedReading(level, tilt.roll, tilt.pitch);
    sys_katamui_sensor_ctrl(game);
    EXPECT_EQ(work.katamuki_key, tilt.keys);
    EXPECT_EQ(work.katamuki_power_right_left, tilt.power_right_left);
    EXPECT_EQ(work.katamuki_power_up_down, tilt.power_up_down);
  }
};

// A turn back towards the level is negative: up and left; the side's dead zone grows by a fifth
// while up or down is held.
TEST_F(TiltKeysTest, ATurnBeyondTheDeadZoneGivesADirectionAndItsSize) {
  // A turn equal to the dead zone counts: 9 gives down, while -8 gives nothing and leaves 77. With
  // a zone of 10 and up held, the side needs 10 * 1.2 = 12, which a turn of 12 just meets.
  const TiltCase cases[] = {
      {0, 5, 0, _KEY_DIR_RIGHT, 5, 77},
      {0, -5, 0, _KEY_DIR_LEFT, 5, 77},
      {0, 3, -8, _KEY_DIR_RIGHT, 3, 77},
      {0, -2, 9, _KEY_DIR_DOWN | _KEY_DIR_LEFT, 2, 9},
      {11, 11, 0, _KEY_DIR_RIGHT, 11, 77},
      {11, 10, -30, _KEY_DIR_UP, 77, 30},
      {11, 14, 9, _KEY_DIR_DOWN | _KEY_DIR_RIGHT, 14, 9},
      {10, 12, -9, _KEY_DIR_UP | _KEY_DIR_RIGHT, 12, 9},
  };
  for (const TiltCase& tilt : cases) Check(tilt);
}

// A turn of no size still meets a dead zone of none: no direction, but a size of 0 is stored.
TEST_F(TiltKeysTest, ANoughtTurnInANoughtDeadZoneStoresASizeOfNought) {
  const TiltCase cases[] = {
      {0, 0, -9, _KEY_DIR_UP, 0, 9},
      {0, 0, 0, 0, 0, 77},
  };
  for (const TiltCase& tilt : cases) Check(tilt);
}

// A fifth more than 11 degrees is 13.2: a sideways turn of 13 stays within it.
TEST_F(TiltKeysTest, TheWidenedSideDeadZoneIsNotRoundedDown) {
  // Were the zone cut to 13, this turn would equal it and give a direction to the right with a
  // size of 13.
  Check({11, 13, 9, _KEY_DIR_DOWN, 77, 9});
}

}  // namespace
}  // namespace cathedrion
