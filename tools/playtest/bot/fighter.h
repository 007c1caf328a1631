#pragma once

#include <random>

#include "playtest/driver.h"

namespace playtest {

// The bot in a battle, and at the defeat that may follow it.
class Fighter {
 public:
  // With `random_cards` it plays any card that may be played, at any enemy, drawing its choices
  // from `seed`: the measure of what its judgement is worth.
  Fighter(Driver& driver, bool random_cards, uint32_t seed)
      : driver_(driver), random_cards_(random_cards), random_(seed) {}

  // Makes the one touch that the screen is waiting for, if there is any.
  void Act();

 private:
  // What has been tried since the party last ended a turn.
  struct Turn {
    int plays = 0;
    int aims = 0;
    bool changed_rows = false;
    int random_enemy = -1;
  };

  void Command();
  bool AimAt(int enemy);
  int BestSlot(int enemy);
  int ChosenEnemy();
  double RandomWorth() { return std::uniform_real_distribution(1.0, 2.0)(random_); }
  void PlayCard(int slot);
  void PickFromHand();
  void PickFromPile();
  void GiveUp();

  Driver& driver_;
  const bool random_cards_;
  std::mt19937 random_;
  Turn turn_;
};

}  // namespace playtest
