#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/cards/piles/queries.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/use_queue.h"
#include "card_fixture.h"

namespace cathedrion {
namespace {

constexpr int kStingAlone = 106;  // costs as many mana as the hand holds cards
constexpr int kHaggle = 108;      // lowers a chosen card's cost and plays it
constexpr int kPrepare = 149;     // lowers a chosen card's cost
constexpr int kWhet = 163;        // raises a chosen attack card's power
constexpr int kStartOver = 303;   // returns two chosen cards to the deck
constexpr int kBell = 328;        // its cost never changes
constexpr int kUnplayable = 352;  // can never be played

// A hand for a card that picks from it: the picking card in slot 0, then the others.
struct RefusalCase {
  std::string_view name;
  std::vector<PileCard> hand;
  int refused;         // the slot that is picked and refused
  bool picked_before;  // picked once, and accepted, before it is picked again
  std::u16string_view message;
  std::vector<int> deck = {};
};

void PrintTo(const RefusalCase& test, std::ostream* out) { *out << test.name; }

class ChoiceRefusalTest : public CardTest, public testing::WithParamInterface<RefusalCase> {
 protected:
  static int64_t KeyOf(int slot) { return _KEY_DIR_1 << slot; }

  void Pick(int slot) {
    if (app.tefudaIdx != slot) Tap(KeyOf(slot));
    Tap(KeyOf(slot));
  }
};

// Each card that picks says why it refuses a card, in the words of that card.
TEST_P(ChoiceRefusalTest, NamesTheReasonOfThePickingCard) {
  const RefusalCase& test = GetParam();
  SetHand({});
  for (int slot = 0; slot < std::ssize(test.hand); ++slot) Hand(game).Put(slot, test.hand[slot]);
  SetDeck(test.deck);
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
  ASSERT_TRUE(QueueAutomaticUse(game, 0));
  RunUntil(BattleStep::kCardChoice);
  RunUntil([&] {
    return app.select_card_wait == 0 && app.deckWindowFadeInTime == 0 && !IsHandInputBlocked(game);
  });
  const int slot = test.refused - 1;  // the picking card has left the hand
  if (test.picked_before) {
    Pick(slot);
    ASSERT_EQ(app.tefuda_select_cnt, 1);
  }
  const int picks = app.tefuda_select_cnt;
  app.btl_msg_log_tbl[0].clear();
  Pick(slot);
  EXPECT_EQ(Message(), test.message);
  EXPECT_EQ(app.tefuda_select_cnt, picks);
  EXPECT_EQ(app.btl_pha, BattleStep::kCardChoice);
}

std::string CaseName(const testing::TestParamInfo<RefusalCase>& info) {
  return std::string(info.param.name);
}

constexpr std::u16string_view kBellText = u"「終焉を告げる鐘」は選択できません";
constexpr std::u16string_view kStingText = u"「スティングアローン」は選択できません";
constexpr std::u16string_view kSheepText = u"シープカードは選択できません";

INSTANTIATE_TEST_SUITE_P(
    CardChoice, ChoiceRefusalTest,
    testing::Values(
        RefusalCase{"NamesakeDraw",
                    {{card_id::kNamesakeDraw}, {kSlash}, {kSpear}},
                    2,
                    false,
                    u"山札に同名カードがないため、選択できません",
                    {kSlash}},
        RefusalCase{"ExileCopy",
                    {{card_id::kExileCopy}, {kSlash}, {kAllMana}},
                    1,
                    false,
                    u"除外効果を持たないカードであるため、選択できません"},
        RefusalCase{"Empower",
                    {{card_id::kEmpower}, {kSlash}, {.id = kSlash, .power_delta = -8}},
                    1,
                    false,
                    u"威力が０ではないため、選択できません"},
        RefusalCase{"DiscardUnplayable",
                    {{card_id::kDiscardUnplayable}, {kSlash}, {kUnplayable}},
                    1,
                    false,
                    u"使用不可カードではないため、選択できません"},
        RefusalCase{"ReturnChosen",
                    {{kStartOver}, {kSlash}, {kSpear}},
                    1,
                    true,
                    u"先に選択したカードであるため、選択できません"},
        RefusalCase{"Reversal",
                    {{card_id::kReversal}, {kSlash}, {.id = kSpear, .cost_delta = 1}},
                    1,
                    false,
                    u"威力・コストが増減しているカードではないため、選択できません"},
        RefusalCase{"PowerUpChosen",
                    {{kWhet}, {kPowerUp}, {kSlash}},
                    1,
                    false,
                    u"アタックカードではないため、選択できません"},
        RefusalCase{"CheapCopy",
                    {{card_id::kCheapCopy}, {kSweep}, {kSlash}},
                    1,
                    false,
                    u"コスト１のカードでないため、選択できません。"},
        RefusalCase{
            "ChangeCostAndPlayTheBell", {{kHaggle}, {kBell}, {kSlash}}, 1, false, kBellText},
        RefusalCase{"ChangeCostAndPlayStingAlone",
                    {{kHaggle}, {kStingAlone}, {kSlash}},
                    1,
                    false,
                    kStingText},
        RefusalCase{"ChangeCostAndPlayASheep",
                    {{kHaggle}, {card_id::kFirstSheep}, {kSlash}},
                    1,
                    false,
                    kSheepText},
        RefusalCase{"ChangeCostTheBell", {{kPrepare}, {kBell}, {kSlash}}, 1, false, kBellText},
        RefusalCase{
            "ChangeCostStingAlone", {{kPrepare}, {kStingAlone}, {kSlash}}, 1, false, kStingText},
        RefusalCase{"ChangeCostASheep",
                    {{kPrepare}, {card_id::kFirstSheep}, {kSlash}},
                    1,
                    false,
                    kSheepText},
        // The pair card names only the bell; whatever else keeps its cost is refused as a sheep
        // card would be, and for that before any partner of the same cost is looked for.
        RefusalCase{"PairTheBell",
                    {{card_id::kFreePair}, {kBell}, {kSweep}, {kSweep}},
                    1,
                    false,
                    kBellText},
        RefusalCase{"PairStingAlone",
                    {{card_id::kFreePair}, {kStingAlone}, {kSweep}, {kSweep}},
                    1,
                    false,
                    kSheepText},
        RefusalCase{"PairASheep",
                    {{card_id::kFreePair}, {card_id::kFirstSheep}, {kSweep}, {kSweep}},
                    1,
                    false,
                    kSheepText}),
    CaseName);

// A face outside the hand has no slot: a pick that asks what a card is, or what it costs, judges
// it all the same, and one that asks about the slot (kept, changed, sharing its cost) finds
// nothing.
TEST_F(CardTest, ACardOutsideTheHandIsJudgedByWhatItIs) {
  using enum BattleStep;
  const struct {
    BattleStep step;
    int asking, card;
    bool allowed;
  } cases[] = {
      {kDiscardChoice, kChainThrow, card_id::kChainWhip, true},
      {kDiscardChoice, kChainThrow, kSlash, false},
      {kDiscardChoice, card_id::kExileAttack, kSlash, true},
      {kDiscardChoice, card_id::kExileAttack, kPowerUp, false},
      {kDiscardChoice, card_id::kDiscardKept, kSlash, false},
      {kCardChoice, card_id::kNamesakeDraw, kSlash, true},
      {kCardChoice, card_id::kNamesakeDraw, kSpear, false},
      {kCardChoice, card_id::kDiscardUnplayable, kUnplayable, true},
      {kCardChoice, card_id::kDiscardUnplayable, kSlash, false},
      {kCardChoice, kWhet, kSlash, true},
      {kCardChoice, kWhet, kPowerUp, false},
      {kCardChoice, kPrepare, kSlash, true},
      {kCardChoice, kPrepare, kBell, false},
      {kCardChoice, card_id::kExileCopy, kUnplayable, true},  // exiled wherever it is used from
      {kCardChoice, card_id::kExileCopy, kAllMana, false},  // exiled only when played from the hand
      {kCardChoice, card_id::kCheapCopy, kSlash, true},
      {kCardChoice, card_id::kCheapCopy, kSweep, false},
      {kCardChoice, card_id::kReversal, kSlash, false},
      {kCardChoice, card_id::kFreePair, kSlash, false},
  };
  SetHand({kSpear});
  Hand(game).Put(1, {.id = kSlash, .cost_delta = 1});
  SetDeck({kSlash});
  for (const auto& [step, asking, card, allowed] : cases) {
    app.btl_pha = step;
    app.started_use.card = static_cast<int16_t>(asking);
    EXPECT_EQ(SelectCardChk(game, card, kNoSlot), allowed) << asking << " asks, " << card;
  }
}

}  // namespace
}  // namespace cathedrion
