/*
 * Stands in for phone services by turning most calls into a line of text that is logged and
 * appended to the runtime's device_calls, in the order of the calls. Vibration goes to the backend
 * instead, and the device's description comes from the settings.
 */
#include "engine/system/device.h"

#include <fmt/format.h>

#include "engine/runtime.h"

namespace engine {
namespace {

// Logs first, since the move then hands the string over to the list.
void NoteDeviceCall(std::string call) {
  Log(call);
  TheRuntime().device_calls.push_back(std::move(call));
}

}  // namespace

const DeviceInfo& Device() { return TheRuntime().settings.device; }

void CallPlugin(std::string_view class_name, std::string_view member,
                const std::vector<std::string>& arguments) {
  NoteDeviceCall(fmt::format("{}.{}({})", class_name, member, fmt::join(arguments, ", ")));
}

void CallPluginWith(std::string_view class_name, std::string_view member,
                    const std::vector<PluginArgument>& arguments) {
  // Turns each argument into text first, with lists in brackets so that they stay apart from plain
  // texts: "a" and the list "b", "c" are shown as (a, [b, c]).
  std::vector<std::string> shown;
  for (const PluginArgument& argument : arguments) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
      shown.push_back(*text);
    } else if (const auto* texts = std::get_if<std::vector<std::string>>(&argument)) {
      shown.push_back(fmt::format("[{}]", fmt::join(*texts, ", ")));
    } else {
      // Only the integer list is left of the variant's three kinds, so std::get cannot throw here.
      shown.push_back(
          fmt::format("[{}]", fmt::join(std::get<std::vector<int64_t>>(argument), ", ")));
    }
  }
  NoteDeviceCall(fmt::format("{}.{}({})", class_name, member, fmt::join(shown, ", ")));
}

void OpenUrl(std::string_view url) { NoteDeviceCall(fmt::format("OpenUrl({})", url)); }

void PlayMovie(std::string_view name, bool stretched) {
  NoteDeviceCall(fmt::format("PlayMovie({}, black, ends on a touch, {})", name,
                             stretched ? "stretched" : "filled in shape"));
}

void StartActivityIndicator(bool small) {
  NoteDeviceCall(fmt::format("StartActivityIndicator({})", small ? "small" : "default"));
}

void StopActivityIndicator() { NoteDeviceCall("StopActivityIndicator()"); }

// The engine gathers no statistics, so there is nothing to switch.
void SetAnalyticsEnabled(bool /*enabled*/) {}

// Unlike the calls above, this leaves no entry in device_calls.
void Vibrate(int milliseconds) { TheRuntime().backend->Vibrate(milliseconds); }

bool HasPermission(std::string_view /*permission*/) { return true; }

}  // namespace engine
