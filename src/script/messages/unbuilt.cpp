#include "script/messages/game_calls.h"
#include "script/messages/history.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_step.h"
#include "script/messages/message_text.h"
#include "script/messages/message_window.h"
#include "script/messages/names.h"
#include "script/messages/portraits.h"

namespace cathedrion {

std::u16string get_pname_chg(gameSystem&, std::u16string_view name) { return std::u16string(name); }

void name_input_draw0(gameSystem&, int) {}

void name_input_draw1(gameSystem&, int) {}

void name_input_draw2(gameSystem&, int) {}

void scr_msg_code_set(gameSystem&) {}

void scr_msg_draw(gameSystem&) {}

void scr_name_draw(gameSystem&) {}

void top_msg_draw(gameSystem&) {}

void double_touch_init(gameSystem&, int) {}

void rireki_draw(gameSystem&) {}

void msg_bup_draw(gameSystem&, int, int, int, int, int, int, int, int, int, int) {}

void clearUpdateBustupPosition(gameSystem&) {}

void bup_set(gameSystem&, int, int) {}

void cptDraw_clr(gameSystem&, bool) {}

void story_notify_ctrl(gameSystem&) {}

void msg_rireki_init(gameSystem&) {}

void ResetMessagesForMap(gameSystem&) {}

void scr_msg_clr(gameSystem&) {}

int scr_go(gameSystem&, int) { return {}; }

int StepMessage(gameSystem&, int) { return {}; }

int chk_scr_msg(gameSystem&, int, int) { return {}; }

void checkDisableMessageSound(gameSystem&) {}

void initMessageGameWait(gameSystem&) {}

int del_com_str(gameSystem&, std::u16string_view) { return {}; }

void bup_init(gameSystem&) {}

std::u16string get_chr_name(gameSystem&, int) { return {}; }

}  // namespace cathedrion
