/*
 * Fetches data bundles over HTTP, whole or part by part, and checks each against its MD5 digest
 * before writing it. The tasks poll a request once per frame and keep their state in gameSystem,
 * where data_download_end_flg tells how they ended. One download task handles one entry or one
 * part and advances neither index; that, and joining the parts of a split bundle, is left to the
 * caller. The two loaders at the end block until the host answers.
 */
#include "platform/files/download.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "engine/system/http.h"
#include "platform/files/bundles.h"
#include "platform/files/records.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Counted from the start of a transfer. A digest has these ten seconds in all; a bundle's deadline
// moves as its bytes arrive.
constexpr int kFirstByteMilliseconds = 10'000;
constexpr int kStallMilliseconds = 1000;
constexpr int kStalledFrames = 300;
constexpr size_t kJoinChunkSize = 1 << 20;
constexpr int kLargestScript = 10 << 20;
// A refreshed digest is a digest exactly; anything longer is refused as it comes.
constexpr engine::HttpLimits kDigestLimits = {.timeout_milliseconds = 60'000,
                                              .max_bytes = sizeof(engine::Md5Digest)};
// A download's digest is kept as it comes, and may have more after it, but not without end; nor
// may a bundle go on past what any bundle can be. Their own clocks limit the time.
constexpr engine::HttpLimits kDigestAnswerLimits = {.max_bytes = 4096};
constexpr engine::HttpLimits kBundleLimits = {.max_bytes = kLargestBundleBytes};

using Reply = std::optional<engine::Bytes>;

bool IsDigest(const Reply& reply) { return reply && reply->size() == sizeof(engine::Md5Digest); }

// Only the first 16 bytes of a digest count; a shorter one matches nothing.
bool MatchesDigest(engine::ByteView data, engine::ByteView digest) {
  return digest.size() >= sizeof(engine::Md5Digest) &&
         std::ranges::equal(engine::Md5(data), digest.first(sizeof(engine::Md5Digest)));
}

// Only the first bytes of a digest file count, however long it is.
Reply ReadDigestFile(const std::string& path) {
  return engine::ReadFile(path, sizeof(engine::Md5Digest));
}

// `bundle` must be 0 to 45: this table has kBundleCount entries, one fewer than the PerBundle
// tables.
bool IsSplit(const gameSystem& game, int bundle) { return game.sub_download_file_tbl[bundle] > 1; }

void FailDownload(gameSystem& game) {
  ClearFileProgress(game);
  game.data_download_end_flg = download_end::kNetworkFailure;
}

// Answers whether the transfer has moved on since the last frame.
bool ShowProgress(gameSystem& game, const engine::HttpRequest& request) {
  game.data_download_progress_add = static_cast<int16_t>(request.progress() * 100);
  if (std::exchange(game.data_download_progress_keep, request.progress()) == request.progress())
    return false;
  game.data_download_progress_time_out = 0;
  return true;
}

// `reply` refers to a variable of the awaiting task. A timeout or failure leaves it empty, which
// is the caller's only sign of trouble.
engine::Task FetchDigest(gameSystem& game, std::string name, Reply& reply) {
  StartDownloadClock(game);
  engine::HttpRequest request(DownloadAddress(name), kDigestAnswerLimits);
  while (!request.Poll()) {
    if (IsDownloadOverdue(game)) co_return;
    co_await engine::NextFrame{};
  }
  if (!request.failed()) reply = request.body();
}

engine::Task FetchData(gameSystem& game, std::string name, Reply& reply) {
  StartDownloadClock(game);
  engine::HttpRequest request(DownloadAddress(name), kBundleLimits);
  while (!request.Poll()) {
    ShowProgress(game, request);
    // A change in size moves the deadline to one second from now, even if that is sooner: a first
    // byte 2 seconds in brings it from 10 seconds to 3. This goes before the overdue check, so
    // bytes found after a long frame still save the transfer.
    if (const int64_t size = std::ssize(request.body());
        std::exchange(game.www_load_size, size) != size) {
      game.photon_www_time_out = engine::UptimeMilliseconds() + kStallMilliseconds;
    }
    if (IsDownloadOverdue(game)) co_return;
    co_await engine::NextFrame{};
  }
  if (!request.failed()) reply = request.body();
}

bool AppendFile(engine::DraftFile& joined, const std::string& path) {
  std::ifstream part(path, std::ios::binary);
  engine::Bytes chunk(kJoinChunkSize);
  while (part) {
    part.read(reinterpret_cast<char*>(chunk.data()), std::ssize(chunk));
    // The last read falls short and fails the stream, yet gcount still tells its bytes: a part of
    // 2.5 MiB is appended as 1, 1 and 0.5 MiB.
    if (!joined.Append(engine::ByteView(chunk).first(part.gcount()))) return false;
  }
  // Reaching the end is the one good way out: a file that did not open skips the loop with eof
  // unset, and a read error stops before it.
  return part.eof();
}

