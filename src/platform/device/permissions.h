#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace cathedrion {

struct gameSystem;

constexpr std::string_view kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

// The permissions that a device grants while the program runs.
class RuntimePermissionHelper : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The one component, made on first use.
  static RuntimePermissionHelper& Instance(gameSystem& game);
  // What to run when the program returns from the system's dialog; empty for nothing.
  static Action RequestedAction(const gameSystem& game);
  static void RequestedAction(gameSystem& game, Action action);

  // What stands for the current activity in calls to the system.
  static std::string_view GetActivety();
  // The levels of the system at which the rules change.
  static bool IsAndroidMOrGreater();
  static bool IsAndroidO();
  static bool IsAndroid10();

  // Whether a permission is held. Newer systems are asked for both storage permissions instead.
  static bool HasPermission(std::string_view permission);
  // Opens the system's dialog, likewise.
  static void RequestPermission(const std::vector<std::string>& permissiions);
  // Whether the player may be asked for the storage permission again.
  static bool shouldShowRequestPermissionRationale();
  // Opens this application's page of the system settings.
  static void OpenApplicationSetting();

  bool Requested = false;  // kept with the component; nothing reads it

 private:
  Action action_;
};

// Runs the requested action, once. Called when the program resumes.
void RunRequestedPermissionAction(gameSystem& game);

}  // namespace cathedrion
