/*
 * Tests on-screen keys from registration to event: a key gets a hit rectangle in a slot, points
 * pressed, moved and lifted are tested against the rectangles, and a per-key routine handles the
 * event. Much of the state sits in arrays on the game object indexed by slot, which the tests read
 * straight after each call. A key must be registered before a point can hit it, but some tests
 * call the event routines directly with finger points set by hand.
 */
#include <gmock/gmock.h>

#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class SoftKeysTest : public GameTest {
 protected:
  // Each test starts with no key registered, which shows as a hit rectangle with x at -1; the
  // loops over all slots rely on that.
  SoftKeysTest() { sys_key_work_init(game); }

  RectInt Hit(int slot) const { return game.sys_button_key[slot].hit; }
};

bool Same(RectInt a, RectInt b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST_F(SoftKeysTest, HalfSizeAndAnalogRegistrations) {
  // The half-size form doubles its numbers, here to {20, 40, 30, 24}, then grows a side under 40
  // to 40 about its centre: x becomes 20 - 5 = 15 and y 40 - 8 = 32.
  sys_key_reqS(game, KEY_DIR_0, 10, 20, 15, 12, KEY_DRAW_PROC, KEY_ON_PROC);
  EXPECT_TRUE(Same(Hit(KEY_DIR_0), {15, 32, 40, 40}));
  sys_key_reqS(game, KEY_DIR_1, 10, 20, 30, 25, KEY_DRAW_PROC2, KEY_ON_PROC_MENU);
  EXPECT_TRUE(Same(Hit(KEY_DIR_1), {20, 40, 60, 50}));
  EXPECT_EQ(game.sys_key_draw_proc[KEY_DIR_1], KEY_DRAW_PROC2);
  EXPECT_EQ(game.sys_key_proc[KEY_DIR_1], KEY_ON_PROC_MENU);

  sys_key_req_num_tag(game, 4, key_tag::kListEntry);
  // This form takes full-size numbers, so neither the doubling nor the minimum side of 40 applies.
  // It also uses up the pending number and tag.
  sys_key_req_ana(game, KEY_DIR_2, 100, 110, 20, 10, 3, 4, KEY_DRAW_PROC, KEY_ON_PROC_ANA);
  EXPECT_TRUE(Same(Hit(KEY_DIR_2), {100, 110, 20, 10}));
  EXPECT_EQ(game.sys_key_ana[KEY_DIR_2].x, 3);
  EXPECT_EQ(game.sys_key_ana[KEY_DIR_2].y, 4);
  EXPECT_TRUE(game.sys_button_key[KEY_DIR_2].enabled);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_2].request, 4);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_2].tag, key_tag::kListEntry);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_2].life, 2);
  EXPECT_EQ(game.sys_key_proc[KEY_DIR_2], KEY_ON_PROC_ANA);
  EXPECT_EQ(game.sys_key_req_num, -1);
  EXPECT_EQ(game.sys_key_req_tag, 0);
}

TEST_F(SoftKeysTest, TheLargestNumberOnlyDropsThePendingTag) {
  sys_key_req_num_tag(game, 3, 2);
  // Registering kNoKey uses up the pending pair as a normal registration does, yet no slot gets a
  // rectangle.
  sys_key_req(game, kNoKey, 10, 10, 50, 50);
  EXPECT_EQ(game.sys_key_req_num, -1);
  EXPECT_EQ(game.sys_key_req_tag, 0);
  for (int slot = 0; slot < KEY_ALL_WORK_IDX; ++slot) EXPECT_FALSE(Hit(slot).x != -1) << slot;
}

TEST_F(SoftKeysTest, AnotherNegativeNumberRegistersEveryKeyUpTo55) {
  sys_key_req(game, -4, 10, 10, 50, 50);
  for (int slot = 0; slot < KEY_ALL_WORK_IDX; ++slot) {
    // The single call with -4 fills slots 0 to 55 together; later slots keep x at -1.
    EXPECT_EQ(Hit(slot).x != -1, slot <= 55) << slot;
  }
}

TEST_F(SoftKeysTest, ReleasingOneSlotKeepsItsBits) {
  sys_key_req(game, KEY_DIR_3, 100, 100, 100, 100);
  sys_key_button_on(game, 150, 150, 1);
  ASSERT_NE(game.sys_on_key_buff[0] | game.sys_on_key_buff[1], 0);
  const auto on = game.sys_on_key_buff;
  const auto off = game.sys_off_key_buff;
  // Release wipes the rectangles, the finger points and the routine, but the on and off bits
  // outlive the key.
  sys_key_release(game, KEY_DIR_3);
  EXPECT_FALSE(game.sys_button_key[KEY_DIR_3].registered());
  EXPECT_TRUE(Same(game.sys_button_key[KEY_DIR_3].area, {-1, -1, -1, -1}));
  EXPECT_EQ(game.sys_button_set_move[KEY_DIR_3].press.x, -1);
  EXPECT_EQ(game.sys_button_set_move[KEY_DIR_3].lift.y, -1);
  EXPECT_EQ(game.sys_button_set_move[KEY_DIR_3].current.x, -1);
  EXPECT_EQ(game.sys_key_proc[KEY_DIR_3], 0);
  EXPECT_EQ(game.sys_on_key_buff, on);
  EXPECT_EQ(game.sys_off_key_buff, off);
  sys_key_release(game, 60);
  sys_key_release(game, -1);
}

