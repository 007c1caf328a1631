/*
 * Passes requests from the game to the device and the publisher's plug-ins, and derives a few
 * values such as the version text and banner height. The news pop-up is the one part with a life
 * cycle: the game object remembers whether it has been made and whether it is open. Other calls
 * leave no state here, apart from the movie request flag.
 */
#include "platform/device/services.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "platform/device/plugins.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

constexpr int kNewsTitleHeight = 74;
constexpr float kBannerPoints = 50;

void MakeNewsPopUp(gameSystem& game) {
  // The exchange sets the flag and returns its old value, so the constructor runs once per game
  // object however often this is called.
  if (!std::exchange(game.VornaAdvPop, true))
    plugin::CallWithActivity(plugin::kNews, plugin::kConstructor);
}

}  // namespace

namespace Binding {

std::string get_mem_path() { return engine::DataDirectory() + "/"; }

std::string get_package_name() { return engine::Device().package_name; }

std::string ver_str_get() {
  const int code = AndroidVersion::GetVersionCode();
  // The last two digits are the minor and patch numbers and the rest is the major one: 1234 gives
  // "12.3.4".
  return engine::Format("{0}.{1}.{2}", code / 100, code % 100 / 10, code % 10);
}

void otoiawase_req(std::string_view appId) {
  plugin::CallWithActivity(plugin::kSupportMail, "otoiawase", {std::string(appId), "null"});
}

void news_req(gameSystem& game, int x, int y) {
  // Acts as a toggle: while the pop-up is open the position is ignored and the call closes it.
  if (game.IsAdOpen) return news_release(game);
  MakeNewsPopUp(game);
  engine::CallPlugin(plugin::kNews, "adv_view",
                     {std::to_string(x), std::to_string(y - kNewsTitleHeight)});
  game.IsAdOpen = true;
}

void news_release(gameSystem& game) {
  // Closing also makes the pop-up if need be, so a release without an earlier request still has an
  // object to act on.
  MakeNewsPopUp(game);
  engine::CallPlugin(plugin::kNews, "adv_view_off");
  game.IsAdOpen = false;
}

void news_release2(gameSystem& game) { news_release(game); }

void showPrivacyPolicy(int mode) {
  if (mode == 0) {
    plugin::CallWithActivity(plugin::kPrivacy, "showPrivacyPolicy");
  } else {
    plugin::CallWithActivity(plugin::kConsent, "showResetConsentMessage");
  }
}

AndroidVersion::PackageInfo AndroidVersion::GetPackageInfo() {
  return {get_package_name(), engine::Device().version_code};
}

int AndroidVersion::GetVersionCode() {
  const int code = GetPackageInfo().versionCode;
  engine::LogError("### Version=" + std::to_string(code));
  return code;
}

}  // namespace Binding

int get_apk_ver() { return Binding::AndroidVersion::GetVersionCode(); }

int get_banner_height() {
  // Adding a half before the cast rounds to the nearest pixel: a density of 1.33 gives 66.5, then
  // 67.
  return static_cast<int>(engine::Device().density * kBannerPoints + 0.5f);
}

void play_movie(std::string_view fname) {
  Wk.mv_req_flg = 1;
  engine::PlayMovie(fname, Wk.mv_nexus_flg != 0);
}

void DisableAnalytics::OnRuntimeMethodLoad() { engine::SetAnalyticsEnabled(false); }

}  // namespace cathedrion
