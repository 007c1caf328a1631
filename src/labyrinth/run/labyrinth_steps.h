/*
 * Numbers the steps that dungeonPha passes through, from loading the floor map to leaving, with
 * separate opening and closing steps around several of the services.
 */
#pragma once

#include <cstdint>

namespace cathedrion {

// The step of the labyrinth's state machine (`dungeonPha`).
enum class LabyrinthStep : int32_t {
  // Stands for no step at all; ResetRunWork stores it in dungeonNextPha when the labyrinth is
  // entered.
  kNone = -1,
  kFloorMapLoad = 0,
  kPartyModels = 1,
  kRunStart = 2,
  kSlideIn = 3,
  kSquareChoice = 4,
  kSlideOut = 5,
  kBackToMap = 6,
  kTreasureOpen = 7,
  kTreasurePick = 8,
  kTreasureClose = 9,
  kBattle = 10,
  kEventOpen = 11,
  kEvent = 12,
  kAltarOpen = 13,
  kAltar = 14,
  kShopOpen = 15,
  kShop = 16,
  kShopClose = 17,
  kRestOpen = 18,
  kRest = 19,
  kFormation = 20,
  kRunEnd = 21,
  kResult = 22,
  kLeaving = 23,
  kDeckViewer = 24,
  kBlacksmithOpen = 25,
  kBlacksmith = 26,
  kBlacksmithClose = 27,
  kThemeOpen = 28,
  kTheme = 29,
  kThemeChosen = 30,
  kKarmaOpen = 31,
  kKarma = 32,
  kKarmaChosen = 33,
  kSetUpFade = 34,
  kDeathTicket = 35,
  kRelicViewer = 36,
};

}  // namespace cathedrion
