/*
 * Reads the command line, checks that the game's data is installed, runs the engine until it
 * returns and prints the step rate, turning a StartupError into a message and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/backend/desktop.h"
#include "engine/system/files.h"
#include "shell/bootstrap.h"

namespace {

// The rate over all the steps, and over their second half, once the start-up's loading is done.
void PrintStepRate(const std::vector<double>& starts) {
  const auto steps = static_cast<int>(starts.size());
  // Two steps would leave no interval in the second half to divide by.
  if (steps < 4) return;
  const int half = steps / 2;
  // N starts enclose N - 1 intervals: with 10 steps, half is 5 and 4 intervals lie between
  // starts[5] and starts[9].
  fmt::print("{} steps in {:.2f} s: {:.1f} a second, {:.1f} over the second half\n", steps,
             starts.back(), (steps - 1) / starts.back(),
             (steps - 1 - half) / (starts.back() - starts[half]));
}

void Launch(const cathedrion::LaunchOptions& options) {
  const std::string& installed = options.settings.install_directory;
  // One file stands for the whole installation, and is looked for before the engine starts.
  if (!engine::FileExists(installed + "/resources/sjis.bin")) {
    throw engine::StartupError("the game's data is missing from " + installed +
                               "; ./run.sh builds it");
  }
  const engine::StepReport report =
      engine::RunOnDesktop(options.settings, options.window, cathedrion::StartGame);
  PrintStepRate(report.starts);
}

}  // namespace

int main(int argc, char** argv) {
  const auto command_line = cathedrion::ReadCommandLine(argc, argv);
  if (const int* exit_code = std::get_if<int>(&command_line)) return *exit_code;

  try {
    Launch(std::get<cathedrion::LaunchOptions>(command_line));
  } catch (const engine::StartupError& error) {
    std::cerr << "cathedrion: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
