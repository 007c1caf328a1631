#pragma once

namespace cathedrion {

struct gameSystem;

// Where `BtlCardDeckAdd` puts a card. A new card starts at the level that stickers give it.
enum class DeckPlace {
  kBottom = 0,
  kTop = 1,
  kNewAtBottom = 3,
  kNewOnTop = 4,
  kRandom = 5,
  kNewAtRandom = 6,
};

// Puts a card into the deck, unless the deck is full; the limit of cards held is the caller's. With
// `from_hand` it leaves hand slot `slot`; `keep_changes` takes that slot's lasting changes along.
// `by_card` says that the effect of `used_card` does this.
void BtlCardDeckAdd(gameSystem& game, int card, DeckPlace place, int level, int add_power,
                    bool from_hand, int slot, bool by_card, int used_card, bool keep_changes);
// Applies what happens to a card as it enters the deck; fewer things happen in a `reshuffle`.
void BtlCardDeckAddKouka(gameSystem& game, int card, int position, bool from_hand, bool by_card,
                         bool reshuffle);
// Moves a graveyard card into the deck.
void BtlBochiCardAddDeck(gameSystem& game, int position, DeckPlace place);
// Move a card of the graveyard or of the exile pile into a free hand slot.
void BtlBochiCardAddTefuda(gameSystem& game, int position, int slot, int wait);
void BtlJyogaiCardAddTefuda(gameSystem& game, int position, int slot, int wait);
// Creates a card in a free hand slot, whatever the cards held.
void DesignationCardTefudaAdd(gameSystem& game, int card, int slot, int level, int add_power,
                              int wait);
// Shows a hand card flying to the deck.
void TefudaCardMoveDeck(gameSystem& game, int slot);
// Follows the growing cards' entries as the run deck closes a gap before them.
void BtlGlowIdxShift(gameSystem& game);
// Whether a relic deals damage for the cards that a battler adds to the deck.
bool IsBtlDeckAddDamage(gameSystem& game, int battler);
// Whether a battler is an enemy that plays cards.
bool IsUseCardEnemy(gameSystem& game, int battler);
// Whether a card copies other cards.
bool IsCardCopySkill(int card);

}  // namespace cathedrion
