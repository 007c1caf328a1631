#pragma once

#include "script/messages/message_state.h"

namespace cathedrion {

struct gameSystem;

// Values of `scr_msg_draw_chk`, which counts down to the page's entry into the history.
namespace page_record {
constexpr int kRequested = 999;
constexpr int kOverdue = 900;  // below it, a line that is not all shown holds nothing up
constexpr int kAfresh = 100;   // from it on, the lines are collected anew in each frame
constexpr int kDelay = 4;
}  // namespace page_record

// The top of the message window on the screen, from which its text and markup are placed.
int MessageWindowTop(gameSystem& game);

// Runs the commands of the message's page.
void scr_msg_code_set(gameSystem& game);

// Draws the message's page.
void scr_msg_draw(gameSystem& game);

// Draws the speaker's name plate.
void scr_name_draw(gameSystem& game);

// Draws and times the messages at the top of the screen.
void top_msg_draw(gameSystem& game);

// Decides which parts of the overlay stay between two pages.
void cptDraw_clr(gameSystem& game, bool bupNotClr);

// Draws a page's lines in full, `ofy` apart; `amsg` has them without their markup.
void drawTextScrMsg(gameSystem& game, const PageLines& smsg, const PageLines& amsg, int x, int y,
                    int ofy);

// Keeps a page that has any text, so that it can stay in the window during a choice.
void setSelScrMsg(gameSystem& game, const PageLines& smsg, const PageLines& amsg);

// Forget that page.
void initSelScrMsg(gameSystem& game);
void clearSelScrMsg(gameSystem& game);

// Show it, hide it, and tell whether it is shown.
void setDrawSelScrMsg(gameSystem& game);
void clearDrawSelScrMsg(gameSystem& game);
bool isDrawSelScrMsg(gameSystem& game);

// Whether the typing ticks now, when `wCntOld` reveal units were shown before this frame.
bool isPlayMessageSound(gameSystem& game, int wCntOld);

// Silences the typing of a treasure message.
void checkDisableMessageSound(gameSystem& game);

// Forgets earlier taps, and switches the detection of double taps on (1) or off (0).
void double_touch_init(gameSystem& game, int mode);

// Whether finger `tid` has tapped twice; for a number that is no finger's, whether any has.
bool double_touch_chk(gameSystem& game, int tid);

// Whether a soft_key_label may be shown beside the message.
bool isDrawMenuIcon(gameSystem& game, int type);

// The quest that the panel beside a question shows, or -1 for none.
int ShownQuest(const gameSystem& game);
// Whether the quest panel shows a quest that cannot be taken yet.
bool IsShownQuestLocked(gameSystem& game);

// Whether a flash or the bars have the screen, which hide the window.
bool IsWindowlessTransition(gameSystem& game);

// Whether effects play that a message must wait for.
bool AreEffectsPlaying(gameSystem& game);

}  // namespace cathedrion
