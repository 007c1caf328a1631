#include "platform/files/records.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/system/files.h"
#include "platform/files/save_limits.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

constexpr int kRecordAttempts = 5;
constexpr std::string_view kSetAsideSuffix = ".damaged";
constexpr std::string_view kUntoldSuffix = ".untold";

// Only a plain file is a marker: anything else at a marker's name (a folder, a link, even one to
// a file) is not the game's to remove, and would tell its record forever.
bool IsMarker(const std::string& path) { return engine::IsPlainFile(path); }

// A record set aside again before the player was told of it is told once, as the newest.
void KeepUntold(gameSystem& game, UntoldRecord record) {
  std::erase_if(game.set_aside_records,
                [&](const UntoldRecord& kept) { return kept.marker == record.marker; });
  game.set_aside_records.push_back(std::move(record));
}

// Reads no more of a record than one byte beyond `len`, so that a longer file shows as such and a
// huge one costs no more than a whole one.
std::optional<engine::Bytes> ReadWithRetries(const std::string& path, int len) {
  for (int attempt = 0; attempt < kRecordAttempts; ++attempt) {
    if (auto bytes = engine::ReadFile(path, int64_t{std::max(len, 0)} + 1)) return bytes;
  }
  return std::nullopt;
}

int ReadRecordFile(const std::string& path, std::span<int8_t> data, int len) {
  const auto bytes = ReadWithRetries(path, len);
  if (!bytes) return -1;
  const size_t count =
      std::min({bytes->size(), data.size(), static_cast<size_t>(std::max(len, 0))});
  std::copy_n(bytes->begin(), count, data.begin());
  return static_cast<int>(count);
}

// The file becomes the first `len` bytes of `data` and nothing else.
int WriteWhole(const std::string& path, engine::ByteView data, int len) {
  if (len < 0 || len > std::ssize(data)) return -1;
  for (int attempt = 0; attempt < kRecordAttempts; ++attempt) {
    if (engine::WriteFile(path, data.first(len))) return len;
  }
  // The file that was there is left as it was.
  engine::LogError(path + " is not written: " + engine::LastFileError());
  return -1;
}

// A record always has the same length, so one of another length is damaged; and so is whatever
// else stands in its place.
int WriteRecordFile(gameSystem& game, const std::string& path, engine::ByteView data, int len) {
  const bool in_the_way =
      !IsWholeRecord(path, len) && engine::PathExists(path) && !SetAsideDamagedFile(game, path);
  const int written = in_the_way ? -1 : WriteWhole(path, data, len);
  if (written < 0) game.unwritten_records.push_back(path);
  return written;
}

}  // namespace

std::string RecordPath(const gameSystem& game, int num) {
  return game.mem_path + "savedata" + std::to_string(num);
}

bool IsWholeRecord(const std::string& path, int len) {
  if (!engine::FileExists(path)) return false;
  const auto bytes = ReadWithRetries(path, len);
  return bytes && std::ssize(*bytes) == len;
}

// The marker is written before the file is moved, so that no moment lets a kill lose the telling.
// A name is taken only where its marker can be too.
std::optional<std::string> SetAsideFile(const std::string& path) {
  const std::string first_aside = path + std::string(kSetAsideSuffix);
  const auto marker_of = [](const std::string& aside) {
    return aside + std::string(kUntoldSuffix);
  };
  const auto is_free = [&](const std::string& aside) {
    const std::string marker = marker_of(aside);
    return !engine::PathExists(aside) && (!engine::PathExists(marker) || IsMarker(marker));
  };
  std::string aside = first_aside;
  for (int copy = 2; !is_free(aside); ++copy) aside = first_aside + std::to_string(copy);
  const std::string marker = marker_of(aside);
  engine::WriteFile(marker, {});
  // A folder that fails to keep the new name has still lost the old one.
  const bool moved = engine::RenameFile(path, aside) || !engine::PathExists(path);
  engine::LogWarning(path + (moved
                                 ? " is damaged, and is kept as " + aside
                                 : " is damaged, and cannot be moved: " + engine::LastFileError()));
  if (moved) return marker;
  engine::RemoveFile(marker);
  return std::nullopt;
}

bool SetAsideDamagedFile(gameSystem& game, const std::string& path) {
  const auto marker = SetAsideFile(path);
  if (marker) KeepUntold(game, {.path = path, .marker = *marker});
  return marker.has_value();
}

