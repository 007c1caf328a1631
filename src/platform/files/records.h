#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Numbered files that hold an array's bytes and nothing else. A write replaces the file whole or
// not at all, and never destroys a damaged one; a write that fails is kept for the player to be
// told.
namespace cathedrion {

struct gameSystem;
struct UntoldRecord;

namespace record {
constexpr int kSystem = 0;
constexpr int kAutoSave = 5;
constexpr int kPremium = 6;
constexpr int kRoulette = 8;
}  // namespace record

// The file of record `num`.
std::string RecordPath(const gameSystem& game, int num);
// Whether `path` is a regular file of exactly `len` bytes.
bool IsWholeRecord(const std::string& path, int len);
// Renames a damaged file so that nothing overwrites it, and logs that. A marker file beside it says
// that the player has still to be told. Answers the marker, or nothing if the file is still there.
std::optional<std::string> SetAsideFile(const std::string& path);
// The same, and keeps the path for the player to be told.
bool SetAsideDamagedFile(gameSystem& game, const std::string& path);
// Takes up, for the player to be told, every file of the data folder that was set aside and whose
// marker is still there; a marker whose file is missing is removed.
void TakeUntoldRecords(gameSystem& game);
// Removes the marker of a record whose banner the player has seen.
void MarkRecordTold(const UntoldRecord& record);

// Writes the first `len` bytes of `data`. Answers `len`, or -1.
int setRecord(gameSystem& game, int num, std::span<const int8_t> data, int len);
int setRecordB(gameSystem& game, int num, std::span<const uint8_t> data, int len);
// The same to a named file of the data folder.
int setRecordName(gameSystem& game, std::string_view name, std::span<const int8_t> data, int len);
// The same to any path. Nothing of a longer file is ever kept, so `delflg` changes nothing.
int setRecord_fname(const std::string& fname, std::span<const uint8_t> data, int len, bool delflg);

// Reads up to `len` bytes. Answers how many, or -1 with `data` untouched.
int getRecord(gameSystem& game, int num, std::span<int8_t> data, int len);
// Reads record `num` whole into `data`, if it is a file of exactly `len` bytes. False otherwise.
bool ReadWholeRecord(gameSystem& game, int num, std::span<int8_t> data, int len);
// The same from a named file of the data folder, into `data` from element `st`.
int getRecordName(gameSystem& game, std::string_view name, std::span<int8_t> data, int len, int st);

// `setRecord` and `getRecord` with the array first. `pos` is not used.
int data_idx_save(gameSystem& game, std::span<const int8_t> datap, int id, int pos, int size);
int data_idx_load(gameSystem& game, std::span<int8_t> datap, int id, int size);
// Writes `size` elements from `pos`, low byte first. Answers the bytes written, or -1.
int data_idx_save_short(gameSystem& game, std::span<const int16_t> datap, int id, int pos,
                        int size);
// Reads up to `size` bytes of such a record. Answers the elements stored.
int data_idx_load_short(gameSystem& game, std::span<int16_t> datap, int id, int size);

// Whether there is a system save of at least one byte. Whatever is not a file in its place is set
// aside.
int initRecordStore(gameSystem& game);
// Sets the new-install flags by that.
void _initRecordStore(gameSystem& game);
// Reads the system save, as far as it goes, over the defaults in `sys_save`, which stay where a
// value is out of range or the record ends.
void ReadSystemSave(gameSystem& game);

}  // namespace cathedrion
