/*
 * Checks the battle's queries and small steps: formation order, list cursor, equipment, counts of
 * the living, bonus and cost formulas, and timers that run once a frame. The tests write script
 * variables and per-battler arrays in app, call a function with game, and read the return value or
 * app again. Slots of the party side come before those of the enemies, and -1 marks an empty place
 * or a failed search. Many tests change one battle step by step, so the order of their lines
 * matters.
 */
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/list_cursor.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/tickers.h"
#include "battle/hud/command_panel.h"
#include "battle/hud/enemy_panels.h"
#include "battle/hud/target_markers.h"
#include "data/card_tables.h"
#include "data/item_tables.h"
#include "data/table_types.h"
#include "economy/inventory.h"
#include "platform/files/save_slots.h"
#include "shell/party/belongings.h"
#include "shell/party/party_state.h"
#include "support/battle_fixture.h"

namespace cathedrion {
namespace {

using FlowQueriesTest = BattleTest;

TEST_F(FlowQueriesTest, TheOrderIsRebuiltFromTheFormationWithoutGuests) {
  // Only the first three places fight, so the guest 6 in the fourth is dropped and the gap at the
  // second is closed, giving 2, 0, -1. The leader 1 is not among the fighters and gives way to 2,
  // the first in the order; fairy_narabi keeps the remaining 0.
  std::ranges::copy(std::array{2, -1, 0, 6, -1, -1}, app.scr_hensu.begin() + var::kFormation);
  app.scr_hensu[var::kLeader] = 1;
  hen_player_reset(game);
  EXPECT_TRUE(std::ranges::equal(std::span(app.scr_hensu).subspan(var::kPartyOrder, 3),
                                 std::array{2, 0, -1}));
  EXPECT_EQ(app.scr_hensu[var::kLeader], 2);
  EXPECT_TRUE(std::ranges::equal(app.fairy_narabi, std::array{0, -1, -1, -1}));
  EXPECT_EQ(hen_tairetu_Xth_chr_get(game, 1), 2);
}

TEST_F(FlowQueriesTest, RowsAndColumnsOfTheFightersAreBroughtIntoRange) {
  struct Case {
    int row, column, fixed_row, fixed_column;
  };
  FormParty({{}, {}, {}});
  // Rows are held to 0..2 and columns to 0..1. The pair 3, 2 becomes 2, 1, negative values become
  // 0, and a pair already in range must come back unchanged.
  const auto cases = std::array{Case{3, 2, 2, 1}, Case{-1, -1, 0, 0}, Case{1, 1, 1, 1}};
  for (int character = 0; character < std::ssize(cases); ++character) {
    app.scr_hensu[var::kFormationRow + character] = cases[character].row;
    app.scr_hensu[var::kFormationSlot + character] = cases[character].column;
  }
  narabiErrChk(game);
  for (int character = 0; character < std::ssize(cases); ++character) {
    EXPECT_EQ(app.scr_hensu[var::kFormationRow + character], cases[character].fixed_row);
    EXPECT_EQ(app.scr_hensu[var::kFormationSlot + character], cases[character].fixed_column);
  }
}

TEST_F(FlowQueriesTest, TheListCursorWrapsAndTurnsPages) {
  struct Case {
    int from;
    int64_t key;
    int to, turn;
    bool wrapped;
  };
  app.have_item_list_max = 5;
  // Five entries in two columns make the rows 0-1, 2-3 and 4. Left or right past the edge stays in
  // the row and reports a page turn, so 2 goes left to 3 with -1. Entry 4 has no neighbour, so it
  // stays put and still turns the page. Up from 1 would land on the missing 5 and stops at 3
  // instead. Only vertical wrapping makes the call return true.
  for (const auto [from, key, to, turn, wrapped] : {Case{0, _KEY_DIR_RIGHT, 1, 0, false},
                                                    {1, _KEY_DIR_RIGHT, 0, 1, false},
                                                    {4, _KEY_DIR_LEFT, 4, -1, false},
                                                    {3, _KEY_DIR_LEFT, 2, 0, false},
                                                    {2, _KEY_DIR_LEFT, 3, -1, false},
                                                    {3, _KEY_DIR_UP, 1, 0, false},
                                                    {4, _KEY_DIR_RIGHT, 4, 1, false},
                                                    {1, _KEY_DIR_UP, 3, 0, true},
                                                    {3, _KEY_DIR_DOWN, 1, 0, true},
                                                    {2, _KEY_DIR_DOWN, 4, 0, false}}) {
    app.itemIdx = from;
    app.joyCnt = key;
    int page_turn = 0;
    EXPECT_EQ(list_ctrl(game, 2, 6, page_turn), wrapped) << from;
    EXPECT_EQ(app.itemIdx, to) << from;
    EXPECT_EQ(page_turn, turn) << from;
  }

  // Nine entries with a page starting at 6 leave 6, 7 and 8 on it. Down from 8 has no row below
  // and returns to 6, the top of the same column on this page, not to entry 0.
  app.have_item_list_max = 9;
  app.itemIdxSta = 6;
  app.itemIdx = 8;
  app.joyCnt = _KEY_DIR_DOWN;
  int page_turn = 0;
  EXPECT_TRUE(list_ctrl(game, 2, 6, page_turn)) << "the last page is short";
  EXPECT_EQ(app.itemIdx, 6);
}

TEST_F(FlowQueriesTest, EquipmentIsReadFromTheSlotVariablesOfACharacter) {
  constexpr int kCharacter = 2;
  // The variables of the slots are neither consecutive nor in rising order, so each slot needs its
  // own base, to which the character number is added. The last two bases, 691 and 627, are those
  // that SetCharaAcc writes for its places 0 and 1.
  constexpr std::array kSlotVariables{675, 993, 1308, 683, 643, 691, 627};
  for (int slot = 0; slot < std::ssize(kSlotVariables); ++slot) {
    app.scr_hensu[kSlotVariables[slot] + kCharacter] = -1;
    EXPECT_TRUE(IsSelectEquEmpty(game, kCharacter, slot)) << slot;
    // Item 0 is a real item, so only -1 may count as an empty slot.
    app.scr_hensu[kSlotVariables[slot] + kCharacter] = 0;
    EXPECT_FALSE(IsSelectEquEmpty(game, kCharacter, slot)) << slot;
  }
  SetCharaAcc(game, kCharacter, 0, 11);
  SetCharaAcc(game, kCharacter, 1, 12);
  EXPECT_EQ(app.scr_hensu[691 + kCharacter], 11);
  EXPECT_EQ(app.scr_hensu[627 + kCharacter], 12);
  EXPECT_EQ(GetCharaAcc(game, kCharacter, 1), 12);

  std::ranges::copy(std::array{4, -1, 1, 2, -1, -1}, app.scr_hensu.begin() + var::kFormation);
  EXPECT_EQ(GetCharaID(game, 2), 1);
  EXPECT_EQ(GetCharaID(game, -1), -1);
  EXPECT_TRUE(IsChrInParty(game, 1));
  EXPECT_FALSE(IsChrInParty(game, 2)) << "the fourth place does not fight";
  EXPECT_FALSE(IsHaveItem(game, -1));
  EXPECT_FALSE(IsHaveKyoukaItem(game));
  item_add(game, item::kTickets, 1, false);
  EXPECT_TRUE(IsHaveKyoukaItem(game));
}

TEST_F(FlowQueriesTest, DollsAreCountedApartAndDoNotSaveTheParty) {
  StartBattle();
  constexpr int kDollSlot = 3;
  app.btl_chr_flg2[kDollSlot] = chr_flg2::kDoll;
  app.btl_hitogata_idx[kDollSlot] = doll::kThief;
  app.btl_chr_hp[kDollSlot] = app.btl_chr_hp_write[kDollSlot] = 1;
  // The doll is written straight into its slot, so the count of the fallen has to be lowered by
  // hand to match one more living fighter.
  --app.btl_ply_death;
  EXPECT_EQ(BtlHitogataHaichiChk(game, doll::kThief), kDollSlot);
  // The party side counts the member and the doll, the members' count leaves the doll out. That
  // difference is why the party is wiped out below as soon as member 0 falls, although the doll
  // still has 1 HP.
  EXPECT_EQ(BtlLivingCountGet(game, living::kPartySide), 2);
  EXPECT_EQ(BtlLivingCountGet(game, living::kMembers), 1);
  EXPECT_FALSE(IsPartyWipedOut(game));
  BtlDeathSet(game, 0, knock_out::kOrdinary);
  EXPECT_TRUE(IsPartyWipedOut(game));
}

// Living dolls are counted past the active party, by kind or all of them, and in the party slots
// alone; a character's area is that of its place among the first three of the formation, and a
// party area or a number past the enemy areas stands for itself or the first enemy.
TEST_F(FlowQueriesTest, DollsAreCountedByKindAndSideAndCharactersFindTheirArea) {
  StartBattle();
  const auto make_doll = [&](int slot, int kind, int hp) {
    app.btl_chr_flg2[slot] |= chr_flg2::kDoll;
    app.btl_hitogata_idx[slot] = kind;
    app.btl_chr_hp[slot] = app.btl_chr_hp_write[slot] = hp;
  };
  // Two living thieves count, in slot 3 and in the first slot past the party; the one in slot 5
  // has 0 HP and does not. With the doll of the other kind that makes three in all, of which two
  // are in party slots.
  make_doll(3, doll::kThief, 1);
  make_doll(4, doll::kHidesElement, 5);
  make_doll(5, doll::kThief, 0);
  make_doll(app.btl_ply_max, doll::kThief, 1);
  EXPECT_EQ(BtlHitogataCountGet(game, doll::kThief), 2);
  EXPECT_EQ(BtlHitogataCountGet(game, doll::kHidesElement), 1);
  EXPECT_EQ(BtlHitogataCountGet(game), 3);
  EXPECT_EQ(BtlPlyHitogataCountGet(game), 2);
  EXPECT_EQ(BtlEmyAreaIdxGet(game, 3), 3);
  EXPECT_EQ(BtlEmyAreaIdxGet(game, 12), app.btl_ply_max);

  // Character 4 is at place 0 and reads area 1; character 1 is at place 2 and reads area 5.
  // Character 2 is only at the fourth place and 7 is nowhere, so both get -1.
  std::ranges::copy(std::array{4, -1, 1, 2, -1, -1}, app.scr_hensu.begin() + var::kFormation);
  app.btl_chr_area[0] = 1;
  app.btl_chr_area[2] = 5;
  for (const auto& [character, area] : {std::pair{4, 1}, {1, 5}, {2, -1}, {7, -1}}) {
    EXPECT_EQ(BtlChrAreaGet(game, character), area) << character;
  }
}

TEST_F(FlowQueriesTest, AnItemWithoutABattleUseIsRefused) {
  StartBattle();
  // A refusal shows in the battle step, which must still be the starting one after the call.
  btl_use_item(game, item::kTickets);
  EXPECT_EQ(app.btl_pha, BattleStep::kStart);
}

// The battle's item list reads the held list only as far as it can reach, whatever a damaged save
// left in its count.
TEST_F(FlowQueriesTest, TheBattlesItemListReadsNoFurtherThanTheHeldList) {
  // One count is far too large and the other negative; neither may be taken as a loop bound as it
  // stands.
  for (int16_t count : {int16_t{32767}, int16_t{-5}}) {
    app.scr_hensu.fill(0);
    app.have_item_list_max = 0;
    app.scr_hensu[var::kHeldItemCount] = count;
    // The 3 is a marker in the first word of the owned cards. Every other variable is 0, so a 3 in
    // the list can only come from reading past the held items.
    app.scr_hensu[var::kCardsOwned] = 3;
    BtlItemListSet(game, 10'000, -32768, 32767);
    EXPECT_LE(app.have_item_list_max, var::kCardsOwned - var::kHeldItems) << count;
    EXPECT_EQ(std::ranges::count(std::span(app.have_item_list).first(app.have_item_list_max), 3), 0)
        << "an owned-cards word read as an item, count " << count;
  }
}

// The monster book counts its monsters through the whole list, the last section included.
TEST_F(FlowQueriesTest, TheMonsterBookNumbersRunOnPastEveryHeading) {
  // A number is the position less the headings passed. None lies before position 2, one before 4
  // (4 - 1 = 3), fourteen before 190 (190 - 14 = 176) and fifteen before 192, 193 and 194.
  for (const auto& [position, number] :
       {std::pair{1, 1}, {2, 2}, {4, 3}, {190, 176}, {192, 177}, {193, 178}, {194, 179}}) {
    EXPECT_EQ(zukan_no_get(position), number) << "position " << position;
  }
}

TEST_F(FlowQueriesTest, TheComboBonusRisesInSteps) {
  // At 24 hits there are four full fives, worth 8. The 25th hit brings a fifth, worth 10 in all,
  // and the first step adds another 10, which makes 20. From 200 hits on the bonus stays at 250.
  for (const auto& [combo, bonus] : {std::pair{0, 0}, {24, 8}, {25, 20}, {200, 250}, {999, 250}}) {
    EXPECT_EQ(BtlComboDamageUpGet(game, combo, false), bonus);
  }
}

TEST_F(FlowQueriesTest, TheComboBonusAddsTwoForEveryFiveHitsAndAStepForEveryTwentyFive) {
  // The steps grow with the combo: 50 hits give 20 for the fives plus 35, and 199 give 78 plus
  // 125. Negative combos give 0 and not a negative bonus.
  for (const auto& [combo, bonus] :
       {std::pair{-3, 0}, {1, 0}, {4, 0}, {5, 2}, {50, 55}, {100, 120}, {199, 203}, {201, 250}}) {
    EXPECT_EQ(BtlComboDamageUpGet(game, combo, false), bonus) << combo;
    // No card raises the bonus further, so the damage pass reads the same numbers.
    app.selectSkillIdx = 0;
    EXPECT_EQ(BtlComboDamageUpGet(game, combo, true), bonus) << combo;
  }
}

TEST_F(FlowQueriesTest, TheShownComboClimbsByTwoAndEndsExactly) {
  app.skl_combo_draw_num_sub = 5;
  // From 4 the next climb would reach 6, so it is cut to the target 5, and the further call must
  // leave it there.
  for (int shown : {2, 4, 5, 5}) {
    app.hitFadeTime = 0;
    BtlComboDrawControl(game);
    EXPECT_EQ(app.skl_combo_draw_num, shown);
  }
}

TEST_F(FlowQueriesTest, PopUpsBeyondTheTableAreDroppedAndTheRestExpire) {
  AddAnimationClear(game);
  // The table holds 100 requests, so the 101st is ignored without disturbing the others. Each
  // request passes 2 as its last argument, and 2 frames on top of the life frames are enough to
  // empty the table.
  for (int request = 0; request < 101; ++request) AddAnimationReq(game, 1, 0, 0, 100, 2);
  EXPECT_EQ(app.addAnimationReqValue, 100);
  for (int frame = 0; frame < 2 + pop_up::kLifeFrames; ++frame) AddAnimationCtrl(game);
  EXPECT_EQ(app.addAnimationReqValue, 0);
}

// The enemy's battle message takes the second line for its frames and ten more; a number that
// the table does not hold shows an empty line.
TEST_F(FlowQueriesTest, AnEnemyMessageTakesTheSecondLine) {
  for (int message : {0, 1, -1}) {
    // Both lines are refilled on each pass; otherwise the emptied second line of one pass would
    // let the next succeed without any write.
    app.btl_msg_log_tbl[0] = u"一行目";
    app.btl_msg_log_tbl[1] = u"古い";
    BtlEmyMessageSet(game, message, 30);
    EXPECT_EQ(app.btl_msg_log_tbl[0], u"一行目") << message;
    EXPECT_EQ(app.btl_msg_log_tbl[1], u"") << message;
    EXPECT_EQ(app.btl_msg_log_time[1], 40) << message;
    EXPECT_EQ(app.moji_time, 40) << message;
  }
}

TEST_F(FlowQueriesTest, PoisonBitesByWhoActsAndHowLargeItIs) {
  StartBattle({{}}, {{}});
  struct Case {
    int actor;
    bool normal_battle;
    int size;
    bool halved;
    int percent;
  };
  // The actor is taken from the head of the action queue. A party member loses 20 percent; enemies
  // lose less as their body grows, from 20 for a single one to 10 for the whole side. The second
  // and last rows differ only in the battle mode, which turns 5 into 4.
  for (const auto& [actor, normal_battle, size, halved, percent] :
       {Case{0, true, size_class::kSingle, false, 20},
        {kFoe, false, size_class::kHuge, true, 4},
        {kFoe, true, size_class::kSingle, false, 20},
        {kFoe, true, size_class::kWide, false, 15},
        {kFoe, true, size_class::kWholeSide, false, 10},
        {kFoe, true, size_class::kHuge, true, 5}}) {
    app.btl_act_que_tbl[0] = actor;
    app.normalBtlMode = normal_battle;
    app.btl_chr_size[kFoe] = size;
    // The flag word is assigned and not added to, so the elite mark of one row does not carry over
    // to the next.
    app.btl_chr_flg2[kFoe] = halved ? chr_flg2::kGiantElite : 0;
    EXPECT_EQ(PoisonRateGet(game), percent) << actor << " " << size;
  }
}

TEST_F(FlowQueriesTest, SkillPointCostsFollowTheKindOfCard) {
  StartBattle();
  // Looks up the first card with a cost above 0 in a range that includes both ends, because a free
  // card would satisfy every formula below. It returns kNoCard when the range has none, and only
  // the ordinary card is required to exist.
  const auto first_costing = [](int from, int to) {
    for (int card = from; card <= to; ++card)
      if (RowOf(card).cost > 0) return card;
    return kNoCard;
  };
  const int card = first_costing(0, card_id::kFirstEnemySkill - 1);
  const int skill = first_costing(card_id::kFirstEnemySkill, kLastSpEnemySkill);
  const int plain_skill =
      first_costing(kLastSpEnemySkill + 1, std::ssize(GDAT::skill_data_tbl) - 1);
  ASSERT_NE(card, kNoCard);
  app.btl_chr_sp_max[0] = 30;
  EXPECT_EQ(GetSkillShouhi(game, 0, card), RowOf(card).cost);
  EXPECT_EQ(GetSkillShouhi(game, kFoe, card), 0);
  if (skill != kNoCard) {
    // For enemy skills up to kLastSpEnemySkill the cost is a percentage of the user's maximum SP,
    // rounded down: a cost of 5 with 30 SP is 150 / 100 = 1.
    EXPECT_EQ(GetSkillShouhi(game, 0, skill), RowOf(skill).cost * 30 / 100);
  }

  // In the arena at this class and step the enemy skills past the percentage range cost double,
  // while ordinary cards keep their price.
  app.scr_flg[flag::kArenaActive] = 1;
  app.scr_hensu[var::kArenaClass] = 3;
  app.scr_hensu[var::kArenaStep] = 2;
  EXPECT_EQ(GetSkillShouhi(game, 0, card), RowOf(card).cost);
  if (plain_skill != kNoCard) {
    EXPECT_EQ(GetSkillShouhi(game, 0, plain_skill), 2 * RowOf(plain_skill).cost);
  }
}

TEST_F(FlowQueriesTest, EnhancementAndATicketEachAddFifteen) {
  // This runs before the ticket is added, so the 15 comes from the enhancement alone. Afterwards
  // the ticket brings it to 30 in modes 0 and 1, gives 15 without enhancement, and is left out in
  // mode 2.
  EXPECT_EQ(BtlSoubiKyoukaHoseiGet(game, 1, 0), 15);
  item_add(game, item::kTickets, 1, false);
  for (const auto& [enhanced, mode, bonus] :
       {std::array{1, 0, 30}, {1, 1, 30}, {1, 2, 15}, {0, 0, 15}})
    EXPECT_EQ(BtlSoubiKyoukaHoseiGet(game, enhanced, mode), bonus) << enhanced << mode;
}

TEST_F(FlowQueriesTest, AParameterToChangeNeedsRoom) {
  StartBattle();
  // Putting all four parameters at their limit and then freeing one leaves a single candidate,
  // which makes the random choice predictable: 98 in mnd can only give 3.
  const auto set_all = [&](int value) {
    app.btl_chr_add_agl[0] = app.btl_chr_add_str[0] = app.btl_chr_add_def[0] =
        app.btl_chr_add_mnd[0] = value;
  };
  set_all(99);
  EXPECT_EQ(BtlRandomChgStatsGet(game, 0, 0), -1);
  app.btl_chr_add_mnd[0] = 98;
  EXPECT_EQ(BtlRandomChgStatsGet(game, 0, 0), 3);
  // Mode 2 also passes over parameters already marked as raised this turn. Mind was the only one
  // with room, so nothing is left and the answer is -1.
  app.turn_stat_up_flg[3] = true;
  EXPECT_EQ(BtlRandomChgStatsGet(game, 0, 2), -1);
  // Mode 1 looks for room downwards, where the limit is -99; str at -98 is then the only possible
  // choice and gives 1.
  set_all(-99);
  EXPECT_EQ(BtlRandomChgStatsGet(game, 0, 1), -1);
  app.btl_chr_add_str[0] = -98;
  EXPECT_EQ(BtlRandomChgStatsGet(game, 0, 1), 1);
}

TEST_F(FlowQueriesTest, AQuickActionWaitsForNothingUnlessTheCardSaysSo) {
  StartBattle();
  int near_only = 0, always = 0;
  while (RowOf(near_only).power != 1) ++near_only;
  while (RowOf(always).power == 1) ++always;
  const int unit = app.btlChrAverageSpd;
  ASSERT_GT(unit, 0);
  // A card of power 1 clears the wait only up to 20 average speeds: 25 stays as it is, 20 and 15
  // become 0. With another power even 25 is cleared. The unit must be above 0, or the rows would
  // all start at 0 and prove nothing.
  for (const auto& [card, before, after] : {std::array{near_only, 25 * unit, 25 * unit},
                                            {near_only, 15 * unit, 0},
                                            {near_only, 20 * unit, 0},
                                            {always, 25 * unit, 0}}) {
    app.btl_act_que_time_cnt[0] = before;
    BtlSkillQuickSet(game, 0, card);
    EXPECT_EQ(app.btl_act_que_time_cnt[0], after) << card << " " << before;
  }
}

// A lowering of every parameter or of one happens by its chance: none at all at chance 0, always
// at 100.
TEST_F(FlowQueriesTest, LoweringsOfEveryOrOneParameterHappenByTheirChance) {
  StartBattle({{}}, {{}});
  const int enemy = app.btl_ply_max;
  app.attack_hit_flg = false;
  // This function takes the lowering as a positive amount, and 10 ends as -10 in the parameters.
  // The one for a random parameter is given a negative amount here.
  EXPECT_EQ(BtlAllParameterDownSet(game, enemy, 10, 0, 0, 0, 0), 0);
  BtlRandParameterDownSet(game, enemy, -10, 0, 0, 0, 0);
  EXPECT_FALSE(app.attack_hit_flg);
  // Defence and mind have no changes of their own: only a miss flag reports them.
  EXPECT_EQ(BtlAllParameterDownSet(game, enemy, 10, 100, 0, 0, 0), 2);
  EXPECT_EQ(app.btl_chr_add_agl[enemy], -10);
  EXPECT_EQ(app.btl_chr_add_str[enemy], -10);
  // With the last argument set, defence and mind are reported too, so the result rises from 2 to
  // 4.
  EXPECT_EQ(BtlAllParameterDownSet(game, 0, 10, 100, 0, 0, 1), 4);
  EXPECT_TRUE(app.attack_hit_flg);
  // The flag is cleared again so that the next call has to set it by itself.
  app.attack_hit_flg = false;
  BtlRandParameterDownSet(game, enemy, -10, 100, 0, 0, 0);
  EXPECT_TRUE(app.attack_hit_flg);
}

TEST_F(FlowQueriesTest, AChangeIsFreeOnceForAMarkedMember) {
  StartBattle({{}, {}, {}}, {{}});
  EXPECT_EQ(GetBtlChangeCost(game), 1);
  app.btl_chr_flg2[1] |= chr_flg2::kFreeChange;
  EXPECT_EQ(GetBtlChangeCost(game), 0);
  // Once the free change has been used this turn, the mark on member 1 no longer helps and the
  // cost is back to 1.
  app.turn_chage_cost_zero_flg = true;
  EXPECT_EQ(GetBtlChangeCost(game), 1);
  app.turn_chage_cost_zero_flg = false;
  app.btl_chr_flg2[1] &= ~chr_flg2::kFreeChange;
  app.btl_chr_flg2[3] |= chr_flg2::kFreeChange;
  EXPECT_EQ(GetBtlChangeCost(game), 1) << "only the three in front free a change";
  // The cost is 1 at this point, since the mark in slot 3 does not count. No mana therefore
  // refuses and one mana suffices, until a running btl_sokubaku_cnt refuses whatever the mana.
  app.btl_ply_mana[0] = 0;
  EXPECT_FALSE(IsBtlChangeUseOk(game, 0));
  app.btl_ply_mana[0] = 1;
  EXPECT_TRUE(IsBtlChangeUseOk(game, 0));
  app.btl_sokubaku_cnt = 1;
  EXPECT_FALSE(IsBtlChangeUseOk(game, 0));
}

TEST_F(FlowQueriesTest, TheCursorMovesOnlyOverSomeTargetTypes) {
  constexpr std::array kFixed{3, 4, 5, 6, 8, 12, 14, 17, 21};
  // The range reaches past the listed types on both sides, and even -1 must count as a type over
  // which the cursor moves.
  for (int type = -1; type <= 23; ++type)
    EXPECT_EQ(IsBtlCursorMoveTarget(type), !IsListed(kFixed, type)) << type;
}

TEST_F(FlowQueriesTest, AnEnemysBarIsAsWideAsItsBody) {
  StartBattle();
  // The widths follow from 83 for a single body: twice that is 166, and one and a half times is
  // 124 after rounding down.
  for (const auto& [size, width] : {std::pair{size_class::kSingle, 83},
                                    {size_class::kTwoRows, 124},
                                    {size_class::kWholeSide, 166},
                                    {size_class::kWide, 124},
                                    {size_class::kThreeRows, 166},
                                    {size_class::kHuge, 124}}) {
    app.btl_chr_size[kFoe] = size;
    EXPECT_EQ(EmyHpBarWidthGet(game, kFoe), width) << size;
  }
}

// No item of the tables can be used in battle, worn, or summons a doll, whatever the battle.
TEST_F(FlowQueriesTest, NoItemIsUsableInBattleOrWearable) {
  StartBattle();
  for (int item = 0; item < std::ssize(GDAT::item_dat_tbl); ++item) {
    EXPECT_FALSE(IsBtlItemUseOK(game, item)) << item;
    EXPECT_EQ(BtlGetItemTarget(game, 0, item), 0) << item;
    for (int member = 0; member < kPartySideSlots; ++member)
      EXPECT_FALSE(CanSoubiItem(member, item)) << item << " " << member;
  }
  // An item command with a held item under the cursor is set up in full, so the refusal must come
  // from the item and not from a missing selection.
  app.btl_com_dat = command_kind::kItem;
  app.have_item_list[0] = 3;
  app.itemIdx = 0;
  EXPECT_FALSE(IsBtlShoukanAction(game));
}

// A rebuilt order is the same from either name; the n-th fighter, a save slot's formation and
// the member in an area are found by place, the later of two in one area winning.
TEST_F(FlowQueriesTest, TheFormationIsAskedByPlaceFighterAndSaveSlot) {
  std::ranges::copy(std::array{2, -1, 0, 6, -1, -1}, app.scr_hensu.begin() + var::kFormation);
  app.scr_hensu[var::kLeader] = 1;
  tairetu_koritu_chk(game);
  EXPECT_EQ(app.scr_hensu[var::kPartyOrder], 2);
  EXPECT_EQ(app.scr_hensu[var::kPartyOrder + 1], 0);
  EXPECT_EQ(app.scr_hensu[var::kPartyOrder + 2], -1);
  EXPECT_EQ(app.scr_hensu[var::kLeader], 2);
  EXPECT_EQ(app.fairy_narabi[0], 0);
  // Fighters are counted from the back of the formation: 0 is the character at the third place,
  // and 1 skips the gap and finds character 2 at the first.
  EXPECT_EQ(hen_tairetu_Xth_chr_get(game, 0), 0);
  EXPECT_EQ(hen_tairetu_Xth_chr_get(game, 1), 2);
  EXPECT_EQ(hen_tairetu_Xth_chr_get(game, 2), -1) << "a guest behind the fighters is not one";
  EXPECT_EQ(sub_num_get(), 0);
  EXPECT_EQ(BtlTokusyuTargetSkillChk(), 0);
  auto& summary = app.sav_tmp_dat[2];
  // Every place is set to -1 first because 0 is a valid character. Only save slot 2 is prepared,
  // which is why the same character 3 is not found in slot 1.
  std::fill_n(summary.begin() + slot_summary::kMember, kPartySlots, -1);
  summary[slot_summary::kMember + 5] = 3;
  summary[slot_summary::kMember + 1] = 1;
  EXPECT_EQ(sav_tairetu_idx_get(game, 3, 2), 5);
  EXPECT_EQ(sav_tairetu_idx_get(game, 1, 2), 1);
  EXPECT_EQ(sav_tairetu_idx_get(game, 4, 2), -1);
  EXPECT_EQ(sav_tairetu_idx_get(game, 3, 1), -1);
  std::ranges::copy(std::array{0, 1, 2, -1, -1, -1}, app.scr_hensu.begin() + var::kFormation);
  // An area is the row times two plus the column. Characters 0 and 1 both land on 1 * 2 + 1 = 3,
  // where 1 wins as the later in the formation, and character 2 lands on area 2.
  for (int c : {0, 1, 2}) {
    app.scr_hensu[var::kFormationRow + c] = 1;
    app.scr_hensu[var::kFormationSlot + c] = c == 2 ? 0 : 1;
  }
  EXPECT_EQ(getPositionChr(game, 3), 1);
  EXPECT_EQ(getPositionChr(game, 2), 2);
  EXPECT_EQ(getPositionChr(game, 0), -1);
  // The row and column of character 2 still point to area 2, but without a place in the formation
  // it must not be found.
  std::ranges::fill(std::span(app.scr_hensu).subspan(var::kFormation, 6), -1);
  EXPECT_EQ(getPositionChr(game, 2), -1);
}

// Outside a battle, and on the party's turn, a formation place is asked; on an enemy's turn never.
TEST_F(FlowQueriesTest, AFormationPlaceIsAskedOnlyOffTheEnemysTurn) {
  StartBattle({{}, {}}, {{}});
  app.btl_act_que_tbl[0] = 0;
  EXPECT_TRUE(IsThisCharacter(game, 1, 1));
  EXPECT_FALSE(IsThisCharacter(game, 1, 0));
  app.btl_act_que_tbl[0] = kFoe;
  EXPECT_FALSE(IsThisCharacter(game, 1, 1));
  // The enemy is still at the head of the queue here. Outside a battle that leftover entry must
  // not decide the answer.
  app.battle_flg = 0;
  EXPECT_TRUE(IsThisCharacter(game, 1, 1));
}

// A drawn card waits, then flies in from either side; a slide ends at its place; the count timers
// run only in their steps; a critical hit vibrates once, as its wait runs out; a message line
// empties when its time is up.
TEST_F(FlowQueriesTest, TheFrameTickersCountTheirTimersDown) {
  app.btl_ply_card_draw_wait[0] = 2;
  app.btl_ply_card_draw_time[0] = 3;
  app.btl_ply_card_draw_wait[1] = 0;
  app.btl_ply_card_draw_time[1] = -2;
  app.btl_tefuda_card_move_time[2] = 2;
  app.btl_tefuda_card_move_x[2] = 30;
  app.btl_tefuda_card_move_y[2] = -7;
  // The wait of 2 uses up the first two ticks, so the time holds at 3 before it falls to 0. The
  // second card starts at -2 without a wait and climbs to 0 instead, and both then stay there.
  const int want0[] = {3, 3, 2, 1, 0, 0};
  const int want1[] = {-1, 0, 0, 0, 0, 0};
  for (int tick = 0; tick < 6; ++tick) {
    BtlDrawCardAnimetion(game);
    EXPECT_EQ(app.btl_ply_card_draw_time[0], want0[tick]) << tick;
    EXPECT_EQ(app.btl_ply_card_draw_time[1], want1[tick]) << tick;
    // The first tick only takes the slide's time from 2 to 1 and must leave the offset alone; the
    // offset is dropped when the time has run out.
    if (tick == 0) {
      EXPECT_EQ(app.btl_tefuda_card_move_x[2], 30);
    }
  }
  EXPECT_EQ(app.btl_tefuda_card_move_time[2], 0);
  EXPECT_EQ(app.btl_tefuda_card_move_x[2], 0);
  EXPECT_EQ(app.btl_tefuda_card_move_y[2], 0);

  struct Case {
    BattleStep step;
    int count, end, count_after, end_after;
  };
  // Each counter falls by one on its own and stops at 0, and negative values are left alone. Step
  // 5 is not one in which the timers run, so its counts of 1 must survive.
  for (const auto& c :
       {Case{BattleStep::kTimedWait, 1, 3, 0, 2}, Case{BattleStep::kAction, 5, 0, 4, 0},
        Case{BattleStep::kAction, -3, -2, -3, -2}, Case{static_cast<BattleStep>(5), 1, 1, 1, 1}}) {
    app.btl_pha = c.step;
    app.btlCountTime = c.count;
    app.btl_result_end_cnt = c.end;
    BtlTimeCtrl(game);
    EXPECT_EQ(app.btlCountTime, c.count_after) << c.count;
    EXPECT_EQ(app.btl_result_end_cnt, c.end_after) << c.count;
  }

  app.sys_save[sys::kVibration] = 1;
  app.vib_cnt = 0;
  // The first call lowers the wait to 1 without effect, and the second reaches 0 and starts the
  // vibration. The third finds the wait at 0 already and must not start it again, which shows
  // because vib_cnt was cleared in between.
  app.btlCritiaclVibrationWait = 2;
  BtlCritiaclVibrationCtrl(game);
  EXPECT_EQ(app.vib_cnt, 0);
  BtlCritiaclVibrationCtrl(game);
  EXPECT_EQ(app.vib_cnt, 1);
  app.vib_cnt = 0;
  BtlCritiaclVibrationCtrl(game);
  EXPECT_EQ(app.vib_cnt, 0);
  EXPECT_EQ(app.btlCritiaclVibrationWait, 0);

  app.btl_msg_log_tbl[1] = u"x";
  // One remaining frame makes this call the one that ends the line; the skill message flag has to
  // fall together with the text.
  app.btl_msg_log_time[1] = 1;
  app.btl_skl_msg_flg = true;
  BtlMessageCtrl(game);
  EXPECT_EQ(app.btl_msg_log_tbl[1], u"");
  EXPECT_FALSE(app.btl_skl_msg_flg);
}

}  // namespace

}  // namespace cathedrion
