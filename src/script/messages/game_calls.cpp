/*
 * Starts the function that a message calls, such as a battle or a shop, and holds helpers for the
 * wait on a called game, for timers and for story notices. msg_game_set reads the call's
 * parameters into the work record, marks the call as requested and clears the portraits and key
 * labels. The wait is a short list of conditions in the game object: setParaMessageGameWait fills
 * it, and exitMessageGameWait empties it if actMessageGameWait is set.
 */
#include "script/messages/game_calls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/clock.h"
#include "menus/menu_layers.h"
#include "script/interpreter/script_store.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_text.h"
#include "script/messages/page_reader.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"
#include "ui/banners.h"

namespace cathedrion {
namespace {

void StoreCallParameter(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto value = static_cast<int16_t>(app.get_dat);
  StrCmpSet(game, app.get_cmd);
  if (StrCmp(game, u"G")) app.scr_hensu[var::kFunctionRequest] = value;
  if (StrCmp(game, u"P")) app.scr_hensu[var::kMonsterGroup] = value;
  if (StrCmp(game, u"F")) app.scr_btl_field = value;
}

}  // namespace

void msg_game_set(gameSystem& game) {
  auto& app = game.gameLibWork;
  ++app.scr_msg_idx;
  app.scr_hensu[var::kFunctionResult] = game_call::kRequested;
  // The loop's step also runs after the last parameter, so the reading position ends just behind
  // the list, where the code is looked for.
  for (bool last = false; !last; app.scr_msg_idx = app.str_num_idx) {
    last = cmd_dat_get(game, app.scr_data, app.scr_msg_idx, 0) != 0;
    StoreCallParameter(game);
  }

  const bool has_code = get_byte_code(game, app.scr_msg_idx) == '\\';
  const int code = has_code ? get_byte_code(game, app.scr_msg_idx + 1) : 0;
  if (code == 'K') app.scr_msg_idx += 2;
  if (code == 'E') {
    EndReading(game);
    HideEndOfSkippedMessage(game);
  }

  if (app.scr_hensu[var::kFunctionRequest] != game_function::kGreeting)
    app.name_win_cod = kNoNamePlate;
  bup_set(game, kNoPortrait, portrait_slot::kAll);
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
}

void initMessageGameWait(gameSystem& game) {
  game.messageGameWaitParaCnt = 0;
  game.actMessageGameWait = false;
  game.isHideWindowMessageGameWait = false;
}

void setParaMessageGameWait(gameSystem& game, std::u16string_view cmd, int dat) {
  constexpr std::array<std::u16string_view, 9> kConditions = {
      u"FON", u"FOF", u"FEQ", u"FDE", u"FSE", u"HEQ", u"HNE", u"HDE", u"HSE"};
  int32_t& count = game.messageGameWaitParaCnt;
  if (cmd == u"WIN") {
    game.isHideWindowMessageGameWait = dat == 0;
  } else if (std::ranges::count(kConditions, cmd) == 0) {
    // FEQ with 12, followed by a value word with 3, gives a condition on element 12 with the value
    // 3. A value that comes before any condition is dropped.
    if (count > 0) game.messageGameWaitPara[count - 1].dat = dat;
  } else if (count < std::ssize(game.messageGameWaitPara)) {
    game.messageGameWaitPara[count++] = {std::u16string(cmd), dat, 0};
  }
}

void exitMessageGameWait(gameSystem& game) {
  if (!game.actMessageGameWait) return;
  // Has to be asked before the wait is forgotten, since that also clears the hiding flag.
  if (!game.isHideWindowMessageGameWait) game.gameLibWork.cptDrw |= layer::kMessageWindow;
  initMessageGameWait(game);
}

bool isHideMessageWindow(gameSystem& game) {
  return game.actMessageGameWait && game.isHideWindowMessageGameWait;
}

bool isCompletedCountdownTimer(float& tim) {
  // Stops at 0: with 0.01 left and a frame of 0.02, the time becomes 0 and counts as completed.
  if (tim > 0) tim = std::max(tim - engine::DeltaTime(), 0.f);
  return tim <= 0;
}

void story_notify_ctrl(gameSystem& game) {
  for (int notice = 0; notice < game.story_notify_cnt; ++notice)
    notify_req(game, game.story_notify_titile[notice], game.story_notify_msg[notice], false);
  game.story_notify_cnt = 0;
}

}  // namespace cathedrion
