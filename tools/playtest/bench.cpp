#include "playtest/bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/system/clock.h"
#include "playtest/script.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

// Played untimed to reach the scene, then timed. In the timed part `{wait}` stands for a pause
// that the short form cuts down.
struct Scene {
  std::string name;
  std::string reach;
  std::string play;
};

const std::string kToStory = R"(until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 13
until text "魔界。"
)";

// From the title's options, two steps up from the standard quality to the highest, at which a
// battle's sun casts the figures' shadows.
const std::string kToFinestQuality = [] {
  const std::string step = R"(until phase 7
wait 160
tap 568 320
until text "オプション"
wait 5
press 17
until text "ＢＧＭボリューム"
wait 10
key down
wait 5
key down
wait 2
key down
wait 2
key down
wait 5
key decide
wait 5
key back
until phase 7
wait 10
)";
  return step + step;
}();

const std::string kToBattle = R"(prepare 1
set var 18 -1
set var 19 -1
set var 3736 0
)";

const std::string kBattle = R"(auto until labyrinth-step 10
auto until not labyrinth-step 10
)";

// The party of three after the story's start, in the castle town.
const std::string kPartyOfThree = R"(set var 1 200
set var 431 1
set var 432 2
set var 1212 1
set var 1213 2
)";

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes{
      {"title", "", R"(until phase 7
wait 160
wait {wait}
tap 568 320
until text "ニューゲーム"
wait {wait}
)"},
      // Entering the town from the opening, then walking about in it.
      {"town", kToStory, "set sys 145 1\nset var 246 16\n" + kPartyOfThree + R"(set var 460 3
set var 257 2
until phase 12
until phase 13
until flag 36 0
wait {wait}
key up 60
tap 748 380
wait {wait}
tap 400 300
wait {wait}
)"},
      // Entering the first labyrinth after the cave, and looking round its floor map.
      {"labyrinth map", R"(until phase 7
wait 160
tap 568 320
until text "ニューゲーム"
press 14
until phase 57
wait 10
key up
key up
until text "この設定でストーリーを始めます。"
key decide
until phase 12
)",
       R"(set var 1 90
set var 460 5
set var 409 1
set var 18 -1
set var 19 -1
until softkey 38
wait {wait}
drag 568 400 568 200 30
wait {wait}
drag 568 200 568 400 30
wait {wait}
)"},
      // From the floor map into a battle, played by the bot to its end.
      {"battle", kToBattle, kBattle},
      // The same at the highest quality, with the figures' shadows.
      {"battle, finest", kToFinestQuality + kToBattle, kBattle + "expect sys 145 2\n"},
      {"card collection", kToStory + kPartyOfThree + R"(set var 460 1
set var 257 2
until phase 12
until phase 13
wait 120
key menu
wait 60
read softkey 16
wait 40
)",
       R"(press 16
until text "コレクション"
press 15
until text "カード図鑑"
wait {wait}
press 41
wait {wait}
press 42
wait {wait}
drag 568 400 568 200 20
wait {wait}
)"},
  };
  return scenes;
}

struct Samples {
  std::vector<double> step_seconds;
  std::vector<double> render_seconds;
  double render_cpu_seconds = 0;  // of all the process's threads, the renderer's included
  uint64_t step_allocations = 0;
  uint64_t render_allocations = 0;
};

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The value that `share` of them do not exceed.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto rank = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank),
                   values.end());
  return values[rank];
}

double Most(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::ranges::max_element(values);
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1e3;  // Linux gives kilobytes
}

// The first round shows how many frames a round plays. Room for the samples of all the rounds is
// then taken and touched at once, so that the memory measured after each later round is the
// game's own and not the bench's growing records.
void MakeRoom(std::vector<Samples>& samples, int rounds) {
  const auto make_room = [rounds](std::vector<double>& values) {
    const size_t played = values.size();
    values.resize(played * static_cast<size_t>(rounds) * 5 / 4);
    values.resize(played);
  };
  for (Samples& scene : samples) {
    make_room(scene.step_seconds);
    make_room(scene.render_seconds);
  }
}

// Fails when more memory is held after the last round than after the second: a game that leaves
// memory behind, in a process that plays many in turn. The first round may still fill what is
// kept for the whole process. Only headless: the renderer's own allocations go through the same
// operators, and it keeps what it has compiled for as long as its context lives.
void CheckLevel(const std::vector<int64_t>& held) {
  if (held.size() < 3 || held.back() <= held[1]) return;
  throw Failure(
      fmt::format("{} bytes more are held after round {} than after round 2: the games "
                  "between left memory behind",
                  held.back() - held[1], held.size()));
}

std::string WithWaits(std::string text, bool short_play) {
  const std::string mark = "{wait}";
  const std::string wait = short_play ? "5" : "600";
  for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), wait);
  return text;
}

