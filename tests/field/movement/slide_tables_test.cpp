#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/map_tables.h"

namespace cathedrion {
namespace {

// Rows of a slide list; a marker is {-1, mark}.
std::vector<std::array<int, 3>> SlideRows(int vec, int u) {
  constexpr int kPlain = -2, kTake = 0, kEnd = -1;
  const std::array<int, 3> plain{-1, kPlain, 0}, take{-1, kTake, 0}, end{-1, kEnd, 0};
  switch (vec) {
    case 0:
      return {{u, 0, 0}, plain, {0, u, 3}, {0, 2 * u, 3}, take, {0, -u, 1}, {0, -2 * u, 1}, end};
    case 1:
      return {{0, -u, 1}, plain, {u, 0, 0}, {2 * u, 0, 0}, take, {-u, 0, 2}, {-2 * u, 0, 2}, end};
    case 2:
      return {{-u, 0, 2}, plain, {0, u, 3}, {0, 2 * u, 3}, take, {0, -u, 1}, {0, -2 * u, 1}, end};
    case 3:
      return {{0, u, 3}, plain, {u, 0, 0}, {2 * u, 0, 0}, take, {-u, 0, 2}, {-2 * u, 0, 2}, end};
    // A diagonal list starts with one diagonal step of the ordinary length: a fast walker that is
    // blocked tries it first, at all three leading corners. A shift of nothing there would be
    // found free where the walker stands, and every fast diagonal walk would stop dead at a
    // corner.
    case 4: return {{u, -u, 4}, plain, {u, 0, 0}, take, {0, -u, 1}, end};
    case 5: return {{-u, -u, 5}, plain, {-u, 0, 2}, take, {0, -u, 1}, end};
    case 6: return {{-u, u, 6}, plain, {-u, 0, 2}, take, {0, u, 3}, end};
    default: return {{u, u, 7}, plain, {u, 0, 0}, take, {0, u, 3}, end};
  }
}

TEST(SlideTables, EachSpeedShiftsByItsOwnStep) {
  const std::array<std::pair<const std::array<List<GDAT::SlideStep>, 8>*, int>, 3> tables = {
      {{&GDAT::nuru_chk_tbl_base, 6},
       {&GDAT::nuru_chk_tbl_world, 5},
       {&GDAT::nuru_chk_tbl_dash, 10}}};
  for (const auto& [table, u] : tables) {
    for (int vec = 0; vec < 8; ++vec) {
      std::vector<std::array<int, 3>> rows;
      for (const GDAT::SlideStep& row : (*table)[vec]) {
        // A marker's third value is not read.
        rows.push_back({row.x, row.y, row.x == -1 ? 0 : row.facing});
      }
      EXPECT_EQ(rows, SlideRows(vec, u)) << "unit " << u << " facing " << vec;
    }
  }
}

}  // namespace
}  // namespace cathedrion
