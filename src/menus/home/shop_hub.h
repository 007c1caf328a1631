#pragma once

#include <span>
#include <string_view>

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// The hub of the gacha, the secret room and the roulette: one stacked screen of many pages.

// The pages (`selKakin`).
namespace hub_page {
constexpr int kTop = 0;
constexpr int kItemShop = 1;
constexpr int kSecretRoom = 2;
constexpr int kGacha = 3;
constexpr int kGachaResult = 4;
constexpr int kGachaHelp = 5;
constexpr int kGachaBox = 6;
constexpr int kRoulette = 7;
constexpr int kSave = 8;
constexpr int kIntroduction = 9;
}  // namespace hub_page

// The buttons of the top page (`selPos`): columns of two, of which the gacha fills the first.
struct KakinMenuData {
  static constexpr int POS_GATYA = 0, POS_HIMITU = 2, POS_ROULETTE = 3, POS_SETUMEI = 8;
};

// Open the hub.
void menu_kakin_init(gameSystem& game);
void menu_kakin_save_init(gameSystem& game);

// One frame of the page that is up, which handles the back key itself; and its drawing.
void menu_kakin_ctrl(gameSystem& game);
void menu_kakin_draw(gameSystem& game);

// Leaves the page that is up.
void menu_kakin_ret(gameSystem& game);

// Leaves the item shop, whoever opened it.
void menu_shop_ret(gameSystem& game);

// The top page; under a `dialog` its buttons have no keys.
void kakin_top_init(gameSystem& game);
void kakin_top_ctrl(gameSystem& game);
void kakin_top_draw(gameSystem& game);
void kakin_top_menu_draw(gameSystem& game, bool dialog);
void kakin_button_draw(gameSystem& game, int idx, const ButtonData& btnData);

// What a button leads to.
std::span<const std::u16string_view> GetKakinTopDescription(int idx);

// Whether the story has yet to open the gacha.
bool GetLockGatyaFlag(gameSystem& game);

// Whether the coins would pay for ten draws.
bool IsAllowedToCoin10RenGatya(gameSystem& game);

// The hub's autosave, which writes the premium record too; `bdraw` dims the screen meanwhile.
void requestSaveKakinShop(gameSystem& game, bool bdraw);

// Reset the shared selection for the top page, for one of its steps, and for the exchange.
void returnKakinTopMenu(gameSystem& game);
void changePhaseKakinShop(gameSystem& game, int pha);
void changePhaseItemShop(gameSystem& game);

// The hub shows no advertisement, and has no attendant to free.
constexpr bool isActiveKoukoku() { return false; }
inline void freeSaveChar() {}

}  // namespace cathedrion