TEST_F(SoftKeysTest, ARequestNumberLastsTwoCountsWithoutARegistration) {
  sys_key_req_num_tag(game, 7, key_tag::kListEntry);
  sys_key_req(game, KEY_DIR_4, 0, 0, 50, 50);
  sys_key_req(game, KEY_DIR_5, 100, 0, 50, 50);
  // Only KEY_DIR_4 took the number 7, so only its life falls from 2 to 1; a key without a number
  // does not run down.
  sys_key_time_chk(game);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_4].request, 7);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_4].life, 1);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_5].life, 2);
  sys_key_time_chk(game);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_4].request, -1);
  EXPECT_TRUE(game.sys_button_key[KEY_DIR_4].registered());
}

TEST_F(SoftKeysTest, ProbesOnlyCollectTheKeysUnderThePoint) {
  // The squares cover 100 to 200 and 150 to 250 on both axes, so 175 lies in both, 120 only in the
  // first and 240 only in the second.
  sys_key_req(game, KEY_DIR_0, 100, 100, 100, 100);
  sys_key_req(game, KEY_DIR_1, 150, 150, 100, 100);
  game.in_key_work = game.out_key_work = 0;
  // A last argument of 0 makes this a probe: the keys hit are gathered in in_key_work, while press
  // state and on bits stay as they were.
  sys_key_button_on(game, 175, 175, 0);
  EXPECT_EQ(game.in_key_work, _KEY_DIR_0 | _KEY_DIR_1);
  EXPECT_EQ(game.sys_button_set_idx[KEY_DIR_0], kNotPressed);
  EXPECT_EQ(game.sys_on_key_buff[0] | game.sys_on_key_buff[1], 0);
  game.in_key_work = 0;
  sys_key_button_move(game, 120, 120, 0);
  EXPECT_EQ(game.in_key_work, _KEY_DIR_0);
  sys_key_button_off(game, 240, 240, 0);
  EXPECT_EQ(game.out_key_work, _KEY_DIR_1);
  EXPECT_EQ(game.up_sys_key_buff[0] | game.up_sys_key_buff[1], 0);
}

TEST_F(SoftKeysTest, WhileDeafTheHitTestsIgnoreEvents) {
  sys_key_req(game, KEY_DIR_0, 100, 100, 100, 100);
  game.shared_data.sys_key_req_wait = 3;
  sys_key_button_on(game, 150, 150, 1);
  sys_key_button_move(game, 160, 160, 1);
  sys_key_button_off(game, 160, 160, 1);
  EXPECT_EQ(game.sys_button_set_idx[KEY_DIR_0], kNotPressed);
  EXPECT_EQ(game.sys_on_key_buff[0] | game.sys_on_key_buff[1], 0);
  EXPECT_EQ(game.up_sys_key_buff[0] | game.up_sys_key_buff[1], 0);
}

TEST_F(SoftKeysTest, AGaugeKeepsItsCurrentPointOnPressAndMoveOnly) {
  game.gameWork.msg = u"x";
  game.sys_button_set_move[KEY_DIR_ANA_ALL2].current = {30, 40};
  key_on_proc(game, KEY_DIR_ANA_ALL2, SYS_KEY_BUTTON_ON);
  EXPECT_EQ(game.gameWork.msg, u"");
  EXPECT_EQ(game.shared_data.analog_gage_x_w[1], 30);
  EXPECT_EQ(game.shared_data.analog_gage_y_w[1], 40);
  game.sys_button_set_move[KEY_DIR_ANA_ALL2].current = {50, 60};
  // A lift leaves the gauge at the pressed point, although the current point has moved on.
  key_on_proc(game, KEY_DIR_ANA_ALL2, SYS_KEY_BUTTON_OFF);
  EXPECT_EQ(game.shared_data.analog_gage_x_w[1], 30);
  key_on_proc(game, KEY_DIR_ANA_ALL2, SYS_KEY_BUTTON_MOVE);
  EXPECT_EQ(game.shared_data.analog_gage_x_w[1], 50);
  EXPECT_EQ(game.shared_data.analog_gage_y_w[1], 60);
  game.sys_button_set_move[KEY_DIR_0].current = {70, 80};
  key_on_proc(game, KEY_DIR_0, SYS_KEY_BUTTON_ON);
  for (int gauge = 0; gauge < 4; ++gauge) {
    EXPECT_NE(game.shared_data.analog_gage_x_w[gauge], 70) << gauge;
  }
}

