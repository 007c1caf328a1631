/*
 * Puts the party's present names into texts, looks up names and epithets, and judges whether a
 * typed name may be used. Table texts go through `get_pname_chg`, which builds its result in the
 * shared `fStr3` and returns a copy.
 */
#include "script/messages/names.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "data/name_texts.h"
#include "data/shell_script_tables.h"
#include "script/messages/message_text.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/text_entry.h"

namespace cathedrion {

std::u16string get_pname_chg(gameSystem& game, std::u16string_view name) {
  const auto& names = game.gameLibWork.ply_name_tbl;
  // A text that lies in `fStr3` itself is copied first, since clearing the buffer would destroy
  // it.
  const std::u16string own = IsViewOf(name, game.fStr3) ? std::u16string(name) : std::u16string();
  if (!own.empty()) name = own;
  std::u16string& text = game.fStr3;
  text.clear();
  for (int at = 0; at < std::ssize(name); ++at) {
    if (name[at] == u'%' && CharacterAt(name, at + 1) == u'P') {
      // Moves to the digit, and the loop then steps past it: "%P3x" gives name 3, then "x". A
      // number without a name leaves "%".
      at += 2;
      const int member = FixedDigits(name, at, 1);
      text += member >= 0 && member < std::ssize(names) ? names[member] : u"%";
    } else if (name[at] != u'%' || at + 1 < std::ssize(name)) {
      text += name[at];
    }
  }
  return text;
}

std::u16string get_quest_setumei_chg(gameSystem& game, std::u16string_view name) {
  return get_pname_chg(game, name);
}

std::u16string get_chr_name(gameSystem& game, int character) {
  if (character < 0 || character >= std::ssize(GDAT::chr_name_tbl)) return {};
  if (character < kNamedMembers) return game.gameLibWork.ply_name_tbl[character];
  return get_pname_chg(game, GDAT::chr_name_tbl[character]);
}

std::u16string get_chr_name_area(gameSystem& game, int area) {
  const int battler = BtlAreaChrGet(game, area);
  return battler < 0 ? std::u16string() : BtlChrNameGet(game, battler);
}

int shougouIdxGet(gameSystem& game, int chr) {
  if (chr < 0 || chr >= std::ssize(GDAT::shougouNameJyoukenTbl)) return 0;
  int earned = 0;
  for (const auto& gate : GDAT::shougouNameJyoukenTbl[chr]) {
    // Conditions count in order up to the first failure: results met, met, unmet, met give 2.
    if (game.gameLibWork.scr_hensu[gate.variable] < gate.minimum) break;
    ++earned;
  }
  return earned;
}

bool CheckString(gameSystem& game, std::u16string_view str) {
  if (TextInput::IsInstanceCreate(game)) TextInput::CheckString(game, str);
  const auto contained = [&](std::u16string_view part) { return str.find(part) != str.npos; };
  // One forbidden part anywhere rejects the name, and an empty text counts as only spaces.
  return std::ranges::none_of(checkName, contained) && !IsOnlySpace(str);
}

bool IsOnlySpace(std::u16string_view str) { return str.find_first_not_of(u" 　") == str.npos; }

}  // namespace cathedrion
