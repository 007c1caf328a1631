#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include "platform/input/key_ids.h"
#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Refreshes the stored share of the relics collected.
void UpdateHihouCollectionRate(gameSystem& game);

// Refreshes the stored share of the event choices taken.
void UpdateDEventCollectionRate(gameSystem& game);
// The number of choices of a labyrinth event.
int GetDungeonEventLength(int eventID);
// Whether one of them has ever been taken; never in a story scene.
bool IsDEventSelectSaved(gameSystem& game, int eventID, int selectIdx);

// The hub's grid, and the numbers of the eight collections.
struct CollectionMenuData {
  static constexpr int X_MAX = 4, Y_MAX = 2, DISP_MAX = 8;
  static constexpr int64_t LIST_KEY = _KEY_DIR_8 - _KEY_DIR_0;
  static constexpr int LIST_KEY_OFFSET = 0;
  static constexpr int POS_SATAN = 0, POS_ITEM = 1, POS_CARD = 2, POS_HIHOU = 3, POS_STICKER = 4,
                       POS_EVENT = 5, POS_DUNGEON = 6, POS_ENEMY = 7;
};

// One frame of the hub, its drawing, and its return to the home menu.
void menu_collection_ctrl(gameSystem& game);
void menu_collection_draw(gameSystem& game);
void menu_collection_ret(gameSystem& game);
// The button of a collection, and what stands on it.
void collection_button_draw(gameSystem& game, int idx, const ButtonData& btnData);
int GetCollectionButtonIcon(int idx);
std::u16string_view GetCollectionButtonName(int idx);
std::u16string GetCollectionRateText(gameSystem& game, int idx);
// Recomputes the stored rate of the monsters.
void UpdateEnemyCollectionRate(gameSystem& game);
// Recomputes all five stored rates.
void UpdateCollectionRate(gameSystem& game);

// Opens the hub of the collections.
void menu_collection_init(gameSystem& game);
// How complete one of the eight collections is, in percent.
int GetCollectionRate(gameSystem& game, int idx);
// Recomputes the stored rate of the cards.
void UpdateCardCollectionRate(gameSystem& game);
// Likewise of the stickers.
void UpdateStickerCollectionRate(gameSystem& game);

}  // namespace cathedrion
