/*
 * Checks what happens to the controlled character between steps: reading directions, thinking off
 * screen, sliding, passing through warps, arriving on maps, swapping with the partner, talking,
 * and receiving rewards and pick-ups. Tests either call a rule directly after filling the parallel
 * warp arrays and script variables, or run whole frames with Hold and Wait so that input, movement
 * and warps act together. Warps that fire need a dormant placeholder character to carry them,
 * which is why several tests make one first. The reward test goes through save and load, because
 * that is where a pending payment could be repeated.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/item_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/characters/slots.h"
#include "field/map/cells.h"
#include "field/map/field_frame.h"
#include "field/map/map_state.h"
#include "field/player/actions.h"
#include "field/player/arrival.h"
#include "field/player/directions.h"
#include "field/player/forced_save.h"
#include "field/player/slide_key.h"
#include "field/player/think.h"
#include "field/player/touch_steering.h"
#include "field/player/warps.h"
#include "field/walking_fixture.h"
#include "labyrinth/run/run_values.h"
#include "platform/files/save_slots.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

using PlayerTest = WalkingTest;

TEST_F(PlayerTest, DirectionsOfKeysAndLetters) {
  // With an automatic facing set, an empty key would still yield a direction, so it is switched
  // off to let the keys alone decide.
  app.jidou_muki = facing::kNone;
  EXPECT_EQ(key_vect_get(game, _KEY_DIR_LEFT | _KEY_DIR_RIGHT), facing::kLeft);
  EXPECT_EQ(key_vect_get(game, DEF_KEY_MOVE), facing::kUpLeft);
  EXPECT_EQ(key_vect_get(game, _KEY_DIR_SELECT), facing::kNone);
  EXPECT_EQ(GetMukiChar2Vec('D', 'R'), facing::kDownRight);
  EXPECT_EQ(GetMukiChar2Vec('L', 'R'), facing::kLeft);
  EXPECT_EQ(GetMukiChar2Vec('X', 'R'), facing::kNone);

  struct Moved {
    int cod, muki, pos;
  };
  // Code 0 shifts only along x and code 1 only along y; a facing across that axis, a diagonal or
  // another code leaves the position at 100.
  for (const Moved& each : {Moved{0, facing::kRight, 110},
                            {0, facing::kLeft, 90},
                            {0, facing::kUp, 100},
                            {1, facing::kUp, 90},
                            {1, facing::kDown, 110},
                            {1, facing::kLeft, 100},
                            {0, facing::kUpRight, 100},
                            {2, facing::kDown, 100},
                            {-1, facing::kRight, 100}}) {
    EXPECT_EQ(muki_pos_get(each.cod, 100, each.muki, 10), each.pos) << each.cod << " " << each.muki;
  }
}

TEST_F(PlayerTest, OffScreenOnlyAMovedCharacterThinksAndOnlyInEverySecondFrame) {
  // The row is 60 cells long so that characters at cells 55 and 57 are far off screen from the
  // player at cell 0.
  const std::string row = "P" + std::string(59, '.');
  Enter({row});
  const int moved = Make({.x = 55, .image_num = 16, .char_type = char_type::kPerson});
  const int still = Make({.x = 57, .image_num = 16, .char_type = char_type::kPerson});
  // Listing the slot here is what marks the character as moved; the other one is left out and so
  // is skipped in all four frames.
  app.MoveChr[0] = moved;
  app.move_lop_flg[0] = 1;
  constexpr int kDidNotThink = 1;
  for (const int frame : {0, 1, 2, 3}) {
    app.game_think_cnt = frame;
    // Frame and slot number must differ in their lowest bit, which spreads the work over two
    // frames: slot 1 would think in frames 0 and 2, slot 2 in frames 1 and 3.
    const bool odd = ((frame ^ moved) & 1) != 0;
    EXPECT_EQ(gctrl_gchr_think(game, moved) != kDidNotThink, odd) << frame;
    EXPECT_EQ(gctrl_gchr_think(game, still), kDidNotThink) << frame;
  }
}

TEST_F(PlayerTest, ASlideIsCappedAndTurnsOnTheEleventhPress) {
  Enter({"P"});
  for (int press = 0; press < 9; ++press) spc_key_set(game, _KEY_DIR_UP, 20, slide_request::kPress);
  EXPECT_EQ(game.spc_key_buff[0].frames, 60);
  // The first press in a new direction only notes the key with a repeat count of 0, so ten presses
  // reach 9 and the slide still runs upwards. The next press reaches 10 and turns it.
  for (int press = 0; press < 10; ++press)
    spc_key_set(game, _KEY_DIR_LEFT, 20, slide_request::kPress);
  EXPECT_EQ(spc_key_chk(game), _KEY_DIR_UP);
  spc_key_set(game, _KEY_DIR_LEFT, 20, slide_request::kPress);
  EXPECT_EQ(spc_key_chk(game), _KEY_DIR_LEFT);
  // A stop cuts the slide to one frame, so the next check uses it up and reports -2 for the end,
  // and the one after finds nothing and reports -1.
  spc_key_set(game, 0, 0, slide_request::kStop);
  EXPECT_EQ(spc_key_chk(game), -2);
  EXPECT_EQ(spc_key_chk(game), -1);
}

TEST_F(PlayerTest, AMapFileWarpArrivesBesideItsTargetAndNeedsATrigger) {
  Enter({".......", ".P....."});
  app.worp_chr_cnt = 1;
  app.worp_flg[0] = warp_origin::kMapFile;
  app.worp_x[0] = app.worp_y[0] = app.worp_atr_size_x[0] = app.worp_atr_size_y[0] = kCellSize;
  app.worp_para_cnt[0] = 3;
  app.worp_para[0] = {240, 60, facing::kRight};
  app.worp_target_atr_size_x[0] = 180;
  // The player stands right on the warp, yet without a placeholder to carry it the answer is -1.
  EXPECT_EQ(gctrl_worp_hit_chk(game, 0, 60, 60, 0), -1);

  const int trigger = Make({.char_type = char_type::kPlaceholder});
  EXPECT_EQ(gctrl_worp_hit_chk(game, 0, 60, 60, 0), trigger);
  // The target starts at 240 and is 180 wide, and the arrival lies 120 further in the facing's
  // direction, at 360.
  EXPECT_EQ(app.makParDat[0], 360);
  // The check has also woken the placeholder, so calling it has a side effect.
  EXPECT_TRUE(gchr_chk_life(game, trigger));
}

TEST_F(PlayerTest, WarpAreasHoldWholeBoxesAndAreasOnPurposeWaitForAKeyOrATap) {
  Enter({"......", ".P....", "......"});
  const int trigger = Make({.char_type = char_type::kPlaceholder});
  const int walker = Make({.x = 5, .y = 2, .image_num = 20, .char_type = char_type::kPerson});
  const int block = Make({.x = 5, .y = 0, .image_num = 60, .char_type = char_type::kBlock});
  app.worp_chr_cnt = 1;
  app.worp_flg[0] = warp_origin::kScript;
  // The area is the single cell from (180, 60) to (240, 120).
  app.worp_x[0] = 3 * kCellSize;
  app.worp_y[0] = kCellSize;
  app.worp_atr_size_x[0] = app.worp_atr_size_y[0] = kCellSize;
  // Adding 4 to the facing marks an area entered on purpose; the plain facing is tried at the end
  // of the test.
  app.worp_muki[0] = facing::kUp + 4;

  EXPECT_EQ(worp_hit_chk(game, walker, 180, 60, 0), 0);
  // Twice a cell wide, the walker's box no longer fits in the area, so the same position now
  // misses.
  app.gchr_atr_size_x[walker] = 2 * kCellSize;
  EXPECT_EQ(worp_hit_chk(game, walker, 180, 60, 0), -1);
  // With 1 as the last argument the wide walker does hit, as long as its position is at most 23
  // units past the area's corner: 180 + 23 = 203 passes, 204 does not.
  EXPECT_EQ(worp_hit_chk(game, walker, 203, 83, 1), 0);
  EXPECT_EQ(worp_hit_chk(game, walker, 204, 60, 1), -1);
  EXPECT_EQ(worp_hit_chk(game, block, 180, 60, 0), -1);
  // Unlike the gctrl_ variant, this check only asks, so the placeholder must still be dormant
  // after several hits.
  EXPECT_EQ(app.gchr_flg[trigger], chr_bit::kExists | chr_bit::kDormant);

  struct Case {
    int64_t keys;
    int tapped;
    int answer;
  };
  // The answer stays 0 with no key or with the select key, and turns to -1 once a direction is
  // held or the area itself has been tapped.
  for (const auto [keys, tapped, answer] :
       {Case{0, -1, 0}, Case{_KEY_DIR_RIGHT, -1, -1}, Case{_KEY_DIR_SELECT, -1, 0},
        Case{0, tap_hit::kFirstWarp, -1}}) {
    app.joy = keys;
    app.ply_next_talk_id = tapped;
    EXPECT_EQ(gctrl_ex_worp_hit_chk(game, 0, 150, 60), answer) << keys << " " << tapped;
  }
  app.worp_muki[0] = facing::kUp;
  app.joy = 0;
  EXPECT_EQ(gctrl_ex_worp_hit_chk(game, 0, 150, 60), -1);
}

TEST_F(PlayerTest, TheWarpArrivedInStaysQuietWhenThePlayerStepsOffAndBack) {
  Enter({".P...."});
  Make({.char_type = char_type::kPlaceholder});
  app.worp_chr_cnt = 1;
  app.worp_flg[0] = warp_origin::kScript;
  app.worp_x[0] = kCellSize;
  app.worp_y[0] = 0;
  app.worp_atr_size_x[0] = app.worp_atr_size_y[0] = kCellSize;
  app.worp_para_cnt[0] = 3;
  app.worp_para[0] = {240, 0, facing::kRight};
  // This is the state right after an arrival through warp 0: the player is standing on it and it
  // must not fire again.
  app.now_hit_worp_idx = 0;

  // Ten frames carry the player across one cell, so these two holds step off the warp and back
  // onto it.
  Hold(_KEY_DIR_RIGHT, 10);
  ASSERT_EQ(Player(), Cell(2, 0));
  Hold(_KEY_DIR_LEFT, 10);
  ASSERT_EQ(Player(), Cell(1, 0));
  Wait(2);
  EXPECT_EQ(app.now_hit_worp_idx, 0);
  EXPECT_EQ(app.makParCnt, 0);
}

TEST_F(PlayerTest, AMapIsEnteredUnderBlackUnlessACoverIsAlreadyAsked) {
  constexpr int kMap = 5;
  const struct {
    EMapInEveTyp type;
    int8_t cover_asked;
    bool waits_for_events;
    EMapInEveTyp kept;
  } cases[] = {
      {EMapInEveTyp::Null, 0, true, EMapInEveTyp::Null},
      {EMapInEveTyp::HidePlayer, 0, true, EMapInEveTyp::HidePlayer},
      {EMapInEveTyp::FadeOut, 0, false, EMapInEveTyp::FadeOut},
      {EMapInEveTyp::Null, 1, false, EMapInEveTyp::Null},
  };
  for (const auto& each : cases) {
    // Both results outlive a call, so they are reset to keep one case from passing on what the
    // last one left.
    game.m_MapInEveTyp = EMapInEveTyp::Null;
    game.m_IsEnableAutoEveFadeOutStart = false;
    // Each map has its own entry flag, found by adding the map number. The call consumes it,
    // whatever its type, and leaves the fade flag at 1.
    app.scr_flg[flag::kMapEntryEvents + kMap] = static_cast<int8_t>(each.type);
    app.scr_flg[flag::kMapEntryFade] = each.cover_asked;
    checkMapInEveTyp(game, kMap);
    EXPECT_EQ(app.scr_flg[flag::kMapEntryEvents + kMap], 0);
    EXPECT_EQ(app.scr_flg[flag::kMapEntryFade], 1) << &each - cases;
    EXPECT_EQ(game.m_IsEnableAutoEveFadeOutStart, each.waits_for_events) << &each - cases;
    EXPECT_EQ(game.m_MapInEveTyp, each.kept) << &each - cases;
  }
}

TEST_F(PlayerTest, WarpsBeyondTheLastAreaAreDropped) {
  Enter({".P."});
  // New warps start at index 30, and more are asked for than the arrays have room for. The count
  // must stop at the array size, with the last element filled and index 29 untouched.
  app.makWorpCnt = 30;
  app.map_worp_cnt = kMapWarpLimit;
  app.map_worp_make_flg = 0;
  worp_make_ctrl(game);
  ASSERT_EQ(app.worp_chr_cnt, std::ssize(app.worp_flg));
  EXPECT_EQ(app.worp_flg.back(), warp_origin::kMapFile);
  EXPECT_EQ(app.worp_flg[29], 0);
}

TEST_F(PlayerTest, AFallWithoutARuleReturnsToTheEntryPoint) {
  Enter({".P....."});
  // Moves the player away from its entry at cell 1, so that a return to x = 60 can be told from
  // staying put.
  Hold(_KEY_DIR_RIGHT, 20);
  app.gchr_hp[0] = 30;
  app.scr_hensu[var::kFieldMaxHp] = 100;
  worp_pos_para_set(game, 0);
  EXPECT_EQ(app.scr_hensu[var::kEventEndCode], event_end::kWarp);
  EXPECT_EQ(app.worpPosX, 60);
  EXPECT_EQ(app.gchr_hp[0], 25);
}

// Whatever cell the warp names, a party kept to its entry points arrives there and walks on from
// there, rather than from the warp's cell.
TEST_F(PlayerTest, AnArrivalAtTheSavedEntryPointWalksOnFromThere) {
  Enter({".........", ".........", ".P......."});
  // The two cells differ in row as well as column, so the later check on y shows which one the
  // walk started from.
  const Pos2Int entry = Cell(5, 0), named = Cell(1, 2);
  app.scr_hensu[var::kPlayerStatus] |= player_status::kArrivesAtEntry;
  app.scr_hensu[var::kEntryX] = static_cast<int16_t>(entry.x);
  app.scr_hensu[var::kEntryY] = static_cast<int16_t>(entry.y);
  app.scr_hensu[var::kEntryFacings] = facing::kRight;
  app.view_char = 1;
  gctrl_chara_worp(game, 0, named.x, named.y, facing::kUp);
  EXPECT_EQ(Player(), entry);
  EXPECT_EQ(app.gchr_muki[0], facing::kRight);
  EXPECT_EQ(app.view_char, -1);

  Hold(_KEY_DIR_RIGHT, 10);
  EXPECT_EQ(Player().y, entry.y);
  EXPECT_GT(Player().x, entry.x);
  EXPECT_LE(Player().x, entry.x + kCellSize);
}

TEST_F(PlayerTest, ControlPassesToThePartnerUnlessItIsForbidden) {
  Enter({".P....."});
  Make({.x = 4, .image_num = 3});
  // Puts the partner on the same map as the player.
  app.scr_hensu[var::kEntryMap + 1] = app.scr_hensu[var::kEntryMap];
  app.scr_hensu[var::kPlayerStatus] = player_status::kSeparate;
  // A nonzero value forbids the switch, so the call must leave slot 0 in control; with 0 the same
  // call hands over and slot 0 becomes the partner.
  app.scr_hensu[var::kPlayerSwitch] = 1;
  ply_main_chg(game);
  EXPECT_EQ(app.plyIdx, 0);
  app.scr_hensu[var::kPlayerSwitch] = 0;
  ply_main_chg(game);
  EXPECT_EQ(Player(), Cell(4, 0));
  EXPECT_EQ(app.ply_sub_num, 0);
}

// The controlled slot is the low byte of its variable, taken as a signed number.
TEST_F(PlayerTest, TheControlledSlotIsReadAtEveryStep) {
  Enter({".P....."});
  // 0x101 and 0x100 have low bytes 1 and 0, so the high byte must not affect the slot.
  for (const auto& [value, slot] : {std::pair{1, 1}, {0x101, 1}, {0x100, 0}, {2, 2}, {0, 0}}) {
    app.scr_hensu[var::kLeadCharacter] = value;
    Wait(1);
    EXPECT_EQ(app.plyIdx, slot) << value;
  }
}

// A player who turns to no one keeps its facing when it talks to the character beside it.
TEST_F(PlayerTest, TalkingToTheOneBesideKeepsAFacingThatTurnsToNoOne) {
  Enter({".P....."});
  const int beside = Make({.x = 2, .image_num = 3});
  app.gchr_spc_type[beside] = 2;
  const int num = app.plyIdx;
  app.gchr_flg2[num] |= chr_bit2::kIgnoresTalker;
  app.gchr_muki[num] = app.gchr_move_muki[num] = facing::kUp;
  Wait(4);
  // Names the neighbour by hand; talking uses it up and sets it back to -1, which proves that the
  // talk took place.
  game.gchr_rinsetu_idx = beside;
  Hold(_KEY_DIR_SELECT);
  EXPECT_EQ(game.gchr_rinsetu_idx, -1);
  EXPECT_EQ(app.gchr_muki[num], facing::kUp);
}

TEST_F(PlayerTest, RewardsLeftInALoadedGameArePaidOnce) {
  Enter({".P."});
  // With nothing owed, recovery must not report a payment.
  RecoverPendingRewards(game);
  EXPECT_FALSE(game.game_housyuu_set);

  SetPendingReward(game, PendingReward::kCoins, 100);
  SetPendingReward(game, PendingReward::kKarmaCoins, 20);
  const int coins = sint_get(app.scr_hensu, var::kCoins);
  const auto save = [&] { ForcedSave(game); };
  // The first save still holds the unpaid rewards and loading it pays them. Saving and loading
  // again must add nothing, so the total is 100 + 20 = 120 and not 240.
  SaveInARoom(save);
  ASSERT_TRUE(game_load(game, kAutoSaveSlot));
  SaveInARoom(save);
  ASSERT_TRUE(game_load(game, kAutoSaveSlot));
  SaveInARoom(save);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kCoins), coins + 120);
}

TEST_F(PlayerTest, PickUpsAreAnnouncedLatestFirst) {
  Enter({".P."});
  set_eat_data(game, 0, 400);
  set_eat_data(game, 0, 401);
  // Items 400 and 401 have rows 0 and 1 in the name table. The second one set comes out first, and
  // a third call finds none left.
  for (const int row : {1, 0}) {
    EXPECT_EQ(PopUpMessageSet(game), 1);
    EXPECT_EQ(app.code_put_work_str[0], GDAT::item_nam_tbl[row]);
  }
  EXPECT_EQ(app.scr_hensu[var::kEventKind], event_kind::kNotice);
  EXPECT_EQ(PopUpMessageSet(game), 0);
}

}  // namespace

}  // namespace cathedrion
