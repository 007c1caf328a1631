/*
 * Checks the words of key bits: how key numbers map to bits, how the direction predicates read the
 * words, and how a lock, a wait and a drag empty or trim them, with the back key handled apart.
 * The words live in app: joy for held keys, joyTrg for taps, joyCnt for repeats. The tests write
 * them directly and then call a single step such as key_ctrl or key_proc, so no device input is
 * needed.
 */
#include <gmock/gmock.h>

#include "platform/input/input_tables.h"
#include "platform/input/key_ids.h"
#include "platform/input/keys.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using KeyWordsTest = GameTest;

// Keys below 55 map to the bit of their own number, and 55 to 58 to none. The diagonals are the
// exceptions: key 1 gives 65, which is 64 + 1, so bits 6 and 0 without its own bit 1.
TEST(KeyNumbers, EachNumberHoldsItsBitsAndTheDiagonalsTwoDirections) {
  for (int key = 0; key < 59; ++key) {
    int64_t expected = key < 55 ? int64_t{1} << key : 0;
    if (key == 1) expected = 65;
    if (key == 2) expected = 129;
    if (key == 4) expected = 72;
    if (key == 5) expected = 136;
    EXPECT_EQ(key_idx_flg_tbl[key], expected) << key;
  }
  EXPECT_EQ(_KEY_DIR_UP_R, 2);
  EXPECT_EQ(_KEY_DIR_DOWN_L, 32);
  EXPECT_EQ(_KEY_DIR_31, 35184372088832);
  EXPECT_EQ(_KEY_DIR_MENU, 70368744177664);
  EXPECT_EQ(_KEY_DIR_MOVE, 562949953421312);
  EXPECT_EQ(_KEY_DIR_ANA_ALL, 1125899906842624);
  EXPECT_EQ(_KEY_DIR_ANA_ALL4, 9007199254740992);
  EXPECT_EQ(_KEY_SENSOR_INIT, 18014398509481984);
  // A mask of twelve bits, 14 to 25: 2^26 - 2^14 = 67092480.
  EXPECT_EQ(_KEY_DIR_NUM, 67092480);
  EXPECT_EQ(_KEY_DIR_ITEM, int64_t{1} << 44);
  EXPECT_EQ(_KEY_WAZA, 512);
  EXPECT_EQ(KEY_LADDER, 24);
  EXPECT_EQ(KEY_MANUVA, 25);
  EXPECT_EQ(KEY_PAUSE, 26);
  EXPECT_EQ(KEY_MODE_CHG, 27);
  EXPECT_EQ(DEF_KEY_MOVE, 201);
  EXPECT_EQ(get_sc_key_idx(0), -1);
  EXPECT_EQ(get_sc_key_idx(_KEY_DIR_SELECT | _KEY_DIR_MENU), -1);
  // The bits of both 31 and 7 are set and the answer is 7, with the select bit passed over.
  EXPECT_EQ(get_sc_key_idx(_KEY_DIR_31 | _KEY_DIR_7 | _KEY_DIR_SELECT), 7);
  EXPECT_EQ(get_sc_key_idx(_KEY_DIR_0), 0);
}

TEST_F(KeyWordsTest, TheDirectionPredicatesReadTheTapWordAndOnHoldTheRepeatWord) {
  struct Case {
    int64_t trg, cnt;
    bool left, right, up, down;
  };
  // _KEY_DIR_UP_R is a bit of its own, so it counts as neither up nor right. The last case fills
  // joyCnt alone and still expects four false answers.
  for (const Case c :
       {Case{0, 0, false, false, false, false}, Case{_KEY_DIR_LEFT, 0, true, false, false, false},
        Case{_KEY_DIR_RIGHT, 0, false, true, false, false},
        Case{_KEY_DIR_UP, _KEY_DIR_DOWN, false, false, true, false},
        Case{_KEY_DIR_DOWN | _KEY_DIR_LEFT, 0, true, false, false, true},
        Case{_KEY_DIR_UP_R, 0, false, false, false, false},
        Case{0, -1, false, false, false, false}}) {
    SCOPED_TRACE(c.trg);
    app.joyTrg = c.trg;
    app.joyCnt = c.cnt;
    // Sets every held bit, so a predicate that read joy instead of joyTrg would answer true where
    // false is expected.
    app.joy = -1;
    EXPECT_EQ(OnLeftKey(game), c.left);
    EXPECT_EQ(OnRightKey(game), c.right);
    EXPECT_EQ(OnUpKey(game), c.up);
    EXPECT_EQ(OnDownKey(game), c.down);
    EXPECT_EQ(OnLeftKey(c.trg), c.left);
    EXPECT_EQ(OnRightKey(c.trg), c.right);
  }
  app.joyTrg = _KEY_DIR_SELECT;
  app.joyCnt = _KEY_DIR_DOWN;
  // One matching bit of the mask is enough: down repeats, up does not. Select sits in joyTrg,
  // which does not count as a hold.
  EXPECT_TRUE(OnHold(game, _KEY_DIR_DOWN | _KEY_DIR_UP));
  EXPECT_FALSE(OnHold(game, _KEY_DIR_SELECT));
}

