/*
 * Checks what script conditions answer and what script writes change, by setting app's flags and
 * variables directly and then calling the interpreter's functions on them. Conditions are tried
 * through tables of a mode, a comparand and the wanted answer; some variables answer with a value
 * worked out from other state rather than the stored one. Writes are tried as random sets, against
 * the protection and with a draw pending, including calls that must change nothing.
 */
#include "script/interpreter/flags_and_variables.h"

#include <set>

#include "economy/currencies.h"
#include "script/interpreter/conditions.h"
#include "shell/party/belongings.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using namespace block_item;
using FlagsAndVariablesTest = GameTest;

struct Comparison {
  int mode, num, answer;
};

TEST_F(FlagsAndVariablesTest, FlagTestsCompareTheSignedFlag) {
  app.scr_flg[100] = -3;
  // As an unsigned byte -3 would be 253, which must not match. The last two rows hold the right
  // value under modes that chk_flg does not serve, and so answer 0.
  for (const auto& [mode, num, answer] : std::vector<Comparison>{{kFlagUnequal, -3, 0},
                                                                 {kFlagUnequal, 2, 1},
                                                                 {kFlagEqual, -3, 1},
                                                                 {kFlagEqual, 253, 0},
                                                                 {kFlagLess, -2, 1},
                                                                 {kFlagLess, -3, 0},
                                                                 {kFlagGreater, -4, 1},
                                                                 {kFlagGreater, -3, 0},
                                                                 {kFlagAtMost, -3, 1},
                                                                 {kFlagAtMost, -4, 0},
                                                                 {kFlagAtLeast, -3, 1},
                                                                 {kFlagAtLeast, -2, 0},
                                                                 {kAnyEqual, -3, 0},
                                                                 {kVariableEqual, -3, 0}}) {
    EXPECT_EQ(chk_flg(game, 100, num, mode), answer) << mode << " " << num;
  }
}

TEST_F(FlagsAndVariablesTest, VariableTestsCompareTheValueForATest) {
  app.scr_hensu[200] = -7;
  // Both the kAny and the kVariable modes work here. The last two rows use flag modes, which
  // answer 0 even where the comparison would hold: -7 is unequal to 0.
  for (const auto& [mode, num, answer] : std::vector<Comparison>{{kAnyAtMost, -7, 1},
                                                                 {kAnyAtMost, -8, 0},
                                                                 {kVariableAtMost, -7, 1},
                                                                 {kAnyAtLeast, -6, 0},
                                                                 {kVariableAtLeast, -7, 1},
                                                                 {kAnyUnequal, -7, 0},
                                                                 {kVariableUnequal, 5, 1},
                                                                 {kAnyEqual, -7, 1},
                                                                 {kVariableEqual, -7, 1},
                                                                 {kVariableLess, -7, 0},
                                                                 {kVariableLess, -6, 1},
                                                                 {kVariableGreater, -8, 1},
                                                                 {kVariableGreater, -7, 0},
                                                                 {kFlagUnequal, 0, 0},
                                                                 {kFlagsClear, 0, 0}}) {
    EXPECT_EQ(chk_hensu(game, 200, num, mode), answer) << mode << " " << num;
  }
  // The digit of 1234 at the lowest place where the comparand has one.
  app.scr_hensu[200] = 1234;
  // 30 has its lowest digit in the tens, where 1234 has 3 as well; 40 differs there; 200 compares
  // the hundreds. 0 has no digit to compare and counts as equal, and 10000 asks for a fifth digit
  // that 1234 lacks.
  for (const auto& [num, equal] : std::vector<std::pair<int, int>>{
           {30, 1}, {40, 0}, {4, 1}, {200, 1}, {1000, 1}, {2000, 0}, {0, 1}, {10000, 0}}) {
    EXPECT_EQ(chk_hensu(game, 200, num, kDigitEqual), equal) << num;
    EXPECT_EQ(chk_hensu(game, 200, num, kDigitUnequal), 1 - equal) << num;
  }
}

