/*
 * Follows enemies from their data to their actions. A monster file gives a MonsterRecord,
 * DifficultyRates and EnemyValues turn it into battler values, and BtlChrMake stores them; a whole
 * battle is made by BtlInit, then PhaBtlInitPlyMake, then PhaBtlInitEmyMake, in this order. Later
 * tests place, push and call enemies, plan their skills and let turns run, all through the shared
 * state in app. Battlers are numbered with enemies from kFoe on, while tables kept for enemies
 * alone are indexed from 0, so enemy 1 is battler kFoe + 1.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/ally_call.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/enemy_values.h"
#include "battle/flow/battlers/monster_file.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/enemy/behaviour_table.h"
#include "battle/flow/enemy/enemy_state.h"
#include "battle/flow/enemy/events.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "data/behaviour_tables.h"
#include "data/card_tables.h"
#include "data/monster_tables.h"
#include "menus/items/descriptions.h"
#include "shell/random.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using EnemiesTest = BattleTest;

// A monster file of some columns for each monster, whose values count up from 1.
std::vector<int8_t> MonsterFile(int columns, int monsters) {
  // The header's third byte is the number of columns. Each value then takes four bytes, lowest
  // first, and the three zero bytes suffice because the values used here stay below 128.
  std::vector<int8_t> file{0, 0, static_cast<int8_t>(columns), 0};
  for (int value = 1; value <= columns * monsters; ++value)
    file.insert(file.end(), {static_cast<int8_t>(value), 0, 0, 0});
  return file;
}

TEST_F(EnemiesTest, ARecordIsReadFromItsPlaceInTheFile) {
  // With 15 columns, monster 0 holds 1 to 15 and monster 1 holds 16 to 30, so its HP in the first
  // column is 16 and its traits in the last are 30. The level comes from the monster table and not
  // from the file.
  const MonsterRecord record = AssembleMonsterRecord(1, MonsterFile(15, 2));
  EXPECT_EQ(record[monster_column::kLevel], GDAT::monster_dat_tbl2[1].level);
  EXPECT_EQ(record[monster_column::kHp], 16);
  EXPECT_EQ(record[monster_column::kTraits], 30);
  EXPECT_TRUE(engine_.log().empty());
}

TEST_F(EnemiesTest, AShortOrTooWideFileIsLoggedAndNotRead) {
  // The file ends after monster 0, so there is nothing to read for monster 1. The next file is
  // long enough but has one column too many. Both give a record with 0 HP and one line in the log.
  EXPECT_EQ(AssembleMonsterRecord(1, MonsterFile(15, 1))[monster_column::kHp], 0);
  EXPECT_EQ(AssembleMonsterRecord(1, MonsterFile(16, 2))[monster_column::kHp], 0);
  EXPECT_EQ(engine_.log().size(), 2u);
}

TEST_F(EnemiesTest, ValuesGrowWithTheLevelAndShrinkForBeginners) {
  EXPECT_EQ(BtlEmyDataGet(150, 120, level_column::kHp), 6151);

  app.scr_flg[flag::kDifficulty] = 0;
  // A record starts as zeros, so the level used here is 0.
  MonsterRecord record{};
  record[monster_column::kHp] = record[monster_column::kStrength] = 100;
  // With true as the last argument the values land in battler 0, where the checks read them.
  BtlChrMake(game, EnemyValues(record, DifficultyRates(game, record)), true);
  EXPECT_EQ(app.btl_chr_hp_max[0], 13);
  EXPECT_EQ(app.btl_chr_atk[0], 6);

  app.scr_flg[flag::kDifficulty] = 1;
  // The same 100 HP came out as 13 above; for a monster with this defence on difficulty 1 they
  // stay 100, and the defence itself keeps its special value.
  record[monster_column::kDefence] = kImpenetrable;
  BtlChrMake(game, EnemyValues(record, DifficultyRates(game, record)), true);
  EXPECT_EQ(app.btl_chr_hp_max[0], 100);
  EXPECT_EQ(app.btl_chr_def[0], kImpenetrable);
}

// The arena's rate stands for every value, also for a monster that cannot be hurt: only the rates
// of the difficulty keep such a monster's defences at their record.
TEST_F(EnemiesTest, TheArenaRateRaisesTheMagicDefenceOfAMonsterThatCannotBeHurt) {
  MonsterRecord record{};
  record[monster_column::kDefence] = kImpenetrable;
  record[monster_column::kMagicDefence] = 100;
  EXPECT_EQ(DifficultyRates(game, record).defence, 100);
  // The five rates are given directly, as percentages: 100 * 116 / 100 is 116 for the magic
  // defence, while a defence of kImpenetrable is not multiplied.
  const BattlerValues arena = EnemyValues(record, {116, 116, 116, 116, 116});
  EXPECT_EQ(arena.magic_defence, 116);
  EXPECT_EQ(arena.defence, kImpenetrable);
}

// However large the record, its hit points go through the level table before the one limit.
TEST_F(EnemiesTest, HugeHitPointsAreScaledByTheLevelBeforeTheyAreLimited) {
  struct Case {
    int record_hp;
    int level;
    int64_t max_hp;
  };
  // Level 0 leaves 24 percent: 100 becomes 24 and 200,000,000 becomes 48,000,000. Multiplied by 24
  // before the division, the second is 4.8 billion, more than 32 bits hold, so the steps between
  // need a wider type. The last row grows past the limit and is cut to it.
  for (const Case c : {Case{100, 0, 24}, Case{200'000'000, 0, 48'000'000},
                       Case{2'000'000'000, 120, kMaxBattlerHp}}) {
    MonsterRecord record{};
    record[monster_column::kHp] = c.record_hp;
    record[monster_column::kLevel] = c.level;
    BtlChrMake(game, EnemyValues(record, DifficultyRates(game, record)), true);
    EXPECT_EQ(app.btl_chr_hp_max[0], c.max_hp) << c.record_hp << " at level " << c.level;
  }
}

TEST_F(EnemiesTest, AGroupBecomesBattlersInItsAreas) {
  constexpr int kGroup = 13;
  FormParty({{}, {}});
  app.scr_hensu[var::kMonsterGroup] = kGroup;
  // The order matters: BtlInit puts the shared tables back to their start values, so the party and
  // the enemies can only be filled in afterwards.
  BtlInit(game);
  PhaBtlInitPlyMake(game, false);
  PhaBtlInitEmyMake(game, false);
  // Two of the six formation places are taken, which leaves four empty.
  EXPECT_EQ(app.btl_ply_kara_num, 4);
  EXPECT_EQ(app.btl_chr_area[1], 4);
  EXPECT_EQ(app.btl_chr_area[2], kNoArea);
  ASSERT_EQ(app.btl_emy_max, 3);
  for (int enemy = 0; enemy < 3; ++enemy) {
    // The three enemies stand two areas apart, each in the first slot of its row.
    EXPECT_EQ(BtlEmyAreaIdxGet(game, kFirstEnemyArea + 2 * enemy), kFoe + enemy);
    EXPECT_GT(app.btl_chr_hp[kFoe + enemy], 1);
  }
  EXPECT_EQ(app.gamPha, Phase::kBattleInitData2);
}

TEST_F(EnemiesTest, ABattleIsBuiltFromItsStartValues) {
  FormParty({{}});
  // The formation value has a high byte, which must be dropped: 0x102 is kept as 2 in
  // keep_chr_tairetu. The place also counts as filled, so player_max is 2 together with the one
  // member of FormParty.
  app.scr_hensu[var::kFormation + 5] = 0x102;
  // The fields are first spoiled with 7, a start value of none of them, so a field that BtlInit
  // forgets shows up. The high indexes catch a fill that stops too early.
  app.btl_emy_skill[5][4] = app.tag_lock_idx[5] = app.btl_emy_atk_tag[5] = 7;
  app.takara_get_item_idx[35] = app.btl_tag_set_tbl[1999] = app.btl_ply_jyogai_card[999] = 7;
  app.req_dam_tbl[1999] = {.target = 7, .kind = 7, .time = 7, .total_time = 7};
  app.btl_dam_moji[1999][8] = {7, 7, 7};
  app.btl_obj_ani_req[27].obj_idx = app.poolEffectNo[4] = app.chr_keiyaku_tag[11] = 7;
  app.get_exp_late = app.get_gold_late2 = app.hihou_act_two_cnt = 7;
  app.joy_wait = app.command_ini_wait_time = app.draw_req_alpha = app.item_chk_cnt = 7;
  app.btl_act_chr_idx = app.com_set_area_check = app.use_item_num = app.turnEndTefudaNum = 7;
  app.hihou_carpet_tag_chr = app.tefudaBombIdx = app.keep_deck_add_card_idx = 7;
  BtlInit(game);

  int row = 0;
  // The list is built after BtlInit has run and copies the values. Add new fields both here and to
  // the assignments above, otherwise a row may pass only because the field already held its start
  // value.
  for (const auto& [value, start] :
       {std::pair<int, int>{app.btl_emy_skill[5][4], -120},
        {app.tag_lock_idx[5], -1},
        {app.btl_emy_atk_tag[5], -1},
        {app.takara_get_item_idx[35], -1},
        {app.btl_tag_set_tbl[1999], -1},
        {app.btl_ply_jyogai_card[999], -1},
        {app.req_dam_tbl[1999].target, -1},
        {app.req_dam_tbl[1999].kind, 0},
        {app.req_dam_tbl[1999].time, -1},
        {app.req_dam_tbl[1999].total_time, -1},
        {app.btl_dam_moji[1999][8][0], -1},
        {app.btl_dam_moji[1999][8][1], -1},
        {app.btl_dam_moji[1999][8][2], 0},
        {app.btl_obj_ani_req[27].obj_idx, -1},
        {app.poolEffectNo[4], -1},
        {app.chr_keiyaku_tag[11], -1},
        {app.get_exp_late, 1},
        {app.get_gold_late2, 1},
        {app.hihou_act_two_cnt, 2},
        {app.joy_wait, 4},
        {app.command_ini_wait_time, 8},
        {app.draw_req_alpha, 100},
        {app.item_chk_cnt, 1},
        {app.btl_act_chr_idx, -1},
        {app.com_set_area_check, -1},
        {app.use_item_num, -1},
        {app.turnEndTefudaNum, -1},
        {app.hihou_carpet_tag_chr, -1},
        {app.tefudaBombIdx, -1},
        {app.keep_deck_add_card_idx, -1},
        {app.keep_chr_tairetu[5], 2},
        {app.player_max, 2},
        {static_cast<int>(app.btl_pha), static_cast<int>(BattleStep::kStart)},
        {static_cast<int>(app.gamPha), static_cast<int>(Phase::kBattle)}}) {
    // The row number is printed because the values alone do not tell which field is wrong.
    EXPECT_EQ(value, start) << "row " << row;
    ++row;
  }
}

TEST_F(EnemiesTest, ARetryKeepsItsTreasureButTheOnceOnlyItem) {
  constexpr int kOnceOnlyItem = 498;
  FormParty({{}});
  // The once-only item stands at the first place and again further on, so that replacing only the
  // first one found would not pass.
  const std::array<int16_t, 9> treasure{kOnceOnlyItem, 3, 4, kOnceOnlyItem, -1, -1, -1, -1, -1};
  app.takara_item_idx_kp[2] = treasure;
  app.takara_non_kara_flg_kp[2][1] = true;
  app.btl_auto_flg_keep = true;
  app.btl_retry_flg = 1;
  BtlInit(game);
  // The once-only item becomes 0, not -1: -1 is what a place holds that was never filled. Items 3
  // and 4 stay, so a retry offers the same treasure again.
  EXPECT_EQ(app.takara_item_idx_kp[2], (std::array<int16_t, 9>{0, 3, 4, 0, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(app.takara_non_kara_flg_kp[2][1]);
  EXPECT_TRUE(app.btl_auto_flg_keep);

  // Without the retry flag the same call clears everything that it has just kept.
  app.btl_retry_flg = 0;
  BtlInit(game);
  EXPECT_EQ(app.takara_item_idx_kp[2][0], -1);
  EXPECT_FALSE(app.takara_non_kara_flg_kp[2][1]);
  EXPECT_FALSE(app.btl_auto_flg_keep);
}

TEST_F(EnemiesTest, AGroupOutsideTheTableIsLoggedAndEmpty) {
  FormParty({{}});
  // A group number past the table must not stop the set-up: the battle gets no enemies, and the
  // log names the group.
  app.scr_hensu[var::kMonsterGroup] = 5000;
  BtlInit(game);
  PhaBtlInitPlyMake(game, false);
  PhaBtlInitEmyMake(game, false);
  EXPECT_EQ(app.btl_emy_max, 0);
  EXPECT_TRUE(std::ranges::any_of(
      engine_.log(), [](const std::string& line) { return line.find("group 5000") != line.npos; }));
}

TEST_F(EnemiesTest, ALargeEnemyCoversAreasButIsAnchoredInOne) {
  // The wide enemy is anchored in 8 and covers 9 too. The other is three rows deep but stands in
  // the back row, where only its own area is left to cover.
  StartBattle(
      {{}}, {{.size = size_class::kWide, .area = 8}, {.size = size_class::kThreeRows, .area = 11}});
  // The two lookups differ on purpose: BtlEmyAreaIdxGet finds whoever covers an area,
  // BtlAreaChrGet only who is anchored in it.
  EXPECT_EQ(BtlEmyAreaIdxGet(game, 9), kFoe);
  EXPECT_EQ(BtlAreaChrGet(game, 9), kNoBattler);
  EXPECT_EQ(BtlEmyAreaPlacedCount(game, kFoe + 1), 1)
      << "what would lie beyond the back row is cut off";
  // Area 11 is taken, so another is given: 9, which the wide enemy covers but is not anchored in.
  // Once the area data are cleared, 11 itself is given.
  EXPECT_EQ(BtlEmyAreaIdxAdd(game, 11, 1), 9);
  BtlEmyAreaDataDeleteAll(game);
  EXPECT_EQ(BtlEmyAreaIdxAdd(game, 11, 1), 11);
  // The random pick goes by btl_chr_hp_write, so with zeros there nobody can be chosen, whatever
  // the other tables say.
  app.btl_chr_hp_write.fill(0);
  EXPECT_EQ(BtlRandomChrGet(game, battle_side::kEnemies), kNoBattler);
}

TEST_F(EnemiesTest, APushNeedsRoom) {
  struct Case {
    int size, from, push, to;
  };
  for (const auto [size, from, push, to] : {
           // Enemy areas run from 6 at the front to 11 at the back, two to a row, so a step
           // forward is -2 and a step back is +2. An enemy of two rows can go from 6 to 8 but not
           // on, as it would reach past 11. One of three rows fills the depth and cannot move. A
           // push that is refused leaves the area as it was.
           Case{size_class::kSingle, 8, enemy_push::kForward, 6},
           {size_class::kSingle, 6, enemy_push::kForward, 6},
           {size_class::kSingle, 8, enemy_push::kToSlot1, 9},
           {size_class::kSingle, 8, enemy_push::kToSlot0, 8},
           {size_class::kTwoRows, 6, enemy_push::kBack, 8},
           {size_class::kTwoRows, 8, enemy_push::kBack, 8},
           {size_class::kWide, 8, enemy_push::kForward, 8},
           {size_class::kWide, 6, enemy_push::kBack, 8},
           {size_class::kThreeRows, 6, enemy_push::kBack, 6},
       }) {
    StartBattle({{}}, {{.size = size, .area = from}});
    BtlEmyPostionMove(game, kFoe, push);
    EXPECT_EQ(app.btl_chr_area[kFoe], to) << "size " << size << " from " << from << " by " << push;
    // The anchor in btl_chr_area and the table of covered areas must move together.
    EXPECT_EQ(BtlEmyAreaIdxGet(game, to), kFoe);
  }
}

// Whether a line of the battle's message log holds a text.
bool Logged(const GameLib& app, std::u16string_view text) {
  // The log has only two lines, so look for a text soon after the action that writes it. A part of
  // a line is enough, which lets a test leave out the name in front.
  return std::ranges::any_of(app.btl_msg_log_tbl, [&](const std::u16string& line) {
    return line.find(text) != line.npos;
  });
}

// Runs the step that calls allies directly, without playing a turn, so a test sees the state just
// as the call leaves it. Call makes kFoe the acting battler by swapping it to the front of the
// queue, which keeps every battler in the queue once.
class AllyCallTest : public BattleTest {
 protected:
  static constexpr int kCallingSkill = 686;
  static constexpr int kSplittingSkill = 670;

  void Call(int skill = kCallingSkill) {
    std::ranges::iter_swap(app.btl_act_que_tbl.begin(),
                           std::ranges::find(app.btl_act_que_tbl, kFoe));
    app.selectSkillIdx = skill;
    BtlNakamaYobuCtrl(game);
  }
};

TEST_F(AllyCallTest, AnAllyTakesAFallenEnemysSlotAndWaitsATurn) {
  StartBattle({{}}, {{.monster = 75}, {}, {}});
  // The second enemy falls and frees area 8, a first slot. The newcomer takes its number, kFoe +
  // 1, so the enemy count stays at 3 instead of growing to 4.
  BtlDeathSet(game, kFoe + 1, knock_out::kOrdinary);
  Call();
  EXPECT_EQ(app.btl_chr_max, kFoe + 3);
  EXPECT_EQ(app.btl_emy_max, 3);
  EXPECT_EQ(app.btl_emy_no[1], 75);
  EXPECT_EQ(app.btl_chr_area[kFoe + 1], 8);
  // One member and three enemies fill queue places 0 to 3, so the newcomer is last. Its waiting
  // time is a whole turn, which keeps it from acting at once.
  EXPECT_EQ(app.btl_act_que_tbl[3], kFoe + 1);
  EXPECT_EQ(app.btl_act_que_time_cnt[kFoe + 1], TurnLength(game));
  // The table's scale is a percentage: 100 gives -4, and 50 would give -2.
  EXPECT_EQ(app.btl_chr_scale[kFoe + 1][0], -4.0f * GDAT::monster_dat_tbl2[75].scale / 100);
}

TEST_F(AllyCallTest, NobodyComesWhenOnlySecondSlotsAreFree) {
  // Three enemies take the first slot of each row. The second slots beside them are free, but an
  // ally is not put there.
  StartBattle({{}}, {{}, {}, {}});
  Call();
  EXPECT_EQ(app.btl_emy_max, 3);
  EXPECT_EQ(app.btl_moji_flg, battle_message::kCallFailed);
}

TEST_F(AllyCallTest, AJellyfishSplitsIntoAnotherOfItsKind) {
  constexpr int kJellyfish = 75;
  StartBattle({{}}, {{.monster = kJellyfish}});
  Call(kSplittingSkill);
  EXPECT_EQ(app.btl_emy_max, 2);
  EXPECT_EQ(app.btl_emy_no[1], kJellyfish);
  // Splitting reports through other_flg that an ally joined, and not through the message that a
  // call uses.
  EXPECT_TRUE(app.other_flg & action_bit::kAllyJoined);
  EXPECT_FALSE(app.btl_moji_flg & battle_message::kAllyCalled) << "it was not called in";

  StartBattle({{}}, {{.monster = kJellyfish}, {}, {}});
  Call(kSplittingSkill);
  // A failed split writes two messages and clears the hit flag, but unlike a failed call it does
  // not set kCallFailed.
  EXPECT_EQ(app.btl_msg_log_tbl, (std::array<std::u16string, 2>{u"だが、来てくれなかった・・・",
                                                                u"だがうまくいかなかった・・・"}))
      << "the two, one above the other";
  EXPECT_EQ(app.btl_emy_max, 3);
  EXPECT_FALSE(app.attack_hit_flg) << "a split that finds no room has failed";
  EXPECT_EQ(app.btl_moji_flg & battle_message::kCallFailed, 0);
}

// A copy inherits one mark of its caller's, with the giant's beside it; a giant's copy is as
// strong as a giant but, without another mark, is not marked one.
TEST_F(AllyCallTest, ACopyTakesAfterItsCallersMarks) {
  struct Case {
    int32_t caller_marks;
    int32_t copy_marks;
    int hp, strength, agility;  // percent of a plain copy's
  };
  constexpr int kJellyfish = 75;
  constexpr int32_t kGiant = chr_flg2::kGiantElite;
  constexpr int32_t kMarks =
      chr_flg2::kSwiftElite | kGiant | chr_flg2::kReadyToFlee | chr_flg2::kRelicDeathBurst;
  // The rows are copied so that one power can be changed without touching the real table, and kept
  // on the heap rather than on the stack.
  auto rows = std::make_unique<std::array<GDAT::CardRow, card_id::kCount>>(GDAT::skill_data_tbl);
  (*rows)[kSplittingSkill].power = 0;  // a copy of the caller
  card_rows = rows.get();
  // Puts the real table back however the test ends, also when an ASSERT returns early. It is
  // declared after rows and so destroyed before it, which means card_rows never points at freed
  // rows.
  struct RestoreRows {
    ~RestoreRows() { card_rows = &GDAT::skill_data_tbl; }
  } restore;
  // Makes a new battle for each set of marks, replaces only the marks in kMarks and keeps the
  // caller's other flags. The copy is the second enemy, and its maximum HP, strength, agility and
  // marks are returned in this order.
  const auto copy_of = [&](int32_t marks) {
    StartBattle({{}}, {{.monster = kJellyfish}});
    app.btl_chr_flg2[kFoe] = (app.btl_chr_flg2[kFoe] & ~kMarks) | marks;
    Call(kSplittingSkill);
    return std::array{app.btl_chr_hp_max[kFoe + 1], int{app.btl_chr_atk[kFoe + 1]},
                      int{app.btl_chr_agl[kFoe + 1]}, app.btl_chr_flg2[kFoe + 1] & kMarks};
  };
  const auto plain = copy_of(0);
  // With a plain copy of 0 HP the percentages below would compare nothing with nothing.
  ASSERT_GT(plain[0], 0);
  EXPECT_EQ(plain[3], 0);
  // A giant alone passes on its strength but not its mark; with a second mark both are passed on.
  // When it is also swift, its agility is 250 percent and not 70: the swift rate replaces the
  // giant's and is not multiplied with it.
  for (const auto [caller, copy, hp, strength, agility] :
       {Case{chr_flg2::kSwiftElite, chr_flg2::kSwiftElite, 100, 100, 250},
        {kGiant, 0, 300, 200, 70},
        {kGiant | chr_flg2::kReadyToFlee, kGiant | chr_flg2::kReadyToFlee, 300, 200, 70},
        {kGiant | chr_flg2::kSwiftElite, kGiant | chr_flg2::kSwiftElite, 300, 200, 250},
        {chr_flg2::kRelicDeathBurst, chr_flg2::kRelicDeathBurst, 100, 100, 100}}) {
    const auto got = copy_of(caller);
    EXPECT_EQ(got[3], copy) << std::hex << caller;
    // A margin of 2 allows for rounding, since the copy's values and the percentage here are
    // rounded down at different points.
    EXPECT_NEAR(got[0], plain[0] * hp / 100, 2) << std::hex << caller;
    EXPECT_NEAR(got[1], plain[1] * strength / 100, 2) << std::hex << caller;
    EXPECT_NEAR(got[2], plain[2] * agility / 100, 2) << std::hex << caller;
  }
}

// Enemies with the skills and the mind of a monster of the tables.
class MonsterSkillTest : public BattleTest {
 protected:
  // The id is the row in the monster table; think is the behaviour the enemy is given. Both are
  // needed, because the behaviour is not looked up from the id here.
  struct Monster {
    int id;
    int think;
  };
  static constexpr Monster kBull{32, 22};         // 城のミノタウロス
  static constexpr Monster kShadow{155, 30};      // 魔王の影
  static constexpr Monster kElderTwin{94, 10};    // ガモリー
  static constexpr Monster kYoungerTwin{95, 10};  // ゲモリー
  static constexpr Monster kKnight{71, 10};       // 首なし騎士
  static constexpr Monster kHound{89, 16};        // 影の番犬
  static constexpr Monster kEagle{74, 5};         // ガケワシ
  static constexpr Monster kReaper{69, 10};       // 館の死神
  static constexpr Monster kFrog{46, 4};          // ドクガエル
  static constexpr Monster kGreatFrog{119, 4};    // ぬしガエル
  static constexpr Monster kWolf{47, 16};         // 森のオオカミ
  static constexpr Monster kBook{66, 6};          // 禁書

  // Starts a battle with the given monsters and stops when the member may choose. Skills are
  // filled in before the action is planned, as the plan picks from them. Tests may then replace
  // the plan with Plan before the enemy's turn comes.
  void Fight(const std::vector<Monster>& monsters) {
    std::vector<Foe> foes;
    for (const Monster& monster : monsters)
      foes.push_back({.hp = 500, .monster = monster.id, .behaviour = monster.think});
    StartBattle({{.hp = 900}}, foes);
    for (int enemy = 0; enemy < std::ssize(monsters); ++enemy) {
      // Lists are numbered from 1, because 0 stands for an enemy without a list; monster 32 has
      // list 33.
      app.monster_dat_tbl[enemy][monster_column::kSkillList] = monsters[enemy].id + 1;
      BtlEmySkillSet(game, enemy, monsters[enemy].id);
      BtlEmyKeepActionSet(game, kFoe + enemy);
    }
    RunToCommand();
  }
  // Ends the member's turns until an enemy has had one more.
  void UntilActed(int enemy) {
    const int turns = app.btl_chr_turn[kFoe + enemy];
    // Four turns are the limit, so an enemy that never acts fails the test instead of hanging it.
    // The ASSERT after the loop leaves only this helper, and the calling test goes on.
    for (int tries = 0; tries < 4 && app.btl_chr_turn[kFoe + enemy] == turns; ++tries) EndTurn();
    ASSERT_NE(app.btl_chr_turn[kFoe + enemy], turns);
  }
  // The actions that an enemy takes before the member's next turn.
  int ActionsInRound(int enemy) {
    // The turn counter is compared before and after, so extra actions count only if they raise it.
    // A follow-up blow within one turn does not show here; the tests of the hound count lost HP
    // for that reason.
    const int turns = app.btl_chr_turn[kFoe + enemy];
    EndTurn();
    return app.btl_chr_turn[kFoe + enemy] - turns;
  }
  int Planned(int enemy) const { return app.btl_emy_act_keep[enemy][enemy_plan::kSkill]; }
  // Replaces the action and the skill of the kept plan and leaves its other entries alone. The
  // skill would be ignored if the action were not set to kSkill too.
  void Plan(int enemy, int skill) {
    app.btl_emy_act_keep[enemy][enemy_plan::kAction] = battle_action::kSkill;
    app.btl_emy_act_keep[enemy][enemy_plan::kSkill] = skill;
  }
};

TEST_F(MonsterSkillTest, TheBullsCountFillsUpToItsGreatBlow) {
  constexpr int kGreatBlow = 667;
  Fight({kBull});
  std::vector<int> counts;
  int blows = 0;
  for (int turn = 0; turn < 12 && blows < 2; ++turn) {
    // Read before the turn, because afterwards the plan is already the next one.
    const bool blow_due = Planned(0) == kGreatBlow;
    EXPECT_EQ(blow_due, app.skl_count[kFoe] >= 3) << "turn " << turn;
    const int hp = app.btl_chr_hp[0];
    UntilActed(0);
    counts.push_back(app.skl_count[kFoe]);
    if (blow_due) {
      // Two blows are wanted, to see that the count fills up again after it was emptied. Twelve
      // turns are the limit for that.
      ++blows;
      EXPECT_LT(app.btl_chr_hp[0], hp);
      EXPECT_EQ(app.skl_count[kFoe], 0) << "the blow that lands empties the count";
    }
  }
  EXPECT_EQ(blows, 2) << "counts " << ::testing::PrintToString(counts);
  // The blow is due from 3 on, so the count can be 4 only by going from 2 up by two.
  EXPECT_TRUE(std::ranges::find(counts, 4) != counts.end()) << "a stamp adds two";
}

TEST_F(MonsterSkillTest, AnAnnouncedSkillIsOnlySaidAndTheMeteorFollows) {
  constexpr int kGathering = 801;
  constexpr int kMeteor = 803;
  Fight({kShadow});
  Plan(0, kGathering);
  // Marks the skill of enemy 0 as announced, so its first turn only writes the message and costs
  // the member nothing. The damage comes with the second turn, from the skill that the first one
  // put into the plan.
  app.skill_fore_use_flg[0] = 1;
  const int hp = app.btl_chr_hp[0];
  UntilActed(0);
  EXPECT_TRUE(Logged(app, u"は星を呼んでいる")) << "said as what the user is doing";
  EXPECT_EQ(app.btl_chr_hp[0], hp);
  EXPECT_EQ(Planned(0), kMeteor);
  UntilActed(0);
  EXPECT_LT(app.btl_chr_hp[0], hp);
}

// Skills that only tell what the enemy is doing read on from its name.
TEST_F(MonsterSkillTest, AToldSkillIsSaidAfterTheUsersName) {
  constexpr std::array kTold = {660, 682, 782, 801, 802};
  std::vector<int> told;
  // Searches the whole card table, so a new row with this effect fails the comparison until it is
  // added to the list above.
  for (int skill = 0; skill < std::ssize(GDAT::skill_data_tbl); ++skill)
    if (GDAT::skill_data_tbl[skill].effect_b == effect::kIdle) told.push_back(skill);
  EXPECT_THAT(told, testing::ElementsAreArray(kTold));

  for (const int skill : kTold) {
    SCOPED_TRACE(skill);
    Fight({kShadow});
    // The name is set after Fight, which builds the battle anew, and before the turn that puts it
    // in front of the skill's name.
    app.btl_emy_name[0] = u"魔王の影";
    Plan(0, skill);
    UntilActed(0);
    EXPECT_TRUE(Logged(app, u"魔王の影は" + GetSkillName(skill)));
  }
}

TEST_F(MonsterSkillTest, TheTwinsAimAtEachOtherUntilOneIsLeft) {
  constexpr int kStrengthForHerSister = 739;
  constexpr int kShieldForHerSister = 674;
  Fight({kElderTwin, kYoungerTwin});
  Plan(0, kStrengthForHerSister);
  Plan(1, kShieldForHerSister);
  // Waits for the younger only. The elder's skill is checked as well, so she must have acted by
  // then.
  UntilActed(1);
  EXPECT_EQ(app.btl_chr_add_str[kFoe + 1], 2) << "the elder strengthens the younger";
  EXPECT_EQ(app.btl_chr_add_str[kFoe], 0);
  EXPECT_EQ(app.btl_chr_shield[kFoe], 12) << "the younger shields the elder";
  EXPECT_EQ(app.btl_chr_shield[kFoe + 1], 0);

  // Alone, the elder plays パワーアップ on herself, and the younger has nobody to shield.
  Fight({kElderTwin, kYoungerTwin});
  // With her sister gone, the elder's skill turns into card 3 played on herself, so the expected
  // gain is read from that row and not from 739.
  BtlDeathSet(game, kFoe + 1, knock_out::kOrdinary);
  Plan(0, kStrengthForHerSister);
  UntilActed(0);
  EXPECT_EQ(app.btl_chr_add_str[kFoe], GDAT::skill_data_tbl[3].power);

  Fight({kElderTwin, kYoungerTwin});
  BtlDeathSet(game, kFoe, knock_out::kOrdinary);
  // Calls the check directly with the younger as the actor. Her skill has nobody to help, and the
  // check turns the chosen action into a plain attack.
  app.selectSkillIdx = kShieldForHerSister;
  app.btlAction = battle_action::kSkill;
  BtlEmyActonChk(game, kFoe + 1, false);
  EXPECT_EQ(app.btlAction, battle_action::kEnemyAttack);
}

TEST_F(MonsterSkillTest, TheKnightBracedStandsThroughADeadlyBlowUntilItActsAgain) {
  constexpr int kBrace = 703;
  Fight({kKnight});
  Plan(0, kBrace);
  UntilActed(0);
  ASSERT_TRUE(Logged(app, u"踏みとどまる"));
  // Deals far more damage than the knight has HP, outside any turn: a negative amount is queued as
  // damage, and the commit takes it off. Returns the HP left.
  const auto blow = [&] {
    QueueAmount(game, kFoe, -9999, damage_kind::kPlain, 0);
    BtlDamageCommit(game, false);
    return app.btl_chr_hp[kFoe];
  };
  EXPECT_EQ(blow(), 1) << "braced, it stands at 1 HP";
  // Skill 737 stands for any action other than bracing. It has to be carried out before the second
  // blow, since the brace lasts until the knight acts again.
  Plan(0, 737);
  UntilActed(0);
  EXPECT_EQ(blow(), 0) << "its next action ends the brace";
}

TEST_F(MonsterSkillTest, TheHoundsBiteGoesOnWithANormalAttack) {
  constexpr int kBite = 743;
  constexpr int kPlain = 794;
  // The plain skill is the control: it must give one blow under the same count, or two after the
  // bite would prove nothing.
  for (const int skill : {kPlain, kBite}) {
    Fight({kHound});
    Plan(0, skill);
    // The blows that land on the member before it may act again.
    int blows = 0;
    int hp = app.btl_chr_hp[0];
    Tap(_KEY_DIR_0);
    RunUntil([&] {
      // The condition is also the counter: whenever it is asked, a drop in HP since the last time
      // adds one. Updating hp each time keeps one blow from being counted twice, and two blows
      // must not fall between two looks.
      blows += app.btl_chr_hp[0] < hp;
      hp = app.btl_chr_hp[0];
      return AtCommand();
    });
    // The second blow belongs to the same turn and does not raise the turn counter.
    EXPECT_EQ(app.btl_chr_turn[kFoe], 1) << "it had one turn";
    EXPECT_EQ(blows, skill == kBite ? 2 : 1) << skill;
  }
}

// A follow-up is one more action and no more, whatever the bitten member does: here it has ended
// its turn with a card and evades plain attacks.
TEST_F(MonsterSkillTest, TheHoundsFollowUpIsOneMoreActionEvenAgainstAnEvadingMember) {
  constexpr int kBite = 743;
  constexpr int kOffGuard = 320;  // ends the member's turn
  for (const bool evades : {false, true}) {
    Fight({kHound});
    if (evades) {
      // The flag makes the member evade and the counter says for how long, so both are set.
      BtlChrFlgSet(game, 0, chr_flg::kEvadesAttacks);
      SetCounter(game, 0, status_counter::kEvadesAttacks, 3);
    }
    Plan(0, kBite);
    SetHand({kOffGuard});
    int hp = app.btl_chr_hp[0];
    int blows = 0;
    ASSERT_TRUE(UseFirstCard(kOffGuard, app.btl_chr_area[kFoe], {}, [&](int) {
      blows += app.btl_chr_hp[0] < hp;
      hp = app.btl_chr_hp[0];
    }));
    // The number is exact in both cases: fewer would mean that evading swallowed the follow-up,
    // more that it set off another.
    EXPECT_EQ(blows, 2) << "the bite, and one more action";
  }
}

// 油断大敵 ends the member's turn and lets it evade enemies' plain attacks for its turns.
TEST_F(MonsterSkillTest, OffGuardEvadesThePlainAttacksOfItsTurnsOnly) {
  constexpr int kOffGuard = 320;
  // Only the action is replaced. The enemy plans afresh after acting, so this is called again
  // before each turn that is to be a plain attack.
  const auto plan_attack = [&] {
    app.btl_emy_act_keep[0][enemy_plan::kAction] = battle_action::kEnemyAttack;
  };
  Fight({kHound});
  plan_attack();
  SetHand({kOffGuard});
  const int hp = app.btl_chr_hp[0];
  bool attacked = false;
  // Watches each step for an enemy acting with the attack command. Without this, unchanged HP
  // could simply mean that no attack was made.
  ASSERT_TRUE(UseFirstCard(kOffGuard, app.btl_chr_area[kFoe], {}, [&](int) {
    if (IsEnemy(game, ActingBattler(game)) && app.btl_com_dat == command_kind::kAttack)
      attacked = true;
  }));
  EXPECT_TRUE(attacked) << "the enemy made a plain attack";
  EXPECT_EQ(app.btl_chr_hp[0], hp) << "its plain attack is evaded";
  // Starts at 1 because the turn that the card ended has used up the first. With a param1 of 3,
  // two more attacks are evaded here and the next one lands.
  for (int turn = 1; turn < GDAT::skill_data_tbl[kOffGuard].param1; ++turn) {
    plan_attack();
    UntilActed(0);
    EXPECT_EQ(app.btl_chr_hp[0], hp) << "turn " << turn;
  }
  plan_attack();
  UntilActed(0);
  EXPECT_LT(app.btl_chr_hp[0], hp) << "after its turns the attack lands";
  EXPECT_FALSE(app.btl_chr_flg[0] & chr_flg::kEvadesAttacks);
}

TEST_F(MonsterSkillTest, TheEaglesDiveBringsItsNextTurnBeforeTheMembers) {
  constexpr int kDive = 772;
  constexpr int kPlain = 722;
  for (const int skill : {kPlain, kDive}) {
    Fight({kEagle});
    Plan(0, skill);
    // The member's counter must rise by exactly 1, so both actions of the enemy fall between two
    // turns of the member.
    const int member_turns = app.btl_chr_turn[0];
    EndTurn();
    EXPECT_EQ(app.btl_chr_turn[0], member_turns + 1);
    EXPECT_EQ(app.btl_chr_turn[kFoe], skill == kDive ? 2 : 1)
        << "as quick as the member, it acts twice in a row only after a dive";
  }
}

TEST_F(MonsterSkillTest, TheReapersSwingFellsAMemberAtHalfItsHp) {
  constexpr int kReap = 799;
  for (const bool half : {false, true}) {
    Fight({kReaper});
    // Both HP tables are set, so that the shown and the written value agree. The division rounds
    // down, which keeps an odd maximum from leaving the member above half.
    if (half) app.btl_chr_hp[0] = app.btl_chr_hp_write[0] = app.btl_chr_hp_max[0] / 2;
    const int hp = app.btl_chr_hp[0];
    Plan(0, kReap);
    Tap(_KEY_DIR_0);
    // The fall of the only member has to end the run as well, since the command step would not
    // come back for it.
    RunUntil([&] { return app.btl_chr_hp[0] == 0 || AtCommand(); });
    EXPECT_EQ(app.btl_chr_turn[kFoe], 1);
    if (half) {
      EXPECT_EQ(app.btl_chr_hp[0], 0);
    } else {
      EXPECT_LT(app.btl_chr_hp[0], hp);
      EXPECT_GT(app.btl_chr_hp[0], 0) << "above half, it is only a blow";
    }
  }
}

TEST_F(MonsterSkillTest, TheFrogsOpeningSprayIsFollowedByASecondAction) {
  constexpr int kSpray = 685;
  Fight({kFrog});
  // The plan is made by the enemy's own behaviour and not by Plan, because only the spray that
  // opens the battle is followed by a second action.
  ASSERT_EQ(Planned(0), kSpray) << "the frog opens with it";
  EXPECT_EQ(ActionsInRound(0), 2);
  for (int round = 0; round < 3; ++round) EXPECT_EQ(ActionsInRound(0), 1) << "round " << round;

  // Later in the battle the same skill is one action.
  Plan(0, kSpray);
  EXPECT_EQ(ActionsInRound(0), 1);

  // The great frog sprays in its second turn, and goes on as usual.
  Fight({kGreatFrog});
  // The great frog's spray is also chosen by its behaviour, but in the second turn, and there it
  // stays a single action.
  ASSERT_NE(Planned(0), kSpray);
  EXPECT_EQ(ActionsInRound(0), 1);
  ASSERT_EQ(Planned(0), kSpray);
  EXPECT_EQ(ActionsInRound(0), 1);
}

TEST_F(MonsterSkillTest, TheWolfActsAgainAfterItsHowl) {
  constexpr int kHowl = 689;
  Fight({kWolf});
  // The first round is a control: with an ordinary attack the wolf acts once, so the second action
  // below comes from the howl.
  ASSERT_NE(Planned(0), kHowl);
  EXPECT_EQ(ActionsInRound(0), 1) << "its attacks are one action";

  // The howl may raise its speed, so each howl is looked at in a battle of its own.
  for (int battle = 0; battle < 3; ++battle) {
    Fight({kWolf});
    Plan(0, kHowl);
    EXPECT_EQ(ActionsInRound(0), 2) << "battle " << battle;
  }
}

// The second effects of skills that monsters use: each shows on the member it strikes.
TEST_F(MonsterSkillTest, ASkillsSecondEffectShowsOnTheMemberItStrikes) {
  constexpr int kGnaw = 733;
  constexpr int kBite = 743;
  // The HP that the member loses to the first blow of the enemy's turn.
  const auto first_blow = [&](int skill) {
    // The loss is taken once, at the first drop, so the bite's follow-up attack is not added to
    // it.
    Plan(0, skill);
    const int hp = app.btl_chr_hp[0];
    int lost = 0;
    Tap(_KEY_DIR_0);
    RunUntil([&] {
      if (lost == 0) lost = hp - app.btl_chr_hp[0];
      return AtCommand();
    });
    return lost;
  };

  // The gnawed member forgets its raised strength.
  Fight({kBook});
  RaiseParameter(game, 0, param_change::kStrengthUp, 3, 0);
  Plan(0, kGnaw);
  UntilActed(0);
  EXPECT_FALSE(app.btl_chr_stat[0] & ailment::kStrengthUp);

  // The hound bites harder the less HP it has left: up to twice as hard at 0 HP.
  Fight({kHound});
  const int unhurt = first_blow(kBite);
  Fight({kHound});
  // Both HP tables are lowered to a tenth of the maximum; the first fight has left the enemy
  // unhurt for comparison.
  app.btl_chr_hp[kFoe] = app.btl_chr_hp_write[kFoe] = app.btl_chr_hp_max[kFoe] / 10;
  const int wounded = first_blow(kBite);
  ASSERT_GT(unhurt, 0);
  // Nine tenths lost should give about 1.9 times the damage. Both sides are multiplied by 10 to
  // stay in whole numbers: 100 unhurt allows 161 to 200 wounded, which leaves room for the spread
  // of damage.
  EXPECT_GT(wounded * 10, unhurt * 16) << unhurt << " unhurt, " << wounded << " wounded";
  EXPECT_LE(wounded * 10, unhurt * 20) << unhurt << " unhurt, " << wounded << " wounded";
}

class BehaviourTest : public BattleTest {
 protected:
  static constexpr int kFirstSkill = 660;

  // The slots that an action row with a command picks, one after the other.
  std::vector<int> Slots(int command, int count) {
    // Finds the action row by the command in its first pair, so a test names a command and not a
    // row number. The command must open some row of the table.
    const auto row = std::ranges::find_if(GDAT::btl_emy_act_tbl,
                                          [&](auto pairs) { return pairs[0].code == command; });
    app.monster_dat_tbl[0][monster_column::kSkillList] = 1;
    // The five slots hold 660 to 664, so taking 660 from the chosen skill gives the slot.
    // Selections run one after the other on the same state, which is what makes a rotation
    // visible.
    std::iota(app.btl_emy_skill[0].begin(), app.btl_emy_skill[0].end(), kFirstSkill);
    std::vector<int> slots;
    while (std::ssize(slots) < count) {
      BtlEmyUseSkillSet(game, 0, row - GDAT::btl_emy_act_tbl.begin(), 0);
      slots.push_back(app.selectSkillIdx - kFirstSkill);
    }
    return slots;
  }
};

TEST_F(BehaviourTest, SkillsComeFromASlotOrInRotation) {
  StartBattle();
  EXPECT_EQ(Slots(4, 2), (std::vector{1, 1}));
  // Command 8 goes through the five slots and starts again at 0, whereas command 4 names slot 1
  // each time.
  EXPECT_EQ(Slots(8, 6), (std::vector{0, 1, 2, 3, 4, 0}));
}

TEST_F(BehaviourTest, ARecordWithALimitIsChosenThatOften) {
  StartBattle({{}}, {{.behaviour = 3}});
  app.btl_chr_hp[kFoe] = 20;
  // The HP are low during all three plans, yet the first record is counted once and not three
  // times: its limit is used up. The second is never counted.
  for (int plan = 0; plan < 3; ++plan) BtlEmyKeepActionSet(game, kFoe);
  EXPECT_EQ(app.btl_emy_ev_cnt[0][0], 1);
  EXPECT_EQ(app.btl_emy_ev_cnt[0][1], 0);
}

TEST_F(BehaviourTest, AScriptedMoveIsSpentWhenItIsUsed) {
  StartBattle({{}}, {{.behaviour = 100}});
  const int scripted = BehaviourOf(game, 0)[0].skill;
  const auto planned = [&] {
    BtlEmyKeepActionSet(game, kFoe);
    return app.btl_emy_act_keep[0][enemy_plan::kSkill];
  };
  EXPECT_NE(planned(), scripted) << "it fires only on the enemy's own turn";
  // Brings the enemy to the front of the queue, so the move is held back only by the seal that
  // follows.
  std::swap(app.btl_act_que_tbl[0], app.btl_act_que_tbl[1]);
  app.btl_chr_stat[kFoe] = ailment::kSealed;
  EXPECT_NE(planned(), scripted);
  app.btl_chr_stat[kFoe] = 0;
  EXPECT_EQ(planned(), scripted);
  // Planning twice gives the same move, because only carrying it out marks it as used.
  EXPECT_EQ(planned(), scripted) << "planning does not spend it";

  BtlEmyCommandCtrl(game);
  // Rearming comes after the move was used and must not bring it back.
  RearmEnemyEvents(game);
  EXPECT_EQ(BtlEmyEventChk(game, 0), kNoEnemyEvent);
}

TEST_F(BehaviourTest, TheScanOfAllEnemiesStopsAtTheFirstScriptedMove) {
  StartBattle({{}}, {{}, {.behaviour = 100}});
  // The second enemy is the acting one, so the scan passes the first, which has nothing scripted,
  // and stops at slot 1.
  std::iter_swap(app.btl_act_que_tbl.begin(), std::ranges::find(app.btl_act_que_tbl, kFoe + 1));
  app.btl_pha = BattleStep::kCommand;
  app.startBtlCountTime = 7;
  BtlEmyEventChk(game);
  EXPECT_EQ(app.emyThinkChr, 1);
  EXPECT_EQ(app.emyThinkNo, 1);
  EXPECT_EQ(app.btl_pha, BattleStep::kCommand);
  EXPECT_EQ(app.startBtlCountTime, 0);

  const int hp = std::exchange(app.btl_chr_hp[kFoe + 1], 0);
  EXPECT_EQ(BtlEmyEventChk(game, 1), kNoEnemyEvent) << "fallen";
  app.btl_chr_hp[kFoe + 1] = hp;
  app.btl_chr_flg2[kFoe + 1] |= chr_flg2::kDoll;
  EXPECT_EQ(BtlEmyEventChk(game, 1), kNoEnemyEvent) << "a doll";
  app.btl_chr_flg2[kFoe + 1] &= ~chr_flg2::kDoll;
  // With HP and flags restored the move is found again, so the two refusals above came from the
  // fall and from the doll mark alone.
  EXPECT_NE(BtlEmyEventChk(game, 1), kNoEnemyEvent);

  app.btl_chr_stat[kFoe + 1] = ailment::kSealed;
  // A later stage is put in first, to show that the status check is started from its beginning and
  // does not resume where it was.
  app.btlStatusChkPha = StatusCheckStage::kSpare4;
  BtlEmyEventChk(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kStatusCheck);
  EXPECT_EQ(app.btlStatusChkPha, StatusCheckStage::kStart);

  // The enemy is still sealed here, but a fallen party goes first: the battle moves to the end of
  // the action instead of the status check, again with its stage set back to the start.
  app.btl_ply_death = app.btl_ply_max;
  app.btlPhaEndChk = ActionEndStage::kDeathBursts;
  BtlEmyEventChk(game);
  EXPECT_EQ(app.btl_pha, BattleStep::kActionEnd);
  EXPECT_EQ(app.btlPhaEndChk, ActionEndStage::kReset);
}

TEST_F(BehaviourTest, OnlyAScriptedMoveIsStoppedByParalysisSealOrStone) {
  struct Case {
    int action;
    int32_t status;
    bool stopped;
  };
  StartBattle({{}}, {{}});
  app.emyThinkChr = 0;
  constexpr int kEvent = behaviour_action::kEvent;
  // These bits lie outside the three ailments that stop a script. The last two rows turn the
  // question round: an ordinary action is not stopped even with all of kStopsEvents set.
  constexpr int32_t kOtherAilments = 0x200 | 0x1000 | 0x10000;
  for (const auto [action, status, stopped] : {Case{kEvent, 0, false},
                                               {kEvent, ailment::kParalysed, true},
                                               {kEvent, ailment::kSealed, true},
                                               {kEvent, ailment::kPetrified, true},
                                               {kEvent, kOtherAilments, false},
                                               {1, ailment::kStopsEvents, false},
                                               {0, ailment::kSealed, false}}) {
    app.btl_chr_stat[kFoe] = status;
    EXPECT_EQ(IsBtlEmyEventErr(game, action, 0), stopped) << action << " " << std::hex << status;
  }
}

// Every enemy of a new battle keeps the target kind it draws from the row its behaviour names.
TEST_F(BehaviourTest, EachEnemyDrawsItsTargetKindAtSetUp) {
  FormParty({{}});
  app.scr_hensu[var::kMonsterGroup] = 13;
  BtlInit(game);
  PhaBtlInitPlyMake(game, false);
  // Filled between the two makes, so the values left afterwards show which slots the enemy set-up
  // wrote: three are drawn, the fourth is still 7.
  app.btl_emy_tag_thk.fill(7);
  PhaBtlInitEmyMake(game, false);
  ASSERT_EQ(app.btl_emy_max, 3);
  const std::vector<int> kinds(app.btl_emy_tag_thk.begin(), app.btl_emy_tag_thk.begin() + 3);
  EXPECT_THAT(kinds, testing::ElementsAre(0, 0, 0));
  EXPECT_EQ(app.btl_emy_tag_thk[3], 7) << "a slot without an enemy draws nothing";
}

// Target kinds are tried pair by pair like actions, each pair with a roll of its own.
TEST_F(BehaviourTest, ATargetKindComesAsOftenAsItsRowSays) {
  // With 4000 draws a share of 50 percent has a standard deviation of about 0.8 points, so the
  // margin of 3 passes by a wide measure.
  constexpr int kDraws = 4000;
  StartBattle();
  for (const auto& [row, shares] : {std::pair<int, std::map<int, int>>{0, {{0, 100}}},
                                    {6, {{0, 50}, {2, 20}, {1, 15}, {3, 15}}},
                                    {8, {{3, 50}, {1, 50}}}}) {
    std::map<int, int> drawn;
    for (int draw = 0; draw < kDraws; ++draw) ++drawn[DrawTargetKind(game, row)];
    // The number of kinds is checked first, so a kind that the row does not list cannot slip
    // through.
    ASSERT_EQ(drawn.size(), shares.size()) << "row " << row;
    for (const auto& [kind, share] : shares)
      EXPECT_NEAR(drawn[kind] * 100.0 / kDraws, share, 3.0) << "row " << row << " kind " << kind;
  }
}

TEST_F(EnemiesTest, TheMonsterBookOnlyWorksOutValuesIntoTheFirstBattler) {
  constexpr int kGroup = 13;
  const auto make = [&](bool test) {
    // Both runs start from the same seeds, so values with chance in them come out alike and can be
    // compared exactly.
    set_seed(game, 0, 5);
    set_seed(game, 1, 5);
    FormParty({{}, {}});
    app.scr_hensu[var::kMonsterGroup] = kGroup;
    BtlInit(game);
    PhaBtlInitPlyMake(game, false);
    PhaBtlInitEmyMake(game, test);
  };
  make(false);
  // The test make writes each monster into battler 0 in turn, so what remains there belongs to the
  // last one. It must therefore be compared with the last enemy of the real make.
  const int last = kFoe + app.btl_emy_max - 1;
  const std::array<int64_t, 3> made{app.btl_chr_hp_max[last], app.btl_chr_atk[last],
                                    app.btl_chr_agl[last]};

  make(true);
  EXPECT_EQ(app.gamPha, Phase::kBattleMakeEnemies);
  EXPECT_EQ(app.btl_emy_max, 0);
  EXPECT_EQ(app.btl_chr_max, kFoe);
  EXPECT_EQ((std::array<int64_t, 3>{app.btl_chr_hp_max[0], app.btl_chr_atk[0], app.btl_chr_agl[0]}),
            made);

  // Any phase other than the ones the make sets would do; it must still be there afterwards, as
  // must the battler count.
  app.gamPha = Phase::kField;
  app.btl_chr_lv_ave = 0;
  PhaBtlInitPlyMake(game, true);
  EXPECT_EQ(app.gamPha, Phase::kField);
  EXPECT_EQ(app.btl_chr_max, kFoe);
  EXPECT_GT(app.btl_chr_lv_ave, 0) << "the party's level is still worked out";
}

TEST_F(EnemiesTest, AMonsterOutsideTheTableBecomesTheFirst) {
  BtlEmyDatainit(game);
  // The size of the table is the first number outside it. Entry 1 of the group belongs to enemy 0,
  // and both the entry and the record are replaced by monster 0.
  app.now_monster_group_tbl[1] = static_cast<int16_t>(std::ssize(GDAT::monster_dat_tbl2));
  BtlEmySet(game);
  EXPECT_EQ(app.now_monster_group_tbl[1], 0);
  EXPECT_EQ(app.monster_dat_tbl[0][monster_column::kLevel], GDAT::monster_dat_tbl2[0].level);
}

TEST_F(EnemiesTest, AnAllyOutsideTheTableIsCalledAsTheFirst) {
  BtlEmyNakamaYobuDataSet(game, 0);
  const MonsterRecord first = app.monster_dat_tbl_uni;
  for (const int monster : {-1, static_cast<int>(std::ssize(GDAT::monster_dat_tbl2))}) {
    // Emptied before each call, so a record left over from the call before cannot pass for a new
    // one.
    app.monster_dat_tbl_uni = {};
    BtlEmyNakamaYobuDataSet(game, monster);
    EXPECT_EQ(app.monster_dat_tbl_uni, first) << monster;
  }
}

TEST_F(EnemiesTest, TheDifficultyScalesHitPointsOnly) {
  struct Case {
    int difficulty, rate, percent;
  };
  // Only the first row differs from 100: HP on the lowest difficulty. The rates 3 and -1 lead to
  // no scaling either.
  for (const auto [difficulty, rate, percent] : {Case{0, difficulty_rate::kHp, 80},
                                                 {1, difficulty_rate::kHp, 100},
                                                 {3, difficulty_rate::kHp, 100},
                                                 {0, difficulty_rate::kSpeed, 100},
                                                 {0, difficulty_rate::kStrength, 100},
                                                 {0, 3, 100},
                                                 {0, -1, 100}}) {
    app.scr_flg[flag::kDifficulty] = difficulty;
    EXPECT_EQ(BtlEmyNanidoChangeStatusGet(game, 50, rate, 1), percent)
        << "difficulty " << difficulty << " rate " << rate;
  }
}

TEST_F(EnemiesTest, SkillsOutsideTheEnemyRangeAreReplacedAndNotCounted) {
  BtlEmySkillSet(game, 2, 0);
  // The first slot is replaced by 660 and the others by 661, and only one skill is counted
  // although all five slots are filled.
  EXPECT_EQ(app.btl_emy_skill[2], (std::array<int16_t, 5>{660, 661, 661, 661, 661}));
  EXPECT_EQ(app.btl_emy_have_skill_max[2], 1);
}

TEST_F(EnemiesTest, AConstantEffectLetsAnEnemyActTwice) {
  StartBattle({{}}, {{}, {.traits = monster_trait::kActsTwice}});
  EXPECT_FALSE(app.btl_chr_flg2[kFoe] & chr_flg2::kActsAgain);
  EXPECT_TRUE(app.btl_chr_flg2[kFoe + 1] & chr_flg2::kActsAgain);
  // All flags are cleared, so the exact comparison below also shows that the effect sets no flag
  // besides this one.
  app.btl_chr_flg2[kFoe + 1] = 0;
  BtlJyouchuuKoukaChk(game, kFoe + 1, 7);
  EXPECT_TRUE(app.btl_chr_flg2[kFoe + 1] & chr_flg2::kActsAgain);
  EXPECT_EQ(app.btl_chr_flg2[kFoe + 1], chr_flg2::kActsAgain);
}

TEST_F(EnemiesTest, AShutTreasureEnemyOpensOnce) {
  StartBattle({{}}, {{.agility = 12}});
  // An agility of 0 is what makes the enemy shut; its real value waits in takara_spd under the
  // enemy's index and is put back on opening.
  app.takara_spd[0] = std::exchange(app.btl_chr_agl[kFoe], 0);
  app.takara_num = 1;
  BtlEmyMimikkuOpen(game, kFoe);
  EXPECT_EQ(app.btl_chr_agl[kFoe], 12);
  EXPECT_EQ(app.takara_num, 0);
  EXPECT_TRUE(app.kibako_open_chr_flg[0]);
  // Shut once more by agility, but already marked as opened. The mark wins, and takara_num does
  // not fall below 0.
  app.btl_chr_agl[kFoe] = 0;
  BtlEmyMimikkuOpen(game, kFoe);
  EXPECT_EQ(app.btl_chr_agl[kFoe], 0) << "an open one is not opened again";
  EXPECT_EQ(app.takara_num, 0);

  app.kibako_open_chr_flg[0] = false;
  app.btl_chr_agl[kFoe] = 3;
  BtlEmyMimikkuOpen(game, kFoe);
  EXPECT_EQ(app.btl_chr_agl[kFoe], 3) << "one that moves is not shut";
  EXPECT_FALSE(app.kibako_open_chr_flg[0]);
}

// A test make works out only the party's level: the fighters' levels over the whole party list.
TEST_F(EnemiesTest, ATestMakeAveragesTheFightersLevelsOverTheParty) {
  std::ranges::copy(std::array{0, 1, 2, -1, -1, -1}, app.scr_hensu.begin() + var::kFormation);
  std::ranges::copy(std::array{0, 1, 2, 3, -1, -1}, app.scr_hensu.begin() + var::kPartyOrder);
  // The stored levels 9, 19 and 29 are one below the real ones. The sum 10 + 20 + 30 = 60 is
  // divided by the four in the party list, not by the three fighters, which gives 15.
  for (int c : {0, 1, 2}) app.scr_hensu[var::kLevel + c] = 9 + 10 * c;
  app.gamPha = Phase::kGameOver;
  const int before = app.btl_chr_max;
  PhaBtlInitPlyMake(game, true);
  EXPECT_EQ(app.btl_chr_lv_ave, 15);
  EXPECT_EQ(app.gamPha, Phase::kGameOver);
  EXPECT_EQ(app.btl_chr_max, before);
  // An empty party list must give 0 rather than a division by zero.
  std::ranges::fill(std::span(app.scr_hensu).subspan(var::kPartyOrder, 6), -1);
  PhaBtlInitPlyMake(game, true);
  EXPECT_EQ(app.btl_chr_lv_ave, 0);
}

}  // namespace

}  // namespace cathedrion