TEST_F(KeyWordsTest, ALockSetsTheWordsAsideAndGivesThemBackOnce) {
  app.joy = 1;
  app.joyTrg = 2;
  app.joyCnt = 4;
  // With false the call leaves both the words and the lock flag alone.
  checkLockJoy(game, false);
  EXPECT_EQ(app.joy, 1);
  EXPECT_FALSE(game.isJoyLock);
  checkLockJoy(game, true);
  EXPECT_TRUE(game.isJoyLock);
  EXPECT_EQ(app.joy, 0);
  EXPECT_EQ(app.joyTrg, 0);
  EXPECT_EQ(app.joyCnt, 0);
  returnLockJoy(game);
  EXPECT_FALSE(game.isJoyLock);
  EXPECT_EQ(app.joy, 1);
  EXPECT_EQ(app.joyTrg, 2);
  EXPECT_EQ(app.joyCnt, 4);
  // The lock is already released, so the second return must not write the saved 1, 2 and 4 over
  // these.
  app.joy = app.joyTrg = app.joyCnt = 8;
  returnLockJoy(game);
  EXPECT_EQ(app.joy, 8);
  EXPECT_EQ(app.joyTrg, 8);
  EXPECT_EQ(app.joyCnt, 8);
}

TEST_F(KeyWordsTest, WhileSoftKeysAreDeafTheKeyStepGivesNothing) {
  game.sys_on_key_buff = {_KEY_DIR_3, 0};
  game.up_sys_key_buff = {0, _KEY_DIR_3};
  // The wait drops by one in key_ctrl, from 2 to 1 here, and while it lasts the buffered
  // _KEY_DIR_3 reaches none of the words.
  game.shared_data.sys_key_req_wait = 2;
  game.shared_data.analog_key_dir_flg = _KEY_DIR_UP;
  app.joyTrg = _KEY_DIR_5;
  key_ctrl(game);
  EXPECT_EQ(game.shared_data.sys_key_req_wait, 1);
  EXPECT_EQ(app.joy, 0);
  EXPECT_EQ(app.joyTrg, 0);
  EXPECT_EQ(app.joyNowTrg, 0);
  EXPECT_EQ(app.joyOffTrg, 0);
  // The tap word from before the step is carried over here, although joyTrg itself is emptied.
  EXPECT_EQ(app.joyOldOffTrg, _KEY_DIR_5);
  EXPECT_EQ(game.gameWork.key, 0);
  EXPECT_EQ(game.gameWork.key_trg, 0);
  EXPECT_EQ(game.shared_data.analog_key_dir_flg, 0);
}

TEST_F(KeyWordsTest, ADragTakesTheSelectKeyAway) {
  game.drag_set_flg[1] = 1;
  game.drag_btn_spdx[1] = 3;
  // The drag strips the select bit from these three words and leaves up. joyCnt is not set here;
  // key_proc fills it with what remains.
  app.joy = app.joyNowTrg = app.joyTrg = _KEY_DIR_SELECT | _KEY_DIR_UP;
  key_proc(game);
  EXPECT_EQ(app.joy, _KEY_DIR_UP);
  EXPECT_EQ(app.joyTrg, _KEY_DIR_UP);
  EXPECT_EQ(app.joyNowTrg, _KEY_DIR_UP);
  EXPECT_EQ(app.joyCnt, _KEY_DIR_UP);
}

TEST_F(KeyWordsTest, AnOpenChartTakesTheBackKey) {
  app.menu_chart_mode = 1;
  app.menu_return = {1, 1};
  app.game_end_flg = QuitDialog::kClosed;
  game.back_enable_flg = 1;
  // With the chart open the press ends as backKeyPadFlg 1 instead of backKeyTrg, and the quit
  // dialog stays closed.
  onKeyEventBack(game, 0);
  EXPECT_EQ(game.backKeyTrg, 0);
  EXPECT_EQ(game.backKeyPadFlg, 1);
  EXPECT_EQ(app.game_end_flg, QuitDialog::kClosed);
}

}  // namespace
}  // namespace cathedrion
