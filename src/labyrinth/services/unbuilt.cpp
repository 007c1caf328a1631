#include "labyrinth/services/formation.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"

namespace cathedrion {

void shop_jyokyo_card_button_draw(gameSystem&, int, const ButtonData&, const CardData&, int) {}

int GetThatPosChrIdx(gameSystem&, int) { return {}; }

int GetFormationTopChr(gameSystem&) { return {}; }

int GetFormationBackChr(gameSystem&) { return {}; }

int karma_kouka_chk(gameSystem&, int) { return {}; }

void BtlChrRunSet(gameSystem&) {}

void PartyExpAdd(gameSystem&, int) {}

}  // namespace cathedrion
