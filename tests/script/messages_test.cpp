/*
 * Plays message texts as a player meets them, through typing, page turns, choices, jumps, calls
 * into the game, portraits, the history and name entry. A test usually writes its text into the
 * script store with Open, runs frames that step the message, sends taps or keys, and reads the
 * result from the shared app and game state. Frame counts matter: a page has to type out before a
 * tap can turn it, and a tap right after opening is withheld. Tests that need more than the
 * message's own frame wrap or replace `screen`, and some call a single function on prepared state.
 */
#include <algorithm>
#include <functional>
#include <random>
#include <tuple>

#include "data/name_texts.h"
#include "data/quest_tables.h"
#include "draw2d/materials.h"
#include "field/map/called_screens.h"
#include "menus/menu_layers.h"
#include "message_fixture.h"
#include "pictures/windows.h"
#include "platform/files/save_slots.h"
#include "platform/files/saved_game.h"
#include "playtest/prepared_run.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "script/interpreter/conditions.h"
#include "script/messages/game_calls.h"
#include "script/messages/message_text.h"
#include "script/messages/message_window.h"
#include "script/messages/names.h"
#include "shell/party/belongings.h"
#include "shell/text_util.h"
#include "support/drawn_shapes.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

using Texts = std::vector<std::u16string>;

Texts History(const GameLib& app) {
  // Entries from scr_keep_msg_idx on are not in use, so the copy stops there.
  return {app.scr_keep_msg.begin(), app.scr_keep_msg.begin() + app.scr_keep_msg_idx};
}

TEST_F(MessageTest, FirstTapCompletesThePageAndSecondTurnsIt) {
  Open(u"むかしむかし、あるところに\n深い深い迷宮がありました。\\K\nおしまい。\\E");
  Frames(12);
  EXPECT_GT(app.scr_msg_put_cnt, 0);
  EXPECT_LT(app.scr_msg_put_cnt, app.scr_msg_cnt_max / 2);

  TapWindow();
  // Two lines of 13 characters make 26; the count runs in units of kRevealUnits for each
  // character.
  EXPECT_EQ(app.scr_msg_put_cnt, 26 * kRevealUnits);
  TapWindow();
  EXPECT_EQ(app.a_msg[0], u"おしまい。");
  // The page ending in \E closes the message when it is turned.
  ReadOn();
  EXPECT_FALSE(IsMessageOpen(game));
}

TEST_F(MessageTest, ATapAsTheWindowOpensIsHiddenFromTheMessage) {
  Open(u"むかしむかし、あるところに\n深い深い迷宮がありました。\\K\nおしまい。\\E");
  Frames(1);
  TapWindow();
  EXPECT_LT(app.scr_msg_put_cnt, app.scr_msg_cnt_max) << "the tap would have completed the page";

  app.joyTrg = app.joyCnt = _KEY_DIR_SELECT;
  // While this time runs, the step hides the keys from the message, and it has to put them back
  // before it returns because the rest of the game reads the same fields.
  app.spc_key_zero_cnt_time = 3;
  scr_go(game, 0);
  EXPECT_EQ(app.joyTrg, _KEY_DIR_SELECT) << "the keys are the game's again after the step";
  EXPECT_EQ(app.joyCnt, _KEY_DIR_SELECT);
  // Released by hand, so that the press set above does not reach the message once the hiding time
  // is over.
  app.joyTrg = app.joyCnt = 0;
  Frames(20);
  TapWindow();
  EXPECT_EQ(app.scr_msg_put_cnt, app.scr_msg_cnt_max) << "a later tap is taken";
}

// A last page whose end code stands right before the end of the area closes the event when it is
// turned, as one that ends its line does.
TEST_F(MessageTest, TurningThePageBeforeTheEndOfTheAreaEndsTheEvent) {
  for (const bool line_ends : {true, false}) {
    Open(u"さようなら。\\K");
    if (!line_ends) {
      auto code = std::ranges::find(app.scr_data.begin() + kArea, app.scr_data.end(), 'K');
      // Open closes a text with the bytes 0, FF, FC, 0. Writing FF FC (-1, -4) straight after the
      // K replaces the 0 that ends the line, so the end mark follows the code directly.
      std::ranges::copy(std::array<int8_t, 2>{-1, -4}, code + 1);
    }
    // Any value other than -1 would do; the end of the event has to overwrite it.
    app.scr_hensu[var::kEventTarget] = 5;
    Frames(120);
    ASSERT_EQ(app.scr_msg_wait, msg_wait::kKey);
    TapWindow();
    Frames(10);
    EXPECT_FALSE(IsMessageOpen(game)) << line_ends;
    EXPECT_EQ(app.scr_hensu[var::kEventTarget], -1) << line_ends;
  }
}

