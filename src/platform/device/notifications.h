#pragma once

#include <cstdint>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// Push messages, reminders and analytics.
namespace FirebaseMessaging {

// Derives the push topic from the package name, once analytics are ready.
void topicOn(gameSystem& game);
// Schedules the reminders to come back and play, and cancels them.
void almOn();
void almOff();
// Whether analytics are ready.
bool analytics_init_get(const gameSystem& game);

// Hooks that this platform leaves empty.
constexpr void topicOff() {}
constexpr void fb_analytics_set(int /*flg*/) {}
constexpr void fb_analytics_send(std::string_view /*event_code*/, int64_t /*value*/ = 0) {}
constexpr void fb_analytics_send(std::string_view /*event_code*/, std::string_view /*label*/,
                                 int64_t /*value*/) {}

}  // namespace FirebaseMessaging

}  // namespace cathedrion
