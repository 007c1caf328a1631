/*
 * Gives the engine its common byte types, conversions between bytes and text, and an MD5 function.
 * The conversions copy nothing, so a view is good only while the memory behind it lives and stays
 * in place.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The same memory seen as unsigned bytes, or as text.
inline ByteView AsBytes(std::span<const int8_t> data) {
  return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

using Md5Digest = std::array<uint8_t, 16>;
Md5Digest Md5(ByteView data);

}  // namespace engine
