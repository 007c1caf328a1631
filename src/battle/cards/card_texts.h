#pragma once

#include <array>
#include <span>
#include <string>

#include "battle/cards/card_data.h"

namespace cathedrion {

struct gameSystem;

// A card's name with one "＋" for each level.
std::u16string GetCardName(int card, int level);
// The two parts of its name.
std::array<std::u16string, 2> GetCardNameTable(int card);
// A description line with the power and hits filled in for a character, or for nobody (-1).
// Empty for an id without lines.
std::u16string GetBtlCardSetumei(gameSystem& game, int card, int line, int level, int character,
                                 int add_power, int slot);
// The same for a line that exists.
std::u16string GetBtlCardSetumei_sub(gameSystem& game, int card, int line, int level, int character,
                                     int add_power, int slot);
// A description line with "%D" written as the power and "%N" as the hits, in full-width digits.
// Any other "%" is copied together with the character after it, for the label drawer. A line that
// ends in "%" is cut off and shows nothing.
std::u16string FillCardValues(std::u16string_view line, int power, int hits);
// The description lines, followed at once by a line of rarity, cost and power.
std::array<std::u16string, 5> GetCardDescription(gameSystem& game, const CardData& data);
// The three parts of that line; each is empty for a card that has no such value.
std::u16string GetCardRankText(const CardData& data);
std::u16string GetCardCostText(const CardData& data);
std::u16string GetCardPowText(gameSystem& game, const CardData& data);
// "レア度：" with the letters of a `rarity`.
std::u16string RarityText(int rank);
// Draws lines that may hold labels, one below the other.
void drawStringListLabel(gameSystem& game, std::span<const std::u16string> lines, int x, int y,
                         int line_pitch);

}  // namespace cathedrion
