#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "battle/cards/card_fixture.h"
#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/stat_changes.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The rarer cards of the 隔絶 theme whose effects no other test shows acting through a card, played
// from the hand as the player plays them, each checked by what the battle then shows.
class Theme2CardsTest : public BattleTest {
 protected:
  static constexpr int kEnemyHp = 900;
  static constexpr int kDeckCards = 10;
  static constexpr int kMembers = 3;

  Theme2CardsTest() {
    StartBattle({{.agility = 30}, {}, {}}, std::vector<Foe>(3, {.hp = kEnemyHp}));
    RunToCommand();
    SetDeck(std::vector<int>(kDeckCards, kSlash));
    Graveyard(game).Clear();
    app.btl_ply_mana[0] = 9;
    *start_ = app;
  }

  void Restart() { app = *start_; }

  // Plays the card in hand slot 0 at a battler, and runs until the member may act again.
  void Play(int card, int target = kFoe) {
    SetHand({card, kSlash});
    ASSERT_TRUE(UseFirstCard(card, app.btl_chr_area[target]));
  }

  static void Reflect(GameLib& app, std::initializer_list<int> battlers) {
    for (const int battler : battlers) app.btl_chr_flg[battler] |= chr_flg::kReflect;
  }

 private:
  std::unique_ptr<GameLib> start_ = std::make_unique<GameLib>();
};

