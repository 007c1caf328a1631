#pragma once

#include <string>

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// The boosts.
namespace boost {
constexpr int kAttackPower = 4;
constexpr int kMana = 9;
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

}  // namespace cathedrion
