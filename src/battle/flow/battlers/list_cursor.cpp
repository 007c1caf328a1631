/*
 * Moves the cursor of the shared `have_item_list` by the direction keys and answers small
 * questions about the list and the buttons. list_ctrl works on the one page that starts at
 * `itemIdxSta`; it only reports a page turn, which its caller has to carry out.
 */
#include "battle/flow/battlers/list_cursor.h"

#include <algorithm>

#include "engine/system/input.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"

namespace cathedrion {

bool list_ctrl(gameSystem& game, int columns, int page_size, int& page_turn) {
  auto& app = game.gameLibWork;
  const int on_page = std::min(page_size, app.have_item_list_max - app.itemIdxSta);
  if (columns < 1 || on_page < 1) return false;
  const int old_place = app.itemIdx - app.itemIdxSta;
  const int old_turn = page_turn;
  const int column = old_place % columns;
  int place = old_place;
  bool wrapped = false;

  if (app.joyCnt & _KEY_DIR_LEFT) {
    if (column == 0) page_turn = -1;
    place = column > 0 ? place - 1 : std::min(place + columns, on_page) - 1;
  } else if (app.joyCnt & _KEY_DIR_RIGHT) {
    // The last entry of a short row is an edge too: with 2 columns and 7 entries, place 6 has
    // nothing to its right, so it asks for the next page.
    const bool at_edge = column + 1 == columns || place + 1 >= on_page;
    if (at_edge) page_turn = 1;
    place = at_edge ? place - column : place + 1;
  } else if (app.joyCnt & _KEY_DIR_UP) {
    wrapped = place < columns;
    // Up from the top row lands in the last row that has this column: with 2 columns and 7
    // entries, column 1 gives 1 + 5 / 2 * 2 = 5.
    place = wrapped ? column + (on_page - 1 - column) / columns * columns : place - columns;
  } else if (app.joyCnt & _KEY_DIR_DOWN) {
    wrapped = place + columns >= on_page;
    place = wrapped ? column : place + columns;
  }

  if (place != old_place || (page_turn != old_turn && canFlick(game, page_size)))
    PlayCursorSound(game);
  app.itemIdx = app.itemIdxSta + place;
  return wrapped;
}

bool canFlick(gameSystem& game, int page_size) {
  return game.gameLibWork.have_item_list_max > page_size;
}

bool IsListEmpty(gameSystem& game) { return game.gameLibWork.have_item_list_max == 0; }

bool OnChangeChara(gameSystem& /*game*/) {
  return engine::JoystickDown(engine::JoystickButton::kLeftBumper);
}

bool OnShousai(gameSystem& game) {
  return (game.gameLibWork.joyOldOffTrg & _KEY_DIR_14) ||
         engine::JoystickDown(engine::JoystickButton::kX);
}

}  // namespace cathedrion
