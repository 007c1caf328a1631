/*
 * Checks the decisions the field takes once a frame: whether an event holds the player, what an
 * event's end code leads to, how thick the white fog is, and how a script's call of a game
 * function is started. The tests write script variables, flags and phases into the shared game
 * state, make one call, and read the same state back. End codes and function calls are left in
 * script variables, so some calls act at once while others leave the code for a later frame. The
 * fixtures first fill fields with values that the tested code would not write, so that an
 * untouched field can be told from a reset one.
 */
#include "field/map/field_frame.h"
#include "effects/transitions.h"
#include "field/map/called_screens.h"
#include "field/scenery/map_effects.h"
#include "menus/menu_layers.h"
#include "platform/sound/sound_ids.h"
#include "script/messages/game_calls.h"
#include "script/messages/message_state.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

class FieldFrameTest : public MapTest {
 protected:
  FieldFrameTest() {
    // Both fields are idle at -1, not at 0: a message index of 0 already holds the player, as a
    // row of the table below shows.
    app.npc_eve_req = -1;
    app.scr_msg_idx = -1;
  }
};

// The defaults describe an idle field, so a row names just what departs from it. Order matters
// where conditions meet: a wait time holds the player without touching the bit even though an
// event is running, and a wait for effects frees him in spite of a running event unless something
// is still moving.
TEST_F(FieldFrameTest, AnEventHoldsThePlayerWhileItRunsOrWaits) {
  struct Case {
    int wait_time = 0, npc = -1, walk_end = 0, wait = 0;
    bool moving = false;
    int running = 0, kind = 0, chr_move = 0, message = -1;
    bool held;
    int lock_bit;  // -1: the bit is left as it was
  };
  const Case cases[] = {
      {.held = false, .lock_bit = -1},
      {.wait_time = 1, .npc = 3, .running = 1, .held = true, .lock_bit = -1},
      {.npc = 3, .walk_end = 7, .held = false, .lock_bit = -1},
      {.npc = 3, .walk_end = 3, .held = true, .lock_bit = 1},
      {.wait = msg_wait::kEffects, .running = 1, .held = false, .lock_bit = -1},
      {.wait = msg_wait::kEffectsToo, .running = 1, .held = false, .lock_bit = -1},
      {.wait = msg_wait::kEffects, .moving = true, .held = true, .lock_bit = 1},
      {.running = 1, .held = true, .lock_bit = 1},
      {.kind = 4, .held = true, .lock_bit = 1},
      {.chr_move = 1, .held = true, .lock_bit = 1},
      {.wait = msg_wait::kKey, .held = true, .lock_bit = 1},
      {.message = 0, .held = true, .lock_bit = 1},
      {.wait = msg_wait::kChoice, .held = true, .lock_bit = 0},
  };
  // Starting from both states of the bit tells "left as it was" from "set" and "cleared". With a
  // start of 0 alone, a choice that clears the bit would look the same as one that ignores it.
  for (const int before : {0, sys_window::kScriptLock}) {
    for (int index = 0; const Case& each : cases) {
      SCOPED_TRACE(testing::Message() << "case " << index++ << " bit before " << before);
      game.shared_data.sys_window_flg = before | sys_window::kField;
      app.scr_msg_wait_time = each.wait_time;
      app.npc_eve_req = each.npc;
      app.player_walk_end_flg = each.walk_end;
      app.scr_msg_wait = each.wait;
      app.mov_next_chk = each.moving;
      app.scr_flg[flag::kEventRunning] = each.running;
      app.scr_hensu[var::kEventKind] = each.kind;
      app.chr_mov_flg = each.chr_move;
      app.scr_msg_idx = each.message;
      EXPECT_EQ(Scr_lock_chk(game), each.held);
      // The bit for the field itself is part of the comparison, so changing the lock must not
      // disturb its neighbours in the same word.
      const int bit = each.lock_bit < 0 ? before : each.lock_bit * sys_window::kScriptLock;
      EXPECT_EQ(game.shared_data.sys_window_flg, bit | sys_window::kField);
    }
  }
}

