#include <algorithm>
#include <string>
#include <string_view>

#include "battle/cards/piles/queries.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/use_queue.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

class PairChoiceTest : public CardTest {
 protected:
  static int64_t KeyOf(int slot) { return _KEY_DIR_1 << slot; }

  void PlayUntil(int slot, BattleStep step) {
    ASSERT_TRUE(QueueAutomaticUse(game, slot));
    RunUntil(step);
    RunUntil([&] {
      return app.select_card_wait == 0 && app.deckWindowFadeInTime == 0 &&
             !IsHandInputBlocked(game);
    });
  }

  void Pick(int slot) {
    if (app.tefudaIdx != slot) Tap(KeyOf(slot));
    Tap(KeyOf(slot));
  }
};

constexpr int kStingAlone = 106;  // costs as many mana as the hand holds cards
constexpr int kBell = 328;        // its cost never changes

struct FixedCostCase {
  int card;
  std::u16string_view message;
};

class FixedCostPairTest : public PairChoiceTest,
                          public testing::WithParamInterface<FixedCostCase> {};

// A card whose cost cannot change is refused for that reason first, naming the card, before the
// search for a partner of the same cost.
TEST_P(FixedCostPairTest, IsRefusedForItsOwnReasonEvenWithoutAPartner) {
  const int fixed = GetParam().card;
  SetHand({card_id::kFreePair, fixed, kSweep, kSweep});
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  PlayUntil(0, BattleStep::kCardChoice);
  const auto& ids = Hand(game).ids;
  const int fixed_slot = static_cast<int>(std::ranges::find(ids, fixed) - ids.begin());
  ASSERT_LT(fixed_slot, kHandSlots);
  Pick(fixed_slot);
  EXPECT_EQ(Message(), GetParam().message);
  EXPECT_EQ(app.tefuda_select_cnt, 0);
}

std::string CaseName(const testing::TestParamInfo<FixedCostCase>& info) {
  constexpr std::string_view kNames[] = {"ASheepCard", "TheBell", "StingAlone"};
  return std::string(kNames[info.index]);
}

INSTANTIATE_TEST_SUITE_P(
    PairChoiceTest, FixedCostPairTest,
    testing::Values(FixedCostCase{card_id::kFirstSheep, u"シープカードは選択できません"},
                    FixedCostCase{kBell, u"「終焉を告げる鐘」は選択できません"},
                    FixedCostCase{kStingAlone, u"「スティングアローン」は選択できません"}),
    CaseName);

}  // namespace
}  // namespace cathedrion
