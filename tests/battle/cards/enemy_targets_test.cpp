/*
 * Checks how a card finds its enemy: by area, at random, or through the player's choice with keys
 * and taps. The tests change hit points, flags and input in the shared battle state and then ask
 * the targeting functions for a battler index, a place or a new selection state. For the random
 * pick the fixture holds a model of the expected rolls, which has to run before the real call and
 * from the same seed.
 */
#include <array>

#include "battle/cards/card_model.h"
#include "battle/cards/use/targeting.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/status_bits.h"
#include "card_fixture.h"
#include "data/card_tables.h"
#include "platform/input/keys.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

class EnemyTargetsTest : public CardTest {
 protected:
  EnemyTargetsTest() {
    // The areas 9, 7, 8 run against the order of the battlers, so a pick by area and a pick by
    // index give different enemies.
    StartBattle({{}}, {{.hp = 50, .area = 9}, {.hp = 50, .area = 7}, {.hp = 50, .area = 8}});
    RunToCommand();
  }
  // The battler that the random pick should give, and the number that follows its draws.
  std::pair<int, int32_t> Expected() {
    // The state of the generator is kept and put back at the end, so that the call under test
    // meets the same numbers as this model.
    std::array<int64_t, 4> seed;
    get_seed(game, seed);
    const int first = app.btl_ply_max, span = app.btl_chr_max - app.btl_ply_max;
    int roll = first, result = -1;
    for (int n = 1; n <= 100; ++n) {
      roll = first + srnd(game) % span;
      // Only the first 99 rolls can hit. The hundredth is drawn but never accepted, even if it
      // lands on a living enemy; the lowest living index is taken then.
      if (n < 100 && app.btl_chr_hp[roll] >= 1) {
        result = roll;
        break;
      }
    }
    if (result == -1) {
      for (int b = first; b < app.btl_chr_max && result == -1; ++b) {
        if (app.btl_chr_hp[b] >= 1) result = b;
      }
      // With nobody alive the hundredth roll itself is the answer, so it still names an enemy.
      if (result == -1) result = roll;
    }
    // The number after the last roll shows whether the real pick drew exactly as often as the
    // model.
    const int32_t next = srnd(game);
    set_seed(game, seed);
    return {result, next};
  }
};

TEST_F(EnemyTargetsTest, TheFirstEnemyGoesByAreaAndSkipsTheFallen) {
  const int a = app.btl_ply_max, b = a + 1, c = a + 2;
  ASSERT_EQ(app.btl_chr_area[a], 9);
  ASSERT_EQ(app.btl_chr_area[b], 7);
  ASSERT_EQ(app.btl_chr_area[c], 8);
  EXPECT_EQ(GetBtlTargetEmy(game, EnemyPick::kFirst), b);
  app.btl_chr_hp[b] = 0;
  EXPECT_EQ(GetBtlTargetEmy(game, EnemyPick::kFirst), c);
  app.btl_chr_hp[c] = 0;
  EXPECT_EQ(GetBtlTargetEmy(game, EnemyPick::kFirst), a);
  // When all have fallen the answer is the first enemy's index, not -1.
  app.btl_chr_hp[a] = 0;
  EXPECT_EQ(GetBtlTargetEmy(game, EnemyPick::kFirst), app.btl_ply_max);
}

TEST_F(EnemyTargetsTest, TheRandomPickRollsUpToAHundredTimes) {
  const int a = app.btl_ply_max;
  // The three rows cover a field where any roll hits, one where only the last enemy can be hit,
  // and one that uses up all hundred rolls.
  for (const std::array<int, 3> hp : {std::array{50, 50, 50}, {0, 0, 50}, {0, 0, 0}}) {
    for (int i = 0; i < 3; ++i) app.btl_chr_hp[a + i] = hp[i];
    for (int seed = 1; seed <= 5; ++seed) {
      set_seed(game, random_channel::kGeneral, seed);
      const auto [expected, next] = Expected();
      EXPECT_EQ(GetBtlTargetEmy(game, EnemyPick::kRandom), expected) << hp[2] << " seed " << seed;
      EXPECT_EQ(srnd(game), next) << hp[0] << hp[1] << hp[2] << " seed " << seed;
    }
  }
}