bool JoinParts(const std::string& folder, int bundle, int parts, engine::DraftFile& joined) {
  for (int part = 0; part < parts; ++part) {
    if (!AppendFile(joined, folder + PartPrefix(part) + BundleFileName(bundle))) return false;
  }
  return joined.Flush();
}

}  // namespace

engine::Task coroutine_data_download(gameSystem& game) {
  const int bundle = game.data_download_tbl[game.data_download_idx];
  std::string prefix;
  if (IsSplit(game, bundle)) {
    const int fetched = game.data_download_sub_idx[bundle];
    // The table turns the count of parts that have come into a part number: with parts 1 and 3 to
    // fetch and one here, this is part 3, prefix "X03".
    prefix = PartPrefix(game.data_download_sub_tbl[bundle][fetched]);
    // The digest of the joined bundle comes along with the first part to be fetched, whatever that
    // part's number.
    if (fetched == 0) {
      Reply whole_digest;
      co_await FetchDigest(game, DigestFileName(bundle, game.dl_fname), whole_digest);
      if (!whole_digest) co_return FailDownload(game);
      down_file_write(game, game.mem_path + DigestFileName(bundle), *whole_digest);
      if (game.data_download_end_flg != download_end::kDone) co_return;
      // down_file_write has just set kDone, which would pass for the end of the whole task. No
      // co_await lies between, so the task is never suspended with it set.
      game.data_download_end_flg = download_end::kRunning;
    }
  }

  // The new digest goes down first: old data that a failed fetch leaves no longer passes for new.
  Reply digest;
  co_await FetchDigest(game, prefix + DigestFileName(bundle, game.dl_fname), digest);
  if (!digest) co_return FailDownload(game);
  down_file_write(game, game.mem_path + prefix + DigestFileName(bundle), *digest);
  if (game.data_download_end_flg != download_end::kDone) co_return;
  game.data_download_end_flg = download_end::kRunning;

  Reply data;
  co_await FetchData(game, prefix + BundleFileName(bundle, game.dl_fname), data);
  // A digest reply shorter than 16 bytes got through above and fails here. The check must precede
  // the write, which replaces the old data.
  if (!data || !MatchesDigest(*data, *digest)) co_return FailDownload(game);

  game.data_download_progress_add = 100;
  co_await engine::NextFrame{};
  down_file_write(game, game.mem_path + prefix + BundleFileName(bundle), *data);
}

engine::Task coroutine_data_chk(gameSystem& game) {
  const int bundle = game.data_download_idx;
  engine::HttpRequest request(DownloadAddress(DigestFileName(bundle, game.dl_fname)),
                              kDigestLimits);
  while (!request.Poll()) {
    // The count rises only in a frame without progress, and ShowProgress sets it back to 0 on any
    // movement, so the 300 still frames must be consecutive.
    if (!ShowProgress(game, request) && ++game.data_download_progress_time_out >= kStalledFrames)
      co_return FailDownload(game);
    co_await engine::NextFrame{};
  }
  if (request.failed() || !IsDigest(request.body())) co_return FailDownload(game);

  game.data_download_progress_add = 100;
  co_await engine::NextFrame{};
  ver_file_write(game, game.mem_path + DigestFileName(bundle), request.body());
}

bool chk_md5(const std::string& fname, const std::string& fname_hs) {
  const Reply digest = ReadDigestFile(fname_hs);
  if (!digest) return false;
  const Reply data = engine::ReadFile(fname);
  return data && MatchesDigest(*data, *digest);
}

// A join that fails leaves no joined file behind; whether a whole one is sound is the caller's
// digest check.
int sub_download_file_make(gameSystem& game, const std::string& str, int idx) {
  const std::string path = str + BundleFileName(idx);
  {
    engine::DraftFile joined(path);
    // Takes every part in which the bundle is delivered, not just those fetched this time, so the
    // earlier ones must still be in the folder.
    if (JoinParts(str, idx, game.sub_download_file_tbl[idx], joined) && joined.Keep()) return 0;
  }
  engine::RemoveFile(path);
  return -1;
}

int get_all_data_download_max(gameSystem& game) {
  int total = game.data_download_max;
  for (const int bundle : std::span(game.data_download_tbl).first(game.data_download_max)) {
    // The bundle itself already counts as one: two bundles, one of them with 4 parts to fetch,
    // make 2 + 3 = 5.
    if (IsSplit(game, bundle)) total += game.data_download_sub_max[bundle] - 1;
  }
  return total;
}