TEST_F(MessageTest, TheTextSpeedPacesTheReveal) {
  // Characters that each speed shows in four frames.
  for (const auto& [speed, shown] : {std::pair(0, 1), std::pair(1, 2), std::pair(2, 10)}) {
    app.sys_save[sys::kMessageSpeed] = static_cast<int8_t>(speed);
    // The saved setting has no effect on the typing until this call, which therefore comes before
    // the text is opened.
    txt_spd_chg(game);
    Open(u"あいうえおかきくけこ\\E");
    Frames(8);
    const int before = app.scr_msg_put_cnt;
    Frames(4);
    // The slower speeds are measured by their growth over four frames. At speed 2 all ten
    // characters may be out before that, so the total is compared instead.
    EXPECT_EQ(app.scr_msg_put_cnt - (speed == 2 ? 0 : before), shown * kRevealUnits) << speed;
  }
}

// A page takes ten lines; blank lines take none, and the text beyond the tenth waits for the next
// page, of which the eleventh line itself is lost.
// A line is revealed up to its last character, also once it is shown whole: what follows that
// character does not act while the page is drawn.
TEST_F(MessageTest, AShownLineIsDrawnUpToItsLastCharacter) {
  // The %L(40)% stands behind the only character, where the drawing must no longer reach it.
  Open(u"あ%L(40)%\\K\\E");
  Frames(120);
  EXPECT_EQ(app.scr_msg_put_cnt, app.scr_msg_cnt_max);
  EXPECT_EQ(app.cur_ofs_x, 0) << "the pen was moved by a command behind the line's end";
}

// A line that names "C7" is measured with room for an item's icon when it is drawn, as its
// centring takes that room off again; the command pass allows room only for the icon's command.
TEST_F(MessageTest, ALineNamingTheItemIconIsMeasuredWithItsRoom) {
  const auto measured = [&](std::u16string_view text) {
    Open(text);
    Frames(60);
    // Read before the command pass below, which measures the line again and writes the same field.
    const int drawn = app.cur_msg_len;
    scr_msg_code_set(game);
    return std::pair{drawn, static_cast<int>(app.cur_msg_len)};
  };
  // Measures the same line with C8 in place of C7 and subtracts, so that the letters' own widths
  // cancel and just the icon's room is left.
  const auto room = [&](std::u16string_view text, std::u16string_view without_icon) {
    const auto [drawn, walked] = measured(text);
    const auto [drawn_without, walked_without] = measured(without_icon);
    return std::pair{drawn - drawn_without, walked - walked_without};
  };
  // Plain letters get the room only when drawn, hence the 0; the command in the next check gets it
  // in both passes.
  EXPECT_EQ(room(u"C7だ\\K\\E", u"C8だ\\K\\E"), std::pair(getItemIconSize(), 0));
  EXPECT_EQ(room(u"%C7%だ\\K\\E", u"%C8%だ\\K\\E"),
            std::pair(getItemIconSize(), getItemIconSize()));
}

// Read only, the step reads on through a timed pause, which it leaves to the frames that follow.
TEST_F(MessageTest, AReadOnlyStepReadsThroughAPause) {
  Open(u"一\\K\\E");
  app.scr_msg_wait_time = 5;
  StepMessage(game, kReadOnlyStep);
  EXPECT_EQ(app.a_msg[0], u"一");
  // The step got past the pause without using any of it up.
  EXPECT_EQ(app.scr_msg_wait_time, 5);
}

