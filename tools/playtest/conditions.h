#pragma once

#include <functional>
#include <string>

#include "playtest/driver.h"
#include "playtest/words.h"

namespace playtest {

// A number in the game that a script can name: "phase", "var 460".
struct Quantity {
  std::string name;
  std::function<int()> get;
  std::function<void(int)> set;  // empty when it can only be read
};

Quantity ReadQuantity(Driver& driver, Words& words);

// What "until" and "expect" test.
struct Condition {
  std::function<bool()> holds;
  std::string expected;
  std::function<std::string()> actual;
};

Condition ReadCondition(Driver& driver, Words& words);

}  // namespace playtest
