#include <functional>
#include <memory>

#include "battle/cards/card_fixture.h"
#include "battle/cards/usability.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/outcome/rewards.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Cards of the first theme that play on the rows, the combo and the battle's spoils, each played
// from the first member's hand at the first of two enemies that stand side by side in front.
class RowAndComboCardTest : public BattleTest {
 protected:
  static constexpr int kFoeHp = 900;

  RowAndComboCardTest() {
    StartBattle({{}, {}, {}}, {{.hp = kFoeHp}, {.hp = kFoeHp, .area = kFirstEnemyArea + 1}});
    RunToCommand();
    SetDeck({kSlash, kSlash, kSlash, kSlash, kSlash});
    Graveyard(game).Clear();
    app.btl_ply_mana[0] = 9;
    *start_ = app;
  }

  // The card alone in the hand, in the battle's first state but for what `arrange` changes.
  void Arrange(int card, const std::function<void()>& arrange) {
    app = *start_;
    SetHand({card});
    if (arrange) arrange();
  }

  // Returns false if the card may not be used here.
  bool Play(int card, const std::function<void()>& arrange) {
    Arrange(card, arrange);
    return UseFirstCard(card, app.btl_chr_area[kFoe]);
  }

  void SetCombo(int hits) {
    app.skl_combo_num = app.skl_combo_draw_num = app.skl_combo_draw_num_sub = hits;
  }

 private:
  std::unique_ptr<GameLib> start_ = std::make_unique<GameLib>();
};

TEST_F(RowAndComboCardTest, EachCardChangesWhatItsTextSays) {
  const auto combo = [&] { return int{app.skl_combo_num}; };
  const auto first_foe_loss = [&] { return kFoeHp - app.btl_chr_hp[kFoe]; };
  const auto combo_of = [&](int hits) { return [&, hits] { SetCombo(hits); }; };
  const struct {
    const char* what;
    int card;
    std::function<void()> arrange;
    // The state to compare with, in which the card is played too; without one, the arranged state
    // before the card is played.
    std::function<void()> compare_with;
    std::function<int()> measure;
    int difference;
  } cases[] = {
      {"every hit of the storm spear counts twice towards the combo", 51, {}, {}, combo, 2 * 5},
      {"the spear art adds its hits to the combo", 42, {}, {}, combo, 2},
      {"the rush spear's two hits grow by 3 in a combo of 4", 40, combo_of(4), combo_of(0),
       first_foe_loss, 2 * 3},
      {"the slash rush opens a combo 30 percent stronger", 37, combo_of(0), combo_of(2),
       first_foe_loss, 25 * 30 / 100},
      {"the windmill strengthens its user from the middle row",
       55,
       [&] { app.btl_chr_pos[0] = battle_row::kMiddle; },
       {},
       [&] { return int{app.btl_chr_add_str[0]}; },
       1},
      {"the last card hits the last enemy with 45", 58,
       [&] { BtlDeathSet(game, kFoe + 1, knock_out::kOrdinary); }, [] {}, first_foe_loss, 45 - 22},
      {"the brave slash is half as strong again from the front", 64, [] {},
       [&] {
         app.scr_hensu[var::kFormationRow + 0] = battle_row::kMiddle;
         app.scr_hensu[var::kFormationRow + 1] = battle_row::kFront;
       },
       first_foe_loss, 14 * 50 / 100},
      {"the piercing spear pushes its target a row back",
       39,
       {},
       {},
       [&] { return int{app.btl_chr_area[kFoe]}; },
       kAreasPerRow},
      {"the feast of triumph gives half as much experience again",
       60,
       {},
       {},
       [&] {
         app.btl_get_exp = 100;
         app.btl_get_exp_bonus = 0;
         BtlExpGoldGet(game);
         return app.btl_get_exp + app.btl_get_exp_bonus;
       },
       50},
  };
  for (const auto& [what, card, arrange, compare_with, measure, difference] : cases) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(Play(card, arrange));
    const int played = measure();
    if (compare_with) {
      ASSERT_TRUE(Play(card, compare_with));
    } else {
      Arrange(card, arrange);
    }
    EXPECT_EQ(played - measure(), difference);
  }
}

