/*
 * Checks the questions the battle asks about statuses, locks, flags and membership, and the two
 * clean-ups that end turn effects and strip buffs. The tests write status words, amounts and
 * counters directly, because a status is spread over several arrays and the functions have to read
 * them together. Many cases set an amount without its status bit, or the bit on a fallen battler,
 * to pin down which of the two decides. Indexes below kFoe belong to the party, those from kFoe on
 * to the enemies.
 */
#include <gtest/gtest.h>

#include "battle/cards/piles/pile_state.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "data/card_tables.h"
#include "shell/vocabulary/flags.h"
#include "shell/vocabulary/variables.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using StatusQueryTest = BattleTest;

TEST_F(StatusQueryTest, TheWeightAndCountsOfRaisedAndLoweredStatuses) {
  StartBattle();
  auto& left = app.btl_stat_chk_max_cnt[0];
  app.btl_chr_add_str[0] = -3;
  app.btl_chr_add_str2[0] = -1;
  app.btl_chr_add_agl[0] = -2;
  left[status_counter::kPoison] = 5;
  EXPECT_EQ(GetButStatAllNum(game, 0), 0) << "values without their statuses weigh nothing";
  // Strength weighs 4, from -3 and -1 in its two arrays, speed 2 and poison 5, which makes 11.
  app.btl_chr_stat[0] = ailment::kStrengthDown | ailment::kSpeedDown | ailment::kPoison;
  EXPECT_EQ(GetButStatAllNum(game, 0), 4 + 2 + 5);

  app.btl_chr_stat[0] = ailment::kSpeedUp | ailment::kDefenceUp | ailment::kStrengthDown |
                        ailment::kDefenceDown | ailment::kMindDown | ailment::kPoison;
  // Mode 0 counts the two raises and mode 1 the three lowerings; poison sits in the same word but
  // belongs to neither.
  EXPECT_EQ(BtlStatusUpDownCountGet(game, 0, 0), 2);
  EXPECT_EQ(BtlStatusUpDownCountGet(game, 0, 1), 3);
  EXPECT_EQ(BtlStatusUpDownCountGet(game, 0, 2), 3);

  app.btl_chr_stat[0] = ailment::kAnyDown;
  // All four parameters have to stand at the limit of -99, so a single one at -98 is enough for a
  // no.
  app.btl_chr_add_str[0] = app.btl_chr_add_agl[0] = app.btl_chr_add_def[0] = -99;
  app.btl_chr_add_mnd[0] = -98;
  EXPECT_FALSE(IsBtlAllStatusDown(game, 0));
  app.btl_chr_add_mnd[0] = -99;
  EXPECT_TRUE(IsBtlAllStatusDown(game, 0));
  // The amounts are still at the limit; the missing status bit alone turns the answer.
  app.btl_chr_stat[0] &= ~ailment::kMindDown;
  EXPECT_FALSE(IsBtlAllStatusDown(game, 0));

  EXPECT_EQ(BtlStatusIjyouRandomValueGet(0, 9, 37), 37);
  // A count of 99 for both start and end makes the poison lasting, so the countdown neither lowers
  // it nor reports an end.
  BtlStatusCounterSet(game, 0, status_counter::kPoison, 99, 99);
  EXPECT_FALSE(BtlStatusCounterCtrlDown(game, 0, status_counter::kPoison, ailment::kPoison,
                                        status_word::kStat));
  EXPECT_EQ(left[status_counter::kPoison], 99) << "a lasting poison does not count down";
}

TEST_F(StatusQueryTest, SealsDollsAndTheArenaLockItems) {
  StartBattle();
  const int actor = app.btl_act_que_tbl[0];
  // The doll below is placed beside this member, and slot 1 is free only because the member holds
  // slot 0.
  ASSERT_EQ(actor, 0);
  EXPECT_FALSE(IsBtlSkillLock(game));
  EXPECT_FALSE(IsBtlItemLock(game));
  app.btl_chr_stat[actor] = ailment::kSealed;
  EXPECT_TRUE(IsBtlSkillLock(game));
  EXPECT_TRUE(IsBtlItemLock(game));
  app.btl_chr_stat[actor] = 0;

  // In class 0 of the arena, step 2 locks items and step 1 does not, with no seal involved.
  app.scr_flg[flag::kArenaActive] = 1;
  app.scr_hensu[var::kArenaClass] = 0;
  app.scr_hensu[var::kArenaStep] = 2;
  EXPECT_TRUE(IsBtlItemLock(game));
  app.scr_hensu[var::kArenaStep] = 1;
  EXPECT_FALSE(IsBtlItemLock(game));

  // A doll that locks items beside the member, in the party side's first free slot.
  constexpr int kDollSlot = 1;
  // The first neighbour listed for the actor's own area, so the doll counts as adjacent wherever
  // the member stands.
  const int beside = GDAT::areaRinsetuChkTbl[app.btl_chr_area[actor]][0];
  app.btl_chr_flg2[kDollSlot] = chr_flg2::kDoll;
  app.btl_hitogata_idx[kDollSlot] = doll::kLocksItems;
  app.btl_chr_area[kDollSlot] = static_cast<int16_t>(beside);
  // The doll is counted by its hp_write value; setting that to 0 further down removes the lock
  // although its flag, kind and area stay.
  app.btl_chr_hp_write[kDollSlot] = 10;
  EXPECT_EQ(BtlHitogataRinsetuCountGet(game, actor, doll::kLocksItems), 1);
  // A different kind of doll in the same spot is not counted, so the kind has to match exactly.
  EXPECT_EQ(BtlHitogataRinsetuCountGet(game, actor, doll::kLocksItems - 1), 0);
  EXPECT_EQ(BtlHitogataRinsetuCountGet(game, kFoe, doll::kLocksItems), 0);
  EXPECT_TRUE(IsBtlItemLock(game));
  app.btl_chr_hp_write[kDollSlot] = 0;
  EXPECT_EQ(BtlHitogataRinsetuCountGet(game, actor, doll::kLocksItems), 0);
  EXPECT_FALSE(IsBtlItemLock(game));
}

