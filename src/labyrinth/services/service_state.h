#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

struct ServiceState {
  std::array<int32_t, 9> shopCardData{};
  std::array<int16_t, 9> karma_list{};
  std::array<int16_t, 9> karma_chk_list{};
  bool kajiKyokaFlg = false;          // the blacksmith has upgraded a card
  int32_t shopCardBuyCnt = 0;         // cards bought in this shop
  int8_t shopJyokyoPha = 0;           // step of a card's removal
  int32_t shopJyokyoIdx = 0;          // the row being removed
  bool shopDeleteFlg = false;         // a card has been removed in this shop
  int8_t DeckCardJyokyoFadeTime = 0;  // frames left of its fade, from 30
};

}  // namespace cathedrion
