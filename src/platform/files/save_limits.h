#pragma once

#include <optional>
#include <string>

#include "shell/save_arrays.h"

// What a save may hold in the elements that index tables. The rows are in save_limits.cpp.
namespace cathedrion {

struct gameSystem;

// Describes the first value of a slot that names data the game does not have; nothing if there is
// none. The loader, the writer and every check of a slot ask this one rule.
std::optional<std::string> FindRefusedValue(gameSystem& game, const Flags& flags,
                                            const Variables& variables);
// Puts each setting of `save` that is out of range back to its default.
void RepairSystemSave(SystemSave& save, const SystemSave& defaults);

}  // namespace cathedrion
