#pragma once

#include <cstdint>

#include <span>

#include "ui/button_data.h"

#include <string_view>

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

// Whether a sub-quest is cleared.
bool SubQuestClearCheck(gameSystem& game, int quest_no);

// Builds the quest panel that a message shows above its choice.
void map_set_quest_list(gameSystem& game, int quest_no);

// Draws that panel.
void map_quest_draw(gameSystem& game, int quest_no, int tab, int list_max);

}  // namespace cathedrion
