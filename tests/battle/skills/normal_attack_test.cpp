/*
 * Drives the basic attack from its small queries up to whole blows by an enemy or a doll. A test
 * picks who acts, lets Aim put the battle in the action step with one target, and calls
 * BtlNormalAttackCtrl. That call shares its state with the tests through app: it queues damage
 * rows, adds to the damage total and moves the battle step on. Each test notes dam_req_idx_max
 * beforehand, so that RowsFrom returns just what the blow added.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/normal_attack.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/damage_state.h"
#include "battle/skills/skill_fixture.h"
#include "battle/stage/draw_passes.h"
#include "data/battle_tables.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "shell/random.h"
#include "shell/vocabulary/system_save.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {
namespace {

constexpr int kDollSlot = 4;

// A row of the damage queue, as a test reads it.
struct Row {
  int target;
  int64_t amount;
  int kind, wait, time;
  bool operator==(const Row&) const = default;
};

class NormalAttackTest : public SkillTest {
 protected:
  // The rows queued from the first one given on.
  std::vector<Row> RowsFrom(int first) const {
    std::vector<Row> rows;
    // The range is empty when the call queued nothing, which is how the tests recognise a blow
    // that is still waiting.
    for (int row = first; row < app.dam_req_idx_max; ++row) {
      const auto& queued = app.req_dam_tbl[row];
      rows.push_back(
          {queued.target, app.req_dam_tbl_num[row], queued.kind, queued.wait, queued.total_time});
    }
    return rows;
  }
  // A doll in a spare slot of the party's side, which acts.
  void DollActs(int kind, int might) {
    // The slot holds no doll until this bit is set; the kind and the might only describe it.
    app.btl_chr_flg2[kDollSlot] |= chr_flg2::kDoll;
    app.btl_hitogata_idx[kDollSlot] = kind;
    app.btl_chr_add_str[kDollSlot] = might;
    SetHp(kDollSlot, 10);
    // The head of the action queue and act_chr_idx must name the same battler, so both are set.
    app.btl_act_que_tbl[0] = kDollSlot;
    app.act_chr_idx = kDollSlot;
  }
  // Leaves a blow that is due at once and hits. Cases that wait or miss change btlCountTime or the
  // hit flag afterwards, because calling this later would overwrite them.
  void Aim(int target) {
    app.btl_com_dat = command_kind::kAttack;
    app.btl_pha = BattleStep::kAction;
    // Targets add up, as the area test shows by setting two in a row, so the old ones have to go
    // first.
    BtlTargetReset(game);
    BtlTargetSet(game, target);
    app.nor_atk_hit_flg[target][0] = true;
    app.btlCountTime = 0;
  }
};

TEST_F(NormalAttackTest, TheFixedAnswers) {
  for (const int battler : {0, 2, kFoe, kFoe + 2}) {
    EXPECT_EQ(BtlNormalAttackRangeGet(battler), 0);
    EXPECT_EQ(BtlNormalAttackKaisuuGet(battler), 1);
    EXPECT_EQ(BtlNormalAttackDamageUpChk(battler, kFoe), 0);
  }
  // Indexed by the sword's level: levels 0 and 1 give one blow, level 2 gives two, and from level
  // 3 on it stays at three.
  const int blows[] = {1, 1, 2, 3, 3, 3};
  for (int level = 0; level < 6; ++level) {
    app.scr_hensu[var::kDemonSwordLevel] = level;
    EXPECT_EQ(BtlNormalAtkKaisuuGet(game), blows[level]) << "level " << level;
  }
  // The critical check must leave a cleared flag cleared, while the hit check below must raise a
  // flag that was cleared.
  app.nor_atk_cri_flg[kFoe][0] = false;
  BtlNormalAttackCriticalChk(0, kFoe);
  EXPECT_FALSE(app.nor_atk_cri_flg[kFoe][0]);
  app.attack_hit_flg = false;
  BtlNormalAttackHitChk(game, kFoe, 0);
  EXPECT_TRUE(app.attack_hit_flg);
}

// The bit kEvadesAttacks decides first: without it nobody counters. With it an enemy counters, and
// so does a doll of kind 6, but dolls of kinds 17 and 24 do not.
TEST_F(NormalAttackTest, WhoCounters) {
  const struct {
    bool ready;
    bool doll;
    int kind;
    bool counters;
  } cases[] = {
      {false, false, 0, false}, {true, false, 0, true}, {true, true, 17, false},
      {true, true, 24, false},  {true, true, 6, true},  {false, true, 6, false},
  };
  for (const auto& [ready, doll, kind, counters] : cases) {
    Restart();
    const int battler = doll ? kDollSlot : kFoe;
    if (doll) app.btl_chr_flg2[battler] |= chr_flg2::kDoll;
    app.btl_hitogata_idx[battler] = kind;
    if (ready) app.btl_chr_flg[battler] |= chr_flg::kEvadesAttacks;
    EXPECT_EQ(IsBtlCounter(game, battler), counters) << ready << " " << doll << " " << kind;
  }
}

TEST_F(NormalAttackTest, TheAreaAimedAt) {
  const int front = app.btl_chr_area[kFoe];
  const int second = app.btl_chr_area[kFoe + 1];
  EXPECT_EQ(BtlNormalAttackAreaChk(game, second), second);
  BtlTargetReset(game);
  BtlTargetSet(game, kFoe + 2);
  BtlTargetSet(game, kFoe + 1);
  // The area asked for is answered unchanged while its enemy stands, so the enemy has to fall
  // before the targets matter.
  SetHp(kFoe + 1, 0);
  EXPECT_EQ(BtlNormalAttackAreaChk(game, second),
            std::min(app.btl_chr_area[kFoe + 1], app.btl_chr_area[kFoe + 2]))
      << "a fallen enemy's area gives the foremost of the targets";
  // With equal areas the checks above could not tell the first enemy, which is no target here,
  // from the second.
  EXPECT_NE(front, second);
}

// Each blow takes the damage divided by the blows, rounded down, but at least 1 if there is
// damage. So 10 in three blows deals 9 in all, and 2 in three blows deals 3. Zero damage still
// queues its rows.
TEST_F(NormalAttackTest, DamageSplitIntoBlows) {
  const struct {
    int64_t damage;
    int blows, wait;
    std::vector<int64_t> amounts;
  } cases[] = {
      {10, 3, 5, {-3, -3, -3}},
      {2, 3, 0, {-1, -1, -1}},
      {0, 2, 4, {0, 0}},
      {7, 1, 3, {-7}},
  };
  for (const auto& [damage, blows, wait, amounts] : cases) {
    Restart();
    const int first = app.dam_req_idx_max;
    const int combo = app.skl_combo_num;
    BtlNormalAttackMultiDamageSet(game, kFoe, damage, wait, blows, 0, damage_kind::kNormalAttack);
    const auto rows = RowsFrom(first);
    ASSERT_EQ(rows.size(), amounts.size()) << damage;
    int64_t total = 0;
    for (int k = 0; k < blows; ++k) {
      EXPECT_EQ(rows[k].amount, amounts[k]) << damage << " blow " << k;
      EXPECT_EQ(rows[k].wait, wait + 2 * k) << damage << " blow " << k;
      EXPECT_EQ(rows[k].target, kFoe);
      // Rows hold damage as negative amounts while all_damage_point counts upwards, hence the
      // subtraction.
      total -= amounts[k];
    }
    EXPECT_EQ(app.all_damage_point, total) << damage;
    // Blows come 2 apart and the last wait is kept: a wait of 5 with three blows gives 5, 7 and 9,
    // so 9 remains.
    EXPECT_EQ(app.keep_atk_wait, wait + 2 * blows - 2) << damage;
    EXPECT_EQ(app.skl_combo_num - combo, damage == 0 ? 0 : blows) << damage;
  }
}

TEST_F(NormalAttackTest, TheEffectOfABlowFromThePartysSide) {
  DollActs(6, 0);
  EXPECT_EQ(BtlNormalAttackEffectGet(game, kDollSlot, 0), 250);
  for (int character = 0; character < 3; ++character) {
    // Battler 1 stands in the second place of the formation, and the effect follows the character
    // put there, not the battler's number.
    app.scr_hensu[var::kFormation + 1] = character;
    EXPECT_EQ(BtlNormalAttackEffectGet(game, 1, 0), GDAT::nor_atk_efe_no_tbl[character]);
  }
}

TEST_F(NormalAttackTest, AnEnemysBlowIsTimedByItsModel) {
  for (const bool shown : {true, false}) {
    for (const int model : {0, 1}) {
      Restart();
      app.sys_save[sys::kEffectsShown] = shown ? 1 : 0;
      app.btl_chr_img_no[kFoe] = model;
      app.btlCountTime = 0;
      auto& numbers = game.shared_data.efe_buff_data_efe_no;
      const auto before = std::ranges::count(numbers, GDAT::btl_emy_atk_efe_dat[model].effect);
      const int slot = BtlNormalAttackEffectSet(game, kFoe, 1, 4, {0, 0, 0.01f}, 0);
      // The acting object is set even when effects are switched off; only the effect slot and the
      // countdown are left out then.
      EXPECT_EQ(game.now_act_ply_obj_idx, Btl74IdxGet(game, kFoe));
      if (!shown) {
        EXPECT_EQ(slot, -1);
        EXPECT_EQ(app.btlCountTime, 0);
        continue;
      }
      const int frames = GDAT::btl_emy_atk_efe_dat[model].wait;
      EXPECT_EQ(app.btlCountTime, frames) << model;
      // The slot is an index into the buffers read below, so a negative one has to end the test
      // here.
      ASSERT_GE(slot, 0);
      EXPECT_EQ(std::ranges::count(numbers, 250) - before, 1);
      EXPECT_EQ(numbers[slot], 250);
      // The wait is the 4 passed in, 10 more and the model's own frames; a model of 12 frames
      // would give 26.
      EXPECT_EQ(game.efe_buff_data_mk_wait[slot], 4 + 10 + frames) << model;
      EXPECT_EQ(game.efe_buff_data_mode[slot], 1);
    }
  }
}

// Only a running countdown holds the blow back. A miss or an evasion still queues one row, with
// amount 0, and ends the action like a hit.
TEST_F(NormalAttackTest, AnEnemysBlowLandsOnceItsTimeIsUp) {
  enum Case { kLands, kWaits, kMisses, kEvaded };
  for (const Case c : {kLands, kWaits, kMisses, kEvaded}) {
    Restart();
    app.sys_save[sys::kEffectsShown] = 1;
    LetAct(kFoe);
    Aim(0);
    app.keep_atk_wait = 6;
    // An enemy's blow is the sum of its three attack values, with nothing taken off for this
    // target.
    const int strength = app.btl_chr_atk[kFoe] + app.btl_chr_atk2[kFoe] + app.btl_chr_atk3[kFoe];
    if (c == kWaits) app.btlCountTime = 3;
    if (c == kMisses) app.nor_atk_hit_flg[0][0] = false;
    if (c == kEvaded) app.btl_chr_flg[0] |= chr_flg::kEvadesAttacks;
    const int first = app.dam_req_idx_max;
    const bool struck = BtlNormalAttackCtrl(game, 0);
    EXPECT_EQ(struck, c != kWaits) << c;
    const auto rows = RowsFrom(first);
    if (c == kWaits) {
      EXPECT_TRUE(rows.empty());
      EXPECT_EQ(app.btl_pha, BattleStep::kAction);
      continue;
    }
    ASSERT_EQ(rows.size(), 1u) << c;
    EXPECT_EQ(rows[0].amount, c == kLands ? -strength : 0) << c;
    EXPECT_EQ(rows[0].wait, 6) << c;
    EXPECT_EQ(app.all_damage_point, c == kLands ? strength : 0) << c;
    EXPECT_EQ(app.btl_pha, BattleStep::kAfterAction) << c;
  }
}

// The blow of 90 is shared by three members, 30 each, and half of that, 15, is queued as a
// positive amount. Starting from an offset of 5 the waits are 65, 83 and 101, and the offset
// itself ends at 59.
TEST_F(NormalAttackTest, ASharingDollGivesHalfAShareOfItsBlowToEachMember) {
  DollActs(doll::kSharesDamage, 90);
  Aim(kFoe);
  app.healWaitOfs = 5;
  const int first = app.dam_req_idx_max;
  EXPECT_TRUE(BtlNormalAttackCtrl(game, kFoe));
  const auto rows = RowsFrom(first);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].target, kFoe);
  EXPECT_EQ(rows[0].amount, -90);
  for (int member = 0; member < 3; ++member) {
    const Row& row = rows[1 + member];
    EXPECT_EQ(row.target, member);
    EXPECT_EQ(row.amount, 15);
    EXPECT_EQ(row.kind, damage_kind::kSp);
    EXPECT_EQ(row.wait, 5 + 60 + 18 * member);
    EXPECT_EQ(row.time, 28);
  }
  EXPECT_EQ(app.healWaitOfs, 5 + 3 * 18);

  // Its second blow deals nothing.
  Restart();
  DollActs(doll::kSharesDamage, 90);
  Aim(kFoe);
  app.norAtkCount = 1;
  const int later = app.dam_req_idx_max;
  // False does not mean waiting here: the step has moved on although nothing was queued.
  EXPECT_FALSE(BtlNormalAttackCtrl(game, kFoe));
  EXPECT_TRUE(RowsFrom(later).empty());
  EXPECT_EQ(app.btl_pha, BattleStep::kAfterAction);
}

TEST_F(NormalAttackTest, AThievingDollStealsAfterABlowThatHurts) {
  for (const int might : {10, 0}) {
    int thefts = 0;
    // One hundred fixed seeds make the count repeatable. The bounds are strict, so 66 to 94 thefts
    // pass for a blow that hurts, and not a single one for a blow of 0.
    for (int seed = 1; seed <= 100; ++seed) {
      Restart();
      // Seeding after the restart keeps anything the restart draws from shifting the roll.
      set_seed(game, random_channel::kGeneral, seed);
      DollActs(doll::kThief, might);
      app.selectSkillIdx = 0;
      app.btl_damage_point = might;
      const int before = app.steal_msg_idx;
      BtlNormalAttackKoukaChk(game, kDollSlot, kFoe);
      if (app.steal_msg_idx != before) {
        ++thefts;
        EXPECT_EQ(app.selectSkillIdx, card_id::kDollTheft);
      }
    }
    if (might == 0) {
      EXPECT_EQ(thefts, 0);
    } else {
      EXPECT_GT(thefts, 65);
      EXPECT_LT(thefts, 95);
    }
  }
}

}  // namespace
}  // namespace cathedrion