// Starts on a loaded map with the home music playing and the soft keys at 5, so that each thing an
// end code may reset has a value to lose.
class EndCodeTest : public FieldFrameTest {
 protected:
  EndCodeTest() {
    app.gamPha = Phase::kField;
    app.fldNum = 3, app.plaNum = 1;
    app.sftKeyChg = app.sftKeyChg2 = 5;
    app.sftKeyNum = app.sftKeyNum2 = 5;
    app.not_flip_cnt = 4;
    app.worp_name_bk = app.worp_bit_bk = -1;
    game.snd_drv.pause_flg = game.snd_drv.req_wait = 0;
    game.snd_drv.play_snd_no[channel::kMusic] = music::kHome;
  }

  // Runs a single frame's check. The code stays in its variable afterwards unless game_end_chk
  // changes it, and tests read it back from there.
  void End(int code) {
    app.scr_hensu[var::kEventEndCode] = code;
    game_end_chk(game);
  }

  bool MusicPlays() const { return game.snd_drv.play_snd_no[channel::kMusic] == music::kHome; }
  bool SoftKeysCleared() const {
    return app.sftKeyChg == -1 && app.sftKeyChg2 == -1 && app.sftKeyNum == 0 && app.sftKeyNum2 == 0;
  }
};

TEST_F(EndCodeTest, NoCodeOrAClosingScreenWaits) {
  End(event_end::kNone);
  EXPECT_EQ(app.gamPha, Phase::kField);
  EXPECT_EQ(app.sftKeyChg, 5);
  // While the screen is closing, the code is neither acted on nor dropped; it has to stay in its
  // variable for a later frame to find.
  app.efe_wait_pha = warp_transition::kClosing;
  End(event_end::kTitle);
  EXPECT_EQ(app.gamPha, Phase::kField);
  EXPECT_EQ(app.scr_hensu[var::kEventEndCode], event_end::kTitle);
  EXPECT_TRUE(MusicPlays());
}

// The call that rewrites the code does none of the work of code 3, which would clear the soft keys
// and set not_flip_cnt to 0. That is left to the next call.
TEST_F(EndCodeTest, CodeEightTurnsIntoThreeAndNothingElse) {
  End(8);
  EXPECT_EQ(app.scr_hensu[var::kEventEndCode], event_end::kSpecialExit);
  EXPECT_EQ(app.sftKeyChg, 5);
  EXPECT_EQ(app.not_flip_cnt, 4);
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(app.fldNum, 3);
}

TEST_F(EndCodeTest, TheTitleAndTheStoryClearLeaveTheField) {
  End(event_end::kTitle);
  EXPECT_EQ(app.gamPha, Phase::kTitleSetUp);
  EXPECT_TRUE(SoftKeysCleared());
  EXPECT_FALSE(MusicPlays());
  EXPECT_EQ(app.fldNum, -1);
  EXPECT_EQ(app.plaNum, -1);

  // The first end code has moved the phase on, so the field is put back before the second. The
  // window flags are zeroed so that the busy bit can come from this call alone.
  app.gamPha = Phase::kField;
  game.shared_data.sys_window_flg = 0;
  End(event_end::kStoryClear);
  EXPECT_EQ(app.gamPha, Phase::kStoryClear);
  EXPECT_EQ(app.sftKeyChg, 10);
  EXPECT_EQ(app.sftKeyChg2, 0);
  EXPECT_EQ(app.credit_idx, 0);
  EXPECT_EQ(app.genCnt, 30);
  EXPECT_EQ(game.shared_data.sys_window_flg & sys_window::kBusy, sys_window::kBusy);
}

// These codes leave both the phase and their own variable alone, so the same branch is taken again
// on the next frame. The counter and the map number are set anew for each code, because the one
// before has reset them.
TEST_F(EndCodeTest, OtherCodesBlankEveryFrameUntilTheyAreCleared) {
  for (const int code : {3, 4, 5, 9, 11}) {
    app.not_flip_cnt = 4;
    app.fldNum = 3;
    End(code);
    EXPECT_EQ(app.scr_hensu[var::kEventEndCode], code);
    EXPECT_EQ(app.gamPha, Phase::kField) << code;
    EXPECT_EQ(app.not_flip_cnt, 0) << code;
    EXPECT_TRUE(SoftKeysCleared()) << code;
    EXPECT_EQ(app.fldNum, -1) << code;
  }
}

