/*
 * Feeds script texts to the message walker and its parsing helpers and checks what they leave in
 * the game: drawn text, flags, variables, warps, moves, party, equipment and views. Most tests set
 * up state in app, hand a text to the fixture's Walk and read the same state back. The pass given
 * to Walk decides whether text is drawn, game commands act, or both are held back. State carries
 * over from one Walk to the next within a test, so loops over cases first clear what the previous
 * case left, and some expectations build on the step before.
 */
#include <functional>
#include <map>
#include <random>

#include "battle/flow/battlers/formation.h"
#include "data/item_tables.h"
#include "draw2d/materials.h"
#include "draw2d/text.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "field/characters/character_bits.h"
#include "field/map/event_camera.h"
#include "field/movement/special_floors.h"
#include "field/player/vehicles.h"
#include "message_fixture.h"
#include "platform/files/save_slots.h"
#include "script/field/triggers.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/messages/message_text.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

class MarkupTest : public MessageTest {
 protected:
  // What a drawing pass draws, as the history would get it.
  std::u16string Drawn(std::u16string_view text, int pass) {
    // The row chosen here is the one returned below. Emptying the rows first means that the result
    // comes from this walk alone, even when a test calls Drawn several times.
    app.scr_keep_msg_idx2 = 1;
    app.now_scr_msg = {};
    Walk(text, pass);
    return app.now_scr_msg[1];
  }

  // Places a character in pixels, 60 to a map cell, so 60, 60 is cell 1, 1. It also frees every
  // move slot and replaces all of the character's flags, so it has to come before the Walk whose
  // move is to be checked.
  void MakeCharacter(int num, int x, int y) {
    app.MoveChr.fill(-1);
    app.gchr_flg[num] = chr_bit::kExists;
    app.gchr_x[num] = static_cast<int16_t>(x);
    app.gchr_y[num] = static_cast<int16_t>(y);
  }
};

TEST_F(MarkupTest, NumbersAndKeywordsAreRead) {
  EXPECT_EQ(str_num_get(game, u"12.5)", 0, u")"), 12);
  // The fraction is kept as its digits and their scale: "12.5" gives 12 with 5 over 10.
  EXPECT_EQ(std::pair(app.str_num_dec, app.str_num_car), std::pair(5, 10));
  // A leading apostrophe marks a hexadecimal number, here 1F = 31. In the next line the terminator
  // is missing, so the fallback passed last comes back instead of 12.
  EXPECT_EQ(str_num_get(game, u"'1F,", 0, u","), 31);
  EXPECT_EQ(str_num_get(game, u"12", 0, u",", -1), -1);

  // One call reads one name with its values and stops where the next name starts. Five values
  // belong to A; "-2.5" is stored as 0, and so is the whole part of "x.5" and ".5".
  msg_cmd_get(game, u"A=1.25,-2.5,0x10,x.5,.5,B=7)", 0, u",)");
  EXPECT_EQ(app.msg_cmd_str, u"A");
  EXPECT_EQ(std::vector(app.msg_num.begin(), app.msg_num.begin() + app.msg_num_cnt),
            (std::vector{1, 0, 16, 0, 0}));
  EXPECT_FLOAT_EQ(app.msg_numF[0], 0.25f);
  EXPECT_FLOAT_EQ(app.msg_numF[3], 0.f) << "a value that is no number has no fraction either";
  EXPECT_FLOAT_EQ(app.msg_numF[4], 0.5f) << "a fraction with no whole part before its point";
  // Index 24 is the letter B, so a caller can go on with the next command from there.
  EXPECT_EQ(app.str_num_idx, 24);

  // The sign counts towards the width, so -5 in three places is "-05". For texts, a width of 4
  // pads in front, while 14 pads to four places behind.
  EXPECT_EQ(NumKeta(5, 3) + NumKeta(-5, 3), u"005-05");
  EXPECT_EQ(StrKeta(u"ab", 4) + StrKeta(u"cd", 14), u"  abcd  ");
}

TEST_F(MarkupTest, EachPassDrawsItsShare) {
  // %W1 draws this number. In the long text below, "%%" swallows the x after it, the colour and %A
  // commands draw nothing, and the lone "%" at the end is dropped, which leaves "ab42c".
  app.code_put_work[1] = 42;
  // A small positive pass is a count of characters: 3 shows the first three of four, and 0 shows
  // none.
  EXPECT_EQ(Drawn(u"abcd", 3), u"abc");
  EXPECT_EQ(Drawn(u"abcd", 0), u"");
  EXPECT_EQ(Drawn(u"a%C2b%W1%%xc%A(39,1)%", markup_pass::kWhole), u"ab42c");
  EXPECT_EQ(Drawn(u"a\nb", markup_pass::kCommands), u"");
  EXPECT_EQ(Drawn(u"%T(1,2,3,4,5,6,7,0)xy", markup_pass::kWhole), u"0)xy")
      << "a size below 1 is no size: the command ends after the seventh value";
  EXPECT_EQ(Drawn(u"%T(1,2,3,4,5,6,7,2)xy", markup_pass::kWhole), u"xy");
  EXPECT_EQ(Drawn(u"%T(1,2,3,4,5,6,7)xy", markup_pass::kWhole), u"xy");
  // The answer is 0 while text remains after the part that was drawn, and -1 once the end has been
  // reached.
  EXPECT_EQ(Walk(u"abcd", 3), 0);
  EXPECT_EQ(Walk(u"abcd", markup_pass::kWhole), -1);
}

// Runs are built in the game's reusable text builder, which a walk empties first and leaves empty,
// with its storage kept for the next.
TEST_F(MarkupTest, RunsAreBuiltInTheGamesTextBuilder) {
  game.fStr = u"stale";
  // The room reserved is far more than these texts need, so appending causes no reallocation and
  // an unchanged data pointer shows that the storage was kept.
  game.fStr.reserve(300);
  const char16_t* storage = game.fStr.data();
  EXPECT_EQ(Drawn(u"ab%C2cd", markup_pass::kWhole), u"abcd");
  EXPECT_EQ(game.fStr, u"");
  EXPECT_EQ(game.fStr.data(), storage);
}

TEST_F(MarkupTest, GameCommandsActOnlyInTheFirstCommandPass) {
  // Brings the purse to exactly 100 whatever it held. One payment of 50 then leaves 50, while a
  // second one in the later pass would show as 0 coins and a counter of 100.
  hen_coin_add(game, 100 - hen_coin_get(game));
  const std::u16string_view line = u"%F(90,1)%f(90,1)%K(-50)";
  Walk(line, markup_pass::kWhole);
  EXPECT_EQ(app.scr_flg[kMark], 0);
  Walk(line);
  app.mes_flg_cnt = 0;
  Walk(line, markup_pass::kCommands);
  EXPECT_EQ(app.scr_flg[kMark], 2);
  EXPECT_EQ(hen_coin_get(game), 50);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kPlayCounterB), 50);
}

