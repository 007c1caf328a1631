/*
 * Lays out small text maps, then holds and releases keys for a number of frames and looks at where
 * the player ends up and which flags, variables and buttons are left behind. Tests that need rows
 * of ice, belts, damage or moving lifts fill the tables before Enter sets up the map, and make
 * characters after it. Positions are in pixels, 60 to a cell, so Cell(5, 1) is 300, 60. Some tests
 * call one movement routine directly and read the value or step target it gives, so no frames need
 * to pass.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/flow/waits.h"
#include "data/map_tables.h"
#include "data/shell_field_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/movement/movement.h"
#include "field/movement/moving_floors.h"
#include "field/movement/special_floors.h"
#include "field/player/vehicles.h"
#include "field/walking_fixture.h"
#include "script/field/triggers.h"
#include "script/messages/message_step.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

using FloorTest = WalkingTest;

// The keys are released after seven frames, so the slide does the rest. In the first row the ice
// covers columns 1 to 4 and the slide runs out on the plain cell 5; in the second the ice reaches
// column 5 and the wall in column 6 stops it there. Both must end on the same cell with the ice
// flag cleared.
TEST_F(FloorTest, IceSlidesToItsEndOrToAWall) {
  OnEveryFamily(tables.ice, LayerTile{Part('i'), 0});
  for (const std::string_view row : {"Piiii...", "Piiiii#."}) {
    Enter({"........", row, "........"});
    Hold(_KEY_DIR_RIGHT, 7);
    Wait(80);
    EXPECT_EQ(Player(), Cell(5, 1)) << row;
    EXPECT_FALSE(app.gchr_flg[0] & chr_bit::kOnIce);
  }
}

// A slide cut short by a wall still ends on the grid; one cut short by a person ends where it was
// cut, as the grid line lies inside them.
TEST_F(FloorTest, AShortenedSlideEndsOnTheGridUnlessSomeoneStandsThere) {
  constexpr int kTownsperson = 16;
  OnEveryFamily(tables.ice, LayerTile{Part('i'), 0});
  const struct {
    std::string_view row;
    int from, person, to;
  } cases[] = {{"Piii#...", 142, -1, 180}, {"Piiii...", 60, 160, 96}};
  for (const auto& each : cases) {
    Enter({"........", each.row, "........"});
    if (each.person >= 0) {
      const int person =
          Make({.x = 2, .y = 1, .image_num = kTownsperson, .char_type = char_type::kSolid});
      // Make takes whole cells, so the person is moved to a place between two cells afterwards.
      // Position and step target are set together, as a difference between them would mean a step
      // under way.
      app.gchr_x[person] = app.gchr_object_x[person] = each.person;
    }
    app.gchr_x[0] = app.gchr_object_x[0] = each.from;
    app.gchr_move_muki[0] = facing::kRight;
    ice_yuka_mov_chk(game);
    EXPECT_EQ(app.gchr_object_x[0], each.to) << each.row;
  }
}

// Only the sideways half of a blocked diagonal is dropped. A plain step right into the wall is
// returned unchanged, and in the last row the left edge of the map counts as a wall.
TEST_F(FloorTest, ADiagonalOnIceAgainstAWallAcrossGoesStraightUpOrDown) {
  constexpr int kRight = 0, kUp = 1, kDown = 3, kUpRight = 4, kUpLeft = 5, kDownRight = 7;
  const struct {
    std::string_view row;
    int asked, taken;
  } cases[] = {{".P#.", kUpRight, kUp},
               {".P#.", kDownRight, kDown},
               {".P#.", kRight, kRight},
               {".P..", kUpRight, kUpRight},
               {"P...", kUpLeft, kUp}};
  for (const auto& each : cases) {
    Enter({"....", each.row, "...."});
    EXPECT_EQ(ice_yuka_mov_chk(game, each.asked), each.taken) << each.row << " " << each.asked;
  }
}

TEST_F(FloorTest, BeltsCarryRoundABend) {
  // The belts are given as a range of tiles from the first part to the last, so one row covers
  // both directions used here.
  OnEveryFamily(tables.belts, TileRange{Part('>'), Part('v'), 0});
  Enter({"......", "P>>v..", "...v..", "......", "......"});
  Hold(_KEY_DIR_RIGHT, 6);
  // The player is carried right to the bend at column 3, then down two cells, and is let go on the
  // first plain cell, 3, 3, where the shoved flag must be gone.
  Wait(60);
  EXPECT_EQ(Player(), Cell(3, 3));
  EXPECT_FALSE(app.gchr_flg[0] & chr_bit::kShoved);
}

TEST_F(FloorTest, SpikesHurtOnceForEachCellAndNeverKill) {
  OnEveryFamily(tables.damage, GDAT::DamageFloor{Part('x'), Part('x'), 0});
  Enter({"...........", "Pxxxxxxxxx.", "..........."});
  const int full = app.scr_hensu[var::kHpLow];
  // The damage is 15 percent of the maximum, rounded down by the integer division, so the expected
  // values must be worked out in the same way.
  const int share = chr_para_get(game, 0, party_parameter::kMaxHp) * 15 / 100;
  Hold(_KEY_DIR_RIGHT, 10);
  // Ten frames of 6 pixels make one cell. The wait that follows shows that standing on a cell
  // costs nothing more.
  Wait(30);
  EXPECT_EQ(app.scr_hensu[var::kHpLow], full - share);
  Hold(_KEY_DIR_RIGHT, 10);
  Wait(30);
  EXPECT_EQ(app.scr_hensu[var::kHpLow], full - 2 * share);
  // The row has nine damage cells, which at 15 percent each would come to 135 percent of the
  // maximum, so the points stop at 1.
  Hold(_KEY_DIR_RIGHT, 90);
  EXPECT_EQ(app.scr_hensu[var::kHpLow], 1);
}

TEST_F(FloorTest, ALiftCarriesItsRiderThereAndBack) {
  constexpr int kWait = 20, kAlwaysRuns = 999;
  // The three numbers in braces are the axis, 0 for sideways, and the two cells between which the
  // lift runs, here columns 1 and 4.
  const std::array<GDAT::MovingFloor, 1> lifts = {
      {{kTownMap * 4, 0, {0, 1, 4}, kWait, 3, kAlwaysRuns}}};
  tables.lifts = lifts;
  Enter({"......", ".P....", "......"});
  const int lift = Make({.x = 1,
                         .y = 1,
                         .image_num = 63,
                         .char_type = char_type::kTrigger,
                         .move_type = move_type::kLift});
  // One wait, 30 frames for the 180 pixels and half of the next wait put the check in the middle
  // of the pause at the far end. The second wait of 50 frames lands in the middle of the pause
  // back at the start, so a frame more or less does not matter.
  Wait(kWait + 30 + kWait / 2);
  EXPECT_EQ(PositionOf(game, lift), Cell(4, 1));
  EXPECT_EQ(Player(), Cell(4, 1));
  Wait(30 + kWait);
  EXPECT_EQ(Player(), Cell(1, 1));
}

TEST_F(FloorTest, LiftsAndBlocksThatStayWhereTheSaveKeepsThemCallForNoSave) {
  constexpr int kStill = 0, kAlwaysRuns = 999;
  const std::array<GDAT::MovingFloor, 2> lifts = {
      {{kTownMap * 4, 0, {0, 1, 4}, 0, kStill, kAlwaysRuns},
       {kTownMap * 4, 1, {1, 1, 3}, 0, kStill, kAlwaysRuns}}};
  // The counts are indexed by map number, so the array has to reach up to the town map's own
  // entry.
  std::array<std::array<int8_t, 2>, kTownMap + 1> counts{};
  counts[kTownMap] = {2, -1};
  tables.lifts = lifts;
  tables.lift_counts = counts;
  Enter({"......", ".P....", "......", "......"});
  const auto make_lift = [&](int x, int y) {
    return Make({.x = x,
                 .y = y,
                 .image_num = 63,
                 .char_type = char_type::kTrigger,
                 .move_type = move_type::kLift});
  };
  make_lift(1, 0);
  // Lifts take their rows in the order they are made, so this one gets row 1, which runs up and
  // down between rows 1 and 3.
  const int second_lift = make_lift(4, 1);
  const int block = Make(
      {.x = 3, .y = 2, .image_num = 57, .muki = facing::kLeft, .char_type = char_type::kBlock});
  const auto save = [&] { sp_chr_save(game, kTownMap, 0); };

  save();
  EXPECT_FALSE(sp_chr_save_chk(game));
  // A lift that has left its stored place calls for a save, and storing the places again settles
  // it.
  StandAt(game, second_lift, Cell(4, 2));
  EXPECT_TRUE(sp_chr_save_chk(game));
  save();
  EXPECT_FALSE(sp_chr_save_chk(game));

  // A block's facing is stored along with it, so a turn alone calls for a save. At the end
  // sp_chr_req puts back the facing last stored, up, over the one set by hand.
  app.gchr_muki[block] = facing::kUp;
  EXPECT_TRUE(sp_chr_save_chk(game));
  save();
  EXPECT_FALSE(sp_chr_save_chk(game));
  app.gchr_muki[block] = facing::kDown;
  sp_chr_req(game, block);
  EXPECT_EQ(app.gchr_muki[block], facing::kUp);
}

TEST_F(FloorTest, ALiftWithoutARowBridgesWhatItCovers) {
  Enter({"..#..", ".P#..", "..#.."});
  const int floor = Make({.x = 2,
                          .y = 1,
                          .image_num = 63,
                          .char_type = char_type::kTrigger,
                          .move_type = move_type::kLift});
  // The request is made for the floor by hand, and the count must be one however often the floor
  // is asked for. Twenty frames then carry the player 120 pixels, over the wall cell in column 2
  // that the floor covers.
  kotei_flo_req(game, floor);
  EXPECT_EQ(app.kotei_flo_cnt, 1);
  Hold(_KEY_DIR_RIGHT, 20);
  EXPECT_EQ(Player(), Cell(3, 1));
}

TEST_F(FloorTest, AShipIsOfferedSailedAndLeft) {
  Enter({"..~~~..", ".P~~~..", "..~~~.."}, "", kWorldMap);
  // Make is given no cell for the ship, so its place in the variables must be set first.
  app.scr_hensu[var::kShipX] = 120;
  app.scr_hensu[var::kShipY] = 60;
  const int ship = Make({.image_num = chr_picture::kShip, .char_type = char_type::kTrigger});
  Hold(_KEY_DIR_RIGHT, 3);
  Wait(5);
  ship_btn_ctrl(game, ship);
  EXPECT_EQ(app.ship_btn_ctrl_typ, vehicle_button::kShip);

  // What the boarding event does.
  app.scr_flg[flag::kRide] = ride::kShip;
  app.gchr_flg[ship] |= chr_bit::kHidden;
  // The player takes the ship's place while the ship itself is hidden. As the player is moved by
  // hand, the fine position has to be brought into line too.
  StandAt(game, 0, PositionOf(game, ship));
  SyncFinePosition(game, 0);
  Hold(_KEY_DIR_RIGHT, 6);
  Wait(5);
  EXPECT_EQ(app.ship_btn_ctrl_typ, vehicle_button::kNone);
  // The water ends at column 4, so the ship stops there however long the key is held, and getting
  // off is offered beside the land in column 5.
  Hold(_KEY_DIR_RIGHT, 40);
  Wait(5);
  EXPECT_EQ(Player(), Cell(4, 1));
  EXPECT_EQ(app.ship_btn_ctrl_typ, vehicle_button::kGetOff);

  Hold(_KEY_DIR_SELECT);
  EXPECT_EQ(app.scr_hensu[var::kEventKind], event_kind::kLeaveShip);
  // Leaving puts the ship where the player stopped, in its character record as well as in the
  // variable, 4 cells of 60 pixels.
  EXPECT_EQ(PositionOf(game, ship), Cell(4, 1));
  EXPECT_EQ(app.scr_hensu[var::kShipX], 240);
}

TEST_F(FloorTest, ARideTheScriptsDoNotNameIsHeldOnlyByNoFlyingCells) {
  // Ship and mount keep to the water and off characters; any other ride is held back only
  // where flying is barred.
  const struct {
    int ride, characters_block;
    bool moves;
  } cases[] = {{ride::kShip, 0, false},
               {ride::kMount, 0, false},
               {ride::kAirship, 0, true},
               {5, 0, true},
               {-1, 0, true},
               {5, 1, false}};
  for (const auto& each : cases) {
    Enter({".P.."});
    app.scr_flg[flag::kRide] = each.ride;
    app.scr_flg[flag::kCharactersBlock] = each.characters_block;
    // The routine only sets the step target, so that is compared and no frames are played. The row
    // is dry land, which is why ship and mount stay put.
    gchr_move(game, app.plyIdx, facing::kRight, kCellSize, 4, 1);
    EXPECT_EQ(app.gchr_object_x[app.plyIdx] == Cell(2, 0).x, each.moves)
        << each.ride << " " << each.characters_block;
  }
}

TEST_F(FloorTest, TheAirshipLandsOnlyOnLandingGround) {
  Enter({"..~..", ".P~i.", "..~.."}, "", kWorldMap);
  app.scr_flg[flag::kRide] = ride::kAirship;
  app.air_ship_ofy = 96;
  // The frames for one cell depend on the ride, so they are worked out again after it changes.
  // Five frames then cover a cell, 12 pixels each.
  CelMoveCntSet(game);
  Hold(_KEY_DIR_RIGHT, 5);
  Wait(5);
  ASSERT_EQ(Player(), Cell(2, 1));
  EXPECT_EQ(app.ship_btn_ctrl_typ, vehicle_button::kNone);
  Hold(_KEY_DIR_RIGHT, 5);
  Wait(5);
  // Column 2 is water and offers no landing; the key is pressed over column 3, and the event is
  // looked for sixteen frames later. The stored place is 3 cells of 60 pixels.
  Hold(_KEY_DIR_SELECT);
  Wait(16);
  EXPECT_EQ(app.scr_hensu[var::kEventKind], event_kind::kAirshipLanded);
  EXPECT_EQ(app.scr_hensu[var::kAirshipX], 180);
}

}  // namespace

}  // namespace cathedrion
