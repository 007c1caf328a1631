/*
 * Runs movement scripts through chr_mov_ctrl and checks the markup readers that turn text into
 * movement steps. In a script, small bytes are directions and those from 0x80 up are commands.
 * chr_mov_ctrl starts a step, marks it walking and returns false; once the step is marked ready,
 * the next call reads on, until 0x80 ends the script with true. The tests play the field's part in
 * between. The readers share str_num_idx as their place in the text and leave the character they
 * stopped on in str_end_cod.
 */
#include "script/field/scripted_moves.h"

#include <vector>

#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/player/directions.h"
#include "script/field/vehicle_marks.h"
#include "script/markup/move_steps.h"
#include "shell/game_system.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class ScriptedMoveTest : public GameTest {
 protected:
  static constexpr int kScript = 1000;

  // A cell is 60 units, so with 6 the ordinary speed is 60 / 6 = 10, and 20 when doubled.
  ScriptedMoveTest() { game.cel_move_cnt = 6; }

  // Bytes from an earlier call stay behind the new ones, so a list has to end with 0x80.
  void Put(const std::vector<int>& bytes) {
    int at = kScript;
    for (const int byte : bytes) app.scr_data[at++] = static_cast<int8_t>(byte);
  }

  // Does what the field frame does with a step: walks it at once, and asks for the next.
  void WalkStep() {
    const int who = app.chr_mov_num;
    const Pos2Int way = facing::Vector(app.chr_mov_cod);
    // Both positions get the same new value, so the end of the script has no arrival to wait for.
    app.gchr_x[who] = app.gchr_object_x[who] += static_cast<int16_t>(way.x * app.chr_mov_dis);
    app.gchr_y[who] = app.gchr_object_y[who] += static_cast<int16_t>(way.y * app.chr_mov_dis);
    app.chr_mov_flg = move_script::kReady;
  }
};

