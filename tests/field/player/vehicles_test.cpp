/*
 * Checks boarding, leaving and landing the ship and the airship on the world map. The ride flag
 * says what the player is travelling in: 0 is on foot, 1 the ship and 2 the airship in these
 * tests. GetOffShipCtrl acts on that flag and on what is around the player, and starts an event or
 * a landing through script variables and flags. Tile numbers in map_data_put and the extra layers
 * decide where a vehicle may put the player down. Parked vehicles are kept as script values, which
 * world_ride_pos_get and world_ride_pos_set read and write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "field/characters/facing.h"
#include "field/player/vehicles.h"
#include "field/walking_fixture.h"
#include "script/field/vehicle_marks.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The world map, with the player in the middle of five landable rows.
class VehicleTest : public WalkingTest {
 protected:
  // Neighbouring tile numbers on either side of the landing rule, so a test can allow or refuse a
  // cell by writing one or the other.
  static constexpr int kLandable = 44, kNotLandable = 45;
  VehicleTest() {
    Enter({"......", "......", "..P...", "......", "......"}, {}, 0);
    // With each cell landable at the start, a refusal comes from something the test itself
    // changed.
    for (auto& column : app.map_data_put) column.fill(kLandable);
    ship = Make({.x = 5, .y = 0, .image_num = chr_picture::kShip, .char_type = char_type::kSolid});
    airship =
        Make({.x = 5, .y = 4, .image_num = chr_picture::kAirship, .char_type = char_type::kSolid});
    // The lowest progress at which the button shows with nothing in front; the first test below
    // checks that 139 is too little.
    app.scr_hensu[var::kStoryProgress4] = 140;
  }
  Pos2Int Player() const { return {app.gchr_x[app.plyIdx], app.gchr_y[app.plyIdx]}; }
  // Character indexes, filled in by the constructor.
  int ship = 0, airship = 0;
};

// On foot the button type depends on tid: 1 and 3 give type 3, 2 and -1 give type 2, and 0 and 4
// give none. On rides 1 to 4 it is type 1 whatever tid the rows pass, and on ride 5 there is none.
TEST_F(VehicleTest, TheButtonFollowsTheRideAndWhatIsInFront) {
  struct Case {
    int ride, tid, want;
  };
  for (const Case c : {Case{0, 1, 3},
                       {0, 3, 3},
                       {0, 2, 2},
                       {0, -1, 2},
                       {0, 0, 0},
                       {0, 4, 0},
                       {5, 1, 0},
                       {2, -1, 1},
                       {3, 5, 1},
                       {1, -1, 1},
                       {4, 2, 1}}) {
    app.scr_flg[flag::kRide] = c.ride;
    ship_btn_ctrl(game, c.tid);
    EXPECT_EQ(app.ship_btn_ctrl_typ, c.want) << c.ride << " " << c.tid;
  }
  // On foot with tid -1, progress and ground must both allow the button. Progress 139 refuses it
  // here, and an unlandable cell under the player refuses it next, with progress back at 140.
  app.scr_flg[flag::kRide] = 0;
  app.scr_hensu[var::kStoryProgress4] = 139;
  ship_btn_ctrl(game, -1);
  EXPECT_EQ(app.ship_btn_ctrl_typ, 0);
  app.scr_hensu[var::kStoryProgress4] = 140;
  app.map_data_put[2][2] = kNotLandable;
  ship_btn_ctrl(game, -1);
  EXPECT_EQ(app.ship_btn_ctrl_typ, 0);
  // On another map there is no button even for tid 1, which gave type 3 above. The old type is put
  // in first to show that it is overwritten with 0.
  app.scr_hensu[var::kMap] = 3;
  app.ship_btn_ctrl_typ = 3;
  ship_btn_ctrl(game, 1);
  EXPECT_EQ(app.ship_btn_ctrl_typ, 0);
}

// An extra tile, when there is one, can overrule the part beneath it both ways: 205 allows landing
// on the refused part 45, and 10 refuses it on the allowed part 44. With kNoTile the part alone
// decides.
TEST_F(VehicleTest, TheAirshipLandsOnTheCellsOfItsTable) {
  struct Case {
    int part, extra, want;
  };
  for (const Case c : {Case{44, kNoTile, 1},
                       {45, kNoTile, 0},
                       {1, kNoTile, 1},
                       {130, kNoTile, 1},
                       {131, kNoTile, 0},
                       {263, kNoTile, 1},
                       {0, kNoTile, 0},
                       {45, 205, 1},
                       {44, 10, 0},
                       {44, 2, 1},
                       {44, 4, 0},
                       {44, 207, 1},
                       {44, 208, 0}}) {
    app.map_data_put[2][2] = c.part;
    app.map_ex_data[2][2] = c.extra;
    EXPECT_EQ(airship_oriru_chk(game, 0), c.want) << c.part << " " << c.extra;
  }
  app.map_data_put[2][2] = kLandable;
  app.map_ex_data[2][2] = kNoTile;
  // Off the grid: mode 2 takes the cell under the box's centre.
  app.gchr_x[app.plyIdx] = app.gchr_object_x[app.plyIdx] = 2 * kCellSize + 31;
  app.map_data_put[3][2] = kNotLandable;
  EXPECT_EQ(airship_oriru_chk(game, 2), 0);
  app.map_data_put[3][2] = kLandable;
  app.map_data_put[2][2] = kNotLandable;
  EXPECT_EQ(airship_oriru_chk(game, 2), 1);
  // Mode 0 refuses from the very spot where mode 2 has just allowed it, so callers must pick the
  // mode with care when the player is off the grid.
  EXPECT_EQ(airship_oriru_chk(game, 0), 0);
  // Asking does not land: the ride flag keeps its value.
  EXPECT_EQ(app.scr_flg[flag::kRide], 0);
}

// The cell asked about is the one the player faces, 3, 2 when facing right from 2, 2. A refusal
// can come from its tile, its second extra layer, a character standing there or its walk code, and
// each is tried with the others left clear.
TEST_F(VehicleTest, TheShipPutsThePlayerDownInFront) {
  app.scr_flg[flag::kRide] = 1;
  app.gchr_muki[app.plyIdx] = facing::kRight;
  EXPECT_EQ(ship_oriru_chk(game), 1);
  EXPECT_EQ(app.ship_chk_cancel, 0);
  app.map_data_put[3][2] = 59;
  EXPECT_EQ(ship_oriru_chk(game), 0);
  app.map_data_put[3][2] = kLandable;
  app.map_ex2_data[3][2] = 41;
  EXPECT_EQ(ship_oriru_chk(game), 0);
  app.map_ex2_data[3][2] = kNoTile;
  const int someone = Make({.x = 3, .y = 2, .image_num = 16, .char_type = char_type::kPerson});
  EXPECT_EQ(ship_oriru_chk(game), 0);
  // A character of this type does not block the way, and neither does one with the airship's
  // picture, even as a person.
  app.gchr_char_type[someone] = char_type::kAirTrigger;
  EXPECT_EQ(ship_oriru_chk(game), 1);
  app.gchr_char_type[someone] = char_type::kPerson;
  app.gchr_image_num[someone] = chr_picture::kAirship;
  EXPECT_EQ(ship_oriru_chk(game), 1);
  // Clearing the flags takes the character out of play, so the last check depends on the ground
  // alone.
  app.gchr_flg[someone] = 0;
  app.gchr_muki[app.plyIdx] = facing::kUp;
  // The tile of cell 2, 1 is still landable, so it is the walk code that refuses.
  app.map_data[2][1] = app.atrWlk[tile_kind::kBlocked];
  EXPECT_EQ(ship_oriru_chk(game), 0);
}

// Ride 1 requests event 27 and parks the ship at the player's 120, 120, in the script variables
// and as a character. Ride 4 only resets jidou_muki to -1 and leaves the rest as it was.
TEST_F(VehicleTest, LeavingTheShipParksItWhereThePlayerStood) {
  app.gchr_muki[app.plyIdx] = facing::kRight;
  for (const int ride : {1, 4}) {
    app.scr_flg[flag::kRide] = ride;
    // The first pass leaves values here, so they are cleared again; otherwise ride 4 would seem to
    // have set them.
    app.scr_hensu[var::kEventKind] = app.scr_hensu[var::kEventRequest] = 0;
    app.scr_hensu[var::kShipX] = app.scr_hensu[var::kShipY] = 0;
    app.mini_map_draw_time = 0;
    app.jidou_muki = 2;
    // Put somewhere else first, so that a move to 120 can be told from staying put.
    StandAt(game, ship, {300, 0});
    GetOffShipCtrl(game);
    EXPECT_EQ(app.jidou_muki, -1) << ride;
    EXPECT_EQ(app.scr_hensu[var::kEventKind], ride == 1 ? 27 : 0);
    EXPECT_EQ(app.scr_hensu[var::kEventRequest], ride == 1 ? 1 : 0);
    EXPECT_EQ(app.scr_hensu[var::kShipX], ride == 1 ? 120 : 0);
    EXPECT_EQ(app.scr_hensu[var::kShipY], ride == 1 ? 120 : 0);
    EXPECT_EQ(app.gchr_x[ship], ride == 1 ? 120 : 300);
    EXPECT_EQ(app.mini_map_draw_time, ride == 1 ? 10 : 0);
    if (ride == 1) {
      EXPECT_EQ(world_ride_pos_get(game, vehicle::kShip, vehicle_mark::kX), 120);
      EXPECT_EQ(world_ride_pos_get(game, vehicle::kShip, vehicle_mark::kY), 120);
    }
  }
}

TEST_F(VehicleTest, BoardingStartsTheEventOfTheVehicleInFront) {
  app.scr_flg[flag::kRide] = 0;
  app.gchr_muki[app.plyIdx] = app.gchr_move_muki[app.plyIdx] = facing::kRight;
  // Vehicles are cell objects, met where the player stands over them.
  app.gchr_char_type[airship] = char_type::kTrigger;
  // The airship is 30 pixels to the right of the player, so their boxes overlap by half a cell.
  StandAt(game, airship, {2 * kCellSize + 30, 2 * kCellSize});
  for (const int present : {0, 1}) {
    // Without this map flag the airship in front is not boarded: the mini map time is still set to
    // 20, but no event starts. With it, event 28 is requested, the airship starts to rise by 6 and
    // cel_move_cnt drops from 12 to 10.
    world_flg_ride_map_set(game, 2, present);
    app.scr_hensu[var::kEventKind] = app.scr_hensu[var::kEventRequest] = 0;
    app.mini_map_draw_time = 0;
    app.air_ship_addy = 0;
    app.jidou_muki = 2;
    game.cel_move_cnt = 12;
    GetOffShipCtrl(game);
    EXPECT_EQ(app.mini_map_draw_time, 20) << present;
    EXPECT_EQ(app.scr_hensu[var::kEventKind], present ? 28 : 0) << present;
    EXPECT_EQ(app.scr_hensu[var::kEventRequest], present) << present;
    EXPECT_EQ(app.air_ship_addy, present ? 6 : 0) << present;
    EXPECT_EQ(app.jidou_muki, present ? -1 : 2) << present;
    EXPECT_EQ(game.cel_move_cnt, present ? 10 : 12) << present;
  }
}

// Leaving the airship starts a descent, -6 where boarding gave 6. airship_ori_pos_hosei then
// chooses the cell to come down on when the player is between cells, and writes it to
// air_ship_obj_x and air_ship_obj_y.
TEST_F(VehicleTest, TheAirshipLandsOnAWholeCell) {
  app.scr_flg[flag::kRide] = 2;
  app.air_ship_obj_x = app.air_ship_obj_y = 0;
  GetOffShipCtrl(game);
  EXPECT_EQ(app.air_ship_addy, -6);
  EXPECT_EQ(app.jidou_muki, -1);
  EXPECT_EQ(app.mini_map_draw_time, 20);
  EXPECT_EQ(app.air_ship_obj_x, 0);  // on the grid already

  // Off the grid, where the first corner's cell refuses and the second allows.
  app.air_ship_addy = 0;
  // At x 140 the box covers columns 2 and 3. Cell 2, 2 refuses, so the target becomes cell 3, 2,
  // which is 180, 120.
  app.gchr_x[app.plyIdx] = app.gchr_object_x[app.plyIdx] = 2 * kCellSize + 20;
  app.map_data_put[2][2] = kNotLandable;
  airship_ori_pos_hosei(game);
  EXPECT_EQ(app.air_ship_obj_x, 3 * kCellSize);
  EXPECT_EQ(app.air_ship_obj_y, 2 * kCellSize);
  // Only the landing target is written; the player has not been moved yet.
  EXPECT_EQ(Player(), (Pos2Int{2 * kCellSize + 20, 2 * kCellSize}));

  // 7 is no cell corner, so finding it afterwards shows that the target was left untouched.
  app.air_ship_obj_x = app.air_ship_obj_y = 7;
  app.map_data_put[2][2] = kLandable;
  airship_ori_pos_hosei(game);  // allowed where it is
  EXPECT_EQ(app.air_ship_obj_x, 7);

  app.map_data_put[2][2] = app.map_data_put[3][2] = kNotLandable;
  // At y 130 the box covers rows 2 and 3 as well, four cells in all. Three of them refuse, which
  // leaves cell 3, 3 at 180, 180.
  app.gchr_y[app.plyIdx] = app.gchr_object_y[app.plyIdx] = 2 * kCellSize + 10;
  app.map_data_put[2][3] = kNotLandable;
  airship_ori_pos_hosei(game);
  EXPECT_EQ(app.air_ship_obj_x, 3 * kCellSize);
  EXPECT_EQ(app.air_ship_obj_y, 3 * kCellSize);
  // Now all four refuse, and the target keeps its old value instead of being cleared.
  app.map_data_put[3][3] = kNotLandable;
  app.air_ship_obj_x = app.air_ship_obj_y = 7;
  airship_ori_pos_hosei(game);
  EXPECT_EQ(app.air_ship_obj_x, 7);
  EXPECT_EQ(app.air_ship_obj_y, 7);
}

// The warp has two flags, and the clear call lowers both. The change itself stops the airship's
// movement, sets its height to 0, records it as parked facing down and puts the player on foot.
TEST_F(VehicleTest, AnAirshipWarpParksItAndSetsThePlayerDown) {
  EXPECT_FALSE(isAirShipWorp2Char(game));
  setAirShipWorp2Char(game);
  EXPECT_TRUE(game.hitAirShipWorp2Char);
  // setAirShipWorp2Char is only seen to raise the hit flag, so the test raises the second flag by
  // hand before asking.
  game.statAirShipWorp2Char = true;
  EXPECT_TRUE(isAirShipWorp2Char(game));
  clearAirShipWorp2Char(game);
  EXPECT_FALSE(game.hitAirShipWorp2Char);
  EXPECT_FALSE(game.statAirShipWorp2Char);

  for (const int ride : {2, 1}) {
    app.scr_flg[flag::kRide] = ride;
    // The parked position is taken from these variables and must come through unchanged; the
    // player's own position is not used.
    app.scr_hensu[var::kAirshipX] = 300;
    app.scr_hensu[var::kAirshipY] = 240;
    app.air_ship_addy = 6;
    app.air_ship_ofy = 50;
    app.scr_flg[flag::kFairiesShown] = 0;
    app.scr_hensu[var::kFormation + 1] = 0;
    changeCharAirShipWorp2Char(game);
    EXPECT_EQ(app.air_ship_addy, 0);
    EXPECT_EQ(app.air_ship_ofy, 0);
    EXPECT_EQ(app.scr_flg[flag::kVehicle2Facing], facing::kDown);
    EXPECT_EQ(app.scr_flg[flag::kAirshipPresent], 1);
    EXPECT_EQ(app.scr_hensu[var::kAirshipX], 300);
    EXPECT_EQ(world_ride_pos_get(game, vehicle::kAirship, vehicle_mark::kX), 300);
    EXPECT_EQ(world_ride_pos_get(game, vehicle::kAirship, vehicle_mark::kY), 240);
    EXPECT_EQ(world_ride_pos_get(game, vehicle::kAirship, vehicle_mark::kFacing), facing::kDown);
    EXPECT_EQ(world_flg_ride_map_get(game, 2), 1);
    // The one difference between the rides: the fairies are shown again only when the player
    // really was in the airship.
    EXPECT_EQ(app.scr_flg[flag::kFairiesShown], ride == 2 ? 1 : 0) << ride;
    EXPECT_EQ(app.scr_flg[flag::kRide], 0);
  }
}

TEST_F(VehicleTest, SmallQuestionsOfTheVehicles) {
  // Where the ship's facing and the third vehicle are kept.
  constexpr int kShipFacing = 1567, kThirdVehicleX = 28, kThirdVehicleY = 30,
                kThirdVehicleFacing = 1570;
  // The check needs ride 2, the player's own index and a height of at least 48. Each of the three
  // is broken in turn below, 47 being just too low.
  app.scr_flg[flag::kRide] = 2;
  app.air_ship_ofy = 48;
  EXPECT_TRUE(airship_top_chk(game, app.plyIdx));
  EXPECT_FALSE(airship_top_chk(game, ship));
  app.air_ship_ofy = 47;
  EXPECT_FALSE(airship_top_chk(game, app.plyIdx));
  app.air_ship_ofy = 96;
  app.scr_flg[flag::kRide] = 1;
  EXPECT_FALSE(airship_top_chk(game, app.plyIdx));
  // The answer is 2 although the ride flag has just been set to 1.
  EXPECT_EQ(airship_typ_get(), 2);

  struct Sea {
    int part, extra, want;
  };
  // The first rows test the edges of the sea tile ranges, such as 158 inside and 159 outside. The
  // rest keep the sea part 150 and vary the extra tile: 22 makes the cell no longer sea, while 23
  // leaves it sea.
  for (const Sea s : {Sea{145, kNoTile, 1},
                      {158, kNoTile, 1},
                      {159, kNoTile, 0},
                      {161, kNoTile, 1},
                      {164, kNoTile, 0},
                      {171, kNoTile, 1},
                      {175, kNoTile, 1},
                      {176, kNoTile, 0},
                      {125, kNoTile, 1},
                      {128, kNoTile, 1},
                      {126, kNoTile, 0},
                      {150, 17, 0},
                      {150, 22, 0},
                      {150, 23, 1},
                      {150, 52, 0},
                      {150, 53, 0},
                      {150, 111, 0},
                      {150, 112, 0},
                      {150, 113, 1}}) {
    app.map_data_put[1][1] = s.part;
    app.map_ex_data[1][1] = s.extra;
    EXPECT_EQ(IsSeaParts(game, 1, 1), s.want) << s.part << " " << s.extra;
  }

  // The first number picks the vehicle and the second its x, y or facing. The values all differ,
  // so two slots that were mixed up would show.
  for (const auto& [mode, pos_mode, value] : {std::tuple{0, 0, 310},
                                              {0, 1, 320},
                                              {0, 2, 3},
                                              {1, 0, 330},
                                              {1, 2, 1},
                                              {2, 0, 340},
                                              {2, 1, 350},
                                              {2, 2, 2}}) {
    world_ride_pos_set(game, mode, pos_mode, value);
    EXPECT_EQ(world_ride_pos_get(game, mode, pos_mode), value) << mode << " " << pos_mode;
  }
  // Read directly from the script arrays, because a set and a get that shared the same wrong slot
  // would still agree with each other.
  EXPECT_EQ(app.scr_hensu[var::kShipX], 310);
  EXPECT_EQ(app.scr_hensu[var::kShipY], 320);
  EXPECT_EQ(app.scr_flg[kShipFacing], 3);
  EXPECT_EQ(app.scr_hensu[var::kAirshipX], 330);
  EXPECT_EQ(app.scr_flg[flag::kVehicle2Facing], 1);
  EXPECT_EQ(app.scr_hensu[kThirdVehicleX], 340);
  EXPECT_EQ(app.scr_hensu[kThirdVehicleY], 350);
  EXPECT_EQ(app.scr_flg[kThirdVehicleFacing], 2);
}

}  // namespace
}  // namespace cathedrion
