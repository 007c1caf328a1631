/*
 * Defines functions of the labyrinth's service screens with bodies that do nothing, so that code
 * calling them links without the screens' logic. They read and change no game state, and those
 * with a result return the zero value of its type. Signatures must match the declarations in the
 * headers above; a changed parameter type would define a separate overload and leave the declared
 * function without a body.
 */
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/formation.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "labyrinth/services/theme_choice.h"

namespace cathedrion {

void shop_jyokyo_card_button_draw(gameSystem&, int, const ButtonData&, const CardData&, int) {}

// Empty braces value-initialise the result, which gives 0 for int, here and in the functions
// below.
int GetThatPosChrIdx(gameSystem&, int) { return {}; }

int GetFormationTopChr(gameSystem&) { return {}; }

int GetFormationBackChr(gameSystem&) { return {}; }

int karma_kouka_chk(gameSystem&, int) { return {}; }

void BtlChrRunSet(gameSystem&) {}

void PartyExpAdd(gameSystem&, int) {}

void set_saidan_random(gameSystem&) {}

void DungeonSaidanInit(gameSystem&) {}

void DungeonSaidanCtrl(gameSystem&) {}

void DungeonSaidanDraw(gameSystem&) {}

void DungeonSaidanEnd(gameSystem&) {}

void DungeonSaidanDeckInit(gameSystem&) {}

int DungeonSaidanDeckCtrl(gameSystem&) { return {}; }

void PartyLvAdd(gameSystem&, int, int) {}

void ChrStatusMotionChk(gameSystem&, int) {}

void DungeonKajiyaInit(gameSystem&) {}

void DungeonKajiyaCtrl(gameSystem&) {}

void DungeonKajiyaDraw(gameSystem&) {}

void DungeonKajiyaEnd(gameSystem&) {}

void KajiyaListSet(gameSystem&) {}

void HihouRanCardUpGrade(gameSystem&, int) {}

int GetKyoukaChangeSkillNo(gameSystem&, int, int, int) { return {}; }

// For bool the same braces give false.
bool IsDungeonDialogFlag(gameSystem&) { return {}; }

void DungeonShopCardSet(gameSystem&) {}

void DungeonShopInit(gameSystem&) {}

void DungeonShopCtrl(gameSystem&) {}

void DungeonShopDraw(gameSystem&) {}

void DungeonShopEnd(gameSystem&) {}

void ResetRestScreen(gameSystem&) {}

void DungeonKyuukeiCtrl(gameSystem&) {}

void DungeonKyuukeiDraw(gameSystem&) {}

void PartySpAdd(gameSystem&, int) {}

void ChrHpDraw(gameSystem&, int, int, int, int) {}

void DungeonTairetuChgInit(gameSystem&) {}

void DungeonTairetuChgCtrl(gameSystem&) {}

void DungeonTairetuChgDraw(gameSystem&) {}

// theme_choice.cpp has full bodies for this function and the four after it. A program may define
// each of them once, so a link takes one of the two files. With these bodies dungeonPha is left as
// it was.
void DungeonDeckSelectInit(gameSystem&) {}

void DungeonDeckSelectCtrl(gameSystem&) {}

void DungeonDeckSelectDraw(gameSystem&) {}

void DungeonDeckSelectEnd(gameSystem&) {}

void DungeonDeckSelectChgRet(gameSystem&) {}

void DungeonKarmaInit(gameSystem&) {}

void DungeonKarmaCtrl(gameSystem&) {}

void DungeonKarmaDraw(gameSystem&) {}

void DungeonKarmaEnd(gameSystem&) {}

void DungeonKarmaChgRet(gameSystem&) {}

void karma_reset(gameSystem&) {}

int GetDungeonKarmaLv(gameSystem&, int) { return {}; }

int GetKarmaTotalValue(gameSystem&, int) { return {}; }

void EmyHpDraw(gameSystem&, int, int, int, int) {}

}  // namespace cathedrion
