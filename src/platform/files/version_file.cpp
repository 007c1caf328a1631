/*
 * Fetches a small text from the download service and reads its labelled lines into `ver_data`.
 * file_down_set raises a request for the task coroutine_ver_download, which leaves its outcome in
 * `data_download_end_flg`; file_down_get_state turns that into a FetchState and runs the retries.
 * The text waits in `download_text` until a caller passes it to ver_text_chk, and get_VersionData
 * then finds a line by its label.
 */
#include "platform/files/version_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/text.h"
#include "engine/system/clock.h"
#include "engine/system/http.h"
#include "platform/files/download.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kVersionRetries = 3;
constexpr int kVersionRetryPauseFrames = engine::kStepsPerSecond;
constexpr engine::HttpLimits kVersionLimits = {.timeout_milliseconds = 60'000,
                                               .max_bytes = 64 << 10};

// The state is set to running before the task exists, so a poll in between does not take the last
// outcome for the new one.
FetchState RequestVersionFetch(gameSystem& game) {
  game.data_download_end_flg = download_end::kRunning;
  game.coroutine_make_flg = task_request::kVersionDownload;
  return FetchState::kRunning;
}

// A failed fetch is tried again a second later; the frames go on meanwhile, and the fetch counts
// as running until it is tried again or has failed too often.
FetchState RetryVersionFetch(gameSystem& game) {
  // A count past the limit fails at once, before another pause can start.
  if (game.data_download_retry_cnt > kVersionRetries) return FetchState::kFailed;
  // A frame count of 0 means that no pause is under way. The end flag keeps the failure during the
  // pause, so each poll comes back here to step it.
  if (game.data_download_retry_frame == 0) StartRetryPause(game, kVersionRetryPauseFrames);
  switch (StepRetryPause(game, kVersionRetries)) {
    case RetryPause::kRetry: return RequestVersionFetch(game);
    case RetryPause::kTooMany: return FetchState::kFailed;
    default: return FetchState::kRunning;
  }
}

// The letters, digits, commas and equals signs of a line, full-width ones as their ASCII forms.
std::u16string MeaningfulCharacters(std::u16string_view line) {
  std::u16string kept;
  for (char16_t c : line) {
    // The full-width forms lie in the same order as ASCII, so one shift serves them all: U+FF1D
    // becomes U+003D, the equals sign.
    if (c >= u'！' && c <= u'～') c = static_cast<char16_t>(c - u'！' + u'!');
    const bool is_letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    // Spaces, brackets, points, minus signs and underscores drop out, in labels too: "my_key =
    // 1.5" becomes "mykey=15".
    if (is_letter || (c >= u'0' && c <= u'9') || c == u',' || c == u'=') kept += c;
  }
  return kept;
}

// Takes what comes before the first of `separators` off `text`, and that separator too.
std::u16string_view TakeField(std::u16string_view& text, std::u16string_view separators) {
  const std::u16string_view field = text.substr(0, text.find_first_of(separators));
  // The cap matters for the last field, which has no separator after it: "7" has size 1, and
  // removing 2 characters would run past the end.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

// Answers whether the line had a label.
bool ParseVersionLine(std::u16string_view line, VersionData& record) {
  const std::u16string kept = MeaningfulCharacters(line);
  // The markers "[START]" and "[END]" have no equals sign, so alone on a line they take up no
  // record.
  if (kept.find(u'=') == kept.npos) return false;
  std::u16string_view rest = kept;
  const std::u16string_view label = TakeField(rest, u"=");
  if (label.empty()) return false;
  record.label = label;
  // Values beyond the array are dropped, and a field that is not a number counts as 0 and keeps
  // its place. Elements from `value_cnt` on keep what they held.
  for (record.value_cnt = 0; !rest.empty() && record.value_cnt < std::ssize(record.value);
       ++record.value_cnt) {
    record.value[record.value_cnt] = engine::ParseInt(TakeField(rest, u",")).value_or(0);
  }
  return true;
}

}  // namespace

void file_down_init(gameSystem& game) {
  game.data_download_idx = game.data_download_max = game.data_download_retry_cnt = 0;
  game.data_download_retry_frame = 0;
  game.data_download_progress = 0;
  ClearFileProgress(game);
  game.final_gage_len = 0;
}

// Leaves the file index and the retry count as they are; file_down_init is what sets them back to
// 0.
void file_down_set(gameSystem& game, std::string_view file_name) {
  game.data_download_max = 1;
  game.data_download_retry_frame = 0;
  game.data_download_progress = 0;
  ClearFileProgress(game);
  game.gameLibWork.download_file_name = file_name;
  game.gameLibWork.download_text.clear();
  RequestVersionFetch(game);
}

FetchState file_down_get_state(gameSystem& game) {
  if (game.data_download_max < 1) return FetchState::kIdle;
  if (game.data_download_end_flg == download_end::kRunning) return FetchState::kRunning;

  ClearFileProgress(game);
  if (game.data_download_end_flg != download_end::kDone) return RetryVersionFetch(game);
  game.data_download_retry_cnt = 0;
  game.data_download_progress += 100;
  if (++game.data_download_idx < game.data_download_max) return RequestVersionFetch(game);
  // Success is answered once: with the flag back at running, later polls answer kRunning until a
  // new request ends.
  game.data_download_end_flg = download_end::kRunning;
  return FetchState::kDone;
}

engine::Task coroutine_ver_download(gameSystem& game) {
  auto& app = game.gameLibWork;
  StartDownloadClock(game);
  engine::HttpRequest request(DownloadAddress(app.download_file_name), kVersionLimits);
  bool timed_out = false;
  while (!request.Poll()) {
    timed_out = IsDownloadOverdue(game);
    co_await engine::NextFrame{};
    // An overdue request is left one frame later and counts as a network failure, even if it ended
    // in that frame.
    if (timed_out) break;
  }

  if (!timed_out && !request.failed()) {
    app.download_text = engine::ToUtf16(engine::AsText(request.body()));
    game.data_download_end_flg = download_end::kDone;
  } else {
    ClearFileProgress(game);
    game.data_download_end_flg = download_end::kNetworkFailure;
  }
}

void ver_text_chk(gameSystem& game, std::u16string_view obj) {
  // A text cut short lacks its end marker and is ignored whole, which leaves the records as they
  // were.
  if (obj.find(u"[START]") == obj.npos || obj.find(u"[END]") == obj.npos) return;
  for (auto record = game.ver_data.begin(); !obj.empty() && record != game.ver_data.end();) {
    // A record is used up only by a line with a label. "\r\n" counts as two line ends, and the
    // empty line between them is passed over.
    if (ParseVersionLine(TakeField(obj, u"\r\n"), *record)) ++record;
  }
}

const VersionData* get_VersionData(const gameSystem& game, std::u16string_view label) {
  const auto record = std::ranges::find(game.ver_data, label, &VersionData::label);
  return record == game.ver_data.end() ? nullptr : &*record;
}

// ver_text_chk overwrites from the first record and clears nothing, so without this call the tail
// of a longer, earlier text would stay.
void version_data_clear(gameSystem& game) {
  for (VersionData& record : game.ver_data) record.clear();
}

}  // namespace cathedrion
