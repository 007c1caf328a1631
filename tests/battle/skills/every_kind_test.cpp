/*
 * Plays random cards for each listed effect kind and checks what must hold after any action, not
 * an exact result. ListedKinds reads the kinds from the source header, RandomCard builds a card
 * around one, and PlayAndCheck arranges the scene, plays the card and examines piles and hit
 * points. Dice and game random numbers both follow one seed, so a run can be repeated.
 */
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/skill_fixture.h"
#include "data/card_tables.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

std::vector<int> ListedKinds() {
  std::ifstream list(CATHEDRION_SOURCE_DIR "/src/battle/skills/effect_kinds.h");
  std::vector<int> kinds;
  for (std::string line; std::getline(list, line);) {
    if (line.starts_with("constexpr int")) {
      // Conversion skips the space after the equals sign and stops at the first character that is
      // not a digit. A value that does not begin with a number throws, so kinds in the header must
      // be written as plain numbers.
      kinds.push_back(std::stoi(line.substr(line.find('=') + 1)));
    }
  }
  return kinds;
}

enum class Scene { kOrdinary, kEmptyPiles, kFullPiles, kSurvivors };

class EveryKindTest : public SkillTest, public testing::WithParamInterface<Scene> {
 protected:
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    // A value listed twice comes up twice as often, which is how callers weight their choices. The
    // list must not be empty, since its size is the divisor.
    return std::data(choices)[dice_() % choices.size()];
  }

  Card RandomCard(int kind, int card_class) {
    const auto number = [&] { return Pick({-1, 0, 0, 1, 2, 3, 5, 10, 98, 99, 100}); };
    // Initializers in braces are evaluated from left to right, so the dice are drawn in a fixed
    // order and one seed gives the same cards.
    Card card = {.kind = card_class,
                 .target = Pick({card_target::kOne, card_target::kSide, card_target::kEverybody}),
                 .hits = 2,
                 .power = Pick({0, 1, 7}),
                 .a = kind,
                 .b = Pick({effect::kNone, kinds_[dice_() % kinds_.size()]}),
                 .param1 = number(),
                 .param2 = number(),
                 .param3 = number()};
    // One card in three carries the kind in its second column, where effects are also looked up.
    if (Pick({false, false, true})) std::swap(card.a, card.b);
    return card;
  }

  // A hundred cards, and what the kinds that do not look at the cards held add beyond it, for each
  // target and hit.
  int MostCardsHeldAfter(const Card& card) const {
    int beyond = 0;
    for (const int kind : {card.a, card.b}) {
      if (kind == effect::kAddRandomAttacks) beyond += kHandSlots;
      if (kind == effect::kCopyExilingCard) beyond += std::max(card.param1, 0);
      if (kind == effect::kCopyDrawnChain) beyond += kHandSlots;
      if (kind == effect::kCopiesToGraveyard) beyond += std::max({card.param1, card.param2, 0});
      if (kind == effect::kRecoverExiled) beyond += std::max(card.param1, 0);
      if (kind == effect::kCopyToDeckTop || kind == effect::kCopyCheapCard ||
          kind == effect::kCopyRandomForFree || kind == effect::kDragonToDeck ||
          kind == effect::kLayEgg || kind == effect::kCheaperCopyToGraveyard)
        beyond += 1;
    }
    // This is an upper bound, not a forecast: a kind that adds one card, played with two hits
    // among six battlers, may leave 12 beyond the pile size. Negative parameters were raised to 0
    // above so that they cannot lower it.
    return kPileSize + beyond * app.btl_chr_max * card.hits;
  }

  void Arrange(Scene scene) {
    Restart();
    set_seed(game, random_channel::kGeneral, static_cast<int32_t>(dice_()));
    app.tefudaIdx = Pick({kNoSlot, 0, 4});
    app.keep_mana = app.keep_cost = app.turn_use_card_num = 2;
    app.keep_bochi_add_card_idx = Pick({-1, 0});
    // This scene ends here, before any cards or status changes are added.
    if (scene == Scene::kEmptyPiles) return SetDeck({});

    SetHand({kTestCard, kPlainCard});
    Graveyard(game).Append({.id = kPlainCard});
    Graveyard(game).Append({.id = kTestCard});
    ExilePile(game).Append({.id = kPlainCard});
    for (const int battler : {0, kFoe}) {
      ChangeParameter(game, battler, param_change::kStrengthUp, 2, 0);
      Inflict(battler, param_change::kSpeedDown, 2);
      Inflict(battler, param_change::kPoison, 3);
    }
    if (scene == Scene::kFullPiles) {
      SetHand(Pick({std::vector<int>(kHandSlots, kTestCard), std::vector<int>{kTestCard}}));
      // Hand, graveyard and deck together come to exactly kPileSize. The hand has to be set first,
      // because its size, full or a single card, decides how much deck is needed.
      SetDeck(
          std::vector<int>(kPileSize - GetTefudaNum(game) - Graveyard(game).size(), kPlainCard));
    }
    if (scene == Scene::kSurvivors) {
      for (const int fallen : {1, kFoe + 1, kFoe + 2}) {
        BtlDeathSet(game, fallen, knock_out::kOrdinary);
      }
      // With 3 hit points left, many of the random cards can bring down an acting battler in the
      // middle of its own action.
      SetHp(0, 3);
      SetHp(kFoe, 3);
    }
  }

  void PlayAndCheck(const Card& card, int user) {
    SCOPED_TRACE(testing::Message() << "user " << user << ", effects " << card.a << " " << card.b
                                    << ", kind " << card.kind << ", parameters " << card.param1
                                    << " " << card.param2 << " " << card.param3);
    // Arrange restarts the battle, so the acting battler is chosen after it.
    Arrange(GetParam());
    LetAct(user);
    // The target is picked without regard to the user, so cards are also aimed at the user's own
    // side.
    Play(card, Pick({0, 2, kFoe}));
    ASSERT_LE(GetBtlAllCardNum(game), MostCardsHeldAfter(card));
    for (const Pile& pile : {Deck(game), Graveyard(game), ExilePile(game)}) {
      ASSERT_TRUE(std::ranges::all_of(pile.cards(), IsCard));
    }
    for (int battler = 0; battler < app.btl_chr_max; ++battler) ASSERT_GE(Hp(battler), 0);
  }

  const std::vector<int> kinds_ = ListedKinds();
  // Without shuffling the product is 0 and every run rolls the same dice. Each scene gets a fresh
  // fixture and so starts again from the same seed.
  std::mt19937 dice_{static_cast<uint32_t>(testing::UnitTest::GetInstance()->random_seed() *
                                           GTEST_FLAG_GET(shuffle))};
};

// With --gtest_shuffle every run plays other cases.
TEST_P(EveryKindTest, EndsItsActionAndKeepsThePilesSound) {
  // A header that cannot be opened yields an empty list, and the loops below would then pass
  // without playing a card.
  ASSERT_GT(kinds_.size(), 400u);
  for (const int kind : kinds_) {
    for (const int card_class : {card_kind::kAttack, card_kind::kRandomHits, card_kind::kHindrance,
                                 card_kind::kHeal, card_kind::kSupport}) {
      for (const int user : {0, kFoe}) {
        PlayAndCheck(RandomCard(kind, card_class), user);
        // A failed ASSERT leaves only PlayAndCheck, so the loops have to stop here themselves.
        if (HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryKindTest,
                         testing::Values(Scene::kOrdinary, Scene::kEmptyPiles, Scene::kFullPiles,
                                         Scene::kSurvivors));

}  // namespace
}  // namespace cathedrion
