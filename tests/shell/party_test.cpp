/*
 * Checks how a new story fills the party's variables and how levels, stats, items, equipment and
 * names change them afterwards. The state lives in flat arrays, app.scr_hensu for variables and
 * app.scr_flg for flags, where a member's value sits at a start index plus the member number.
 * Tests often write these cells directly to set up a situation, call one game function, then read
 * back both the cells and the getters. Each test begins from a freshly initialised story, so
 * expected values build on the starting party.
 */
#include <gmock/gmock.h>

#include "economy/currencies.h"
#include "economy/secret_room.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/new_game.h"
#include "shell/party/parameters.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;

// Starts a new story before each test. Tests that need the setup to see changed system data call
// game_data_init a second time.
class PartyTest : public GameTest {
 protected:
  PartyTest() { game_data_init(game); }

  std::array<int, 3> OfEachMember(int parameter) {
    return {chr_para_get(game, 0, parameter), chr_para_get(game, 1, parameter),
            chr_para_get(game, 2, parameter)};
  }

  // The amount is not an argument of item_chk: it travels through app.item_chk_cnt, which must be
  // set before each call because item_chk puts it back to 1.
  int Change(int item, int change, int amount) {
    app.item_chk_cnt = amount;
    return item_chk(game, item, change);
  }

  // Ownership bits are numbered from 1, so card 0 is bit 1, hence the card + 1.
  bool OwnsCard(int card) {
    return sint_bit_get(app.scr_hensu, var::kCardsOwned, kCardsOwnedLength, card + 1);
  }
};

// Members start at stored level 0, where HP is 30 plus the member's correction: none, +10 and -5.
TEST_F(PartyTest, NewStoryStartsAloneOnTheFirstMap) {
  EXPECT_EQ(player_num_get(game), 1);
  EXPECT_EQ(leader_num_get(game), 1);
  EXPECT_EQ(map_num_get(game), 4);
  EXPECT_EQ(GetGold(game), 3000);
  EXPECT_EQ(hen_coin_get(game), 0);
  EXPECT_THAT(OfEachMember(party_parameter::kHp), ElementsAre(30, 40, 25));
  EXPECT_THAT(OfEachMember(party_parameter::kSpd), ElementsAre(11, 10, 12));
  EXPECT_THAT((std::array{OwnsCard(7), OwnsCard(8), OwnsCard(9)}), ElementsAre(true, false, true));
  EXPECT_THAT(std::span(app.scr_flg).subspan(flag::kMapEntryEvents + 2, 4),
              ElementsAre(0, 3, 3, 0));
}

// The second start empties the ordinary bag, so item 10 is gone, but the tickets survive and the
// carried item is there as the system save records it.
TEST_F(PartyTest, NewStoryKeepsWhatBelongsToTheInstallation) {
  InitTicket(game);
  AddTicket(game, 12);
  app.sys_save[sys::kCarriedItem] = 1;
  item_set(game, 10, 5, false);
  game_data_init(game);
  EXPECT_EQ(get_have_item_num(game, item::kTickets), 12);
  EXPECT_EQ(get_have_item_num(game, kCarriedItem), 1);
  EXPECT_EQ(get_have_item_num(game, 10), 0);
}

TEST_F(PartyTest, LevelsSetBaseValuesAndTheExperienceStep) {
  for (int member = 0; member < kStartingMembers; ++member) {
    app.scr_hensu[var::kLevel + member] = 9;
    // The level has to be stored first, since lvup_dat_set works from it. At 9 the HP is 30 + 9 ·
    // 5 = 75 before the member's correction.
    lvup_dat_set(game, member, exp_step::kAdd);
  }
  EXPECT_THAT(OfEachMember(party_parameter::kHp), ElementsAre(75, 85, 70));
  EXPECT_THAT(OfEachMember(party_parameter::kStr), ElementsAre(2, 2, 2));
  EXPECT_EQ(sint_get(app.scr_hensu, var::kNextExp), 200);

  // With kSet the step replaces the 200 gathered above instead of adding to it, and at stored
  // level 98 it is 0.
  app.scr_hensu[var::kLevel] = 98;
  lvup_dat_set(game, 0, exp_step::kSet);
  EXPECT_EQ(sint_get(app.scr_hensu, var::kNextExp), 0);
}

