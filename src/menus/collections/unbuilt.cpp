#include "menus/collections/cards.h"
#include "menus/collections/event_items.h"
#include "menus/collections/hub.h"
#include "menus/collections/monsters.h"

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

}  // namespace cathedrion
