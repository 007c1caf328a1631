#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/fwd.h"
#include "platform/input/key_ids.h"

namespace cathedrion {

// What an event is doing (`dEventType`).
namespace event_step {
constexpr int kMessage = 0;
constexpr int kBattle = 1;
constexpr int kTreasure = 2;
constexpr int kShop = 4;
constexpr int kRest = 5;
constexpr int kAltar = 6;
constexpr int kBlacksmith = 7;
constexpr int kChoice = 8;
constexpr int kEnd = 9;
constexpr int kCardRemoval = 10;
constexpr int kRelicRemoval = 11;
}  // namespace event_step

constexpr int kEventPortraits = 3;  // left, centre, right
constexpr int kEventPageLines = 3;
constexpr int kEventPageRuns = 9;
constexpr int kEventChoiceLimit = 3;
constexpr int kEventConditionLimit = 5;
constexpr int kEventBackdropFrames = 10;

// Who is shown at a portrait position.
struct EventFace {
  int16_t character = 0;  // -1 nobody
  int16_t face = 0;
  int16_t mouth = 0;
  int16_t blush = 0;
};

// Where that portrait is, and what it keeps doing.
struct EventPortrait {
  int32_t x = 0;           // of its centre
  int32_t y = 0;           // of its foot
  int32_t alpha = 0;       // percent
  int32_t hop_height = 0;  // in 1/4096 pixel
  int32_t endless_hop_wait = 0;
  int32_t endless_hop_kind = 0;
  bool hops_endlessly = false;
  int32_t shake_offset = 0;
  bool shakes_endlessly = false;
  bool mirrored = false;
  bool in_the_air = false;
};

// How a motion travels.
enum class Travel { kBySpeed, kEven, kEasedOut };

// One group of a MOVE tag.
struct PortraitMotion {
  static constexpr int kUnchanged = -1;

  int32_t start_x = 0;
  int32_t start_y = 0;
  int32_t start_alpha = 0;
  int32_t target_x = 0;  // 0 stays where it is
  int32_t target_y = 0;
  int32_t time = 1;  // frames, or tens of pixels a frame
  Travel travel = Travel::kBySpeed;
  int32_t target_alpha = 100;
  int32_t fade_frames = 1;
  int32_t hop_wait = 0;  // frames between the steps of a hop
  int32_t hop_kind = 0;  // row of `bup_pyon_spd_tbl`
  int32_t hops = 0;
  int32_t endless_hop = kUnchanged;
  int32_t shake_frames = 0;
  int32_t endless_shake = kUnchanged;
  int32_t mirror = kUnchanged;
  int32_t wait = 0;  // frames before it runs
  int32_t position = 0;
  int32_t sound = kUnchanged;
};

// How a run of text is shown.
struct EventTextStyle {
  int32_t colour = 0;
  int32_t line = 0;
  int32_t icon = 0;  // kind of the gain that a run in the gain colour names
};

// A card or a relic that waits for the end of the page.
struct EventGain {
  int32_t id = 0;
  int32_t wait = 0;
};

// The running event of a labyrinth.
struct LabyrinthEventState {
  int16_t dEventType = event_step::kMessage;
  int16_t dEventTblIdx = 0;        // the line to read next
  int16_t dEventTblChk = 0;        // the line at which the last page stopped
  int16_t dEventJmp = -1;          // the label being searched for
  int16_t dEventSelect = -1;       // the choice whose answer is being searched for
  bool isDEventMode = false;       // the open screen or battle returns to the event
  bool isBtlEndBack = false;       // the scene after its battle has been started
  bool isMsgEnd = false;           // the event ends with this page
  bool isMsgKeep = false;          // the next page is added to this one
  bool isDEventSkipDraw = false;   // skipping may be offered
  bool isDEventSkipOn = false;     // the player is skipping
  bool isKyouseiMasuDraw = false;  // the script has slid the floor map in
  bool isDEventTakaraB = false;    // its chest offers the square's second reward
  bool isHousyuuDouble = false;    // it gives two chests
  bool isTakaraHihouMode = false;  // it has shown a chest in place of its figure
  int64_t joyCntPadEve = 0;        // frames until a held key advances again

