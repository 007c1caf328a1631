#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// The steps of a banner (`notify_pha`).
namespace banner_step {
inline constexpr int kIdle = 0;
inline constexpr int kTakeNext = 1;
inline constexpr int kSlideIn = 2;
inline constexpr int kShow = 3;
inline constexpr int kSlideOut = 4;
}  // namespace banner_step

// Empties the queue of banners.
void notify_ctrl_init(gameSystem& game);
// Queues a banner; with `lok` it stays until a touch. When ten banners already wait, the new one
// takes the place of the oldest.
void notify_req(gameSystem& game, std::u16string_view tit, std::u16string_view mes, bool lok);
// How many queued banners wait for the screen: the count less the one shown, which has left its
// slot.
int BannersWaiting(const gameSystem& game);
// Moves and draws the banner.
void notify_ctrl(gameSystem& game);
// One frame of the "saved" notice.
void ctrlNotifySaveNow(gameSystem& game);

}  // namespace cathedrion
