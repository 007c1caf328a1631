#pragma once

#include <string_view>

#include "labyrinth/services/service_state.h"
#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Values of `selGrp` at the altar.
namespace altar_step {
constexpr int kChoosing = 0;
constexpr int kCardList = 1;
constexpr int kEffect = 2;
constexpr int kMessage = 3;
constexpr int kLeaving = 4;
}  // namespace altar_step

// Opens the altar.
void DungeonSaidanInit(gameSystem& game);

// Puts the floor's boons on its buttons.
void set_dungeon_saidan_list(gameSystem& game);

// One frame of it.
void DungeonSaidanCtrl(gameSystem& game);

// Closes its card list, or else leaves it.
void DungeonSaidanEnd(gameSystem& game);

// Shows a message over it.
void ShowAltarMessage(gameSystem& game, std::u16string_view text);

// False for the boon that removes a card while the deck is too small for that.
bool GetSaidanDeleteButtonFlag(gameSystem& game, const SaidanButtonData& button);

// Opens the list from which a card is picked to be removed.
void DungeonSaidanDeckInit(gameSystem& game);

// One frame of that list; answers a `ListData::RESULT_` code.
int DungeonSaidanDeckCtrl(gameSystem& game);

// Draws the altar's boons.
void DungeonSaidanDraw(gameSystem& game);

// The brightness of a boon's button.
int GetSaidanButtonRGB(gameSystem& game, const SaidanButtonData& button);

// Draws that button.
void saidan_button_draw(gameSystem& game, const SaidanButtonData& button,
                        const ButtonData& btnData);

// Draws the badge with its cost.
void sp_win_draw(gameSystem& game, int num, int x, int y, int rgb);

}  // namespace cathedrion
