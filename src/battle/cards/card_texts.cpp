/*
 * Turns a card id or a CardData record into the text shown for it. A description line goes from
 * the string table through GetBtlCardSetumei, which checks its range, to FillCardValues, which
 * writes in a power from GetBtlCardPower and the hits from GetBtlCardDamCount. GetCardDescription
 * takes that path with no character and no slot, then adds a line whose cost and power start from
 * the record's own numbers. Nothing is kept here between calls; the game object supplies the
 * battle state and the mode of the open list.
 */
#include "battle/cards/card_texts.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile_state.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"
#include "menus/collections/cards.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

constexpr char16_t kLevelMark = u'＋';

// The lines of all cards lie in one flat table, so `line` needs its own bound: a line number that
// is too large could still be a valid index, but into the next card's text.
bool HasTextLine(int card, int line) {
  return card >= 0 && line >= 0 && line < ISTR::kCardTextLines &&
         card * ISTR::kCardTextLines + line < std::ssize(ISTR::skill_setumei_tbl);
}

}  // namespace

// A negative level must become 0 first, because as a string length it would turn into a huge
// unsigned number.
std::u16string GetCardName(int card, int level) {
  const auto parts = GetCardNameTable(card);
  return parts[0] + parts[1] + std::u16string(std::max(level, 0), kLevelMark);
}

std::array<std::u16string, 2> GetCardNameTable(int card) {
  const int first = card * ISTR::kCardNameParts;
  if (card < 0 || first + 1 >= std::ssize(ISTR::skill_name_tbl)) return {};
  return {ToText(ISTR::skill_name_tbl[first]), ToText(ISTR::skill_name_tbl[first + 1])};
}

std::u16string GetBtlCardSetumei(gameSystem& game, int card, int line, int level, int character,
                                 int add_power, int slot) {
  if (!HasTextLine(card, line)) return {};
  return GetBtlCardSetumei_sub(game, card, line, level, character, add_power, slot);
}

std::u16string GetBtlCardSetumei_sub(gameSystem& game, int card, int line, int level, int character,
                                     int add_power, int slot) {
  if (card == kNoCard) return {};
  const Text written = ISTR::skill_setumei_tbl[card * ISTR::kCardTextLines + line];
  // The power is worked out only for a line that shows it. Otherwise the 0 is just a filler that
  // FillCardValues has no place to write.
  const int power =
      written.find(u"%D") == Text::npos
          ? 0
          : GetBtlCardPower(game, character, card, level, slot, GetCardTargetIdx(game)) + add_power;
  return FillCardValues(written, power, GetBtlCardDamCount(card, level));
}

std::u16string FillCardValues(std::u16string_view line, int power, int hits) {
  std::u16string text;
  if (line.ends_with(u'%')) return text;
  // With power 12 and 3 hits, "%D/%N" gives 12/3 in the digits of get_str_large_num. "%%D" stays
  // as it is: "%%" is taken as one pair, and the "D" left over is plain text.
  while (!line.empty()) {
    if (line.front() != u'%') {
      text += line.front();
      line.remove_prefix(1);
      continue;
    }
    // A code is "%" and the one character after it, which the line always has.
    if (line[1] == u'D') {
      text += get_str_large_num(power, 1);
    } else if (line[1] == u'N') {
      text += get_str_large_num(hits, 1);
    } else {
      text += line.substr(0, 2);
    }
    line.remove_prefix(2);
  }
  return text;
}

std::array<std::u16string, 5> GetCardDescription(gameSystem& game, const CardData& data) {
  // The value line goes into the first empty entry: after two lines of text that is index 2. An
  // empty line between two others would be filled instead, and at least one of the five must be
  // empty.
  std::array<std::u16string, 5> lines;
  for (int line = 0; line < ISTR::kCardTextLines; ++line) {
    lines[line] =
        GetBtlCardSetumei(game, data.cardID, line, data.lv, kNoCharacter, data.addPower, kNoSlot);
  }
  *std::ranges::find(lines, std::u16string()) = StringUtils::Format(
      u"{0}　{1}{2}", GetCardRankText(data), GetCardCostText(data), GetCardPowText(game, data));
  return lines;
}

std::u16string GetCardRankText(const CardData& data) {
  return IsCard(data.cardID) ? RarityText(GetCardRank(data.cardID)) : u"";
}

std::u16string GetCardCostText(const CardData& data) {
  if (!IsCard(data.cardID) || IsSheepCard(data.cardID)) return {};
  const bool all_mana = RowOf(data.cardID).effect_a == effect::kCostsAllMana;
  return StringUtils::Format(u"{0}：{1}　", u"コスト", all_mana ? u"X" : ToText(data.cost));
}

std::u16string GetCardPowText(gameSystem& game, const CardData& data) {
  const int card = data.cardID;
  if (!IsCard(card) || IsSupportTypeSkill(card) || RowOf(card).kind == card_kind::kHindrance) {
    return {};
  }
  // In these two list modes the record's power is taken to hold the boost already, so adding it
  // would count it twice.
  const bool boosted = game.card_list_mode == CardMenuData::LIST_MODE_ZUKAN ||
                       game.card_list_mode == CardMenuData::LIST_MODE_LVMAX;
  return StringUtils::Format(u"{0}：{1}", u"威力",
                             data.power + (boosted ? 0 : AttackBoost(game, card)));
}

std::u16string RarityText(int rank) {
  // The table is read one entry further on, so a rank of -1 is valid and reads entry 0.
  return StringUtils::Format(u"レア度：{0}", GDAT::rank_tbl[rank + 1]);
}

void drawStringListLabel(gameSystem& game, std::span<const std::u16string> lines, int x, int y,
                         int line_pitch) {
  for (const auto& line : lines) {
    drawStringLabel(game, line, x, y);
    y += line_pitch;
  }
}

}  // namespace cathedrion
