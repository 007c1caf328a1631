#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

struct LabyrinthEventState {
  std::array<int16_t, 3> dMoveAlphaTime{};
  std::array<int16_t, 3> dMoveTime{};
  std::array<int16_t, 3> dMovePyonCnt{};
  std::array<int32_t, 3> dMovePyonY{};
  std::array<int16_t, 3> dMovePyonWait{};
  std::array<int16_t, 3> dMovePuruCnt{};
  std::array<int16_t, 3> dEventBupRgb{};
  std::array<std::array<int16_t, 4>, 3> dEventBupIdx{};
  std::array<std::array<int32_t, 11>, 3> dEventBupData{};
  std::array<std::array<int32_t, 19>, 20> dEventMoveData{};
  std::array<std::u16string, 9> dEventMsg{};
  std::array<std::u16string, 5> dEventIfCmd{};
  std::array<std::array<int32_t, 3>, 9> dEventMsgData{};
  std::array<std::array<int32_t, 3>, 5> dEventIfData{};
  std::array<std::array<int32_t, 2>, 5> dEventGetItem{};
  std::array<std::u16string, 3> dEventSelectStr{};
  int32_t eventShakeX = 0;  // offset of the shaking screen
  int32_t eventShakeY = 0;
  bool isDEventMode = false;    // an event is running, or has started the battle
  bool isDEventSkipOn = false;  // the player is skipping it
  int32_t dEventTblIdx = 0;     // its current line
  int32_t dEventType = 0;       // what that line waits for
  bool isBtlEndBack = false;    // the scene after its battle has been started
};

}  // namespace cathedrion