void PlayScene(const DriverOptions& game, const Scene& scene, const BenchOptions& options,
               Samples& samples) {
  Driver driver(game);
  RunScript(driver, scene.reach, scene.name);
  bool timing = true;
  driver.Watch([&] {
    if (!timing) return;
    samples.step_seconds.push_back(driver.last_step_seconds());
    samples.step_allocations += driver.last_step_allocations();
    if (!options.render) return;
    const uint64_t before = game.count_allocations ? game.count_allocations() : 0;
    const auto started = Clock::now();
    const double cpu_before = ProcessCpuSeconds();
    engine::PaintScreen();
    samples.render_seconds.push_back(std::chrono::duration<double>(Clock::now() - started).count());
    samples.render_cpu_seconds += ProcessCpuSeconds() - cpu_before;
    if (game.count_allocations) samples.render_allocations += game.count_allocations() - before;
  });
  const size_t before = samples.step_seconds.size();
  RunScript(driver, WithWaits(scene.play, options.short_play), scene.name);
  timing = false;
  if (samples.step_seconds.size() == before) throw Failure(scene.name + " played no frame");
}

std::string Milliseconds(double seconds) { return fmt::format("{:.3f}", seconds * 1e3); }

}  // namespace

void RunBench(const DriverOptions& game, const BenchOptions& options, std::ostream& out) {
  const auto& scenes = Scenes();
  std::vector<Samples> samples(scenes.size());
  std::vector<double> launches;
  std::vector<int64_t> held;
  launches.reserve(static_cast<size_t>(options.rounds));
  held.reserve(static_cast<size_t>(options.rounds));
  for (int round = 1; round <= options.rounds; ++round) {
    {
      // Launch: from nothing to the first frame of the title, the bundles in place.
      const auto started = Clock::now();
      Driver driver(game);
      const auto at_title = [&] {
        return driver.game().gameLibWork.gamPha == cathedrion::Phase::kTitle;
      };
      if (!driver.StepUntil(at_title)) throw Failure("the title never came");
      launches.push_back(std::chrono::duration<double>(Clock::now() - started).count());
    }
    for (size_t scene = 0; scene < scenes.size(); ++scene)
      PlayScene(game, scenes[scene], options, samples[scene]);
    if (round == 1) MakeRoom(samples, options.rounds);
    if (options.held_bytes) held.push_back(options.held_bytes());
    if (options.rounds > 1) {
      out << fmt::format("round {}: {:.1f} MB resident, {:.1f} MB at the most", round,
                         ResidentMegabytes(), PeakMegabytes());
      if (!held.empty()) out << fmt::format(", {} bytes held", held.back());
      out << '\n';
    }
  }

  out << fmt::format("{:<16}{:>8}  {:>9}{:>9}{:>9}  {:>9}{:>9}{:>9}{:>9}  {:>8}{:>8}  {:>8}{:>8}\n",
                     "scene", "frames", "step ms", "p99", "max", "paint ms", "p95", "p99", "cpu",
                     "allocs", "paint", "x real", "shown");
  for (size_t scene = 0; scene < scenes.size(); ++scene) {
    const Samples& s = samples[scene];
    const auto frames = static_cast<double>(s.step_seconds.size());
    const double played = frames / engine::kStepsPerSecond;
    const double stepping = std::accumulate(s.step_seconds.begin(), s.step_seconds.end(), 0.0);
    const double painting = std::accumulate(s.render_seconds.begin(), s.render_seconds.end(), 0.0);
    const auto per_frame = [frames](uint64_t count) {
      return frames > 0 ? static_cast<double>(count) / frames : 0;
    };
    out << fmt::format(
        "{:<16}{:>8}  {:>9}{:>9}{:>9}  {:>9}{:>9}{:>9}{:>9}  {:>8.1f}{:>8.1f}  {:>8.0f}{:>8.1f}\n",
        scenes[scene].name, s.step_seconds.size(), Milliseconds(Mean(s.step_seconds)),
        Milliseconds(Percentile(s.step_seconds, 0.99)), Milliseconds(Most(s.step_seconds)),
        Milliseconds(Mean(s.render_seconds)), Milliseconds(Percentile(s.render_seconds, 0.95)),
        Milliseconds(Percentile(s.render_seconds, 0.99)),
        Milliseconds(s.render_seconds.empty() ? 0 : s.render_cpu_seconds / frames),
        per_frame(s.step_allocations), per_frame(s.render_allocations),
        stepping > 0 ? played / stepping : 0,
        stepping + painting > 0 ? played / (stepping + painting) : 0);
  }
  out << fmt::format("launch to the title: {} ms on average, {} ms at the most\n",
                     Milliseconds(Mean(launches)), Milliseconds(Most(launches)));
  out << fmt::format("peak memory: {:.1f} MB\n", PeakMegabytes());
  if (!options.render) CheckLevel(held);
}

}  // namespace playtest