TEST_F(MessageTest, APageHoldsTenLinesAndBlankOnesTakeNone) {
  Open(u"一\n\n二\\K\n三\\E");
  Frames();
  // The blank line leaves no gap: the second line of text lands at index 1.
  EXPECT_EQ(std::vector(app.a_msg.begin(), app.a_msg.begin() + 3), (Texts{u"一", u"二", u""}));

  Open(u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\\E");
  Frames();
  EXPECT_EQ(app.scr_msg_wait, msg_wait::kKey);
  EXPECT_EQ(app.a_msg[9], u"10");
  EXPECT_EQ(app.scr_msg_cnt_max, 11 * kRevealUnits);
  ReadOn();
  EXPECT_EQ(app.a_msg[0], u"12");
}

// A character that the code table lacks is not shown, but it takes its turn in the typing.
TEST_F(MessageTest, ACharacterMissingFromTheTableIsTypedAsNothing) {
  for (const std::vector<int>& bytes : {std::vector{0x85, 0x40}, std::vector{0xA0}}) {
    // The test rests on these codes having no character, so a table that gained one would be
    // noticed here.
    ASSERT_FALSE(game.uni.contains(bytes.size() == 1 ? bytes[0] : bytes[0] << 8 | bytes[1]));
    // Open looks characters up in the same table and could not write a missing one. It lays down
    // one space for each byte instead, and the loop below replaces them with the raw bytes.
    Open(std::u16string(bytes.size(), u' ') + u"一\\K");
    for (int i = 0; i < std::ssize(bytes); ++i)
      app.scr_data[kArea + i] = static_cast<int8_t>(bytes[i]);
    Frames();
    EXPECT_EQ(app.a_msg[0], u"一");
    // The missing character and 一 count one each, whether the missing one takes one byte or two.
    EXPECT_EQ(app.scr_msg_cnt[0], 2);
    EXPECT_EQ(app.scr_msg_cnt_max, 2 * kRevealUnits);
  }
}

// The conversion builds its text in the script's scratch buffer, which keeps the last one.
TEST_F(MessageTest, ShiftJisConversionBuildsInTheScratchText) {
  const std::array<int8_t, 4> bytes = {0x41, static_cast<int8_t>(0x88), static_cast<int8_t>(0x9F),
                                       0x42};
  // The three bytes are the A and both halves of 亜; the B behind them is left out.
  EXPECT_EQ(sjis_to_unicode(game, bytes, 0, 3), u"A亜");
  EXPECT_EQ(game.fStr3, u"A亜");
}

TEST_F(MessageTest, AnOptionLeadsToItsAnswer) {
  const std::u16string_view choice =
      u"どれ？\\K\n%c(SEL_MSG=1)%%G0%\\P剣\\P\n%G0%\\P杖\\P\n%G0%\\P盾\\P\\U\n"
      u"\\99000\n斬る\\E\n\\99001\n唱える\\E\n\\99002\n守る\\E";
  Open(choice);
  ReadOn();
  ASSERT_EQ(app.scr_msg_wait, msg_wait::kChoice);
  // Hits the second option. Its index 1 is stored as the choice and leads to header 99000 + 1.
  Tap(568, 275);
  Frames(20);
  EXPECT_EQ(app.scr_hensu[var::kChoice], 1);
  EXPECT_EQ(app.a_msg[0], u"唱える");

  Open(choice);
  ReadOn();
  WakeKeys();
  // From the first option, up wraps round to the last, index 2, so the answer comes from 99002.
  app.sel_idx = 0;
  Hit(engine::Key::kUp);
  Hit(engine::Key::kReturn);
  Frames(20);
  EXPECT_EQ(app.a_msg[0], u"守る");
}

TEST_F(MessageTest, AMissingAnswerOrJumpTargetEndsTheEvent) {
  // Sets the event target and a name plate first, since a message that merely closed would leave
  // both as they were.
  const auto ends_event = [&](std::u16string_view text, bool chooses) {
    SCOPED_TRACE(chooses ? "a missing answer" : "a missing jump target");
    Open(text);
    app.scr_hensu[var::kEventTarget] = 5;
    app.name_win_cod = 3;
    ReadOn();
    if (chooses) {
      EXPECT_EQ(app.scr_msg_wait, msg_wait::kChoice);
      // The second of two options, which needs header 99001.
      Tap(568, 315);
    }
    Frames(40);
    EXPECT_FALSE(IsMessageOpen(game));
    EXPECT_EQ(app.scr_hensu[var::kEventTarget], -1);
    EXPECT_EQ(app.name_win_cod, kNoNamePlate);
  };
  // Neither text has the header 9999, which a lookup would otherwise fall back on.
  ends_event(u"%c(SEL_MSG=1)%%G0%\\P剣\\P\n%G0%\\P杖\\P\\U\n\\99000\n斬る\\E", true);
  ends_event(u"行くよ。\\K\n%J(7)%\\K\n\\8\n違う\\E", false);
}

TEST_F(MessageTest, ShuffledOptionsKeepTheirAnswers) {
  // The order is random, so several rounds are played; the check holds for whichever order comes
  // up.
  for (int round = 0; round < 8; ++round) {
    Open(u"\\P0\\P\n\\P1\\P\n\\P2\\P\\R\\U\n\\99000\n0\\E\n\\99001\n1\\E\n\\99002\n2\\E");
    Frames(10);
    // A shown option reads %@0%@, so the character at index 2 is the digit that names its answer.
    const std::u16string first_shown = app.scr_msg[0].substr(2, 1);
    // Taps the topmost option. Its answer must belong to the option now standing there, not to the
    // one written first.
    Tap(568, 195);
    Frames(20);
    EXPECT_EQ(app.a_msg[0], first_shown);

    Open(u"\\P0\\P\\R\\U\n\\99000\n0\\E");
    Frames(10);
    EXPECT_EQ(app.scr_msg[0], u"%@0%@") << "a single option line has nothing to trade places with";
    Tap(568, 195);
    Frames(20);
    EXPECT_EQ(app.a_msg[0], u"0");
  }
}

TEST_F(MessageTest, EachPageActsOnceHoweverLongItStays) {
  app.scr_hensu[kCounter] = 0;
  Open(u"%A(39,5)%%A(39,1)%一\\K\n%A(39,10)%\\K\n二\\E");
  // Long enough for the page to be drawn many times over. If its commands ran with each drawing,
  // the counter would go far beyond 5 + 1 = 6.
  Frames(200);
  EXPECT_EQ(app.scr_hensu[kCounter], 6);
  TapWindow();
  Frames(200);
  // The second page adds its 10 once, to the 6 from the first.
  EXPECT_EQ(app.scr_hensu[kCounter], 16);
  EXPECT_EQ(app.a_msg[0], u"二");
}

TEST_F(MessageTest, AFlagThatAPageRaisesRemovesItsCharacter) {
  constexpr int kMakeList = 1000;
  constexpr int kRecordSize = 20;
  // The character exists while flag 90 is 0.
  constexpr std::array kConditions = {block_item::kFlagEqual, kMark, 0, block_item::kEndOfList};
  // An entry's conditions follow its record of 20 bytes. The list at 1000 lies well behind the
  // message at 100, so opening the text does not overwrite it.
  std::ranges::copy(kConditions, app.scr_data.begin() + kMakeList + kRecordSize);
  // Set so that the list can be found again when the flag changes; the call below only makes the
  // objects the first time.
  app.scr_hensu[var::kMakeListAddress] = kMakeList;
  MakeObjectsOfList(game, kMakeList);
  ASSERT_NE(app.gchr_flg[0], 0);

  Open(u"%U(90)%さようなら。\\E");
  Frames();
  EXPECT_EQ(app.gchr_flg[0], 0);
}

TEST_F(MessageTest, JumpsAndCallsAreFollowed) {
  // With flag 90 at 1 the FOF jump to header 1 fails and the FON jump to 2 is taken. Header 2
  // calls 3 at once, so the called page is the first to be shown.
  app.scr_flg[kMark] = 1;
  Open(
      u"%j(FOF=90:1)%\\K\n%j(FON=90:2)%\\K\n\\1\n違う\\E\n\\2\n%Z(3)%"
      u"\\K\n戻った\\E\n\\3\n呼ばれた\\K\n%Z(0)%\\K");
  Frames();
  EXPECT_EQ(app.a_msg[0], u"呼ばれた");
  ReadOn();
  // %Z(0)% goes back to the point behind the call, not to the start of header 2, which would call
  // again.
  EXPECT_EQ(app.a_msg[0], u"戻った");
}

TEST_F(MessageTest, ACircleOfJumpsIsClosed) {
  // The page jumps to its own header before it shows anything, so following it without a limit
  // would never end.
  Open(u"\\1\n%R(1)%\\K");
  Frames();
  EXPECT_FALSE(IsMessageOpen(game));
}

TEST_F(MessageTest, ACalledFunctionIsWaitedFor) {
  Open(u"%N001%\\G(G=4,P=2,X=9)\\K\n続き\\E");
  Frames(30);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], game_call::kRequested);
  EXPECT_EQ(app.scr_hensu[var::kFunctionRequest], game_function::kNameEntry);
  // The call's P value arrives in this variable.
  EXPECT_EQ(app.scr_hensu[var::kMonsterGroup], 2);
  EXPECT_EQ(app.scr_msg_wait, msg_wait::kGame);

  // Nothing in the fixture's frame answers the request, so the test plays the game's part and
  // reports the function finished.
  app.scr_hensu[var::kFunctionResult] = game_call::kFinished;
  Frames(2);
  EXPECT_EQ(app.a_msg[0], u"続き");
}

