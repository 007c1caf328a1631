#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shell/game_system.h"
#include "support/game_fixture.h"

namespace cathedrion {

// A battle without its presentation: no model is loaded, nothing is drawn, and whatever is shown is
// over at once. Members are battlers 0 to 2 and characters 0 to 2; enemies start at kFoe.
class BattleTest : public GameTest {
 protected:
  static constexpr int kFoe = kPartySideSlots;

  struct Member {
    int hp = 50;
    int agility = 10;
    int strength = 10;
  };

  // An enemy with exactly these values, whatever the monster tables say. It only attacks.
  struct Foe {
    int hp = 30;
    int agility = 10;
    int strength = 5;
    int size = size_class::kSingle;
    int area = kNoArea;  // by default, slot 0 of the next row
    int monster = 0;
    int behaviour = 0;
    int32_t traits = 0;
    int experience = 0;
    int gold = 0;
  };

  // An ordinary square on a later floor, at normal difficulty, with every tutorial seen.
  BattleTest();

  // Sets the save variables of a party, which stands from the front row back.
  void FormParty(const std::vector<Member>& members);
  // Sets a battle up as far as its first step. The first member acts first unless another is
  // faster.
  void StartBattle(const std::vector<Member>& members, const std::vector<Foe>& foes);
  // One member against one enemy.
  void StartBattle();

  // Makes some cards the battle deck, the first on top.
  void SetDeck(const std::vector<int>& cards);
  // Puts some cards in the hand, and empties its other slots.
  void SetHand(const std::vector<int>& cards);
  // Gives the party the first relic that has an effect, and returns that effect's value.
  int GiveRelicWith(int relic_effect);
  // Gives a battler an ailment that a counter measures, as an enemy would.
  void Inflict(int battler, int kind, int amount);

  // One frame of the state machine. Keys last for that frame.
  void StepBattle();
  // Steps until something holds, and fails the test if it does not within a minute of play.
  void RunUntil(const std::function<bool()>& done);
  void RunUntil(BattleStep step);
  // Whether a party member waits for a command.
  bool AtCommand();
  // Steps until a party member waits for a command.
  void RunToCommand();
  // Uses the card in hand slot 0 at the battler in `area`, as the command step does once the member
  // has chosen it, and steps until that member may act again; `each_frame` may answer a pick on the
  // way. False, with nothing stepped, if the card may not be used there.
  bool UseFirstCard(int card, int area, const std::function<void()>& before_use = {},
                    const std::function<void(int frame)>& each_frame = {});
  // Taps a screen key and steps once.
  void Tap(int64_t key);
  // Ends the member's turn, and steps until a member waits for a command again.
  void EndTurn();
};

}  // namespace cathedrion