TEST_F(EndCodeTest, TheEndingKeepsTheMusicOnlyFromTheField) {
  End(event_end::kEnding);
  EXPECT_EQ(app.gamPha, Phase::kEnding);
  EXPECT_EQ(game.shared_data.key_spr_not_draw, 1);
  EXPECT_TRUE(MusicPlays());

  app.gamPha = Phase::kBattle;
  app.fldNum = 3;
  End(event_end::kEnding);
  EXPECT_EQ(app.gamPha, Phase::kEnding);
  EXPECT_FALSE(MusicPlays());
  EXPECT_EQ(app.fldNum, 3) << "only the field forgets its map";
}

TEST_F(EndCodeTest, AWarpKeepsTheMusicAndTheLoadedMap) {
  // A warp target packs map and place into one number as map * 4 + place: 22 is map 5, place 2.
  app.worpMap = 5 * 4 + 2;
  app.scr_hensu[var::kMapName] = 24;
  // Values set aside for the arrival. The warp moves them into the map name and the pending warp,
  // then sets both back to -1 so that a later warp does not apply them again.
  app.worp_name_bk = 7, app.worp_bit_bk = 3;
  app.scr_flg[flag::kScreenCover] = app.scr_flg[flag::kScreenTint] = 1;
  End(event_end::kWarp);
  EXPECT_EQ(app.gamPha, Phase::kMapChange);
  EXPECT_EQ(app.scr_hensu[var::kMap], 5);
  EXPECT_EQ(app.scr_hensu[var::kPlace], 2);
  EXPECT_EQ(app.scr_hensu[var::kLastTownMap], 24);
  EXPECT_EQ(app.scr_hensu[var::kMapName], 7);
  EXPECT_EQ(app.scr_hensu[var::kPendingWarp], 3);
  EXPECT_EQ(app.worp_name_bk, -1);
  EXPECT_EQ(app.worp_bit_bk, -1);
  EXPECT_EQ(app.worpWalk, 4);
  EXPECT_TRUE(app.isKyotenInitThrough);
  EXPECT_EQ(app.scr_flg[flag::kScreenCover], 0);
  EXPECT_EQ(app.scr_flg[flag::kScreenTint], 0);
  EXPECT_EQ(game.zoom_tx, -1);
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(app.fldNum, 3);

  // The name 24 was remembered as the last town map, but 25 is not, so the earlier 2 has to
  // survive this warp.
  app.gamPha = Phase::kField;
  app.scr_hensu[var::kMapName] = 25;
  app.scr_hensu[var::kLastTownMap] = 2;
  End(event_end::kWarp);
  EXPECT_EQ(app.scr_hensu[var::kLastTownMap], 2) << "25 is no area";
}

TEST_F(FieldFrameTest, TheWhiteFogLiesOnTwoMapsAtAQualityAboveLow) {
  // Thickness 1 gives 0.2 and thickness 2 gives 0.7, and other values give no fog. The remaining
  // rows each break one condition: quality 0, or a map next to 15 and 16 or far from them.
  const struct {
    int map, quality, thickness;
    float alpha;
  } cases[] = {{15, 1, 1, 0.2f}, {16, 2, 2, 0.7f}, {15, 1, 0, 0}, {16, 1, 3, 0},
               {15, 0, 1, 0},    {14, 2, 2, 0},    {17, 2, 1, 0}, {0, 2, 2, 0}};
  for (const auto& each : cases) {
    app.scr_hensu[var::kMap] = each.map;
    app.sys_save[sys::kQuality] = each.quality;
    app.scr_flg[flag::kThickFog] = each.thickness;
    EXPECT_FLOAT_EQ(GetWhiteFogAlpha(game), each.alpha)
        << each.map << " " << each.quality << " " << each.thickness;
  }
}

