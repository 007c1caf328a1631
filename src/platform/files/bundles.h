#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The data bundles: ZIP files of assets, each with a file that holds its MD5 digest.
namespace cathedrion {

struct gameSystem;

// Larger than any bundle that the build packs, as a test checks: a download's reply that goes on
// past it is refused as it comes.
constexpr int64_t kLargestBundleBytes = 16 << 20;

// "data07.bin" and "data07_hs.bin".
std::string BundleFileName(int bundle, std::string_view stem = "data");
std::string DigestFileName(int bundle, std::string_view stem = "data");
// What goes before either for one part of a bundle: "X02".
std::string PartPrefix(int part);

// The folder that holds the bundles: external storage when the player chose it.
const std::string& StorageFolder(const gameSystem& game);
// The path of the bundle that holds asset `fname`; nothing for a built-in resource.
std::optional<std::string> get_data_bundle_name(const gameSystem& game, std::string_view fname);
// The path of the bundle that holds a piece of music.
std::string get_bgm_bundle_name(const gameSystem& game, int bgmNo);

// The size of all bundles in megabytes, rounded up.
int BundleMegabytes();

}  // namespace cathedrion
