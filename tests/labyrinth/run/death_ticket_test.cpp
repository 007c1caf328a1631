/*
 * Follows the death ticket from its question to the end of its effect, then checks the sheep
 * cards' cursor, the full-hand test and the ticket's button. The fixture starts a run with two
 * tickets and calls the ticket's controller directly, one call standing for one frame of input.
 * DungeonTicketInit opens the question, and the controller or DungeonTicketRet leads back to the
 * choice of a square. The button tests extend the same fixture with the system sheets, since they
 * look up the drawn icon among the requests.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "draw2d/draw_fixture.h"
#include "economy/secret_room.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/run/death_ticket.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/sheep_cards.h"
#include "pictures/labyrinth_header.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_ids.h"
#include "support/labyrinth_fixture.h"

namespace cathedrion {
namespace {

using enum LabyrinthStep;

class DeathTicketTest : public LabyrinthTest {
 protected:
  DeathTicketTest() {
    StartRun();
    // Value and level are both set, because using a ticket lowers each by one and the tests read
    // both.
    SetHimituValue(game, boost::kDeathTickets, 2);
    SetHimituLv(game, boost::kDeathTickets, 2);
  }
  // All three key words are written on each call, so a key given to one step cannot linger into
  // the next.
  void Step(int64_t released, int64_t pressed = 0, int64_t repeated = 0) {
    app.joyOldOffTrg = released;
    app.joyTrg = pressed;
    app.joyCnt = repeated;
    DungeonTicketCtrl(game);
  }
  void ExpectClosed() {
    EXPECT_FALSE(app.isDTicket);
    EXPECT_EQ(app.ticketPha, TicketStep::kAsking);
    EXPECT_EQ(app.sftKeyChg, 0);
    EXPECT_EQ(app.dungeonPha, kSquareChoice);
  }
};

TEST_F(DeathTicketTest, TheQuestionOpensOnCancelAndClosesWithoutATicketSpent) {
  // An old answer and an old stage are planted first, to prove that opening the question resets
  // both.
  app.selAsk = 1;
  app.ticketPha = TicketStep::kUsed;
  DungeonTicketInit(game);
  EXPECT_EQ(app.dungeonPha, kDeathTicket);
  EXPECT_EQ(app.selAsk, 0);
  EXPECT_EQ(app.ticketPha, TicketStep::kAsking);
  EXPECT_EQ(vars[var::kDeathTicketUsed], 0);
  EXPECT_EQ(app.sftKeyChg, 2);

  // The key repeat flips the answer each time it reports, with the cursor's sound.
  for (const int answer : {1, 0, 1}) {
    // The sound is cleared to -1 before each step, so that a sound left by the step before cannot
    // satisfy the check.
    game.plyKeepSe = -1;
    Step(0, 0, answer == 1 ? _KEY_DIR_RIGHT : _KEY_DIR_LEFT);
    EXPECT_EQ(app.selAsk, answer);
    EXPECT_EQ(game.plyKeepSe, sound::kCursor);
  }
  game.plyKeepSe = -1;
  // The answer stands at 1 after the loop, so this shows that releasing the key closes the
  // question whatever the cursor is on, and that both tickets are kept.
  Step(_KEY_DIR_0);
  EXPECT_EQ(game.plyKeepSe, sound::kDecide);
  ExpectClosed();
  EXPECT_EQ(GetHimituValue(game, boost::kDeathTickets), 2);
  EXPECT_EQ(vars[var::kDeathTicketUsed], 0);

  DungeonTicketInit(game);
  // The flag is raised by hand so that ExpectClosed can see DungeonTicketRet lower it.
  app.isDTicket = true;
  DungeonTicketRet(game);
  ExpectClosed();
}

TEST_F(DeathTicketTest, ATicketTurnsTheFloorsBattlesIntoTreasureForThirtyFrames) {
  std::vector<std::array<int, 3>> squares;  // column, row, kind before
  // Only the first two kinds may change. The other three, dealt out in the same rotation, must
  // come through the ticket as they were.
  const int kinds[] = {square::kBattle, square::kStrongEnemy, 15, 19, square::kEvent};
  int n = 0;
  for (int column = 0; column < 7; ++column) {
    for (int row = 0; row < GetPieceValue(game, column, false); ++row) {
      const int kind = kinds[n++ % 5];
      SquareAt(game, column, row).kind = static_cast<int16_t>(kind);
      squares.push_back({column, row, kind});
    }
  }
  // The kinds repeat every five squares, so more than five squares guarantee that each kind was
  // placed at least once.
  ASSERT_GT(n, 5);
  // The loop above stops at column 6, so the boss's square in column 7 is remembered and compared
  // separately.
  const int boss = SquareAt(game, 7, 0).kind;

  DungeonTicketInit(game);
  app.selAsk = 1;
  Step(0, _KEY_DIR_SELECT);
  EXPECT_EQ(app.ticketPha, TicketStep::kUsed);
  EXPECT_EQ(vars[var::kDeathTicketUsed], 1);
  EXPECT_EQ(app.dTicketUseWait, 30);
  EXPECT_EQ(app.sftKeyChg, 0);
  EXPECT_EQ(GetHimituValue(game, boost::kDeathTickets), 1);
  EXPECT_EQ(GetHimituLv(game, boost::kDeathTickets), 1);
  for (const auto& [column, row, kind] : squares) {
    const int now = SquareAt(game, column, row).kind;
    const int expected = kind == square::kBattle        ? square::kTicketTreasure
                         : kind == square::kStrongEnemy ? square::kStrongTicketTreasure
                                                        : kind;
    EXPECT_EQ(now, expected) << column << "," << row << " was " << kind;
  }
  EXPECT_EQ(SquareAt(game, 7, 0).kind, boss);

  // The wait falls from 30 to 0 over these calls. The keys sent meanwhile must not close the step,
  // and even the thirtieth call stays in it; only the call after that returns to the map.
  for (int frame = 0; frame < 30; ++frame) {
    Step(_KEY_DIR_0, _KEY_DIR_SELECT);
    EXPECT_EQ(app.dungeonPha, kDeathTicket) << frame;
  }
  EXPECT_EQ(app.dTicketUseWait, 0);
  Step(0);
  ExpectClosed();
}

TEST_F(DeathTicketTest, TheSheepCursorFindsAFilledSlotAndAFullHandIsFull) {
  const struct {
    std::array<int, 3> slots;
    int cursor, after;
  } cases[] = {
      {{-1, 365, 366}, 0, 1}, {{-1, -1, 366}, 1, 2}, {{-1, -1, -1}, 2, 0},
      {{360, -1, 366}, 2, 2}, {{360, -1, -1}, 1, 0},
  };
  // A cursor on a filled slot stays, as in {360, -1, 366} at 2. On an empty one it moves to a
  // filled slot, even backwards: {360, -1, -1} at 1 gives 0. With no card at all it rests at 0.
  for (const auto& [slots, cursor, after] : cases) {
    for (int slot = 0; slot < 3; ++slot) vars[var::kSheepCards + slot] = slots[slot];
    game.sheep.selPos = cursor;
    SheepCursorReset(game);
    EXPECT_EQ(game.sheep.selPos, after) << cursor;
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(GetSheepCardID(game, slot), slots[slot]);
  }
  // One entry of -1 is enough for the hand to have room; any other number fills its place.
  app.btl_ply_tefuda_card = {1, 2, 3, 4, 5};
  EXPECT_TRUE(IsBtlTefudaMax(game));
  app.btl_ply_tefuda_card[3] = -1;
  EXPECT_FALSE(IsBtlTefudaMax(game));
}

}  // namespace
}  // namespace cathedrion

namespace cathedrion {
namespace {

class TicketButtonTest : public DeathTicketTest {
 protected:
  TicketButtonTest() {
    // The path points at the bundled data only while the sheets are loaded. The former path is put
    // back afterwards, so later file access goes where the base fixture set it.
    const std::string records = std::exchange(game.mem_path, CATHEDRION_DATA_DIR "/bundles/");
    for (int set = 0; set < 9; ++set) LoadSystemSheet(game, set);
    game.mem_path = records;
  }

  // The icon's request of a drawing of the button alone, or -1 when it was not drawn.
  int DrawButton(int slide, bool active = false) {
    req_init(game);
    g2d_req_init(game, 1);
    // The key areas are moved out of the way first, so an area found after the call was set by
    // this drawing.
    for (auto& key : game.sys_button_key) key.area = key.hit = SoftKey::kNowhere;
    DungeonDTicketBtn(game, slide, active);
    for (int request = 0; request < game.req_cnt; ++request)
      if (PatternOfRequest(game, request) == ptn::kDeathTicketIcon) return request;
    return -1;
  }
};

TEST_F(TicketButtonTest, TheButtonSlidesSidewaysWithTheHeader) {
  app.dungeonPha = LabyrinthStep::kSquareChoice;
  // Only x follows the slide: at 40 the icon's corner is at 59 plus the screen offset and the
  // key's area begins at 49. The area carries no screen offset, unlike the drawn corners.
  for (const int slide : {0, 40, -5}) {
    const int icon = DrawButton(slide);
    ASSERT_GE(icon, 0) << slide;
    const auto& corners = game.req_vert[icon];
    EXPECT_NEAR(corners[0].x, slide + 19 + game.screen_ofx, 0.5) << slide;
    EXPECT_NEAR(corners[0].y, 567 + game.screen_ofy, 0.5) << slide;
    EXPECT_EQ(game.sys_button_key[KEY_DIR_22].area, (RectInt{slide + 9, 556, 66, 66})) << slide;
  }
}

TEST_F(TicketButtonTest, TheButtonIsLeftOutWhereItCannotBeUsed) {
  using enum LabyrinthStep;
  const std::pair<LabyrinthStep, bool> steps[] = {
      {kSquareChoice, true}, {kShop, true},     {kEvent, false},      {kRunEnd, false},
      {kResult, false},      {kLeaving, false}, {kDeckViewer, false}, {kDeathTicket, false}};
  for (const auto& [step, shown] : steps) {
    app.dungeonPha = step;
    EXPECT_EQ(DrawButton(0) >= 0, shown) << static_cast<int>(step);
  }
  // The step is set back to one that shows the button, and the slide-out time is cleared again
  // before the tickets are removed, so each refusal has a single cause.
  app.dungeonPha = kSquareChoice;
  app.dungeonMenuOutActionTime = 20;
  EXPECT_LT(DrawButton(0), 0) << "the strip has slid out";
  app.dungeonMenuOutActionTime = 0;
  SetHimituValue(game, boost::kDeathTickets, 0);
  EXPECT_LT(DrawButton(0), 0) << "no ticket";
}

}  // namespace
}  // namespace cathedrion
