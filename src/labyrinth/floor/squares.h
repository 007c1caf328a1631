#pragma once

#include <cstdint>

namespace cathedrion {

constexpr int kFloorColumns = 8;
constexpr int kFloorRows = 3;
constexpr int kBossColumn = 7;
constexpr int kLinesPerColumn = kFloorRows * kFloorRows;  // from each row to each row

constexpr int16_t kUnrolledContent = -1;  // of a square, while its floor is being laid out

// The kinds of square.
namespace square {
constexpr int kNone = -1;
constexpr int kBattle = 0;
constexpr int kStrongEnemy = 1;
constexpr int kBoss = 2;
constexpr int kTreasure = 3;
constexpr int kTicketTreasure = 4;        // a battle that a death ticket has won
constexpr int kStrongTicketTreasure = 5;  // likewise a strong enemy
constexpr int kEvent = 6;
constexpr int kShop = 7;
constexpr int kBlacksmith = 8;
constexpr int kRest = 9;
constexpr int kAltar = 10;
constexpr int kBargainShop = 11;
constexpr int kRareTreasure = 12;
constexpr int kTaken = 13;
constexpr int kStoryEvent = 14;  // from here on the content is a story scene
constexpr int kStoryBattle = 15;
constexpr int kStoryTreasure = 16;
constexpr int kStoryShop = 17;
constexpr int kStoryRest = 18;
constexpr int kStoryBoss = 19;
constexpr int kStoryBlacksmith = 20;
constexpr int kStoryAltar = 21;
}  // namespace square

}  // namespace cathedrion
