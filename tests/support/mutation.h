#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace cathedrion {

// Damages a copy of `original` as a fuzzer would: flipped bits, bytes set to edge values, runs
// removed, repeated or cut off. The same generator gives the same damage.
template <class Sequence>
Sequence Mutate(const Sequence& original, std::mt19937& random) {
  using Element = typename Sequence::value_type;
  static constexpr std::array<int, 8> kEdges{0, 1, 0x7F, 0x80, 0xFF, '%', '\n', ','};
  Sequence text = original;
  const int changes = 1 + static_cast<int>(random() % 6);
  for (int change = 0; change < changes; ++change) {
    const size_t size = text.size();
    const size_t at = size ? random() % size : 0;
    const size_t length = 1 + random() % 16;
    switch (random() % 6) {
      case 0:
        if (size) text[at] = static_cast<Element>(text[at] ^ (1u << (random() % 8)));
        break;
      case 1:
        if (size) text[at] = static_cast<Element>(kEdges[random() % kEdges.size()]);
        break;
      case 2: text.erase(text.begin() + at, text.begin() + std::min(size, at + length)); break;
      case 3: {
        const Sequence run(text.begin() + at, text.begin() + std::min(size, at + length));
        text.insert(text.begin() + random() % (size + 1), run.begin(), run.end());
        break;
      }
      case 4: text.resize(at); break;
      default: text.insert(text.begin() + at, static_cast<Element>(random() % 256)); break;
    }
  }
  return text;
}

// Iterations for a fuzz test: its own few, or the number in CATHEDRION_FUZZ_ROUNDS.
inline int FuzzRounds(int fallback) {
  const char* set = std::getenv("CATHEDRION_FUZZ_ROUNDS");
  return set ? std::max(1, std::atoi(set)) : fallback;
}

}  // namespace cathedrion
