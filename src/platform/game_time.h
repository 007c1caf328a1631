#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Play time and the trusted date, in milliseconds.
namespace cathedrion {

struct gameSystem;

constexpr int64_t kMaxPlayTime = 3'599'999'000;  // 999:59:59

// The play time at the last save, and now.
int64_t get_game_time(gameSystem& game);
int64_t now_get_game_time(gameSystem& game);
// The program's running time, in steps of a whole second: the clock of `startGameTime`.
int64_t PlayClock();
// The device's up-time.
int64_t GetSystemColckTime();

// Notes the time of a suspension, unless an earlier one is still unaccounted for.
void suspendTimeSave(gameSystem& game);
// Sets the trusted time from the date service, or else from the suspension and the up-time since.
void keepUtcTimeReset(gameSystem& game);
// Asks the date service, for a few seconds at most. Answers the time since 1970 in UTC.
std::optional<int64_t> AskDateService(gameSystem& game);
// The same from a reply, which begins "YYYY/MM/DD hh:mm" in Japan time.
std::optional<int64_t> ParseDateReply(std::string_view reply);

enum class Reachability { kNone, kCarrier, kLocalNetwork };

// How the network is reached.
Reachability NetworkChecker();
// Whether there is a network: asked anew with `mode` 0, else as answered last.
bool network_act_chk(gameSystem& game, int mode);

}  // namespace cathedrion
