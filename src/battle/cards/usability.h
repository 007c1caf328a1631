#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// What the player is told of a card that is refused.
constexpr std::u16string_view kCardUnusable = u"このカードは現在使用できません";

// How much `IsBtlSkillUseOK` asks.
enum class UseCheck {
  kConditions = 0,   // only the card's own conditions
  kFull = 1,         // also that there is an ally to aim at, and enough mana
  kWithoutMana = 2,  // the same but for the mana
};

// Whether a battler may use a card now on an area. `slot` is kNoSlot outside the hand;
// `after_queue` leaves out the cards and the mana of the uses already queued.
bool IsBtlSkillUseOK(gameSystem& game, int battler, int card, UseCheck check, int slot, int area,
                     bool after_queue);
// Whether a hand card may be chosen in the pick that is open.
bool SelectCardChk(gameSystem& game, int card, int slot);
// Whether any hand card may.
bool HasSelectableCard(gameSystem& game);

}  // namespace cathedrion
