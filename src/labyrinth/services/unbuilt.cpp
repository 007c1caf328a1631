#include "labyrinth/services/shop.h"

namespace cathedrion {

void shop_jyokyo_card_button_draw(gameSystem&, int, const ButtonData&, const CardData&, int) {}

}  // namespace cathedrion
