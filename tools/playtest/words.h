#pragma once

#include <string>
#include <string_view>

namespace playtest {

// The arguments of one line of a play script, taken from the left. Throws Failure when the line
// does not hold what is asked of it.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // Whether nothing but a comment is left.
  bool AtEnd();
  void ExpectEnd();
  // Up to the next blank, or between double quotes (where \n, \b, \" and \\ are understood).
  std::string Word();
  int Number();
  // Takes the next word if it is `word`.
  bool Take(std::string_view word);

 private:
  std::string Quoted();

  std::string_view rest_;
};

}  // namespace playtest
