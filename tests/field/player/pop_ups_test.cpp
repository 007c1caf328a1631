/*
 * Checks the one call that turns waiting events into a notice: points that reach their goal,
 * pick-ups that were set, and a pick-up kept for later. Each sets script variables that describe
 * the notice, and the call clears its source so that it is announced once. When points and a
 * pick-up are both waiting, one call deals with both.
 */
#include <gtest/gtest.h>

#include "data/item_tables.h"
#include "field/characters/character_bits.h"
#include "field/player/forced_save.h"
#include "field/walking_fixture.h"
#include "menus/items/descriptions.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "script/messages/names.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using PopUpTest = WalkingTest;

TEST_F(PopUpTest, PointsReachingTheirGoalStartTheNoticeOnce) {
  Enter({".P."});
  struct Case {
    int goal, points, result;
  };
  // A goal of 0 means there is none, whatever the points. Meeting or passing the goal counts, and
  // 127, the largest value the signed byte holds, is still missed by 126.
  for (const Case& each :
       {Case{0, 0, 0}, {0, 50, 0}, {5, 4, 0}, {5, 5, 1}, {5, 90, 1}, {127, 126, 0}}) {
    app.scr_flg[flag::kEventPointGoal] = static_cast<int8_t>(each.goal);
    app.scr_hensu[var::kEventPoints] = static_cast<int16_t>(each.points);
    app.scr_hensu[var::kEventKind] = app.scr_hensu[var::kEventRequest] = 0;
    app.scr_hensu[var::kPickUpKind] = -1;
    app.eve_chr_num = 7;
    EXPECT_EQ(PopUpMessageSet(game), each.result) << each.goal << " " << each.points;
    EXPECT_EQ(app.scr_flg[flag::kEventPointGoal], each.result ? 0 : each.goal);
    EXPECT_EQ(app.scr_hensu[var::kEventKind], each.result ? 39 : 0);
    EXPECT_EQ(app.scr_hensu[var::kEventRequest], each.result ? 1 : 0);
    EXPECT_EQ(app.scr_hensu[var::kPickUpKind], each.result ? 3 : -1);
    EXPECT_EQ(app.eve_chr_num, each.result ? 0 : 7);
  }

  // With a pick-up waiting too, the pick-up's notice is the one set up.
  app.scr_flg[flag::kEventPointGoal] = 3;
  app.scr_hensu[var::kEventPoints] = 3;
  // Kind 1 takes its name from the skills, where kind 0 takes it from the items.
  set_eat_data(game, 1, 12);
  EXPECT_EQ(PopUpMessageSet(game), 1);
  EXPECT_EQ(app.scr_hensu[var::kPickUpKind], 0);
  EXPECT_EQ(app.scr_flg[flag::kEventPointGoal], 0);
  EXPECT_EQ(app.code_put_work_str[0], get_pname_chg(game, GetSkillName(12)));
  EXPECT_EQ(app.eat_keep_max, 0);
}

TEST_F(PopUpTest, AKeptPickUpPopsUpOnlyWhereNothingElseStands) {
  Enter({".P."});
  requestEatKeep(game, 401, 3000, 9);
  EXPECT_EQ(PopUpMessageSet(game), 1);
  EXPECT_EQ(app.code_put_work_str[0], GDAT::item_nam_tbl[1]);
  EXPECT_EQ(app.scr_hensu[3000], 0);
  EXPECT_FALSE(isEatKeep(game));

  // A character on the player's own cell keeps the notice from appearing, so the amount 9 goes
  // into variable 3000; in the first half that variable stayed 0. The request is emptied either
  // way.
  Make({.x = 1, .y = 0, .image_num = 16, .char_type = char_type::kTrigger});
  requestEatKeep(game, 402, 3000, 9);
  EXPECT_EQ(PopUpMessageSet(game), 0);
  EXPECT_EQ(app.scr_hensu[3000], 9);
  EXPECT_EQ(app.eat_keep_max, 0);
  EXPECT_EQ(game.hensuEatKeep, -1);
  EXPECT_EQ(game.numEatKeep, 0);
}

}  // namespace
}  // namespace cathedrion