  std::array<std::u16string, kEventPageRuns> dEventMsg{};  // the page, a run for each colour
  std::array<EventTextStyle, kEventPageRuns> dEventMsgData{};
  uint8_t dEventMsgMax = 0;              // runs used
  uint8_t dEventMsgLine = 0;             // display lines closed
  int32_t dEventMsgPutCnt = 0;           // how much is revealed, 20 to a character
  bool isDEventMsgPutMax = false;        // all of it is
  bool dEventStrCenterFlg = false;       // the lines are centred
  int16_t dEventNameIdx = -1;            // the speaker
  int16_t dEventNameDrawPos = 0;         // the position of the name plate
  uint8_t dEventKaiwaWindowDrawCnt = 0;  // frames that the window outstays its text

  std::array<std::u16string, kEventChoiceLimit> dEventSelectStr{};  // labels of the choices
  uint8_t dEventSelectMax = 0;                                      // how many there are
  int16_t dEventSelectIdx = 0;                                      // the one under the cursor
  int16_t dEventSelectAlpha = 0;                                    // their fade-in, percent
  bool dEventSelectSeReqFlg = false;                                // a page was left in this frame

  std::array<std::u16string, kEventConditionLimit> dEventIfCmd{};  // words of the last IF tag
  std::array<std::array<int32_t, 3>, kEventConditionLimit> dEventIfData{};  // and their numbers
  uint8_t dEventIfDataMax = 0;

  std::array<EventGain, 5> dEventGetItem{};
  int32_t dEventGetItemIdx = 0;  // entries in use
  std::u16string deveDelMsg;     // the verb of the removal list; empty for the usual one

  int16_t backDownTime = 0;          // frames of the backdrop's fade
  bool isDEventNonBackMesh = false;  // there is no backdrop
  int32_t eventShakeX = 0;           // offset of the shaking screen
  int32_t eventShakeY = 0;
  bool isEventEfeShake = false;  // the stage shakes with it
  engine::Vec3 btlMapPosKeep{};  // where the stage stood before
  int32_t rirekiDrawWait = 0;    // above 0 while the log's button is hidden

  std::array<EventFace, kEventPortraits> dEventBupIdx{};
  std::array<EventPortrait, kEventPortraits> dEventBupData{};
  std::array<int16_t, kEventPortraits> dEventBupRgb{};    // brightness, percent
  std::array<int16_t, kEventPortraits> dMoveTime{};       // frame of the travel, from 1
  std::array<int16_t, kEventPortraits> dMoveAlphaTime{};  // frame of the fade, from 1
  std::array<int16_t, kEventPortraits> dMovePyonCnt{};    // hops done
  std::array<int32_t, kEventPortraits> dMovePyonY{};      // speed of the hop
  std::array<int16_t, kEventPortraits> dMovePyonWait{};   // frames waited between its steps
  std::array<int16_t, kEventPortraits> dMovePuruCnt{};    // frames shaken
  std::array<PortraitMotion, 20> dEventMoveData{};        // the pending motions, in order
  int32_t dMoveDataMax = 0;                               // how many there are
  bool isDMoveDataMinus = false;  // the last number of a MOVE tag had a minus sign
  bool isDMoveDataNext = false;   // it closed its group
};

// The list from which an event has the player give up cards or relics.
struct DEventCardDeleteMenuData {
  static constexpr int MODE_CARD = 0;
  static constexpr int MODE_HIHOU = 1;
  static constexpr int GROUP_WAIT = 0;
  static constexpr int GROUP_LIST = 1;
  static constexpr int GROUP_DIALOG = 2;
  static constexpr int64_t DIALOG_KEY = _KEY_DIR_20 | _KEY_DIR_21;
  static constexpr int DIALOG_KEY_OFFSET = 20;
  static constexpr int64_t KEY_CANCEL = 0;

  int32_t mode = MODE_CARD;
  int32_t selGrp = GROUP_WAIT;
  int32_t count = 0;  // entries marked
  int32_t num = 0;    // entries to mark
};

// The events' fields of the game object itself.
struct LabyrinthEventSystemState {
  DEventCardDeleteMenuData dev_del;
};

}  // namespace cathedrion
