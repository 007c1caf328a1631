/*
 * Carries out the markup commands that decide where a message goes on, and those that start top
 * messages, transitions and effect locks. The jump commands do not jump: they leave a target in
 * the msg_jmp or msg_if_jmp fields of GameLib for later. As a text is walked more than once,
 * values are read before it is decided whether to act, which keeps the walk in step, and
 * Walk::Once or a state field keeps a request from being made again. RunFlowCommand picks the
 * handler by letter.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "effects/requests.h"
#include "effects/transitions.h"
#include "script/interpreter/conditions.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/markup/walk.h"
#include "shell/game_system.h"

namespace cathedrion::markup {
namespace {

constexpr int kReleaseLock = 9999;
constexpr int kNoBackdrop = 99;
constexpr int kKeyAwaited = 2;  // in `efe_draw_key_wait`

// -1 marks a place or facing that the text did not give.
struct JumpTarget {
  bool is_address = false;
  int label = 0;
  int map = 0;
  int x = -1;
  int y = -1;
  int facing = -1;
};

// "LABEL", or "MAP,X,Y,FACING,LABEL".
JumpTarget ReadJumpTarget(Walk& walk, std::u16string_view end) {
  // The apostrophe that marks an address has to be seen before Number reads on.
  JumpTarget target{.is_address = walk.Peek() == u'\'', .map = walk.app.scr_hensu[var::kMap]};
  target.label = walk.Number(end);
  if (!walk.ListGoesOn()) return target;
  // The first number turns out to be the map if more follow. "12" is label 12 on the current map;
  // "3,10,20,2,12" is map 3, x 10, y 20, facing 2 and label 12.
  target.map = target.label;
  for (int* value : {&target.x, &target.y, &target.facing, &target.label})
    *value = walk.Number(end);
  return target;
}

int LabelInVariable(Walk& walk, int variable) {
  // The mask makes a negative variable an unsigned 16-bit label: -1 becomes 65535.
  return VariableOrZero(walk.game, variable) & 0xFFFF;
}

void Jump(Walk& walk, int kind) {
  auto& app = walk.app;
  if (!walk.HasList()) return;
  // After an H the number names a variable that holds the label.
  const bool indirect = walk.Accept(u"H");
  const JumpTarget target = ReadJumpTarget(walk, kValueEnd);
  if (!walk.Once(app.msg_jmp_flg)) return;
  // An address overrides the kind, so for it the letters J and R do the same.
  app.msg_jmp_flg = static_cast<int8_t>(target.is_address ? msg_jump::kAddress : kind);
  app.msg_jmp_lavel = indirect ? LabelInVariable(walk, target.label) : target.label;
  app.msg_jmp_map = target.map;
  app.msg_jmp_x = target.x;
  app.msg_jmp_y = target.y;
  app.msg_jmp_muki = target.facing;
}

void CallMessage(Walk& walk) {
  auto& app = walk.app;
  if (!walk.HasList()) return;
  const bool indirect = walk.Accept(u"H");
  const int label = walk.Number();
  const int character = walk.ListGoesOn() ? walk.Number(kValueEnd, -1) : -1;
  const int key = walk.ListGoesOn() ? walk.Number(kValueEnd, -1) : -1;
  if (!walk.Once(app.msg_jmp_flg)) return;
  app.msg_jmp_lavel = indirect ? LabelInVariable(walk, label) : label;
  // Label 0 means return. The test uses the resolved label, so a variable that holds 0 returns as
  // well.
  app.msg_jmp_flg = app.msg_jmp_lavel == 0 ? msg_jump::kReturn : msg_jump::kCall;
  // Without a character in the text, the one noted before stays, unless the call count is below 0;
  // then -1 replaces it.
  if (character != -1 || app.wk_scr_gosub_cnt < 0) app.wk_scr_gosub_chr = character;
  app.wk_scr_gosub_ret_key = key;
  app.msg_not_clr_cnt = 1;
  ++app.not_flip_cnt;
  app.scr_msg_wait = msg_wait::kJump;
}

// The targets after a group's conditions: for when they hold, and for when they fail.
void ReadGroupTargets(Walk& walk) {
  auto& app = walk.app;
  while (app.str_end_cod == u':') {
    const JumpTarget target = ReadJumpTarget(walk, u"#:,)");
    // Targets beyond the table are still read, so that the walk reaches the end of the group, but
    // they are dropped.
    if (app.msg_if_jmp_cnt == kJumpTargets) continue;
    const int entry = app.msg_if_jmp_cnt++;
    app.msg_if_jmp_lavel_adr[entry] = target.is_address;
    app.msg_if_jmp_lavel[entry] = target.label;
    app.msg_if_jmp_map[entry] = target.map;
    app.msg_if_jmp_x[entry] = target.x;
    app.msg_if_jmp_y[entry] = target.y;
    app.msg_if_jmp_muki[entry] = target.facing;
  }
}

// "A&B:HOLDS:FAILS#C:HOLDS". A condition that fails before an "&" fails the later groups too; the
// last condition of a group, before its ':', decides that group alone.
void JumpOnCondition(Walk& walk) {
  auto& app = walk.app;
  // Once msg_if_jyoken is set the choice has been made, and the list is only stepped over.
  if (walk.Draws() || app.msg_if_jyoken != -1) return walk.SkipList();

  int earlier_failed = 0;
  int failed = 0;
  app.msg_if_jmp_cnt = 0;
  while (walk.Keyword(u"&:,)")) {
    if (app.msg_num_cnt > 0) {
      // ScrIfChk answers 0 when the condition holds. In "A&B:10:20" with A true and B false,
      // failed becomes 1, and entry 1 with label 20 is taken.
      const int result =
          ScrIfChk(walk.game, app.msg_cmd_str, app.msg_num[0], app.msg_num[1], app.msg_num[2]);
      // The end code has to be looked at before ReadGroupTargets, which reads on and changes it.
      if (app.str_end_cod == u'&') earlier_failed |= result;
      if (app.str_end_cod == u':') failed = result | earlier_failed;
      ReadGroupTargets(walk);
    }
    if (app.str_end_cod == u')') break;
    if (app.str_end_cod != u'#') continue;
    // The first group that holds and has a label other than 0 ends the search. A group that holds
    // with label 0 leaves the choice to the next one.
    if (failed == 0 && app.msg_if_jmp_lavel[0] != 0) {
      app.msg_if_jmp_cnt = 1;
      break;
    }
    // The next group writes its targets from entry 0 again.
    failed = app.msg_if_jmp_cnt = 0;
  }
  if (app.str_end_cod != u')') walk.SkipList();

  // failed serves as the index of the target. A failed group with a single target has no entry 1,
  // so the message simply goes on.
  if (failed >= app.msg_if_jmp_cnt) return;
  if (app.msg_if_jmp_lavel[failed] != 0) {
    app.msg_if_jyoken = failed;
  } else {
    app.msg_if_jmp_cnt = 0;
  }
}

void RequestTopMessage(Walk& walk) {
  auto& app = walk.app;
  walk.result = true;
  if (!walk.HasList()) return;
  TopMessage message;
  for (int16_t* value : {&message.x, &message.y, &message.text, &message.colour, &message.style,
                         &message.delay, &message.frames})
    *value = static_cast<int16_t>(walk.Number());
  // A size below 1 is not read as one: the command ends after the seventh value, and what follows
  // it is text.
  if (walk.ListGoesOn()) {
    const int after_time = walk.next;
    const int size = walk.Number();
    if (size < 1) {
      walk.next = after_time;
    } else {
      message.font_size = static_cast<int16_t>(size);
    }
  }

  // Once is asked last, so a request that finds no row does not use up its turn.
  const int row = get_top_msg_idx(walk.game);
  if (row == -1 || message.x == TopMessage::kFree ||
      !walk.Once(app.top_msg_set_cnt, app.top_msg_set_flg))
    return;
  message.text = static_cast<int16_t>(row);
  message.frames_left = message.frames;
  app.top_msg_tbl[row] = message;
  ++app.top_msg_tbl_cnt;
  app.key_zero_cnt_time = 0;
  app.not_key_zero_cnt_time = 200;
}

void RunTransition(Walk& walk) {
  auto& app = walk.app;
  walk.result = true;
  // The short form has nine digits in a row: 105020001 gives kind 1, time 5, speed 2, backdrop 0
  // and key wait 1.
  std::array values = {walk.Digits(1, 1), walk.Digits(2, 2), walk.Digits(4, 2), walk.Digits(6, 2),
                       walk.Digits(8, 2)};
  if (walk.HasList()) {
    for (int& value : values) value = walk.Number();
  } else {
    walk.next = walk.command + 11;
    // A value of -1 was not readable as digits. walk.next is already past the command, so it is
    // skipped without effect.
    if (std::ranges::min(values) == -1) return;
  }

  if (walk.first_pass &&
      (app.efe_draw_flg == transition::kNone || app.efe_fade_draw_flg == transition::kNone)) {
    const auto [kind, time, speed, backdrop, key_wait] = values;
    efe_set(walk.game, kind, time, speed, backdrop, key_wait);
    // 99 in the backdrop's place is turned into 0 once efe_set has run.
    if (app.efe_draw_next_bg == kNoBackdrop) app.efe_draw_next_bg = 0;
  } else if (walk.Acts() && !(app.efe_draw_flg & transition::kEnded)) {
    disp_efe_ctrl(walk.game);
    // The flag is read again because the step just made may have ended the transition.
    if ((app.efe_draw_flg & transition::kEnded) && app.efe_draw_key_wait != 0)
      app.efe_draw_key_wait = kKeyAwaited;
  }
}

void LockEffect(Walk& walk) {
  auto& app = walk.app;
  walk.result = true;
  if (!walk.HasList()) return;
  std::array<int, 5> values{};
  for (int& value : values) value = walk.Number();
  // Locks count from 1 in the text and from 0 in the table. Of the five values only the first and
  // the last are used.
  const int lock = values.back() - 1;
  if (!walk.Once(app.tefe_set_cnt, app.tefe_set_flg) || lock < 0 ||
      lock >= std::ssize(app.tefe_lock_tbl))
    return;

  if (values.front() != kReleaseLock) {
    app.tefe_lock_tbl[lock] = app.battle_efe_idx;
    // A lock remembers the effect in battle_efe_idx at this moment, so that the release can end
    // that very effect.
    ++app.tefe_lock_cnt;
  } else if (app.tefe_lock_tbl[lock] >= 0) {
    // The exchange frees the entry with -1. A second release then finds nothing to end and does
    // not lower the count again.
    efe_kill(walk.game, std::exchange(app.tefe_lock_tbl[lock], -1));
    walk.game.shared_data.back_shake = 0;
    --app.tefe_lock_cnt;
  }
}

}  // namespace

bool RunFlowCommand(Walk& walk, char16_t letter) {
  switch (letter) {
    case u'J': Jump(walk, msg_jump::kOnward); break;
    case u'R': Jump(walk, msg_jump::kFromStart); break;
    case u'Z': CallMessage(walk); break;
    case u'j':
      if (walk.HasList()) JumpOnCondition(walk);
      break;
    case u'T': RequestTopMessage(walk); break;
    case u'E': RunTransition(walk); break;
    case u'e': LockEffect(walk); break;
    default: return false;
  }
  return true;
}

}  // namespace cathedrion::markup
