/*
 * Finds data assets by name, in a bundle or among the built-in resources, and copies their bytes
 * out for callers. Every read goes through LoadDataAsset. The fread family takes a fresh copy of
 * any size, while fread_buff, and file_read on top of it, go through the one shared file_buff.
 * Failures to open a bundle, fit the buffer or write a file leave their text in file_err_msg.
 */
#include "platform/files/resources.h"

#include <algorithm>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/system/files.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The name is cut at its first dot, so "a.b.c" is looked up as "a". Once a bundle claims the name
// there is no way back to the built-in resources: if the bundle does not open, the answer is
// nothing, whatever `need` says.
std::optional<engine::Bytes> LoadDataAsset(gameSystem& game, std::string_view name,
                                           engine::Need need) {
  game.res_unload_req_flg = true;
  const std::string_view base_name = name.substr(0, name.find('.'));
  const auto path = get_data_bundle_name(game, base_name);
  if (!path) return engine::LoadBytes(base_name, need);
  if (const auto bundle = engine::Bundle::Open(*path)) return bundle->LoadBytes(base_name, need);
  game.file_err_msg = "cannot open " + *path;
  return std::nullopt;
}

// An oversized asset leaves the buffer empty, so callers see it exactly as a missing one.
void FillFileBuffer(gameSystem& game, std::string_view name, engine::Need need) {
  game.file_buff = LoadDataAsset(game, name, need).value_or(engine::Bytes{});
  if (game.file_buff.size() <= sysFile::kBufferSize) return;
  game.file_err_msg = std::string(name) + " is larger than the read buffer";
  game.file_buff.clear();
}

template <typename Byte>
int CopyAsset(engine::ByteView asset, std::span<Byte> target, int start, int most) {
  // With 100 elements, `start` 90 and `most` 50, room is 10, and an asset of 30 bytes is cut to
  // 10. A start past the end makes room negative and copies nothing.
  const int room = std::min(most, static_cast<int>(target.size()) - start);
  if (start < 0 || room <= 0) return 0;
  const int count = std::min(room, static_cast<int>(asset.size()));
  std::copy_n(asset.begin(), count, target.begin() + start);
  return count;
}

int EarlierError(const gameSystem& game) {
  return game.gameLibWork.errNum != 0 || game.shared_data.err_code != 0 ? -1 : 0;
}

}  // namespace

// Loads a copy of its own, so a view from fread_buff stays valid.
bool HasDataAsset(gameSystem& game, std::string_view name) {
  const auto asset = LoadDataAsset(game, name, engine::Need::kOptional);
  return asset && !asset->empty();
}

int file_read(gameSystem& game, std::string_view fname, std::span<int8_t> data, int sta_idx,
              int data_size, int /*res_mode*/) {
  const engine::ByteView asset = sysFile::fread_buff(game, fname, game.japan);
  // -1 means no asset; 0 means that `data` had no room at `sta_idx`.
  return asset.empty() ? -1 : CopyAsset(asset, data, sta_idx, data_size);
}

int scr_file_read(gameSystem& game, std::string_view scr_name, int num1, int num2) {
  auto& scripts = game.gameLibWork.scr_data;
  int length = 0;
  for (const int number : {num1, num2}) {
    const std::string name = engine::Format("{0}_{1:D3}", scr_name, number);
    // A missing script counts as 0, so the second then starts where the first would have. The
    // whole size may be passed as the limit because CopyAsset trims it to the room behind
    // `length`.
    length += std::max(file_read(game, name, scripts, length, static_cast<int>(scripts.size())), 0);
  }
  return length;
}

namespace sysFile {

engine::ByteView fread_buff(gameSystem& game, std::string_view name, bool japan,
                            engine::Need need) {
  game.file_buff.clear();
  if (!japan && name.find("set1") != name.npos)
    FillFileBuffer(game, "e" + std::string(name), engine::Need::kOptional);
  // Also reached when the English form was too large, since that too leaves the buffer empty.
  if (game.file_buff.empty()) FillFileBuffer(game, name, need);
  return game.file_buff;
}

std::optional<engine::Bytes> fread(gameSystem& game, std::string_view name) {
  return LoadDataAsset(game, name, engine::Need::kRequired);
}

int fread(gameSystem& game, std::string_view name, std::span<uint8_t> buf) {
  return fread(game, name, buf, 0, static_cast<int>(buf.size()));
}

int fread(gameSystem& game, std::string_view name, std::span<uint8_t> buf, int st, int size) {
  const auto asset = fread(game, name);
  return asset ? CopyAsset(*asset, buf, st, size) : 0;
}

int fwrite(gameSystem& game, std::string_view fname, engine::ByteView buf, int size) {
  const std::string path =
      game.mem_path + std::string(fname) + (fname.find('.') == fname.npos ? ".bmp" : "");
  // Checked before `first`, which must not be asked for more than the view holds.
  if (size < 0 || static_cast<size_t>(size) > buf.size()) {
    game.file_err_msg = engine::Format("{0}: {1} bytes asked of {2}", path, size, buf.size());
    return -1;
  }
  if (engine::WriteFile(path, buf.first(size))) return 0;
  game.file_err_msg = engine::LastFileError();
  return -1;
}

}  // namespace sysFile

int res_data_read(gameSystem& game) { return EarlierError(game); }
int res_data_read_num(gameSystem& game) { return EarlierError(game); }
int res_data_read_sub(gameSystem& game) { return EarlierError(game); }
// Unlike its neighbours it answers 0 when errNum is set; only err_code on its own gives -1.
int scr_data_read(gameSystem& game) {
  return game.gameLibWork.errNum != 0 ? 0 : EarlierError(game);
}
int get_bar_data(gameSystem& game) { return EarlierError(game); }
int java_get_bar_data(gameSystem& game) { return EarlierError(game); }

}  // namespace cathedrion