TEST_F(Theme2CardsTest, EachCardDoesWhatItsTextSays) {
  struct Case {
    int card;
    std::function<void()> arrange;
    std::function<void(const GDAT::CardRow&)> check;
  };
  const std::vector<Case> cases = {
      // 虚無の連弾: lowers random parameters by param1, one to four times in all.
      {182, [&] { app.turn_jyogai_card_num = 3; },
       [&](const GDAT::CardRow& row) {
         const int lowered = -(app.btl_chr_add_str[kFoe] + app.btl_chr_add_agl[kFoe] +
                               app.btl_chr_add_def[kFoe] + app.btl_chr_add_mdef[kFoe]);
         EXPECT_EQ(lowered % row.param1, 0);
         EXPECT_GE(lowered, row.param1);
         EXPECT_LE(lowered, 4 * row.param1);
       }},
      // 増長する斧: takes param1 raises from the target and gives them to the user.
      {185,
       [&] {
         ChangeParameter(game, kFoe, param_change::kStrengthUp, 3, 0);
         ChangeParameter(game, kFoe, param_change::kSpeedUp, 2, 0);
       },
       [&](const GDAT::CardRow& row) {
         EXPECT_EQ(row.param1, 1);
         const bool took_strength = app.btl_chr_add_str[0] == 3 && app.btl_chr_add_str[kFoe] == 0;
         const bool took_speed = app.btl_chr_add_agl[0] == 2 && app.btl_chr_add_agl[kFoe] == 0;
         EXPECT_NE(took_strength, took_speed) << "exactly one is taken";
       }},
      // 傷を広げる: weakens by its power, then deepens the weakness by param1 times.
      {188, [&] { Inflict(kFoe, param_change::kSpeedDown, 2); },
       [&](const GDAT::CardRow& row) {
         EXPECT_EQ(app.btl_chr_add_str[kFoe], -row.power * (1 + row.param1));
         EXPECT_EQ(app.btl_chr_add_agl[kFoe], -2 * (1 + row.param1));
       }},
      // 絶対零度: slows every enemy by param2 and weakens it by param1.
      {189,
       {},
       [&](const GDAT::CardRow& row) {
         for (int foe = kFoe; foe < kFoe + 3; ++foe) {
           EXPECT_EQ(app.btl_chr_add_agl[foe], -row.param2);
           EXPECT_EQ(app.btl_chr_add_str[foe], -row.param1);
         }
       }},
      // 回帰の矢: the ally next to the user acts sooner, the one further back does not.
      {195,
       [&] {
         app.turn_return_card_num = 1;
         app.btl_act_que_time_cnt[1] = app.btl_act_que_time_cnt[2] = TurnLength(game);
       },
       [&](const GDAT::CardRow& row) {
         EXPECT_EQ(app.btl_act_que_time_cnt[1], TurnLength(game) * (100 - row.param1) / 100);
         EXPECT_EQ(app.btl_act_que_time_cnt[2], TurnLength(game));
       }},
      // 熟練の一閃: the user's agility grows by param1 percent.
      {201,
       {},
       [&](const GDAT::CardRow& row) {
         EXPECT_EQ(app.AglPerUpCnt, row.param1);
         EXPECT_EQ(app.btl_chr_agl2[0], row.param1 * app.btl_chr_agl[0] / 100);
       }},
      // 世界を断つ: the lowerings that the target has fall to the limit; the others stay.
      {204, [&] { Inflict(kFoe, param_change::kStrengthDown, 2); },
       [&](const GDAT::CardRow&) {
         EXPECT_EQ(app.btl_chr_add_str[kFoe], -param_change::kLimit);
         EXPECT_EQ(app.btl_chr_add_agl[kFoe], 0);
       }},
      // 布石 and 氷片の嵐 take reflection from both sides, besides what else they do.
      {181,
       [&] {
         Reflect(app, {1, kFoe});
       },
       [&](const GDAT::CardRow&) {
         EXPECT_EQ(app.btl_chr_flg[1] & chr_flg::kReflect, 0);
         EXPECT_EQ(app.btl_chr_flg[kFoe] & chr_flg::kReflect, 0);
         EXPECT_NE(app.btl_chr_flg3[0] & chr_flg3::kCardReturnsToDeck, 0);
       }},
      {200,
       [&] {
         Reflect(app, {1, kFoe + 1});
       },
       [&](const GDAT::CardRow& row) {
         EXPECT_EQ(app.btl_chr_flg[1] & chr_flg::kReflect, 0);
         EXPECT_EQ(app.btl_chr_flg[kFoe + 1] & chr_flg::kReflect, 0);
         EXPECT_EQ(std::ranges::count(Hand(game).ids, 162), row.param1);
       }},
      // 虚ろな泉 draws for each ally that it heals.
      {202,
       {},
       [&](const GDAT::CardRow& row) {
         EXPECT_EQ(Deck(game).size(), kDeckCards - kMembers * row.param1);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "card " << test.card);
    Restart();
    if (test.arrange) test.arrange();
    Play(test.card);
    test.check(RowOf(test.card));
  }
}

// 二の太刀 turns its target round by chance.
TEST_F(Theme2CardsTest, TheSecondCutSometimesTurnsItsTargetRound) {
  constexpr int kCard = 176;
  constexpr int kTries = 40;
  int turned = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    Restart();
    for (int roll = 0; roll < attempt; ++roll) srnd(game);
    Play(kCard);
    turned += app.btl_chr_vector[kFoe] != 0;
  }
  EXPECT_GT(turned, 0);
  EXPECT_LT(turned, kTries);
}

// 羊の大行進: each of its hits may miss, so some plays land nothing and the others land in full.
TEST_F(Theme2CardsTest, TheSheepStampedesHitsSometimesMiss) {
  constexpr int kCard = 198;
  constexpr int kTries = 40;
  int landed = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    Restart();
    for (int roll = 0; roll < attempt; ++roll) srnd(game);
    Play(kCard);
    const int lost = kEnemyHp - app.btl_chr_hp_write[kFoe];
    if (lost > 0) ++landed;
  }
  EXPECT_GT(landed, kTries / 2) << "a quarter of the hits miss";
  EXPECT_LT(landed, kTries) << "no miss in " << kTries << " plays";
}

// 迷い羊 lets another ally act next, even when it is dropped on its user.
TEST_F(Theme2CardsTest, TheStraySheepSendsAnotherAllyNext) {
  constexpr int kCard = 179;
  for (const int dropped_on : {1, 0}) {
    SCOPED_TRACE(dropped_on);
    Restart();
    app.btl_act_que_time_cnt[1] = TurnLength(game);
    Play(kCard, dropped_on);
    EXPECT_EQ(app.btl_act_que_time_cnt[1], 0);
    EXPECT_EQ(ActingBattler(game), 0) << "the user's turn goes on";
  }
}

}  // namespace
}  // namespace cathedrion
