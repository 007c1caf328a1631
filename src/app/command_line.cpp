/*
 * Turns the program's arguments and a few environment variables into the options that a launch
 * needs. The defaults go into the options first and the parser then writes over the fields whose
 * flags were given, so an absent flag leaves its default. Help, the version and errors cut the
 * parse short, and the caller then gets an exit code in place of the options.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/system/screen.h"

namespace cathedrion {
namespace {

constexpr const char* kControls = R"(Controls:
  mouse, touch         tap and drag; the right button goes back
  arrows, W A S D      move (pad: direction pad or left stick)
  Z, Enter, Space      decide (pad: A)
  Esc                  back (pad: Back)
  Tab                  menu (pad: Start)
  X, C, V              the pad's B, X and Y
  Q, E                 the pad's bumpers
  O, H                 the buttons of the pad's sticks)";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask, so the saves do not move with the
// working directory.
std::string DefaultDataDirectory() {
  const std::string data_home = Environment("XDG_DATA_HOME");
  return (data_home.starts_with('/') ? data_home : Environment("HOME") + "/.local/share") +
         "/cathedrion";
}

bool IsLanguageJapanese() {
  // The first of these that is set decides, in the order in which POSIX ranks them: LC_ALL=en_US
  // with LANG=ja_JP gives false.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string locale = Environment(name); !locale.empty())
      return locale.starts_with("ja");
  }
  return false;
}

// Brings a host into the form that the engine expects, or says what is wrong with it.
std::string NormaliseHost(std::string& host) {
  // A bare name gets the https scheme. A lone slash ends up as "https:" once the loop has run, and
  // so fails the check below.
  if (host.find("://") == host.npos) host.insert(0, "https://");
  while (host.ends_with('/')) host.pop_back();
  const bool is_web = host.starts_with("http://") || host.starts_with("https://");
  return is_web ? "" : "must be an http:// or https:// address";
}

}  // namespace

std::variant<LaunchOptions, int> ReadCommandLine(int argc, const char* const* argv) {
  LaunchOptions options{.settings = {.data_directory = DefaultDataDirectory(),
                                     .install_directory = CATHEDRION_DATA_DIR,
                                     .device = {.language_is_japanese = IsLanguageJapanese()},
                                     .random_seed = std::random_device()()},
                        .window = {.title = "カテドリオン"}};
  const auto read_size = [&options](const std::string& text) {
    const std::optional<engine::Size> size = engine::ParseScreenSize(text);
    // ValidationError is a ParseError, so the catch below reports it like the parser's own
    // complaints.
    if (!size)
      throw CLI::ValidationError("--size", "must be like 1280x720, from 320x180 to 8192x8192");
    options.window.size = *size;
  };
  const CLI::Validator host(NormaliseHost, "");

  CLI::App parser("Cathedrion: a deck-building role-playing game.", "cathedrion");
  parser.set_version_flag("--version", "cathedrion " CATHEDRION_VERSION,
                          "Print the version and exit");
  // capture_default_str reads the field at this moment, so the default directory has to be in
  // place before the option is added.
  parser
      .add_option("--data-dir", options.settings.data_directory,
                  "Where saves and data bundles are kept")
      ->type_name("DIR")
      ->capture_default_str();
  // This option has no variable to read a default from, so the size in brackets is plain text to
  // be kept up by hand.
  parser.add_option_function<std::string>("--size", read_size, "The window's size [1136x640]")
      ->type_name("WxH");
  parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
  parser
      .add_option("--frames", options.window.step_limit,
                  "Quit after N steps and print how many ran a second")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  // transform keeps the text that NormaliseHost has rewritten; check would test a copy and drop
  // the change.
  parser
      .add_option("--download-host", options.settings.download_host,
                  "Fetch the data bundles there, not from the installation")
      ->type_name("URL")
      ->transform(host);
  parser
      .add_option("--date-host", options.settings.date_host,
                  "Ask for the date there, not the system clock")
      ->type_name("URL")
      ->transform(host);
  parser
      .add_option("--service-host", options.settings.service_host,
                  "Fetch developers' script transfers from there")
      ->type_name("URL")
      ->transform(host);
  parser.footer(kControls);

  // Help and the version arrive as exceptions too; exit prints them and returns 0, and a nonzero
  // code for real errors.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return parser.exit(error);
  }
  return options;
}

}  // namespace cathedrion
