/*
 * Gives menu_allow_draw an empty body, so that calling it draws nothing.
 */
#include "menus/items/descriptions.h"
#include "menus/items/item_list.h"

namespace cathedrion {

void menu_allow_draw(gameSystem&, int, int, int) {}

}  // namespace cathedrion
