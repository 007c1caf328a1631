/*
 * Runs the choice that a page offers, one frame at a time, from the options drawn to the jump to
 * the answer's text. StepChoice reads keys through TakeChoiceInput until a row is decided; then
 * scr_msg_sel_wait counts down with the keys ignored, and the highlighted row is answered.
 * Cancelling skips that countdown and names an option number directly. Both ways end in Answer,
 * which clears the page and with it the state of the choice.
 */
#include "script/messages/choices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "data/shell_script_tables.h"
#include "data/table_types.h"
#include "menus/menu_layers.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "script/field/triggers.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_step.h"
#include "script/messages/message_text.h"
#include "script/messages/message_window.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kAnswerBase = 98990;
constexpr int kAnswersInGroup = 10;
constexpr int kDecisionFrames = 15;
constexpr int kInnDecides = 3;  // in `yad_plate_flg`
// Covers keys 0 to 3, one for each of the kMaxOptions rows, given that the five keys are
// consecutive bits: starting at bit 0 it would be 16 - 1 = 15.
constexpr int64_t kOptionKeys = _KEY_DIR_4 - _KEY_DIR_0;

// Kinds of event whose choices can be left with the back key, and the options which that takes.
constexpr std::array kCounterEvents = {23, 24, 25, 32, 33, 37};
constexpr int kLeaveCounter = 3;
constexpr int kLeaveTalk = 9;

std::optional<int> CancelledOption(GameLib& app) {
  const int kind = app.scr_hensu[var::kEventKind];
  std::optional<int> option;
  if (app.mnuFlg & layer::kStacked) {
    // sel_cnt holds two marks for each option, so without can_idx cancelling takes the last one: 6
    // marks make 6 / 2 - 1 = 2, the third option.
    option = app.can_idx != -1 ? app.can_idx : std::max(app.sel_cnt / 2 - 1, 0);
  } else if (kind == event_kind::kSkippableCounter) {
    option = kLeaveTalk;
  } else if (IsListed(kCounterEvents, kind)) {
    option = kLeaveCounter;
  }
  if (option) app.sftKeyChg = soft_key_label::kBack;
  // Comes after the label is set, so this case leaves the soft key's label as it is.
  if (!option && kind == event_kind::kTalk && app.scr_flg[flag::kTalkCanBeLeft] != 0)
    option = kLeaveTalk;
  return app.joyTrg & _KEY_DIR_SOFT1 ? option : std::nullopt;
}

int16_t HiddenFramesAfterChoice(int kind) {
  switch (kind) {
    case 23:
    case 24: return 4;
    case 34: return 0;
    default: return 3;
  }
}

void Answer(gameSystem& game, int option) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kChoice] = static_cast<int16_t>(option);
  const int from = app.scr_msg_idx != -1 ? app.scr_msg_idx : app.scr_msg_idx_mem;
  // Group 2 and option 1 give 98990 + 10 * 2 + 1 = 99011. The search starts from where the message
  // ended if it has already been read through.
  app.scr_msg_idx = chk_scr_msg(game, from, kAnswerBase + kAnswersInGroup * app.uin_sindo + option);
  scr_msg_clr(game);
  ClearPageGuards(game);

  app.cptDrw &= ~layer::kMessageWindow;
  bup_set(game, kNoPortrait, portrait_slot::kAll);
  app.not_flip_cnt = HiddenFramesAfterChoice(app.scr_hensu[var::kEventKind]);
  if (app.scr_hensu[var::kMenuReturn] == 0 || (app.mnuFlg & layer::kPopUp)) app.map_rewrite_flg = 1;
  if (app.mnuFlg & layer::kPopUp) app.cptDrw &= ~layer::kPopUp;
  app.mnuFlg &= ~layer::kPopUp;
  if (app.scr_msg_idx == -1) CloseMissingMessage(game);
}

void AnswerHighlighted(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // sel_idx is a row on the screen; with shuffled options the table turns it into the option's own
  // number.
  Answer(game, app.rnd_idx == -1 ? app.sel_idx : rnd_sel_tbl[app.rnd_idx][app.sel_idx]);
}

void Decide(gameSystem& game, bool by_key) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  const bool in_shop = app.scr_msg_shop_msg_flg != 0;
  app.tap_key_select = in_shop && by_key;
  app.scr_msg_sel_wait = in_shop ? 1 : kDecisionFrames;
}

void MoveHighlight(gameSystem& game, int options) {
  auto& app = game.gameLibWork;
  if (!(app.joyTrg & (_KEY_DIR_DOWN | _KEY_DIR_UP)) || (options < 2 && IsShopCounterChoice(game)))
    return;
  PlayCursorSound(game);
  const int step = app.joyTrg & _KEY_DIR_DOWN ? 1 : options - 1;
  // Up adds options - 1 instead of subtracting, so the sum never goes negative: with 4 rows, row 0
  // moves to (0 + 3) % 4 = 3. options must be at least 1, which the caller's clamp ensures.
  app.sel_idx = static_cast<int16_t>((app.sel_idx + step) % options);
}

void TakeChoiceInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (const std::optional<int> option = CancelledOption(app)) {
    PlayDecideSound(game);
    return Answer(game, *option);
  }
  if (app.yad_plate_flg >= kInnDecides) return AnswerHighlighted(game);

  const int options = std::clamp(app.uin_cnt / 2, 1, kMaxOptions);
  const int64_t tapped =
      app.joyCnt & (DEF_KEY_MOVE | _KEY_DIR_SELECT) ? 0 : app.joyOldOffTrg & kOptionKeys;
  // An uncleared sub-quest cannot be taken, also by a key pressed in the frames before the page
  // reaches the history; its row offers no tap at any time.
  const bool refused = app.sel_idx != 1 && IsShownQuestLocked(game);
  if (tapped != 0 && get_sc_key_idx(tapped) < options) {
    app.sel_idx = static_cast<int16_t>(get_sc_key_idx(tapped));
    Decide(game, false);
  } else if ((app.joyTrg & _KEY_DIR_SELECT) && !refused) {
    Decide(game, true);
  } else {
    MoveHighlight(game, options);
  }
}

}  // namespace

void StepChoice(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.uin_cnt < 1) return;
  if (app.scr_msg_sel_wait == 0) {
    TakeChoiceInput(game);
  } else if (--app.scr_msg_sel_wait == 0) {
    AnswerHighlighted(game);
  }
  // Zeroing the count makes the next frame depend on a new drawing: a frame in which no option is
  // drawn neither reads keys nor shortens the countdown.
  app.uin_cnt_copy = std::exchange(app.uin_cnt, 0);
}

bool IsShopCounterChoice(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int type = app.scr_hensu[var::kShopResume];
  return app.scr_msg_shop_msg_flg != 0 &&
         (type == shop_type::kFirst || type == shop_type::kSecond || type == shop_type::kExchange);
}

}  // namespace cathedrion
