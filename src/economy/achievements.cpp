/*
 * Keeps the play counters, the trophy levels drawn from them, and the progress and claims of the
 * achievements, in the script variables and flags of `gameLibWork`. A report goes through
 * Update_Counter, which stores it by the rule of its variable and then lets trophy_data_chk
 * refresh the trophies that watch it. Achievement progress is separate: the PanelMissionCounter
 * functions store it up to the goal, and a reached goal makes the reward claimable.
 * GetJissekiRewardItem marks the claim, pays, rebuilds the screen's list and saves. Claims also
 * decide what is visible, since a prerequisite hides its follower until it is claimed.
 */
#include "economy/achievements.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "battle/cards/relics/relic_texts.h"
#include "data/shell_menu_tables.h"
#include "economy/achievement_screen.h"
#include "economy/currencies.h"
#include "menus/collections/hub.h"
#include "menus/items/descriptions.h"
#include "platform/files/save_slots.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

constexpr int kClaimedSetLength = 7;
constexpr int kCollections = 8;

// How a play counter takes a report. A cap beyond 16 bits means a pair of variables.
struct CounterRule {
  int variable;
  int cap;
  bool keeps_best = false;

  // 9,999 fits one 16-bit variable; 99,999,999 does not, so such a counter also takes up the
  // variable after its own.
  bool IsPair() const { return cap > INT16_MAX; }
};

constexpr int kShortCap = 9'999;
constexpr int kLongCap = 99'999'999;
constexpr int kRecordCap = 999'999'999;

// Update_Counter searches this by variable and applies the row it finds. Reports add up, except
// where the last field is true: there the highest report stays.
constexpr auto kCounterRules = std::to_array<CounterRule>({
    {var::kPlayCounterA, kShortCap},
    {var::kPlayCounterB, kLongCap},
    {var::kPlayRecordA, kShortCap, true},
    {var::kPlayRecordB, kRecordCap, true},
    {var::kPlayCounterC, kShortCap, true},
    {var::kPlayCounterD, kShortCap},
    {var::kPlayCounterE, kShortCap},
    {var::kPlayCounterF, kShortCap},
    {var::kPlayCounterG, kShortCap},
    {var::kLabyrinthsCleared, kShortCap},
    {var::kGachaDraws, kLongCap},
    {var::kPlayCounterH, kLongCap},
    {var::kCardsUsed, kLongCap},
    {var::kSteps, kLongCap},
    {var::kPlayCounterI, kLongCap},
    {var::kPlayCounterJ, kLongCap},
    {var::kPlayCounterK, kRecordCap, true},
    {var::kFloorCounter, kLongCap},
    {var::kPlayCounterL, 999},
    {var::kGoldGained, kLongCap},
    {var::kRunRewardCounter, kLongCap},
    {var::kPlayCounterM, kShortCap},
    {var::kPlayCounterN, kShortCap},
});

struct Trophy {
  int counter;
  // 1 reads a plain variable, 2 a pair, anything else three variables in a row. It must agree with
  // how the counter is stored.
  int elements;  // of the counter
  int level_flag;
  // Must ascend, because the level is found by binary search.
  std::array<int, 3> thresholds;
};

