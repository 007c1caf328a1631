#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/fwd.h"
#include "labyrinth/floor/squares.h"

namespace cathedrion {

constexpr int kRareMarkerSlots = kBossColumn * kFloorRows;

// Which entries of the first and the second theme's favoured set have had their turn.
using FavouredMarks = std::array<std::array<bool, 10>, 2>;

// The floor's work state, rebuilt when a run starts or resumes.
struct FloorState {
  std::array<int16_t, 140> cardList{};  // the cards that rewards may offer
  int32_t cardListMax = 0;
  std::array<int16_t, 70> sheepCardList{};  // the sheep cards
  int32_t sheepCardListMax = 0;
  std::array<int16_t, 195> hihouList{};  // the relics
  int32_t hihouListMax = 0;
  std::array<int16_t, 100> eventList{};  // the events that squares may hold
  int32_t eventListMax = 0;
  std::array<int16_t, 195> hihouSetValue{};  // copies of each relic owned, or offered on this floor
  std::array<int16_t, 106> eventSetValue{};  // times each event was played, or placed on this floor
  int32_t errorPopIdx = 0;                   // next entry of `GDAT::errorPopHihouID`
  FavouredMarks fastFloorKakurituUpChkC{};   // for cards
  FavouredMarks fastFloorKakurituUpChkH{};   // for relics
  bool isDungeonFastEvent = false;           // the run opens with a story scene
  int16_t dungeonFastEventID = 0;            // that scene

  int32_t selPieceY = 0;           // the cursor, among the reachable squares of the column
  int16_t actionPieceID = 0;       // the `square` being played
  int16_t actionPieceData = 0;     // its content
  int16_t actionPieceDataSub = 0;  // the monster group of a battle that its scene starts
  bool isKaisouChg = false;        // the floor has changed since it was chosen
  std::array<int32_t, 2> takaraTexColKeep{};  // the texture that each chest wears; -1 none

  // What can still be reached, or has been taken.
  std::array<std::array<bool, kFloorRows>, kFloorColumns> isMovablePiece{};
  std::array<std::array<bool, kLinesPerColumn>, kFloorColumns> isMovableLine{};

  std::array<engine::Handle<engine::SceneObject>, kRareMarkerSlots>
      rarePieceEfeObj{};  // glitter of rare squares
  std::array<std::vector<engine::Handle<engine::Transform>>, kRareMarkerSlots>
      rarePieceEfeTrans{};  // the transforms of each glitter: its own and those below it
  std::array<bool, kRareMarkerSlots> isRarePieceEfeLoad{};  // the slot is in use
  std::array<int16_t, kRareMarkerSlots> setRarePieceIdx{};  // its square, 3 * column + row
  int32_t rarePieceEfeMax = 0;                              // slots in use
  bool rarePieceEfeActive = false;                          // the markers are shown
  bool isRareMasuPop = false;                               // the floor has a rare square

  // Reserved for expeditions, which no screen offers.
  std::array<int16_t, 30> tansaku_item_list{};
  std::array<std::array<int16_t, 100>, 3> tansakuGetItem{};
  std::array<std::array<int16_t, 100>, 3> tansakuGetItemRarity{};
  std::array<int16_t, 100> tansakuGetWepSetIdx{};
  std::array<int16_t, 100> tansakuGetAmrSetIdx{};
  std::array<int16_t, 3> tansaku_monster_group{};
  std::array<int16_t, 3> tansaku_monster_group_num_max{};
  std::array<int16_t, 10> tansaku_monster_number{};
  std::array<bool, 3> tansaku_end_chk{};
  std::array<int32_t, 3> tansaku_result{};
  std::array<std::vector<int32_t>, 10> tansaku_monster_dat_tbl{};
  std::array<int16_t, 10> tansaku_emy_lv{};
};

}  // namespace cathedrion