int get_all_data_download_idx(gameSystem& game, int mode) {
  int done = game.data_download_idx;
  for (const int bundle : std::span(game.data_download_tbl).first(game.data_download_max)) {
    if (IsSplit(game, bundle)) done += game.data_download_sub_idx[bundle];
  }
  const int current = game.data_download_tbl[game.data_download_idx];
  // With entry 1 in hand and all 4 of its parts here, after an unsplit entry 0, `done` is 1 + 4 =
  // 5, and a nonzero `mode` makes it 4.
  const bool complete = IsSplit(game, current) &&
                        game.data_download_sub_idx[current] >= game.data_download_sub_max[current];
  return mode != 0 && complete ? done - 1 : done;
}

void down_file_write(gameSystem& game, const std::string& path, engine::ByteView data) {
  game.data_download_end_flg =
      engine::WriteFile(path, data) ? download_end::kDone : download_end::kWriteFailure;
}

void ver_file_write(gameSystem& game, const std::string& path, engine::ByteView data) {
  // One byte more than `data` tells a longer file from an equal one.
  const Reply stored = engine::ReadFile(path, std::ssize(data) + 1);
  if (!stored || !std::ranges::equal(*stored, data)) return down_file_write(game, path, data);
  game.data_download_end_flg = download_end::kDone;
}

std::string DownloadAddress(std::string_view remote_name) {
  return engine::DownloadHost() + "/apk_files/QR04270000/" + std::string(remote_name);
}

// data_download_retry_cnt is left alone, so failures add up across the tries of a file.
void ClearFileProgress(gameSystem& game) {
  game.data_download_progress_add = game.data_download_progress_time_out = 0;
  game.data_download_progress_keep = 0;
}

void StartRetryPause(gameSystem& game, int frames) {
  game.data_download_retry_frame = engine::FrameCount() + frames;
}

RetryPause StepRetryPause(gameSystem& game, int retries) {
  if (game.data_download_retry_frame == 0) return RetryPause::kNone;
  if (engine::FrameCount() < game.data_download_retry_frame) return RetryPause::kWaiting;
  // Clearing the frame makes the next call answer kNone, so a failure is counted once. From a
  // count of 0 with `retries` 3, failures 1 to 3 answer kRetry and the fourth kTooMany.
  game.data_download_retry_frame = 0;
  return ++game.data_download_retry_cnt > retries ? RetryPause::kTooMany : RetryPause::kRetry;
}

void StartDownloadClock(gameSystem& game) {
  // A size left from the last transfer would differ from the new, empty body and cut the ten
  // seconds to one before any byte came.
  game.www_load_size = 0;
  game.photon_www_time_out = engine::UptimeMilliseconds() + kFirstByteMilliseconds;
}

bool IsDownloadOverdue(const gameSystem& game) {
  return engine::UptimeMilliseconds() > game.photon_www_time_out;
}

int net_data_load_fname(std::string_view prjname, int idx, std::span<uint8_t> data, int len) {
  const std::string& host = engine::ServiceHost();
  if (host.empty()) return -1;
  // A literal 0 follows the index: "SCR_demo" with `idx` 7 asks for GAME=SCR_demo70.
  const std::string address =
      engine::Format("{0}/qxv/netsave.rb?GAME={1}{2}0&ID=9999&MODE=LOAD&MACHINE=COMMON", host,
                     engine::UrlEncode(prjname), idx);
  // A negative `len` counts as 0. The smaller of `len` and the buffer's size limits the reply,
  // which keeps the copy below within `data`.
  const auto room =
      static_cast<int64_t>(std::min(data.size(), static_cast<size_t>(std::max(len, 0))));
  engine::HttpRequest request(
      address, {.timeout_milliseconds = 60'000, .max_bytes = room, .keep_head = true});
  if (!request.Wait()) return -1;
  std::copy(request.body().begin(), request.body().end(), data.begin());
  return static_cast<int>(request.body().size());
}

int trans_data_load_all(std::string_view base_folder, std::string_view prjname, int st, int ed) {
  std::string folder = std::string(base_folder) + "/";
  // Searching again from the same place also shortens longer runs: "a///" becomes "a//", then
  // "a/".
  for (size_t twice = folder.find("//"); twice != folder.npos; twice = folder.find("//", twice))
    folder.erase(twice, 1);
  engine::Bytes buffer(kLargestScript);
  int written = 0;
  const auto transfer = [&](const std::string& kind, int index, const std::string& file) {
    const int size =
        net_data_load_fname(kind + std::string(prjname), index, buffer, kLargestScript);
    // An empty or failed reply leaves the file on disk as it was, and the other transfers go on.
    // The buffer is shared, so only its first `size` bytes belong to this file.
    if (size > 0 && setRecord_fname(folder + file, buffer, size, true) == size) ++written;
  };
  for (int index = st; index <= ed; ++index)
    transfer("SCR_", index, engine::Format("mstr_{0:D3}.bin", index));
  transfer("JSON_", 0, "TEXT_SetLanguageEn.json");
  return written;
}

}  // namespace cathedrion
