#pragma once

#include <array>
#include <cstdint>

#include "engine/fwd.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

// The dialog of the three sheep cards.
struct SheepCardMenuData {
  static constexpr int CARD_MAX = 3;
  static constexpr int CARD_KEY_OFFSET = 27;
  static constexpr int64_t CARD_KEY = _KEY_DIR_27 | _KEY_DIR_28 | _KEY_DIR_29;

  int32_t selPos = 0;  // the slot under the cursor
};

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
  bool isDungeonEndFlg = false;         // the run is at its end
  bool isBtlZenmetuDeath = false;       // the party fell, and did not give up
  bool isDungeonObjDelete = false;      // the square's figure has been removed
  int32_t menuInWait = 0;               // frames before the floor's map slides in
  std::array<engine::Handle<engine::SceneObject>, 2> tboxOpenEfe{};  // the glow of each open chest
  int32_t sftKeyPrev = 0;  // the soft-key label to restore when a list closes
};

// The labyrinth's fields of the game object itself.
struct RunSystemState {
  SheepCardMenuData sheepCardMenuData;
  ScrollData hihouScrollData;  // the cursor and scroll position of their strip
  ListData hihouListData;  // the owned relics: their ids, and their counts or marks
};

}  // namespace cathedrion
