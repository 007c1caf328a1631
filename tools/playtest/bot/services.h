#pragma once

#include "playtest/driver.h"

// The bot at chests and service squares. Each call makes the one touch that the screen is waiting
// for, if there is any.
namespace playtest {

void PickReward(Driver& driver);
void VisitShop(Driver& driver);
void VisitBlacksmith(Driver& driver);
void VisitAltar(Driver& driver);
void VisitCamp(Driver& driver);
// The list of cards or relics of which an event takes some.
void GiveUpBelongings(Driver& driver);

}  // namespace playtest
