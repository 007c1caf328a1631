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
// Sets the trusted time from the suspension and the up-time since, and asks the date service, whose
// answer replaces it when it comes.
void keepUtcTimeReset(gameSystem& game);
// Sends the date request for `purpose` (`date_request_for`), or adds that to the one under way.
// The answer is handed on by StepDateRequest; a request that has nowhere to go fails at once.
void StartDateRequest(gameSystem& game, int8_t purpose);
// Moves the date request on without waiting for the network, and hands on its answer, or its
// failure, once it has finished. Runs every frame.
void StepDateRequest(gameSystem& game);
// Asks the date service and waits for its answer: the trusted time, or nothing on any failure.
std::optional<int64_t> RequestServiceDate(gameSystem& game);
// The same from a reply, which begins "YYYY/MM/DD hh:mm" in Japan time.
std::optional<int64_t> ParseDateReply(std::string_view reply);

enum class Reachability { kNone, kCarrier, kLocalNetwork };

// How the network is reached.
Reachability NetworkChecker();
// Whether there is a network: asked anew with `mode` 0, else as answered last.
bool network_act_chk(gameSystem& game, int mode);

}  // namespace cathedrion
