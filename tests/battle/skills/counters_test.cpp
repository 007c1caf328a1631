/*
 * Checks how heals, mana changes, gambles and hits turn into queue rows, popups and counters.
 * Tests of the damage queue note its length before the call and look only at the rows added after
 * it, so earlier entries don't disturb them. Cases that differ in their relic call Restart first,
 * since a relic left from the case before would change the result. The limits matter as much as
 * the sums: mana stops at 0 and 99, the hit counters at 999.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/damage_state.h"
#include "battle/skills/skill_fixture.h"
#include "effects/effect_ids.h"
#include "shell/vocabulary/system_save.h"

namespace cathedrion {
namespace {

class CountersTest : public SkillTest {
 protected:
  // One row as the tests compare it. The amount is kept in a second array, req_dam_tbl_num, under
  // the same index as the rest of the row.
  struct Row {
    int target;
    int64_t amount;
    int kind, wait, time;
    bool operator==(const Row&) const = default;
  };
  // The rows of the damage queue from the first one given on.
  std::vector<Row> RowsFrom(int first) const {
    std::vector<Row> rows;
    for (int row = first; row < app.dam_req_idx_max; ++row) {
      const auto& queued = app.req_dam_tbl[row];
      rows.push_back(
          {queued.target, app.req_dam_tbl_num[row], queued.kind, queued.wait, queued.total_time});
    }
    return rows;
  }
  // The requests of an effect that wait or play.
  int Shown(int effect_no) const {
    // Counts over the whole buffer, so callers take the difference between two calls.
    return static_cast<int>(std::ranges::count(game.shared_data.efe_buff_data_efe_no, effect_no));
  }
  // The 2D effects queued, by number.
  std::vector<int> Popups() const {
    std::vector<int> numbers;
    for (const auto& row : app.draw_2d_req_efe_tbl) {
      // A negative number marks an unused row.
      if (row.effect >= 0) numbers.push_back(row.effect);
    }
    return numbers;
  }
};

TEST_F(CountersTest, AHealQueuesItsAmountAndItsEffect) {
  const struct {
    int hp;
    bool blocked;
    std::vector<int64_t> amounts;
  } cases[] = {{20, false, {30}}, {20, true, {0}}, {0, false, {}}};
  for (const auto& [hp, blocked, amounts] : cases) {
    Restart();
    app.sys_save[sys::kEffectsShown] = 1;
    SetHp(1, hp);
    if (blocked) app.btl_chr_flg3[1] |= chr_flg3::kHealBlock;
    const int first = app.dam_req_idx_max;
    const int effects = Shown(fx::kHeal);
    BtlSkillHealSet(game, 1, 30, 7);
    const auto rows = RowsFrom(first);
    ASSERT_EQ(rows.size(), amounts.size()) << hp << " " << blocked;
    for (std::size_t n = 0; n < rows.size(); ++n) {
      // The row waits 5 longer than the 7 passed in.
      EXPECT_EQ(rows[n], (Row{1, amounts[n], damage_kind::kPlain, 7 + 5, 28}));
    }
    EXPECT_EQ(Shown(fx::kHeal) - effects, hp > 0 ? 1 : 0) << hp << " " << blocked;
  }
}

TEST_F(CountersTest, ARelicTurnsAMembersHealIntoDamageToAnEnemy) {
  const struct {
    int actor;
    bool blocked;
    int defence;
    int shield;
    std::vector<int64_t> enemy_amounts;
  } cases[] = {
      {0, false, 0, 0, {-30}}, {0, false, 0, 4, {-26}}, {0, true, 0, 0, {0}},
      {0, true, -1, 0, {-1}},  {kFoe, false, 0, 0, {}},
  };
  for (const auto& [actor, blocked, defence, shield, enemy_amounts] : cases) {
    Restart();
    GiveRelicWith(relic::kDamageFromHealing);
    LetAct(actor);
    for (int enemy = kFoe; enemy < kFoe + 3; ++enemy) {
      app.btl_chr_def[enemy] = static_cast<int16_t>(defence);
      app.btl_chr_shield[enemy] = static_cast<int16_t>(shield);
    }
    SetHp(1, 20);
    if (blocked) app.btl_chr_flg3[1] |= chr_flg3::kHealBlock;
    app.isNonSkillDamageSet = false;
    const int first = app.dam_req_idx_max;
    const int recorded = app.shiled_dam_num_cnt;
    BtlSkillHealSet(game, 1, 30, 7);
    std::vector<int64_t> got;
    for (const Row& row : RowsFrom(first)) {
      // The member's own heal is in the same queue, so only rows aimed at enemies are kept.
      if (row.target < kFoe) continue;
      got.push_back(row.amount);
      // The damage comes 20 later than the heal, which waits 7 + 5.
      EXPECT_EQ(row.wait, 7 + 20 + 5);
      EXPECT_EQ(row.time, 28);
      EXPECT_EQ(row.kind, damage_kind::kPlain);
    }
    EXPECT_EQ(got, enemy_amounts) << actor << " " << blocked << " " << defence << " " << shield;
    EXPECT_EQ(app.isNonSkillDamageSet, !enemy_amounts.empty());
    if (!enemy_amounts.empty()) {
      // A heal that gains something notes 0 before the shield's part of the damage.
      const int heal_rows = blocked ? 0 : 1;
      ASSERT_EQ(app.shiled_dam_num_cnt, recorded + heal_rows + 1);
      EXPECT_EQ(app.shiled_dam_num_tbl[recorded + heal_rows], blocked ? 0 : shield);
    }
  }
}

TEST_F(CountersTest, TheHealOfAMindAndTheUnusedCount) {
  Define(kTestCard, {.power = 30});
  EXPECT_EQ(heal_hp_damage_get(20, kTestCard), 20 * 30 * 5 / 100);
  // The product is divided last and rounded down: 7 * 30 * 5 = 1050 gives 10. Dividing earlier
  // would lose more.
  EXPECT_EQ(heal_hp_damage_get(7, kTestCard), 7 * 30 * 5 / 100);
  EXPECT_EQ(SkillUseCountGet(0, kTestCard), 0);
  app.btl_chr_add_mnd[2] = 10;
  app.btl_chr_add_mnd2[2] = 5;
  // Both additions to the mind count, 10 + 5.
  EXPECT_EQ(BtlHealPowUpValue(game, 2, kTestCard), 15);
}

TEST_F(CountersTest, ManaClampsNotesAShortfallArmsADrawAndShowsAPopup) {
  const struct {
    int before, add;
    bool payment, pays_with_hp, relic;
    int after, lack;
    bool draw;
    std::vector<int> popups;
  } cases[] = {
      {2, -5, true, true, false, 0, 3, false, {fx::kManaSpent}},
      {2, -5, false, true, false, 0, 0, false, {fx::kManaSpent}},
      {2, -5, true, false, false, 0, 0, false, {fx::kManaSpent}},
      {95, 40, false, false, false, 99, 0, false, {fx::kManaGained}},
      {1, -1, true, false, true, 0, 0, true, {fx::kManaSpent}},
      {0, -3, true, false, true, 0, 0, false, {}},
      {3, 0, true, true, true, 3, 0, false, {}},
      {99, 5, false, false, false, 99, 0, false, {}},
      {4, 2, false, false, true, 6, 0, false, {fx::kManaGained}},
  };
  for (const auto& [before, add, payment, pays_with_hp, relic, after, lack, draw, popups] : cases) {
    Restart();
    if (relic) GiveRelicWith(relic::kDrawAtZeroMana);
    Define(kTestCard, {.a = pays_with_hp ? effect::kPayWithHp : effect::kNone});
    app.btl_keep_card_data[0].card = kTestCard;
    app.started_use.card = kTestCard;
    app.btl_ply_mana[0] = static_cast<int8_t>(before);
    app.lack_cost = 0;
    app.hihou_zero_draw_flg = false;
    for (auto& row : app.draw_2d_req_efe_tbl) row = {};
    const int counted = game.req_efe_idx2;
    BtlManaAdd(game, 0, add, payment);
    const auto trace = testing::Message() << before << " + " << add << " payment " << payment;
    EXPECT_EQ(app.btl_ply_mana[0], after) << trace;
    EXPECT_EQ(app.lack_cost, lack) << trace;
    EXPECT_EQ(app.hihou_zero_draw_flg, draw) << trace;
    EXPECT_EQ(Popups(), popups) << trace;
    // The request counter must advance once for each popup, and not at all when nothing changed.
    EXPECT_EQ(game.req_efe_idx2 - counted, std::ssize(popups)) << trace;
    for (const auto& row : app.draw_2d_req_efe_tbl) {
      if (row.effect < 0) continue;
      EXPECT_EQ(row.x, game.screen_ofx + 53) << trace;
      EXPECT_EQ(row.y, game.screen_ofy + (app.player_max == 1 ? 542 : 506)) << trace;
    }
  }
}

TEST_F(CountersTest, TwoDiscardedNamesakesGiveManaOnceInATurn) {
  const struct {
    bool relic;
    std::vector<int> discarded;
    int mana;
  } cases[] = {
      {true, {kPlainCard, kOtherCard, kPlainCard}, 4},
      {true, {kPlainCard, kOtherCard}, 3},
      {false, {kPlainCard, kPlainCard}, 3},
  };
  for (const auto& [relic, discarded, mana] : cases) {
    Restart();
    if (relic) GiveRelicWith(relic::kManaForDiscardedPair);
    app.btl_ply_mana[0] = 3;
    std::ranges::copy(discarded, app.btl_kouka_bochi_card.begin());
    app.btl_kouka_bochi_card_num = static_cast<int>(discarded.size());
    app.isKoukaBochiManaUse = false;
    BtlKoukaBochiMana(game);
    EXPECT_EQ(app.btl_ply_mana[0], mana);
    EXPECT_EQ(app.isKoukaBochiManaUse, mana == 4);
    // The flag set by the first payment holds the second call back, although the same pair is
    // still listed.
    BtlKoukaBochiMana(game);
    EXPECT_EQ(app.btl_ply_mana[0], mana) << "once in a turn";
  }
}

TEST_F(CountersTest, AStreakOfGoodGamblesGivesMana) {
  app.tobaku_hit_cnt = 2;
  app.tobaku_hit_flg = true;
  SkillTobakuHitCountSet(game);
  EXPECT_EQ(app.tobaku_hit_cnt, 2) << "nothing is counted without the relic";
  const int streak = GiveRelicWith(relic::kManaPerGambleStreak);
  ASSERT_GT(streak, 0);
  app.btl_ply_mana[0] = 3;
  app.tobaku_hit_cnt = 0;
  // Stops one short of the streak, so the counter rises with each good roll and no mana has been
  // paid yet.
  for (int roll = 1; roll < streak; ++roll) {
    app.tobaku_hit_flg = true;
    SkillTobakuHitCountSet(game);
    EXPECT_EQ(app.tobaku_hit_cnt, roll);
  }
  EXPECT_EQ(app.btl_ply_mana[0], 3);
  // The roll that completes the streak pays one mana and starts the count again at 0.
  app.tobaku_hit_flg = true;
  SkillTobakuHitCountSet(game);
  EXPECT_EQ(app.tobaku_hit_cnt, 0);
  EXPECT_EQ(app.btl_ply_mana[0], 4);
  app.tobaku_hit_flg = true;
  SkillTobakuHitCountSet(game);
  app.tobaku_hit_flg = false;
  SkillTobakuHitCountSet(game);
  EXPECT_EQ(app.tobaku_hit_cnt, 0) << "a bad roll ends the streak";
}

TEST_F(CountersTest, ShownHitsPayARelicsManaAndStopAt999) {
  const int per_mana = GiveRelicWith(relic::kManaFromCombo);
  ASSERT_GT(per_mana, 1);
  app.btl_ply_mana[0] = 3;
  // Two more hits take the counter from per_mana - 1 to per_mana + 1, past the paying mark once.
  // With per_mana at 1 they would pass it twice, hence the assertion above.
  app.skl_combo_draw_num_sub = static_cast<int16_t>(per_mana - 1);
  app.skl_combo_num = 4;
  BtlComboNumForDrawCtrlAdd(game, 2, false);
  EXPECT_EQ(app.btl_ply_mana[0], 4);
  EXPECT_EQ(app.skl_combo_draw_num_sub, per_mana + 1);
  // The last argument decides whether the action's own combo grows too: false leaves it at 4, true
  // makes it 4 + 3 = 7.
  EXPECT_EQ(app.skl_combo_num, 4);
  BtlComboNumForDrawCtrlAdd(game, 3, true);
  EXPECT_EQ(app.skl_combo_num, 7);

  // Both sums would go over, 998 + 5 = 1003 and 997 + 5 = 1002.
  app.skl_combo_draw_num_sub = 998;
  app.skl_combo_num = 997;
  BtlComboNumForDrawCtrlAdd(game, 5, true);
  EXPECT_EQ(app.skl_combo_draw_num_sub, 999);
  EXPECT_EQ(app.skl_combo_num, 999);

  // An enemy's hits pay nothing.
  LetAct(kFoe);
  app.btl_ply_mana[0] = 3;
  app.skl_combo_draw_num_sub = 0;
  // For a party member this many hits from 0 would reach the paying mark.
  BtlComboNumForDrawCtrlAdd(game, per_mana, false);
  EXPECT_EQ(app.btl_ply_mana[0], 3);
}

TEST_F(CountersTest, AHitCountsMoreForADoubleComboCardAndARelic) {
  const int extra = GiveRelicWith(relic::kExtraComboHits);
  Define(kTestCard, {.a = effect::kDoubleCombo});
  Define(kOtherCard, {.b = effect::kDoubleCombo});
  const struct {
    int card, hits;
  } cases[] = {{kTestCard, 2 + extra}, {kOtherCard, 1 + extra}, {kPlainCard, 1 + extra}};
  // kDoubleCombo doubles the hit only in the card's first effect slot; kOtherCard has it in the
  // second and counts like a plain card. The relic's extra is added after the doubling, giving 2 +
  // extra and not 2 * (1 + extra).
  for (const auto& [card, hits] : cases) {
    app.selectSkillIdx = card;
    app.skl_combo_num = 10;
    BtlComboNumAdd(game, kFoe);
    EXPECT_EQ(app.skl_combo_num, 10 + hits) << card;
  }
  app.skl_combo_num = 998;
  BtlComboNumAdd(game, kFoe);
  EXPECT_EQ(app.skl_combo_num, 999);
}

}  // namespace
}  // namespace cathedrion
