#pragma once

#include <cstdint>

namespace cathedrion {

// The daily roulette. Panels are numbered clockwise from the left; -1 is none.
struct RouletteState {
  int32_t RouletteGetItemNum = 0;  // the panel won
  int32_t RouletteIndex = 0;       // the same, for the slowing down
  int32_t RouletteGetItemPos = 0;  // the same, for the stop
  int32_t RouletteGetItemId = 0;   // its item
  bool GetItemMaxChk = false;      // the prize would pass a cap, and is not paid

  int32_t RouletteNowNo = -1;         // the panel that the motion is at
  int32_t RouletteCount = 0;          // laps run
  bool RouletteCountUp = false;       // the arrow has entered another panel
  int32_t RouletteArrowRot = 0;       // its angle in degrees
  int32_t RouletteArrowRotAdd = 0;    // its speed
  int32_t RouletteArrowIdxKeep = -1;  // the panel that ticked last
  bool RouletteMoveStartFlg = false;  // the arrow turns

  int32_t ActiveWinNo = -1;       // the panel shown as won
  bool RouletteBlinkFlg = false;  // it blinks
  int32_t RouletteblinkTime = 0;  // frames since it changed
  bool ActiveWinFlg = false;      // it is lit
  int32_t ActiveWinCnt = 0;       // how often it has been

  bool PushRouletteButtonFlg = false;  // a spin may start
  bool PlayRoulette = false;           // a spin is being shown
  bool MoveRouletteFlg = false;        // the wheel is moving
  bool RouletteSkipFlg = false;        // the player wants the result at once
  bool tubo_efe_set = false;           // the result waits to be announced
};

}  // namespace cathedrion
