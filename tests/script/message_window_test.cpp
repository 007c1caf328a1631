/*
 * Checks what surrounds the message text: timed top messages, the overlay's layers between pages,
 * the stored select page, the typing sound, double touches and the history icon. The two
 * top-message tests draw frames and read the letters' colour back; the others set shared fields by
 * hand and call the functions directly. State carries over from one step of a test to the next, so
 * the order of the calls matters.
 */
#include "script/messages/message_window.h"

#include "data/shell_script_tables.h"
#include "draw2d/materials.h"
#include "menus/menu_layers.h"
#include "message_fixture.h"
#include "support/drawn_shapes.h"

namespace cathedrion {
namespace {

using MessageWindowTest = MessageTest;

// The colour of the text body, drawn after its outline.
int TextColour(const gameSystem& game) {
  // Stays -1 when no letter was drawn. Each later letter overwrites the colour, so the last one
  // drawn decides.
  int colour = -1;
  for (const DrawnShape& shape : DrawnShapes(game)) {
    if (shape.texture == texture_slot::kFontAtlas) colour = shape.rgb;
  }
  return colour;
}

TEST_F(MessageWindowTest, ATopMessageFadesInAndOutOverThreeFrames) {
  app.top_msg[0] = u"夜";
  app.top_msg_tbl[0] = {
      .x = 100, .y = 50, .text = 0, .colour = 1, .delay = 2, .frames_left = 10, .frames = 10};
  app.top_msg_tbl_cnt = 1;
  // The count falls to 0 when the message runs out, and from then on nothing is drawn.
  screen = [this] {
    if (app.top_msg_tbl_cnt > 0) top_msg_draw(game);
  };
  std::vector<int> colours;
  for (int frame = 0; frame < 13; ++frame) {
    Frames(1);
    colours.push_back(TextColour(game));
  }
  constexpr int kThird = 0x545400, kTwoThirds = 0xA8A800;
  // Two frames of delay show nothing, then ten frames show text in steps of three. The fade-out
  // begins before the fade-in is through, so two thirds is the brightest this short message gets.
  EXPECT_EQ(colours, (std::vector<int>{-1, -1, kThird, kThird, kThird, kTwoThirds, kTwoThirds,
                                       kTwoThirds, kTwoThirds, kThird, kThird, kThird, -1}));
  EXPECT_EQ(app.top_msg_tbl_cnt, 0);
  // A used-up entry is marked free through its x, and its text is emptied.
  EXPECT_EQ(app.top_msg_tbl[0].x, TopMessage::kFree);
  EXPECT_EQ(app.top_msg[0], u"");
}

TEST_F(MessageWindowTest, ALongTopMessageShowsItsFullColourBetweenTheFades) {
  app.top_msg[0] = u"夜";
  // The delay is left out and so is 0; frame 10 of 20 then lies clear of both fades.
  app.top_msg_tbl[0] = {.x = 100, .y = 50, .text = 0, .colour = 5, .frames_left = 20, .frames = 20};
  app.top_msg_tbl_cnt = 1;
  screen = [this] {
    if (app.top_msg_tbl_cnt > 0) top_msg_draw(game);
  };
  Frames(10);
  EXPECT_EQ(TextColour(game), top_msg_col_tbl[5]);
}

TEST_F(MessageWindowTest, BetweenPagesTheOverlayKeepsWhatIsAskedFor) {
  struct Case {
    bool select_drawn, portraits, moves;
    int name, kept;
  };
  // A bit outside 1544, which is 0x608, so clearing the message's layers must not touch it.
  constexpr int kOther = 0x1;
  for (const auto& [select_drawn, portraits, moves, name, kept] :
       std::vector<Case>{{false, false, false, 5, kOther},
                         {true, false, false, 5, kOther | 1544},
                         {false, true, false, 5, kOther | layer::kPortraits},
                         {false, false, true, 5, kOther | 0x8 | 0x400},
                         {false, false, true, kNamePlateClosing, kOther}}) {
    // The layers 0x8, 0x200 and 0x400 together. A move keeps only 0x8 and 0x400 of them, and not
    // even those while the name plate closes.
    app.msgFlg = 1544;
    app.cptDrw = kOther | 1544;
    game.flagDrawSelScrMsg = select_drawn;
    app.mov_next_chk = moves;
    app.mov_next_flg = false;
    app.name_win_cod = static_cast<int16_t>(name);
    cptDraw_clr(game, portraits);
    EXPECT_EQ(app.cptDrw, kept) << select_drawn << portraits << moves << " " << name;
  }
  app.msgFlg = 1544;
  app.cptDrw = 1544;
  game.flagDrawSelScrMsg = false;
  app.mov_next_chk = false;
  // This flag alone keeps the same two layers as mov_next_chk did in the loop.
  app.mov_next_flg = true;
  app.name_win_cod = 5;
  cptDraw_clr(game, false);
  EXPECT_EQ(app.cptDrw, 0x8 | 0x400);
}

TEST_F(MessageWindowTest, SelectMessagesAreKeptFromTurnedPages) {
  // Only the third line is filled, so a page with blank lines at its top still counts as one with
  // text.
  PageLines smsg{}, amsg{};
  smsg[2] = u"%C2%行";
  amsg[2] = u"行";
  setSelScrMsg(game, smsg, amsg);
  setDrawSelScrMsg(game);
  ASSERT_TRUE(isDrawSelScrMsg(game));
  setSelScrMsg(game, PageLines{}, PageLines{});
  EXPECT_EQ(game.sel_scr_msg[2], u"%C2%行") << "an empty page changes nothing";
  EXPECT_TRUE(isDrawSelScrMsg(game));
  // A page with text takes the mark away even when it equals the stored one.
  setSelScrMsg(game, smsg, amsg);
  EXPECT_FALSE(isDrawSelScrMsg(game));
  initSelScrMsg(game);
  EXPECT_EQ(game.sel_scr_msg[2], u"");
  EXPECT_EQ(game.sel_a_msg[2], u"");
  EXPECT_FALSE(isDrawSelScrMsg(game));
}

TEST_F(MessageWindowTest, ATreasureFindingSilencesTheTypingUnlessTheBagIsFull) {
  for (const auto& [result, silent] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}}) {
    // Lowered before each case, so that a true afterwards comes from this call and not from the
    // case before.
    game.isDisableMessageSound = false;
    app.scr_flg[flag::kItemResult] = static_cast<int8_t>(result);
    checkDisableMessageSound(game);
    EXPECT_EQ(game.isDisableMessageSound, silent) << result;
  }
  // The loop's last case leaves the typing enabled, so the disabling flag is not what makes this
  // false.
  EXPECT_FALSE(isPlayMessageSound(game, 5));
}

