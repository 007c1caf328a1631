/*
 * Makes the bot's choices outside battle, picking one handler by the labyrinth step, or by the
 * event's own step within an event. Nothing is remembered between calls: each reads the game's
 * state afresh, so a choice that takes several presses is completed over several calls. Squares
 * are chosen by looking ahead along the roads to the floor's end.
 */
#include "playtest/bot/explorer.h"

#include <algorithm>
#include <vector>

#include "labyrinth/events/interpreter.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/services/karma_choice.h"
#include "labyrinth/services/theme_choice.h"
#include "playtest/bot/judgement.h"
#include "playtest/bot/services.h"
#include "playtest/bot/touches.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

using namespace cathedrion;

void ChooseRunTheme(Driver& driver, std::optional<int> theme) {
  constexpr int kNextKey = KEY_DIR_5;
  const auto& app = driver.game().gameLibWork;
  if (app.selectGrp == theme_focus::kMessage) throw Failure("that theme cannot be chosen here");
  // With theme 2 asked for and 0 selected, this presses KEY_DIR_0 + 2; once selectPos is 2, a
  // later call goes on with kNextKey. Without a wish, the proposed theme is accepted.
  TryKey(driver, theme && *theme != app.selectPos ? KEY_DIR_0 + *theme : kNextKey);
}

void ChooseRunKarma(Driver& driver, int level) {
  constexpr int kAnswerKey = KEY_DIR_9;
  constexpr int kSortieKey = KEY_DIR_12;
  const auto& app = driver.game().gameLibWork;
  // Zeros in karma_list are empty slots, so level 5 with three filled gives last = 2. Level 0
  // gives -1, which goes straight to the sortie key.
  const int last = std::min<int>(level, kKarmaSlots - std::ranges::count(app.karma_list, 0)) - 1;
  if (app.karmaGrp == karma_focus::kAskingToStart) {
    TryYes(driver, kAnswerKey);
  } else {
    TryKey(driver, last >= 0 && app.karma_chk_list[last] == 0 ? KEY_DIR_0 + last : kSortieKey);
  }
}

// The rows that the choice buttons stand for.
std::vector<int> RowsAhead(gameSystem& game, int column, int from_row) {
  std::vector<int> rows;
  // The column is the one being entered, from_row the row being left. Past the last column the
  // list is empty, which ends RoadWorth's recursion.
  for (int row = 0; row < kFloorRows && column < kFloorColumns; ++row) {
    if (IsLineConnect(game, column, from_row, row) &&
        SquareAt(game, column, row).kind != square::kNone)
      rows.push_back(row);
  }
  return rows;
}

// A square together with the best road behind it, which counts for less since the party's needs
// will have changed by then.
double RoadWorth(gameSystem& game, int column, int row) {
  // Squares worth 4, 6 and 2 in a row give 4 + (6 + 2 / 2) / 2 = 7.5. Starting from 0, a road of
  // negative worth does not count against the square.
  double onward = 0;
  for (const int next : RowsAhead(game, column + 1, row))
    onward = std::max(onward, RoadWorth(game, column + 1, next));
  return SquareWorth(game, SquareAt(game, column, row).kind) + onward / 2;
}

void ChooseSquare(Driver& driver) {
  gameSystem& game = driver.game();
  const auto& vars = game.gameLibWork.scr_hensu;
  const int column = vars[var::kLabyrinthColumn];
  const std::vector<int> rows = RowsAhead(game, column, vars[var::kLabyrinthRow]);
  const int place =
      BestOf(std::ssize(rows), [&](int each) { return RoadWorth(game, column, rows[each]); });
  // The key follows the place in the list, not the row: with rows 1 and 3 open, row 3 is KEY_DIR_0
  // + 1.
  if (place >= 0) TryKey(driver, KEY_DIR_0 + place);
}

// The bot cannot read, so it takes the answers in turn as the run goes on.
void AnswerEvent(Driver& driver) {
  gameSystem& game = driver.game();
  const auto& app = game.gameLibWork;
  // With three answers and turn 4 the scores are 1, 2 and 0, so the second is taken. The sysTim
  // part moves the preference on while the bot stays on one square, so it does not repeat one
  // answer for good.
  const int turn = app.scr_hensu[var::kSquareSteps] + app.sysTim / 600;
  const int choice = BestOf(app.dEventSelectMax, [&](int each) {
    if (!IsAllowedToDEventSelectOption(game, app.actionPieceData, each)) return kNever;
    return 1.0 * ((each + turn) % app.dEventSelectMax);
  });
  if (choice >= 0) TryKey(driver, KEY_DIR_0 + choice);
}

void FollowEvent(Driver& driver) {
  switch (driver.game().gameLibWork.dEventType) {
    case event_step::kMessage: TryKey(driver, KEY_DIR_0); return;
    case event_step::kChoice: return AnswerEvent(driver);
    case event_step::kTreasure: return PickReward(driver);
    case event_step::kShop: return VisitShop(driver);
    case event_step::kRest: return VisitCamp(driver);
    case event_step::kAltar: return VisitAltar(driver);
    case event_step::kBlacksmith: return VisitBlacksmith(driver);
    case event_step::kCardRemoval:
    case event_step::kRelicRemoval: return GiveUpBelongings(driver);
  }
}

}  // namespace

void Explore(Driver& driver, const BotOptions& options) {
  using enum LabyrinthStep;
  switch (driver.game().gameLibWork.dungeonPha) {
    case kTheme: return ChooseRunTheme(driver, options.theme);
    case kKarma: return ChooseRunKarma(driver, options.karma);
    case kSquareChoice: return ChooseSquare(driver);
    case kTreasurePick: return PickReward(driver);
    case kEvent: return FollowEvent(driver);
    case kAltar: return VisitAltar(driver);
    case kShop: return VisitShop(driver);
    case kRest: return VisitCamp(driver);
    case kBlacksmith: return VisitBlacksmith(driver);
    case kResult:
    case kFormation:
    case kDeckViewer:
    case kDeathTicket:
    case kRelicViewer: TryBack(driver); return;
    // Other steps get no press; the bot's progress check catches one that never ends.
    default: return;
  }
}

}  // namespace playtest