TEST_F(PartyTest, SumsStayWithinTheirCaps) {
  app.scr_hensu[var::kBaseStr] = 9800;
  stat_add_set(game, 0, party_stat::kStr, 500, layer_change::kAdd);
  // The base gives way so that the sum stays at its cap: 9499 + 500 = 9999.
  EXPECT_EQ(app.scr_hensu[var::kBaseStr], 9499);

  MaxHpAdd(game, 0, 99990);
  EXPECT_EQ(get_stat(game, 0, party_stat::kMaxHp, stat_sum::kAllLayers), kMaxHpCap);
  // Lowering the maximum from 40 to 25 this way leaves the current HP at 40, above the maximum.
  MaxHpAdd(game, 1, -15);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kMaxHp), 25);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kHp), 40);

  // MP behaves differently from HP above: setting a maximum of 20 cuts the current 50 down to it.
  app.scr_hensu[var::kMp] = 50;
  stat_add_set(game, 0, party_stat::kMaxMp, 20, layer_change::kSet);
  EXPECT_EQ(app.scr_hensu[var::kMp], 20);
}

// The return value and the result flag are separate answers. Gaining 5 with 997 held stops at 999
// and reports kFull, and the two checks report without changing the count. Asking for 4 with 3
// held returns 0, yet the flag still says kHeld.
TEST_F(PartyTest, ItemChangesAnswerTheScript) {
  const struct {
    int held, change, amount, count, result, flag;
  } cases[] = {
      {997, item_change::kGain, 5, 999, 1, item_result::kFull},
      {3, item_change::kLose, 3, 0, 0, item_result::kNone},
      {3, item_change::kCheckHeld, 4, 3, 0, item_result::kHeld},
      {995, item_change::kCheckRoom, 10, 995, 1, item_result::kFull},
      {3, item_change::kGain, 0, 3, 1, item_result::kHeld},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(&step - cases);
    item_set(game, 12, step.held, false);
    EXPECT_EQ(Change(12, step.change, step.amount), step.result);
    EXPECT_EQ(get_have_item_num(game, 12), step.count);
    EXPECT_EQ(app.scr_flg[flag::kItemResult], step.flag);
    EXPECT_EQ(app.item_chk_cnt, 1);
  }
  EXPECT_EQ(app.scr_hensu[var::kLastItem], 1036);
}

// The list keeps the order of gaining, and the second 430 raises only its count. Losing both
// copies removes the entry and moves 403 up to close the gap.
TEST_F(PartyTest, EventItemsAreListedOnceWhileHeld) {
  for (const int item : {430, 403, 430}) Change(item, item_change::kGain, 1);
  EXPECT_THAT(std::span(app.scr_hensu).subspan(var::kHeldItemCount, 3), ElementsAre(2, 430, 403));
  Change(430, item_change::kLose, 2);
  EXPECT_THAT(std::span(app.scr_hensu).subspan(var::kHeldItemCount, 2), ElementsAre(1, 403));
}

TEST_F(PartyTest, EquipmentGoesThroughTheBagAndIsChecked) {
  item_set(game, 7, 1, false);
  item_soubi(game, equip_slot::kAccessory, 7, 2, -1, hp_refill::kKeep);
  EXPECT_EQ(get_have_item_num(game, 7), 0);

  // The snapshot must be taken while the equipment is valid. The two bad writes after it are
  // undone from it: the accessory returns to 7 and the weapon to empty.
  chr_soubi_keep(game);
  app.scr_hensu[var::kAccessory + 2] = 450;
  app.scr_hensu[var::kWeapon + 2] = 7;
  ijyou_soubi_chk(game);
  EXPECT_EQ(app.scr_hensu[var::kAccessory + 2], 7);
  EXPECT_EQ(app.scr_hensu[var::kWeapon + 2], -1);

  // 9998 takes the slot's item off: the slot becomes -1 and item 7 goes back to the bag.
  item_soubi(game, equip_slot::kAccessory, 9998, 2, -1, hp_refill::kKeep);
  EXPECT_EQ(app.scr_hensu[var::kAccessory + 2], -1);
  EXPECT_EQ(get_have_item_num(game, 7), 1);
}

// Tries the numbers just below and just past each range, and item 600, which cannot be equipped.
// Both arrays are compared whole, so a stray write to another cell fails too.
TEST_F(PartyTest, NumbersOutsideTheTablesChangeNothing) {
  const Variables variables = app.scr_hensu;
  const Flags flags = app.scr_flg;
  for (const int item : {-1, item::kCount}) Change(item, item_change::kGain, 1);
  for (const int member : {-1, kMemberPlaces}) {
    lvup_dat_set(game, member, exp_step::kSet);
    MaxHpAdd(game, member, 5);
    item_soubi(game, equip_slot::kAccessory, 7, member, -1, hp_refill::kRefill);
    name_data_set(game, u"セイル", member);
  }
  item_soubi(game, equip_slot::kAccessory, 600, 0, -1, hp_refill::kRefill);
  EXPECT_TRUE(app.scr_hensu == variables);
  EXPECT_TRUE(app.scr_flg == flags);
}