TEST_F(ScriptedMoveTest, AMoveScriptEndsOnceItsCharacterStandsStill) {
  const int player = app.plyIdx;
  app.gchr_x[player] = app.gchr_object_x[player] = 120;
  Put({facing::kRight, facing::kRight, 0x80});

  // Two direction bytes give two counted calls and 120 + 2 * 60 = 240. The third call meets 0x80
  // and returns true before the count rises. The limit of 10 keeps a script that does not end from
  // hanging the test.
  int calls = 0;
  for (; calls < 10 && !chr_mov_ctrl(game, kScript); ++calls) {
    ASSERT_EQ(app.chr_mov_flg, move_script::kWalking);
    EXPECT_TRUE(app.gchr_flg[player] & chr_bit::kScripted);
    EXPECT_EQ(app.chr_mov_spd, 10);
    WalkStep();
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(app.gchr_x[player], 240);
  EXPECT_EQ(app.player_walk_end_flg, 7);
  EXPECT_FALSE(app.gchr_flg[player] & chr_bit::kScripted);
  EXPECT_EQ(app.chr_mov_flg, move_script::kIdle);
}

TEST_F(ScriptedMoveTest, TheEndWaitsForTheCharacterToArrive) {
  Put({0x80});
  app.gchr_x[app.plyIdx] = 100;
  // The two positions are 60 apart, so 0x80 does not end the script yet; the call asks for a map
  // redraw, and the script ends once they are equal.
  app.gchr_object_x[app.plyIdx] = 160;
  app.map_rewrite_flg = 0;
  EXPECT_FALSE(chr_mov_ctrl(game, kScript));
  EXPECT_EQ(app.map_rewrite_flg, 1);
  app.gchr_x[app.plyIdx] = 160;
  EXPECT_TRUE(chr_mov_ctrl(game, kScript));
}

TEST_F(ScriptedMoveTest, ControlPassesToAnotherCharacterWithinTheFrame) {
  // 0x81 takes the next byte as the character to control and 0x82 holds the pose. Neither ends the
  // call, so the direction byte is reached in the same one.
  Put({0x81, 5, 0x82, facing::kDown, 0x80});
  EXPECT_FALSE(chr_mov_ctrl(game, kScript));
  EXPECT_EQ(app.chr_mov_num, 5);
  EXPECT_EQ(app.chr_mov_cod, facing::kDown);
  EXPECT_EQ(app.chr_mov_flg, move_script::kWalking);
  EXPECT_EQ(app.chr_mov_ply, 0);
  EXPECT_EQ(app.gchr_flg[5] & (chr_bit::kScripted | chr_bit::kPoseHeld),
            chr_bit::kScripted | chr_bit::kPoseHeld);
  EXPECT_FALSE(app.gchr_flg[app.plyIdx] & chr_bit::kScripted);
}

// The moved character's number is a signed byte: a later slot cannot be named, and the character
// in control keeps it rather than a number that wraps below the first slot.
TEST_F(ScriptedMoveTest, ControlStaysWithTheCharacterWhenTheNextCannotBeNamed) {
  // As a signed byte 200 would be -56. It is still read past as the operand of 0x81, so the player
  // carries out the direction after it.
  Put({0x81, 200, 0x82, facing::kDown, 0x80});
  const auto others = app.gchr_flg;
  EXPECT_FALSE(chr_mov_ctrl(game, kScript));
  EXPECT_EQ(app.chr_mov_num, app.plyIdx);
  EXPECT_EQ(app.chr_mov_cod, facing::kDown);
  EXPECT_TRUE(app.gchr_flg[app.plyIdx] & chr_bit::kScripted);
  for (int slot = 0; slot < kCharacterSlots; ++slot) {
    if (slot != app.plyIdx) {
      EXPECT_EQ(app.gchr_flg[slot], others[slot]) << slot;
    }
  }
}

// A number after the letters is a distance in cells of 60: U2.5 gives -150, and UR2 moves 120 on
// both axes. Without a number the letters set a facing. 127 is a preset that stays when the facing
// is not touched, and an unknown letter such as X changes nothing, though its text is read past.
TEST_F(ScriptedMoveTest, DirectionLettersMoveOrTurnAStep) {
  struct Case {
    std::u16string_view text;
    int x, y, muki, flags;
  };
  const std::vector<Case> cases = {
      {u"U3)", 0, -180, 127, 0},       {u"UR2)", 120, -120, 127, 0},
      {u"L,", 0, 0, facing::kLeft, 0}, {u"D+,", 0, 0, 0x13, chr_bit2::kTurnBackwards},
      {u"U2.5)", 0, -150, 127, 0},     {u"X4)", 0, 0, 127, 0},
  };
  for (const auto& [text, x, y, muki, flags] : cases) {
    app.wk_move_pos_x[0] = app.wk_move_pos_y[0] = 0;
    app.wk_move_muki[0] = 127;
    app.wk_move_flg2_clr[0] = 0;
    // Reading starts after the first letter, which is handed over separately as text[0].
    app.str_num_idx = 1;
    markup::SetCommandMoveMuki(game, text, u",)", 0, text[0]);
    const auto name = testing::PrintToString(std::string(text.begin(), text.end()));
    EXPECT_EQ(app.wk_move_pos_x[0], x) << name;
    EXPECT_EQ(app.wk_move_pos_y[0], y) << name;
    EXPECT_EQ(app.wk_move_muki[0], muki) << name;
    EXPECT_EQ(app.wk_move_flg2_clr[0], flags) << name;
    EXPECT_EQ(app.str_num_idx, std::ssize(text)) << name;
  }
}

TEST_F(ScriptedMoveTest, ParameterListsFillTheirStep) {
  const auto read = [&](std::u16string_view list, char16_t cod, int values) {
    app.str_num_idx = 0;
    markup::scr_eve_move_para_set(game, list, u",)", cod, 1, 0, values);
    EXPECT_EQ(app.str_num_idx, std::ssize(list)) << "past the character after the list";
    EXPECT_EQ(app.str_end_cod, u',');
  };
  // The flag of a 'U' or 'D' list follows the values read; after two values it lies past the row.
  struct FlagCase {
    std::u16string_view list;
    char16_t cod;
    std::array<int16_t, 2> row;
    const char* name;
  };
  for (const FlagCase& each :
       {FlagCase{u"(12),", u'U', {12, 1}, "U(12)"}, FlagCase{u"(4),", u'D', {4, 0}, "D(4)"},
        FlagCase{u"(7,8),", u'U', {7, 5}, "U(7,8)"}, FlagCase{u"(7,8),", u'D', {7, 5}, "D(7,8)"}}) {
    // The 5 shows whether the second place was written. With one value allowed, the 8 in (7,8) is
    // read past and the 5 stays.
    app.wk_move_fset_para[1] = {-1, 5};
    read(each.list, each.cod, 1);
    EXPECT_EQ(app.wk_move_fset_para[1], each.row) << each.name;
  }
  read(u"(7,2),", u'H', 2);
  EXPECT_EQ(app.wk_move_hset_para[1], (std::array<int16_t, 2>{7, 2}));
  read(u"(9),", u'H', 2);
  EXPECT_EQ(app.wk_move_hset_para[1], (std::array<int16_t, 2>{9, 2})) << "a missing value stays";
  app.wk_move_fset_para[1] = {-1, 5};
  read(u"(8),", u'F', 2);
  EXPECT_EQ(app.wk_move_fset_para[1], (std::array<int16_t, 2>{8, 5})) << "a missing value stays";
  // In the 17 list the fourth number is split over places 3, 5 and 6: 197121 is 0x030201, giving
  // 1, 2 and 3. In the 11 list the third and fourth put their low bytes in places 2 and 3 and
  // their high bytes in 5 and 6: 568 is 0x238 and 320 is 0x140.
  read(u"(17,1,2,197121),", u'E', 5);
  EXPECT_EQ(app.wk_move_efe_para[1], (std::array<int8_t, 7>{17, 1, 2, 1, 0, 2, 3}));
  read(u"(11,8,568,320),", u'E', 5);
  EXPECT_EQ(app.wk_move_efe_para[1], (std::array<int8_t, 7>{11, 8, 0x38, 0x40, 0, 2, 1}));
}

// The named member's place comes first and the rest follow in order: 9 sits at place 2, giving 2,
// 0, 1, 3, 4, 5. A member who is not listed gives 99 throughout.
TEST_F(ScriptedMoveTest, ThePartyWorkListsTheOtherPlaces) {
  using Places = std::array<int16_t, 6>;
  auto& variables = app.scr_hensu;
  const Places members = {7, 3, 9, 1, 2, 4};
  std::ranges::copy(members, variables.begin() + var::kPartyWorkMembers);
  const auto work = [&] {
    Places places{};
    std::copy_n(variables.begin() + var::kPartyWorkPlace, 6, places.begin());
    return places;
  };
  set_party_work(game, 9);
  EXPECT_EQ(work(), (Places{2, 0, 1, 3, 4, 5}));
  set_party_work(game, 42);
  EXPECT_EQ(work(), (Places{99, 99, 99, 99, 99, 99}));
  variables[var::kPartyOrder] = 0;
  set_party_work(game, 0);
  EXPECT_EQ(work(), (Places{0, 1, 2, 3, 4, 5}));
}

TEST_F(ScriptedMoveTest, WalkingOffTheScreenRunsOutOfTheViewAtDoubleSpeed) {
  struct Case {
    int muki, x, y, dis;
  };
  app.scr_x = 100;
  app.scr_y = 40;
  game.screen_width = 1136;
  game.screen_height = 640;
  // right: 100 + 19 * 60 - 300; up: 250 - 40 + 60; left: 300 - 100 + 60; down: 40 + 11 * 60 - 250
  for (const auto& [muki, x, y, dis] :
       {Case{facing::kRight, 300, 250, 940}, Case{facing::kUp, 300, 250, 270},
        Case{facing::kLeft, 300, 250, 260}, Case{facing::kDown, 300, 250, 450}}) {
    app.chr_mov_flg = move_script::kIdle;
    app.scr_flg[13] = 0;
    Put({muki, 0x84, 0x80});
    // This call starts the direction step whose way 0x84 then follows. Marking the step ready lets
    // the second call read 0x84.
    ASSERT_FALSE(chr_mov_ctrl(game, kScript));
    app.chr_mov_flg = move_script::kReady;
    app.gchr_x[app.plyIdx] = static_cast<int16_t>(x);
    app.gchr_y[app.plyIdx] = static_cast<int16_t>(y);
    EXPECT_FALSE(chr_mov_ctrl(game, kScript)) << muki;
    // The run ends outside the view: right from 300 by 940 reaches 1240, past the edge at 100 +
    // 1136 = 1236, and up from 250 by 270 reaches -20, one cell above 40.
    EXPECT_EQ(app.chr_mov_dis, dis) << muki;
    EXPECT_EQ(app.chr_mov_spd, 20) << muki;
    EXPECT_EQ(app.chr_mov_cod, muki) << muki;
    EXPECT_EQ(app.chr_mov_flg, move_script::kWalking) << muki;
    EXPECT_EQ(app.scr_flg[13], 1) << muki;
    EXPECT_EQ(app.view_x, 100) << muki;
    EXPECT_EQ(app.view_object_x, 100) << muki;
    EXPECT_EQ(app.view_y, 40) << muki;
    EXPECT_EQ(app.view_object_y, 40) << muki;
    EXPECT_EQ(app.chr_mov_idx, 2) << muki;
  }
}

TEST_F(ScriptedMoveTest, FacingStepsTurnForVehiclesOrTowardACharacter) {
  const int me = app.plyIdx;
  // In each case the byte becomes a 60-unit step of the player in the facing it ends up with.
  // Going back to idle first makes the script begin anew.
  const auto start = [&](int byte, int kind) {
    app.chr_mov_flg = move_script::kIdle;
    app.scr_hensu[254] = static_cast<int16_t>(kind);
    Put({byte, 0x80});
    EXPECT_FALSE(chr_mov_ctrl(game, kScript)) << byte << " " << kind;
    EXPECT_EQ(app.chr_mov_flg, move_script::kWalking);
    EXPECT_EQ(app.chr_mov_dis, 60);
    EXPECT_EQ(app.chr_mov_ply, 1);
    EXPECT_EQ(app.chr_mov_idx, 1);
    EXPECT_EQ(app.chr_mov_cod, app.gchr_muki[me]);
  };
  // Leaving on the kind 42 vehicle: face left, double speed when the setting asks for it.
  app.gchr_x[me] = 180;
  app.gchr_y[me] = 240;
  // 0x11 and 0x10 differ in the lowest bit; with it set the speed is 20 rather than 10.
  app.sys_save[24] = 0x11;
  start(0x85, 42);
  EXPECT_EQ(app.gchr_muki[me], facing::kLeft);
  EXPECT_EQ(app.chr_mov_spd, 20);
  EXPECT_EQ(app.ply_old_x, 180);
  EXPECT_EQ(app.ply_old_y, 240);
  app.sys_save[24] = 0x10;
  start(0x85, 42);
  EXPECT_EQ(app.chr_mov_spd, 10);

  struct Ride {
    int byte, kind, flag, other, mode;
  };
  for (const auto& [byte, kind, flag, other, mode] :
       {Ride{0x85, 27, 39, 1, 0}, Ride{0x86, 41, 31, 3, 2}, Ride{0x87, 41, 31, 3, 2},
        Ride{0x86, 29, 40, 2, 1}, Ride{0x87, 30, 40, 2, 1}}) {
    // The two start out facing differently, so finding down on the other character and in the flag
    // shows that the player's facing was copied.
    app.gchr_muki[me] = facing::kDown;
    app.gchr_muki[other] = facing::kRight;
    start(byte, kind);
    EXPECT_EQ(app.scr_flg[flag], facing::kDown) << kind;
    EXPECT_EQ(app.gchr_muki[other], facing::kDown) << kind;
    EXPECT_EQ(world_ride_pos_get(game, mode, 2), facing::kDown) << kind;
  }

  // Any other kind turns toward character 1 or 2 when the last step went another way.
  for (const auto& [byte, other, map_time] :
       {std::tuple{0x85, 1, 10}, {0x86, 2, 0}, {0x87, 2, 0}}) {
    app.mini_map_draw_time = 0;
    app.gchr_x[me] = 120;
    app.gchr_y[me] = 120;
    app.gchr_object_x[other] = 120;
    app.gchr_object_y[other] = 420;
    app.gchr_x[other] = 120;
    app.gchr_y[other] = 420;
    // Facing up after moving left is a mismatch, so the player turns toward the other character,
    // 300 units away in y. With both set to up, no turn is made.
    app.gchr_muki[me] = facing::kUp;
    app.gchr_move_muki[me] = facing::kLeft;
    start(byte, 3);
    EXPECT_EQ(app.gchr_muki[me], move_muki_get(120, 120, 120, 420)) << byte;
    EXPECT_EQ(app.chr_mov_x, 120) << byte;
    EXPECT_EQ(app.chr_mov_y, 420) << byte;
    EXPECT_EQ(app.mini_map_draw_time, map_time) << byte;
    app.gchr_muki[me] = facing::kUp;
    app.gchr_move_muki[me] = facing::kUp;
    start(byte, 3);
    EXPECT_EQ(app.gchr_muki[me], facing::kUp) << "it already faces the way it went";
  }
}

TEST_F(ScriptedMoveTest, TheHeldPoseIsClearedByItsOwnByte) {
  // Setting and clearing the pose take no step of their own, so one call reads three bytes and
  // leaves the index at 3.
  Put({0x82, 0x83, facing::kUp, 0x80});
  EXPECT_FALSE(chr_mov_ctrl(game, kScript));
  EXPECT_EQ(app.gchr_flg[app.plyIdx] & chr_bit::kPoseHeld, 0);
  EXPECT_EQ(app.chr_mov_idx, 3);
}

// A sign does not negate the distance: R-3 still moves 3 * 60 = 180 to the right and sets flag
// 0x80000, while the plus in RU+2 sets 0x40000. Without a number, as in L-, the letter turns in
// place and the facing carries 0x10 as well.
TEST_F(ScriptedMoveTest, MoreDirectionLetters) {
  struct Case {
    std::u16string_view text;
    int x, y, muki, flags;
  };
  for (const auto& [text, x, y, muki, flags] :
       {Case{u"R-3)", 180, 0, 127, 0x80000}, Case{u"L-)", 0, 0, 0x12, 0x80000},
        Case{u"UL,", 0, 0, 5, 0}, Case{u"DR1)", 60, 60, 127, 0}, Case{u"LD0.5,", -30, 30, 127, 0},
        Case{u"RU+2)", 120, -120, 127, 0x40000}}) {
    app.wk_move_pos_x[0] = app.wk_move_pos_y[0] = 0;
    app.wk_move_muki[0] = 127;
    app.wk_move_flg2_clr[0] = 0;
    app.str_num_idx = 1;
    markup::SetCommandMoveMuki(game, text, u",)", 0, text[0]);
    const auto name = std::string(text.begin(), text.end());
    EXPECT_EQ(app.wk_move_pos_x[0], x) << name;
    EXPECT_EQ(app.wk_move_pos_y[0], y) << name;
    EXPECT_EQ(app.wk_move_muki[0], muki) << name;
    EXPECT_EQ(app.wk_move_flg2_clr[0], flags) << name;
    EXPECT_EQ(app.str_num_idx, std::ssize(text)) << name;
    EXPECT_EQ(app.str_end_cod, text.back()) << name;
  }
}

TEST_F(ScriptedMoveTest, CommandAndSilentLists) {
  app.wk_move_cmd_para[2] = {0, 0};
  app.str_num_idx = 0;
  markup::scr_eve_move_para_set(game, u"(5,6),", u",)", u'V', 2, 0, 1);
  // A 'V' list stores the letter itself first, code 86, and then the one value allowed; the 6 is
  // dropped.
  EXPECT_EQ(app.wk_move_cmd_para[2], (std::array<int16_t, 2>{86, 5}));
  EXPECT_EQ(app.str_num_idx, 6);
  EXPECT_EQ(app.str_end_cod, u',');
  const auto before = app.wk_move_fset_para;
  const auto efe = app.wk_move_efe_para;
  app.str_num_idx = 0;
  // A 'G' list is read to its end, but the two tables copied above stay as they were.
  markup::scr_eve_move_para_set(game, u"(1,2))", u",)", u'G', 2, 0, 2);
  EXPECT_EQ(app.wk_move_fset_para, before);
  EXPECT_EQ(app.wk_move_efe_para, efe);
  EXPECT_EQ(app.str_num_idx, 6);
  EXPECT_EQ(app.str_end_cod, u')');
  app.str_num_idx = 0;
  markup::scr_eve_move_para_set(game, u"(12,3,600,70000),", u",)", u'E', 2, 0, 5);
  EXPECT_EQ(app.wk_move_efe_para[2][0], 12);
  // 600 is 0x258, kept as 0x58 in place 2 and 0x02 in place 5. 70000 is 0x11170, and place 6 takes
  // its bits 8 to 15, 0x11.
  EXPECT_EQ(app.wk_move_efe_para[2][2], static_cast<int8_t>(600 & 0xFF));
  EXPECT_EQ(app.wk_move_efe_para[2][5], static_cast<int8_t>((600 >> 8) & 0xFF));
  EXPECT_EQ(app.wk_move_efe_para[2][6], static_cast<int8_t>((70000 >> 8) & 0xFF));
}

}  // namespace
}  // namespace cathedrion