constexpr auto kTrophyRules = std::to_array<Trophy>({
    {var::kSteps, 2, flag::kTrophies, {5'000, 25'000, 50'000}},
    {var::kPlayCounterC, 1, flag::kTrophies + 2, {15, 30, 50}},
    {var::kPlayCounterK, 3, flag::kTrophies + 3, {3'000, 8'000, 20'000}},
    {var::kTrophyRecord, 1, flag::kTrophies + 4, {11, 25, 50}},
});

int64_t ReadCounter(const GameLib& app, int first, int elements) {
  if (elements == 1) return app.scr_hensu[first];
  return elements == 2 ? sint_get(app.scr_hensu, first)
                       : sint_get2(app.scr_hensu, first, first + 1, first + 2);
}

// The sum is taken wide and kept within the variables at both ends before it is narrowed: added in
// 16 bits, 9,998 + 30,000 would wrap to a negative count that passes under the cap.
void ApplyCounterRule(GameLib& app, const CounterRule& rule, int data) {
  const int64_t stored = ReadCounter(app, rule.variable, rule.IsPair() ? 2 : 1);
  const int64_t lowest =
      rule.IsPair() ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int16_t>::min();
  // With 40 stored, a report of 25 leaves a best at 40 and takes a sum to 65.
  const int64_t sum = rule.keeps_best ? std::max<int64_t>(stored, data) : stored + data;
  const auto value = static_cast<int32_t>(std::clamp<int64_t>(sum, lowest, rule.cap));
  if (rule.IsPair()) {
    sint_set(app.scr_hensu, rule.variable, value);
  } else {
    // Loses nothing: without a pair, both the cap and the lower limit lie within 16 bits.
    app.scr_hensu[rule.variable] = static_cast<int16_t>(value);
  }
}

// Both ways of changing progress end here, so it cannot pass the goal: with a goal of 30, 28 + 5
// is stored as 30.
void StoreProgress(gameSystem& game, int missionNo, int progress) {
  game.gameLibWork.scr_hensu[var::kAchievementProgress + missionNo] =
      static_cast<int16_t>(std::min(progress, GetJissekiDataMax(missionNo)));
}

constexpr std::u16string_view kStickerReward = u"報酬：ステッカー";

}  // namespace

void Update_Counter(gameSystem& game, int id, int data) {
  auto& app = game.gameLibWork;
  if (const auto rule = std::ranges::find(kCounterRules, id, &CounterRule::variable);
      rule != kCounterRules.end()) {
    ApplyCounterRule(app, *rule, data);
  } else if (id == var::kScriptCounter) {
    // This one ignores `data`: it becomes 1 when all three flags, four apart, are set, and 0
    // otherwise.
    app.scr_hensu[id] = app.scr_flg[flag::kTripleGoal] != 0 &&
                        app.scr_flg[flag::kTripleGoal + 4] != 0 &&
                        app.scr_flg[flag::kTripleGoal + 8] != 0;
  }
  // Must follow the store, so that the level is taken from the new count. It also runs for a
  // variable without a rule.
  trophy_data_chk(game, id);
}

void HosuuCountAdd(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool riding =
      app.scr_flg[flag::kRide] == ride::kShip || app.scr_flg[flag::kRide] == ride::kAirship;
  // On foot the tenth call counts one step: the remainder goes from 9 to 10 and is then cleared.
  // On a ship or airship the first call already counts, and what was gathered on foot goes with
  // it: a remainder of 7 becomes 8, gives one step and returns to 0.
  if (++app.scr_hensu[var::kStepRemainder] < (riding ? 1 : 10)) return;
  Update_Counter(game, var::kSteps, 1);
  app.scr_hensu[var::kStepRemainder] = 0;
}

void trophy_data_chk(gameSystem& game, int id) {
  auto& app = game.gameLibWork;
  for (const Trophy& trophy : kTrophyRules) {
    if (id != -1 && id != trophy.counter) continue;
    // Comes before the level is written, because it remembers the flag's old value.
    tropy_data_analytics_achivement_req(game, trophy.counter, trophy.level_flag);
    const int64_t count = ReadCounter(app, trophy.counter, trophy.elements);
    // Counts the thresholds that are reached, equality included: 25,000 steps pass 5,000 and
    // 25,000, which gives level 2.
    const auto level =
        std::ranges::upper_bound(trophy.thresholds, count) - trophy.thresholds.begin();
    // A count below the first threshold writes nothing, so the flag keeps what it holds.
    if (level > 0) app.scr_flg[trophy.level_flag] = static_cast<int8_t>(level);
  }
}

// Progress only rises here: a lower or equal value is ignored, and so is any value once the goal
// is reached.
void PanelMissionCounterSet(gameSystem& game, int missionNo, int setValue) {
  if (setValue > GetJissekiData(game, missionNo) && !jissekiClearChk(game, missionNo))
    StoreProgress(game, missionNo, setValue);
}

void PanelMissionCounterAdd(gameSystem& game, int missionNo, int add) {
  if (!jissekiClearChk(game, missionNo))
    StoreProgress(game, missionNo, GetJissekiData(game, missionNo) + add);
}

int GetJissekiData(gameSystem& game, int missionNo) {
  return game.gameLibWork.scr_hensu[var::kAchievementProgress + missionNo];
}

int GetJissekiDataMax(int missionNo) { return jisseki_data_tbl[missionNo].goal; }

bool jissekiClearChk(gameSystem& game, int missionNo) {
  return GetJissekiData(game, missionNo) >= GetJissekiDataMax(missionNo);
}

// The claim bits are numbered from 1, so achievement 0 uses bit number 1. GetJissekiRewardItem
// must set them with the same shift and length.
bool jissekiGetItemChk(gameSystem& game, int missionNo) {
  return sint_bit_get(game.gameLibWork.scr_hensu, var::kAchievementsClaimed, kClaimedSetLength,
                      missionNo + 1) != 0;
}

// A prerequisite of -1 means there is none. An achievement that is itself claimed stays visible,
// whatever the state of its prerequisite.
bool IsMissionHidden(gameSystem& game, int missionNo) {
  const int prerequisite = jisseki_data_tbl[missionNo].prerequisite;
  return prerequisite != -1 && !jissekiGetItemChk(game, prerequisite) &&
         !jissekiGetItemChk(game, missionNo);
}

// Landing exactly on the cap counts as well: 999,000 coins and a reward of 999 give 999,999, hence
// true. Rewards that are not currencies give false.
bool jissekiGetItemMaxChk(gameSystem& game, int missionNo) {
  const PanelMission& row = jisseki_data_tbl[missionNo];
  if (row.reward_type == reward_type::kCoins)
    return hen_coin_get(game) + row.reward_amount >= kMaxCoins;
  return row.reward_type == reward_type::kPremium &&
         kakin_dat_get(game) + row.reward_amount >= kMaxPremium;
}

// `itemType` selects the kind of payment, while amount and id come from the table row, so callers
// pass the row's own type. Goal and earlier claims are for the caller to check first.
void GetJissekiRewardItem(gameSystem& game, int missionNo, int itemType) {
  const PanelMission& row = jisseki_data_tbl[missionNo];
  // Marked before the list is rebuilt and the game saved, since both need to see the claim.
  sint_bit_set(game.gameLibWork.scr_hensu, var::kAchievementsClaimed, kClaimedSetLength,
               missionNo + 1, 1);
  switch (itemType) {
    case reward_type::kCoins: hen_coin_add(game, row.reward_amount); break;
    case reward_type::kCard: SetCardFlag(game, row.reward_id, true); break;
    case reward_type::kRelic: SetHihouFlag(game, row.reward_id, true); break;
    // With `false` the balance changes and its record is written at once, without waiting for the
    // next frame.
    case reward_type::kPremium: kakin_point_add(game, row.reward_amount, false); break;
    default: break;
  }
  set_jisseki_list(game);
  AutoSave(game);
}

std::u16string GetRewardName(int missionNo) {
  const PanelMission& row = jisseki_data_tbl[missionNo];
  switch (row.reward_type) {
    case reward_type::kCoins: return StringUtils::Format(u"報酬：{0}ゾルコイン", row.reward_amount);
    case reward_type::kCard:
      return StringUtils::Format(u"報酬：No.{0}　{1}", row.reward_id, GetSkillName(row.reward_id));
    case reward_type::kRelic:
      return StringUtils::Format(u"報酬：秘宝「{0}」", GetHihouName(row.reward_id));
    case reward_type::kPremium: return StringUtils::Format(u"報酬：邪光石{0}個", row.reward_amount);
    default: return std::u16string(kStickerReward);
  }
}

std::u16string GetJissekiDialogStr(int missionNo) {
  const PanelMission& row = jisseki_data_tbl[missionNo];
  switch (row.reward_type) {
    case reward_type::kCoins:
      return StringUtils::Format(u"{0}ゾルコインを受け取りました。", row.reward_amount);
    case reward_type::kCard:
      return StringUtils::Format(u"No.{0}　{1}を解放しました。", row.reward_id,
                                 GetSkillName(row.reward_id));
    case reward_type::kRelic:
      return StringUtils::Format(u"秘宝「{0}」が解放されました。", GetHihouName(row.reward_id));
    case reward_type::kPremium:
      return StringUtils::Format(u"邪光石{0}個を受け取りました。", row.reward_amount);
    default: return std::u16string(kStickerReward);
  }
}

// Progress is counted for hidden achievements too, so one can be cleared while hidden. It is left
// out here until its prerequisite is claimed.
bool jissekiAllChk(gameSystem& game) {
  for (int number = 0; number < kMissionCount; ++number) {
    if (jissekiClearChk(game, number) && !jissekiGetItemChk(game, number) &&
        !IsMissionHidden(game, number))
      return true;
  }
  return false;
}

// Each collection at exactly 100 percent adds one. As the setter only raises progress, a rate that
// falls later takes nothing back.
void CollectionCompleteChk(gameSystem& game) {
  int complete = 0;
  for (int collection = 0; collection < kCollections; ++collection)
    complete += GetCollectionRate(game, collection) == 100;
  PanelMissionCounterSet(game, mission::kFullCollections, complete);
}

// Uses the stored count and does not recount the claims. It multiplies before dividing, as the
// integer quotient alone would be 0 until everything is claimed.
int GetJissekiProgress(gameSystem& game) {
  return game.gameLibWork.jissekiClearCount * 100 / kMissionCount;
}

void UnlockRoleDataSet(gameSystem& game, int roleID) {
  auto& app = game.gameLibWork;
  // Makes room at the front and drops the oldest entry of a full list: 5, 3, 1 with a new 8
  // becomes 8, 5, 3. A role already in the list is not looked for, so it would appear twice.
  std::shift_right(app.unlockRoleData.begin(), app.unlockRoleData.end(), 1);
  app.unlockRoleData.front() = roleID;
  // The count of valid entries stops at the size of the array.
  app.unlockRoleMax = std::min<int>(app.unlockRoleMax + 1, app.unlockRoleData.size());
}

// `trophy` is the index of the level flag. Its present value is kept so that it can be compared
// with the level written afterwards.
void tropy_data_analytics_achivement_req(gameSystem& game, int counter, int trophy) {
  game.trppy_data_ana_ach_hidx = counter;
  game.trppy_data_ana_ach_fidx = trophy;
  game.trppy_data_ana_ach_fmem = game.gameLibWork.scr_flg[trophy];
}

void tropy_data_analytics_achivement_init(gameSystem& game) {
  game.trppy_data_ana_ach_hidx = -1;
  game.trppy_data_ana_ach_fmem = -1;
}

}  // namespace cathedrion
