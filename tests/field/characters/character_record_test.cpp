/*
 * Checks the rules of single character records: how facings turn, how far a picture is lifted, how
 * large the route grid is, and how pattern playback, the shop pause and a reset run. Most tests
 * walk a table of cases through one function, setting the map, the ride and the picture directly
 * in the shared state before each call. Two characters serve throughout, one whose picture has
 * four facings and one with eight. Later tests follow a small state machine from its start to its
 * end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "draw2d/requests.h"
#include "field/characters/pattern_player.h"
#include "field/characters/patterns.h"
#include "field/characters/record.h"
#include "field/map/map_files.h"
#include "field/player/shop_pause.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class CharacterRecordTest : public WalkingTest {
 protected:
  CharacterRecordTest() {
    Enter({"........", "........", ".......P"});
    // The picture decides the number of facings: 16 turns through four, 2 through eight.
    four = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kSolid});
    eight = Make({.x = 2, .y = 1, .image_num = 2, .char_type = char_type::kSolid});
  }
  int four = 0, eight = 0;
};

TEST_F(CharacterRecordTest, TurningAndLookingAroundFollowTheTables) {
  struct Case {
    bool eight;
    int muki, add, want;
  };
  // Eight facings turn in the order 0, 4, 1, 5, 2, 6, 3, 7 and round again, so 4 plus two steps is
  // 5 and 7 plus one is 0. Four turn in plain order. A facing outside the character's set, such as
  // 5 for four facings, comes back unchanged.
  for (const Case c : {Case{true, 0, 1, 4},
                       {true, 7, 1, 0},
                       {true, 0, -1, 7},
                       {true, 4, 2, 5},
                       {false, 3, 1, 0},
                       {false, 0, -1, 3},
                       {false, 1, 1, 2},
                       {false, 5, 1, 5},
                       {true, 9, 1, 9}}) {
    EXPECT_EQ(GetMukiHokan(game, c.eight ? eight : four, c.muki, c.add), c.want)
        << c.eight << " " << c.muki << " " << c.add;
  }
  struct Look {
    bool eight;
    int muki, idx, want;
  };
  // Index 0 looks one step forward in the turning order and index 2 one step back: 6 goes back to
  // 2. Indexes 4 and -1 leave the facing alone.
  for (const Look c : {Look{true, 0, 0, 4},
                       {true, 0, 2, 7},
                       {true, 3, 0, 7},
                       {true, 6, 2, 2},
                       {false, 0, 0, 1},
                       {false, 0, 2, 3},
                       {false, 3, 0, 0},
                       {false, 3, 4, 3},
                       {false, 5, 0, 5},
                       {true, 2, -1, 2}}) {
    EXPECT_EQ(GetFuruMuki(game, c.eight ? eight : four, c.muki, c.idx), c.want)
        << c.eight << " " << c.muki << " " << c.idx;
  }
}

TEST_F(CharacterRecordTest, AFacingTowardsAPointTakesTheNearestSector) {
  // 10 degrees up from the right is still right; 12 degrees is up-right.
  EXPECT_EQ(GetMoveMuki(game, eight, 0, 0, 1000, -176), 0);
  EXPECT_EQ(GetMoveMuki(game, eight, 0, 0, 1000, -213), 4);
  EXPECT_EQ(GetMoveMuki(game, eight, 0, 0, 0, -100), 1);
  EXPECT_EQ(GetMoveMuki(game, eight, 0, 0, -100, 100), 6);
  // With four facings the longer axis wins: 100 across against 90 up stays right, and the reverse
  // is up.
  EXPECT_EQ(GetMoveMuki(game, four, 0, 0, 100, -90), 0);
  EXPECT_EQ(GetMoveMuki(game, four, 0, 0, 90, -100), 1);
  EXPECT_EQ(GetMoveMuki(game, four, 0, 0, -100, 0), 2);
  EXPECT_EQ(GetMoveMuki(game, four, 0, 0, 0, 100), 3);
}

TEST_F(CharacterRecordTest, AnOscillationSwingsBetweenItsSizes) {
  // The sizes swing about their middle along a sine. With 2, 8 and a period of 4, time 1 gives 8,
  // time 3 gives 2 and time 5 is 8 again; half a second gives 5 + 3 * 0.707, about 7.12. A period
  // of 0 does not swing and gives 8.
  EXPECT_FLOAT_EQ(getAmplitude(game, 5, 5, 2, 0, 0.3f), 5);
  EXPECT_FLOAT_EQ(getAmplitude(game, 2, 8, 0, 0, 0.3f), 8);
  EXPECT_FLOAT_EQ(getAmplitude(game, 8, 2, 4, 0, 0), 5);
  EXPECT_FLOAT_EQ(getAmplitude(game, 2, 8, 4, 0, 1), 8);
  EXPECT_FLOAT_EQ(getAmplitude(game, 2, 8, 4, 0, 3), 2);
  EXPECT_FLOAT_EQ(getAmplitude(game, 2, 8, 4, 0, 5), 8);
  EXPECT_NEAR(getAmplitude(game, 2, 8, 4, 0, 0.5f), 5 + 3 * std::sin(3.14159265f / 4), 1e-4);
  // 1 and 2 are at least 0.99 away: forced onto the end.
  EXPECT_FLOAT_EQ(getAmplitude(game, 2, 8, 4, 0, 0.97f), 8);
}

TEST_F(CharacterRecordTest, OnlyThoseOnFootOrOutsideTheBenchPicturesAreLifted) {
  struct Case {
    int map, ride, picture;
    bool player, want;
  };
  // Pictures 63 and 70 are not lifted while 62 and 71 are. The player on foot is lifted even with
  // 63, but loses that when riding. On map 0 nobody is lifted.
  for (const Case c : {Case{3, 0, 63, true, true},
                       {3, 0, 63, false, false},
                       {3, 0, 70, false, false},
                       {3, 0, 71, false, true},
                       {3, 0, 62, false, true},
                       {3, 1, 63, true, false},
                       {3, 1, 16, true, true},
                       {0, 0, 16, true, false},
                       {0, 0, 16, false, false}}) {
    app.scr_hensu[var::kMap] = c.map;
    app.scr_flg[flag::kRide] = c.ride;
    const int num = c.player ? app.plyIdx : four;
    app.gchr_image_num[num] = c.picture;
    EXPECT_EQ(isDispHoseiY(game, num), c.want)
        << c.map << " " << c.ride << " " << c.picture << " " << c.player;
  }
}

TEST_F(CharacterRecordTest, TheRouteGridIsTheStepOnFootInTowns) {
  struct Case {
    int map, ride, dash, want;
  };
  for (const Case c :
       {Case{3, 0, 0, 6}, {3, 0, 1, 10}, {3, 1, 0, 30}, {0, 0, 0, 30}, {0, 0, 1, 30}}) {
    app.scr_hensu[var::kMap] = c.map;
    app.scr_flg[flag::kRide] = c.ride;
    app.scr_hensu[var::kDashShoes] = c.dash;
    // The step has to be worked out anew after each change of map, ride or shoes, because the
    // route grid on foot in a town is read from it: setting the count to 0 below gives a grid of
    // 0.
    CelMoveCntSet(game);
    EXPECT_EQ(ROUTE_CEL_SIZE(game), c.want) << c.map << " " << c.ride << " " << c.dash;
  }
  game.cel_move_cnt = 0;
  app.scr_hensu[var::kMap] = 3;
  app.scr_flg[flag::kRide] = 0;
  EXPECT_EQ(ROUTE_CEL_SIZE(game), 0);
  EXPECT_EQ(PlayerHoseiY(game), 0);
  EXPECT_FALSE(IsHeavyShoesOn());
  EXPECT_EQ(warp_use_chk(3), 0);
}

TEST_F(CharacterRecordTest, TheTwoCutPlayerShowsEachFrameForItsCountAndEnds) {
  // Each entry holds a frame count and up to two cuts, -1 meaning no cut; a count of -1 ends the
  // table. So two frames draw two cuts, one frame draws one, and the remaining calls draw nothing.
  static constexpr std::array<PTN_DRAW, 3> kFrames = {PTN_DRAW(2, 0, 1), PTN_DRAW(1, 1, -1),
                                                      PTN_DRAW(-1, -1, -1)};
  // Six values make one cut, so index 1 starts at the value 100.
  static constexpr std::array<int16_t, 12> kCuts = {2, 2, 40, 40, 0, 0, 100, 2, 40, 40, 0, 0};
  app.img_type_tbl[1] = 1;
  game.shared_data.all_img[1] = 1;
  game.isTexLoadSuccess[1] = true;
  app.scr_put_dot_size_x = 1136;
  app.draw_chr_line = 640;
  GCHR_PTN_CTRL player{.tbl = kFrames, .cut = kCuts, .num = 0, .img = 1};
  // Entry 2 is the end mark: starting there fails and also stops the player, which is why num is
  // set back by hand before the next start.
  EXPECT_EQ(gchr_ptn_ctrl_tbl_set(player, 2), -1);
  EXPECT_EQ(player.num, -1);
  player.num = 0;
  EXPECT_NE(gchr_ptn_ctrl_tbl_set(player, 0), -1);
  EXPECT_EQ(player.ptn_idx, 0);
  EXPECT_EQ(player.ptn_cnt, 2);
  std::vector<int> drawn;
  req_init(game);
  g2d_req_init(game, 1);
  for (int frame = 0; frame < 5; ++frame) {
    const int before = game.req_cnt;
    gchr_ptn_ctrl_draw(game, player, 100, 100, 0, 100, 100);
    drawn.push_back(game.req_cnt - before);
  }
  EXPECT_EQ(drawn, (std::vector<int>{2, 2, 1, 0, 0}));
  EXPECT_EQ(player.num, -1);
}

TEST_F(CharacterRecordTest, TheShopPauseEndsOnAKillRequest) {
  scr_go_pause_init(game);
  EXPECT_EQ(app.scr_go_pause_mode, 0);
  scr_go_pause_req(game, 1);
  EXPECT_EQ(app.scr_go_pause_mode, 1);
  EXPECT_FALSE(app.scr_go_pause_kill);
  // A second request while the pause runs only raises the kill flag and leaves the mode at 1. The
  // clearing waits for the next control call, which also resets the resume variable and the key
  // flag.
  scr_go_pause_req(game, 2);
  EXPECT_TRUE(app.scr_go_pause_kill);
  EXPECT_EQ(app.scr_go_pause_mode, 1);
  app.scr_hensu[var::kShopResume] = 5;
  app.chg_key_flg = 7;
  scr_go_pause_ctrl(game);
  EXPECT_EQ(app.scr_hensu[var::kShopResume], 0);
  EXPECT_EQ(app.scr_go_pause_mode, 0);
  EXPECT_EQ(app.chg_key_flg, 0);
}

TEST_F(CharacterRecordTest, AResetCharacterStandsOnItsMakingCellAgain) {
  // The current, object and old positions are all moved away, because a reset that missed one
  // would leave the character with two places at once.
  app.gchr_x[four] = app.gchr_object_x[four] = app.gchr_old_x[four] = 400;
  app.gchr_y[four] = app.gchr_object_y[four] = app.gchr_old_y[four] = 300;
  app.gchr_muki[four] = app.gchr_move_muki[four] = 2;
  app.gchr_ang[four] = 3;
  gchr_Reset(game, four);
  for (const int v : {app.gchr_x[four], app.gchr_object_x[four], app.gchr_old_x[four]})
    EXPECT_EQ(v, app.gchr_make_x[four]);
  for (const int v : {app.gchr_y[four], app.gchr_object_y[four], app.gchr_old_y[four]})
    EXPECT_EQ(v, app.gchr_make_y[four]);
  EXPECT_EQ(app.gchr_muki[four], app.gchr_make_muki[four]);
  EXPECT_EQ(app.gchr_move_muki[four], app.gchr_make_muki[four]);
  EXPECT_EQ(app.gchr_ang[four], app.gchr_make_ang[four]);
  // Both indexes yield the same memory, so the two buffers cannot hold different contents at the
  // same time.
  EXPECT_EQ(file_cash_buff_get(game, 0).data(), file_cash_buff_get(game, 7).data());
}

}  // namespace
}  // namespace cathedrion