void TakeUntoldRecords(gameSystem& game) {
  std::vector<std::string> markers;
  for (const std::string& name : engine::FileNames(game.mem_path)) {
    if (name.ends_with(kUntoldSuffix) && IsMarker(game.mem_path + name))
      markers.push_back(game.mem_path + name);
  }
  std::ranges::sort(markers);
  for (const std::string& marker : markers) {
    const std::string aside = marker.substr(0, marker.size() - kUntoldSuffix.size());
    const size_t suffix = aside.rfind(kSetAsideSuffix);
    if (suffix == std::string::npos || !engine::PathExists(aside)) {
      engine::RemoveFile(marker);
    } else if (std::ranges::find(game.set_aside_records, marker, &UntoldRecord::marker) ==
               game.set_aside_records.end()) {
      game.set_aside_records.push_back({.path = aside.substr(0, suffix), .marker = marker});
    }
  }
}

void MarkRecordTold(const UntoldRecord& record) { engine::RemoveFile(record.marker); }

int setRecord(gameSystem& game, int num, std::span<const int8_t> data, int len) {
  return setRecordB(game, num, engine::AsBytes(data), len);
}

int setRecordB(gameSystem& game, int num, std::span<const uint8_t> data, int len) {
  return WriteRecordFile(game, RecordPath(game, num), data, len);
}

int setRecordName(gameSystem& game, std::string_view name, std::span<const int8_t> data, int len) {
  return WriteRecordFile(game, game.mem_path + std::string(name), engine::AsBytes(data), len);
}

int setRecord_fname(const std::string& fname, std::span<const uint8_t> data, int len,
                    bool /*delflg*/) {
  return WriteWhole(fname, data, len);
}

int getRecord(gameSystem& game, int num, std::span<int8_t> data, int len) {
  return ReadRecordFile(RecordPath(game, num), data, len);
}

bool ReadWholeRecord(gameSystem& game, int num, std::span<int8_t> data, int len) {
  const auto bytes = ReadWithRetries(RecordPath(game, num), len);
  if (!bytes || std::ssize(*bytes) != len || std::ssize(data) < len) return false;
  std::ranges::copy(*bytes, data.begin());
  return true;
}

int getRecordName(gameSystem& game, std::string_view name, std::span<int8_t> data, int len,
                  int st) {
  if (st < 0 || st > std::ssize(data)) return -1;
  return ReadRecordFile(game.mem_path + std::string(name), data.subspan(st), len);
}

int data_idx_save(gameSystem& game, std::span<const int8_t> datap, int id, int /*pos*/, int size) {
  return setRecord(game, id, datap, size);
}

int data_idx_load(gameSystem& game, std::span<int8_t> datap, int id, int size) {
  return getRecord(game, id, datap, size);
}

int data_idx_save_short(gameSystem& game, std::span<const int16_t> datap, int id, int pos,
                        int size) {
  auto& buffer = game.gameLibWork.any_buff;
  data_move_short2byte(buffer, datap, 0, pos, size);
  return setRecord(game, id, buffer, 2 * size);
}

int data_idx_load_short(gameSystem& game, std::span<int16_t> datap, int id, int size) {
  auto& buffer = game.gameLibWork.any_buff;
  const int count = std::min(getRecord(game, id, buffer, size) / 2, static_cast<int>(datap.size()));
  data_move_byte2short(datap, buffer, 0, 0, count);
  return count;
}

// A system save of another length is read as far as it goes, and the game's next write of it sets
// it aside; whatever else stands in its place is set aside at once, and the start is a first one.
int initRecordStore(gameSystem& game) {
  const std::string path = RecordPath(game, record::kSystem);
  if (engine::PathExists(path) && !engine::FileExists(path)) SetAsideDamagedFile(game, path);
  return getRecord(game, record::kSystem, game.gameLibWork.any_buff, kSystemSaveSize) > 0;
}

void _initRecordStore(gameSystem& game) {
  auto& app = game.gameLibWork;
  TakeUntoldRecords(game);
  app.gamIniFlg = app.gamIniFlg2 = app.gamIniFlg3 = initRecordStore(game) == 0;
}

// What a shorter record lacks keeps the value in memory.
void ReadSystemSave(gameSystem& game) {
  SystemSave stored = game.gameLibWork.sys_save;
  if (getRecord(game, record::kSystem, stored, kSystemSaveSize) <= 0) return;
  RepairSystemSave(stored, game.gameLibWork.sys_save);
  game.gameLibWork.sys_save = stored;
}

}  // namespace cathedrion