TEST_F(MessageTest, ACallThatOpensNoScreenLetsTheMessageGoOn) {
  // Captures a copy of the old frame function. Calling `screen` itself from inside would call this
  // new function again without end.
  screen = [this, message_frame = screen] {
    message_frame();
    msg_game_ctrl(game);
  };
  for (const int kind : {3, 5, 6, 8, 11, 12, 14, -1}) {
    SCOPED_TRACE(kind);
    Open(StringUtils::Format(u"\\G(G={0},P=2)\\K\n続き\\E", kind));
    Frames(30);
    // The request is withdrawn rather than left pending, which would hold the message on its page.
    EXPECT_EQ(app.scr_hensu[var::kFunctionResult], game_call::kNone);
    EXPECT_EQ(app.a_msg[0], u"続き");
  }
}

TEST_F(MessageTest, SpeakersTakeSidesAndReachTheHistoryOnce) {
  app.ply_name_tbl = {u"アル", u"ベル"};
  Open(
      u"%N000%%lx010101%やあ、%n1A%。\\K\n%N000%%lx010202%%C2%元気%C0%？\\K\n%N001%%lx020000%"
      u"うん。\\E");
  ReadOn();
  ReadOn();
  Frames(60);
  // Index 1 is the left slot and index 2 the right. The first speaker came in on the right, so the
  // second, who is active now, stands on the left.
  EXPECT_EQ(app.bupImg, (PerPortrait<int8_t>{0, 2, 1}));
  EXPECT_EQ(app.bup_active_pos, portrait_slot::kLeft);
  // The first speaker's name is logged once for two pages in a row. Colour commands are gone from
  // the text and %n1A% has become the name.
  EXPECT_EQ(History(app), (Texts{u"アル", u"やあ、ベル。", u"元気？", u"ベル", u"うん。"}));

  TapWindow();
  EXPECT_EQ(app.bupImg, PerPortrait<int8_t>{});
  EXPECT_EQ(app.name_win_cod, kNoNamePlate);
}

