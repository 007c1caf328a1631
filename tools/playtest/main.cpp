#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/base/text.h"
#include "engine/system/clock.h"
#include "engine/system/screen.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {
namespace {

engine::Size ReadSize(const std::string& text) {
  const std::optional<engine::Size> size = engine::ParseScreenSize(text);
  if (!size) throw CLI::ValidationError("--size", "must be like 1280x720");
  return *size;
}

// Noon of that day in Japan.
int64_t ReadDate(std::string_view text) {
  const auto number = [text](size_t at, size_t digits) {
    return engine::ParseInt(text.substr(at, digits)).value_or(0);
  };
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const engine::DateTime noon{number(0, 4), number(5, 2), number(8, 2), 12};
    if (engine::IsValid(noon))
      return engine::ToUnixMilliseconds(noon) - engine::kJapanOffsetMilliseconds;
  }
  throw CLI::ValidationError("--date", "must be like 2026-01-31");
}

// Adds a command with the options that all share; `play` is given the running game.
CLI::App& AddCommand(CLI::App& parser, const std::string& name, const std::string& description,
                     std::function<void(Driver&)> play) {
  const auto options = std::make_shared<DriverOptions>();
  CLI::App& command = *parser.add_subcommand(name, description);
  command
      .add_option("--data-dir", options->data_directory,
                  "The data folder [a temporary one, with the bundles]")
      ->type_name("DIR");
  command
      .add_option_function<std::string>(
          "--size", [options](const std::string& text) { options->device.screen = ReadSize(text); },
          "The screen's size [1136x640]")
      ->type_name("WxH");
  command.add_option("--seed", options->seed, "Seeds the random numbers [0: as the game does]")
      ->type_name("N");
  command
      .add_option_function<std::string>(
          "--date",
          [options](const std::string& text) {
            options->device.unix_milliseconds = ReadDate(text);
          },
          "The day to play on [2026-01-01]")
      ->type_name("YYYY-MM-DD");
  command.add_flag("--log", options->echo_log, "Print the game's log");
  command.add_flag("--allow-missing", options->allow_missing_assets,
                   "Play on when an asset is missing");
  command.callback([options, play = std::move(play)] {
    Driver driver(*options);
    play(driver);
  });
  return command;
}

void AddScriptCommand(CLI::App& parser) {
  const auto file = std::make_shared<std::string>();
  AddCommand(parser, "script", "Run a play script (see docs/playtest.md)",
             [file](Driver& driver) { RunScriptFile(driver, *file); })
      .add_option("FILE", *file, "The script")
      ->required();
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  CLI::App parser("Plays Cathedrion with no window and no waiting.", "cathedrion-playtest");
  parser.require_subcommand(1);
  playtest::AddScriptCommand(parser);

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return parser.exit(error);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
