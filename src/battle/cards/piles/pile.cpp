/*
 * Reads and moves whole cards although each pile lies in parallel arrays. Hand, Deck, Graveyard
 * and ExilePile build a fresh view on each call; a view owns nothing, so even its const methods
 * change the battle state at once. Pile adds a count and keeps its cards free of gaps, while the
 * hand is bare slots that may be empty anywhere.
 */
#include "battle/cards/piles/pile.h"

#include <algorithm>

#include "shell/game_system.h"

namespace cathedrion {

PileState::PileState() {
  // HeldSlots takes an id of 0 for a card, so zeroed slots would look like a full hand.
  btl_ply_tefuda_card.fill(kNoCard);
  btl_ply_bochi_card.fill(kNoCard);
  btl_ply_jyogai_card.fill(kNoCard);
}

PileCard MadeInBattle(int id, int level) {
  // The glow has to be named, since PileCard's default of 0 is a place in the run deck.
  return {.id = id, .level = level, .glow = kNoRunDeckEntry};
}

PileCard CardSlots::operator[](int position) const {
  return {ids[position],          levels[position], cost_deltas[position],
          power_deltas[position], flags[position],  glows[position]};
}

void CardSlots::Put(int position, const PileCard& card) const {
  // All fields but the flags are narrowed to 16 bits, so their values must fit.
  ids[position] = static_cast<int16_t>(card.id);
  levels[position] = static_cast<int16_t>(card.level);
  cost_deltas[position] = static_cast<int16_t>(card.cost_delta);
  power_deltas[position] = static_cast<int16_t>(card.power_delta);
  flags[position] = card.flags;
  glows[position] = static_cast<int16_t>(card.glow);
}

PileCard CardSlots::Take(int position) const {
  const PileCard card = (*this)[position];
  // Resets each field, so nothing of the old card stays behind. Unlike Remove, this leaves a gap.
  Put(position, {});
  return card;
}

Pile::Pile(const CardSlots& slots, int16_t& count, int capacity)
    : CardSlots(slots), count_(&count), capacity_(capacity) {}

// The deck's count comes from the save.
int Pile::size() const { return std::clamp<int>(*count_, 0, capacity_); }

bool Pile::Insert(int position, const PileCard& card) const {
  if (full()) return false;
  const int count = size();
  // Runs from the back so that no card is overwritten before it is copied. With three cards and
  // position 1, 2 goes to 3, then 1 to 2. A position beyond the count would leave a gap.
  for (int later = count; later > position; --later) Put(later, (*this)[later - 1]);
  Put(position, card);
  *count_ = static_cast<int16_t>(count + 1);
  return true;
}

PileCard Pile::Remove(int position) const {
  const int last = size() - 1;
  // In an empty pile last is -1, so each position ends here with an empty card and no change.
  if (position < 0 || position > last) return {};
  const PileCard card = (*this)[position];
  // With four cards and position 1, 2 goes to 1 and 3 to 2; then 3 is emptied and the count
  // becomes 3.
  for (int later = position; later < last; ++later) Put(later, (*this)[later + 1]);
  Put(last, {});
  *count_ = static_cast<int16_t>(last);
  return card;
}

void Pile::Clear() const {
  // Covers the whole array, not just the counted cards, so leftovers behind the count go too.
  for (int position = 0; position < std::ssize(ids); ++position) Put(position, {});
  *count_ = 0;
}

CardSlots Hand(gameSystem& game) {
  auto& app = game.gameLibWork;
  return {app.btl_ply_tefuda_card,
          app.btl_ply_tefuda_card_lv_sub,
          app.btl_ply_tefuda_card_cost_sub,
          app.btl_ply_tefuda_card_power_sub,
          app.tefuda_card_flg,
          app.tefuda_glow_deck_idx};
}

Pile Deck(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Each field of the deck is a run of kPileSize save variables, and writing through the view
  // changes them directly.
  const auto saved = [&](int first) { return std::span(app.scr_hensu).subspan(first, kPileSize); };
  return {
      {saved(var::kBattleDeck), saved(var::kBattleDeckLevels), saved(var::kBattleDeckCostChanges),
       saved(var::kBattleDeckPowerChanges), app.btl_deck_card_flg, saved(var::kBattleDeckGlow)},
      app.scr_hensu[var::kBattleDeckSize],
      kPileSize};
}

Pile Graveyard(gameSystem& game) {
  auto& app = game.gameLibWork;
  return {{app.btl_ply_bochi_card, app.btl_ply_bochi_card_lv_sub, app.btl_ply_bochi_card_cost_sub,
           app.btl_ply_bochi_card_power_sub, app.btl_bochi_card_flg, app.bochi_glow_deck_idx},
          app.btl_ply_bochi_num,
          kPileSize};
}

// The last position of the exile pile always stays empty.
Pile ExilePile(gameSystem& game) {
  auto& app = game.gameLibWork;
  return {
      {app.btl_ply_jyogai_card, app.btl_ply_jyogai_card_lv_sub, app.btl_ply_jyogai_card_cost_sub,
       app.btl_ply_jyogai_card_power_sub, app.btl_jyogai_card_flg, app.jyogai_glow_deck_idx},
      app.btl_ply_jyogai_num,
      kExileSize - 1};
}

std::vector<int> HeldSlots(gameSystem& game) {
  std::vector<int> slots;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    // A locked slot holds -99 and is skipped as well. The result is a copy, so later changes to
    // the hand do not alter it.
    if (game.gameLibWork.btl_ply_tefuda_card[slot] >= 0) slots.push_back(slot);
  }
  return slots;
}

}  // namespace cathedrion
