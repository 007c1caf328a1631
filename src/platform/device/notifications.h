#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/object.h"

namespace cathedrion {

struct gameSystem;

// Push messages, reminders and analytics. It may sit on a scene object, where it does nothing
// of its own: all it does is static.
class FirebaseMessaging : public engine::Component {
 public:
  // Derives the push topic from the package name, once analytics are ready.
  static void topicOn(gameSystem& game);
  // Schedules the reminders to come back and play, and cancels them.
  static void almOn();
  static void almOff();
  // Whether analytics are ready.
  static bool analytics_init_get(const gameSystem& game);

  // Hooks that this platform leaves empty.
  static constexpr void topicOff() {}
  static constexpr void fb_analytics_set(int /*flg*/) {}
  static constexpr void fb_analytics_send(std::string_view /*event_code*/, int64_t /*value*/ = 0) {}
  static constexpr void fb_analytics_send(std::string_view /*event_code*/,
                                          std::string_view /*label*/, int64_t /*value*/) {}
};

}  // namespace cathedrion
