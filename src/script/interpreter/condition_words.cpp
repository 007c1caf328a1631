/*
 * Turns a condition word and up to three numbers into a pass or a fail. TestWord matches whole
 * words first, then splits the rest into a subject letter and a comparison. An empty optional
 * travels back up for a word that cannot be read, and ScrIfChk alone decides that this counts as
 * holding.
 */
#include "script/interpreter/conditions.h"

#include <optional>

#include "battle/flow/battlers/character_queries.h"
#include "data/item_tables.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Most words are a letter for what is tested, then two for the comparison.
std::optional<bool> Compare(std::u16string_view comparison, int value, int wanted) {
  if (comparison == u"EQ") return value == wanted;
  if (comparison == u"DE" || comparison == u"GE") return value >= wanted;
  if (comparison == u"SE" || comparison == u"LE") return value <= wanted;
  return std::nullopt;
}

std::optional<bool> TestVariableWord(gameSystem& game, std::u16string_view comparison, int variable,
                                     int wanted) {
  const bool unequal = comparison == u"NE";
  // Tries the comparison on dummy values first, because hen_calc_chk may draw a random number and
  // use up its bound, which an unknown word must not cause.
  if (!unequal && !Compare(comparison, 0, 0)) return std::nullopt;
  hen_calc_chk(game, variable);
  // The wanted number goes along because the party variable answers with that same number when the
  // member is present, and with -1 otherwise.
  const int value = hensu_chk_data_get(game, variable, wanted);
  return unequal ? value != wanted : Compare(comparison, value, wanted);
}

std::optional<bool> TestItemWord(gameSystem& game, std::u16string_view comparison, int group,
                                 int index, int wanted) {
  int item = GDAT::item_base_tbl[group] + index;
  if (comparison == u"EQ2" || comparison == u"DE2" || comparison == u"SE2") {
    // The words ending in 2 wrap the item number to 16 bits: 40000 becomes -25536.
    item = static_cast<int16_t>(item);
    comparison.remove_suffix(1);
  }
  return Compare(comparison, item_get(game, item, false), wanted);
}

std::optional<bool> TestWord(gameSystem& game, std::u16string_view word, int a, int b, int c) {
  if (word == u"FON") return (flg_chk_data_get(game, a) & 1) != 0;
  if (word == u"FOF" || word == u"FOFF") return (flg_chk_data_get(game, a) & 1) == 0;
  if (word == u"HBIT") return IsHenBitOn(game, a);
  if (word == u"SKLCHK") return IsSkillMaster(game, a, b);
  if (word.empty()) return std::nullopt;
  const auto comparison = word.substr(1);
  switch (word.front()) {
    case u'F': return Compare(comparison, flg_chk_data_get(game, a), b);
    case u'H': return TestVariableWord(game, comparison, a, b);
    case u'I': return TestItemWord(game, comparison, a, b, c);
    // Gold needs no index, so the wanted amount is the first number: "GDE" with 500 holds from 500
    // gold up.
    case u'G': return Compare(comparison, GetGold(game), a);
    default: return std::nullopt;
  }
}

}  // namespace

int ScrIfChk(gameSystem& game, std::u16string_view str, int dat1, int dat2, int dat3) {
  return TestWord(game, str, dat1, dat2, dat3).value_or(true) ? 0 : 1;
}

}  // namespace cathedrion