TEST_F(EnemyTargetsTest, TheForemostEnemySkipsTheOnesThatIgnoreDamage) {
  const int a = app.btl_ply_max, b = a + 1, c = a + 2;
  EXPECT_EQ(BtlEmyFastAreaTargetGet(game), b);
  app.btl_chr_flg[b] |= chr_flg::kIgnoresDamage;
  EXPECT_EQ(BtlEmyFastAreaTargetGet(game), c);
  app.btl_chr_hp[c] = 0;
  EXPECT_EQ(BtlEmyFastAreaTargetGet(game), a);
  // The only enemy left standing ignores damage and is still passed over: the answer falls back to
  // the first enemy's index, though that one is down.
  app.btl_chr_hp[a] = 0;
  EXPECT_EQ(BtlEmyFastAreaTargetGet(game), app.btl_ply_max);
}

TEST_F(EnemyTargetsTest, AWaitingCardTakesThePlaceAfterTheQueue) {
  struct Case {
    int queued, last_selection, expected;
  };
  // The place is the queue's length less one, or 0 if the last queued card already has that place.
  // With three queued, a last card at 0 gives 2, and a last card at 2 gives 0.
  for (const auto& [queued, last_selection, expected] : {
           Case{0, 0, 0},
           {1, -1, 0},
           {1, 0, 0},
           {2, -1, 1},
           {2, 1, 0},
           {2, 0, 1},
           {3, 2, 0},
           {3, 0, 2},
       }) {
    app.btl_keep_use_card_idx = static_cast<int8_t>(queued);
    if (queued > 0) {
      app.btl_keep_card_data[queued - 1].selection_slot = static_cast<int16_t>(last_selection);
    }
    EXPECT_EQ(GetBtlSelectionCardPosIdx(game), expected)
        << queued << " queued, the last at " << last_selection;
  }
  app.btl_keep_use_card_idx = -1;
  EXPECT_EQ(GetBtlSelectionCardPosIdx(game), 0);
  app.btl_keep_use_card_idx = 0;
}

TEST_F(EnemyTargetsTest, TheEnemyChoiceStepsOverTheRowsOrTakesAnyTapForAWholeSide) {
  int whole_side = kNoCard;
  for (int card = 0; card < card_id::kFirstSpecial && whole_side == kNoCard; ++card) {
    if (IsAttackCard(card) && RowOf(card).target == card_target::kSide) whole_side = card;
  }
  ASSERT_NE(whole_side, kNoCard);
  app.btl_ply_mana[0] = 9;
  // Sets up a fresh choice each time, with one card in hand, an empty queue and area 7 selected,
  // and runs a single step with the given keys.
  const auto choose = [&](int card, int64_t held, int64_t released) {
    SetHand({card});
    app.btl_keep_use_card_idx = 0;
    app.tefudaIdx = 0;
    app.isTargetSelectionMode = true;
    app.btl_cash_area_idx = 7;
    app.joyCnt = held;
    app.joyTrg = 0;
    app.joyOldOffTrg = released;
    BtlTargetSelectionCtrl(game);
  };
  for (const auto& [key, add] : {std::pair{_KEY_DIR_LEFT, 1}, {_KEY_DIR_RIGHT, -1}}) {
    const int expected = BtlEmyAreaIdxAdd(game, 7, add);
    // If the step led back to 7, the check could not tell a moved selection from one that stayed.
    ASSERT_NE(expected, 7);
    choose(kSlash, key, 0);
    EXPECT_EQ(app.btl_cash_area_idx, expected) << key;
    EXPECT_TRUE(app.isTargetSelectionMode);
    EXPECT_EQ(app.sftKeyChg, 2);
    choose(whole_side, key, 0);
    EXPECT_EQ(app.btl_cash_area_idx, 7) << key;
  }
  game.last_tap_x = 5000;
  game.last_tap_y = 5000;
  // For a whole side the released tap is enough: the card is queued with area 7, the choice
  // closes, and the key's bit is cleared so that it does not count twice.
  choose(whole_side, 0, _KEY_DIR_7);
  EXPECT_FALSE(app.isTargetSelectionMode);
  EXPECT_EQ(app.btl_keep_use_card_idx, 1);
  EXPECT_EQ(app.btl_keep_card_data[0].area, 7);
  EXPECT_EQ(app.joyOldOffTrg & _KEY_DIR_7, 0);

  for (int enemy = app.btl_ply_max; enemy < app.btl_chr_max; ++enemy) app.btl_chr_hp[enemy] = 0;
  // With no living enemy neither key moves the selection or ends the choice.
  choose(kSlash, _KEY_DIR_LEFT, _KEY_DIR_SOFT1);
  EXPECT_TRUE(app.isTargetSelectionMode);
  EXPECT_EQ(app.btl_cash_area_idx, 7);
}

}  // namespace
}  // namespace cathedrion