TEST_F(PartyTest, LongNamesDoNotReachTheNextSlot) {
  name_data_set(game, u"あいうえおかきく", 0);
  name_str_set(game, 0);
  name_str_set(game, 1);
  // Eight characters were given and six are kept, so the second member's default name stays
  // intact.
  EXPECT_EQ(app.ply_name_tbl[0], u"あいうえおか");
  EXPECT_EQ(app.ply_name_tbl[1], u"エリゴール");

  // Even with 100 in the first name cell, the name read stops at seven characters instead of
  // running on through the slots behind it.
  app.scr_flg[flag::kNames] = 100;
  name_str_set(game, 0);
  EXPECT_EQ(app.ply_name_tbl[0].size(), 7u);
}

TEST_F(PartyTest, EquippingTakesFromTheBagUnlessGivenOrTried) {
  // First variable of each slot, in the order of the equip_slot values; adding the member gives
  // the cell.
  const int bases[equip_slot::kCount] = {675, 993, 1308, 683, 643, 691, 627};
  // A plain change returns the old item and takes the new one: 3 goes from 1 to 2 and 7 from 1 to
  // 0. A given item (ini_soubi) wins over item_no and is not taken from the bag, though the old
  // one still returns, as in the sixth case. With list_mode 1 the slot changes but the bag does
  // not. 9997 and 9998 empty the slot.
  const struct {
    int slot, member, old_item, item_no, ini_soubi, list_mode, stored, old_count, new_count;
  } cases[] = {
      {equip_slot::kWeapon, 2, 3, 7, -1, 0, 7, 2, 0},
      {1, 6, 3, 7, -1, 0, 7, 2, 0},
      {2, 7, -1, 7, -1, 0, 7, 1, 0},
      {equip_slot::kArmour, 0, 3, 7, -1, 1, 7, 1, 1},
      {equip_slot::kHelm, 1, -1, -1, 7, 0, 7, 1, 1},
      {equip_slot::kAccessory, 3, 3, 5, 7, 0, 7, 2, 1},
      {equip_slot::kAccessory2, 4, 3, 9997, -1, 0, -1, 2, 1},
      {equip_slot::kAccessory2, 4, 3, -1, 9998, 0, -1, 2, 1},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(&step - cases);
    item_set(game, 3, 1, false);
    item_set(game, 7, 1, false);
    item_set(game, 5, 1, false);
    // The old item is written straight into its cell, so the bag still counts one of it before the
    // change.
    app.scr_hensu[bases[step.slot] + step.member] = static_cast<int16_t>(step.old_item);
    item_soubi_sub(game, step.slot, step.item_no, step.member, step.ini_soubi, hp_refill::kKeep,
                   step.list_mode);
    EXPECT_EQ(app.scr_hensu[bases[step.slot] + step.member], step.stored);
    EXPECT_EQ(get_have_item_num(game, 3), step.old_count);
    EXPECT_EQ(get_have_item_num(game, 7), step.new_count);
    EXPECT_EQ(get_have_item_num(game, 5), 1);
  }
}

// HP is kept as two 16-bit halves in separate cells, so both are written to make it 5. Only
// kRefill raises it to the maximum, and it does so even in list mode 1, where the bag is left
// alone.
TEST_F(PartyTest, EquippingRecomputesAndMayRefill) {
  for (const int mode : {hp_refill::kRefill, hp_refill::kKeep}) {
    SCOPED_TRACE(mode);
    const int max_hp = chr_para_get(game, 1, party_parameter::kMaxHp);
    ASSERT_GT(max_hp, 5);
    app.scr_hensu[var::kHpLow + 1] = 5;
    app.scr_hensu[var::kHpHigh + 1] = 0;
    ASSERT_EQ(chr_para_get(game, 1, party_parameter::kHp), 5);
    item_soubi_sub(game, equip_slot::kWeapon, -1, 1, 7, mode, 1);
    EXPECT_EQ(chr_para_get(game, 1, party_parameter::kHp), mode == hp_refill::kRefill ? max_hp : 5);
  }
  app.scr_hensu[var::kMap] = 17;
  EXPECT_EQ(map_num_get(game), 17);
}

