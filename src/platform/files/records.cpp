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

std::optional<engine::Bytes> ReadWithRetries(const std::string& path) {
  for (int attempt = 0; attempt < kRecordAttempts; ++attempt) {
    if (auto bytes = engine::ReadFile(path)) return bytes;
  }
  return std::nullopt;
}

int ReadRecordFile(const std::string& path, std::span<int8_t> data, int len) {
  const auto bytes = ReadWithRetries(path);
  if (!bytes) return -1;
  const size_t count =
      std::min({bytes->size(), data.size(), static_cast<size_t>(std::max(len, 0))});
  std::copy_n(bytes->begin(), count, data.begin());
  return static_cast<int>(count);
}

// Writes `data` over the start of `contents`, and that as the file.
int WriteOver(const std::string& path, engine::Bytes contents, engine::ByteView data, int len) {
  if (len < 0 || len > std::ssize(data)) return -1;
  contents.resize(std::max(contents.size(), static_cast<size_t>(len)));
  std::copy_n(data.begin(), len, contents.begin());
  for (int attempt = 0; attempt < kRecordAttempts; ++attempt) {
    if (engine::WriteFile(path, contents)) return len;
  }
  // The file that was there is left as it was.
  engine::LogError(path + " is not written: " + engine::LastFileError());
  return -1;
}

// A record always has the same length, so one that is shorter has been cut.
int WriteRecordFile(const std::string& path, engine::ByteView data, int len) {
  const auto old = ReadWithRetries(path);
  const bool damaged = old ? std::ssize(*old) < len : engine::FileExists(path);
  if (damaged && !SetAsideDamagedFile(path)) return -1;
  return WriteOver(path, old.value_or(engine::Bytes{}), data, len);
}

}  // namespace

std::string RecordPath(const gameSystem& game, int num) {
  return game.mem_path + "savedata" + std::to_string(num);
}

bool SetAsideDamagedFile(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2; engine::FileExists(aside); ++copy)
    aside = path + ".damaged" + std::to_string(copy);
  const bool moved = engine::RenameFile(path, aside);
  engine::LogWarning(path + (moved
                                 ? " is damaged, and is kept as " + aside
                                 : " is damaged, and cannot be moved: " + engine::LastFileError()));
  return moved;
}

int setRecord(gameSystem& game, int num, std::span<const int8_t> data, int len) {
  return setRecordB(game, num, engine::AsBytes(data), len);
}

int setRecordB(gameSystem& game, int num, std::span<const uint8_t> data, int len) {
  return WriteRecordFile(RecordPath(game, num), data, len);
}

int setRecordName(gameSystem& game, std::string_view name, std::span<const int8_t> data, int len) {
  return WriteRecordFile(game.mem_path + std::string(name), engine::AsBytes(data), len);
}

int setRecord_fname(const std::string& fname, std::span<const uint8_t> data, int len, bool delflg) {
  const auto old = delflg ? std::nullopt : engine::ReadFile(fname);
  return WriteOver(fname, old.value_or(engine::Bytes{}), data, len);
}

int getRecord(gameSystem& game, int num, std::span<int8_t> data, int len) {
  return ReadRecordFile(RecordPath(game, num), data, len);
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

int initRecordStore(gameSystem& game) {
  if (getRecord(game, record::kSystem, game.gameLibWork.any_buff, kSystemSaveSize) ==
      kSystemSaveSize)
    return 1;
  const std::string path = RecordPath(game, record::kSystem);
  if (engine::FileExists(path)) SetAsideDamagedFile(path);
  return 0;
}

void _initRecordStore(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gamIniFlg = app.gamIniFlg2 = app.gamIniFlg3 = initRecordStore(game) == 0;
}

void ReadSystemSave(gameSystem& game) {
  SystemSave stored{};
  if (getRecord(game, record::kSystem, stored, kSystemSaveSize) != kSystemSaveSize) return;
  RepairSystemSave(stored, game.gameLibWork.sys_save);
  game.gameLibWork.sys_save = stored;
}

}  // namespace cathedrion
