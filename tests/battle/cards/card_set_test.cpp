#include <memory>

#include "battle/cards/card_fixture.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/skills/effect_kinds.h"
#include "economy/currencies.h"

namespace cathedrion {
namespace {

// Plays the cards as they are written, from the hand, in a battle that meets most conditions.
class CardSetTest : public BattleTest {
 protected:
  static constexpr int kEnemyHp = 900, kMemberHp = 30;

  CardSetTest() {
    StartBattle({{.agility = 30}, {}, {}}, std::vector<Foe>(3, {.hp = kEnemyHp, .gold = 40}));
    RunToCommand();
    SetDeck({kSlash, kSweep, card_id::kChainWhip, kPowerUp, kSlash, kSpear, kSlash});
    Graveyard(game).Clear();
    for (const int card : {kSlash, kSweep, card_id::kChainWhip}) Graveyard(game).Append({card});
    for (const int member : {0, 1, 2})
      app.btl_chr_hp[member] = app.btl_chr_hp_write[member] = kMemberHp;
    app.btl_ply_mana[0] = 9;
    hen_gold_add(game, 123);
    *start_ = app;
  }

  // Returns false if the card cannot be used here.
  bool Play(int base_card, int level) {
    app = *start_;
    const int card = GetCardID(base_card, level);
    SetHand({card, kSlash, card_id::kChainWhip, kSweep});
    app.btl_ply_tefuda_card_lv_sub[0] = level;
    app.btl_cash_area_idx = app.btl_chr_area[kFoe];
    app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
    if (!IsBtlSkillUseOK(game, 0, card, UseCheck::kFull, 0, app.btl_cash_area_idx, false))
      return false;
    EXPECT_TRUE(QueueAutomaticUse(game, 0));
    int frame = 0;
    bool has_acted = false;
    RunUntil([&] {
      app.btl_moji_flg = 0;
      AnswerPick(++frame);
      has_acted |= app.btl_pha == BattleStep::kAction;
      return has_acted && app.btl_keep_use_card_idx == 0 && app.btl_pha == BattleStep::kCommand;
    });
    return true;
  }

  // Taps each slot twice in turn, or the list's button.
  void AnswerPick(int frame) {
    using enum BattleStep;
    if (IsStepAmong(app.btl_pha, {kDiscardChoice, kCardChoice}))
      app.joyTrg = app.joyOldOffTrg = KeyBit(KEY_DIR_1 + frame / 2 % kHandSlots);
    if (IsStepAmong(app.btl_pha, {kGraveyardSkillList, kDeckSkillList}))
      app.joyTrg = app.joyOldOffTrg = _KEY_DIR_20;
  }

  template <typename Check>
  void ForEveryCard(Check check) {
    for (int card = 0; card <= card_id::kLastSheep; ++card) {
      for (int level = 0; level < RowOf(card).levels; ++level) {
        SCOPED_TRACE(testing::Message() << "card " << card << " at level " << level);
        check(card, level);
      }
    }
  }

 private:
  std::unique_ptr<GameLib> start_ = std::make_unique<GameLib>();
};

TEST_F(CardSetTest, EveryCardEndsItsAction) {
  ForEveryCard([&](int card, int level) {
    Play(card, level);
    EXPECT_LE(GetBtlAllCardNum(game), kPileSize);
  });
}

// For the cards that do nothing else that could change it.
TEST_F(CardSetTest, ThePowerShownIsThePowerApplied) {
  int checked = 0;
  ForEveryCard([&](int card, int level) {
    const GDAT::CardRow& row = RowOf(GetCardID(card, level));
    const auto is_neutral = [](int kind) {
      using namespace effect;
      return std::ranges::count(std::array{kNone, kExile, kKeep, kDraw, kSlow, kWeaken, kSelfShield,
                                           kShield, kRecoil, kReturnsToDeck},
                                kind) != 0;
    };
    if (!is_neutral(row.effect_a) || !is_neutral(row.effect_b) ||
        row.kind == card_kind::kRandomHits || !Play(card, level))
      return;
    const int power = row.power + level * row.power_per_level;
    if (IsAttackCard(card)) {
      EXPECT_EQ(kEnemyHp - app.btl_chr_hp[kFoe], power * row.hits);
    }
    if (row.kind == card_kind::kHeal) {
      EXPECT_EQ(app.btl_chr_hp[0] - kMemberHp, power);
    }
    if (row.effect_a == effect::kShield) {
      EXPECT_EQ(app.btl_chr_shield[0], row.param1);
    }
    ++checked;
  });
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace cathedrion