TEST_F(MarkupTest, ConditionsChooseATarget) {
  // Flags 90 and 92 are on and 91 is off. After a condition come the target if it holds and,
  // optionally, the one if it fails; "#" starts an alternative that is tried when the first clause
  // gives no target. When a target is a list of five values, the last is the label, as 77 below.
  app.scr_flg[90] = app.scr_flg[92] = 1;
  const std::vector<std::pair<std::u16string_view, int>> cases = {
      {u"%j(FON=90:100:200)", 100},
      {u"%j(FON=91:100:200)", 200},
      {u"%j(FON=91:100)", -1},
      {u"%j(FON=91:10#FON=92:20)", 20},
      {u"%j(FON=90&FON=91:10#FON=92:20)", 20},
      {u"%j(FON=91&FON=90:10#FON=92:20)", -1},  // what fails before an "&" is carried on
      {u"%j(FON=90:1,2,3,0,77)", 77},
  };
  for (const auto& [line, label] : cases) {
    // Without this reset, a line that chooses no target would still show the choice of the case
    // before.
    app.msg_if_jyoken = -1;
    Walk(line);
    // The condition value is an index into the labels and is -1 while nothing is chosen, so it has
    // to be tested before it is used as an index.
    EXPECT_EQ(app.msg_if_jyoken == -1 ? -1 : app.msg_if_jmp_lavel[app.msg_if_jyoken], label);
  }
}

TEST_F(MarkupTest, OnlyThePagesFirstWarpIsRequested) {
  // Cells become pixels at 60 each, so X3.5 is 210 and Y10 is 600; D is facing 3 and 0x1F is map
  // 31. The second command on the page leaves all four as they are.
  Walk(u"%t(X3.5,Y10,D,0x1F)%t(X1,Y1,RU)");
  EXPECT_EQ(std::tuple(app.worpPosX, app.worpPosY, app.worpMuki, app.worpMap),
            std::tuple(210, 600, 3, 31));
}

TEST_F(MarkupTest, AWarpKeepsTheCellOrTakesTheSavedPlace) {
  // The player stands off the grid on purpose. A warp without a place of its own goes to the start
  // of the cell: 130 becomes 2 * 60 = 120 and 250 becomes 4 * 60 = 240.
  MakeCharacter(app.plyIdx, 130, 250);
  app.gchr_muki[app.plyIdx] = 3;
  app.scr_hensu[var::kSavedWarpX] = 700;
  app.scr_hensu[var::kSavedWarpY] = 800;
  // The saved facing comes out as 5 in the request, so the higher part of this value is dropped.
  app.scr_hensu[var::kSavedWarpFacing] = 0x105;
  struct Case {
    std::u16string_view line;
    int flag;  // set before the command
    std::tuple<int, int, int, int> request;
    int escape;  // the escape flag afterwards
  };
  // The saved position wins over the place and the facing written in the command, but the map from
  // the command, 9, is kept. X2 without a Y leaves the player in the cell 120, 240.
  const std::vector<Case> cases = {
      {u"%t(RU)", 0, {120, 240, 4, kSameMap}, 0},
      {u"%t()%t(X1)", 0, {120, 240, 3, kSameMap}, 0},
      {u"%t(LD,X2,0x09)", flag::kWarpToSavedPosition, {700, 800, 5, 9}, 0},
      {u"%t(X2)", flag::kAirshipLaunch, {120, 240, 3, kSameMap}, 3},
      // Whatever follows an item ends it, so these X and Y are no items of their own.
      {u"%t(RX3)", 0, {120, 240, 0, kSameMap}, 0},
      {u"%t(LUY5,D)", 0, {120, 240, 3, kSameMap}, 0},
  };
  for (const auto& [line, set, request, escape] : cases) {
    // Lets the next request count as the first of its page; otherwise the request of the case
    // before would stand.
    app.mes_worp_flg = 0;
    app.scr_flg[flag::kFirstStoryFlag] = 0;
    app.scr_flg[flag::kWarpToSavedPosition] = app.scr_flg[flag::kAirshipLaunch] = 0;
    if (set != 0) app.scr_flg[set] = 1;
    Walk(line);
    EXPECT_EQ(std::tuple(app.worpPosX, app.worpPosY, int{app.worpMuki}, app.worpMap), request)
        << std::string(line.begin(), line.end());
    EXPECT_EQ(app.worpFlg, 2);
    EXPECT_EQ(app.scr_flg[flag::kFirstStoryFlag], escape);
    // The request uses up the saved-position flag, so a later warp goes by its own values again.
    EXPECT_EQ(app.scr_flg[flag::kWarpToSavedPosition], 0);
  }
}

TEST_F(MarkupTest, AnEscapeLeadsToTheEntranceOfTheArea) {
  constexpr int kEscapeAsked = 1;
  constexpr int kEscaping = 2;
  struct Case {
    int area, map_code, x, y;
  };
  // The area number selects the entrance: area 2 leads to map 8 at cell 43, 45, which is 2580,
  // 2700 in pixels. The command itself names only a facing, so place and map come from the escape.
  for (const auto& [area, map_code, x, y] : {Case{0, 0, 0, 0}, Case{2, 8, 43 * 60, 45 * 60}}) {
    app.mes_worp_flg = 0;
    app.escapePosChgTblIdx = -1;
    app.scr_flg[flag::kFirstStoryFlag] = kEscapeAsked;
    app.scr_hensu[var::kMapName] = static_cast<int16_t>(area);
    Walk(u"%t(D)");
    // An escape is requested with 4, where an ordinary warp leaves 2 in the same field.
    EXPECT_EQ(std::tuple(app.worpFlg, app.worpMap, app.worpPosX, app.worpPosY),
              std::tuple(4, map_code, x, y))
        << area;
    EXPECT_EQ(app.scr_flg[flag::kFirstStoryFlag], kEscaping);
    EXPECT_EQ(app.scr_hensu[var::kMapName], area);
  }
}

TEST_F(MarkupTest, AMoveIsCompiledIntoItsSlot) {
  MakeCharacter(5, 60, 60);
  // Each "+(" opens a further step, and L() adds a loop but no step, hence four steps. A step that
  // names no place keeps the one before it: step 1 stays at 600, 240, and UR2.5 then moves 150
  // right and 150 up to 750, 90, which step 3 keeps.
  Walk(u"%m5(X10,Y4,S8)+(W30,*F(90,3))+(UR2.5)+(D+,AL150)+L()");
  ASSERT_EQ(app.MoveChr[0], 5);
  ASSERT_EQ(app.move_pos_cnt[0], 4);
  const auto place = [&](int step) {
    return Pos2Int{app.move_pos_x[0][step], app.move_pos_y[0][step]};
  };
  EXPECT_EQ(place(1), (Pos2Int{600, 240}));
  EXPECT_EQ(place(3), (Pos2Int{750, 90}));
  // Step 2 names no speed, so the 8 given in step 0 still holds.
  EXPECT_EQ(app.move_spd[0][2], 8);
  EXPECT_EQ(app.move_wait[0][1], 30);
  EXPECT_EQ(app.move_fset_para[0][1], (std::array<int16_t, 2>{90, 3}));
  EXPECT_EQ(app.move_muki[0][3], 3 + move_facing::kGradually);
  // An opacity of 150 is limited to 100.
  EXPECT_EQ(app.move_alpha[0][3], 100);
  EXPECT_EQ(app.move_lop_chr, 5);
}

