#pragma once

namespace cathedrion {

struct gameSystem;

// Values of sys::kMessageSpeed.
namespace message_speed {
constexpr int kSlow = 0;
constexpr int kNormal = 1;
constexpr int kAtOnce = 2;
}  // namespace message_speed

// Resets messages, markup guards, name plates and skipping for a newly loaded script.
void ResetMessagesForMap(gameSystem& game);

// Clears the page before a message opens, and when it is turned.
void scr_msg_clr(gameSystem& game);

// Lets the commands of the next page act.
void ClearPageGuards(gameSystem& game);

// Forgets how the last choice was laid out and answered.
void ClearChoice(gameSystem& game);

// Notes that the message has been read to its end, at the reading position.
void EndReading(gameSystem& game);

// Sets the speed of the reveal from the option.
void txt_spd_chg(gameSystem& game);

}  // namespace cathedrion
