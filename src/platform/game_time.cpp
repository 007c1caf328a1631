#include "platform/game_time.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/text.h"
#include "engine/system/clock.h"
#include "engine/system/http.h"
#include "platform/device/services.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

// A question is given up after three seconds of the game's clock; the request's own limit only
// ends a transfer that nobody asks after any more. What follows the date in a reply is not read,
// however long it is.
constexpr int64_t kDateMilliseconds = 3000;
constexpr engine::HttpLimits kDateLimits = {
    .timeout_milliseconds = kDateMilliseconds, .max_bytes = 4096, .keep_head = true};
constexpr size_t kDateReplyLength = 16;

std::string DateAddress(gameSystem& game) {
  return engine::Format("{0}/link/get_date.php?pname=morquel&lang={1}&device={2}&dbg=0&ver={3}",
                        engine::DateHost(), game.japan ? "ja" : "en",
                        engine::UrlEncode(game.model_name),
                        engine::UrlEncode(engine::ToUtf8(game.ver_str2)));
}

}  // namespace

int64_t get_game_time(gameSystem& game) {
  return sint_get2(game.gameLibWork.scr_hensu, var::kPlayTime, var::kPlayTime + 1,
                   var::kPlayTime + 2, var::kPlayTime + 3);
}

int64_t now_get_game_time(gameSystem& game) {
  return std::min(get_game_time(game) + PlayClock() - game.gameLibWork.startGameTime, kMaxPlayTime);
}

int64_t PlayClock() { return static_cast<int64_t>(engine::RealTimeSinceStart()) * 1000; }

int64_t GetSystemColckTime() { return engine::UptimeMilliseconds(); }

void suspendTimeSave(gameSystem& game) {
  if (game.keepSuspendUtcTimeSaveFlg) return;
  game.keepSuspendUtcTimeSaveFlg = true;
  game.keepSuspendUtcTime = engine::UnixMilliseconds();
  game.keepDriveTime = GetSystemColckTime();
}

void keepUtcTimeReset(gameSystem& game) {
  game.keepUtcLocalTime = engine::UnixMilliseconds();
  AskServiceDate(game, game.resume_date_question);
  StepUtcTimeReset(game);
}

// Each trusted time is paired with the device's time of the moment that it stands for: an answer
// with the moment of asking, the estimate from the up-time with the moment it is made.
bool StepUtcTimeReset(gameSystem& game) {
  if (!game.resume_date_question.open) return true;
  const int64_t asked_at = game.resume_date_question.asked_at;
  std::optional<int64_t> answer;
  if (!TakeServiceDate(game.resume_date_question, answer)) return false;
  if (answer) {
    game.keepUtcTime = *answer;
    game.keepUtcLocalTime = asked_at;
    game.keepSuspendUtcTimeSaveFlg = false;
  } else {
    game.keepUtcTime = game.keepSuspendUtcTime + GetSystemColckTime() - game.keepDriveTime;
    game.keepUtcLocalTime = engine::UnixMilliseconds();
  }
  return true;
}

void AskServiceDate(gameSystem& game, DateQuestion& question) {
  question.request.reset();
  if (NetworkChecker() != Reachability::kNone)
    question.request = std::make_shared<engine::HttpRequest>(DateAddress(game), kDateLimits);
  question.asked_at = engine::UnixMilliseconds();
  question.deadline = engine::UptimeMilliseconds() + kDateMilliseconds;
  question.open = true;
}

bool TakeServiceDate(DateQuestion& question, std::optional<int64_t>& answer) {
  answer.reset();
  if (!question.open) return true;
  const auto request = question.request;
  const bool ended = !request || request->Poll();
  if (!ended && engine::UptimeMilliseconds() < question.deadline) return false;
  if (ended && request && !request->failed())
    answer = ParseDateReply(engine::AsText(request->body()));
  question = {};
  return true;
}

std::optional<int64_t> ParseDateReply(std::string_view reply) {
  if (reply.size() < kDateReplyLength) return std::nullopt;
  const auto field = [&](size_t start, size_t length) {
    return engine::ParseInt(reply.substr(start, length)).value_or(-1);
  };
  const engine::DateTime time = {.year = field(0, 4),
                                 .month = field(5, 2),
                                 .day = field(8, 2),
                                 .hour = field(11, 2),
                                 .minute = field(14, 2)};
  if (time.year < 1 || !engine::IsValid(time)) return std::nullopt;
  return engine::ToUnixMilliseconds(time) - engine::kJapanOffsetMilliseconds;
}

// A desktop cannot tell without trying.
Reachability NetworkChecker() { return Reachability::kLocalNetwork; }

bool network_act_chk(gameSystem& game, int mode) {
  if (mode == 0) game.network_act = Binding::netWorkCheck();
  return game.network_act;
}

}  // namespace cathedrion
