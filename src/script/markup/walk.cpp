/*
 * Reads arguments out of the text and draws the pending run at the pen. The parsers report where
 * they stopped in app.str_num_idx, which the readers copy into next. DrawRun empties the run
 * whether or not it was drawn.
 */
#include "script/markup/walk.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "draw2d/font.h"
#include "field/map/cells.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion::markup {

bool Walk::Accept(std::u16string_view word) {
  if (AtEnd() || !text.substr(next).starts_with(word)) return false;
  next += static_cast<int>(word.size());
  return true;
}

int Walk::Number(std::u16string_view end, int fallback) {
  const int value = str_num_get(game, text, next, end, fallback);
  next = app.str_num_idx;
  return value;
}

int Walk::Pixels(int cells) const {
  // Uses the fraction left by the last Number, so call it before reading another. With cells of
  // 16, 2 cells and a fraction of 5 / 10 give 32 + 8 = 40.
  return cells * kCellSize + SafeDiv(app.str_num_dec * kCellSize, app.str_num_car);
}

bool Walk::Keyword(std::u16string_view end) {
  msg_cmd_get(game, text, next, end);
  // The exchange returns the old position; if the parser did not move, there was no keyword.
  return std::exchange(next, app.str_num_idx) != app.str_num_idx;
}

void Walk::SkipList() {
  const size_t close = text.find(u')', next);
  next = static_cast<int>(close == text.npos ? text.size() : close + 1);
}

bool TakeTurn(int32_t& counter, int32_t& done) {
  // The mask keeps the shift within 32 bits, so counter 33 shares bit 1.
  const int32_t bit = 1 << (counter & 31);
  if (done & bit) return false;
  done |= bit;
  ++counter;
  return true;
}

void Walk::DrawRun(bool centre) {
  if (!run.empty() && Draws()) {
    code_string_draw(game, run, x, y, colour, centre, style);
    x += str_getWidth(game, run);
  }
  run.clear();
}

void Walk::Flush() {
  centred = false;
  if (run.empty()) return;
  const bool counted = pass != markup_pass::kWhole;
  // With a pass of 5, a run ending at the fifth character is drawn and stops the walk; one ending
  // at the sixth is dropped.
  if (counted && taken > pass) run.clear();
  DrawRun(false);
  stopped = counted && taken >= pass;
}

void Walk::FlushIfDue() {
  if (!centred && Draws() && (per_character || pass != markup_pass::kWhole)) Flush();
}

}  // namespace cathedrion::markup