// Cards that ask who stands in the front or the back row, in parties of every size. Nobody is
// taken for the back-row member when nobody stands there, and the second of a pair stands there.
class RowRuleTest : public BattleTest {
 protected:
  static constexpr int kHeavySlash = 23;  // not from the back row
  static constexpr int kLongShot = 15;    // 6 stronger from the back row

  // A party of `members`, each in the row that the battle's set-up gives it unless `rows` moves
  // member m to rows[m].
  void Start(int members, const std::vector<int>& rows = {}) {
    StartBattle(std::vector<Member>(members), {{.hp = 900}});
    RunToCommand();
    for (int member = 0; member < std::ssize(rows); ++member)
      BtlPosDataSet(game, member, rows[member]);
    Graveyard(game).Clear();
  }

  bool MayUse(int member, int card) {
    app.btl_act_que_tbl[0] = member;
    app.btl_ply_mana[member] = 9;
    return IsBtlSkillUseOK(game, member, card, UseCheck::kFull, kNoSlot, app.btl_chr_area[kFoe],
                           false);
  }
};

TEST_F(RowRuleTest, ACardBarredFromTheBackRowBarsOnlyWhoStandsThere) {
  const struct {
    const char* party;
    int members;
    std::vector<int> rows;
    std::vector<bool> may_use;
  } cases[] = {
      {"the hero alone", 1, {}, {true}},
      {"the hero and a companion", 2, {}, {true, false}},
      {"three with the hero in front", 3, {}, {true, true, false}},
      {"three with the hero at the back",
       3,
       {battle_row::kBack, battle_row::kMiddle, battle_row::kFront},
       {false, true, true}},
  };
  for (const auto& [party, members, rows, may_use] : cases) {
    SCOPED_TRACE(party);
    Start(members, rows);
    for (int member = 0; member < members; ++member)
      EXPECT_EQ(MayUse(member, kHeavySlash), may_use[member]) << "member " << member;
  }
}

TEST_F(RowRuleTest, ALoneHeroGainsTheLongShotsBonusOnlyFromTheBackRow) {
  Start(1);
  SetHand({kLongShot});
  app.btl_ply_mana[0] = 9;
  const auto start = std::make_unique<GameLib>(app);
  const auto loss = [&] {
    EXPECT_TRUE(UseFirstCard(kLongShot, app.btl_chr_area[kFoe]));
    return 900 - app.btl_chr_hp[kFoe];
  };
  const int from_the_front = loss();
  app = *start;
  BtlPosDataSet(game, 0, battle_row::kBack);
  EXPECT_EQ(loss() - from_the_front, 6);
}

TEST_F(RowAndComboCardTest, TheWindmillCannotBeUsedOutsideTheMiddleRow) {
  for (const int row : {battle_row::kFront, battle_row::kBack})
    EXPECT_FALSE(Play(55, [&] { app.btl_chr_pos[0] = row; })) << row;
}

// The god spear is cast again at the other enemy, for nothing, about every other time it fells one.
TEST_F(RowAndComboCardTest, TheGodSpearMayStrikeAgainWhenItFellsAnEnemy) {
  constexpr int kTries = 20, kSecondCastFrames = 600;
  int again = 0;
  for (int seed = 1; seed <= kTries; ++seed) {
    ASSERT_TRUE(Play(63, [&] {
      set_seed(game, 0, seed);
      app.btl_chr_hp[kFoe] = app.btl_chr_hp_write[kFoe] = 1;
    }));
    for (int frame = 0; frame < kSecondCastFrames; ++frame) StepBattle();
    EXPECT_EQ(app.btl_ply_mana[0], 9 - 2);
    const int taken = kFoeHp - app.btl_chr_hp[kFoe + 1];
    if (taken == 0) continue;
    EXPECT_EQ(taken, 3 * 8) << "its three hits";
    ++again;
  }
  EXPECT_GT(again, 0);
  EXPECT_LT(again, kTries);
}

}  // namespace
}  // namespace cathedrion
