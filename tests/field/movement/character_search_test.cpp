/*
 * Checks how characters are found and measured against each other: by point, reach, grown box,
 * facing, level and distance, along with the rules for the cell ahead and for the companion. Most
 * tests keep one character, me, and place a second one from a table of cases, comparing the
 * returned index, or -1 for nobody. Characters stay on the map once made, so within a test the
 * order of creation decides which of several matches wins. Positions, targets, facings and flags
 * are changed directly in app between calls.
 */
#include <gtest/gtest.h>

#include "field/characters/character_bits.h"
#include "field/characters/slots.h"
#include "field/movement/character_collision.h"
#include "field/player/actions.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kTownsperson = 16;

class CharacterSearchTest : public WalkingTest {
 protected:
  CharacterSearchTest() {
    // Eight columns by four rows, with the one wall at column 4, row 2. The player stands at 0, 0,
    // out of the way of the rows most tests use.
    Enter({"P.......", "........", "....#...", "........"});
    me = Person(1, 1);
  }
  int Person(int x, int y, int type = char_type::kPerson) {
    return Make({.x = x, .y = y, .image_num = kTownsperson, .char_type = type});
  }
  int me = 0;
};

TEST_F(CharacterSearchTest, AThrowFindsTheHighestOfTwoAtAPoint) {
  const int first = Person(3, 1, char_type::kSolid), second = Person(3, 1, char_type::kSolid);
  const Pos2Int inside = Cell(3, 1) + Pos2Int{10, 10};
  // Both stand in the same cell and the point lies in both boxes, so only the search order can
  // choose between them.
  EXPECT_EQ(chr_hit_chk_throw(game, 0, inside.x, inside.y, 0), second);
  EXPECT_NE(first, second);
}

// Reach is the mean of the centre distances against a share of the mean box width.
TEST_F(CharacterSearchTest, AReachIsAShareOfTheMeanWidth) {
  const int other = Person(3, 1);
  const Pos2Int at = Cell(1, 1);
  struct Case {
    int dx, dy, par, want;
  };
  // Both boxes are 60 wide. A dx of 120 has the mean (120 + 0) / 2 = 60, which equals 100 percent
  // and still counts, while 99 percent falls short. The mean is a whole number: 61 / 2 gives 30
  // and is within 50 percent, but 62 / 2 gives 31 and is not.
  for (const Case& c : {Case{120, 0, 100, other},
                        {120, 0, 99, -1},
                        {61, 0, 50, other},
                        {62, 0, 50, -1},
                        {30, 30, 50, other},
                        {31, 31, 50, -1},
                        {0, 0, 0, other}}) {
    SetPlace(game, other, at + Pos2Int{c.dx, c.dy});
    EXPECT_EQ(chr_area_hit_chk(game, me, at.x, at.y, other, c.par), c.want)
        << c.dx << "," << c.dy << " " << c.par;
  }
  SetPlace(game, other, at);
  app.gchr_flg[other] |= chr_bit::kHidden;
  // Hidden characters and triggers are refused even at distance 0.
  EXPECT_EQ(chr_area_hit_chk(game, me, at.x, at.y, other, 100), -1);
  const int trigger = Person(1, 1, char_type::kTrigger);
  EXPECT_EQ(chr_area_hit_chk(game, me, at.x, at.y, trigger, 100), -1);
}

