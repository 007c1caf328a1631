#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace cathedrion {

// The bytes that this process has read so far, from files, pipes and sockets alike: how far a
// reader went, whatever it allocated.
inline int64_t BytesReadSoFar() {
  std::ifstream counters("/proc/self/io");
  std::string name;
  int64_t value = 0;
  while (counters >> name >> value) {
    if (name == "rchar:") return value;
  }
  return -1;
}

}  // namespace cathedrion
