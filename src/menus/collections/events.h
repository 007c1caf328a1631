#pragma once

#include <array>
#include <string>
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The event encyclopedia: its opening, one frame, its drawing and its closing.
void menu_event_init(gameSystem& game);
void menu_event_ctrl(gameSystem& game);
void menu_event_draw(gameSystem& game);
void menu_event_ret(gameSystem& game);
// The events that it lists.
ListData GetEventList(gameSystem& game);
// Makes that the open list.
void set_event_list(gameSystem& game);
// An event's name, or question marks until one of its choices has been taken.
std::u16string GetEventName(gameSystem& game, int eventID);
// The text of a choice, likewise hidden.
std::u16string GetDungeonEventText(gameSystem& game, int eventID, int idx);
// One of the two lines of its outcome.
std::u16string GetDungeonEventText2(gameSystem& game, int eventID, int selIdx, int idx);
// The window with an event's choices and outcomes.
void event_description_draw(gameSystem& game, int eventID, int ofs_x, int ofs_y);
// The icon of every event.
int GetEventIcon(int eventID);
// The two lines of an event's own description, which no event has.
std::array<std::u16string, 2> GetEventZukanText(int eventID);

}  // namespace cathedrion