// A step keeps one command and one flag: the first of each that it names.
TEST_F(MarkupTest, AStepKeepsTheFirstOfItsCommands) {
  MakeCharacter(5, 60, 60);
  Walk(u"%m5(X1,*V3,*V7,*U(20),*U(21))+(X2,*V9)");
  ASSERT_EQ(app.MoveChr[0], 5);
  // The command is stored as its letter's character code and its number, and 86 is "V". The flag
  // command *U(20) is stored as flag 20 with value 1.
  EXPECT_EQ(app.move_cmd_para[0][0], (std::array<int16_t, 2>{86, 3}));
  EXPECT_EQ(app.move_fset_para[0][0], (std::array<int16_t, 2>{20, 1}));
  // The first-one-wins rule starts afresh with each step, so step 1 takes its own *V9.
  EXPECT_EQ(app.move_cmd_para[0][1], (std::array<int16_t, 2>{86, 9}));
}

TEST_F(MarkupTest, AViewThatIsPlacedTellsTheFieldItJumped) {
  MakeCharacter(5, 60, 60);
  Walk(u"%m5(X3,J)");
  EXPECT_EQ(app.map_jamp_flg, 0);
  // Frees the slot that character 5 holds, so that the view's move lands in slot 0, where it is
  // looked up below.
  app.MoveChr.fill(-1);
  Walk(u"%m230(X3,Y4,J)");
  EXPECT_EQ(app.map_jamp_flg, 1);
  ASSERT_EQ(app.MoveChr[0], 230);
  EXPECT_EQ(app.move_jmp[0][0], 1);
}

TEST_F(MarkupTest, OffsetsAndLaterPassesRegisterNoMove) {
  MakeCharacter(5, 60, 60);
  // An offset is remembered without taking a move slot. It shifts the next move that is
  // registered: X1 alone would be 60, and two more cells make it the 180 expected at the end.
  Walk(u"%m5(B2)");
  Walk(u"%m5(R1)", markup_pass::kCommands);
  EXPECT_EQ(app.MoveChr[0], -1);
  Walk(u"%m5(X1)");
  EXPECT_EQ(app.move_pos_x[0][0], 180);
}

TEST_F(MarkupTest, MembersJoinLeaveAndAreRestored) {
  const auto order = [&] {
    return std::vector<int>(&app.scr_hensu[var::kPartyOrder], &app.scr_hensu[var::kPartyOrder + 3]);
  };
  // A member who is already in the party, and number 7, which is no member to add, leave the order
  // alone. PSAV=0 then stores the order that PSAV=1 brings back below.
  Walk(u"%c(CON=1,CON=2,CON=1,CON=7,PSAV=0)");
  ASSERT_EQ(order(), (std::vector{0, 1, 2}));
  Walk(u"%c(COF=0)");
  // The others move up into the gap, the last place becomes -1, and the lead passes to the new
  // first member.
  EXPECT_EQ(order(), (std::vector{1, 2, -1}));
  EXPECT_EQ(app.scr_hensu[var::kLeader], 1);
  // Names that are not known are passed over without ending the command, so the PSAV after them
  // still acts.
  Walk(u"%c(NOTHING,UNKNOWN=1,PSAV=1)");
  EXPECT_EQ(order(), (std::vector{0, 1, 2}));
}

TEST_F(MarkupTest, LeavingAVehicleParksItWhereThePlayerStands) {
  struct Case {
    int kind;
    int present_flag, facing_flag, x_variable, mark;
  };
  const Case cases[] = {
      {ride::kShip, flag::kShipPresent, flag::kVehicle1Facing, var::kShipX, vehicle::kShip},
      {ride::kAirship, flag::kAirshipPresent, flag::kVehicle2Facing, var::kAirshipX,
       vehicle::kAirship},
  };
  // The leader's number picks the picture that replaces the vehicle's: leader 2 gives 69 + 2 = 71.
  app.scr_hensu[var::kMap] = 0;
  app.scr_hensu[var::kLeader] = 2;
  for (const auto& [kind, present_flag, facing_flag, x_variable, mark] : cases) {
    MakeCharacter(app.plyIdx, 300, 420);
    app.gchr_muki[app.plyIdx] = 5;
    app.scr_flg[flag::kRide] = static_cast<int8_t>(kind);
    // Only leaving the airship clears this height. The ship case expects the 12 to be left as it
    // is.
    app.air_ship_ofy = 12;
    app.chrMakChk = false;
    Walk(u"%c(B_OFF=0)");
    EXPECT_EQ(app.scr_flg[flag::kRide], ride::kOnFoot) << kind;
    EXPECT_EQ(app.scr_flg[present_flag], 1) << kind;
    EXPECT_EQ(app.scr_flg[facing_flag], 5) << kind;
    // The vehicle's y is stored in the variable right after its x, so one index serves both.
    EXPECT_EQ((std::pair<int, int>(app.scr_hensu[x_variable], app.scr_hensu[x_variable + 1])),
              (std::pair(300, 420)))
        << kind;
    // The ride kind also serves as the number of the vehicle's character on the map, which has to
    // stand where the player got off.
    EXPECT_EQ((std::pair<int, int>(app.gchr_x[kind], app.gchr_y[kind])), (std::pair(300, 420)))
        << kind;
    EXPECT_EQ(world_flg_ride_map_get(game, kind), 1) << kind;
    EXPECT_EQ((std::array{world_ride_pos_get(game, mark, vehicle_mark::kX),
                          world_ride_pos_get(game, mark, vehicle_mark::kY),
                          world_ride_pos_get(game, mark, vehicle_mark::kFacing)}),
              (std::array{300, 420, 5}))
        << kind;
    EXPECT_EQ(app.image_ptn[chr_picture::kLeader], 69 + 2) << kind;
    EXPECT_TRUE(app.chrMakChk) << kind;
    EXPECT_EQ(app.air_ship_ofy, kind == ride::kAirship ? 0 : 12) << kind;
  }

  // The last round of the loop left the player on foot. The picture is set to another value first,
  // so that a second change would show.
  app.image_ptn[chr_picture::kLeader] = 1;
  app.chrMakChk = false;
  Walk(u"%c(B_OFF=0)");
  EXPECT_EQ(app.image_ptn[chr_picture::kLeader], 1) << "on foot there is nothing to leave";
  EXPECT_FALSE(app.chrMakChk);
}