TEST_F(MessageTest, PortraitCodesPickASideAndRememberIt) {
  // Sides are remembered from one code to the next, so the test starts from none and the order of
  // the checks below matters.
  clearUpdateBustupPosition(game);
  const auto decode = [&](std::u16string_view code) {
    int pos = 0;
    int chr = 0;
    changeBustupPosition(game, code, 0, pos, chr);
    return std::pair(pos, chr);
  };
  EXPECT_EQ(decode(u"x01"), std::pair(2, 1)) << "the first comes in on the right";
  EXPECT_EQ(decode(u"y01"), std::pair(6, 1)) << "and keeps that side, blushing";
  EXPECT_EQ(decode(u"z02"), std::pair(8, 2)) << "the next one takes the left";
  // Both slots are held by other portraits, so the newcomer goes to slot 2, where the first one
  // came in.
  app.bupImg = {0, 5, 6};
  EXPECT_EQ(decode(u"x03"), std::pair(2, 3)) << "with both taken, the first one's side";
  // Portrait 1 stands in slot 2, so its leaving answers that slot with portrait 0, which stands
  // for nobody.
  app.bupImg = {0, 0, 1};
  EXPECT_EQ(decode(u"w01"), std::pair(2, 0)) << "leaving empties the slot";
  EXPECT_EQ(decode(u"w04"), std::pair(-1, 4)) << "nobody leaves who is not shown";
  // A code without a letter gives neither a slot nor a portrait.
  EXPECT_EQ(decode(u"1"), std::pair(-1, -1));

  // Forgets the sides given out above, which would otherwise decide where the walked code puts its
  // portrait.
  clearUpdateBustupPosition(game);
  app.bupImg = {};
  Walk(u"%hz02");
  EXPECT_EQ(app.bupImg, (PerPortrait<int8_t>{0, 0, 2})) << "the second blushing row names a slot";
  EXPECT_EQ(app.tere_type[portrait_slot::kRight], 1);
}

TEST_F(MessageTest, ASpeakerKeepsTheFirstPortraitRegisteredForThem) {
  init_name_bust_up(game);
  req_name_bust_up(game, 7, 3, portrait_slot::kLeft, 4, 5, 0, -2, 0);
  // A second entry for speaker 7, with other values throughout, which must be ignored.
  req_name_bust_up(game, 7, 4, portrait_slot::kRight, 1, 1, 0, 0, 0);
  set_name_bust_up(game, 7);
  EXPECT_EQ(app.bupImg, (PerPortrait<int8_t>{0, 3, 0}));
  EXPECT_EQ(std::tuple(app.face_type[1], app.mouth_type[1], app.face_sub_type[1]),
            std::tuple(4, 5, 0));
  EXPECT_EQ(app.bup_active_pos, portrait_slot::kLeft);
  // A speaker of no name registers nothing, and the register holds fifty speakers.
  req_name_bust_up(game, -1, 2, portrait_slot::kLeft, 0, 0, 0, 0, 0);
  // The second place is still free, so the refused speaker used none up.
  EXPECT_EQ(game.def_face_name[1], -1);
  // Speakers 8 to 56 are 49 more, which with speaker 7 fills the fifty places.
  for (int speaker = 8; speaker < 8 + 49; ++speaker)
    req_name_bust_up(game, speaker, 2, portrait_slot::kLeft, 0, 0, 0, 0, 0);
  EXPECT_EQ(game.def_face_name.back(), 8 + 48);
  req_name_bust_up(game, 99, 2, portrait_slot::kLeft, 0, 0, 0, 0, 0);
  // The fifty-first is dropped and replaces nobody.
  EXPECT_EQ(std::ranges::count(game.def_face_name, 99), 0);

  bup_set(game, 5, portrait_slot::kRight);
  bup_set(game, kNoPortrait, portrait_slot::kLeft);
  // The left slot held portrait 3 until now; each call changes its own slot alone.
  EXPECT_EQ(app.bupImg, (PerPortrait<int8_t>{0, 0, 5}));
  EXPECT_NE(app.cptDrw & layer::kPortraits, 0);
  // Emptying both slots at once also takes the portraits off the overlay, while one that remained
  // kept the layer on.
  bup_set(game, kNoPortrait, portrait_slot::kAll);
  EXPECT_EQ(app.cptDrw & layer::kPortraits, 0);
}

TEST_F(MessageTest, SkippingRunsEveryPageUpToAChoice) {
  app.scr_hensu[kCounter] = 0;
  app.scr_hensu[var::kMessageSkip] = 1;
  Open(u"%A(39,1)%一\\K\n%m(w600)%\\K\n%A(39,1)%二\\K\n\\Pはい\\P\\U");
  Frames(60);
  // Commands on skipped pages still run, once each, so skipping does not change the state that a
  // story leaves behind.
  EXPECT_EQ(app.scr_hensu[kCounter], 2);
  EXPECT_EQ(app.scr_msg_wait, msg_wait::kChoice);
  // A choice needs the player, so skipping ends there instead of picking an option.
  EXPECT_EQ(app.scr_hensu[var::kMessageSkip], 0);
}

