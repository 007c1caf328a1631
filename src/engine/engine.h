#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/system/device.h"
#include "engine/system/input_feed.h"

// For the programs round the game. The game itself uses the free functions of the other headers,
// which all act on the one engine that is alive.
namespace engine {

class Backend;
struct Runtime;

struct Settings {
  std::string data_directory;     // saves and downloads; made if need be
  std::string install_directory;  // holds resources/ and bundles/
  std::string download_host;      // empty: see DownloadHost
  std::string date_host;
  std::string service_host;  // the developers' save service; empty: none
  DeviceInfo device;
  uint32_t random_seed = 1;
  std::function<void(LogLevel, std::string_view)> log;  // empty: the standard error stream
  bool record_drawn_text = false;
  bool flush_writes = true;  // a throw-away data folder need not wait for the disk
};

class Engine {
 public:
  // Throws StartupError.
  Engine(Settings settings, std::unique_ptr<Backend> backend);
  // Destroys the scene.
  ~Engine();

  // Runs one step, short of drawing it.
  void Step();
  // Sends the program to the background, or brings it back.
  void SetPaused(bool paused);
  // Gives the program the input focus, or takes it away, while it stays in the foreground.
  void SetFocused(bool focused);
  bool quit_requested() const;

  InputFeed& input();
  // The required assets that were asked for and not found.
  const std::set<std::string>& missing_assets() const;
  // The texts of the last step, run together in the order in which they were drawn.
  const std::u16string& drawn_text() const;
  // The calls that went to stand-ins, each as it was logged.
  const std::vector<std::string>& device_calls() const;

 private:
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