TEST_F(MarkupTest, EquippingPutsOnAnItemOrEmptiesTheSlotAndReturnsThePrevious) {
  constexpr int kMember = 1;
  struct Case {
    std::u16string_view line;
    int slot;
    int worn;  // in the slot afterwards
  };
  // Slots in the command count from 1 for the weapon, and 9999 takes the item off without putting
  // on another. Slot 0, slot 5 and member 8 are out of range, so the 7 that was worn stays on.
  const Case cases[] = {
      {u"%c(EQU_SET=1,1,12)", equip_slot::kWeapon, 12},
      {u"%c(EQU_SET=1,2,30)", equip_slot::kArmour, 30},
      {u"%c(EQU_SET=1,3,9999)", equip_slot::kHelm, -1},
      {u"%c(EQU_SET=1,4,9999)", equip_slot::kAccessory, -1},
      {u"%c(EQU_SET=1,0,12)", equip_slot::kWeapon, 7},
      {u"%c(EQU_SET=1,5,12)", equip_slot::kWeapon, 7},
      {u"%c(EQU_SET=8,1,12)", equip_slot::kWeapon, 7},
  };
  for (const auto& [line, slot, worn] : cases) {
    int16_t& wearing = app.scr_hensu[GDAT::soubi_idx_tbl[slot] + kMember];
    wearing = 7;
    // Adding the difference brings the bag to an exact count whatever the earlier cases left. With
    // three of item 7 in it, taking off the worn one makes four.
    item_add(game, 7, 3 - item_get(game, 7, false), false);
    for (const int item : {12, 30}) item_add(game, item, 2 - item_get(game, item, false), false);
    Walk(line);
    const std::string name(line.begin(), line.end());
    EXPECT_EQ(wearing, worn) << name;
    EXPECT_EQ(item_get(game, 7, false), worn == 7 ? 3 : 4) << name << ": the previous item";
    if (worn >= 0 && worn != 7) {
      EXPECT_EQ(item_get(game, worn, false), 2) << name << ": not taken from the bag";
    }
  }
}

