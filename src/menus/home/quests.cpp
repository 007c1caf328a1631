/*
 * Answers questions about quests: which exist, how far each has got, whether a side quest's
 * conditions are met, and what text and number it is shown with. Progress is kept in the script
 * flags, one state for each quest id, and QuestState reads it for most of the functions here. The
 * order of display comes from a table that QuestsOf splits into main and side quests. Functions
 * that work on rows use the shared have_item_list, which set_quest_list fills and which must be
 * filled before they are called.
 */
#include "menus/home/quests.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "data/monster_look_tables.h"
#include "data/quest_tables.h"
#include "data/shell_menu_tables.h"
#include "data/table_types.h"
#include "draw2d/numbers.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "menus/collections/monsters.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// What a condition of a side quest reads.
enum class QuestSource {
  // The numbers are those of the source column in the condition table, so they cannot be
  // renumbered. A number without an entry, such as 6, ends as kUnreadable.
  kFlag = 0,
  kVariable = 1,
  kItem = 2,
  kGold = 3,
  kCoins = 4,
  kLevel = 5,
  kMonstersSeen = 9,
  kWeaponRecord = 10,
  kQuestsDone = 11,
  kGachaDraws = 14
};

constexpr int kUnreadable = -9999;
// A side quest's progress variable counts as done from this value on: 98 does not, 99 does.
constexpr int kReportedProgress = 99;
constexpr int kEpilogueQuest = 120;
constexpr int kLastBattleQuest = 33;

// The texts of a side quest.
enum SideQuestText { kClient, kPlace, kRequest1, kRequest2, kRequest3, kReward1, kReward2 };

int ReadQuestSource(gameSystem& game, const GDAT::SubQuestCondition& condition) {
  const auto& app = game.gameLibWork;
  switch (static_cast<QuestSource>(condition.source)) {
    case QuestSource::kFlag: return app.scr_flg[condition.index];
    case QuestSource::kVariable: return app.scr_hensu[condition.index];
    case QuestSource::kItem: return item_get(game, condition.index, false);
    case QuestSource::kGold: return GetGold(game);
    case QuestSource::kCoins: return hen_coin_get(game);
    // The index is an offset from the first level variable, so 2 reads the third one.
    case QuestSource::kLevel: return app.scr_hensu[var::kLevel + condition.index];
    case QuestSource::kMonstersSeen: return get_zukan_num(game);
    case QuestSource::kWeaponRecord: return get_wep_state_max(game);
    case QuestSource::kQuestsDone: return get_quest_clear_num(game);
    case QuestSource::kGachaDraws: return sint_get(app.scr_hensu, var::kGachaDraws);
  }
  return kUnreadable;
}

// Neither index is checked, so questID must be a valid row of the text table.
std::u16string SideText(gameSystem& game, int questID, SideQuestText text) {
  return get_pname_chg(game, GDAT::quest_setumei_tbl[questID][text]);
}

}  // namespace

// Mode 0 is the main quests and any other value the side quests. The span points into the table
// itself, in order of display rather than of id.
std::span<const int16_t> QuestsOf(int mode) {
  const std::span all(GDAT::quest_narabi_tbl);
  return mode == 0 ? all.subspan(0, GDAT::kMainQuestCount)
                   : all.subspan(GDAT::kMainQuestCount, GDAT::kSubQuestCount);
}

int QuestState(gameSystem& game, int questID) {
  return game.gameLibWork.scr_flg[flag::kQuests + questID];
}

bool IsShowQuest(gameSystem& game, int questID) {
  return QuestState(game, questID) != quest_state::kHidden;
}

// Takes in every state from kCleared upwards, so the quest_state values have to stay in order of
// progress.
bool IsQuestClear(gameSystem& game, int questID) {
  return QuestState(game, questID) >= quest_state::kCleared;
}

bool IsOfferQuest(int questID) { return IsListed(offer_quest_tbl, questID); }

