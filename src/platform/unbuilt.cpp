/*
 * Fails each record read and write with -1, leaving the buffer untouched, and keeps game time at
 * 0.
 */
#include "platform/files/records.h"
#include "platform/game_time.h"

namespace cathedrion {

int setRecord(gameSystem&, int, std::span<const int8_t>, int) { return -1; }

int getRecord(gameSystem&, int, std::span<int8_t>, int) { return -1; }

int64_t now_get_game_time(gameSystem&) { return 0; }

}  // namespace cathedrion
