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
// Queues a banner; with `lok` it stays until a touch. A full queue drops it.
void notify_req(gameSystem& game, std::u16string_view tit, std::u16string_view mes, bool lok);
// Moves and draws the banner.
void notify_ctrl(gameSystem& game);
// One frame of the "saved" notice.
void ctrlNotifySaveNow(gameSystem& game);

}  // namespace cathedrion
