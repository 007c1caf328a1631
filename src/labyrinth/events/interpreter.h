#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Starts the event or story scene of the chosen square, or the run's opening scene.
void DungeonEventInit(gameSystem& game);
// One frame of it.
void DungeonEventCtrl(gameSystem& game);
// Adds a run of text to the page and to the log; `isKaigyou` when it ends a line.
void DEventMsgSet(gameSystem& game, std::u16string_view msg, int drawColorIdx, bool isKaigyou);
// Leaves the page.
void DEventNextMsgInit(gameSystem& game);
// Ends the event.
void DEventMsgEndSet(gameSystem& game);
// Whether all of the page is revealed.
bool IsEventPageShownWhole(const gameSystem& game);
// Whether the message log can be opened.
bool IsEventLogOffered(const gameSystem& game);

// Counts an event as played in this run.
void DungeonEventSelectCountAdd(gameSystem& game, int eventID);
// Remembers a choice, so that its outcome is shown from now on.
void DEventSelectSave(gameSystem& game, int eventID, int selectIdx);
// Whether the party has the gold, cards or relics that a choice asks for.
bool IsAllowedToDEventSelectOption(gameSystem& game, int eventID, int optionIdx);
// Whether the skip button is offered.
bool IsAllowedToDEventSkipDraw(gameSystem& game);
// Whether an event may appear in this run.
bool IsAllowedToPopEvent(gameSystem& game, int eventID);
// False for those that do not suit a demon castle, while the party is in one.
bool IsAllowedToMaoujyouPopEvent(gameSystem& game, int eventID);
// Whether it has been played or placed already.
bool IsSetOverEvent(gameSystem& game, int popEventID);
// Whether it only opens a battle or a screen.
bool IsSimpleEventID(int eventID);

}  // namespace cathedrion