TEST_F(StatusQueryTest, FlagWordsOfASideAndBuffedEnemies) {
  StartBattle({{}}, {{}, {}});
  // The bits sit on the second enemy, which is then felled, on a party slot without a fighter, and
  // on the living first enemy, so each query shows which slots it looks through.
  app.btl_chr_flg[kFoe + 1] = 0x4000;
  app.btl_chr_flg2[2] = 0x10;
  app.btl_chr_flg3[kFoe] = 0x20;
  app.btl_chr_hp[kFoe + 1] = 0;
  EXPECT_TRUE(BtlChrFlgChk(game, 0x4000, battle_side::kEnemies)) << "the fallen count";
  EXPECT_FALSE(BtlChrFlgChk(game, 0x4000, 0));
  EXPECT_TRUE(BtlChrFlgChk2(game, 0x10, 0)) << "every slot of the party's side";
  EXPECT_FALSE(BtlChrFlgChk2(game, 0x10, battle_side::kEnemies));
  // The mask has two bits and only 0x20 is set: one matching bit is enough.
  EXPECT_TRUE(BtlChrFlgChk3(game, 0x30, battle_side::kEnemies));
  EXPECT_FALSE(BtlChrFlgChk3(game, 0x20, 0));

  // The second argument says whether a shield counts as a buff, as the pair of checks after the
  // shield is set shows.
  EXPECT_FALSE(IsBtlEnemyBuff(game, true));
  app.btl_chr_stat[kFoe + 1] = ailment::kStrengthUp;
  EXPECT_FALSE(IsBtlEnemyBuff(game, false)) << "a fallen enemy's buff does not count";
  app.btl_chr_shield[kFoe] = 4;
  EXPECT_FALSE(IsBtlEnemyBuff(game, false));
  EXPECT_TRUE(IsBtlEnemyBuff(game, true));
  app.btl_chr_stat[kFoe] = ailment::kSpeedUp;
  EXPECT_TRUE(IsBtlEnemyBuff(game, false));
}

TEST_F(StatusQueryTest, PartyQueriesAndTheSelfGivenAilmentCounter) {
  StartBattle({{}, {}}, {{}});
  EXPECT_TRUE(IsBtlChr(game, 0));
  EXPECT_TRUE(IsBtlChr(game, kFoe - 1)) << "a doll's slot is the party's";
  EXPECT_FALSE(IsBtlChr(game, kFoe));
  // The formation variables hold the character in each place, so IsBtlChara has to match both
  // place and character; an enemy index fails even with a valid character.
  const int first = app.scr_hensu[var::kFormation];
  const int second = app.scr_hensu[var::kFormation + 1];
  EXPECT_TRUE(IsBtlChara(game, 0, first));
  EXPECT_TRUE(IsBtlChara(game, 1, second));
  EXPECT_FALSE(IsBtlChara(game, 0, second));
  EXPECT_FALSE(IsBtlChara(game, kFoe, first));
  // This test gives no relic of that kind, so the call has nothing to apply.
  EXPECT_FALSE(HihouEnemyFuryouDataCtrl(game, relic::kDamagePerEnemyAilments, 100, 1, true));
}

