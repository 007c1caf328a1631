#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Values of var::kFunctionResult: how far the function is that a message has called.
namespace game_call {
constexpr int kNone = 0;
constexpr int kFinished = 1;
constexpr int kRequested = 2;
constexpr int kRunning = 3;
}  // namespace game_call

// Values of var::kFunctionRequest: which function that is.
namespace game_function {
constexpr int kBattle = 0;
constexpr int kShop = 1;
constexpr int kBattleToo = 2;
constexpr int kNameEntry = 4;
constexpr int kGreeting = 5;  // none: the window keeps its speaker, and shows a greeting
constexpr int kLastBattle = 7;
constexpr int kMemberChoice = 8;
constexpr int kReview = 9;
constexpr int kBaseOrGacha = 10;
constexpr int kSoundOnly = 11;
constexpr int kSoundOnlyToo = 12;
constexpr int kWarpMenu = 13;
}  // namespace game_function

// Reads the parameters of a call, whose letter is at the reading position, and requests it.
void msg_game_set(gameSystem& game);

// Forgets the wait for a called game.
void initMessageGameWait(gameSystem& game);

// Adds a condition on element `dat` to that wait. "WIN" shows or hides the window instead, and any
// other word gives the last condition its value.
void setParaMessageGameWait(gameSystem& game, std::u16string_view cmd, int dat);

// Ends the wait, if one runs.
void exitMessageGameWait(gameSystem& game);

// Whether a wait hides the window.
bool isHideMessageWindow(gameSystem& game);

// Takes this frame off a time in seconds; true once none is left.
bool isCompletedCountdownTimer(float& tim);

// Turns the queued story notices into banners.
void story_notify_ctrl(gameSystem& game);

}  // namespace cathedrion
