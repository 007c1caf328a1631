/*
 * Loads the monster data file into the shared `any_buff` and joins one of its records to the
 * monster table's row. The span from ReadMonsterFile points into that buffer, so
 * AssembleMonsterRecord must use it before another read.
 */
#include "battle/flow/battlers/monster_file.h"

#include <ranges>
#include <span>

#include "battle/flow/battlers/monster_record.h"
#include "data/monster_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/files/resources.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr std::string_view kMonsterFileName = "set1_023";
constexpr int kMonsterFileHeaderSize = 4;
constexpr int kColumnCountOffset = 2;
constexpr int kColumnSize = 4;

uint32_t LittleEndian(std::span<const int8_t> bytes) {
  uint32_t value = 0;
  // Bytes go in from the last to the first, so 0x2C 0x01 gives 300; the unsigned cast keeps a byte
  // such as 0xFF from spreading its sign over the higher ones.
  for (int8_t byte : bytes | std::views::reverse) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

}  // namespace

std::span<const int8_t> ReadMonsterFile(gameSystem& game) {
  auto& buffer = game.gameLibWork.any_buff;
  const int size = file_read(game, kMonsterFileName, buffer, 0, kFileBufferSize, 0);
  if (size >= kMonsterFileHeaderSize && size <= kFileBufferSize)
    return std::span(buffer).first(size);
  engine::LogError(
      engine::Format("*** monster file {0} is unusable: size {1}", kMonsterFileName, size));
  return {};
}

MonsterRecord AssembleMonsterRecord(int monster, std::span<const int8_t> file) {
  const GDAT::MonsterRow& row = GDAT::monster_dat_tbl2[monster];
  MonsterRecord record{row.picture, row.size, row.scale, row.level, row.element, row.race};
  if (file.size() < kMonsterFileHeaderSize) return record;

  const size_t columns = LittleEndian(file.subspan(kColumnCountOffset, 2));
  const size_t start = kMonsterFileHeaderSize + monster * columns * kColumnSize;
  // A record may fill at most 21 - 6 = 15 columns and must end inside the file. With 15 columns,
  // monster 2 starts at 4 + 2 * 15 * 4 = 124.
  if (columns > kMonsterColumns - monster_column::kHp ||
      start + columns * kColumnSize > file.size()) {
    engine::LogError(
        engine::Format("*** monster file has no record {0} of {1} columns", monster, columns));
    return record;
  }
  for (size_t column = 0; column < columns; ++column) {
    // A stored 0xFFFFFFFF becomes -1 here, as the record holds signed values.
    record[monster_column::kHp + column] =
        LittleEndian(file.subspan(start + column * kColumnSize, kColumnSize));
  }
  return record;
}

}  // namespace cathedrion
