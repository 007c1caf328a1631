#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What the device says of itself.
struct DeviceInfo {
  std::string platform = "Android";  // the prefix of the named controls
  std::string model = "Desktop";
  std::string name = "Desktop";
  std::string graphics_device = "OpenGL ES 3";
  std::string package_name = "game.cathedrion";
  int version_code = 100;
  int sdk_level = 33;
  float density = 1;  // pixels to a point
  bool language_is_japanese = true;
};

const DeviceInfo& Device();

// Services of a phone that the desktop lacks. Each stand-in logs its call and returns.

// Calls `member` of the plug-in class `class_name`.
void CallPlugin(std::string_view class_name, std::string_view member,
                const std::vector<std::string>& arguments = {});
// One argument of a plug-in call: a text, a list of texts or a list of 64-bit integers.
using PluginArgument = std::variant<std::string, std::vector<std::string>, std::vector<int64_t>>;
// Calls `member` of `class_name` with arguments of any of those kinds; lists stay lists.
void CallPluginWith(std::string_view class_name, std::string_view member,
                    const std::vector<PluginArgument>& arguments);
void OpenUrl(std::string_view url);
// Plays a movie full screen over black until it ends or the screen is touched, scaled to fill
// the screen with its shape kept, or stretched to the screen.
void PlayMovie(std::string_view name, bool stretched);
// The spinning sign that the device is busy; `small` picks its small form.
void StartActivityIndicator(bool small);
void StopActivityIndicator();
void SetAnalyticsEnabled(bool enabled);
// Shakes the pads that can.
void Vibrate(int milliseconds);

// A desktop program holds every permission.
bool HasPermission(std::string_view permission);

}  // namespace engine
