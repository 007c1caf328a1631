/*
 * Closes gaps in the hand, keeps queued card uses pointing at the right slots, and copies the deck
 * and hand to and from a remembered start state. A queued use names its card by hand slot, so a
 * card that slides to another slot has to take its queue entry along. The queue is the first
 * btl_keep_use_card_idx entries of a fixed table. KeepBtlStartDeckTefudaCard must have run before
 * BtlCardReset, which overwrites the battle piles with what was remembered.
 */
#include "battle/cards/piles/piles.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "battle/cards/piles/pile.h"
#include "battle/cards/use/use_queue.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kSlotWidth = 106;
constexpr float kSlideFrames = 6;

std::span<QueuedUse> QueuedUses(gameSystem& game) {
  auto& app = game.gameLibWork;
  return std::span(app.btl_keep_card_data).first(app.btl_keep_use_card_idx);
}

void SlideCard(gameSystem& game, int from, int to) {
  auto& app = game.gameLibWork;
  PileCard card = Hand(game).Take(from);
  card.flags |= card_flg::kSliding;
  Hand(game).Put(to, card);
  // The entry belongs to the card and not to the slot, so it moves along and leaves -1 behind.
  if (app.power_replace_flg)
    app.power_replace_tbl[to] = std::exchange(app.power_replace_tbl[from], -1);
  // The offset leads back to the old slot, where the slide starts: from slot 3 to slot 1 it is (3
  // - 1) * 106 = 212.
  app.btl_tefuda_card_move_x[to] = static_cast<int16_t>((from - to) * kSlotWidth);
  app.btl_tefuda_card_move_time[to] = kSlideFrames;
  BtlKeepUseCardTIdxChg(game, from, to);
}

// Leaves the glow indices: every card that arrives writes its own.
void EmptyButGlows(const Pile& pile) {
  // Copied out first, because pile.glows only views the pile's storage, which Clear resets.
  const std::vector<int16_t> glows(pile.glows.begin(), pile.glows.end());
  pile.Clear();
  std::ranges::copy(glows, pile.glows.begin());
}

CardSlots StartDeck(gameSystem& game) {
  auto& app = game.gameLibWork;
  return {std::span(app.scr_hensu).subspan(var::kStartDeck, kPileSize),
          app.start_deck_card_lv_sub,
          app.start_deck_card_cost_sub,
          app.start_deck_card_power_sub,
          app.start_deck_card_flg,
          app.start_deck_glow_idx};
}

CardSlots StartHand(gameSystem& game) {
  auto& app = game.gameLibWork;
  return {std::span(app.scr_hensu).subspan(var::kStartHand, kHandSlots),
          app.start_tefuda_card_lv_sub,
          app.start_tefuda_card_cost_sub,
          app.start_tefuda_card_power_sub,
          app.start_tefuda_card_flg,
          app.start_tefuda_glow_idx};
}

// Copies every position, held or not, so the deck's size has to be copied separately.
void CopyCards(const CardSlots& from, const CardSlots& to) {
  for (int position = 0; position < std::ssize(from.ids); ++position)
    to.Put(position, from[position]);
}

}  // namespace

void BtlTefudaMoveOver(gameSystem& game) {
  auto& app = game.gameLibWork;
  bool moved = false;
  for (const int slot : HeldSlots(game)) {
    const auto& ids = app.btl_ply_tefuda_card;
    // With cards in slots 0, 2 and 3, the card of slot 2 goes to 1 and then that of slot 3 to 2. A
    // full hand gives the number of slots, which is above any slot.
    const int gap = static_cast<int>(std::ranges::find(ids, kNoCard) - ids.begin());
    if (gap > slot) continue;
    SlideCard(game, slot, gap);
    moved = true;
  }
  if (moved) app.tefudaIdx = static_cast<int8_t>(std::max(app.tefudaIdx - 1, 0));
}

void BtlTefudaIdxReset(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int selected = app.tefudaIdx;
  if (selected == 0) return;
  const auto is_open = [&](int slot) {
    return slot >= 0 && slot < kHandSlots && app.btl_ply_tefuda_card[slot] >= 0 &&
           !IsBtlRequestedIndex(game, slot);
  };
  // In order of preference: from slot 3 it tries 3, 4 and 2, then the hand from the left. The
  // neighbour on the right can lie past the last slot, which is_open rejects before it reads the
  // table.
  const std::array preferred = {selected, selected + 1, selected - 1, 0, 1, 2, 3, 4};
  const auto found = std::ranges::find_if(preferred, is_open);
  app.tefudaIdx = static_cast<int8_t>(found == preferred.end() ? 0 : *found);
}

void BtlKeepUseCardTIdxChg(gameSystem& game, int slot, int new_slot) {
  const auto uses = QueuedUses(game);
  const auto use = std::ranges::find(uses, slot, &QueuedUse::slot);
  if (use != uses.end()) use->slot = static_cast<int16_t>(new_slot);
}

bool IsBtlRequestedIndex(gameSystem& game, int slot) {
  return std::ranges::count(QueuedUses(game), slot, &QueuedUse::slot) > 0;
}

void BtlKeepUseCardTblMoveOver(gameSystem& game) {
  const auto uses = QueuedUses(game);
  if (uses.empty()) return;
  // The last entry keeps leftover contents, which the lowered count hides from QueuedUses.
  std::shift_left(uses.begin(), uses.end(), 1);
  --game.gameLibWork.btl_keep_use_card_idx;
}

void KeepBtlStartDeckTefudaCard(gameSystem& game) {
  auto& save = game.gameLibWork.scr_hensu;
  CopyCards(Deck(game), StartDeck(game));
  save[var::kStartDeckSize] = save[var::kBattleDeckSize];
  CopyCards(Hand(game), StartHand(game));
}

void BtlCardReset(gameSystem& game) {
  auto& save = game.gameLibWork.scr_hensu;
  // Queued uses name slots of the present hand, so they are dealt with before the opening hand
  // replaces its cards.
  BtlKeepUseCardAllReturn(game, false);
  CopyCards(StartDeck(game), Deck(game));
  save[var::kBattleDeckSize] = save[var::kStartDeckSize];
  CopyCards(StartHand(game), Hand(game));
  EmptyButGlows(Graveyard(game));
  EmptyButGlows(ExilePile(game));
}

}  // namespace cathedrion
