/*
 * Answers whether storage may be used, opens the system's dialog or settings page, and holds one
 * action to run on return. The action lives in a component that the game object refers to, made
 * when something first needs it. A caller stores the action, then requests the permission;
 * resuming runs the action and clears it.
 */
#include "platform/device/permissions.h"

#include <utility>

#include "engine/system/device.h"
#include "platform/device/plugins.h"
#include "shell/game_system.h"

namespace cathedrion {

RuntimePermissionHelper& RuntimePermissionHelper::Instance(gameSystem& game) {
  if (!game.permission_helper)
    game.permission_helper =
        engine::CreateObject("RuntimePermissionHelper")->Add<RuntimePermissionHelper>();
  return *game.permission_helper;
}

// Reading never makes the component, so a game that has requested nothing gets an empty action.
// The caller receives a copy.
RuntimePermissionHelper::Action RuntimePermissionHelper::RequestedAction(const gameSystem& game) {
  return game.permission_helper ? game.permission_helper->action_ : nullptr;
}

void RuntimePermissionHelper::RequestedAction(gameSystem& game, Action action) {
  Instance(game).action_ = std::move(action);
}

std::string_view RuntimePermissionHelper::GetActivety() { return plugin::kActivity; }

bool RuntimePermissionHelper::IsAndroidMOrGreater() { return engine::Device().sdk_level > 22; }
bool RuntimePermissionHelper::IsAndroidO() { return engine::Device().sdk_level > 24; }
bool RuntimePermissionHelper::IsAndroid10() { return engine::Device().sdk_level > 28; }

// Above level 24 the argument is ignored and both storage permissions must be held. At 23 and 24
// the named one decides, and up to 22 the answer is always true.
bool RuntimePermissionHelper::HasPermission(std::string_view permission) {
  if (IsAndroidO())
    return engine::HasPermission(kReadStorage) && engine::HasPermission(kWriteStorage);
  return !IsAndroidMOrGreater() || engine::HasPermission(permission);
}

void RuntimePermissionHelper::RequestPermission(const std::vector<std::string>& permissiions) {
  if (!IsAndroidMOrGreater()) return;
  std::vector<std::string> arguments = permissiions;
  if (IsAndroidO()) arguments = {std::string(kReadStorage), std::string(kWriteStorage)};
  arguments.emplace_back("0");  // the request code
  engine::CallPlugin(GetActivety(), "requestPermissions", arguments);
}

// True means no obstacle is known, which includes the permission being held already. While it is
// missing the answer is false, so callers must track for themselves whether they have asked
// before.
bool RuntimePermissionHelper::shouldShowRequestPermissionRationale() {
  if (!IsAndroidMOrGreater() || HasPermission(kWriteStorage)) return true;
  engine::CallPlugin(GetActivety(), "shouldShowRequestPermissionRationale",
                     {std::string(kWriteStorage)});
  return false;  // the stand-in gives no reasons
}

void RuntimePermissionHelper::OpenApplicationSetting() {
  constexpr int kNewTask = 0x10000000;
  engine::CallPlugin(
      GetActivety(), "startActivity",
      {"android.settings.APPLICATION_DETAILS_SETTINGS", "package:" + engine::Device().package_name,
       "android.intent.category.DEFAULT", std::to_string(kNewTask)});
}

void RunRequestedPermissionAction(gameSystem& game) {
  // This copy keeps the callable alive while it runs, even if it replaces the stored one. The
  // store is cleared afterwards, so an action set from inside it does not survive.
  const auto action = RuntimePermissionHelper::RequestedAction(game);
  if (!action) return;
  action();
  RuntimePermissionHelper::RequestedAction(game, nullptr);
}

}  // namespace cathedrion