TEST_F(SoftKeysTest, TheAnalogPadLeavesItsRangeAndHoldsADirectionOnceInItsDeadZone) {
  sys_key_req(game, KEY_DIR_MOVE, 100, 100, 200, 200, KEY_DRAW_PROC, KEY_ON_PROC_ANA);
  auto& finger = game.sys_button_set_move[KEY_DIR_MOVE];
  auto& shared = game.shared_data;
  // Places the finger relative to the pad's centre, 200, 200, and skips the hit test, so offsets
  // beyond the pad still reach the routine.
  const auto at = [&](int dx, int dy, int event) {
    finger.press = finger.current = {200 + dx, 200 + dy};
    key_on_proc_ana(game, KEY_DIR_MOVE, event);
  };
  at(0, -30, SYS_KEY_BUTTON_ON);
  EXPECT_EQ(shared.analog_key_dir_flg, 1);
  // About 14 pixels out is inside the dead zone: the first such event keeps the direction with
  // old_key at 0, and the second drops it.
  at(10, -10, SYS_KEY_BUTTON_MOVE);
  EXPECT_EQ(shared.analog_key_dir_flg, 1);
  EXPECT_EQ(game.old_key, 0);
  at(10, -10, SYS_KEY_BUTTON_MOVE);
  EXPECT_EQ(shared.analog_key_dir_flg, 0);

  at(30, 0, SYS_KEY_BUTTON_ON);
  EXPECT_EQ(shared.analog_key_dir_flg, 64);
  // With the rounding described below, 201 gives the root of 40400, 200, which is out of range,
  // while 200 gives 199 and still counts. Leaving the range sets the remembered index to -1;
  // ending a move leaves it at 0.
  at(201, 0, SYS_KEY_BUTTON_MOVE);
  EXPECT_EQ(shared.analog_key_dir_flg, 0);
  EXPECT_EQ(shared.analog_key_dir_flg_old, 0);
  EXPECT_EQ(shared.analog_key_dir_idx_old, -1);
  EXPECT_EQ(game.old_key, 0);

  at(200, 0, SYS_KEY_BUTTON_MOVE);
  EXPECT_EQ(shared.analog_key_dir_flg, 64);
  at(200, 0, SYS_KEY_BUTTON_MOVE_END);
  EXPECT_EQ(shared.analog_key_dir_flg, 0);
  EXPECT_EQ(shared.analog_key_dir_idx_old, 0);

  // The distance is the integer root of the squared one less one, so that 21 pixels out is the
  // first direction in Japanese, and 23 pixels otherwise.
  struct Case {
    bool japan;
    int dy;
    int64_t directions;
  };
  // In Japanese, 20 gives the root of 399, 19, and 21 that of 440, 20, so the limit is 20.
  // Otherwise 22 gives 21 and 23 gives 22.
  for (const Case c :
       {Case{true, 20, 0}, Case{true, 21, 8}, Case{false, 22, 0}, Case{false, 23, 8}}) {
    SCOPED_TRACE(c.dy);
    game.japan = c.japan;
    // Without this, a direction from the case before could be held through the dead zone.
    game.old_key = 0;
    at(0, c.dy, SYS_KEY_BUTTON_ON);
    EXPECT_EQ(shared.analog_key_dir_flg, c.directions);
  }
}

TEST_F(SoftKeysTest, ADrumCountsAsMovingWhileDraggedOrStillMoving) {
  struct Case {
    int set, stat, spdx, spdy, hoseix, hoseiy;
    bool moving;
  };
  // A drum that is not set does not count, whatever its speed. States 0 and 18 are at rest and
  // need a non-zero speed or hosei value on either axis; state 5 counts by itself.
  for (const Case c : {Case{0, 5, 1, 0, 0, 0, false}, Case{1, 0, 0, 0, 0, 0, false},
                       Case{1, 18, 0, 0, 0, 0, false}, Case{1, 5, 0, 0, 0, 0, true},
                       Case{1, 0, 1, 0, 0, 0, true}, Case{1, 18, 0, -1, 0, 0, true},
                       Case{1, 0, 0, 0, 2, 0, true}, Case{1, 0, 0, 0, 0, 3, true}}) {
    SCOPED_TRACE(testing::Message() << c.set << " " << c.stat << " " << c.spdx);
    game.drag_set_flg[2] = c.set;
    game.drag_btn_stat[2] = c.stat;
    game.drag_btn_spdx[2] = c.spdx;
    game.drag_btn_spdy[2] = c.spdy;
    game.drag_btn_hoseix[2] = c.hoseix;
    game.drag_btn_hoseiy[2] = c.hoseiy;
    EXPECT_EQ(drag_button_stat_chk(game, 2), c.moving);
  }
}

}  // namespace
}  // namespace cathedrion
