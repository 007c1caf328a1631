/*
 * Empty definitions of message functions, which let callers link while nothing is drawn, stepped
 * or cleared. `top_msg_draw` also has a full body in `top_messages.cpp`, and a program can link
 * only one of the two.
 */
#include "script/messages/game_calls.h"
#include "script/messages/history.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_step.h"
#include "script/messages/message_text.h"
#include "script/messages/message_window.h"
#include "script/messages/names.h"
#include "script/messages/portraits.h"

namespace cathedrion {

void scr_msg_code_set(gameSystem&) {}

void scr_msg_draw(gameSystem&) {}

void scr_name_draw(gameSystem&) {}

void top_msg_draw(gameSystem&) {}

void double_touch_init(gameSystem&, int) {}

void cptDraw_clr(gameSystem&, bool) {}

void story_notify_ctrl(gameSystem&) {}

void ResetMessagesForMap(gameSystem&) {}

void scr_msg_clr(gameSystem&) {}

// `{}` gives an int of 0, whatever the argument.
int scr_go(gameSystem&, int) { return {}; }

int StepMessage(gameSystem&, int) { return {}; }

void checkDisableMessageSound(gameSystem&) {}

void initMessageGameWait(gameSystem&) {}

}  // namespace cathedrion