TEST_F(FieldFrameTest, TheLastBattleCallIsRecalledAndRunsInTheSameFrame) {
  // The number remembered from an earlier battle call. The request for the last battle is replaced
  // by it before the call starts.
  app.bk_HenMsgGamNum = game_function::kBattle;
  app.scr_hensu[var::kFunctionResult] = game_call::kRequested;
  app.scr_hensu[var::kFunctionRequest] = game_function::kLastBattle;
  app.cptDrw = layer::kMessageWindow | layer::kBase;
  app.map_rewrite_flg = 0;
  app.efe_draw_flg = 0;
  EXPECT_EQ(msg_game_ctrl(game), 0);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], game_function::kBattle);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], game_call::kRunning);
  EXPECT_EQ(app.map_rewrite_flg, 1);
  EXPECT_EQ(app.cptDrw, layer::kBase);
  EXPECT_EQ(msg_game_ctrl(game), 1) << "only the frame of the recall answers 0";
}

TEST_F(FieldFrameTest, ABattleCallCoversTheScreenAndForgetsTheSkip) {
  app.scr_hensu[var::kFunctionResult] = game_call::kRequested;
  app.scr_hensu[var::kFunctionRequest] = game_function::kBattleToo;
  app.scr_hensu[var::kMessageSkip] = 1;
  app.cptDrw = layer::kMessageWindow;
  EXPECT_EQ(msg_game_ctrl(game), 1);
  EXPECT_EQ(app.bk_HenMsgGamNum, game_function::kBattleToo);
  EXPECT_EQ(app.scr_hensu[var::kMessageSkip], 0);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], game_call::kRunning);
  // The transition is kept in the low seven bits; the mask leaves the top bit out of the
  // comparison.
  EXPECT_EQ(app.efe_draw_flg & 0x7F, transition::kCut);
  EXPECT_EQ(app.cptDrw, 0);
  int frames = 0;
  // The battle starts when the transition has run its course. The limit of 200 frames turns a
  // transition that never ends into a failed check instead of a hang.
  for (; app.gamPha != Phase::kBattleInit && frames < 200; ++frames) msg_game_ctrl(game);
  EXPECT_EQ(app.gamPha, Phase::kBattleInit);
  EXPECT_EQ(app.sftKeyChg, 0);
  EXPECT_EQ(app.sftKeyChg2, 0);
}

TEST_F(FieldFrameTest, TheMemberChoiceSetsItsCursorUp) {
  app.scr_hensu[var::kFunctionResult] = game_call::kRequested;
  app.scr_hensu[var::kFunctionRequest] = game_function::kMemberChoice;
  // Spoils the cursor left by an earlier choice, so that the zeros below must have been written by
  // this call.
  app.selGrp = app.selSys = app.selNum = app.selVec = app.selLoopMode = 3;
  msg_game_ctrl(game);
  EXPECT_EQ(app.selGrp, 0);
  EXPECT_EQ(app.selSys, 0);
  EXPECT_EQ(app.sftKeyChg, 3);
  EXPECT_EQ(app.sftKeyChg2, 0);
  EXPECT_EQ(app.selNum, 0);
  EXPECT_EQ(app.selMax, 4);
  EXPECT_EQ(app.selXlen, 1);
  EXPECT_EQ(app.selVec, 0);
  EXPECT_EQ(app.selLoopMode, 0);
}

TEST_F(FieldFrameTest, OnlyARequestedOrRunningCallIsStepped) {
  for (const int state : {game_call::kNone, game_call::kFinished, 4}) {
    app.scr_hensu[var::kFunctionResult] = state;
    app.scr_hensu[var::kFunctionRequest] = game_function::kReview;
    app.not_flip_cnt = 0;
    // A started battle call answers 1 as well, so the answer does not show that nothing ran. The
    // unchanged state and counter do.
    EXPECT_EQ(msg_game_ctrl(game), 1);
    EXPECT_EQ(app.scr_hensu[var::kFunctionResult], state);
    EXPECT_EQ(app.not_flip_cnt, 0) << state;
  }
}

}  // namespace
}  // namespace cathedrion
