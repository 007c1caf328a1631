/*
 * Splits a script line by shortening a view of it from the left, so the line's text must outlive
 * the Words object. Each reader goes through AtEnd first, which drops leading blanks.
 */
#include "playtest/words.h"

#include <algorithm>

#include "engine/base/text.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

bool Words::AtEnd() {
  // With only blanks left the search gives npos, which the minimum cuts to the full length.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
  return rest_.empty() || rest_.starts_with('#');
}

void Words::ExpectEnd() {
  if (!AtEnd()) throw Failure("expected the end of the line, found " + Word());
}

std::string Words::Word() {
  if (AtEnd()) throw Failure("an argument is missing");
  if (rest_.starts_with('"')) return Quoted();
  const std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
  rest_.remove_prefix(word.size());
  return word;
}

std::string Words::Quoted() {
  std::string text;
  for (size_t at = 1; at < rest_.size(); ++at) {
    char character = rest_[at];
    if (character == '"') {
      rest_.remove_prefix(at + 1);
      return text;
    }
    // Stepping past the backslash here keeps an escaped quote from closing the text.
    if (character == '\\' && ++at < rest_.size()) {
      character = rest_[at] == 'n' ? '\n' : rest_[at] == 'b' ? '\b' : rest_[at];
    }
    text += character;
  }
  throw Failure("a quote is not closed");
}

int Words::Number() {
  const std::string word = Word();
  const std::optional<int> number = engine::ParseInt(word);
  if (!number) throw Failure("expected a number, found " + word);
  return *number;
}

bool Words::Take(std::string_view word) {
  // Reads on a copy, so a different word stays in place for the next call.
  Words ahead = *this;
  if (ahead.AtEnd() || ahead.Word() != word) return false;
  *this = ahead;
  return true;
}

}  // namespace playtest
