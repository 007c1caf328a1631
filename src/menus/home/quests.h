#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/quest_tables.h"
#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Draws a quest's row; answers the press offset.
int quest_button_draw(gameSystem& game, int questID, const ButtonData& btnData);

// Draws a labyrinth event's row; answers the press offset.
int event_button_draw(gameSystem& game, int eventID, const ButtonData& btnData);

// Counts the cleared quests again.
void quest_clear_reset(gameSystem& game);

// Whether a quest is listed among the offers.
bool IsOfferQuest(int questID);

// Queues a notice about the story.
void story_notify_req(gameSystem& game, std::u16string_view title, std::u16string_view msg);

// The current main (`mode` 0) or side quest by the flags `flg`, or -1.
int get_now_quest(std::span<const int8_t> flg, int mode);

// Builds the quest panel that a message shows above its choice.
void map_set_quest_list(gameSystem& game, int quest_no);

// Draws that panel.
void map_quest_draw(gameSystem& game, int quest_no, int tab, int list_max);

// What the flag of a quest holds.
namespace quest_state {
constexpr int kHidden = 0;
constexpr int kActive = 1;
constexpr int kCleared = 2;  // of a side quest: its reward is waiting
constexpr int kRewarded = 3;
}  // namespace quest_state

using TextLines = std::vector<std::u16string>;

constexpr bool IsMainQuest(int questID) { return questID < GDAT::kFirstSubQuest; }
constexpr bool IsSubQuest(int questID) { return !IsMainQuest(questID); }

// The ids of the main (`mode` 0) or side quests, in the order of their list.
std::span<const int16_t> QuestsOf(int mode);

// A quest's `quest_state::`, whether it is known, and whether it is cleared.
int QuestState(gameSystem& game, int questID);
bool IsShowQuest(gameSystem& game, int questID);
bool IsQuestClear(gameSystem& game, int questID);

// Whether all of the conditions hold.
bool GetSubQuestValue(gameSystem& game, List<GDAT::SubQuestCondition> grid);

// Whether those of side quest `quest_no`, counted from 0, do.
bool SubQuestClearCheck(gameSystem& game, int quest_no);

// Whether some side quest not yet rewarded has its condition met; `dailyChk` is not read.
bool SubQuestClearCheckAny(gameSystem& game, bool dailyChk);

// Side quests done, monsters seen and the best weapon's level, as conditions read them.
int get_quest_clear_num(gameSystem& game);
int get_zukan_num(gameSystem& game);
int get_wep_state_max(gameSystem& game);

// Marks the flag of id 35 + q, when it is set, for each side quest q whose condition holds.
void UpdateSubQuestClearFlag(gameSystem& game);

// A quest's number within its tab, counted from 1; 0 for an unknown one.
int GetQuestNo(int questID);
int GetSubQuestNo(int questID);

// Its number and name.
std::u16string GetQuestName(gameSystem& game, int questID);

// The synopsis of a main quest.
TextLines GetQuestDescription(gameSystem& game, int questID);

// A side quest's state in words; its name, client and place; its request and reward.
std::u16string_view GetSubQuestText(gameSystem& game, int questID);
TextLines GetSubQuestDescription(gameSystem& game, int questID);
TextLines GetSubQuestDescription2(gameSystem& game, int questID);

// Fills `have_item_list` with the known main (`mode` 0) or side quests.
void set_quest_list(gameSystem& game, int mode);

// How many of those are known (`flg`), or else finished.
int get_quest_num(gameSystem& game, bool flg, int mode);

// The next (`vec`) or previous row of that list with an active quest, or -1.
int get_quest_no_end_num(gameSystem& game, int now_csr, bool vec);

// Its first row with an active quest, else a cleared one, else a rewarded one, else -1.
int get_top_quest_no(gameSystem& game);

// Whether daily quests leave an area out. There are no daily quests, so nothing is reset.
constexpr bool dailyQuestExclusionChk(int areaNo) {
  return std::ranges::find(GDAT::dailyQuestExclusionTbl, areaNo) !=
         GDAT::dailyQuestExclusionTbl.end();
}
inline void day_quest_reset() {}

}  // namespace cathedrion
