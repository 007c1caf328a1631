#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless.h"
#include "engine/engine.h"
#include "playtest/temporary_folder.h"
#include "shell/geometry.h"

namespace cathedrion {
struct gameSystem;
}

namespace playtest {

using Point = cathedrion::Pos2Int;

// The game did not do what a test expects of it.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  // Counts the allocations made so far, to tell what each step costs; empty for none.
  std::function<uint64_t()> count_allocations;
  std::string data_directory;     // empty: a temporary one, with the bundles installed
  std::string install_directory;  // empty: the build's own
  std::string download_host;
  std::string date_host;
  engine::HeadlessOptions device;
  uint32_t seed = 0;  // 0 leaves the game's random channels as it starts them
  bool echo_log = false;
  bool allow_missing_assets = false;
  // Otherwise a record that the game sets aside as damaged is a failure: the game wrote it.
  bool expect_damaged_saves = false;
  // Otherwise a save that the game refuses to write is a failure. On damaged map files the party
  // can stand where the map shows nothing.
  bool allow_refused_saves = false;
  std::string failure_picture;  // where `ShowFailure` writes; empty for nowhere
};

// Plays the real game, headless, as a player would. Points are in logical pixels, with (0, 0) at
// the top left of the design area. Every action runs the frames that the game needs to see it.
class Driver {
 public:
  static constexpr int kPatienceFrames = 3600;

  // Starts the game and runs its first frame.
  explicit Driver(DriverOptions options = {});

  cathedrion::gameSystem& game() const;
  engine::Engine& engine() const { return *engine_; }
  const std::string& data_directory() const { return options_.data_directory; }
  // The frames run since the first start.
  int frames() const { return frames_; }
  // What the game's last step took, from its own start to its end, drawing requests included.
  double last_step_seconds() const { return last_step_seconds_; }
  uint64_t last_step_allocations() const { return last_step_allocations_; }
  // Every line logged since the first start.
  const std::vector<std::string>& log() const { return log_; }

  // Throws Failure once the game has asked for an asset that does not exist, or has quit.
  void Step(int frames = 1);
  // False when `condition` still does not hold after that many frames.
  bool StepUntil(const std::function<bool()>& condition, int frames = kPatienceFrames);
  // Runs after each frame from now on, to watch for what must never happen.
  void Watch(std::function<void()> check) { watchers_.push_back(std::move(check)); }

  void Tap(Point point);
  void Drag(Point from, Point to, int frames);
  // The parts of those two. They run no frame.
  void TouchDown(Point point);
  void TouchMove(Point point);
  void TouchUp(Point point);

  // A point at which a touch reaches that soft key; nothing while it is not registered.
  std::optional<Point> FindSoftKey(int key) const;
  // Waits for the key to be registered, and taps it. Throws Failure when it never is.
  void Press(int key);

  void Hit(engine::Key key, int frames = 1);
  // Holds the key down until `condition` holds, or for that many frames at the most, then lets it
  // go. False when the condition never held.
  bool HoldUntil(engine::Key key, const std::function<bool()>& condition, int frames);
  void Hit(engine::JoystickButton button);
  void Type(std::u16string_view text);

  // Whether the last frame drew a text that contains `part`.
  bool Shows(std::u16string_view part) const;
  // Renders the last frame through OpenGL. Throws Failure when the file cannot be written.
  void Shot(const std::string& path);
  // The same for the frame in which a test has failed, if the options ask for its picture.
  void ShowFailure();

  // Sends the game to the background for that long, and brings it back.
  void Suspend(int seconds);
  // Ends the game with no warning, and starts it again on the same folder.
  void Restart();

 private:
  void Start();
  engine::Vec2 ToScreen(Point point) const;

  DriverOptions options_;
  std::optional<TemporaryFolder> temporary_folder_;
  int frames_ = 0;
  double last_step_seconds_ = 0;
  uint64_t last_step_allocations_ = 0;
  std::vector<std::string> log_;
  std::string set_aside_;  // the log line of the first record set aside
  std::vector<std::function<void()>> watchers_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace playtest
