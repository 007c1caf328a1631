#pragma once

#include <cstdint>

namespace cathedrion {

// The card lists that open over a battle, and what was picked in them.
struct CardState {
  int16_t deckWindowFadeInTime{};   // frames until an opening list takes input
  int16_t deckWindowFadeOutTime{};  // frames until a closing list is gone
  bool deck_select_flg{};           // a deck card was picked
  int32_t deck_select_idx{};        // its position
  bool bochi_select_flg{};          // a graveyard card was picked
  int32_t selectBochiCardIdx{};     // its position
  int32_t tefudaIdxKeep{};          // the hand slot that `BtlCardDraw` is about to draw
};

// The cards' fields of the game object itself.
struct CardSystemState {
  int32_t card_list_mode{};  // what the open card list shows, a `CardMenuData::LIST_MODE_`
};

}  // namespace cathedrion
