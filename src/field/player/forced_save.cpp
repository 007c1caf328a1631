/*
 * Starts the notices that wait for the player, and pays the rewards of a finished run.
 * PopUpMessageSet works in a fixed order: fulfilled quests, the event point goal, the kept
 * pick-up, then one entry of the queue. Payment hangs on game_housyuu_set: PayWaitingRunRewards
 * clears it as it pays, and RecoverPendingRewards works it out again from the pending amounts
 * after a load.
 */
#include "field/player/forced_save.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "data/item_tables.h"
#include "data/quest_tables.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "field/movement/character_collision.h"
#include "field/player/step.h"
#include "labyrinth/run/run_values.h"
#include "menus/home/quests.h"
#include "menus/items/descriptions.h"
#include "platform/files/save_slots.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/messages/names.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr std::array kPendingRewards = {PendingReward::kCoins, PendingReward::kKarmaCoins,
                                        PendingReward::kPremium, PendingReward::kKarmaPremium};

// Values of var::kPickUpKind.
enum NoticeKind { kPickUp = 0, kPointsReached = 3 };

void StartNotice(gameSystem& game, NoticeKind kind) {
  auto& app = game.gameLibWork;
  app.eve_chr_num = 0;
  app.scr_hensu[var::kPickUpKind] = kind;
  StartCommonEvent(game, event_kind::kNotice);
}

// The mark in kSubQuestsMet is set along with the announcement, so a quest is announced once and
// its condition is not checked again while the mark stands.
void AnnounceFulfilledQuests(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int quest = 0; quest < GDAT::kSubQuestCount; ++quest) {
    if (app.scr_hensu[var::kSubQuestsMet + quest] != 0 || !SubQuestClearCheck(game, quest))
      continue;
    app.scr_hensu[var::kSubQuestsMet + quest] = 1;
    if (IsOfferQuest(GDAT::kFirstSubQuest + quest)) {
      story_notify_req(game, u"オファー条件達成", u"オファーで指定された条件をクリアしました！");
    } else {
      story_notify_req(game, u"クエスト条件達成", u"クエストで指定された条件をクリアしました！");
    }
  }
}

// A notice must not get in the way of what the player is standing on.
void SettleKeptPickUp(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int num = app.plyIdx;
  // When the search at the player's own position finds nobody, the item goes to set_eat_data.
  // Otherwise the kept number is written back, provided that the kept hensu is a variable at all.
  // Both ways end in clearing, so a pick-up is settled once.
  if (gctrl_chr_idx_search_sub(game, num, app.gchr_x[num], app.gchr_y[num], search_mode::kPoint,
                               0) == -1) {
    set_eat_data(game, 0, game.itemEatKeep);
  } else if (IsVariableNumber(game.hensuEatKeep)) {
    app.scr_hensu[game.hensuEatKeep] = game.numEatKeep;
  }
  clearEatKeep(game);
}

// Mode 0 is an item, counted from kFirstEventItem, and any other mode a skill. An item outside the
// table gets an empty name instead of a read past its end.
std::u16string PickUpName(gameSystem& game, int mode, int index) {
  if (mode != 0) return get_pname_chg(game, GetSkillName(index));
  const int row = index - item::kFirstEventItem;
  return row >= 0 && row < std::ssize(GDAT::item_nam_tbl) ? std::u16string(GDAT::item_nam_tbl[row])
                                                          : u"";
}

// The amounts must be read before ClearPendingRewards. Both kinds of coins also count towards
// kRunRewardCounter; the premium points do not.
void PayRunRewards(gameSystem& game) {
  const int coins = GetPendingReward(game, PendingReward::kCoins),
            karma_coins = GetPendingReward(game, PendingReward::kKarmaCoins);
  hen_coin_add(game, coins);
  hen_coin_add(game, karma_coins);
  Update_Counter(game, var::kRunRewardCounter, coins);
  Update_Counter(game, var::kRunRewardCounter, karma_coins);
  kakin_point_add(game, GetPendingReward(game, PendingReward::kPremium), false);
  kakin_point_add(game, GetPendingReward(game, PendingReward::kKarmaPremium), false);
  ClearPendingRewards(game);
}

}  // namespace

int PopUpMessageSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  AnnounceFulfilledQuests(game);
  // A goal of 0 means that none is set. With a goal of 100 and 120 points the notice starts and
  // the goal becomes 0, so the next call passes over it.
  const bool goal_reached = app.scr_flg[flag::kEventPointGoal] != 0 &&
                            app.scr_hensu[var::kEventPoints] >= app.scr_flg[flag::kEventPointGoal];
  if (goal_reached) {
    app.scr_flg[flag::kEventPointGoal] = 0;
    StartNotice(game, kPointsReached);
  }
  if (isEatKeep(game)) SettleKeptPickUp(game);
  if (app.eat_keep_max == 0) return goal_reached;

  // Takes the newest entry first and leaves the others for later calls.
  const auto [mode, index] = app.eat_keep_data[--app.eat_keep_max];
  app.code_put_work_str[0] = PickUpName(game, mode, index);
  StartNotice(game, kPickUp);
  return 1;
}

// Paying comes first so that the save holds the paid amounts; the other way round, it would still
// hold them as pending.
void ForcedSave(gameSystem& game) {
  PayWaitingRunRewards(game);
  AutoSave(game);
}

void PayWaitingRunRewards(gameSystem& game) {
  if (std::exchange(game.game_housyuu_set, false)) PayRunRewards(game);
}

// A resumed run is not finished yet, so its amounts stay pending. Otherwise a single amount other
// than 0 is enough to have all four paid.
void RecoverPendingRewards(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto owed = [&](PendingReward reward) { return GetPendingReward(game, reward) != 0; };
  game.game_housyuu_set =
      app.scr_hensu[var::kLabyrinthResumed] == 0 && std::ranges::any_of(kPendingRewards, owed);
  if (game.game_housyuu_set) game.game_q_save_flg = 1;
}

void clearEatKeep(gameSystem& game) { initEatKeep(game); }

void requestEatKeep(gameSystem& game, int item, int hensu, int num) {
  game.itemEatKeep = item;
  game.hensuEatKeep = hensu;
  game.numEatKeep = num;
}

// Only -1 stands for nothing kept; item 0 counts as kept.
bool isEatKeep(gameSystem& game) { return game.itemEatKeep != -1; }

}  // namespace cathedrion
