#pragma once

#include "data/table_types.h"

namespace cathedrion {

// The bundles before this one hold the music.
inline constexpr int kFirstListedBundle = 2;

// The assets in each bundle from kFirstListedBundle on. An entry "@text" stands for every name that
// contains the text, pictures of maps excepted.
extern const std::array<List<AssetName>, 44> data_in_bundle_tbl;

}  // namespace cathedrion
