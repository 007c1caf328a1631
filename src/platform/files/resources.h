#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/base/bytes.h"
#include "platform/files/bundles.h"

namespace cathedrion {

struct gameSystem;

// Whether a data asset of that name is there, in its bundle or built in, and not empty.
bool HasDataAsset(gameSystem& game, std::string_view name);
// Reads up to `data_size` bytes of a data asset into `data` from `sta_idx`. Answers how many, or
// -1.
int file_read(gameSystem& game, std::string_view fname, std::span<int8_t> data, int sta_idx,
              int data_size, int res_mode = 0);
// Reads two numbered scripts, one behind the other, into `scr_data`. Answers their length.
int scr_file_read(gameSystem& game, std::string_view scr_name, int num1, int num2);

// Data assets: a name that a bundle lists is read from there only, any other from the built-in
// resources.
namespace sysFile {

constexpr int kBufferSize = 409'600;

// The asset, until the next call; empty if it is missing or larger than kBufferSize. Unless
// `japan` is set, its English form is tried first. A missing asset is counted and logged as
// `need` says.
engine::ByteView fread_buff(gameSystem& game, std::string_view name, bool japan,
                            engine::Need need = engine::Need::kRequired);
// The asset, of any size.
std::optional<engine::Bytes> fread(gameSystem& game, std::string_view name);
// The asset, or `size` bytes of it, into `buf` from `st`. Answer the bytes copied.
int fread(gameSystem& game, std::string_view name, std::span<uint8_t> buf);
int fread(gameSystem& game, std::string_view name, std::span<uint8_t> buf, int st, int size);
// Writes a file of the data folder; one without an extension gets ".bmp". Answers 0, or -1.
int fwrite(gameSystem& game, std::string_view fname, engine::ByteView buf, int size);

}  // namespace sysFile

// Readers that this platform leaves empty: -1 after an earlier error, else 0.
int res_data_read(gameSystem& game);
int res_data_read_num(gameSystem& game);
int res_data_read_sub(gameSystem& game);
int scr_data_read(gameSystem& game);
int get_bar_data(gameSystem& game);
int java_get_bar_data(gameSystem& game);

}  // namespace cathedrion
