/*
 * Walks a leader over a wide empty field and checks the three followers, who take their places
 * from a trail of the leader's earlier positions. Each follower reads the trail fairy_move_ofs
 * entries further back than the one before. Walk moves the leader and then records, while the
 * gathering tests call the end functions by hand until fairy_end_flg drops. The flags for walking,
 * gathering and showing decide which of these has any effect.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "data/shell_field_tables.h"
#include "draw2d/requests.h"
#include "field/characters/companion.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

class FollowerTest : public WalkingTest {
 protected:
  void SetUp() override {
    WalkingTest::SetUp();
    std::vector<std::string_view> rows(20, std::string_view("..............................."));
    rows[10] = "...............P...............";
    Enter(rows);
    // Member 0 leads, so members 1 to 3 are the followers; -1 marks an empty place.
    for (int slot = 0; slot < 6; ++slot)
      app.scr_hensu[var::kPartyOrder + slot] = slot < 4 ? slot : -1;
    app.scr_hensu[var::kLeader] = 0;
    app.scr_flg[flag::kFollowersWalk] = 1;
    fairy_init(game);
  }
  // Walks and lets the followers follow, frame by frame.
  void Walk(int64_t keys, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // The leader moves first, so the trail receives the place reached in this frame.
      Hold(keys);
      fairy_move_chk(game);
    }
  }
  Pos2Int Follower(int i) { return {app.fairy_x[i], app.fairy_y[i]}; }
};

TEST_F(FollowerTest, FollowersWalkInTheLeadersStepsACellApart) {
  game.fairy_move_ofs = 10;
  const Pos2Int start = Player();
  ASSERT_EQ(app.fairy_narabi[2], 3);
  EXPECT_EQ(app.fairy_narabi[3], -1);
  Walk(0, 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Follower(i), start);
  // Ten frames cover one cell of 60 pixels, the same as the spacing. Follower 0 is therefore ten
  // entries behind, still at the start; after ten more frames it stands on the corner while
  // follower 1 is at the start.
  Walk(_KEY_DIR_LEFT, 10);
  ASSERT_EQ(Player(), (start - Pos2Int{60, 0}));
  EXPECT_EQ(Follower(0), start);
  EXPECT_EQ(Follower(1), start);
  Walk(_KEY_DIR_UP, 10);
  EXPECT_EQ(Follower(0), (start - Pos2Int{60, 0}));
  EXPECT_EQ(Follower(1), start);
  EXPECT_EQ(app.fairy_disp_muki[0], facing::kLeft);
  // Standing still adds nothing to the trail, so the followers do not close up.
  Walk(0, 5);
  EXPECT_EQ(Follower(0), (start - Pos2Int{60, 0}));
}

// Gathering fills the trail from the front with the leader's last place; the last follower,
// on the deepest entry, arrives last.
TEST_F(FollowerTest, GatheringWalksEveryFollowerIntoTheLeader) {
  for (const int spacing : {10, 12}) {
    for (const bool walk_flag : {true, false}) {
      game.fairy_move_ofs = spacing;
      fairy_init(game);
      // The 48 frames exceed the deepest entry in use, 3 * 12 = 36, so even the last follower has
      // left the start.
      Walk(_KEY_DIR_LEFT, 24);
      Walk(_KEY_DIR_UP, 24);
      const Pos2Int leader = Player();
      ASSERT_NE(Follower(2), leader);
      app.fairy_end_flg = 1;
      app.scr_flg[flag::kFollowersWalk] = walk_flag;
      // The trail does not record while they gather.
      const int16_t x = app.gchr_x[app.plyIdx];
      // The leader is shifted without walking; the newest entry must remain the old x.
      app.gchr_x[app.plyIdx] += 6;
      fairy_move_chk(game);
      EXPECT_EQ(app.fairy_log_x[0], x);
      app.gchr_x[app.plyIdx] = x;
      const Pos2Int last = leader;
      int steps = 0;
      while (app.fairy_end_flg) {
        // Ends the test if gathering never finishes; the longest expected run is 36 steps.
        ASSERT_LT(steps, 60);
        spacing == 10 ? fairy_end_ctrl(game) : fairy_ctrl(game);
        ++steps;
      }
      EXPECT_EQ(steps, 3 * spacing) << spacing << " " << walk_flag;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(Follower(i), last) << spacing << " " << i;
      // The next round walks again and needs its followers to follow.
      app.scr_flg[flag::kFollowersWalk] = 1;
    }
  }
}

TEST_F(FollowerTest, NothingGathersWhileNeitherTheWalkNorTheGatheringIsOn) {
  game.fairy_move_ofs = 10;
  Walk(_KEY_DIR_LEFT, 30);
  const Pos2Int before = Follower(0);
  app.scr_flg[flag::kFollowersWalk] = 0;
  app.fairy_end_flg = 0;
  for (int step = 0; step < 20; ++step) fairy_end_ctrl(game);
  EXPECT_EQ(Follower(0), before);
  Walk(_KEY_DIR_LEFT, 10);
  EXPECT_EQ(Follower(0), before);
}

TEST_F(FollowerTest, AFollowerIsNotDrawnWhileTheyAreHidden) {
  const int image = chr_ptn_idx_tbl[chr_picture::kFirstMember].image;
  // The picture is set up as loaded, so the shown flag alone decides whether anything is
  // requested.
  app.img_type_tbl[image] = 1;
  game.shared_data.all_img[image] = 0;
  game.isTexLoadSuccess[0] = true;
  for (const int shown : {0, 1}) {
    app.scr_flg[flag::kFairiesShown] = shown;
    // Requests are cleared in each round, so the count belongs to this draw only.
    req_init(game);
    g2d_req_init(game, 1);
    fairy_draw(game, 0);
    EXPECT_EQ(game.req_cnt > 0, shown == 1);
  }
}

}  // namespace
}  // namespace cathedrion
