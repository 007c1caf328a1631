/*
 * Gives the callers of these character functions something to link against: the bodies ignore
 * their arguments and leave the game state as it was, and the two that return a value answer 0 and
 * false.
 */
#include "field/characters/companion.h"
#include "field/characters/creation.h"
#include "field/characters/drawing.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"

namespace cathedrion {

int chr_pat_get_sub(gameSystem&, int, int, int) { return 0; }

void gchr_draw_chr(gameSystem&, int, int, int, int, int, int, float, float, int, int, int) {}

bool IsDashShoesOn(gameSystem&, bool) { return false; }

void CelMoveCntSet(gameSystem&) {}

void fukidasi_ctrl(gameSystem&, int) {}

void gchr_Chara(gameSystem&, int, const CharacterRecipe&) {}

void gchr_Reset(gameSystem&, int) {}

void kotei_flo_init(gameSystem&) {}

void fairy_init(gameSystem&) {}

void sp_chr_save(gameSystem&, int, int) {}

}  // namespace cathedrion