// All conditions must hold, and the check stops at the first that fails. An empty list of
// conditions counts as met.
bool GetSubQuestValue(gameSystem& game, List<GDAT::SubQuestCondition> grid) {
  return std::ranges::all_of(grid, [&](const GDAT::SubQuestCondition& condition) {
    const int value = ReadQuestSource(game, condition);
    // The log entry does not end the check: the marker is compared like any value and fails
    // against a minimum above -9999.
    if (value == kUnreadable)
      engine::Log(engine::Format("GetSubQuestValue Error{0}", condition.source));
    return value >= condition.minimum;
  });
}

// quest_no counts from 0 within the side quests and is not a quest id. The range test must stay in
// front, since it guards the table access.
bool SubQuestClearCheck(gameSystem& game, int quest_no) {
  return quest_no >= 0 && quest_no < GDAT::kSubQuestCount &&
         GetSubQuestValue(game, GDAT::sub_quest_clear_tbl[quest_no]);
}

bool SubQuestClearCheckAny(gameSystem& game, bool) {
  for (int quest = 0; quest < GDAT::kSubQuestCount; ++quest) {
    // The state is looked up by id and the conditions by place, hence the first side quest's id is
    // added for one and not for the other.
    if (QuestState(game, GDAT::kFirstSubQuest + quest) != quest_state::kRewarded &&
        SubQuestClearCheck(game, quest))
      return true;
  }
  return false;
}

// Counts progress variables, not quest states. It also feeds the kQuestsDone condition, so a side
// quest can depend on how many others are done.
int get_quest_clear_num(gameSystem& game) {
  const auto counters =
      std::span(game.gameLibWork.scr_hensu).subspan(var::kSubQuestProgress, GDAT::kSubQuestCount);
  return static_cast<int>(
      std::ranges::count_if(counters, [](int count) { return count >= kReportedProgress; }));
}

int get_zukan_num(gameSystem& game) {
  return static_cast<int>(std::ranges::count_if(
      GDAT::mon_zukan_narabi_tbl2, [&](int monster) { return IsZukanShowFlag(game, monster); }));
}

int get_wep_state_max(gameSystem& game) { return game.gameLibWork.scr_hensu[var::kTrophyRecord]; }

// The mark goes on the row of ids that follow the main quests, whatever it held. The side quests'
// own flags are the scripts' to move: they decide when a quest may be reported.
void UpdateSubQuestClearFlag(gameSystem& game) {
  for (int quest = 0; quest < GDAT::kSubQuestCount; ++quest) {
    int8_t& state = game.gameLibWork.scr_flg[flag::kQuests + GDAT::kMainQuestCount + quest];
    // A state of 0 is left alone, so meeting the conditions early does not bring up a quest that
    // has not appeared yet.
    if (state > 0 && SubQuestClearCheck(game, quest)) state = quest_state::kCleared;
  }
}

void quest_clear_reset(gameSystem& game) {
  game.gameLibWork.quest_clear_num = get_quest_num(game, false, 0);
  game.gameLibWork.quest_clear_num2 = get_quest_num(game, false, 1);
}

// The flags are passed in, so they need not be those of the running game, but the span must reach
// flag::kQuests plus the highest id.
int get_now_quest(std::span<const int8_t> flg, int mode) {
  for (const int quest : QuestsOf(mode)) {
    if (flg[flag::kQuests + quest] == quest_state::kActive) return quest;
  }
  // With no active quest, a cleared epilogue is preferred to a cleared last battle, whatever the
  // mode; -1 means that none of these applies.
  for (const int quest : {kEpilogueQuest, kLastBattleQuest}) {
    if (flg[flag::kQuests + quest] == quest_state::kCleared) return quest;
  }
  return -1;
}

int GetQuestNo(int questID) {
  const auto& order = GDAT::quest_narabi_tbl;
  const auto row = std::ranges::find(order, questID);
  // An id that is not in the table gets 0, which no listed quest has, as numbers start at 1.
  if (row == order.end()) return 0;
  return IsMainQuest(questID) ? static_cast<int>(row - order.begin()) + 1 : GetSubQuestNo(questID);
}

// Side quests and offers are numbered separately by counting the lower ids of the same kind. If
// the second of three side quest ids is an offer, the numbers are 1, 1 and 2.
int GetSubQuestNo(int questID) {
  int number = 1;
  for (int earlier = GDAT::kFirstSubQuest; earlier < questID; ++earlier) {
    if (IsOfferQuest(earlier) == IsOfferQuest(questID)) ++number;
  }
  return number;
}

