/*
 * Answers calls with fixed results: the functions that return nothing leave the game as it is, and
 * the getters ignore their arguments and give zero, false or empty text, apart from a shop item
 * colour of 100.
 */
#include "economy/achievement_screen.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/daily_bonus.h"
#include "economy/item_shop.h"
#include "economy/roulette.h"
#include "economy/secret_room.h"

namespace cathedrion {

void jisseki_button_draw(gameSystem&, int, bool, const ButtonData&) {}

void reward_button_draw(gameSystem&, int, const ButtonData&) {}

int GetHimituValue(gameSystem&, int) { return 0; }

bool IsOpenHimitu(gameSystem&, int) { return false; }

int GetHimituLv(gameSystem&, int) { return 0; }

// The maximum equals the value, both 0, so a caller that divides one by the other to fill a bar
// must test for zero first.
int GetHimituValueMax(gameSystem&, int) { return 0; }

std::u16string GetHimituTitleText(gameSystem&, int) { return {}; }

std::u16string GetHimituButtonText(gameSystem&, int) { return {}; }

void himitu_open_button_draw(gameSystem&, int, const ButtonData&) {}

int GetShopItemColor(gameSystem&, int) { return 100; }

void menu_shop_ctrl(gameSystem&) {}

void menu_shop_draw(gameSystem&) {}

void Update_Counter(gameSystem&, int, int) {}

void trophy_data_chk(gameSystem&, int) {}

void PanelMissionCounterSet(gameSystem&, int, int) {}

void BuyHimitu(gameSystem&, int, int) {}

void RouletteDatInit(gameSystem&) {}

void reward_daily_bonus_chk(gameSystem&) {}

void menu_shop_init(gameSystem&, int) {}

void PanelMissionCounterAdd(gameSystem&, int, int) {}

void kakin_point_update(gameSystem&) {}

// Keeps nothing, so GetHimituValue still gives 0 after it.
void SetHimituValue(gameSystem&, int, int) {}

void SetHimituLv(gameSystem&, int, int) {}

void HosuuCountAdd(gameSystem&) {}

}  // namespace cathedrion
