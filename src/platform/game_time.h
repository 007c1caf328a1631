#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Play time and the trusted date, in milliseconds.
namespace cathedrion {

struct gameSystem;
struct DateQuestion;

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
// Begins to set the trusted time anew after a resume, by asking the date service.
void keepUtcTimeReset(gameSystem& game);
// Moves that on without waiting for the network; true once the trusted time is set: from the
// answer, or, failing that, from the suspension and the up-time since. True too when nothing is
// under way.
bool StepUtcTimeReset(gameSystem& game);
// Asks the date service, forgetting what `question` asked before.
void AskServiceDate(gameSystem& game, DateQuestion& question);
// Moves `question` on without waiting for the network. Once it has been answered, has failed or
// has run out of time, closes it and answers true, with the trusted time in `answer`, or nothing.
bool TakeServiceDate(DateQuestion& question, std::optional<int64_t>& answer);
// The same from a reply, which begins "YYYY/MM/DD hh:mm" in Japan time.
std::optional<int64_t> ParseDateReply(std::string_view reply);

enum class Reachability { kNone, kCarrier, kLocalNetwork };

// How the network is reached.
Reachability NetworkChecker();
// Whether there is a network: asked anew with `mode` 0, else as answered last.
bool network_act_chk(gameSystem& game, int mode);

}  // namespace cathedrion
