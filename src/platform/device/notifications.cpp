/*
 * Sets the push topic from the package name and hands reminder schedules to the reminder plug-in.
 * The topic waits on `analytics_init`; reminders depend on no state here.
 */
#include "platform/device/notifications.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "platform/device/plugins.h"
#include "platform/device/services.h"
#include "shell/game_system.h"

namespace cathedrion {

void FirebaseMessaging::topicOn(gameSystem& game) {
  if (!game.analytics_init) return;
  // For example, "vorna.brovinate.quest.premium" becomes "quest." and then "quest-". The words go
  // first because one of them contains dots, which would no longer match after the dots turn into
  // dashes.
  std::u16string topic = engine::ToUtf16(Binding::get_package_name());
  for (const auto word : {u"vorna.brovinate.", u"premium"})
    topic = engine::Replace(topic, word, u"");
  std::ranges::replace(topic, u'.', u'-');
  game.topic_code = engine::ToUtf8(topic);
}

void FirebaseMessaging::almOn() {
  constexpr int64_t kSecondsInDay = 24 * 60 * 60;
  constexpr std::array kReminderDays = {3, 7, 31};
  const std::vector<std::string> titles(kReminderDays.size(), "カテドリオン");
  const std::vector<std::string> messages(kReminderDays.size(), "冒険が君を待っている！");
  // The three lists run in parallel, one entry per reminder; 3 days becomes 259200 seconds.
  std::vector<int64_t> delays;
  for (const int days : kReminderDays) delays.push_back(days * kSecondsInDay);
  plugin::CallWithActivity(plugin::kReminders, "almOn", {titles, messages, delays});
}

void FirebaseMessaging::almOff() { plugin::CallWithActivity(plugin::kReminders, "almOff"); }

bool FirebaseMessaging::analytics_init_get(const gameSystem& game) { return game.analytics_init; }

}  // namespace cathedrion
