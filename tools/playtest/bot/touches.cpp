/*
 * Turns the wish for a key or a list row into one tap, or none if the key is absent or joy_wait is
 * not 0. ChooseRow keeps no memory: it compares its choice with the game's cursor to tell moving
 * from confirming.
 */
#include "playtest/bot/touches.h"

#include <algorithm>

#include "shell/game_system.h"

namespace playtest {

using namespace cathedrion;

bool TryKey(Driver& driver, int key) {
  const std::optional<Point> point = driver.FindSoftKey(key);
  if (!point || driver.game().gameLibWork.joy_wait != 0) return false;
  driver.Tap(*point);
  return true;
}

bool TryBack(Driver& driver) { return TryKey(driver, KEY_DIR_SOFT1); }

bool TryYes(Driver& driver, int first_answer_key) { return TryKey(driver, first_answer_key + 1); }

void ChooseRow(Driver& driver, const RowValue& value, std::optional<int> confirm_key) {
  constexpr int kListKeys = KEY_DIR_20 - KEY_DIR_0;
  const gameSystem& game = driver.game();
  const int first = game.scrollData.GetStartIdx();
  const int cell = BestOf(std::min(game.listData.length - first, kListKeys), [&](int each) {
    // Cells count from the top of the view: scrolled to row 10, cell 2 is row 12.
    return driver.FindSoftKey(KEY_DIR_0 + each) ? value(first + each) : kNever;
  });
  if (cell < 0) return;
  const bool under_cursor = first + cell == game.scrollData.idx;
  TryKey(driver, under_cursor && confirm_key ? *confirm_key : KEY_DIR_0 + cell);
}

int BestOf(int count, const std::function<double(int)>& value) {
  int best = -1;
  double best_value = kNever;
  for (int each = 0; each < count; ++each) {
    const double each_value = value(each);
    // Starting from kNever and refusing equals keeps the first of them and leaves -1 if nothing is
    // wanted.
    if (each_value <= best_value) continue;
    best = each;
    best_value = each_value;
  }
  return best;
}

}  // namespace playtest
