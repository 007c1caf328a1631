#pragma once

#include <span>
#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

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

// The secret room's entries, steps, columns and keys.
struct HimituMenuData {
  static constexpr int HIMITU_N_CARD = 0, HIMITU_N_HIHOU = 1, HIMITU_R_CARD = 2, HIMITU_R_HIHOU = 3,
                       HIMITU_ATK_UP = 4, HIMITU_INIT_HIHOU = 5, HIMITU_INIT_LV = 6,
                       HIMITU_TICKET_IDX = 7, HIMITU_TBOX = 8, HIMITU_MANA_MAX = 9,
                       HIMITU_DUNGEON_OPEN = 10, HIMITU_PACK00 = 11, HIMITU_PACK01 = 12,
                       HIMITU_PACK02 = 13, HIMITU_PACK03 = 14, HIMITU_PACK04 = 15,
                       HIMITU_QUE_HIHOU = 16, HIMITU_MAX = 17;
  static constexpr int GROUP_LIST = 0, GROUP_COUNT = 1, GROUP_OK = 2, GROUP_SUB = 3;
  static constexpr int POS_LIST = 0, POS_OPEN = 1;
  static constexpr int64_t LIST_KEY = _KEY_DIR_6 - _KEY_DIR_0, OPEN_KEY = _KEY_DIR_16 - _KEY_DIR_10,
                           OK_KEY = _KEY_DIR_20, SUB_KEY = _KEY_DIR_26,
                           COUNT_LEFT_KEY = _KEY_DIR_15, COUNT_RIGHT_KEY = _KEY_DIR_16,
                           DRAG_KEY = _KEY_DIR_24;
};

// Store a boost's value, or its bought level, and write the system save.
void SetHimituValue(gameSystem& game, int himituID, int value);
void SetHimituLv(gameSystem& game, int himituID, int value);

// Whether the player may switch its value.
bool CanHimituChangeValue(int himituID);

// The price of one level; it falls to 0 as play unlocks the same things.
int GetHimituPoint(gameSystem& game, int himituID);

// False for a pack whose gacha box is still closed.
bool GetHimituOpenFlag(gameSystem& game, int himituID);

// Whether a level is left to buy.
bool CanOpenHimitu(gameSystem& game, int himituID);

// Whether play has unlocked all that it offers.
bool IsHimituBuyEnd(gameSystem& game, int himituID);

// Its description, the text of its exchange button, and the theme of a pack.
std::span<const std::u16string_view> GetHimituDescription(int himituID);
std::u16string GetHimituBuyText(gameSystem& game, int himituID);
std::u16string GetHimituDialogText(int himituID);

// The secret room, a page of the shop hub.
void menu_himitu_init(gameSystem& game);
void menu_himitu_ctrl(gameSystem& game);
void menu_himitu_draw(gameSystem& game);
void menu_himitu_ret(gameSystem& game);

// Its rows, and their installation as the shared list.
ListData GetHimituListData();
void set_himitu_list(gameSystem& game);

// The dialog that asks how many levels to buy.
void himitu_dialog_draw(gameSystem& game);

}  // namespace cathedrion