TEST_F(CharacterSearchTest, AGrownBoxReachesOnlyTheSidesOfItsFacing) {
  const int other = Person(5, 1);
  const Pos2Int at = Cell(2, 1);
  SetPlace(game, me, at);
  struct Case {
    Pos2Int offset;
    int vec, siz;
    bool want;
  };
  // Boxes one cell apart share an edge without overlapping; a size of 1 does not bridge that and 2
  // does. Directions 0 to 3 are right, up, left and down, and 4 to 7 are the diagonals, which grow
  // the box on two sides. That is why right + up is reached by 4 and not by 0. The values 8 and
  // 127 lie outside this range and still reach the right-hand neighbour.
  const Pos2Int right{kCellSize, 0}, left{-kCellSize, 0}, up{0, -kCellSize}, down{0, kCellSize};
  for (const Case& c : {Case{right, 0, 8, true},  {right, 4, 8, true},      {right, 7, 8, true},
                        {right, 1, 8, false},     {right, 2, 8, false},     {right, 3, 8, false},
                        {right, 5, 8, false},     {right, 6, 8, false},     {right, 127, 8, true},
                        {right, 8, 8, true},      {right, 0, 1, false},     {right, 0, 2, true},
                        {left, 2, 8, true},       {left, 5, 8, true},       {left, 6, 8, true},
                        {left, 0, 8, false},      {up, 1, 8, true},         {up, 4, 8, true},
                        {up, 5, 8, true},         {up, 3, 8, false},        {down, 3, 8, true},
                        {down, 6, 8, true},       {down, 7, 8, true},       {down, 1, 8, false},
                        {right + up, 4, 8, true}, {right + up, 0, 8, false}}) {
    SetPlace(game, other, at + c.offset);
    EXPECT_EQ(chr_wid_range_chk(game, me, other, c.vec, c.siz), c.want)
        << c.offset.x << "," << c.offset.y << " vec " << c.vec << " siz " << c.siz;
  }
}

TEST_F(CharacterSearchTest, ASideCheckWantsTheSameLevelAndNoWaitingCounters) {
  const int other = Person(2, 1);
  app.gchr_muki[me] = facing::kRight;
  app.gchr_muki[other] = facing::kLeft;
  EXPECT_TRUE(char_atr_chk(game, me, facing::kRight, other));
  EXPECT_FALSE(char_atr_chk(game, me, facing::kLeft, other));
  SetPlace(game, other, Cell(6, 1));
  EXPECT_FALSE(char_atr_chk(game, me, facing::kRight, other));
  // 9999 drops the test of side and distance, so the checks that follow depend on level and
  // counters alone.
  EXPECT_TRUE(char_atr_chk(game, me, 9999, other));
  // A level is looked up by the character's own facing, so the comparison is between other's left
  // entry and me's right entry.
  app.gchr_height[other][facing::kLeft] = 3;
  EXPECT_FALSE(char_atr_chk(game, me, 9999, other));
  app.gchr_height[other][facing::kLeft] = app.gchr_height[me][facing::kRight];
  app.gchr_mtk_cnt[other] = 1;
  EXPECT_FALSE(char_atr_chk(game, me, 9999, other));
  app.gchr_mtk_cnt[other] = 0;
  app.gchr_act_cnt[me] = 1;
  EXPECT_FALSE(char_atr_chk(game, me, 9999, other));
}

TEST_F(CharacterSearchTest, TheNearestPersonOnTheLevelIsTheHighestWithinTheDistance) {
  const int solid = Person(2, 1, char_type::kSolid);
  // The solid character is right next to me, yet it is no person and must not be returned.
  EXPECT_EQ(char_atr_chk2(game, me, 8), -1);
  const int near = Person(1, 2), far = Person(4, 1);
  EXPECT_EQ(char_atr_chk2(game, me, 8), near);
  // The gap to far is two whole cells, 120 px, and 122 covers it. near is closer but was made
  // earlier, so the higher index wins over the shorter distance.
  EXPECT_EQ(char_atr_chk2(game, me, 2 * kCellSize + 2), far);
  app.gchr_flg[far] |= chr_bit::kHidden;
  EXPECT_EQ(char_atr_chk2(game, me, 2 * kCellSize + 2), near);
  // The & 3 folds a diagonal facing onto one of the four entries.
  app.gchr_height[near][app.gchr_muki[near] & 3] = 7;
  EXPECT_EQ(char_atr_chk2(game, me, 2 * kCellSize + 2), -1);
  EXPECT_NE(solid, near);
}