// The auto-save made as a skipped event ends keeps the skip mode as it stood; the live game turns
// it off only after the save.
TEST_F(MessageTest, TheAutoSaveOfASkippedEventKeepsTheSkipMode) {
  constexpr int kWalker = 2;
  playtest::StandInFirstRoom(game);
  app.scr_hensu[var::kSpecialCharacterCount] = 1;
  app.scr_hensu[var::kSpecialCharacterSlots] = kWalker;
  app.scr_hensu[var::kSpecialCharacterX] = static_cast<int16_t>(app.gchr_x[kWalker] + 60);
  app.scr_hensu[var::kMessageSkip] = 1;
  Open(u"一ページ目\\K\n二ページ目\\E");
  Frames(60);
  ASSERT_FALSE(IsMessageOpen(game));
  EXPECT_EQ(app.scr_hensu[var::kMessageSkip], 0);

  // Read back from the file, since the live variable is 0 by now and could not show the order of
  // the save and the switching off.
  const auto saved = ReadSlot(game, kAutoSaveSlot);
  ASSERT_TRUE(saved) << "the event's end wrote no auto-save";
  EXPECT_EQ(saved->variables[var::kMessageSkip], 1);
}

// On a pad, left on the direction pad switches skipping, once while the switch's lock lasts.
TEST_F(MessageTest, LeftOnThePadSwitchesSkipping) {
  // Talk is one of the event kinds in which skipping is offered; in others the pad would change
  // nothing.
  app.scr_hensu[var::kEventKind] = event_kind::kTalk;
  Open(u"一ページ目\\K\n二ページ目\\K\n\\Pはい\\P\\U");
  Frames(40);
  auto& input = engine_->input();
  // Counts the frames, of ten with the control held, in which skipping was switched on.
  const auto switches_on = [&](auto hold) {
    int count = 0;
    for (int frame = 0; frame < 10; ++frame) {
      const int before = app.scr_hensu[var::kMessageSkip];
      hold(true);
      Frames(1);
      // Counts changes from 0 to 1 only. A switch that flipped on each held frame would be counted
      // about five times in ten.
      count += before == 0 && app.scr_hensu[var::kMessageSkip] == 1;
    }
    // Released for one frame, so that the next control tried starts as a new press.
    hold(false);
    Frames(1);
    return count;
  };
  EXPECT_EQ(switches_on([&](bool on) { input.SetPadButton(engine::JoystickButton::kY, on); }), 0);
  EXPECT_EQ(switches_on([&](bool on) { input.SetPadAxis(engine::PadAxis::kDpadX, on ? -1 : 0); }),
            1);
  Frames(60);
  EXPECT_EQ(app.scr_msg_wait, msg_wait::kChoice) << "the pages were skipped";
}

TEST_F(MessageTest, ATopMessageIsTimedAndThenLogged) {
  Open(u"%T(568,100,0,1,1,0,30)%夜が明けた\\K\\E");
  // The 30 at the end of the command is its time in frames. Ten frames in the text still stands,
  // and after 40 it is gone.
  Frames(10);
  EXPECT_EQ(app.top_msg[0], u"夜が明けた");
  Frames(30);
  EXPECT_EQ(app.top_msg_tbl_cnt, 0);
  EXPECT_EQ(History(app), Texts{u"夜が明けた"});
}

TEST_F(MessageTest, AFullHistoryDropsItsOldestAndContinuesOpenEntries) {
  // Fills the history exactly, with closed entries from 000 on, so that the next new entry has to
  // push one out.
  for (int i = 0; i < kHistoryEntries; ++i) msg_rireki_set(game, NumKeta(i, 3), true);
  // Pushes out 000 and stays open. The next text joins it as 前後 and takes no entry of its own,
  // which is why 001 is still the oldest.
  msg_rireki_set(game, u"前", false);
  msg_rireki_set(game, u"後", true);
  EXPECT_EQ(History(app).front(), u"001");
  EXPECT_EQ(History(app).back(), u"前後");
}

// Script variable 249 holds the shown quest's id plus one; only ids from 165 on, which name no
// side quest, hold the first answer back.
TEST_F(MessageTest, TheQuestPanelReadsItsQuestAsTheVariableLessOne) {
  app.mes_quest_data_draw = 1;
  for (const auto& [stored, quest, locked] :
       {std::tuple{0, -1, false},
        {GDAT::kFirstSubQuest + 1, GDAT::kFirstSubQuest, false},
        {165, 164, false},
        {166, 165, true}}) {
    app.scr_hensu[var::kMessageQuest] = static_cast<int16_t>(stored);
    EXPECT_EQ(ShownQuest(game), quest) << stored;
    EXPECT_EQ(IsShownQuestLocked(game), locked) << stored;
  }
  // The variable still holds 166, which locked the quest in the last case.
  app.mes_quest_data_draw = 0;
  EXPECT_FALSE(IsShownQuestLocked(game)) << "no panel, no lock";
}

TEST_F(MessageTest, HeadersAreFoundByNumber) {
  Open(u"\\12x\n\\12\nA\n\\9999\nB");
  // A lookup gives the place behind the header's line. The first line takes 5 bytes and \12 with
  // its line end 4, so the A stands at 9; \12x does not count as header 12.
  EXPECT_EQ(chk_scr_msg(game, kArea, 12), kArea + 9);
  // Header 7 does not exist, so the search settles for 9999, behind which the B stands at 17.
  EXPECT_EQ(chk_scr_msg(game, kArea, 7), kArea + 17);
  // Starting behind the 9999 there is nothing left to fall back on.
  EXPECT_EQ(chk_scr_msg(game, kArea + 17, 7), -1);
  EXPECT_EQ(chk_scr_msg(game, kArea - 65536, 12), kArea + 9) << "a start below 0 wraps at 65536";
  EXPECT_EQ(app.scr_now_chk_msg, 12);
  EXPECT_EQ(chk_scr_msg(game, kArea + 18, 12), -1);
  // The number of the last header found is remembered, and a failed search resets it.
  EXPECT_EQ(app.scr_now_chk_msg, -1);
}

