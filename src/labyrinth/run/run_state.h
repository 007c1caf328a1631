#pragma once

#include <array>
#include <cstdint>

#include "engine/fwd.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

// Frames that the floor map and the buttons take to slide.
constexpr int kMapSlideInFrames = 30;
constexpr int kButtonSlideInFrames = 20;
constexpr int kMapSlideOutFrames = 20;

// The dialog of the three sheep cards.
struct SheepCardMenuData {
  static constexpr int PHASE_TOP = 0;     // choosing
  static constexpr int PHASE_EFFECT = 1;  // a card is being discarded
  static constexpr int CARD_MAX = 3;
  static constexpr int CARD_KEY_OFFSET = 27;
  static constexpr int64_t CARD_KEY = _KEY_DIR_27 | _KEY_DIR_28 | _KEY_DIR_29;
  static constexpr int BTN_KEY_OFFSET = 26;
  static constexpr int64_t BTN_KEY = _KEY_DIR_26;
  static constexpr int EFE_ID = 739;  // the effect of a discard
  static constexpr int EFE_TIME = 35;

  int32_t selPha = PHASE_TOP;
  int32_t selPos = 0;       // the slot under the cursor
  bool dialogFlag = false;  // the dialog is open
  bool btnActive = false;   // the cursor is on its button
  int32_t sftKeyPrev = 0;   // the soft-key labels to restore
  int32_t efe_count = 0;    // frames left of the discard
};

// The step of the death ticket's dialog.
enum class TicketStep : uint8_t { kAsking, kUsed };

// The labyrinth layer. None of this is saved: the run itself lives in the save arrays.
struct RunState {
  LabyrinthStep dungeonPha = LabyrinthStep::kFloorMapLoad;      // what the labyrinth is doing
  LabyrinthStep dungeonNextPha = LabyrinthStep::kNone;          // what follows a slide or a fade
  LabyrinthStep dungeonPhaBack = LabyrinthStep::kFloorMapLoad;  // where a viewer returns to
  int32_t menuInWait = 0;                // frames before the floor's map slides in
  uint8_t dungeonMenuInActionTime = 0;   // frames left of the map's slide-in
  uint8_t dungeonBtnInActionTime = 0;    // and then of the buttons'
  uint8_t dungeonMenuOutActionTime = 0;  // frames done of the map's slide-out
  uint8_t dungeonBtnOutActionTime = 0;   // and of the buttons'
  int32_t sftKeyPrev = 0;                // the soft-key label to restore when a list closes
  bool isDungeonReStart = false;         // the run is resumed from a save
  bool isKyuukeiAction = false;          // the party is resting

  bool isDTicket = false;  // the key cursor is on the death ticket
  TicketStep ticketPha = TicketStep::kAsking;
  uint8_t dTicketUseWait = 0;  // frames left of the ticket's effect

  bool isBtlZenmetu = false;         // the party was wiped out, or gave up
  bool isBtlZenmetuDeath = false;    // the party fell, and did not give up
  bool isConfigEnd = false;          // the run was abandoned from the settings
  bool isDungeonEndFlg = false;      // the run ends after this event
  bool isDungeonKyouseiEnd = false;  // a scene ended it before its last floor
  bool isKyouseiEnd = false;         // it was resumed after its last square

  bool map_op_del_flg = false;          // a run's objects exist, and must be deleted on leaving
  bool isDungeonEndImageReset = false;  // the field's pictures have been restored
  bool isDungeonObjDelete = false;      // the square's figure has been removed
  int32_t tansakuNameAnime = 0;         // frame of the expedition's name
  std::array<engine::Handle<engine::SceneObject>, 2> tboxOpenEfe{};  // the glow of each open chest
};

// The labyrinth's fields of the game object itself.
struct RunSystemState {
  SheepCardMenuData sheep;
  ListData hihouListData;      // the owned relics: their ids, and their counts or marks
  ScrollData hihouScrollData;  // the cursor and scroll position of their strip
};

}  // namespace cathedrion
