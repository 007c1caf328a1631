/*
 * Checks characters in a live field: how a creation recipe becomes a record, how they are drawn,
 * talked to and searched for, and how scripted moves play out. A move is a list of steps in a
 * numbered slot; the fixture appends neutral steps, and each test changes the one value it is
 * about. The recorder then advances the field frame by frame until the slot is freed, so results
 * are sequences of values or frame counts. Tests that repeat a move first put the character back.
 * The rest set up state by hand and call one function directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/flow/waits.h"
#include "data/shell_field_tables.h"
#include "draw2d/image_tables.h"
#include "draw2d/requests.h"
#include "field/characters/character_bits.h"
#include "field/characters/companion.h"
#include "field/characters/drawing.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/characters/visibility.h"
#include "field/map/cells.h"
#include "field/player/talk_checks.h"
#include "field/scenery/treasure_boxes.h"
#include "field/walking_fixture.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

class CharacterTest : public WalkingTest {
 protected:
  CharacterTest() {
    Enter({"........", "........", ".......P"});
    num = Make({.x = 1, .y = 1, .image_num = 16, .char_type = char_type::kSolid});
  }
  // Adds a step that does nothing but walk to a cell.
  int AddStep(Pos2Int cell) {
    // Claims the slot for the character. The field sets it back to -1 when the last step is over,
    // which is what ends a recording.
    app.MoveChr[slot] = num;
    const int step = app.move_pos_cnt[slot]++;
    app.move_pos_x[slot][step] = cell.x * kCellSize;
    app.move_pos_y[slot][step] = cell.y * kCellSize;
    app.move_spd[slot][step] = 6;
    app.move_height[slot][step] = 1;
    app.move_muki[slot][step] = move_facing::kWayOfTravel;
    // The values of -1 here and below, and the 99 for the sound, are the neutral ones; a test
    // overwrites only what it wants to see.
    app.move_alpha[slot][step] = app.move_blend_add[slot][step] = app.move_ptn_num[slot][step] = -1;
    app.move_fset_para[slot][step][0] = app.move_hset_para[slot][step][0] = -1;
    app.move_snd_para[slot][step][0] = 99;
    return step;
  }
  // The values that a field has after each frame of the move.
  template <typename Read>
  std::vector<int> Record(Read read) {
    std::vector<int> values;
    while (app.MoveChr[slot] != -1 && values.size() < 200) {
      Wait(1);
      values.push_back(read());
    }
    return values;
  }
  // The number of frames equals the number of recorded values; the value itself does not matter. A
  // result of 200 may mean that the cap was reached.
  int FramesOfMove() {
    return Record([] { return 0; }).size();
  }

  static constexpr int slot = 0;
  int num = 0;
};

TEST_F(CharacterTest, ARecipeSetsOffsetsOpacityAndScale) {
  num = Make({.x = 2,
              .y = 1,
              .image_num = 16,
              .muki = 15,
              .char_def2 = 100,
              .char_spd = 101,
              .char_alp = 101,
              .char_ang = 50});
  // Cell 2 starts at 120 and the recipe shifts it by 100 to 220. The angle field of 50 is taken as
  // a percentage and gives a scale of 0.5.
  EXPECT_EQ(PositionOf(game, num), (Pos2Int{220, 60}));
  EXPECT_EQ(app.gchr_ofs_y[num], 1);
  EXPECT_EQ(app.gchr_alpha[num], 0);
  EXPECT_TRUE(app.gchr_flg[num] & chr_bit::kNoShadow);
  EXPECT_EQ(app.gchr_scaleW[num], 0.5f);
  // 15 is not a direction: the character is made facing down and does not turn when spoken to.
  EXPECT_EQ(app.gchr_muki[num], facing::kDown);
  EXPECT_EQ(talk_dir_chk(game, num, 0), facing::kNone);

  // A placeholder takes a slot, which is remembered, but does not count as alive.
  num = Make({.char_type = char_type::kPlaceholder, .move_type = 1});
  EXPECT_EQ(app.mst_chr_idx, num);
  EXPECT_FALSE(gchr_chk_life(game, num));
}

TEST_F(CharacterTest, APictureBeyondTheTablesIsNeitherAnimatedNorDrawn) {
  num = Make({.x = 2, .y = 1, .image_num = 200});
  gchr_ptn_add(game, num, 1);
  gchr_disp(game, num);
  EXPECT_EQ(app.gchr_ptn_cnt[num], 0);
}

TEST_F(CharacterTest, ManySpecialCharactersLeaveTheirNeighbourVariablesAlone) {
  for (int i = 0; i < 25; ++i)
    Make({.x = 2, .y = 1, .image_num = 57, .muki = facing::kDown, .char_type = char_type::kBlock});
  // 25 are made but the count stops at 20. The variables checked next would be overwritten if the
  // bookkeeping ran on past that.
  EXPECT_EQ(app.scr_hensu[var::kSpecialCharacterCount], 20);
  EXPECT_EQ(app.scr_hensu[var::kSlideDoubled], 0);
  EXPECT_EQ(app.scr_hensu[var::kFieldStatusTimers], 0);
}

TEST_F(CharacterTest, BalloonsAgeOrWaitForTheirCode) {
  app.gchr_fuk[1] = app.gchr_fuk[2] = app.gchr_fuk[3] = 3;
  app.gchr_fuk_mode[1] = 1;
  app.gchr_fuk_mode[2] = static_cast<int8_t>(balloon::kWindowCleared);
  // The lowest int8_t value cannot be counted down any further without leaving the type's range;
  // such a balloon must go at the first tick.
  app.gchr_fuk_mode[3] = INT8_MIN;
  fukidasi_ctrl(game, balloon::kTick);
  // Mode 1 outlasts one tick and goes at the second. A mode that holds a code ignores ticks and
  // goes when that code is passed.
  EXPECT_EQ(app.gchr_fuk[1], 3);
  EXPECT_EQ(app.gchr_fuk[3], -1);
  fukidasi_ctrl(game, balloon::kTick);
  EXPECT_EQ(app.gchr_fuk[1], -1);
  EXPECT_EQ(app.gchr_fuk[2], 3);
  fukidasi_ctrl(game, balloon::kWindowCleared);
  EXPECT_EQ(app.gchr_fuk[2], -1);
}

TEST_F(CharacterTest, ATalkedToCharacterTurnsToTheTalkerTiesGoingToTheVerticalAxis) {
  struct Case {
    Pos2Int talker;  // cells from the character
    int picture;
    int32_t flags;
    int facing;
  };
  // One cell across and one down is a tie and gives down, two across and one down gives right. A
  // talker on the same spot gives no direction. Picture 47 and a character with a held facing do
  // not turn.
  const Case cases[] = {
      {{1, 1}, 16, 0, facing::kDown},  {{2, 1}, 16, 0, facing::kRight},
      {{-2, 0}, 16, 0, facing::kLeft}, {{0, -1}, 16, 0, facing::kUp},
      {{0, 0}, 16, 0, facing::kNone},  {{1, 1}, chr_picture::kCreature, 0, facing::kDown},
      {{1, 1}, 47, 0, facing::kNone},  {{1, 1}, 16, chr_bit::kFacingHeld, facing::kNone},
  };
  const int player = app.plyIdx;
  for (const Case& c : cases) {
    app.gchr_image_num[num] = c.picture;
    // The whole flag word is replaced, so the bit that marks the character as existing has to be
    // put back with it.
    app.gchr_flg[num] = chr_bit::kExists | c.flags;
    StandAt(game, player, PositionOf(game, num) + c.talker * kCellSize);
    EXPECT_EQ(talk_dir_chk(game, num, player), c.facing)
        << c.talker.x << "," << c.talker.y << " " << c.picture;
  }
}

// Every walker's cell is cut from the same grid and stands 28 pixels above its box, and each
// range of pictures is drawn from its own sheet; pictures 15, 31 and 47 to 50 have no sheet.
TEST(CharacterSheets, WalkersComeFromTheGridAndPicturesFromTheirSheets) {
  constexpr int kColumns = 16, kGridCells = 192, kValues = 6;
  for (int cell = 0; cell < kGridCells; ++cell) {
    const int column = cell % kColumns, row = cell / kColumns;
    // Cells lie 62 pixels apart across and 80 down, starting at 1. Cell 17 is column 1, row 1, so
    // its cut begins at (63, 81).
    const std::array<int16_t, kValues> grid = {
        static_cast<int16_t>(1 + 62 * column), static_cast<int16_t>(1 + 80 * row), 60, 78, 0, 28};
    std::array<int16_t, kValues> cut{};
    std::ranges::copy(chr_ptn.subspan(kValues * cell, kValues), cut.begin());
    EXPECT_EQ(cut, grid) << "cell " << cell;
  }
  struct Range {
    int first, last, slot;
  };
  for (const Range& range : {Range{1, 14, 1}, Range{15, 15, 0}, Range{16, 30, 13}, Range{31, 31, 0},
                             Range{32, 46, 18}, Range{47, 50, 0}, Range{51, 117, 12}}) {
    for (int picture = range.first; picture <= range.last; ++picture)
      EXPECT_EQ(chr_ptn_idx_tbl[picture].image, range.slot) << "picture " << picture;
  }
}

using TalkCheckTest = WalkingTest;

// A search leaves what each probe found, and the corners that counted as near, for later rules.
TEST_F(TalkCheckTest, ASearchKeepsWhatEachProbeFound) {
  using Row = std::array<int32_t, 4>;
  constexpr int kNone = 4;
  Enter({"......", ".P~...", "......"});
  const int player = app.plyIdx, other = Make({.x = 4, .y = 1, .char_type = char_type::kSolid});
  const int sea = app.map_data[2][1];

  // At x = 90 the player stands half in cell 2, the sea, so both corners on its right side find
  // it.
  StandAt(game, player, {90, 60});
  app.gchr_muki[player] = facing::kRight;
  EXPECT_EQ(talk_chk_sub(game, player, 90, 60, facing::kRight, talk_mode::kCells, -1, -1), sea);
  // A map hit is kept as its value, the cell's column and row, and 0. A character hit, further
  // down, is kept as its number, the probed pixel and 1.
  EXPECT_EQ(app.chkID,
            (std::array<Row, 4>{Row{sea, 2, 1, 0}, Row{sea, 2, 1, 0}, Row{-1}, Row{-1}}));
  EXPECT_EQ(app.savVer, (std::array<int8_t, 4>{1, 3, kNone, kNone}));

  StandAt(game, player, {180, 60});
  // The probe lies one step beyond the right edge of the box. From x = 180 this reaches the
  // character whose cell starts at 240.
  const int ahead = 180 + app.gchr_spd[player] + app.gchr_atr_size_x[player] - 1;
  const int bottom = 60 + app.gchr_atr_size_y[player] - 1;
  EXPECT_EQ(talk_chk_sub(game, player, 180, 60, facing::kRight, talk_mode::kAhead, -1, -1), other);
  EXPECT_EQ(app.chkID[0], (Row{other, ahead, 60, 1}));
  EXPECT_EQ(app.chkID[1], (Row{other, ahead, bottom, 1}));
  // A hit ahead marks no corner as near, so all four entries hold the value for none.
  EXPECT_EQ(app.savVer, (std::array<int8_t, 4>{kNone, kNone, kNone, kNone}));
}

// A box is counted at the place before its creation value.
TEST_F(CharacterTest, BoxesOfOnePlaceAreCountedTogether) {
  for (const auto& [x, value] : {std::pair{3, 3}, {5, 3}, {7, 5}})
    Make({.x = x, .y = 1, .image_num = chr_picture::kWoodenBox, .char_dam = value});
  EXPECT_EQ(map_item_max_get(game, 2), 2);
  EXPECT_EQ(map_item_max_get(game, 4), 1);
}

// While the leaders walk apart the partner, the other party slot, presses a floor switch when its
// own party entry holds member 0 or 1. A map entry leaves `ply_sub_num` at no party slot.
TEST_F(TalkCheckTest, ThePartnerPressesAFloorSwitchByItsOwnPartyEntry) {
  Enter({"........", "........", ".......P"});
  const int partner = Make({.x = 2, .y = 1, .image_num = 2, .char_type = 1});
  const int floor_switch = Make({.x = 2, .y = 1, .image_num = 16, .char_type = 2, .move_type = 17});
  ASSERT_EQ(partner, 1);
  ASSERT_EQ(app.ply_sub_num, kCharacterSlots - 1);
  app.scr_hensu[var::kPlayerStatus] = player_status::kSeparate;
  // Puts member 0 at the entry that `ply_sub_num` points to. A check that looked there would press
  // the switch in the first round as well, where the partner holds member 3.
  app.scr_hensu[var::kPartyOrder + app.ply_sub_num] = 0;
  // The flag has one bit per slot, one place above the slot's number: for partner 1, 2 << 1 = 4.
  for (const auto& [member, pressed] : {std::pair{3, 0}, {1, 2 << partner}}) {
    app.scr_hensu[var::kPartyOrder + partner] = static_cast<int16_t>(member);
    app.scr_flg[flag::kSwitchPressed] = 0;
    switch_on_chr_chk(game, floor_switch);
    EXPECT_EQ(app.scr_flg[flag::kSwitchPressed], pressed) << member;
  }
}

TEST_F(CharacterTest, AVanishingBoxBlinksInItsLastFramesAndGoes) {
  app.gchr_think_cnt[num] = 6;
  std::vector<bool> hidden;
  for (int frame = 0; frame < 6; ++frame) {
    // Checked before each call, so it is the sixth one that puts the box to sleep. The box stays
    // hidden if the call is made once more.
    EXPECT_FALSE(app.gchr_flg[num] & chr_bit::kDormant);
    tbox_tmp_think(game, num);
    hidden.push_back(app.gchr_flg[num] & chr_bit::kHidden);
  }
  EXPECT_EQ(hidden, (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_TRUE(app.gchr_flg[num] & chr_bit::kDormant);
  tbox_tmp_think(game, num);
  EXPECT_TRUE(app.gchr_flg[num] & chr_bit::kHidden);
}

TEST_F(CharacterTest, AMoveWalksWaitsAndEnds) {
  int step = AddStep({2, 1});
  app.move_wait[slot][step] = 30;
  step = AddStep({2, 0});
  app.move_hset_para[slot][step] = {var::kStoryStage, 7};
  // At 6 pixels a frame a cell of 60 takes 10 frames, and the wait takes 30. After 40 the
  // character still stands on the first cell; the second takes its 10 frames and one more.
  Wait(40);
  EXPECT_EQ(PositionOf(game, num), Cell(2, 1));
  EXPECT_EQ(FramesOfMove(), 11);
  EXPECT_EQ(PositionOf(game, num), Cell(2, 0));
  EXPECT_EQ(app.gchr_muki[num], facing::kUp);
  // The step's variable is set by the time the move is over.
  EXPECT_EQ(app.scr_hensu[var::kStoryStage], 7);
}

TEST_F(CharacterTest, AMoveWithoutSpeedStillEnds) {
  for (const int eased : {0, 1}) {
    app.scr_flg[flag::kEasedMoves] = eased;
    // The target lies one cell further in the second round, so that the eased move also has a
    // distance to cover.
    const int step = AddStep({2 + eased, 1});
    app.move_spd[slot][step] = 0;
    // Well below the recorder's cap of 200, so a move that never arrives cannot pass.
    EXPECT_LT(FramesOfMove(), 100);
    EXPECT_EQ(PositionOf(game, num), Cell(2 + eased, 1));
  }
}

TEST_F(CharacterTest, AHopRisesAndLands) {
  // The target is the cell it stands on: the hop alone keeps the step going for nine frames,
  // rising to 6 units and coming down the same way.
  const int step = AddStep({1, 1});
  app.move_pyon_cnt[slot][step] = 1;
  EXPECT_EQ(Record([&] { return app.gchr_z[num] / kHeightUnit; }),
            (std::vector{0, 3, 5, 6, 6, 5, 3, 0, 0}));
}

TEST_F(CharacterTest, AGradualTurnTakesTheWayAskedFor) {
  // Right to left is a half turn, equally long either way, so the bit alone decides whether it
  // passes through up or down.
  for (const auto& [bits, between] :
       {std::pair{0, facing::kUp}, {chr_bit2::kTurnBackwards, facing::kDown}}) {
    app.gchr_muki[num] = facing::kRight;
    const int step = AddStep({1, 1});
    // The flag for a gradual turn shares one value with the facing to reach.
    app.move_muki[slot][step] = facing::kLeft | move_facing::kGradually;
    app.move_flg2_clr[slot][step] = bits;
    EXPECT_EQ(Record([&] { return app.gchr_muki[num]; }),
              (std::vector{between, between, between, between, facing::kLeft}));
  }
}

TEST_F(CharacterTest, AFadeHoldsTheMoveUnlessItsTimeIsAboveAHundred) {
  // A time of 32 holds the first step for the whole fade: 32 frames and 11 more make 43. At 132
  // the fade runs beside the move, which takes 12.
  for (const auto& [time, frames] : {std::pair{32, 43}, {132, 12}}) {
    // The first round ends on cell (2, 1); without the reset the second would start there and walk
    // a different way.
    gchr_Reset(game, num);
    app.gchr_alpha[num] = 100;
    const int step = AddStep({1, 1});
    app.move_alpha[slot][step] = 0;
    app.move_alpha_time[slot][step] = time;
    AddStep({2, 1});
    EXPECT_EQ(FramesOfMove(), frames);
  }
}

TEST_F(CharacterTest, AFadeOfWholeHundredsLeavesTheOpacityAndTheMoveGoesOn) {
  // Past a hundred only the remainder is the fade's length; none is left to fade over.
  for (const int time : {200, 300}) {
    gchr_Reset(game, num);
    app.gchr_alpha[num] = 100;
    const int step = AddStep({1, 1});
    app.move_alpha[slot][step] = 0;
    app.move_alpha_time[slot][step] = time;
    AddStep({2, 1});
    // The target opacity of 0 is never taken up: all 12 frames read 100, as many as a move that no
    // fade holds.
    EXPECT_EQ(Record([&] { return app.gchr_alpha[num]; }), std::vector<int>(12, 100)) << time;
  }
}

// A box without a width counts as a cell wherever the view asks after it.
TEST_F(CharacterTest, ACharacterWithoutABoxIsInTheViewAsACell) {
  for (const int size : {0, 20}) {
    app.gchr_atr_size_x[num] = app.gchr_atr_size_y[num] = size;
    // 30 pixels left of the view, a box of 20 ends 10 short of the edge, while a cell of 60
    // reaches 30 into the view.
    app.gchr_x[num] = app.scr_x - 30;
    app.gchr_y[num] = app.scr_y + kCellSize;
    EXPECT_EQ(IsOnDispChar(game, num), size == 0) << size;
  }
}

TEST_F(CharacterTest, AFollowerIsDrawnWhereverItStands) {
  // Right after a party forms or gathers, a follower shares the leader's spot; the leader,
  // drawn after it, covers it.
  const int image = chr_ptn_idx_tbl[chr_picture::kFirstMember].image;
  app.img_type_tbl[image] = 1;
  // The slot points to texture 0, and the loaded flag belongs to the texture, not to the slot.
  game.shared_data.all_img[image] = 0;
  game.isTexLoadSuccess[0] = true;
  app.scr_flg[flag::kFairiesShown] = 1;
  app.fairy_narabi[0] = 0;
  const Pos2Int leader = PositionOf(game, app.plyIdx);
  // First on the leader's very spot, then one cell to the left; a rule that skipped a covered
  // follower would fail the first round.
  for (const Pos2Int at : {leader, Pos2Int{leader.x - kCellSize, leader.y}}) {
    app.fairy_x[0] = at.x;
    app.fairy_y[0] = at.y;
    req_init(game);
    g2d_req_init(game, 1);
    fairy_draw(game, 0);
    EXPECT_GT(game.req_cnt, 0) << at.x << "," << at.y;
  }
}

TEST_F(CharacterTest, FloatingBobsAndComesDown) {
  Step();
  StartGchrFloating(game, num);
  for (int frame = 0; frame < 100; ++frame) UpdateGchrFloating(game, num);
  EXPECT_GE(app.gchr_z[num], 15 * kHeightUnit);
  // Ending does not drop the character at once: the same update call has to go on running until
  // the height is 0, and only then is floating over.
  EndGchrFloating(game, num);
  for (int frame = 0; frame < 120; ++frame) UpdateGchrFloating(game, num);
  EXPECT_EQ(app.gchr_z[num], 0);
  EXPECT_FALSE(IsEnableGchrFloating(game, num));
}

}  // namespace

}  // namespace cathedrion
