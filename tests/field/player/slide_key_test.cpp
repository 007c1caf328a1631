/*
 * Checks the direction helpers and the slide that is built on them. A slide lives in a small ring
 * of entries between a read and a write position, each with a key, remaining frames, a repeat
 * count and a distance. spc_key_set starts, stretches, turns, stops or resets it, while
 * spc_key_chk takes one frame off per call and reports the key or the end. Speeds, pattern locks
 * and the partner's pace sit in app and change along with the ring, so the long test depends on
 * the order of its steps.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/player/directions.h"
#include "field/player/slide_key.h"
#include "field/walking_fixture.h"
#include "script/script_state.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using SlideKeyTest = WalkingTest;

TEST(DirectionsTest, SpeedPartsOfEachFacing) {
  struct Case {
    int muki, spd, x, y;
  };
  // A diagonal gives each axis three quarters of the speed, cut towards zero: 8 becomes 6, 5
  // becomes 3 (from 3.75), -5 becomes -3 and 1 becomes 0. A value that is no facing gives no
  // movement.
  for (const Case& each : {Case{facing::kRight, 8, 8, 0},
                           {facing::kUp, 8, 0, -8},
                           {facing::kLeft, 8, -8, 0},
                           {facing::kDown, 8, 0, 8},
                           {facing::kUpRight, 8, 6, -6},
                           {facing::kUpLeft, 8, -6, -6},
                           {facing::kDownLeft, 8, -6, 6},
                           {facing::kDownRight, 8, 6, 6},
                           {facing::kUpRight, 5, 3, -3},
                           {facing::kDownRight, -5, -3, -3},
                           {facing::kUpLeft, 1, 0, 0},
                           {8, 8, 0, 0},
                           {facing::kNone, 8, 0, 0}}) {
    EXPECT_EQ(muki_spd_x_get(each.muki, each.spd), each.x) << each.muki << " " << each.spd;
    EXPECT_EQ(muki_spd_y_get(each.muki, each.spd), each.y) << each.muki << " " << each.spd;
  }
}

TEST(DirectionsTest, FacingsBetweenTwoPoints) {
  constexpr int kTie = 9;  // what pos_vec_get is told to give for a tie
  struct Case {
    int sx, sy, dx, dy, move, pos;
  };
  // The longer axis decides, as with (3, -4), which is up. When both are equal, move_muki_get
  // takes the horizontal one, and right if there is no distance at all, while pos_vec_get returns
  // the caller's own value.
  for (const Case& each : {Case{0, 0, 10, 0, facing::kRight, facing::kRight},
                           {0, 0, -10, 0, facing::kLeft, facing::kLeft},
                           {0, 0, 0, 10, facing::kDown, facing::kDown},
                           {0, 0, 0, -10, facing::kUp, facing::kUp},
                           {0, 0, 10, 10, facing::kRight, kTie},
                           {0, 0, -10, 10, facing::kLeft, kTie},
                           {0, 0, -10, -10, facing::kLeft, kTie},
                           {5, 5, 5, 5, facing::kRight, kTie},
                           {0, 0, 3, -4, facing::kUp, facing::kUp},
                           {0, 0, -5, 4, facing::kLeft, facing::kLeft},
                           {100, 100, 40, 120, facing::kLeft, facing::kLeft}}) {
    EXPECT_EQ(move_muki_get(each.sx, each.sy, each.dx, each.dy), each.move)
        << each.dx << "," << each.dy;
    EXPECT_EQ(pos_vec_get(each.sx, each.sy, each.dx, each.dy, kTie), each.pos)
        << each.dx << "," << each.dy;
  }
}

TEST(DirectionsTest, FacingsOfLetterPairs) {
  struct Case {
    char a, b;
    int muki;
  };
  // The first letter picks the main direction, and the second only adds a diagonal if it lies on
  // the other axis. An opposite, missing or unknown second letter would leave the first on its
  // own; an unknown first letter, lower case included, gives none.
  for (const Case& each : {Case{'L', 'U', facing::kUpLeft},
                           {'L', 'D', facing::kDownLeft},
                           {'L', 'R', facing::kLeft},
                           {'L', 0, facing::kLeft},
                           {'D', 'R', facing::kDownRight},
                           {'D', 'L', facing::kDownLeft},
                           {'D', 'U', facing::kDown},
                           {'U', 'R', facing::kUpRight},
                           {'U', 'L', facing::kUpLeft},
                           {'U', 'D', facing::kUp},
                           {'R', 'U', facing::kUpRight},
                           {'R', 'D', facing::kDownRight},
                           {'R', 'L', facing::kRight},
                           {'l', 'U', facing::kNone},
                           {'X', 'U', facing::kNone},
                           {0, 0, facing::kNone}}) {
    EXPECT_EQ(GetMukiChar2Vec(each.a, each.b), each.muki) << each.a << each.b;
  }
}

TEST_F(SlideKeyTest, LookAroundTableFollowsThePicture) {
  Enter({"P...."});
  // The picture number decides between eight and four facings: 5 yields eight rows, 6 yields four.
  const int eight = Make({.x = 2, .image_num = 5});
  const int four = Make({.x = 3, .image_num = 6});
  const auto rows8 = GetFuruTbl(game, eight);
  const auto rows4 = GetFuruTbl(game, four);
  // The row index is the character's own facing. Each row looks to one side, back, to the other
  // side and back: facing 0 goes 4, 0, 7, 0.
  const std::vector<std::array<int32_t, 4>> want8 = {{4, 0, 7, 0}, {5, 1, 4, 1}, {6, 2, 5, 2},
                                                     {7, 3, 6, 3}, {1, 4, 0, 4}, {2, 5, 1, 5},
                                                     {3, 6, 2, 6}, {0, 7, 3, 7}};
  const std::vector<std::array<int32_t, 4>> want4 = {
      {1, 0, 3, 0}, {2, 1, 0, 1}, {3, 2, 1, 2}, {0, 3, 2, 3}};
  EXPECT_EQ(std::vector(rows8.begin(), rows8.end()), want8);
  EXPECT_EQ(std::vector(rows4.begin(), rows4.end()), want4);
}

TEST_F(SlideKeyTest, UnitStepsAddUpInTheKeysDirection) {
  Enter({"P"});
  struct Case {
    int64_t key;
    int cnt, jidou;
    std::array<int64_t, 2> want;
  };
  // One step is 65536, or three quarters of it per axis on a diagonal: two steps up-left take off
  // 2 * 49152 = 98304. A negative count goes backwards, and without a key the automatic facing is
  // used. The vector starts at 1 and 2 to show that steps are added to it.
  for (const Case& each : {Case{_KEY_DIR_RIGHT, 3, -1, {1 + 3 * 65536, 2}},
                           {_KEY_DIR_UP | _KEY_DIR_LEFT, 2, -1, {1 - 98304, 2 - 98304}},
                           {_KEY_DIR_DOWN | _KEY_DIR_RIGHT, -1, -1, {1 - 49152, 2 - 49152}},
                           {0, 5, -1, {1, 2}},
                           {0, 1, facing::kDown, {1, 2 + 65536}}}) {
    app.jidou_muki = each.jidou;
    std::array<int64_t, 2> vect = {1, 2};
    spc_key_vect_get(game, each.key, each.cnt, vect);
    EXPECT_EQ(vect, each.want) << each.key << " " << each.cnt;
  }
}

TEST_F(SlideKeyTest, EachCheckUsesUpAFrame) {
  Enter({"P"});
  EXPECT_EQ(spc_key_info(game), 0);
  EXPECT_EQ(spc_key_chk(game), -1);
  spc_key_set(game, _KEY_DIR_UP, 2, slide_request::kStart);
  EXPECT_EQ(spc_key_info(game), 1);
  EXPECT_EQ(spc_key_chk(game), _KEY_DIR_UP);
  EXPECT_EQ(game.spc_key_buff[0].frames, 1);
  EXPECT_EQ(spc_key_info(game), 1);
  // The check that uses up the last frame answers -2 rather than the key, so an entry of 2 frames
  // yields its key once. After that the ring is empty and the answer is -1.
  EXPECT_EQ(spc_key_chk(game), -2);
  EXPECT_EQ(spc_key_info(game), 0);
  EXPECT_EQ(spc_key_chk(game), -1);

  // An entry with no frames left is there but gives nothing.
  spc_key_set(game, _KEY_DIR_UP, 2, slide_request::kStart);
  game.spc_key_buff[0].frames = 0;
  EXPECT_EQ(spc_key_info(game), 0);
  EXPECT_EQ(spc_key_chk(game), -1);

  // The read position wraps after the last entry; an entry behind it keeps the key.
  game.spc_key_st = 7;
  game.spc_key_ed = 1;
  game.spc_key_buff[7] = {.key = _KEY_DIR_LEFT, .frames = 1};
  game.spc_key_buff[0] = {.key = _KEY_DIR_DOWN, .frames = 3};
  // Entry 7 is on its last frame, but as entry 0 waits behind it, its key is returned instead of
  // the -2 for the end.
  EXPECT_EQ(spc_key_chk(game), _KEY_DIR_LEFT);
  EXPECT_EQ(game.spc_key_st, 0);
  EXPECT_EQ(spc_key_chk(game), _KEY_DIR_DOWN);
  game.spc_key_st = 7;
  game.spc_key_ed = 0;
  game.spc_key_buff[7] = {.key = _KEY_DIR_LEFT, .frames = 1};
  EXPECT_EQ(spc_key_chk(game), -2);
  EXPECT_EQ(game.spc_key_st, 0);
}

TEST_F(SlideKeyTest, StartingStretchingStoppingAndResetting) {
  Enter({"P"});
  const int s = 60 / game.cel_move_cnt;
  // A slide may cover at most 360 units, six cells, so its longest time in frames depends on the
  // speed.
  const int longest = 360 / s;
  const int me = app.plyIdx;
  app.ply_sub_num = 1 - me;

  // A start.
  app.ply_spd_chg = {3, 3};
  spc_key_set(game, _KEY_DIR_UP, 20, slide_request::kStart);
  EXPECT_EQ(game.spc_key_st, 0);
  EXPECT_EQ(game.spc_key_ed, 1);
  EXPECT_EQ(game.spc_key_buff[0].key, _KEY_DIR_UP);
  EXPECT_EQ(game.spc_key_buff[0].frames, 20);
  EXPECT_EQ(game.spc_key_buff[0].repeats, 0);
  EXPECT_EQ(game.spc_key_buff[0].last_key, _KEY_DIR_UP);
  // Twenty frames upwards at 65536 each, negative because y grows downwards.
  EXPECT_EQ(game.spc_key_buff[0].distance, (std::array<int64_t, 2>{0, -20 * 65536}));
  EXPECT_EQ(app.ply_spd_chg, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(app.chr_ptn_lock_wait, (std::array<int16_t, 2>{-1, -1}));

  // Stretching, slow while short.
  spc_key_set(game, _KEY_DIR_UP, 20, slide_request::kPress);
  // Each press adds the frames needed for one more cell. A slide that is still short gets half the
  // walking speed on top, unless kSlideDoubled grants the full amount.
  EXPECT_EQ(game.spc_key_buff[0].frames, 20 + 60 / s);
  EXPECT_EQ(app.ply_spd_chg[me], s / 2);
  app.scr_hensu[var::kSlideDoubled] = 1;
  spc_key_set(game, _KEY_DIR_UP, 20, slide_request::kPress);
  EXPECT_EQ(app.ply_spd_chg[me], s);
  app.scr_hensu[var::kSlideDoubled] = 0;
  // Two frames below the limit, a press can add only 2 of its frames, and the slide is now long
  // enough for the full extra speed.
  game.spc_key_buff[0].frames = longest - 2;
  spc_key_set(game, _KEY_DIR_UP, 20, slide_request::kPress);
  EXPECT_EQ(app.ply_spd_chg[me], s);
  EXPECT_EQ(game.spc_key_buff[0].frames, longest);
  EXPECT_EQ(app.first_suberi_flg, 4);

  // No direction: speed only.
  game.spc_key_buff[0].frames = 10;
  game.spc_key_buff[0].repeats = 3;
  spc_key_set(game, _KEY_DIR_SELECT, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_buff[0].frames, 10);
  EXPECT_EQ(game.spc_key_buff[0].repeats, 3);

  // Another direction, alone and in step with the partner.
  app.chr_ptn_lock_wait = {0, 0};
  // A press across the slide adds no frames. It restarts the repeat count at 0, so the same key
  // has to be pressed again before it counts 1.
  spc_key_set(game, _KEY_DIR_LEFT, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_buff[0].frames, 10);
  EXPECT_EQ(game.spc_key_buff[0].repeats, 0);
  EXPECT_EQ(game.spc_key_buff[0].last_key, _KEY_DIR_LEFT);
  EXPECT_EQ(app.chr_ptn_lock_wait, (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(app.ply_spd_chg[me], s / 2);
  spc_key_set(game, _KEY_DIR_LEFT, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_buff[0].repeats, 1);
  // Separate but linked, the partner slides along: its old speed of 9 is replaced, and a press
  // across now costs half a cell's frames.
  app.scr_hensu[var::kPlayerStatus] = player_status::kSeparate | player_status::kLinked;
  app.gchr_spd[app.ply_sub_num] = 9;
  spc_key_set(game, _KEY_DIR_LEFT, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_buff[0].frames, 10 - (60 / s) / 2);
  EXPECT_EQ(app.ply_spd_chg[app.ply_sub_num], s / 2);
  EXPECT_EQ(app.gchr_spd[app.ply_sub_num], s / 2);
  // The cost cannot take the slide below one frame.
  game.spc_key_buff[0].frames = 1;
  spc_key_set(game, _KEY_DIR_LEFT, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_buff[0].frames, 1);
  app.scr_hensu[var::kPlayerStatus] = 0;

  // A stop leaves one frame.
  for (const int left : {20, 2, 1}) {
    game.spc_key_buff[0].frames = left;
    spc_key_set(game, 0, 0, slide_request::kStop);
    EXPECT_EQ(game.spc_key_buff[0].frames, 1) << left;
  }

  // A reset, asked for or by the script walking the player.
  spc_key_set(game, 0, 0, slide_request::kReset);
  EXPECT_EQ(game.spc_key_st, game.spc_key_ed);
  EXPECT_EQ(app.ply_spd_chg, (std::array<int16_t, 2>{0, 0}));
  // Stopping an empty ring does nothing, so these speeds must survive, unlike with a reset.
  app.ply_spd_chg = {3, 3};
  spc_key_set(game, 0, 0, slide_request::kStop);
  EXPECT_EQ(game.spc_key_st, game.spc_key_ed);
  EXPECT_EQ(app.ply_spd_chg, (std::array<int16_t, 2>{3, 3}));
  spc_key_set(game, _KEY_DIR_UP, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_ed, 1);
  // While the script moves this same character, a press acts as a reset instead of stretching the
  // slide.
  app.chr_mov_flg = 1;
  app.chr_mov_num = me;
  spc_key_set(game, _KEY_DIR_UP, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_st, game.spc_key_ed);
  EXPECT_EQ(app.ply_spd_chg, (std::array<int16_t, 2>{0, 0}));
}

}  // namespace
}  // namespace cathedrion