TEST_F(PartyTest, AccessoriesFallBackToEmptyWhenTheSnapshotCannotHoldThem) {
  // These values are in place before the snapshot, so it may hold an accessory cell that is itself
  // unusable, as with 450 here. Such a cell is emptied, while the 451 written later falls back to
  // the stored 8.
  app.scr_hensu[var::kAccessory2 + 1] = 450;
  app.scr_hensu[var::kAccessory3 + 4] = 8;
  app.scr_hensu[var::kWeapon2 + 0] = 9;
  app.scr_hensu[var::kWeapon + 5] = 9;
  app.scr_hensu[var::kAccessory + 6] = 450;
  chr_soubi_keep(game);
  app.scr_hensu[var::kAccessory3 + 4] = 451;
  app.scr_hensu[var::kAccessory2 + 3] = 400;
  ijyou_soubi_chk(game);
  EXPECT_EQ(app.scr_hensu[var::kAccessory2 + 1], -1);
  EXPECT_EQ(app.scr_hensu[var::kAccessory3 + 4], 8);
  EXPECT_EQ(app.scr_hensu[var::kAccessory2 + 3], -1);
  // These three cells keep what they held at the snapshot, even the 450 in the accessory cell of
  // member 6.
  EXPECT_EQ(app.scr_hensu[var::kWeapon2 + 0], 9);
  EXPECT_EQ(app.scr_hensu[var::kWeapon + 5], 9);
  EXPECT_EQ(app.scr_hensu[var::kAccessory + 6], 450);
}

TEST_F(PartyTest, TheOpenedThemesRoomGivesEveryThemesStartingCardsAndRelics) {
  const std::vector<int> cards = {
      0,   1,   2,   3,   4,   5,   6,   7,   9,   19,  20,  22,  23,  24,  36,  37,
      39,  51,  53,  65,  70,  71,  72,  73,  74,  75,  77,  78,  89,  90,  91,  92,
      93,  106, 107, 108, 121, 123, 133, 140, 141, 142, 143, 144, 145, 146, 147, 159,
      160, 161, 162, 163, 176, 177, 178, 191, 192, 203, 210, 211, 212, 213, 216, 217,
      220, 228, 229, 230, 231, 232, 233, 246, 255, 259, 266, 269, 275, 280, 281, 282,
      283, 284, 285, 287, 297, 299, 300, 301, 302, 310, 316, 317, 318, 333, 340, 347};
  const std::vector<int> relics = {
      0,   1,   2,   3,   4,  5,  7,   11,  17,  20,  21,  22,  26, 32,  110, 111, 112, 114, 115,
      118, 119, 124, 140, 38, 39, 40,  44,  50,  143, 144, 145, 56, 57,  58,  62,  68,  146, 147,
      148, 74,  75,  76,  80, 86, 149, 150, 151, 92,  93,  94,  98, 104, 152, 153, 154};
  // Reads back the whole bit area, 16 ids to a word, so an extra card or relic fails as well as a
  // missing one. The ids come out ascending, so the expected list, grouped in another order, is
  // sorted first.
  const auto owned = [&](int start, int length, const std::vector<int>& expected) {
    std::vector<int> ids;
    for (int id = 0; id < length * 16; ++id) {
      if (sint_bit_get(app.scr_hensu, start, length, id + 1)) ids.push_back(id);
    }
    std::vector<int> sorted = expected;
    std::ranges::sort(sorted);
    EXPECT_EQ(ids, sorted);
  };
  // The room's level has to be set before the story starts again, because the starting cards and
  // relics are handed out by game_data_init.
  SetHimituLv(game, 10, 1);
  game_data_init(game);
  owned(var::kCardsOwned, kCardsOwnedLength, cards);
  owned(var::kRelicsOwned, kRelicsOwnedLength, relics);
  for (int map = 0; map < 24; ++map)
    EXPECT_EQ(app.scr_flg[flag::kMapEntryEvents + map], map == 3 || map == 4 ? 3 : 0) << map;
}

