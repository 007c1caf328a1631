#pragma once

#include <array>
#include <cstdint>

#include "labyrinth/run/labyrinth_steps.h"

namespace cathedrion {

struct RunState {
  std::array<bool, 21> isRarePieceEfeLoad{};
  std::array<std::array<bool, 3>, 8> isMovablePiece{};
  std::array<std::array<bool, 9>, 8> isMovableLine{};
  LabyrinthStep dungeonPha = LabyrinthStep::kFloorMapLoad;  // what the labyrinth is doing
  bool isBtlZenmetu = false;                                // the party was wiped out
  bool isDungeonKyouseiEnd = false;                         // the run was forced to end
  bool map_op_del_flg = false;          // a run's objects exist, and must be deleted on leaving
  bool isDungeonEndImageReset = false;  // the field's pictures have been restored
  bool isKyuukeiAction = false;         // the party is resting
  int32_t tansakuNameAnime = 0;         // frame of the expedition's name
  int16_t actionPieceID = 0;            // the `square` being played
};

}  // namespace cathedrion
