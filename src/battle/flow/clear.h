#pragma once

namespace cathedrion {

// Resets each field to zero, false or empty; an array, all the way down.
template <typename... Fields>
void Clear(Fields&... fields) {
  ((fields = Fields{}), ...);
}

// Resets one entry of each array.
template <typename... Arrays>
void ClearEntry(int index, Arrays&... arrays) {
  Clear(arrays[index]...);
}

}  // namespace cathedrion
