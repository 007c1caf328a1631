#pragma once

#include <gmock/gmock.h>

#include <span>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "support/battle_fixture.h"

namespace cathedrion {

// Cards that the tests rely on.
constexpr int kSlash = card_id::kLightSlash;  // cost 1, power 8
constexpr int kSpear = card_id::kDoubleSpear;
constexpr int kPowerUp = 3;      // supports its user
constexpr int kSweep = 7;        // cost 2
constexpr int kAllMana = 29;     // exiles itself
constexpr int kDig = 44;         // picks from the graveyard; one cheaper at level 1
constexpr int kChainThrow = 96;  // discards a chain card

// A member with 3 mana who waits for a command, with empty piles.
class CardTest : public BattleTest {
 protected:
  CardTest() {
    StartBattle({{}}, {{.hp = 9999}});
    RunToCommand();
    SetHand({});
    Deck(game).Clear();
    Graveyard(game).Clear();
    app.btl_ply_mana[0] = 3;
  }

  void Bury(const std::vector<int>& cards) {
    for (const int card : cards) Graveyard(game).Append({card});
  }

  static std::vector<int> Ids(std::span<const int16_t> ids) { return {ids.begin(), ids.end()}; }
  std::vector<int> HandIds() { return Ids(Hand(game).ids); }
  const std::u16string& Message() const { return app.btl_msg_log_tbl[0]; }
};

}  // namespace cathedrion
