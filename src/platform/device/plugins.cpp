#include "platform/device/plugins.h"

#include "engine/system/device.h"

namespace cathedrion::plugin {

void CallWithActivity(std::string_view class_name, std::string_view member,
                      std::vector<std::string> arguments) {
  arguments.emplace(arguments.begin(), kActivity);
  engine::CallPlugin(class_name, member, arguments);
}

}  // namespace cathedrion::plugin