TEST_F(FlagsAndVariablesTest, SomeVariablesAreReadAsComputedValues) {
  for (const int hidden : {15, 16, 25, 447}) {
    app.scr_hensu[hidden] = 9;
    EXPECT_EQ(hensu_chk_data_get(game, hidden, 9), 0) << hidden;
  }
  // Negative entries are empty places, so the party is 2, 0 and 5, a count of 3. As 0 is a real
  // member, kPartyHolds tells absence by -1 and otherwise answers with the member itself.
  const std::array<int16_t, 6> order = {2, -1, 0, -1, 5, -2};
  std::ranges::copy(order, app.scr_hensu.begin() + var::kPartyOrder);
  for (const auto& [member, answer] : {std::pair{5, 5}, {0, 0}, {3, -1}, {-1, -1}}) {
    EXPECT_EQ(hensu_chk_data_get(game, var::kPartyHolds, member), answer) << member;
  }
  EXPECT_EQ(get_party_cnt(game), 3);
  EXPECT_EQ(hensu_chk_data_get(game, var::kScriptWork, 0), 3);
  app.gchr_muki[app.plyIdx] = 6;
  EXPECT_EQ(hensu_chk_data_get(game, var::kPlayerFacing, 0), 6);
  hen_coin_set(game, 12345);
  EXPECT_EQ(hensu_chk_data_get(game, var::kCoins, 0), 12345);
}

TEST_F(FlagsAndVariablesTest, AnItemTestComparesWhetherTheCountIsHeld) {
  constexpr int kItem = 400;
  // The third argument is the answer wanted, the fourth the count: with none held, holding at
  // least 1 is false, so wanting 0 succeeds and wanting 1 fails.
  EXPECT_EQ(chk_data(game, kItem, 0, 1), 1);
  EXPECT_EQ(chk_data(game, kItem, 1, 1), 0);
  // The amount that item_chk gains. It is back at 1 afterwards, so a gain of another size has to
  // set it anew.
  app.item_chk_cnt = 3;
  item_chk(game, kItem, item_change::kGain);
  EXPECT_EQ(chk_data(game, kItem, 1, 3), 1);
  EXPECT_EQ(app.item_chk_cnt, 1);
  EXPECT_EQ(chk_data(game, kItem, 1, 4), 0);
  EXPECT_EQ(chk_data(game, kItem, 0, 4), 1);
}

TEST_F(FlagsAndVariablesTest, EventBitsAnswerFromTheirVariables) {
  // A variable holds 16 event bits: bit 17 is in variable 17 / 16 = 1 at place 1, value 2. The -1
  // in variable 8 sets bits 128 to 143; bit 144 lies past them, reads as off and cannot be set.
  app.scr_hensu[var::kEventBits + 1] = 2;
  app.scr_hensu[var::kEventBits + 8] = -1;
  EXPECT_FALSE(IsHenBitOff(game, 17));
  EXPECT_TRUE(IsHenBitOff(game, 16));
  EXPECT_TRUE(IsHenBitEqual(game, 17, 1));
  EXPECT_FALSE(IsHenBitEqual(game, 17, 0));
  EXPECT_TRUE(IsHenBitEqual(game, 16, 0));
  EXPECT_FALSE(IsHenBitEqual(game, 17, 2));
  EXPECT_TRUE(IsHenBitOn(game, 143));
  EXPECT_TRUE(IsHenBitOff(game, 144));
  EXPECT_TRUE(IsHenBitEqual(game, 144, 0));
  const auto before = app.scr_hensu;
  HenBitOn(game, 144);
  EXPECT_EQ(app.scr_hensu, before);
}

