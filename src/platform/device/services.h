#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// The bridge to the device and to the publisher's plug-ins. No call waits for what it opens.
namespace Binding {

// The data folder, with its slash.
std::string get_mem_path();
// The application's identifier.
std::string get_package_name();
// The version code as text: "1.2.3" for 123.
std::string ver_str_get();
// The model, as the date service is told it.
inline std::string model_name_get() { return "Android"; }

// Opens the support mail.
void otoiawase_req(std::string_view appId);
// Opens the news pop-up at a point, or closes it if it is open.
void news_req(gameSystem& game, int x, int y);
// Close it.
void news_release(gameSystem& game);
void news_release2(gameSystem& game);
// Opens the privacy page; with `mode`, the message that resets the consent.
void showPrivacyPolicy(int mode);

namespace AndroidVersion {

struct PackageInfo {
  std::string packageName;
  int versionCode = 0;
};

// What the device knows of this application.
PackageInfo GetPackageInfo();
// Its version code, which is also logged.
int GetVersionCode();

}  // namespace AndroidVersion

// The device plug-in is never made, so its queries answer empty.
constexpr void qxv_plugin_init() {}
constexpr void qxv_plugin_end() {}
constexpr bool galaxy_chk() { return false; }
inline std::string get_sdcard_path() { return {}; }
constexpr bool sdcard_read_chk() { return false; }
constexpr int64_t get_used_heap(std::span<int64_t> /*ret_data*/) { return 0; }

// Operations whose answers are fixed on this platform.
constexpr int xplay_chk() { return 0; }
constexpr int xplay_key_chk() { return 0; }
constexpr bool isEnglishMode() { return false; }
constexpr bool netWorkCheck() { return true; }
constexpr void offline_bunner_view_on() {}
constexpr void offline_bunner_view_off() {}
constexpr int jump_web_page2(std::string_view /*url*/, std::string_view /*err_url*/) { return 0; }
constexpr void analytics_create() {}
constexpr void analytics_destroy() {}
constexpr void analytics_send(std::string_view /*category*/, std::string_view /*action*/,
                              std::string_view /*label*/, int64_t /*value*/) {}
constexpr void preference_stat_set(std::string_view /*key*/, int /*state*/) {}
constexpr int preference_stat_chk(std::string_view /*key*/) { return 0; }
constexpr void gcm_start() {}
constexpr void gcm_add() {}
constexpr void gcm_delete() {}
constexpr void gcm_alarm() {}
constexpr bool gcm_stat_get() { return false; }

}  // namespace Binding

// The version code.
int get_apk_ver();
// The height of an advertisement banner in device pixels.
int get_banner_height();
// Plays a movie over the whole screen.
void play_movie(std::string_view fname);
// Switches the engine's own analytics off. Run once, before the first scene.
namespace DisableAnalytics {
void OnRuntimeMethodLoad();
}

// A hook that this platform leaves empty.
constexpr void java_string_field_get(std::string_view /*field_name*/, int /*static_flg*/,
                                     std::string_view /*data*/) {}

}  // namespace cathedrion