std::u16string GetQuestName(gameSystem& game, int questID) {
  if (questID < 0) return u"？？？";
  return StringUtils::Format(u"{0}.{1}", get_str_large_num(GetQuestNo(questID), 2),
                             get_pname_chg(game, GDAT::quest_name_tbl[questID]));
}

TextLines GetQuestDescription(gameSystem& game, int questID) {
  if (questID < 0) return TextLines(3);
  TextLines lines;
  for (const Text line : GDAT::quest_setumei_tbl[questID])
    lines.push_back(get_pname_chg(game, line));
  return lines;
}

std::u16string_view GetSubQuestText(gameSystem& game, int questID) {
  const int state = QuestState(game, questID);
  if (state >= quest_state::kRewarded) return u"(達成済み)";
  return state == quest_state::kCleared ? u"(報酬受け取り可)" : u"(未達成)";
}

TextLines GetSubQuestDescription(gameSystem& game, int questID) {
  return {GetQuestName(game, questID).append(GetSubQuestText(game, questID)),
          u"依頼人：" + SideText(game, questID, kClient),
          u"場　所：" + SideText(game, questID, kPlace)};
}

TextLines GetSubQuestDescription2(gameSystem& game, int questID) {
  // The three wide spaces take the place of the label in the line above, so the second reward
  // lines up under the first.
  return {SideText(game, questID, kRequest1), SideText(game, questID, kRequest2),
          SideText(game, questID, kRequest3), u"報酬：" + SideText(game, questID, kReward1),
          u"　　　" + SideText(game, questID, kReward2)};
}

void story_notify_req(gameSystem& game, std::u16string_view title, std::u16string_view msg) {
  // When the queue is full the new notice is dropped and those already waiting stay.
  if (game.story_notify_cnt >= kStoryNotices) return;
  game.story_notify_titile[game.story_notify_cnt] = title;
  // The count rises only after the message is stored, so title and message share one index.
  game.story_notify_msg[game.story_notify_cnt++] = msg;
}

void set_quest_list(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  app.have_item_list_max = 0;
  for (const int16_t quest : QuestsOf(mode)) {
    // The count is also the place to write to, so the shown quests stand without gaps and in order
    // of display.
    if (IsShowQuest(game, quest)) app.have_item_list[app.have_item_list_max++] = quest;
  }
}

int get_quest_num(gameSystem& game, bool flg, int mode) {
  // A main quest is finished when cleared, a side quest only when rewarded. The comparison is
  // exact, so a side quest with its reward still waiting is not counted. With flg set, shown
  // quests are counted instead.
  const int finished = mode == 0 ? quest_state::kCleared : quest_state::kRewarded;
  return static_cast<int>(std::ranges::count_if(QuestsOf(mode), [&](int quest) {
    return flg ? IsShowQuest(game, quest) : QuestState(game, quest) == finished;
  }));
}

int get_quest_no_end_num(gameSystem& game, int now_csr, bool vec) {
  const auto& app = game.gameLibWork;
  const int rows = app.have_item_list_max;
  for (int step = 1; step <= rows; ++step) {
    // With 5 rows and the cursor on 1, going forward visits 2, 3, 4, 0, 1 and going back 0, 4, 3,
    // 2, 1. The cursor's own row comes last. With no rows the loop does not run, so there is no
    // division by zero.
    const int row = (now_csr + (vec ? step : rows - step)) % rows;
    if (QuestState(game, app.have_item_list[row]) == quest_state::kActive) return row;
  }
  return -1;
}

int get_top_quest_no(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // State goes before position: an active quest in row 7 wins over a cleared one in row 0. Within
  // one state the first row is taken.
  for (const int state : {quest_state::kActive, quest_state::kCleared, quest_state::kRewarded}) {
    for (int row = 0; row < app.have_item_list_max; ++row) {
      if (QuestState(game, app.have_item_list[row]) == state) return row;
    }
  }
  return -1;
}

}  // namespace cathedrion