TEST_F(PartyTest, FinishedParametersAndLayerSumsReadByMode) {
  app.scr_hensu[var::kLevel + 1] = 9;
  lvup_dat_set(game, 1, exp_step::kSet);
  app.scr_hensu[var::kAddedStr + 1] = 3;
  app.scr_hensu[var::kAddedVit + 1] = 4;
  app.scr_hensu[var::kAddedInt + 1] = 5;
  app.scr_hensu[var::kAddedSpd + 1] = 6;
  app.scr_hensu[var::kMp + 1] = 7;
  // Values are the level's share plus the added layer: 2 + 3 = 5 for strength and 12 + 6 = 18 for
  // speed.
  const int expected[] = {5, 6, 5, 6, 7, 18, 85, 7, 85, 2};
  for (int mode = 0; mode < 10; ++mode)
    EXPECT_EQ(chr_para_get(game, 1, mode), expected[mode]) << mode;
  for (const int mode : {-1, 10}) EXPECT_EQ(chr_para_get(game, 1, mode), 0) << mode;

  // Oversized stored values are limited when read. 150000 needs both halves, 2 · 65536 + 18928.
  app.scr_hensu[var::kMp + 1] = 12000;
  sint_set2(app.scr_hensu, var::kHpLow + 1, var::kHpHigh + 1, 150000);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kMp), 9999);
  EXPECT_EQ(chr_para_get(game, 1, party_parameter::kHp), 99999);

  app.scr_hensu[var::kBonusStr + 1] = 10;
  app.scr_hensu[var::kBaseStr + 1] = 50;
  // Base 50 and added 3 make 53, and the bonus of 10 makes 63. The level sum puts the level's 2 in
  // place of the base, giving 5.
  EXPECT_EQ(get_stat(game, 1, party_stat::kStr, stat_sum::kBaseAndAdded), 53);
  EXPECT_EQ(get_stat(game, 1, party_stat::kStr, stat_sum::kAllLayers), 63);
  EXPECT_EQ(get_stat(game, 1, party_stat::kStr, stat_sum::kLevelAndAdded), 5);
  EXPECT_EQ(get_stat(game, 1, party_stat::kMaxHp, stat_sum::kLevelAndAdded), 85);
  EXPECT_EQ(get_stat(game, 1, party_stat::kSpd, 7), 18);

  // Resetting ignores the amount of 40: the base returns to the level's 2 and the added 3 stays.
  stat_add_set(game, 1, party_stat::kStr, 40, layer_change::kResetBase);
  EXPECT_EQ(app.scr_hensu[var::kBaseStr + 1], 2);
  EXPECT_EQ(app.scr_hensu[var::kAddedStr + 1], 3);
  app.scr_hensu[var::kBaseMaxMp + 1] = 30;
  app.scr_hensu[var::kMp + 1] = 20;
  app.scr_hensu[var::kAddedMaxMp + 1] = -15;
  // Maximum MP keeps its base of 30 on a reset, but the current MP is still cut to the new sum, 30
  // - 15 = 15.
  stat_add_set(game, 1, party_stat::kMaxMp, 40, layer_change::kResetBase);
  EXPECT_EQ(app.scr_hensu[var::kBaseMaxMp + 1], 30);
  EXPECT_EQ(app.scr_hensu[var::kMp + 1], 15);
  app.scr_hensu[var::kBaseVit + 1] = 9990;
  // A mode of 5 resets the base as well, leaving 2 + 4 = 6.
  stat_add_set(game, 1, party_stat::kVit, 0, 5);
  EXPECT_EQ(app.scr_hensu[var::kBaseVit + 1], 2);
  EXPECT_EQ(get_stat(game, 1, party_stat::kVit, stat_sum::kAllLayers), 6);
}

TEST_F(PartyTest, TheHeldListIsRebuiltFromTheFirstHundredAndTwoEventItems) {
  for (const int item : {450, 401, 501, 502, 519, 12}) item_set(game, item, 2, false);
  // With the last argument true, the number counts within the event items, so 3 means item 403.
  item_set(game, 3, 1, true);
  app.scr_hensu[var::kHeldItemCount] = 7;
  // The stale count of 7 is replaced and the list comes out in ascending order. Event items 400 to
  // 501 are scanned, so 502 and 519 are left out although they are held.
  have_item_list_init(game);
  EXPECT_THAT(std::span(app.scr_hensu).subspan(var::kHeldItemCount, 5),
              ElementsAre(4, 401, 403, 450, 501));
  EXPECT_EQ(get_have_item_num(game, 403), 1);
  EXPECT_EQ(item_get_work(app.scr_flg, 3, true), 1);
  EXPECT_EQ(item_get_work(app.scr_flg, 120, true), 0);
}

}  // namespace
}  // namespace cathedrion