TEST_F(FlagsAndVariablesTest, ARandomSetAvoidsItsValue) {
  // Gathers 200 draws, enough that a possible value is hardly ever missed: with three values the
  // chance for one of them is (2/3)^200. The set then shows both what is drawn and what is
  // avoided.
  const auto draws = [&](auto&& set) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(set());
    return seen;
  };
  EXPECT_EQ(draws([&] {
              // Set again before each draw, as the last draw has overwritten it and -2 avoids the
              // present value: of 0 to 3, 2 drops out.
              app.scr_hensu[300] = 2;
              flg_hen_rnd_set(game, 1, 300, 4, -2);
              return app.scr_hensu[300];
            }),
            (std::set{0, 1, 3}));
  EXPECT_EQ(draws([&] {
              flg_hen_rnd_set(game, 0, 10, 3, 0);
              return app.scr_flg[10];
            }),
            (std::set{1, 2}))
      << "0 is avoided when there is a range";
  EXPECT_EQ(draws([&] {
              app.scr_flg[11] = -1;
              flg_hen_rnd_set(game, 0, 11, 2, -2);
              return app.scr_flg[11];
            }),
            (std::set{0, 1}))
      << "the present flag is read unsigned";
  app.scr_flg[10] = 5;
  // A range of 1 leaves nothing but 0, so 0 is set although it is the value to avoid.
  flg_hen_rnd_set(game, 0, 10, 1, 0);
  EXPECT_EQ(app.scr_flg[10], 0);

  const auto flags = app.scr_flg;
  const auto variables = app.scr_hensu;
  flg_hen_rnd_set(game, 0, 7000, 4, 0);
  flg_hen_rnd_set(game, 0, -1, 4, 0);
  flg_hen_rnd_set(game, 1, 9000, 4, 0);
  EXPECT_EQ(app.scr_flg, flags);
  EXPECT_EQ(app.scr_hensu, variables);
  app.scr_hensu[7500] = 3;
  flg_hen_rnd_set(game, 5, 7500, 1, 0);
  EXPECT_EQ(app.scr_hensu[7500], 0) << "any kind but 0 is a variable";
}

TEST_F(FlagsAndVariablesTest, OnlyTheScriptsVariablesAreWritableWhileProtected) {
  for (const int open : {0, 429, var::kMessageSkip, var::kScriptWork, 5822, var::kScriptWorkLast}) {
    scr_hensu_set(game, open, 7);
    EXPECT_EQ(app.scr_hensu[open], 7) << open;
  }
  for (const int closed : {var::kPartyOrder, 1000, 5169, 5171, 5900, 8999}) {
    scr_hensu_set(game, closed, 7);
    EXPECT_EQ(app.scr_hensu[closed], 0) << closed;
  }
  scr_hensu_set(game, kUnprotectVariable, 1);
  EXPECT_EQ(app.scr_unprotect_flg, 1);
  // With the protection off the write goes through, cut to 16 bits: 70000 - 65536 = 4464.
  scr_hensu_set(game, 1000, 70000);
  EXPECT_EQ(app.scr_hensu[1000], static_cast<int16_t>(70000));

  app.not_flip_cnt = 2;
  // This write is passed on, not stored: not_flip_cnt becomes 6, not 2 + 6, and the variable
  // itself stays 0.
  scr_hensu_set(game, var::kExtraStepRequest, 6);
  EXPECT_EQ(app.not_flip_cnt, 6);
  EXPECT_EQ(app.scr_hensu[var::kExtraStepRequest], 0);

  scr_hensu_set(game, kUnprotectVariable, 0);
  for (const auto& [written, opens] : {std::pair{var::kStoryProgress, 1},
                                       {var::kStoryProgress5, 1},
                                       {var::kHomeTalkRow, 1},
                                       {var::kStoryProgress5 + 1, 0},
                                       {0, 0}}) {
    // Cleared before each write, so that a 1 can only come from that write.
    app.scr_hensu[var::kHomeBaseOpen] = 0;
    scr_hensu_set(game, written, 1);
    EXPECT_EQ(app.scr_hensu[var::kHomeBaseOpen], opens) << written;
  }
}

TEST_F(FlagsAndVariablesTest, APendingDrawIsTakenByItsVariableOnce) {
  // A bound of 1 can only draw 0, which makes the result certain. The call for the variable before
  // it draws nothing; the one for kRandomResult draws and clears the bound, so the last call finds
  // nothing pending and leaves the 9.
  app.scr_hensu[var::kRandomBound] = 1;
  app.scr_hensu[var::kRandomResult] = 9;
  hen_calc_chk(game, var::kRandomResult - 1);
  EXPECT_EQ(app.scr_hensu[var::kRandomResult], 9);
  EXPECT_EQ(app.scr_hensu[var::kRandomBound], 1);
  hen_calc_chk(game, var::kRandomResult);
  EXPECT_EQ(app.scr_hensu[var::kRandomResult], 0);
  EXPECT_EQ(app.scr_hensu[var::kRandomBound], 0);
  app.scr_hensu[var::kRandomResult] = 9;
  hen_calc_chk(game, var::kRandomResult);
  EXPECT_EQ(app.scr_hensu[var::kRandomResult], 9);
}

}  // namespace
}  // namespace cathedrion