TEST_F(MessageTest, NamesAreSubstitutedAndChecked) {
  app.ply_name_tbl[0] = u"アル";
  // Names are filled in here, while a command such as %C2 stays in the text for the drawing to act
  // on.
  EXPECT_EQ(get_pname_chg(game, u"%P0は%C2と%P9と%"), u"アルは%C2と%と");
  EXPECT_EQ(game.fStr3, u"アルは%C2と%と") << "made in the builder";
  game.fStr3 = u"%P0の";
  // The source may be the very buffer in which the result is built, so it must not be emptied
  // before it has been read.
  EXPECT_EQ(get_pname_chg(game, game.fStr3), u"アルの") << "from the builder itself";
  // Refused are an empty name, one made of wide and ordinary blanks, a double slash and an
  // ampersand. A single slash is accepted.
  for (const auto* refused : {u"", u"　 ", u"a//b", u"a&"})
    EXPECT_FALSE(CheckString(game, refused));
  EXPECT_TRUE(CheckString(game, u"a/b"));
}

// A name changed on the status screen is stored by the same two steps.
TEST_F(MessageTest, ARenamedMemberIsCalledByTheNewNameInTheNextMessage) {
  name_data_set(game, u"ゼノ", 0);
  name_str_set(game, 0);
  Open(u"%n0A%は拠点に戻った。\\E");
  ReadOn();
  Frames(60);
  EXPECT_EQ(History(app), (Texts{u"ゼノは拠点に戻った。"}));
}

TEST_F(MessageTest, AScriptsNameEntryNamesItsCharacterWhateverTheOrder) {
  for (const int run : {var::kPartyOrder, var::kFormation}) {
    app.scr_hensu[run] = 1;
    app.scr_hensu[run + 1] = 2;
    app.scr_hensu[run + 2] = 0;
  }
  // The party order is now 1, 2, 0 and the formation 2, 1, 0. Taking the entry's number as a place
  // in the party order would rename character 2.
  app.scr_hensu[var::kFormation] = 2;
  app.scr_hensu[var::kFormation + 1] = 1;
  // Compares the whole table later, so that a name written to the wrong character is noticed too.
  auto expected = app.ply_name_tbl;
  expected[1] = u"ルカ";

  name_input_init(game, 1);
  TextInput::DefaultText(game, u"ルカ");
  screen = [this] {
    if (TextInput::IsInstanceCreate(game)) name_input_ctrl(game, name_entry::kFromScript);
    cock_disp(game);
  };
  Frames(2);
  Tap(372, 560);
  Tap(467, 560);
  EXPECT_EQ(app.ply_name_tbl, expected);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], game_call::kFinished);
}

// The sheet of a script's entry is the narrowest that shows a profile: with the widest names that
// the entry takes, every line keeps as far from the sheet's right edge as the lines start from its
// left one.
TEST_F(MessageTest, EveryProfileFitsTheSheetOfAScriptsNameEntry) {
  app.ply_name_tbl.fill(u"ＷＷＷＷＷ");
  screen = [this] {
    if (TextInput::IsInstanceCreate(game)) name_input_ctrl(game, name_entry::kFromScript);
    cock_disp(game);
  };
  for (int character = 0; character < std::ssize(GDAT::personal_data); ++character) {
    // Removes the entry of the character before, so that name_input_init sets up a new one.
    TextInput::Delete(game);
    name_input_init(game, character);
    Frames(2);
    const auto top_left = ShapesOfPattern(game, ptn::kWindowTopLeft);
    const auto top_right = ShapesOfPattern(game, ptn::kWindowTopRight);
    const auto bottom_left = ShapesOfPattern(game, ptn::kWindowBottomLeft);
    // The corners are indexed below, so a sheet drawn twice or not at all has to stop the test
    // here.
    ASSERT_EQ(top_left.size(), 1u);
    ASSERT_EQ(top_right.size(), 1u);
    ASSERT_EQ(bottom_left.size(), 1u);
    const float left = top_left[0].x, right = top_right[0].x + top_right[0].width;
    const float top = top_left[0].y, bottom = bottom_left[0].y + bottom_left[0].height;

    // Starts with the edges swapped, so that the first letter found sets both limits.
    float text_left = right, text_right = left;
    for (const DrawnShape& glyph : DrawnShapes(game)) {
      // Takes letters that begin inside the sheet. One that begins inside but runs past the right
      // edge still counts, and so shows up as a margin that is too small.
      if (glyph.texture != texture_slot::kFontAtlas || glyph.x < left || glyph.x > right ||
          glyph.y < top || glyph.y > bottom)
        continue;
      text_left = std::min(text_left, glyph.x);
      text_right = std::max(text_right, glyph.x + glyph.width);
    }
    EXPECT_GT(text_left, left) << character;
    EXPECT_GE(right - text_right, text_left - left) << "character " << character;
  }
}

