/*
 * Runs the use of a death ticket on the floor map, from its button through a two-answer question
 * to the change of battle squares into chests. DungeonTicketInit enters the step,
 * DungeonTicketCtrl advances it frame by frame, and DungeonTicketRet hands control back to the
 * choice of a square, whether the ticket was used or the question cancelled. ticketPha and
 * dTicketUseWait carry the progress between frames, while kDeathTicketUsed outlasts the step and
 * greys out the button.
 */
#include "labyrinth/run/death_ticket.h"

#include <array>

#include "data/table_types.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "economy/secret_room.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/spawning.h"
#include "labyrinth/floor/floor_map.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/run/run_values.h"
#include "pictures/labyrinth_header.h"
#include "platform/files/save_slots.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kTicketEffectFrames = 30;

void TurnBattlesIntoChests(gameSystem& game) {
  for (int column = 0; column < kBossColumn; ++column) {
    for (int row = 0; row < kFloorRows; ++row) {
      int16_t& kind = SquareAt(game, column, row).kind;
      // Other kinds of square stay as they are, and the outer loop stops before kBossColumn, so
      // the boss is still to be fought. `kind` is a reference, so the assignment below changes the
      // floor itself.
      if (kind != square::kBattle && kind != square::kStrongEnemy) continue;
      kind = kind == square::kBattle ? square::kTicketTreasure : square::kStrongTicketTreasure;
      const Pos2Int at = SquareEffectPosition(game, column, row);
      Draw2dEfeSet(game, fx::kDeathTicket, at.x, at.y, 50, kFloorMapEffectLayer, true);
    }
  }
}

// Expects at least one ticket in hand, which IsTicketButtonShown checks through HasDeathTicket
// before the button is drawn: a count of 3 becomes 2.
void UseTicket(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.ticketPha = TicketStep::kUsed;
  app.scr_hensu[var::kDeathTicketUsed] = 1;
  app.dTicketUseWait = kTicketEffectFrames;
  app.sftKeyChg = soft_key_label::kEmpty;
  const int left = GetHimituValue(game, boost::kDeathTickets) - 1;
  SetHimituValue(game, boost::kDeathTickets, left);
  SetHimituLv(game, boost::kDeathTickets, left);
  TurnBattlesIntoChests(game);
  // Comes last so that the save is made with the ticket spent and the squares already changed.
  AutoSave(game);
}

void StepTicketQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int tapped = get_sc_key_idx(app.joyOldOffTrg & (_KEY_DIR_0 | _KEY_DIR_1));
  if (tapped >= 0 || (app.joyTrg & _KEY_DIR_SELECT)) {
    // A tap chooses and confirms at once, whereas the select key confirms the answer already
    // marked.
    if (tapped >= 0) app.selAsk = tapped;
    PlayDecideSound(game);
    (app.selAsk == 0 ? DungeonTicketRet : UseTicket)(game);
  } else if (app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    PlayCursorSound(game);
    // With two answers, left and right do the same: 0 becomes 1 and 1 becomes 0.
    app.selAsk = 1 - app.selAsk;
  }
}

bool IsTicketButtonShown(gameSystem& game) {
  using enum LabyrinthStep;
  const auto& app = game.gameLibWork;
  return HasDeathTicket(game) && !IsDungeonResultPhase(game) &&
         !IsListed(std::array{kEvent, kDeckViewer, kDeathTicket}, app.dungeonPha) &&
         !game.config.dungeonFlag && app.dungeonMenuOutActionTime != kMapSlideOutFrames;
}

}  // namespace

bool HasDeathTicket(gameSystem& game) {
  return !InBeginnerLabyrinth(game) && GetHimituValue(game, boost::kDeathTickets) > 0;
}

void DungeonTicketInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonPha = LabyrinthStep::kDeathTicket;
  // Starts on the cancelling answer, so confirming straight away spends nothing.
  app.selAsk = 0;
  app.ticketPha = TicketStep::kAsking;
  app.scr_hensu[var::kDeathTicketUsed] = 0;
  app.sftKeyChg = soft_key_label::kBack;
}

void DungeonTicketCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The wait is tested first because ticketPha is already kUsed while it runs; the other order
  // would cut the effect short. It falls from 30 to 0 over 30 calls, and the next call returns to
  // the map.
  if (app.dTicketUseWait != 0) {
    --app.dTicketUseWait;
  } else if (app.ticketPha == TicketStep::kUsed) {
    DungeonTicketRet(game);
  } else {
    StepTicketQuestion(game);
  }
}

void DungeonTicketDraw(gameSystem& game) {
  constexpr std::array<Text, 2> kQuestion = {
      u"敵デスチケット１枚でバトルマスの敵を全て倒しますか？",
      u"(※ＥＸＰとＧＯＬＤは入手できません。)"};
  constexpr std::array<Text, 2> kAnswers = {u"キャンセル", u"全滅させる"};
  // Once the ticket is used, the dimming and the question go, so they do not cover the squares
  // while the effect plays.
  if (game.gameLibWork.ticketPha != TicketStep::kAsking) return;
  back_mesh_draw(game, paint::kHalfDim);
  sel_dialog_draw(game, kQuestion, kAnswers, KEY_DIR_0);
}

// Leaves kDeathTicketUsed as it is, so after a use the button is still drawn greyed.
void DungeonTicketRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.isDTicket = false;
  app.ticketPha = TicketStep::kAsking;
  app.sftKeyChg = soft_key_label::kEmpty;
  app.dungeonPha = LabyrinthStep::kSquareChoice;
}

void DungeonDTicketBtn(gameSystem& game, int moveOfsY, bool isActive) {
  if (!IsTicketButtonShown(game)) return;
  // A ticket already used, or no battle square ahead, greys the button without hiding it.
  const bool is_usable =
      game.gameLibWork.scr_hensu[var::kDeathTicketUsed] == 0 && IsDungeonAheadBtlPiece(game);
  const int brightness = is_usable ? kFullBrightness : kGreyedOut;
  const int style = window_style::kDimPanel | (isActive ? window_style::kHighlighted : 0);
  const int sunk = draw_win_cur_area(game, moveOfsY + 9, 556, 66, 66, style, back_fill::kOnce,
                                     brightness, KEY_DIR_22, false);
  paint::Picture(game, ptn::kDeathTicketIcon, moveOfsY + sunk + 19, sunk + 567, 50, 100,
                 brightness);

  const int tickets = GetHimituValue(game, boost::kDeathTickets);
  draw_kazu_img_subF(game, tickets, 1, 50, 50, is_usable ? digit_color::kWhite : digit_color::kDark,
                     digit_set::kLarge, moveOfsY + (tickets < 10 ? 36 : sunk + 42),
                     sunk + game.screen_ofy + 590, 0, 0, 0, 100);
  // Drawn after the icon and the count so that the outline lies on top of them.
  if (isActive)
    paint::Window(game, moveOfsY + sunk + 9, sunk + 556, 66, 66, window_style::kOutline);
}

}  // namespace cathedrion
