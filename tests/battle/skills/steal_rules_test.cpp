/*
 * Checks BtlSkillStealSet against a second reckoning of the same rules. Model turns a card's
 * columns, the foe's items and a list of rolls into the item and message of each attempt. The main
 * test draws that list from a seeded generator, sets the same seed again and lets the real
 * function draw the same numbers. The order and number of draws therefore matter as much as the
 * outcome: one draw too many shifts each later roll. Two smaller tests cover targets that give
 * nothing, the end of the record and the drop effects.
 */
#include <array>
#include <string>
#include <vector>

#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/steal.h"
#include "battle/skills/effect_kinds.h"
#include "shell/random.h"
#include "skill_fixture.h"

namespace cathedrion {
namespace {

using StealRulesTest = SkillTest;

// What one steal should leave, worked out from a list of rolls that stands for the random draws.
struct Expected {
  std::vector<int> items;
  std::vector<std::u16string> messages;
  bool last_took = false;  // the last attempt took an item
};

// The columns that a theft reads: grade rule (12), luck or attempts (11), 13, 10 and 4.
struct Rules {
  int g, d, col13, col10, col4;
};

// Items already taken come by value, so marks made here last from attempt to attempt without
// reaching the caller. Asking for more rolls than the list holds throws.
Expected Model(const Rules& r, int chance, std::array<int, 3> items, std::array<bool, 3> taken,
               std::vector<int> rolls, const std::u16string& name) {
  std::size_t next = 0;
  const auto roll = [&] { return rolls.at(next++); };
  // Working copies: g is the grade rule, d the luck, p the chance in a hundred and a the number of
  // attempts.
  int g = r.g, d = r.d, p = chance, a;
  if (g == 4) {
    a = 3, p = 100;
  } else {
    a = g == 3 ? 2 : 1;
    if (g == 3 || r.col13 == 99) p = 100;
  }
  // This rule replaces g but keeps d. Without it, a col4 of 3 makes d the number of attempts and
  // leaves no luck: d 4 means four attempts.
  if (r.col10 == 500) {
    g = 5, a = 2, p = 100;
  } else if (r.col4 == 3) {
    a = r.d, d = 0;
  }
  // Both outlive an attempt. Once set, sure stays set except under g 4, which sets it anew; rare
  // takes over h after each attempt that passes the chance roll.
  bool sure = false, rare = false;
  Expected out;
  const bool none = items[0] == -1 && items[1] == -1 && items[2] == -1;
  for (int i = 0; i < a; ++i) {
    if (taken[0] && taken[1] && taken[2]) {
      out.items.push_back(-1), out.messages.push_back(name + u"は盗める物がない");
      continue;
    }
    // A p of 100 cannot fail, yet the roll is still drawn. A miss against a foe without items
    // marks all three as taken, so later attempts end above without a roll.
    if (roll() >= p) {
      if (none) taken = {true, true, true};
      out.items.push_back(-1);
      out.messages.push_back(name + (none ? u"は盗める物がない" : u"から盗めなかった"));
      continue;
    }
    int q = roll();
    if (d == 2) {
      if (roll() < 15) {
        sure = true;
      } else {
        // A rare kept from an earlier attempt skips this draw, and a sure from the roll above
        // skips it too.
        rare = rare || roll() < 25;
      }
    } else if (d == 1) {
      rare = rare || roll() < 25;
    }
    bool h = rare;
    if (g == 1) {
      // Grade 0 cannot come out of g 1: 80 and up gives grade 2, less gives grade 1, and the roll
      // is drawn only when luck has not decided.
      if (!(sure || rare)) {
        const int x = roll();
        sure = x >= 80, h = x < 80;
      }
    } else if (g == 2) {
      h = true;
    } else if (g == 3) {
      h = i != 0;
      if (i == 0) q = 0;
    } else if (g == 4) {
      // Luck is overridden here, so the three attempts go for grades 0, 1 and 2 in turn.
      sure = i == 2, h = i == 1;
      if (i == 0) q = 0;
    } else if (g == 5) {
      sure = sure || i != 0, h = i == 0 || rare;
    }
    const bool special = (g != 0 && q >= 80) || h || sure;
    // With g 7 and no luck, a q of 79 gives grade 0, 80 gives 1 and 95 gives 2. An h holds the
    // grade at 1 unless sure is set, and g 0 ignores q.
    const int grade = !special ? 0 : (sure || (q >= 95 && !h)) ? 2 : 1;
    int item = -1;
    // A missing or taken item gives -1; no other grade is tried in its place.
    if (!taken[grade] && items[grade] != -1) item = items[grade], taken[grade] = true;
    out.items.push_back(item);
    if (item != -1 && i == a - 1) out.last_took = true;
    if (item != -1) {
      out.messages.push_back(u"");
    } else {
      out.messages.push_back(
          name + (g == 3 || g == 4 || none ? u"は盗める物がない" : u"から盗めなかった"));
    }
    rare = h;
  }
  return out;
}

// Every grade rule and luck, with items present, missing or taken, against the rules worked out
// from the same random draws.
TEST_F(StealRulesTest, EachAttemptTakesTheGradeThatItsRulesAndRollsName) {
  // No branch of Model matches g 7 or -1, so q and luck alone name the grade there. The row {2, 3,
  // 0, 500, 3} sets both overriding columns and shows that col10 goes first.
  const Rules rules[] = {
      {0, 0, 0, 0, 0},   {1, 0, 0, 0, 0},   {1, 1, 0, 0, 0},   {1, 2, 0, 0, 0}, {2, 0, 0, 0, 0},
      {2, 2, 0, 0, 0},   {3, 0, 0, 0, 0},   {3, 1, 0, 0, 0},   {4, 0, 0, 0, 0}, {4, 2, 0, 0, 0},
      {-1, 0, 99, 0, 0}, {0, 1, 0, 500, 0}, {0, 2, 0, 500, 0}, {1, 3, 0, 0, 3}, {1, 4, 0, 0, 3},
      {0, 5, 0, 0, 3},   {7, 2, 0, 0, 0},   {2, 3, 0, 500, 3}, {1, 0, 0, 0, 3},
  };
  const std::array<int, 3> item_sets[] = {{10, 11, 12}, {10, -1, 12}, {-1, -1, -1}, {-1, 11, -1}};
  const std::u16string name = BtlChrNameGet(game, kFoe);
  for (const Rules& r : rules) {
    for (const auto& items : item_sets) {
      for (const int chance : {30, 80, 100}) {
        for (int seed = 1; seed <= 12; ++seed) {
          Restart();
          Define(kTestCard, {.kind = r.col4 == 3 ? 3 : card_kind::kAttack,
                             .a = effect::kSteal,
                             .b = r.col10 == 500 ? 500 : effect::kNone,
                             .param1 = r.d,
                             .param2 = r.g,
                             .param3 = r.col13});
          app.selectSkillIdx = kTestCard;
          std::ranges::copy(items, app.monster_dat_tbl[0].begin() + monster_column::kFirstItem);
          app.steal_end_chk[0] = {};
          // Seeds 5 and 10 start with the first item gone and seed 7 with the third; the middle
          // one is there to take unless the set lacks it.
          const std::array<bool, 3> taken{seed % 5 == 0, false, seed % 7 == 0};
          for (int k = 0; k < 3; ++k) app.steal_end_chk[0][k] = taken[k];
          set_seed(game, random_channel::kGeneral, seed);
          std::vector<int> rolls;
          // Enough for the longest case: at most five attempts with at most five draws each.
          for (int k = 0; k < 64; ++k) rolls.push_back(srnd(game) % 100);
          set_seed(game, random_channel::kGeneral, seed);
          const Expected want = Model(r, chance, items, taken, rolls, name);
          BtlSkillStealSet(game, kFoe, 0, chance);
          SCOPED_TRACE(testing::Message()
                       << "g " << r.g << " d " << r.d << " col10 " << r.col10 << " col4 " << r.col4
                       << " items " << items[0] << "," << items[1] << "," << items[2] << " chance "
                       << chance << " seed " << seed);
          ASSERT_EQ(app.steal_msg_idx, static_cast<int>(want.items.size()));
          for (std::size_t i = 0; i < want.items.size(); ++i) {
            EXPECT_EQ(app.steal_item_no[i], want.items[i]) << "attempt " << i;
            EXPECT_TRUE(app.steal_msg[i] == want.messages[i]) << "attempt " << i;
          }
          EXPECT_EQ(app.item_steal_efe_req_flg, want.last_took);
        }
      }
    }
  }
}

// Party members, dolls and a full record of attempts take nothing.
TEST_F(StealRulesTest, NoOneButAnEnemyWithItemsCanBeStolenFrom) {
  // A param2 of 4 means three attempts, so the record grows by 3 below even though nothing is
  // taken.
  Define(kTestCard, {.a = effect::kSteal, .param2 = 4});
  app.selectSkillIdx = kTestCard;
  std::ranges::copy(std::array{10, 11, 12},
                    app.monster_dat_tbl[0].begin() + monster_column::kFirstItem);
  app.steal_end_chk[0] = {};
  BtlSkillStealSet(game, 1, 0, 100);
  EXPECT_EQ(app.steal_msg_idx, 3);
  EXPECT_TRUE(app.steal_msg[0].empty());

  Restart();
  app.selectSkillIdx = kTestCard;
  app.btl_chr_flg2[kFoe] |= chr_flg2::kDoll;
  app.steal_end_chk[0] = {};
  BtlSkillStealSet(game, kFoe, 0, 100);
  EXPECT_EQ(app.steal_msg_idx, 3);
  EXPECT_TRUE(app.steal_msg[0] == BtlChrNameGet(game, kFoe) + u"は盗める物がない");
  EXPECT_FALSE(app.steal_end_chk[0][0]);

  Restart();
  app.selectSkillIdx = kTestCard;
  app.steal_end_chk[0] = {};
  // Three more attempts would reach 25, but the count stops at 24 and stays there on the second
  // call.
  app.steal_msg_idx = 22;
  BtlSkillStealSet(game, kFoe, 0, 100);
  EXPECT_EQ(app.steal_msg_idx, 24);
  BtlSkillStealSet(game, kFoe, 0, 100);
  EXPECT_EQ(app.steal_msg_idx, 24);
}

// The drop effect of each grade, by the item's number.
TEST_F(StealRulesTest, AnItemDropsWithTheEffectOfItsGradeAndRange) {
  // The effect is a base plus the grade: 18 for a negative item, 403 for 0 to 399 and 480 from 400
  // up. Items 399 and 400 hold the border.
  const struct {
    int item, grade, effect;
  } cases[] = {{0, 0, 403},    {399, 1, 404}, {250, 2, 405}, {400, 0, 480},
               {9000, 2, 482}, {-1, 0, 18},   {-5, 1, 19},   {-1, 2, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(BtlDropItemEffectNoGet(c.item, c.grade), c.effect) << c.item << " " << c.grade;
  }
}

}  // namespace
}  // namespace cathedrion