TEST_F(CharacterSearchTest, ADistanceIsHalfTheCityBlockDistanceOfTheTargets) {
  const int other = Person(4, 2);
  struct Case {
    Pos2Int target;
    int want;
  };
  // From 1, 1 to 4, 2 is 180 + 60 = 240, halved to 120. An odd sum rounds down: 61 gives 30. Only
  // the targets are moved, so the standing positions play no part.
  for (const Case& c : {Case{Cell(4, 2), 120},
                        {Cell(1, 1), 0},
                        {Cell(1, 1) + Pos2Int{61, 0}, 30},
                        {Cell(0, 0), 60}}) {
    app.gchr_object_x[other] = c.target.x;
    app.gchr_object_y[other] = c.target.y;
    EXPECT_EQ(chr_dis_get(game, me, other), c.want) << c.target.x << "," << c.target.y;
    EXPECT_EQ(chr_dis_get(game, other, me), c.want) << c.target.x << "," << c.target.y;
  }
}

TEST_F(CharacterSearchTest, ATwoCellCharacterHasItsSecondCellBehindAcrossItsWay) {
  const int big = Person(3, 1);
  const Pos2Int at = PositionOf(game, big);
  struct Case {
    int move_muki, cod, pos, want;
  };
  // cod 0 asks about x and cod 1 about y, and a correction is made only on the axis across the
  // movement. The character stands at 180, 60: moving up, an x of 181 becomes 121, while 180
  // itself needs nothing. The 0 stands for no correction.
  for (const Case& c : {Case{facing::kUp, 0, at.x + 1, at.x - 59},
                        {facing::kUp, 0, at.x, 0},
                        {facing::kDown, 0, at.x + 30, at.x - 30},
                        {facing::kRight, 0, at.x + 30, 0},
                        {facing::kRight, 1, at.y + 1, at.y - 59},
                        {facing::kLeft, 1, at.y, 0},
                        {facing::kUp, 1, at.y + 30, 0}}) {
    app.gchr_move_muki[big] = c.move_muki;
    EXPECT_EQ(bos_correc_pos(game, big, c.cod, c.pos), c.want)
        << c.move_muki << " " << c.cod << " " << c.pos;
  }
}

TEST_F(CharacterSearchTest, TheCellAheadIsFreeOfWallsAndPeople) {
  struct Case {
    Pos2Int cell;
    int muki, want;
  };
  for (const Case& c : {Case{{1, 1}, facing::kRight, 1},
                        {{4, 1}, facing::kDown, 0},
                        {{2, 1}, facing::kLeft, 0},
                        {{1, 1}, facing::kUp, 1}}) {
    SetPlace(game, me, Cell(c.cell.x, c.cell.y));
    app.gchr_muki[me] = c.muki;
    // This solid stays for the last case, where it shares me's cell. The answer is still 1, since
    // only the cell ahead counts.
    if (c.cell.x == 2) Person(1, 1, char_type::kSolid);
    EXPECT_EQ(presence_chk(game, me), c.want) << c.cell.x << "," << c.cell.y << " " << c.muki;
  }
}

TEST_F(CharacterSearchTest, ACompanionMayActUnlessThePartnerLeadsSeparately) {
  EXPECT_FALSE(ply_npc_act_chk(game));
  const int companion = Person(4, 1);
  app.ply_npc_num = companion;
  // The companion counts only while its picture equals the one in the variables. Changing that to
  // 8 at the end takes away both answers.
  app.ply_npc_img = 7;
  app.scr_hensu[var::kCompanionPicture] = 7;
  EXPECT_TRUE(ply_npc_chk(game));
  EXPECT_TRUE(ply_npc_act_chk(game));
  // Neither condition is enough alone: separate status with plyIdx 0 still allows acting, and so
  // does plyIdx 1 with status 0. Only both together forbid it.
  app.scr_hensu[var::kPlayerStatus] = player_status::kSeparate;
  EXPECT_TRUE(ply_npc_act_chk(game));
  app.plyIdx = 1;
  EXPECT_FALSE(ply_npc_act_chk(game));
  app.scr_hensu[var::kPlayerStatus] = 0;
  EXPECT_TRUE(ply_npc_act_chk(game));
  app.scr_hensu[var::kCompanionPicture] = 8;
  EXPECT_FALSE(ply_npc_chk(game));
  EXPECT_FALSE(ply_npc_act_chk(game));
}

}  // namespace
}  // namespace cathedrion