TEST_F(MessageWindowTest, ADoubleTouchCountsOnlyWhileItIsWatched) {
  double_touch_init(game, 0);
  game.double_touch_stat[1] = double_tap::kSecondTap;
  EXPECT_FALSE(double_touch_chk(game, 1));
  EXPECT_FALSE(double_touch_chk(game, -1));
  game.double_touch_chk_flg = 1;
  // Numbers 0 to 2 ask about one entry of double_touch_stat, while 3 and -1 are also met by entry
  // 1.
  EXPECT_TRUE(double_touch_chk(game, 1));
  EXPECT_FALSE(double_touch_chk(game, 0));
  EXPECT_FALSE(double_touch_chk(game, 2));
  EXPECT_TRUE(double_touch_chk(game, 3));
  EXPECT_TRUE(double_touch_chk(game, -1));
  game.double_touch_stat[1] = double_tap::kFirstTap;
  EXPECT_FALSE(double_touch_chk(game, 5));
  double_touch_init(game, 1);
  EXPECT_EQ(game.double_touch_chk_flg, 1);
  EXPECT_EQ(game.double_touch_stat, (std::array<uint8_t, 3>{}));
}

TEST_F(MessageWindowTest, TheHistoryIconIsHiddenForSomeEvents) {
  for (const int type : {0, 11, 13}) EXPECT_TRUE(isDrawMenuIcon(game, type)) << type;
  // The kinds lie at the limits: 25 and 31 are shown beside 26 and 30, which are hidden, and 42 is
  // shown beside 41.
  for (const auto& [kind, shown] : {std::pair{0, true},
                                    {25, true},
                                    {26, false},
                                    {30, false},
                                    {31, true},
                                    {40, false},
                                    {41, false},
                                    {42, true}}) {
    app.scr_hensu[var::kEventKind] = static_cast<int16_t>(kind);
    EXPECT_EQ(isDrawMenuIcon(game, 12), shown) << kind;
    EXPECT_TRUE(isDrawMenuIcon(game, 3)) << kind;
  }
  app.scr_hensu[var::kEventKind] = 0;
  // Kind 0 showed the icon above, so the quest panel alone hides it here.
  app.mes_quest_data_draw = 1;
  EXPECT_FALSE(isDrawMenuIcon(game, 12));
}

}  // namespace
}  // namespace cathedrion
