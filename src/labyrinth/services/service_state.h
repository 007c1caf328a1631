#pragma once

#include <array>
#include <cstdint>

#include <vector>

#include "battle/cards/card_data.h"

namespace cathedrion {

struct ServiceState {
  std::array<int32_t, 9> shopCardData{};
  std::array<int16_t, 9> karma_list{};
  std::array<int16_t, 9> karma_chk_list{};
  bool kajiKyokaFlg = false;                // the blacksmith has upgraded a card
  int32_t shopCardBuyCnt = 0;               // cards bought in this shop
  int8_t shopJyokyoPha = 0;                 // step of a card's removal
  int32_t shopJyokyoIdx = 0;                // the row being removed
  bool shopDeleteFlg = false;               // a card has been removed in this shop
  int8_t DeckCardJyokyoFadeTime = 0;        // frames left of its fade, from 30
  int32_t selectGrp = 0;                    // the theme screen's group of controls
  int32_t selectPos = 0;                    // its cursor
  int32_t selectPha = 0;                    // its step
  bool IsDeckSelectOK = false;              // it came before the karma screen
  int16_t karmaWindowFadeOutTime = 0;       // frames left of the karma screen's fade
  int16_t deckSelectWindowFadeOutTime = 0;  // and of the theme screen's
  int16_t tairetuChgIdx = -1;               // the member picked up on the formation screen
  bool isTairetuChgClose = false;           // that screen is closing
  bool isChrRunSet = false;                 // the party has just set off for a square
};

// The services' fields of the game object itself.
struct ServiceSystemState {
  std::vector<CardData> saidan_efe_card_tbl;  // the cards that a boon or a relic has changed
  int32_t saidan_efe_card_idx = -1;           // the last of them that is still to be shown
  int32_t saidan_efeID = 0;                   // the effect shown with each
  int32_t saidan_kakin_point_add_num = 0;  // premium currency that is paid when the square is left
};

}  // namespace cathedrion
