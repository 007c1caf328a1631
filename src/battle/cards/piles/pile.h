#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/cards/piles/pile_state.h"
#include "data/card_tables.h"

namespace cathedrion {

struct gameSystem;

constexpr int kNoRunDeckEntry = -1;  // the glow index of a card that the run deck does not hold

// A card with everything that travels with it.
struct PileCard {
  int id = kNoCard;
  int level = 0;
  int cost_delta = 0;
  int power_delta = 0;
  int32_t flags = 0;  // `card_flg` bits
  int glow = 0;       // a growing card's place in the run deck, `kNoRunDeckEntry` for a copy

  bool operator==(const PileCard&) const = default;
};

// A card that the battle makes: it has no place in the run deck, so its growth stays its own.
// A place left over from the slot's or the position's earlier card would make it grow that card.
PileCard MadeInBattle(int id, int level = 0);

// A view of the parallel arrays in which some cards lie.
struct CardSlots {
  std::span<int16_t> ids;
  std::span<int16_t> levels;
  std::span<int16_t> cost_deltas;
  std::span<int16_t> power_deltas;
  std::span<int32_t> flags;
  std::span<int16_t> glows;

  PileCard operator[](int position) const;
  void Put(int position, const PileCard& card) const;
  // Empties a position and returns what lay there.
  PileCard Take(int position) const;
};

// Cards without gaps from position 0, and empty positions behind them.
class Pile : public CardSlots {
 public:
  Pile(const CardSlots& slots, int16_t& count, int capacity);

  int size() const;
  bool empty() const { return size() == 0; }
  bool full() const { return size() >= capacity_; }
  // The ids of its cards.
  std::span<int16_t> cards() const { return ids.first(size()); }

  // Adds a card, moving those from `position` on back. False, and no change, when it is full.
  bool Insert(int position, const PileCard& card) const;
  bool Append(const PileCard& card) const { return Insert(size(), card); }
  // Takes a card out and closes the gap.
  PileCard Remove(int position) const;
  void Clear() const;

 private:
  int16_t* count_;
  int capacity_;
};

// The hand, in its slots.
CardSlots Hand(gameSystem& game);
// The draw pile, top card first.
Pile Deck(gameSystem& game);
// The graveyard and the exile pile, oldest card first.
Pile Graveyard(gameSystem& game);
Pile ExilePile(gameSystem& game);

// The hand slots that hold a card, in order.
std::vector<int> HeldSlots(gameSystem& game);

// How many of those slots pass a test.
template <std::predicate<int> Test>
int CountInHand(gameSystem& game, Test test) {
  return static_cast<int>(std::ranges::count_if(HeldSlots(game), test));
}

// Visits the hand, the graveyard, the deck and the exile pile, in that order.
template <typename Visit>
void ForEachBattleCard(gameSystem& game, Visit visit) {
  for (const int slot : HeldSlots(game)) visit(Hand(game), slot);
  for (const Pile& pile : {Graveyard(game), Deck(game), ExilePile(game)}) {
    for (int position = 0; position < pile.size(); ++position) visit(pile, position);
  }
}

}  // namespace cathedrion
