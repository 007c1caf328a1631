#pragma once

#include <functional>

#include "playtest/driver.h"

// The bot's finger. A touch that the game is not ready for is left out, and tried again later.
namespace playtest {

// Taps a soft key; false when it is not there to be tapped.
bool TryKey(Driver& driver, int key);
// Taps the corner button that goes back or on.
bool TryBack(Driver& driver);
// Taps the second of a question's two answers, which agrees.
bool TryYes(Driver& driver, int first_answer_key);

// How much the bot wants a row of the open list.
using RowValue = std::function<double(int row)>;
// Brings the cursor to the best of the rows in view; once it is there, taps `confirm_key`, or
// without one the row again.
void ChooseRow(Driver& driver, const RowValue& value, std::optional<int> confirm_key = {});

// The one of 0 .. count - 1 with the highest value, and the first of equals; -1 when every value
// is kNever.
constexpr double kNever = -1e9;
int BestOf(int count, const std::function<double(int)>& value);

}  // namespace playtest