TEST_F(MarkupTest, AGuestWhoLeavesIsTakenOffTheFormationAndALoneMemberLeadsIt) {
  // Guest 6 leads the formation ahead of member 1. When the guest goes, 1 moves up to the front
  // and both lists hold that one member, with -1 in the places left over.
  const std::array<int16_t, 6> formation = {6, 1, -1, -1, -1, -1};
  std::ranges::copy(formation, &app.scr_hensu[var::kFormation]);
  app.scr_hensu[var::kLeader] = 1;
  hen_player_reset(game);
  Walk(u"%c(COF=6)");
  EXPECT_EQ(std::vector<int>(&app.scr_hensu[var::kFormation], &app.scr_hensu[var::kFormation + 6]),
            (std::vector{1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(
      std::vector<int>(&app.scr_hensu[var::kPartyOrder], &app.scr_hensu[var::kPartyOrder + 6]),
      (std::vector{1, -1, -1, -1, -1, -1}));

  // Puts the guest back in front, so that a formation changed by the removal of absent member 4
  // would be noticed.
  std::ranges::copy(formation, &app.scr_hensu[var::kFormation]);
  Walk(u"%c(COF=4)");
  EXPECT_EQ(app.scr_hensu[var::kFormation], 6) << "a member who is not in the party stays put";
}

TEST_F(MarkupTest, ALevelRisesAboveTheStrongestOrIsCopiedOrSet) {
  struct Case {
    std::u16string_view line;
    int member;
    int level;  // stored, from 0
  };
  // The second value is the mode. Mode 0 adds to the strongest: 10 + 5 = 15, limited to 998. Mode
  // 1 copies the 10 of member 0. Mode 2 sets a level that counts from 1, so 1500 is stored as
  // 1499, past the limit of mode 0. A level is not lowered: 3 would be stored as 2, so the 3
  // already there stays.
  const Case cases[] = {
      {u"%c(LSET=1,0,5)", 1, 15}, {u"%c(LSET=1,0,2000)", 1, 998},  {u"%c(LSET=0,0,5)", 0, 10},
      {u"%c(LSET=1,1,0)", 1, 10}, {u"%c(LSET=1,2,1500)", 1, 1499}, {u"%c(LSET=1,2,3)", 1, 3},
      {u"%c(LSET=1,2,0)", 1, 3},
  };
  for (const auto& [line, member, level] : cases) {
    // The party and both levels are written again for each case, because every case works from 10
    // and 3.
    app.scr_hensu[var::kPartyOrder] = 0;
    app.scr_hensu[var::kPartyOrder + 1] = 1;
    app.scr_hensu[var::kPartyOrder + 2] = -1;
    app.scr_hensu[var::kLevel] = 10;
    app.scr_hensu[var::kLevel + 1] = 3;
    Walk(line);
    EXPECT_EQ(app.scr_hensu[var::kLevel + member], level) << std::string(line.begin(), line.end());
  }
}

TEST_F(MarkupTest, TheClearSaveResumesInTownAndLeavesTheGameAlone) {
  app.scr_hensu[var::kMap] = 15;
  MakeCharacter(app.plyIdx, 120, 180);
  // The whole block of variables is compared, since the save holds another map and place than the
  // running game. This has to happen before game_load, which replaces these variables with the
  // saved ones.
  const auto before = app.scr_hensu;
  Walk(u"%c(CLRSAV=1)");
  EXPECT_EQ(app.scr_hensu, before);
  EXPECT_EQ(app.clr_save_flg, 0);

  ASSERT_TRUE(game_load(game, kAutoSaveSlot));
  EXPECT_EQ(app.scr_hensu[var::kMap], 2);
  EXPECT_EQ(app.scr_hensu[var::kSavedPlayerX], 43 * 60);
  EXPECT_EQ(app.scr_hensu[var::kSavedPlayerY], 45 * 60);
}

TEST_F(MarkupTest, ATintFadesOutAndSwitchesOff) {
  // With no opacity given, the tint starts at 50.
  Walk(u"%c(HALF=1,0x102030)");
  EXPECT_EQ(app.scr_flg[flag::kTintAlpha], 50);
  Walk(u"%c(HALF=0,30)");
  // The fade takes 30 frames. The tint is still on after 29 of them and goes off with the one that
  // follows.
  Frames(29);
  EXPECT_NE(app.scr_flg[flag::kScreenTint], 0);
  Frames();
  EXPECT_EQ(app.scr_flg[flag::kScreenTint], 0);
}

TEST_F(MarkupTest, ATintFadeEndsAtItsTargetWithoutPassingIt) {
  // The requested target of 150 is above the highest opacity. The fade has to climb without a step
  // back, stay within 100 and be at 100 after its tenth frame.
  Walk(u"%c(HALF=1,0xFF0000,20,150,10)");
  for (int frame = 0; frame < 10; ++frame) {
    const int before = app.scr_flg[flag::kTintAlpha];
    Frames();
    const int alpha = app.scr_flg[flag::kTintAlpha];
    EXPECT_GE(alpha, before);
    EXPECT_LE(alpha, 100);
  }
  EXPECT_EQ(app.scr_flg[flag::kTintAlpha], 100);
}

TEST_F(MarkupTest, TheViewCommandActsInEveryPassWhenTheViewChanges) {
  const auto view = [&] {
    return std::array{app.scr_hensu[var::kViewMode], app.scr_hensu[var::kViewCharacter],
                      app.scr_hensu[var::kViewCharacter + 1]};
  };
  // %X1 shows one view, stored as mode 0, and %X0 shows two, stored as mode 1. The redraw flag is
  // raised only if the mode or the character followed differs from before.
  Walk(u"%X1(3)", markup_pass::kWhole);
  EXPECT_EQ(view()[0], 0);
  EXPECT_EQ(view()[1], 3);
  EXPECT_EQ(app.map_rewrite_flg, 1);
  app.map_rewrite_flg = 0;
  Walk(u"%X1(3)", markup_pass::kWhole);
  EXPECT_EQ(app.map_rewrite_flg, 0) << "the view follows that character already";

  Walk(u"%X0(3,4)", markup_pass::kCommands);
  EXPECT_EQ(view(), (std::array<int16_t, 3>{1, 3, 4}));
  // A number beyond the characters rejects the whole command, so even the mode stays 1 although
  // %X1 would make it 0.
  Walk(u"%X1(9999)", markup_pass::kWhole);
  EXPECT_EQ(view(), (std::array<int16_t, 3>{1, 3, 4})) << "there is no such character";
}

TEST_F(MarkupTest, TheStepBudgetAndTheStartBoundTheWalk) {
  struct Case {
    std::u16string_view text;
    int start, len, put_flg, pass;
    std::u16string_view drawn;
    int result;
  };
  // A length of 0 sets no limit, 2 stops after two steps and -1 draws nothing. A start at or past
  // the end answers -1 at once. With put flag 1 a pass of 2 no longer counts characters, so all
  // four are drawn.
  const Case cases[] = {
      {u"abcd", 0, 2, 0, markup_pass::kWhole, u"ab", 0},
      {u"abcd", 0, -1, 0, markup_pass::kWhole, u"", 0},
      {u"abcd", 4, 0, 0, markup_pass::kWhole, u"", -1},
      {u"abcd", 9, 0, 0, markup_pass::kWhole, u"", -1},
      {u"abcd", 1, 0, 0, markup_pass::kWhole, u"bcd", -1},
      {u"abcd", 0, 0, 0, markup_pass::kEachCharacter, u"abcd", -1},
      {u"abcd", 0, 0, 1, 2, u"abcd", -1},
      {u"ab%%cd", 0, 0, 0, markup_pass::kWhole, u"abd", -1},
      {u"a%", 0, 0, 0, markup_pass::kWhole, u"a", -1},
  };
  for (const auto& [text, start, len, put_flg, pass, drawn, result] : cases) {
    app.scr_keep_msg_idx2 = 1;
    app.now_scr_msg = {};
    app.scr_keep_msg_line = {};
    const std::string name(text.begin(), text.end());
    EXPECT_EQ(_code_drawString(game, text, start, len, 0, 0, put_flg, pass, 0, 0), result)
        << name << " from " << start << " in " << len;
    EXPECT_EQ(app.now_scr_msg[1], drawn) << name << " from " << start << " in " << len;
  }

  // While either wait is set, even the pass that draws the whole text yields nothing.
  for (const int wait : {msg_wait::kCommands, msg_wait::kCommandsToo}) {
    app.scr_msg_wait = wait;
    EXPECT_EQ(Drawn(u"abcd", markup_pass::kWhole), u"")
        << "nothing is drawn while waiting " << wait;
  }
}

TEST_F(MarkupTest, ALongLineWrapsAtTheWidthAndEachLineStartsAtTheLeftEdge) {
  std::vector<DrawnShape> glyphs;
  const auto walk = [&](int strW) {
    // The drawing is done inside a frame, so the walk is handed over as the screen and its glyphs
    // are read back after Frames. Other shapes of the frame are left out by their texture.
    screen = [&] {
      _code_drawString(game, u"abcdefgh", 0, 0, 100, 0, 0, markup_pass::kWhole, 40, strW);
    };
    Frames();
    glyphs.clear();
    for (const DrawnShape& shape : DrawnShapes(game))
      if (shape.texture == texture_slot::kFontAtlas) glyphs.push_back(shape);
  };
  // Room for three letters and one font size more makes eight letters break into lines of 3, 3 and
  // 2.
  walk(str_getWidth(game, u"abc") + game.font_size);
  std::map<int, std::vector<float>> rows;
  // Lines are 40 pixels apart, so y / 40 is the line number, and the map keeps the lines in order
  // from top to bottom.
  for (const DrawnShape& glyph : glyphs) rows[static_cast<int>(glyph.y) / 40].push_back(glyph.x);
  ASSERT_EQ(rows.size(), 3u) << "lines 40 pixels apart";
  std::vector<size_t> counts;
  for (const auto& [y, xs] : rows) counts.push_back(xs.size());
  EXPECT_EQ(counts, (std::vector<size_t>{3, 3, 2}));
  for (const auto& [y, xs] : rows) EXPECT_EQ(xs.front(), rows.begin()->second.front()) << y;
}

TEST_F(MarkupTest, ACentredTextCanStartHalfItsWidthLeftAndALineBreakReturnsToTheEdge) {
  const auto shapes_of = [&](std::function<void()> draw) {
    screen = draw;
    Frames();
    std::vector<std::pair<float, float>> places;
    for (const DrawnShape& shape : DrawnShapes(game))
      if (shape.texture == texture_slot::kFontAtlas) places.emplace_back(shape.x, shape.y);
    return places;
  };
  const int height = app.fontHeight;
  // The top bit of the put flag, 0x8000, moves the start left by half the text's width; the low
  // bit is the flag that the two separate draws below use too.
  const auto walked = shapes_of(
      [&] { _code_drawString(game, u"ab\ncd", 0, 0, 500, 0, 0x8001, markup_pass::kWhole, 0, 0); });
  const auto expected = shapes_of([&] {
    // The shift is measured once over the text with its line break, and both lines start at this
    // same edge instead of each being centred by itself.
    const int left = 500 - str_getWidth(game, u"ab\ncd") / 2;
    _code_drawString(game, u"ab", 0, 0, left, 0, 1, markup_pass::kWhole, 0, 0);
    _code_drawString(game, u"cd", 0, 0, 500, height, 1, markup_pass::kWhole, 0, 0);
  });
  EXPECT_EQ(walked.size(), 4u);
  EXPECT_EQ(walked, expected);
}

TEST_F(MarkupTest, TheViewCommandSizesAndPlacesEachView) {
  // Rounds up to whole cells, so a cell that is only partly on the screen counts as well.
  const int columns = (game.screen_width + 59) / 60;
  const int rows = (game.screen_height + 59) / 60;
  struct Case {
    std::u16string_view line;
    std::array<int16_t, 3> view;  // mode and the characters followed
    int views, offset, width;     // of the last view; its width in cells
    std::u16string_view drawn;
  };
  // The order of the cases matters. %X1 leaves the second character alone, so the 4 and the 1 in
  // the single-view rows are those that the two-view row before them stored. Without numbers the
  // views follow characters 0 and 1.
  const Case cases[] = {
      {u"%X0(3,4)ab", {1, 3, 4}, 2, 140, (columns + 1) / 2, u"ab"},
      {u"%X1(5)ab", {0, 5, 4}, 1, 0, columns, u"ab"},
      {u"%X0ab", {1, 0, 1}, 2, 140, (columns + 1) / 2, u"ab"},
      {u"%X1ab", {0, 0, 1}, 1, 0, columns, u"ab"},
  };
  for (const auto& [line, view, views, offset, width, drawn] : cases) {
    const std::string name(line.begin(), line.end());
    for (const int chr : {0, 1, 3, 4, 5}) MakeCharacter(chr, 600 + 60 * chr, 420);
    // A single view and the otherwise unused character 9 make every command below a real change;
    // one that changes nothing would leave the sizes as they were.
    app.scr_hensu[var::kViewMode] = 0;
    app.scr_hensu[var::kViewCharacter] = 9;
    app.scr_flg[flag::kViewLocked] = 1;
    app.v2_scr_ofs_x = {};
    EXPECT_EQ(Drawn(line, markup_pass::kWhole), drawn) << name;
    EXPECT_EQ((std::array{app.scr_hensu[var::kViewMode], app.scr_hensu[var::kViewCharacter],
                          app.scr_hensu[var::kViewCharacter + 1]}),
              view)
        << name;
    const int last = views - 1;
    EXPECT_EQ(app.v2_scr_ofs_x[last], offset) << name;
    EXPECT_EQ((std::pair<int, int>(app.v2_scr_put_size_x[last], app.v2_scr_put_size_y[last])),
              std::pair(width, rows))
        << name;
    EXPECT_EQ(
        (std::pair<int, int>(app.v2_scr_put_dot_size_x[last], app.v2_scr_put_dot_size_y[last])),
        std::pair(width * 60, rows * 60))
        << name;
    // Splitting the screen releases a locked view, while a single view leaves the lock on.
    EXPECT_EQ(app.scr_flg[flag::kViewLocked], views == 2 ? 0 : 1) << name;
  }

  app.map_rewrite_flg = 0;
  // The character after the X is consumed even when it is no digit, so the "a" is lost and only
  // "b" is drawn.
  EXPECT_EQ(Drawn(u"%Xab", markup_pass::kWhole), u"b") << "a view needs its digit";
  EXPECT_EQ(app.map_rewrite_flg, 0);
}

// A centred line takes the width that the window measured for it, so the next one has none left.
TEST_F(MarkupTest, ACentredLineUsesUpItsMeasuredWidth) {
  const auto second_line_starts = [&](std::u16string_view text, int16_t width) {
    screen = [&] {
      // The walk uses this width up, so it has to be set again in each frame that is drawn.
      app.cur_msg_len = width;
      Walk(text, markup_pass::kWhole);
    };
    Frames();
    // Starting from the full screen width lets the first glyph found on the second line replace
    // it; the smallest x is where that line starts.
    float left = kScreenWidth;
    for (const DrawnShape& shape : DrawnShapes(game))
      if (shape.texture == texture_slot::kFontAtlas && shape.y >= app.fontHeight)
        left = std::min(left, shape.x);
    return left;
  };
  // The second line after a centred first one must start where it would with no width at all,
  // which shows that the first line took all 100.
  EXPECT_EQ(second_line_starts(u"%G0ab\n%G0cd", 100), second_line_starts(u"\n%G0cd", 0));
  EXPECT_EQ(app.cur_msg_len, 0);
}

TEST_F(MarkupTest, FontSizesAndTheTitleCommandActInDrawingPasses) {
  // A size that is out of range is ignored, so 30 stands after 999. A signed size is relative to
  // the current one: 30 - 4 = 26.
  Walk(u"%O(30)%O(999)", markup_pass::kWhole);
  EXPECT_EQ(game.font_size, 30);
  Walk(u"%O(-4)", markup_pass::kWhole);
  EXPECT_EQ(game.font_size, 26);
  Walk(u"%O(40)", markup_pass::kCommands);
  EXPECT_EQ(game.font_size, 26);
  Walk(u"%d", markup_pass::kWhole);
  EXPECT_EQ(app.gamPha, Phase::kTitleSetUp);
}

TEST_F(MarkupTest, RandomMarkupNeverCrashesOrHangs) {
  const std::vector<std::u16string_view> openings = {
      u"%m5(",        u"%m232(",     u"%m255(",    u"%m212(",
      u"%t(",         u"%j(FON=",    u"%j(HEQ=",   u"%T(",
      u"%e(",         u"%E(",        u"%a(",       u"%X0(",
      u"%i(",         u"%H(",        u"%lx",       u"%h",
      u"%N",          u"%c(LSET=",   u"%c(CON=",   u"%c(COF=",
      u"%c(EQU_SET=", u"%c(FUKI=",   u"%c(VCHAR=", u"%c(SetScaleWH=",
      u"%c(HRND=",    u"%c(HALF=",   u"%c(DCARD=", u"%c(HIHOU_SET=",
      u"%c(MBIT=",    u"%c(FOG_ON=", u"%c(PTRST="};
  // The comma is listed three times so that it is picked more often and the random lists of values
  // grow longer.
  const std::vector<std::u16string_view> pieces = {
      u",", u",",  u",", u")", u"(", u"+(", u"%",   u":",   u"#",     u"&",   u"=",
      u".", u"-1", u"0", u"1", u"3", u"9",  u"255", u"257", u"99999", u"*E(", u"*F("};
  // A fixed seed gives the same texts on each run, so a round that fails can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 20'000; ++round) {
    std::u16string text(openings[random() % openings.size()]);
    for (int i = random() % 24; i > 0; --i) {
      if (random() % 5 == 0) {
        // Yields a character from "@" to "~", which covers the letters that name commands and
        // keywords.
        text += static_cast<char16_t>(u'@' + random() % 63);
      } else {
        text += pieces[random() % pieces.size()];
      }
    }
    // Starts each round from cleared message state with character 5 present, so a move for it has
    // someone to act on and does not depend on what earlier texts left.
    ResetMessagesForMap(game);
    MakeCharacter(5, 60, 60);
    Walk(text);
    Walk(text, 5);
  }
}

TEST_F(MarkupTest, TopMessagesHelpTextsAndStyleWordsAreCutOutAndPacked) {
  // The four values are packed into one word: the first at the bottom, the second from bit 8, the
  // third from bit 12 and the fourth in bit 15.
  EXPECT_EQ(get_put_flg(1, 5, 3, 1), 1 | 5 << 8 | 3 << 12 | 1 << 15);
  EXPECT_EQ(get_put_flg(0, 15, 7, 0), 15 << 8 | 7 << 12);
  EXPECT_EQ(get_put_flg(0, 0, 0, 1), 0x8000);

  const std::vector<std::pair<std::u16string, std::u16string>> helps = {
      {u"ab%C1cd", u"abcd"}, {u"%C2x%C0", u"x"}, {u"plain", u"plain"}, {u"", u""},
      {u"a%%xb", u"ab"},
  };
  for (const auto& [help, plain] : helps) {
    del_help_com_str(game, help);
    EXPECT_EQ(game.fStr, plain) << std::string(help.begin(), help.end());
  }

  // The two searches go by different signs: one looks for a row whose x is free, the other for an
  // empty text. An x of 0 counts as taken, so with two rows placed and one text filled they answer
  // 2 and 1.
  for (auto& row : app.top_msg_tbl) row.x = TopMessage::kFree;
  app.top_msg.fill(u"");
  EXPECT_EQ(get_top_msg_idx(game), 0);
  EXPECT_EQ(get_top_msg_idx2(game), 0);
  app.top_msg_tbl[0].x = 10;
  app.top_msg_tbl[1].x = 0;
  app.top_msg[0] = u"x";
  EXPECT_EQ(get_top_msg_idx(game), 2);
  EXPECT_EQ(get_top_msg_idx2(game), 1);

  // Stores what follows the command in the first empty text; the "ab" before it is dropped. A text
  // without the command stores nothing, so row 2 is still free for the next one, which is
  // recognised even without its "%".
  del_msg_com(game, u"ab%T(1,2,3)hello");
  EXPECT_EQ(app.top_msg[1], u"hello");
  del_msg_com(game, u"no command here");
  EXPECT_EQ(app.top_msg[2], u"");
  del_msg_com(game, u"T(9)second");
  EXPECT_EQ(app.top_msg[2], u"second");
  for (auto& row : app.top_msg_tbl) row.x = 0;
  EXPECT_EQ(get_top_msg_idx(game), -1);
  for (auto& text : app.top_msg) text = u"full";
  EXPECT_EQ(get_top_msg_idx2(game), -1);
  // With no empty text left, the message is dropped and no row is overwritten.
  del_msg_com(game, u"%T(1)lost");
  for (const auto& text : app.top_msg) EXPECT_EQ(text, u"full");

  // The counterpart keeps the text up to and including the command. A command without its bracket
  // is cut away too, and a text without one comes back whole.
  EXPECT_EQ(del_msg_str(u"ab%T(1,2)cd"), u"ab%T(1,2)");
  EXPECT_EQ(del_msg_str(u"ab%Tcd"), u"ab");
  EXPECT_EQ(del_msg_str(u"abcd"), u"abcd");
}

TEST_F(MarkupTest, NumbersKeepTheirSignBaseAndTheRadixOfTheirFraction) {
  struct Case {
    std::u16string text;
    int result, idx, dec, car;
    char16_t end;
  };
  // The index points past the terminator, as 4 for "+12,". The scale grows with the digits in the
  // number's own base: 25 over 100, 8 over 16 in hexadecimal, and 0 over 1 when nothing follows
  // the point. A letter that is no digit counts as 0, so "'1z" is 16.
  const std::vector<Case> cases = {
      {u"+12,", 12, 4, 0, 10, u','},  {u"0x1F)", 31, 5, 0, 10, u')'},
      {u"'1z,", 16, 4, 0, 10, u','},  {u"1.25)", 1, 5, 25, 100, u')'},
      {u"-7,", -7, 3, 0, 10, u','},   {u"abc,", -1, 0, 0, 10, 0},
      {u"'ff,", 255, 4, 0, 10, u','}, {u"3.)", 3, 3, 0, 1, u')'},
      {u"0x1.8,", 1, 6, 8, 16, u','},
  };
  for (const auto& c : cases) {
    // Values that no case expects show that the fraction and its scale are written by every number
    // read, even by one without a point.
    app.str_num_dec = 99;
    app.str_num_car = 99;
    EXPECT_EQ(str_num_get(game, c.text, 0, u",)", -1), c.result)
        << std::string(c.text.begin(), c.text.end());
    // After the fallback only the result is checked; the other fields are compared for numbers
    // that were read.
    if (c.result == -1) continue;
    EXPECT_EQ(app.str_num_idx, c.idx) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(app.str_end_cod, c.end) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(app.str_num_dec, c.dec) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(app.str_num_car, c.car) << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(str_num_get(game, u"'1F", 0, u",", -3), -3) << "no terminator";
}

// A warp asked for by an automatic event's page records the event as seen, where it may be.
TEST_F(MarkupTest, AWarpFromAnAutomaticEventRecordsItAsSeen) {
  struct Case {
    int event, flag;
    int8_t seen;
  };
  // The flag is 230 plus the event number, so 57 gives 287 and 169, the last one recorded, gives
  // 399. Events 112 and 115 lie within the range but are left out, and 170 is past its end.
  for (const auto& [event, flag_num, seen] :
       {Case{0, 230, 1}, Case{57, 287, 1}, Case{169, 399, 1}, Case{112, 342, 0}, Case{115, 345, 0},
        Case{170, 400, 0}}) {
    app.scr_flg.fill(0);
    app.mes_worp_flg = 0;
    app.scr_hensu[var::kAutoEvent] = static_cast<int16_t>(event);
    Walk(u"%t(X1,Y1)");
    EXPECT_EQ(app.scr_flg[flag_num], seen) << event;
    // Counting the flags that are 1 also catches a write to any flag other than the expected one.
    EXPECT_EQ(std::count(app.scr_flg.begin(), app.scr_flg.end(), 1), seen) << event;
  }
  app.scr_flg.fill(0);
  app.mes_worp_flg = 0;
  app.scr_hensu[var::kAutoEvent] = 9999;
  Walk(u"%t(X1,Y1)");
  EXPECT_EQ(std::count(app.scr_flg.begin(), app.scr_flg.end(), 1), 0);
  // A negative event is ignored, so the single flag found afterwards is the one for event 3, 230 +
  // 3.
  flg_eve_sys_set(game, -1);
  flg_eve_sys_set(game, 3);
  EXPECT_EQ(std::count(app.scr_flg.begin(), app.scr_flg.end(), 1), 1);
  EXPECT_EQ(app.scr_flg[233], 1);
}

// A move finds no slot for a character that is absent or moves already, nor when all are taken;
// the view's own characters past the slots of the map need none of their flags.
TEST_F(MarkupTest, AMoveRegistersOnlyWhereASlotIsFree) {
  MakeCharacter(5, 60, 60);
  Walk(u"%m5(X10,Y4)");
  Walk(u"%m5(X2,Y2)");
  EXPECT_EQ(std::count(app.MoveChr.begin(), app.MoveChr.end(), 5), 1);
  EXPECT_EQ(app.move_chr_cnt, 1);
  Walk(u"%m6(X10,Y4)");
  EXPECT_EQ(std::count(app.MoveChr.begin(), app.MoveChr.end(), 6), 0) << "character 6 is absent";
  // A successful search also takes the slot: 230 gets slot 1 and 229 therefore gets 2. Character
  // 228 is the first below the view's own, so it is refused for lacking its flags.
  EXPECT_EQ(move_chr_make_idx_get(game, 230), 1);
  EXPECT_EQ(move_chr_make_idx_get(game, 229), 2);
  EXPECT_EQ(move_chr_make_idx_get(game, 228), -1);
  EXPECT_EQ(move_chr_make_idx_get(game, -1), -1);
  // Leaves slot 7 as the only free one. Character 5 takes it, and the search after that finds
  // nothing.
  app.MoveChr.fill(231);
  app.MoveChr[7] = -1;
  EXPECT_EQ(move_chr_make_idx_get(game, 5), 7);
  EXPECT_EQ(move_chr_make_idx_get(game, 232), -1) << "every slot is taken";
}

// A view handed to a character keeps where it is drawn from, takes that character's stop area as
// view 0's limits, and lets go of a held view.
TEST_F(MarkupTest, AViewHandedToACharacterTakesItsStopArea) {
  app.map_size_x = 40;
  app.map_size_y = 30;
  app.scr_stop_cnt = 1;
  // The four values are the left, top, right and bottom limits in pixels. The character at 900,
  // 700 lies inside them.
  app.scr_stop[0] = {600, 300, 2400, 1800};
  MakeCharacter(5, 900, 700);
  app.scr_x = 300;
  app.scr_y = 120;
  // View 1 follows someone else at first, so handing it to character 5 is a real change; naming
  // the same character again does nothing, as checked further down.
  app.scr_hensu[var::kViewCharacter + 1] = 2;
  app.scr_flg[flag::kViewLocked] = 1;
  game.scrViewX = game.scrViewY = 100;
  game.m_ViewMoveX = 50;
  Walk(u"%c(VCHAR=5,1)");
  EXPECT_EQ(app.scr_hensu[var::kViewCharacter + 1], 5);
  EXPECT_EQ(app.v2_scr_x[1], app.scr_x);
  EXPECT_EQ(app.v2_scr_y[1], app.scr_y);
  EXPECT_EQ(app.v2_mini_scr_x[1], app.mini_scr_x);
  EXPECT_EQ(app.v2_mini_scr_y[1], app.mini_scr_y);
  EXPECT_EQ(app.scr_min_x, 600);
  EXPECT_EQ(app.scr_max_y, 1800);
  EXPECT_EQ(app.v2_scr_min_x[0], 600);
  EXPECT_EQ(app.v2_scr_min_y[0], 300);
  EXPECT_EQ(app.v2_scr_max_x[0], 2400);
  EXPECT_EQ(app.v2_scr_max_y[0], 1800);
  EXPECT_EQ(app.scr_flg[flag::kViewLocked], 0);
  EXPECT_EQ(game.m_ViewMoveX, 0);
  EXPECT_EQ(game.scrViewX, 9999);
  EXPECT_EQ(game.scrViewY, 9999);
  EXPECT_EQ(app.view_x, app.v2_scr_x[0]);
  EXPECT_EQ(app.view_object_y, app.v2_scr_y[0]);

  // The same character again changes nothing, not even the scroll; no view named is view 0.
  app.v2_scr_x[1] = 1234;
  // Marks the scroll with a value that a recalculation would overwrite, so an unchanged 7 shows
  // that the repeated command did no work.
  app.scr_x = 7;
  Walk(u"%c(VCHAR=5,1)");
  EXPECT_EQ(app.v2_scr_x[1], 1234);
  EXPECT_EQ(app.scr_x, 7);
  app.scr_hensu[var::kViewCharacter] = 0;
  Walk(u"%c(VCHAR=5)");
  EXPECT_EQ(app.scr_hensu[var::kViewCharacter], 5);

  // Outside every stop area the whole map bounds the view.
  app.map_size_x = 50;
  // Character 6 at 100, 100 is left of and above the stop area, which starts at 600, 300. The
  // limits become the whole map, 50 * 60 = 3000 by 30 * 60 = 1800.
  app.gchr_flg[6] = chr_bit::kExists;
  app.gchr_x[6] = app.gchr_y[6] = 100;
  Walk(u"%c(VCHAR=6)");
  EXPECT_EQ(app.v2_scr_min_x[0], 0);
  EXPECT_EQ(app.v2_scr_min_y[0], 0);
  EXPECT_EQ(app.v2_scr_max_x[0], 50 * 60);
  EXPECT_EQ(app.v2_scr_max_y[0], 30 * 60);
}

TEST_F(MarkupTest, ACharacterBoardsAndLeavesAMovingFloor) {
  mov_yuka_chk_init(game);
  MakeCharacter(7, 120, 120);
  Walk(u"%c(MYCS=7)");
  const int floor = mov_yuka_ctrl_idx_get(game, 7);
  ASSERT_GE(floor, 0);
  Walk(u"%c(MYCS=7)");
  EXPECT_EQ(std::ranges::count(app.mov_yuka_chk_chr, 7), 1) << "boarded once";
  // Gives the floor a push, so that the 0 expected after the character leaves shows that it was
  // cleared.
  app.mov_yuka_x[floor] = 4;
  Walk(u"%c(MYCC=7)");
  EXPECT_EQ(mov_yuka_ctrl_idx_get(game, 7), -1);
  EXPECT_EQ(app.mov_yuka_x[floor], 0) << "its push is gone";
  // Leaving a floor that the character is not on changes nothing; the first entry in particular
  // stays with the player.
  Walk(u"%c(MYCC=7)");
  EXPECT_EQ(app.mov_yuka_chk_chr[0], app.plyIdx) << "the player keeps the first floor";
}

}  // namespace
}  // namespace cathedrion