TEST_F(StatusQueryTest, TheEndOfATurnEndsAContractAndTakesBackLentStrength) {
  StartBattle({{}, {}}, {{}});
  app.btl_chr_flg3[0] = chr_flg3::kContract;
  app.chr_keiyaku_tag[0] = 1;
  BtlChrOtherFlgOff(game, 0);
  EXPECT_TRUE(app.btl_chr_flg3[0] & chr_flg3::kContract) << "only a contract of this turn ends";
  // The contract ends only with this flag set; ending it also resets the partner to -1 and
  // consumes the flag.
  app.turn_keiyaku_flg = true;
  BtlChrOtherFlgOff(game, 0);
  EXPECT_FALSE(app.btl_chr_flg3[0] & chr_flg3::kContract);
  EXPECT_EQ(app.chr_keiyaku_tag[0], -1);
  EXPECT_FALSE(app.turn_keiyaku_flg);

  // The lent 3 is taken back as an ordinary lowering, from 0 to -3, and so it also sets the
  // strength-down status.
  app.hihou_add_str[0] = 3;
  BtlChrOtherFlgOff(game, 0);
  EXPECT_EQ(app.btl_chr_add_str[0], -3);
  EXPECT_TRUE(app.btl_chr_stat[0] & ailment::kStrengthDown);
  EXPECT_EQ(app.hihou_add_str[0], 0);

  // Because the lent strength returns as a lowering, one charge of resistance can stop it. The
  // debt is cleared all the same, so it is not collected again next turn.
  app.btl_chr_flg3[1] = chr_flg3::kResistance;
  BtlStatusCounterSet(game, 1, status_counter::kResistance, 1, 1);
  app.hihou_add_str[1] = 3;
  BtlChrOtherFlgOff(game, 1);
  EXPECT_EQ(app.btl_chr_add_str[1], 0) << "the resistance blocks it";
  EXPECT_FALSE(app.btl_chr_flg3[1] & chr_flg3::kResistance) << "and is used up";
  EXPECT_EQ(app.hihou_add_str[1], 0);
}

TEST_F(StatusQueryTest, RemovingBuffsTakesTheFlameShieldAndTheBarrier) {
  StartBattle();
  // Five buffs and one ailment share this word, so the removal has to pick its bits rather than
  // zero the word.
  app.btl_chr_flg3[0] = chr_flg3::kFlameShield | chr_flg3::kBarrier | chr_flg3::kNullify |
                        chr_flg3::kPoisonHeals | chr_flg3::kShieldKept | chr_flg3::kFlinch;
  BtlStatusCounterSet(game, 0, status_counter::kFlameShield, 3, 3);
  // Different start and end values, since both counters have to return to 0.
  BtlStatusCounterSet(game, 0, status_counter::kNullify, 2, 4);
  // This flag, the fixed reflection amount and the shield live outside the flag word and have to
  // be cleared along with it.
  app.addYakedoFlg = true;
  app.kotei_hansya_num[0] = 40;
  app.btl_chr_shield[0] = 12;
  BtlStatUpDelete(game, 0);
  EXPECT_EQ(app.btl_chr_flg3[0], chr_flg3::kFlinch) << "an ailment is no buff";
  EXPECT_EQ(app.btl_stat_chk_max_cnt[0][status_counter::kFlameShield], 0);
  EXPECT_EQ(app.btl_stat_chk_max_cnt[0][status_counter::kNullify], 0);
  EXPECT_EQ(app.btl_stat_chk_start_cnt[0][status_counter::kNullify], 0);
  EXPECT_FALSE(app.addYakedoFlg);
  EXPECT_EQ(app.kotei_hansya_num[0], 0);
  EXPECT_EQ(app.btl_chr_shield[0], 0);
}

TEST_F(StatusQueryTest, TheAilmentTotalWeighsEachAilmentBindingAndLockedSlot) {
  StartBattle();
  auto& left = app.btl_stat_chk_max_cnt[0];
  // Each source gets a different number, so a source left out changes the total of 58 by an amount
  // that points to it.
  left[status_counter::kStrength] = 2;
  left[status_counter::kSpeed] = 3;
  left[status_counter::kPoison] = 5;
  left[status_counter::kFlinch] = 7;
  left[status_counter::kPanic] = 11;
  EXPECT_EQ(GetBtlChrButStatTotalCount(game, 0), 0) << "counters without their statuses";
  app.btl_chr_stat[0] = ailment::kStrengthDown | ailment::kSpeedDown | ailment::kPoison;
  app.btl_chr_flg3[0] = chr_flg3::kFlinch;
  app.btl_chr_flg2[0] = chr_flg2::kPanic;
  app.btl_sokubaku_cnt = 13;
  // Slot 1 adds its 17 turns. Slot 3 is locked for good and adds nothing, and slot 4 has a count
  // but no locked card, so it is ignored as well.
  app.btl_ply_tefuda_card[1] = app.btl_ply_tefuda_card[3] = kLockedSlot;
  app.btl_tefuda_lock_cnt[1] = 17;
  app.btl_tefuda_lock_cnt[3] = 999;  // locked for good
  app.btl_tefuda_lock_cnt[4] = 19;   // a count without its lock
  EXPECT_EQ(GetBtlChrButStatTotalCount(game, 0), 2 + 3 + 5 + 7 + 11 + 13 + 17);
  EXPECT_EQ(GetBtlButStatValue(game, 0), 5);
}

}  // namespace
}  // namespace cathedrion
