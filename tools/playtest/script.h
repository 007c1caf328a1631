#pragma once

#include <string>
#include <string_view>

#include "playtest/driver.h"

// Play scripts: see docs/playtest.md. A Failure from one begins with its file and line.
namespace playtest {

void RunScriptFile(Driver& driver, const std::string& path);
// `path` names the text in messages, and is what its includes are relative to.
void RunScript(Driver& driver, std::string_view text, const std::string& path = "script");

}  // namespace playtest
