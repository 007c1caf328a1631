#pragma once

#include <string>

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// The boosts.
namespace boost {
constexpr int kNormalCards = 0;
constexpr int kNormalRelics = 1;
constexpr int kRareCards = 2;
constexpr int kRareRelics = 3;
constexpr int kAttackPower = 4;
constexpr int kStartingRelics = 5;
constexpr int kStartingLevel = 6;
constexpr int kDeathTickets = 7;
constexpr int kExtraTreasure = 8;
constexpr int kMana = 9;
constexpr int kOpenLabyrinths = 10;
}  // namespace boost

// The value of a boost; 0 while it is off.
int GetHimituValue(gameSystem& game, int himituID);

// Whether a boost has been bought.
bool IsOpenHimitu(gameSystem& game, int himituID);

// The level bought of a boost.
int GetHimituLv(gameSystem& game, int himituID);

// Its highest level.
int GetHimituValueMax(gameSystem& game, int himituID);

// Its name.
std::u16string GetHimituTitleText(gameSystem& game, int himituID);

// The label of its value.
std::u16string GetHimituButtonText(gameSystem& game, int himituID);

// Draws the exchange button of a boost's row.
void himitu_open_button_draw(gameSystem& game, int himituID, const ButtonData& btnData);

// Applies what an entry of the secret room unlocks; `lv` has no effect.
void BuyHimitu(gameSystem& game, int himituID, int lv);

// Stores a boost's value.
void SetHimituValue(gameSystem& game, int himituID, int value);

// Stores its level.
void SetHimituLv(gameSystem& game, int himituID, int value);

}  // namespace cathedrion