// The field is put on the layer above the sheet when it is first drawn, and then left there.
TEST_F(MessageTest, TheNameFieldIsLaidOnItsLayerOnce) {
  name_input_init(game, 0);
  screen = [this] {
    if (TextInput::IsInstanceCreate(game)) name_input_ctrl(game, name_entry::kFromScript);
    cock_disp(game);
  };
  Frames(2);
  ASSERT_TRUE(TextInput::InitFlag(game));
  engine::SceneObject& field = *TextInput::Object(game);
  EXPECT_GT(field.layer, 1) << "above the sheet";
  // Moves the field to a layer that the entry would not choose. If the layer were set with each
  // drawing, it would be above the sheet again after the next frames.
  field.SetLayerOfTree(0);
  Frames(2);
  EXPECT_EQ(field.layer, 0);
}

TEST_F(MessageTest, AScriptsEntryShowsThePortraitOfTheMemberChosen) {
  screen = [this, message_frame = screen] {
    message_frame();
    msg_game_ctrl(game);
  };
  // With P=-1 the script names no character, so the player picks one first and no portrait is read
  // until then.
  Open(u"\\G(G=4,P=-1)\\K\n続き\\E");
  Frames(30);
  ASSERT_EQ(app.bup_read_idx, -1);
  WakeKeys();
  Hit(engine::Key::kReturn);
  EXPECT_EQ(TextInput::Mode(game), TextInput::kEdit);
  EXPECT_EQ(app.bup_read_idx, static_cast<int>(app.show_chr));
  Frames(10);
  EXPECT_EQ(game.menu_stat_img_set_flg, 0);
}

TEST_F(MessageTest, RandomBytesAsAMessageNeverCrashOrHang) {
  // The length is given because the text contains zero bytes, at the first of which it would
  // otherwise end.
  constexpr std::string_view kLikely{"\\\\\\%%%(),=\0\0KKEUPPRSGTNWMk0123jJZnbwq", 37};
  // A fixed seed gives the same bytes in each run, so a crash can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    // About seven bytes in eight come from the characters that commands are made of, so that many
    // rounds get deep into the command readers; the rest can be any byte.
    for (int i = 0; i < 200; ++i)
      app.scr_data[kArea + i] =
          static_cast<int8_t>(random() % 8 != 0 ? kLikely[random() % kLikely.size()] : random());
    // Clears what the round before left behind. The index is then set by hand, as Open could only
    // write well-formed text.
    scr_init(game, 0);
    app.scr_msg_idx = kArea;
    for (int frame = 0; frame < 12; ++frame) {
      // Set again for each frame because a choice turns skipping off. There is nothing to compare:
      // the test passes by getting to its end.
      app.scr_hensu[var::kMessageSkip] = 1;
      Frames();
    }
  }
}

// Skipping is offered only in a talk, a scene or a skippable counter, while the message is open,
// in charge of the game and not waiting for a choice.
TEST_F(MessageTest, SkippingIsOfferedOnlyWhileAnEventsMessageIsInCharge) {
  // Each case makes its change to a state in which skipping is offered, and the first changes
  // nothing. The last two differ in the wait: a message whose index is already -1 still counts as
  // open while it waits.
  const std::vector<std::pair<std::function<void()>, bool>> cases = {
      {[] {}, true},
      {[&] { app.scr_hensu[var::kEventKind] = event_kind::kAutomatic; }, true},
      {[&] { app.scr_hensu[var::kEventKind] = event_kind::kSkippableCounter; }, true},
      {[&] { app.scr_hensu[var::kEventKind] = 13; }, false},
      {[&] { app.scr_hensu[var::kEventKind] = 0; }, false},
      {[&] { app.scr_flg[flag::kSkipForbidden] = 1; }, false},
      {[&] { app.rireki_disp_flg = 1; }, false},
      {[&] { app.mes_worp_flg = 1; }, false},
      {[&] { app.scr_hensu[var::kFunctionResult] = 1; }, false},
      {[&] { app.scr_msg_wait = msg_wait::kChoice; }, false},
      {[&] { app.scr_msg_idx = -1; }, false},
      {[&] { app.scr_msg_idx = -1, app.scr_msg_wait = 1; }, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Restores that state before each case, since the flags set by one would otherwise decide the
    // next. The case's own change has to come last.
    Open(u"一\\K");
    app.scr_hensu[var::kEventKind] = event_kind::kTalk;
    app.scr_flg[flag::kSkipForbidden] = 0;
    app.rireki_disp_flg = app.mes_worp_flg = 0;
    app.scr_hensu[var::kFunctionResult] = 0;
    cases[i].first();
    EXPECT_EQ(scr_skip_chk(game), cases[i].second) << "case " << i;
  }
}

}  // namespace
}  // namespace cathedrion
