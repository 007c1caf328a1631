/*
 * Runs the game headless, one frame at a time, and feeds it touches, keys and text as a player
 * would. An action sets the input state and then goes through Step, which runs the engine's frame,
 * times it and turns a quit, a missing asset, a refused save or a damaged record into a Failure.
 * The constructor settles the data folder before Start builds the engine. Restart builds another
 * engine on the same folder, while the frame count, the log and the watchers carry on.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/system/clock.h"
#include "engine/system/files.h"
#include "engine/system/screen.h"
#include "shell/bootstrap.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/random.h"

namespace playtest {
namespace {

constexpr int64_t kFinger = 0;
// A release is seen in the frame that it happens, and by some screens only in the next.
constexpr int kFramesAfterRelease = 2;

// Both edges count as inside: a key at x 10 with a width of 20 covers 10 through 30. The point is
// in the coordinates of the hit areas, which include the screen offset.
bool Covers(const cathedrion::SoftKey& key, Point point) {
  const auto& area = key.hit;
  return key.registered() && point.x >= area.x && point.x <= area.x + area.width &&
         point.y >= area.y && point.y <= area.y + area.height;
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  if (options_.data_directory.empty()) {
    options_.data_directory = temporary_folder_.emplace().path();
    std::filesystem::copy(CATHEDRION_DATA_DIR "/bundles", options_.data_directory);
  }
  Start();
}

void Driver::Start() {
  const auto log = [this](engine::LogLevel, std::string_view line) {
    log_.emplace_back(line);
    // The first such line is kept and later ones do not replace it. Step takes a text here as the
    // sign that a record was set aside.
    if (set_aside_.empty() && line.find(" is damaged, and ") != std::string_view::npos)
      set_aside_ = line;
    if (options_.echo_log) std::cerr << line << '\n';
  };
  engine_ = std::make_unique<engine::Engine>(
      engine::Settings{.data_directory = options_.data_directory,
                       .install_directory = options_.install_directory.empty()
                                                ? CATHEDRION_DATA_DIR
                                                : options_.install_directory,
                       .download_host = options_.download_host,
                       .date_host = options_.date_host,
                       .random_seed = options_.seed,
                       .log = log,
                       .record_drawn_text = true,
                       .flush_writes = false},
      engine::MakeHeadlessBackend(options_.device));
  cathedrion::StartGame();
  Step();
  // Set after the first frame, so that nothing this frame does to the channel can undo the seed.
  if (options_.seed != 0)
    cathedrion::set_seed(game(), cathedrion::random_channel::kGeneral,
                         static_cast<int32_t>(options_.seed));
}

// Looked up on each call, so that a call after Restart reaches the new game.
cathedrion::gameSystem& Driver::game() const { return *cathedrion::Wk.game_system; }

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Tested before the frame: the step in which the game asks to quit still ends normally, and
    // the next one throws.
    if (engine_->quit_requested()) throw Failure("the game has quit");
    // The counter is read outside the timed span, here and after it, so that reading it adds
    // nothing to the seconds.
    const uint64_t allocations_before =
        options_.count_allocations ? options_.count_allocations() : 0;
    const auto started = std::chrono::steady_clock::now();
    engine_->Step();
    last_step_seconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (options_.count_allocations)
      last_step_allocations_ = options_.count_allocations() - allocations_before;
    // Counted before the checks below, so that a Failure they throw finds its own frame in
    // frames().
    ++frames_;
    if (const auto& missing = engine_->missing_assets();
        !missing.empty() && !options_.allow_missing_assets) {
      throw Failure(fmt::format("missing assets: {}", fmt::join(missing, ", ")));
    }
    if (const auto* running = cathedrion::Wk.game_system;
        running && !running->refused_save.empty() && !options_.allow_refused_saves) {
      throw Failure("a save was refused: " + running->refused_save);
    }
    if (!set_aside_.empty() && !options_.expect_damaged_saves)
      throw Failure("a record was set aside: " + set_aside_);
    for (const auto& check : watchers_) check();
  }
}

bool Driver::StepUntil(const std::function<bool()>& condition, int frames) {
  // Tests before the first frame and after each one. With `frames` at 2 that makes up to three
  // tests and two frames; a condition that already holds costs no frame.
  for (; !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

// The half aims at the middle of a logical pixel, and y is turned over because screen points count
// from the bottom. At a scale of 2 with no offsets, on a screen 640 high, (10, 20) becomes (21,
// 599).
engine::Vec2 Driver::ToScreen(Point point) const {
  const cathedrion::gameSystem& view = game();
  const float from_left = view.view_x + (point.x + view.screen_ofx + 0.5f) * view.view_scale;
  const float from_top = view.view_y + (point.y + view.screen_ofy + 0.5f) * view.view_scale;
  return {from_left, engine::ScreenSize().height - from_top};
}

void Driver::TouchDown(Point point) { engine_->input().PointerDown(kFinger, ToScreen(point)); }

void Driver::TouchMove(Point point) { engine_->input().PointerMove(kFinger, ToScreen(point)); }

void Driver::TouchUp(Point point) { engine_->input().PointerUp(kFinger, ToScreen(point)); }

void Driver::Tap(Point point) { Drag(point, point, 0); }

void Driver::Drag(Point from, Point to, int frames) {
  TouchDown(from);
  Step();
  // Multiplying before dividing keeps the whole numbers exact enough to end on `to`: from 0 to 100
  // in 4 frames gives 25, 50, 75 and 100. A tap passes 0 frames and skips the loop, which also
  // avoids the division.
  for (int frame = 1; frame <= frames; ++frame) {
    TouchMove(
        {from.x + (to.x - from.x) * frame / frames, from.y + (to.y - from.y) * frame / frames});
    Step();
  }
  Step();
  TouchUp(to);
  Step(kFramesAfterRelease);
}

// Keys overlap, so the point is the one near the key's middle that the fewest others cover.
std::optional<Point> Driver::FindSoftKey(int key) const {
  // The middle comes first, and a later point must be covered by strictly fewer keys to replace
  // it, so ties stay near the middle.
  constexpr std::array<int, 5> kTenths{5, 3, 7, 1, 9};
  const auto& keys = game().sys_button_key;
  if (key < 0 || key >= std::ssize(keys)) return std::nullopt;

  std::optional<Point> best;
  auto fewest = std::ssize(keys) + 1;
  const auto& area = keys[key].hit;
  for (const int down : kTenths) {
    for (const int across : kTenths) {
      const Point point{area.x + area.width * across / 10, area.y + area.height * down / 10};
      const auto covering =
          std::ranges::count_if(keys, [point](const auto& other) { return Covers(other, point); });
      // The count includes the key itself, so 1 is the best possible. An unregistered key covers
      // no point, which leaves `best` empty.
      if (!Covers(keys[key], point) || covering >= fewest) continue;
      fewest = covering;
      // ToScreen adds the screen offset again, so it is taken off here.
      best = Point{point.x - game().screen_ofx, point.y - game().screen_ofy};
    }
  }
  return best;
}

void Driver::Press(int key) {
  // The game takes no notice of a touch while its input is muted.
  const auto is_ready = [&] { return FindSoftKey(key) && game().gameLibWork.joy_wait == 0; };
  if (!StepUntil(is_ready)) throw Failure(fmt::format("soft key {} was never registered", key));
  // No frame has run since the last test, so the key is still found.
  Tap(*FindSoftKey(key));
}

void Driver::Hit(engine::Key key, int frames) {
  engine_->input().SetKey(key, true);
  Step(frames);
  engine_->input().SetKey(key, false);
  Step(kFramesAfterRelease);
}

bool Driver::HoldUntil(engine::Key key, const std::function<bool()>& condition, int frames) {
  engine_->input().SetKey(key, true);
  const bool held = StepUntil(condition, frames);
  engine_->input().SetKey(key, false);
  // `held` was settled before these frames, in which the condition may cease to hold.
  Step(kFramesAfterRelease);
  return held;
}

void Driver::Hit(engine::JoystickButton button) {
  engine_->input().SetPadButton(button, true);
  Step();
  engine_->input().SetPadButton(button, false);
  Step(kFramesAfterRelease);
}

void Driver::Type(std::u16string_view text) {
  if (!engine::IsTextEntryOn()) throw Failure("no text field is being edited");
  engine_->input().Type(text);
  Step();
}

bool Driver::Shows(std::u16string_view part) const {
  return engine_->drawn_text().find(part) != std::u16string::npos;
}

void Driver::Shot(const std::string& path) {
  if (!engine::WriteFile(path, engine::EncodePng(engine::CaptureScreen()))) {
    throw Failure("cannot write " + engine::LastFileError());
  }
}

void Driver::ShowFailure() {
  if (!options_.failure_picture.empty()) Shot(options_.failure_picture);
}

void Driver::Suspend(int seconds) {
  engine_->SetPaused(true);
  engine::Sleep(seconds * 1000);
  engine_->SetPaused(false);
}

void Driver::Restart() {
  options_.device.unix_milliseconds = engine::UnixMilliseconds();
  // The old engine must be gone before Start builds the next one on the same folder. Its clock was
  // read just above, so the new game goes on from that time and not from the first start's date.
  engine_.reset();
  Start();
}

}  // namespace playtest
