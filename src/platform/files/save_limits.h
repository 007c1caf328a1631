#pragma once

#include <optional>
#include <string>

#include "shell/save_arrays.h"

// What a save may hold in the elements that index tables. The rows are in save_limits.cpp.
namespace cathedrion {

// Describes the first value of a slot that is out of range; nothing if there is none.
std::optional<std::string> FindRefusedValue(const Flags& flags, const Variables& variables);
// Puts each setting of `save` that is out of range back to its default.
void RepairSystemSave(SystemSave& save, const SystemSave& defaults);

}  // namespace cathedrion
