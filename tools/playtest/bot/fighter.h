#pragma once

#include "playtest/driver.h"

namespace playtest {

// The bot in a battle, and at the defeat that may follow it.
class Fighter {
 public:
  explicit Fighter(Driver& driver) : driver_(driver) {}

  // Makes the one touch that the screen is waiting for, if there is any.
  void Act();

 private:
  // What has been tried since the party last ended a turn.
  struct Turn {
    int plays = 0;
    int aims = 0;
    bool changed_rows = false;
  };

  void Command();
  bool AimAt(int enemy);
  int BestSlot(int enemy);
  void PlayCard(int slot);
  void PickFromHand();
  void PickFromPile();
  void GiveUp();

  Driver& driver_;
  Turn turn_;
};

}  // namespace playtest
