/*
 * Answers for a group of collection functions without doing their work: drawing and updating leave
 * the game as it is, and queries give zero or an empty value. The two openers are the exception,
 * as they switch the menu layer to the home menu.
 */
#include "menus/collections/cards.h"
#include "menus/collections/event_items.h"
#include "menus/collections/events.h"
#include "menus/collections/hub.h"
#include "menus/collections/monsters.h"
#include "menus/collections/status.h"
#include "menus/collections/stickers.h"
#include "menus/menu_layers.h"
#include "shell/game_system.h"

namespace cathedrion {

ItemData GetEventItemData(gameSystem&, const ListData&, int) { return {}; }

int item_button_draw(gameSystem&, const ItemData&, const ButtonData&) { return 0; }

int item_button_draw(gameSystem&, int, std::u16string_view, const ButtonData&) { return 0; }

int GetZukanIcon(gameSystem&, int) { return 0; }

std::u16string GetZukanName(gameSystem&, int) { return {}; }

int GetZukanLabelIcon(int) { return 0; }

std::u16string GetZukanLabelName(gameSystem&, const ListData&, int) { return {}; }

int zukan_button_draw(gameSystem&, int, std::u16string_view, bool, const ButtonData&) { return 0; }

int zukan_label_button_draw(gameSystem&, int, std::u16string_view, const ButtonData&) { return 0; }

void mon_zukan_set(gameSystem&, int) {}

void menu_card_collection_ctrl(gameSystem&) {}

void UpdateHihouCollectionRate(gameSystem&) {}

void UpdateDEventCollectionRate(gameSystem&) {}

void menu_card_collection_draw(gameSystem&, int, bool) {}

void set_card_collection_list(gameSystem&, int) {}

TabData GetCardCollectionTabData(gameSystem&) { return {}; }
// Assigns the flags instead of adding to them, so every other layer bit is dropped, the one for
// stacked screens included, and no screen is pushed.
void menu_collection_init(gameSystem& game) { game.gameLibWork.mnuFlg = layer::kHomeMenu; }

int GetCollectionRate(gameSystem&, int) { return {}; }

void UpdateCardCollectionRate(gameSystem&) {}

void UpdateStickerCollectionRate(gameSystem&) {}

// Ignores the formation place and falls back to the home menu in the same way.
void menu_stat_init(gameSystem& game, int) { game.gameLibWork.mnuFlg = layer::kHomeMenu; }

std::u16string GetStickerName(gameSystem&, int) { return {}; }

// The vector has no elements, so a caller must check its size before reading a first line.
std::vector<std::u16string> GetStickerDescription(gameSystem&, int) { return {}; }

std::u16string GetEventName(gameSystem&, int) { return {}; }

}  // namespace cathedrion
