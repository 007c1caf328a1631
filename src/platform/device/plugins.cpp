#include "platform/device/plugins.h"

#include <string>

namespace cathedrion::plugin {

void CallWithActivity(std::string_view class_name, std::string_view member,
                      std::vector<engine::PluginArgument> arguments) {
  arguments.emplace(arguments.begin(), std::string(kActivity));
  engine::CallPluginWith(class_name, member, arguments);
}

}  // namespace cathedrion::plugin
