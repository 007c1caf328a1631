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
// Sets the trusted time from the date service, waiting for it, or, failing that, from the
// suspension and the up-time since.
void keepUtcTimeReset(gameSystem& game);
// Asks the date service and waits for its answer, at most its time limit: the trusted time, or
// nothing on any failure.
std::optional<int64_t> RequestServiceDate(gameSystem& game);
// The same from a reply, which begins "YYYY/MM/DD hh:mm" in Japan time.
std::optional<int64_t> ParseDateReply(std::string_view reply);

enum class Reachability { kNone, kCarrier, kLocalNetwork };

// How the network is reached.
Reachability NetworkChecker();
// Whether there is a network: asked anew with `mode` 0, else as answered last.
bool network_act_chk(gameSystem& game, int mode);

}  // namespace cathedrion
