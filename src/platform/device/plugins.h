#pragma once

#include <string_view>
#include <vector>

#include "engine/system/device.h"

// The publisher's plug-in classes. On a desktop a call to one is logged and does nothing else.
namespace cathedrion::plugin {

constexpr std::string_view kSupportMail = "game.vorna.sendmail.SendMail";
constexpr std::string_view kNews = "game.vorna.newsview.vornaAdvPop";
constexpr std::string_view kPrivacy = "game.vorna.eula2.EulaActivity2";
constexpr std::string_view kConsent = "game.vorna.eula2.ConsentActivity";
constexpr std::string_view kReminders = "game.vorna.support.localNotification";
constexpr std::string_view kTerms = "vorna.support.vornaeulalib.vornaEulaClass";
constexpr std::string_view kTermsPage = "vorna.support.vornaeulalib.EulaActivity";

constexpr std::string_view kConstructor = "<init>";
constexpr std::string_view kActivity = "currentActivity";

// Calls a member with the current activity before `arguments`, which may be texts or lists.
void CallWithActivity(std::string_view class_name, std::string_view member,
                      std::vector<engine::PluginArgument> arguments = {});

}  // namespace cathedrion::plugin
