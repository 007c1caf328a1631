#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "battle/cards/card_fixture.h"
#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The cards of the poison theme that carry effects which no other test plays through a card, each
// played from the hand by the first member at the first enemy.
class PoisonThemeTest : public BattleTest {
 protected:
  static constexpr int kEnemyHp = 900, kMemberHp = 40;

  PoisonThemeTest() {
    StartBattle({{.agility = 30}, {}, {}}, std::vector<Foe>(3, {.hp = kEnemyHp}));
    RunToCommand();
    SetDeck(std::vector<int>(8, kSlash));
    for (const int member : {0, 1, 2})
      app.btl_chr_hp[member] = app.btl_chr_hp_write[member] = kMemberHp;
    app.btl_ply_mana[0] = 9;
    *start_ = app;
  }

  void Restart() { app = *start_; }

  void Play(int card, int level) {
    SetHand({card, kSlash});
    app.btl_ply_tefuda_card_lv_sub[0] = level;
    ASSERT_TRUE(UseFirstCard(card, app.btl_chr_area[kFoe]));
  }

  void SetHp(int battler, int hp) { app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = hp; }
  int PoisonOf(int battler) { return CounterOf(game, battler, status_counter::kPoison); }
  int FoesSum(const std::function<int(int)>& of) {
    int sum = 0;
    for (int foe = kFoe; foe < kFoe + 3; ++foe) sum += of(foe);
    return sum;
  }

 private:
  std::unique_ptr<GameLib> start_ = std::make_unique<GameLib>();
};

TEST_F(PoisonThemeTest, EachCardDoesWhatItsTextSays) {
  struct Case {
    int card;
    int level;
    std::function<void()> arrange;
    std::function<void(const GDAT::CardRow&)> check;
  };
  const std::vector<Case> cases = {
      // 狂乱 passes the user's poison, its only ailment, on to the target.
      {253, 0, [&] { Inflict(0, param_change::kPoison, 6); },
       [&](const GDAT::CardRow&) {
         EXPECT_EQ(PoisonOf(0), 0);
         EXPECT_EQ(PoisonOf(kFoe), 6);
         EXPECT_EQ(app.btl_chr_stat[0] & ailment::kPoison, 0);
       }},
      // 毒蛇の群れ poisons and slows each enemy that it hits, once however often it hits it.
      {257, 1, [] {},
       [&](const GDAT::CardRow& row) {
         for (int foe = kFoe; foe < kFoe + 3; ++foe) {
           SCOPED_TRACE(foe);
           const bool hit = app.btl_chr_hp[foe] < kEnemyHp;
           EXPECT_EQ(app.btl_chr_add_agl[foe], hit ? -row.param1 : 0);
           EXPECT_EQ(PoisonOf(foe), hit ? row.param3 : 0);
         }
       }},
      // 瘴気 poisons both sides, and strengthens only the members.
      {271, 0, [] {},
       [&](const GDAT::CardRow& row) {
         for (const int battler : {0, 1, 2, kFoe, kFoe + 1, kFoe + 2}) {
           SCOPED_TRACE(battler);
           EXPECT_EQ(PoisonOf(battler), row.param3);
           EXPECT_EQ(app.btl_chr_add_str[battler], battler < kFoe ? row.param1 : 0);
         }
       }},
      {271, 1, [] {},
       [&](const GDAT::CardRow& row) {
         EXPECT_EQ(PoisonOf(kFoe + 2), row.param3);
         EXPECT_EQ(app.btl_chr_add_str[2], row.param1);
       }},
      // 致死量 never fells an unhurt enemy, and is exiled.
      {258, 0, [] {},
       [&](const GDAT::CardRow&) {
         EXPECT_EQ(app.btl_chr_hp[kFoe], kEnemyHp);
         EXPECT_EQ(ExilePile(game).size(), 1);
       }},
      // 歴戦の鎧 shields each member of the front row, and draws for each of them.
      {244, 0, [&] { app.btl_chr_area[1] = 1; },
       [&](const GDAT::CardRow& row) {
         int shielded = 0;
         for (const int member : {0, 1, 2}) shielded += app.btl_chr_shield[member] > 0;
         EXPECT_EQ(shielded, 2);
         EXPECT_EQ(std::ssize(Deck(game)), 8 - shielded * row.param2);
       }},
      // In a battle that the story sets, no enemy falls at once.
      {258, 0, [&] { SetHp(kFoe, 1), app.normalBtlMode = false; },
       [&](const GDAT::CardRow&) { EXPECT_EQ(app.btl_chr_hp[kFoe], 1); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "card " << test.card << " at level " << test.level);
    Restart();
    test.arrange();
    const int card = GetCardID(test.card, test.level);
    Play(card, test.level);
    test.check(RowOf(card));
  }
}

// The cards that may fell an enemy at once do it about as often as their texts say, bosses of the
// labyrinth included, and never in a battle that the story sets.
TEST_F(PoisonThemeTest, KnockOutsComeByTheirChance) {
  constexpr int kTries = 60;
  for (const int card : {248, 272, 258}) {
    SCOPED_TRACE(card);
    const int targets = RowOf(card).target == card_target::kSide ? 3 : 1;
    // 致死量's chance falls with the HP that the enemy has left: at half of it, half its most.
    const bool wounded = card == 258;
    for (const bool normal : {true, false}) {
      int felled = 0;
      for (int seed = 1; seed <= kTries; ++seed) {
        Restart();
        set_seed(game, random_channel::kGeneral, seed);
        app.normalBtlMode = normal;
        Inflict(kFoe, param_change::kPoison, 3);
        if (wounded) SetHp(kFoe, kEnemyHp / 2);
        Play(card, 0);
        felled += FoesSum([&](int foe) { return app.btl_chr_hp[foe] == 0 ? 1 : 0; });
      }
      const int expected = kTries * targets * RowOf(card).param1 / (wounded ? 200 : 100);
      if (normal) {
        EXPECT_GT(felled, expected / 3);
        EXPECT_LT(felled, expected * 3);
      } else {
        EXPECT_EQ(felled, 0);
      }
    }
  }
}

// A hindrance and a support card are no spells unless they say so, and an attack is one unless it
// says otherwise; a spell holds its hits until its opening has played.
TEST_F(PoisonThemeTest, SpellsAreTheCardsThatSaySo) {
  struct Case {
    int card;
    bool magic;
  };
  for (const Case test : {Case{234, true}, Case{621, true}, Case{223, false}, Case{252, false},
                          Case{246, false}, Case{230, true}}) {
    SCOPED_TRACE(test.card);
    EXPECT_EQ(IsSkillTypeMagic(test.card), test.magic);
    EXPECT_EQ(IsHatudouEffectWait(game, test.card), test.magic);
  }
}

}  // namespace
}  // namespace cathedrion
