/*
 * Works out which numbered bundle holds an asset or a piece of music, and builds the file's name
 * and path. Assets are looked up in a table whose rows stand for consecutive bundles, while music
 * is split by number. Paths start with the folder that the game's storage mode selects; that
 * folder must carry its own slash, as none is added.
 */
#include "platform/files/bundles.h"

#include <algorithm>

#include "data/bundle_tables.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kMusicInFirstBundle = 5;
constexpr int64_t kMegabyte = 1 << 20;

// An entry matches the exact name, or, with a leading '@', any name containing the rest. "@town"
// matches "town_01" but not "town_01.png", because names with "png" need an exact entry.
bool EntryMatches(std::string_view entry, std::string_view name) {
  const auto contains = [&](std::string_view text) { return name.find(text) != name.npos; };
  return entry == name || (entry.starts_with('@') && !contains("png") && contains(entry.substr(1)));
}

}  // namespace

std::string BundleFileName(int bundle, std::string_view stem) {
  return engine::Format("{0}{1:D2}.bin", stem, bundle);
}

// Stem "data" and bundle 3 give "data03_hs.bin", beside the bundle's own "data03.bin".
std::string DigestFileName(int bundle, std::string_view stem) {
  return engine::Format("{0}{1:D2}_hs.bin", stem, bundle);
}

std::string PartPrefix(int part) { return engine::Format("X{0:D2}", part); }

const std::string& StorageFolder(const gameSystem& game) {
  return game.storage_mode != 0 ? game.sdcard_path : game.mem_path;
}

std::optional<std::string> get_data_bundle_name(const gameSystem& game, std::string_view fname) {
  // Row 0 is bundle `kFirstListedBundle`, so the order of rows matters. The first matching row
  // wins, and a name in no row gives nothing.
  for (int row = 0; row < std::ssize(data_in_bundle_tbl); ++row) {
    const bool listed = std::ranges::any_of(
        data_in_bundle_tbl[row], [&](AssetName entry) { return EntryMatches(entry, fname); });
    if (listed) return StorageFolder(game) + BundleFileName(kFirstListedBundle + row);
  }
  return std::nullopt;
}

std::string get_bgm_bundle_name(const gameSystem& game, int bgmNo) {
  // Numbers up to 4 are in bundle 0, and 5 and above in bundle 1.
  return StorageFolder(game) + BundleFileName(bgmNo < kMusicInFirstBundle ? 0 : 1);
}

int BundleMegabytes() {
  // Rounds up, so 1048577 bytes count as 2 megabytes and 0 stays 0.
  return static_cast<int>((engine::InstalledBundleBytes() + kMegabyte - 1) / kMegabyte);
}

}  // namespace cathedrion
