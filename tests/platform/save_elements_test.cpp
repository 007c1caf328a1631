// Every named element of a save set, one at a time, to -1, 0, its largest and its smallest value,
// and pairs of elements that depend on each other set together; each save is continued from the
// title of the real game.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>
#include <unordered_map>

#include "battle/flow/battle_steps.h"
#include "engine/graphics/texture.h"
#include "engine/system/files.h"
#include "field/map/map_info.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

namespace fs = std::filesystem;

// How long each continued save is watched: until it waits for the player, then this many frames
// untouched and this many under random input.
constexpr int kStillFrames = 300;
constexpr int kMonkeyFrames = 600;
// A picture in which one colour covers more than this share of the screen shows nothing.
constexpr double kOneColourShare = 0.9;
// A case that has not ended in this time is stuck inside a frame.
constexpr auto kCaseTimeLimit = std::chrono::seconds(240);

enum class Array { kVariables, kFlags, kSystem };

struct Element {
  Array array;
  std::string name;
  int number;
};

// The names of the elements, from the headers that name them.
std::vector<Element> NamedElements(Array array) {
  static const std::map<Array, std::string> kHeaders{{Array::kVariables, "variables.h"},
                                                     {Array::kFlags, "flags.h"},
                                                     {Array::kSystem, "system_save.h"}};
  static const std::map<Array, int> kSizes{{Array::kVariables, kVariableCount},
                                           {Array::kFlags, kFlagCount},
                                           {Array::kSystem, kSystemSaveSize}};
  std::ifstream header(CATHEDRION_SOURCE_DIR "/src/shell/vocabulary/" + kHeaders.at(array));
  const std::regex constant(R"(^constexpr int (k\w+) = (\d+);)");
  std::vector<Element> elements;
  std::set<int> seen;
  for (std::string line; std::getline(header, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, constant)) continue;
    // One name stands for a number outside the array, which a script writes to unprotect it.
    const int number = std::stoi(match[2]);
    if (number < kSizes.at(array) && seen.insert(number).second)
      elements.push_back({array, match[1], number});
  }
  return elements;
}

// An auto-save that the game wrote, with the system save beside it.
struct Source {
  engine::Bytes system, auto_save;
};

// An element at a value, in the records of `source`; false when the save already holds it.
bool SetElement(Source& source, Array array, int number, int value) {
  const bool wide = array == Array::kVariables;
  engine::Bytes& bytes = array == Array::kSystem ? source.system : source.auto_save;
  const size_t byte = wide ? kFlagCount + 2 * number : number;
  const int16_t stored = wide ? static_cast<int16_t>(bytes[byte] | bytes[byte + 1] << 8)
                              : static_cast<int8_t>(bytes[byte]);
  if (stored == value) return false;
  bytes[byte] = static_cast<uint8_t>(value);
  if (wide) bytes[byte + 1] = static_cast<uint8_t>(value >> 8);
  return true;
}

// Some elements at some values.
struct Case {
  std::string name;  // the elements and values, for the report
  Source records;
  uint32_t seed;  // of the random input
  bool tours;     // through the screens of a run, as a labyrinth's save does
};

constexpr std::string_view kIntoTheTown = R"(
until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 568 484
tap 568 484
until phase 13
set var 1 200
set var 246 16
set var 431 1
set var 432 2
set var 1212 1
set var 1213 2
set var 460 3
set var 257 2
until phase 12
until phase 13
wait 120
)";

constexpr std::string_view kIntoALabyrinth = R"(
restart
prepare 3 100
auto until labyrinth-step 4
wait 60
)";

// In a run, as the party comes back to the squares from its first battle.
constexpr std::string_view kIntoARun = R"(
restart
prepare 3 100
auto until battle-step 2
auto until labyrinth-step 4
wait 60
)";

// The castle town; a labyrinth, at the first squares of a run; a run under way.
enum class Place { kTown, kLabyrinth, kRun };

struct Shard {
  Place place;
  Array array;
  int part, parts;  // of the elements of that array
};

std::string Describe(const Shard& shard) {
  static const char* kPlaces[] = {"Town", "Labyrinth", "Run"};
  static const char* kArrays[] = {"Variables", "Flags", "System"};
  return std::string(kPlaces[static_cast<int>(shard.place)]) +
         kArrays[static_cast<int>(shard.array)] + std::to_string(shard.part + 1);
}

void PrintTo(const Shard& shard, std::ostream* out) { *out << Describe(shard); }

// What a case came to; the text of a failure otherwise. A labyrinth's case is played through
// when it came to the formation screen, a battle and the run's result.
constexpr std::string_view kSetAside = "set aside";
constexpr std::string_view kPlayedOn = "played on";
constexpr std::string_view kPlayedThrough = "played through";

// How long the formation screen is watched: its opening and every frame of its members' pictures.
constexpr int kFormationFrames = 20 + 4 * 20;

// The share of the screen that its most common colour covers.
double LargestColourShare(const engine::Image& picture) {
  std::unordered_map<int, int> counts;
  int largest = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x)
      largest = std::max(largest, ++counts[picture.RgbAt(x, y)]);
  }
  return static_cast<double>(largest) / std::max(1, picture.width * picture.height);
}

class SaveCasesTest : public testing::Test {
 protected:
  SaveCasesTest()
      : driver_({.device = {.screen = {568, 320}}, .seed = 3, .expect_damaged_saves = true}) {}

  gameSystem& game() { return driver_.game(); }
  std::string Path(int record) { return RecordPath(game(), record); }

  Source Take(std::string_view script) {
    playtest::RunScript(driver_, script);
    EXPECT_EQ(AutoSave(game()), kSaveSlotSize) << game().refused_save;
    return {*engine::ReadFile(Path(record::kSystem)), *engine::ReadFile(Path(record::kAutoSave))};
  }

  // Puts the records in place, with nothing set aside, and starts the game on them.
  void StartOn(const Source& records) {
    for (const auto& entry : fs::directory_iterator(driver_.data_directory())) {
      if (entry.path().filename().string().starts_with("savedata")) fs::remove(entry.path());
    }
    if (!engine::WriteFile(Path(record::kSystem), records.system) ||
        !engine::WriteFile(Path(record::kAutoSave), records.auto_save))
      throw playtest::Failure("cannot write the records");
    driver_.Restart();
  }

  // Whether the game waits for the player: no map is being loaded and something can be touched.
  bool WaitsForThePlayer() {
    const GameLib& app = game().gameLibWork;
    if (app.gamPha == Phase::kMapChange || app.gamPha == Phase::kMapLoading || app.joy_wait != 0)
      return false;
    return std::ranges::any_of(game().sys_button_key,
                               [](const auto& key) { return key.registered(); });
  }

  std::string Play(const Case& played) {
    const Source& records = played.records;
    StartOn(records);
    if (!driver_.StepUntil([&] {
          const GameLib& app = game().gameLibWork;
          return app.gamPha == Phase::kTitle && app.fade_cnt == 0 && app.titleAnimTime == 0;
        }))
      return "the title never stands";
    if (!quick_save_chk(game())) {
      if (engine::ReadFile(Path(record::kAutoSave) + ".damaged") != records.auto_save)
        return "a refused save is lost";
      if (!driver_.StepUntil([&] {
            return game().notify_draw_mes ==
                   u"「自動セーブデータ」は読めないため、別の名前で保管しました。";
          }))
        return "the player is not told of a refused save";
      return std::string(kSetAside);
    }
    driver_.Tap({568, 320});
    driver_.Press(KEY_DIR_12);
    if (!driver_.StepUntil([&] { return game().gameLibWork.gamPha != Phase::kTitle; }))
      return "continue does nothing";
    if (!driver_.StepUntil([&] { return WaitsForThePlayer(); }))
      return fmt::format("a wait that never ends, in phase {}",
                         static_cast<int>(game().gameLibWork.gamPha));
    driver_.Step(kStillFrames);
    const engine::Image picture = engine::CaptureScreen();
    if (const double share = LargestColourShare(picture); share > kOneColourShare) {
      // CATHEDRION_SAVE_ELEMENT_PICTURES names a folder for the pictures of such cases.
      if (const char* folder = std::getenv("CATHEDRION_SAVE_ELEMENT_PICTURES"))
        engine::WriteFile(fmt::format("{}/{}.png", folder, played.name),
                          engine::EncodePng(picture));
      return fmt::format("{:.0f}% of the screen is of one colour, in phase {}", 100 * share,
                         static_cast<int>(game().gameLibWork.gamPha));
    }
    const bool through = played.tours && TourTheRun();
    playtest::RunMonkey(driver_, kMonkeyFrames, played.seed);
    return std::string(through ? kPlayedThrough : kPlayedOn);
  }

  // Goes on through the screens that read what a run keeps: the formation screen, the next
  // battle until it waits for a command, and the run's result once the party has given up there.
  // False when the run ended on its way before it came to them all.
  bool TourTheRun() {
    const GameLib& app = game().gameLibWork;
    const auto offers_squares = [&] {
      return app.gamPha == Phase::kField && app.dungeonPha == LabyrinthStep::kSquareChoice &&
             app.joy_wait == 0 && driver_.FindSoftKey(KEY_DIR_4);
    };
    // A run that ended on its way, or that was not opened again, leaves the party off the
    // labyrinth's map.
    const auto left = [&] {
      return !IsDungeonMap(app.scr_hensu[var::kMap]) && WaitsForThePlayer();
    };
    if (playtest::PlayRun(driver_, {.stop = [&] { return offers_squares() || left(); }}).ended ||
        left())
      return false;
    driver_.Press(KEY_DIR_4);
    if (!driver_.StepUntil([&] { return app.dungeonPha == LabyrinthStep::kFormation; }))
      throw playtest::Failure("the formation screen does not open");
    driver_.Step(kFormationFrames);
    driver_.Press(KEY_DIR_SOFT1);
    const auto waits_for_a_command = [&] {
      return app.gamPha == Phase::kBattle && app.btl_pha == BattleStep::kCommand &&
             app.joy_wait == 0;
    };
    if (playtest::PlayRun(driver_, {.stop = waits_for_a_command}).ended) return false;
    playtest::GiveUpFromBattle(driver_);
    if (!playtest::PlayRun(driver_).ended) throw playtest::Failure("the run does not end");
    return true;
  }

  // Plays the cases and reports each that failed; answers the outcome of each.
  std::vector<std::string> PlayAndReport(const std::string& part, const std::vector<Case>& cases) {
    const std::vector<std::string> outcomes = PlayAll(cases);
    const auto count = [&](std::string_view outcome) {
      return std::ranges::count(outcomes, outcome);
    };
    const auto set_aside = count(kSetAside), on = count(kPlayedOn), through = count(kPlayedThrough);
    for (size_t each = 0; each < cases.size(); ++each) {
      const std::string& outcome = outcomes[each];
      if (outcome == kSetAside || outcome == kPlayedOn || outcome == kPlayedThrough) continue;
      ADD_FAILURE() << cases[each].name << ": " << outcome;
    }
    std::cout << part << ": " << cases.size() << " tried, " << set_aside << " set aside, "
              << on + through << " played on, of which " << through
              << " through a formation screen, a battle and a run's result, "
              << std::ssize(cases) - set_aside - on - through << " failed\n";
    return outcomes;
  }

  // Plays the cases in turn in a process of its own, and begins a new one after a case that
  // crashes or hangs it, so that such a case ends only itself. Answers the outcome of each case.
  std::vector<std::string> PlayAll(const std::vector<Case>& cases) {
    std::vector<std::string> outcomes(cases.size());
    for (size_t next = 0; next < cases.size();) {
      int ends[2];
      if (pipe(ends) != 0) throw playtest::Failure("no pipe");
      const pid_t child = fork();
      if (child == 0) {
        close(ends[0]);
        for (size_t each = next; each < cases.size(); ++each) {
          std::string outcome;
          try {
            outcome = Play(cases[each]);
          } catch (const std::exception& failure) {
            outcome = failure.what();
          }
          std::ranges::replace(outcome, '\n', ' ');
          const std::string line = fmt::format("{} {}\n", each, outcome);
          (void)!write(ends[1], line.data(), line.size());
        }
        _exit(0);
      }
      close(ends[1]);
      next = Collect(child, ends[0], next, outcomes);
      close(ends[0]);
    }
    return outcomes;
  }

  // Reads the outcomes of a worker that began at case `first`, and answers the case to go on from.
  static size_t Collect(pid_t worker, int from, size_t first, std::vector<std::string>& outcomes) {
    size_t next = first;
    std::string pending;
    pollfd wait_for{.fd = from, .events = POLLIN};
    const int limit = static_cast<int>(std::chrono::milliseconds(kCaseTimeLimit).count());
    for (;;) {
      if (poll(&wait_for, 1, limit) == 0) {
        kill(worker, SIGKILL);
        waitpid(worker, nullptr, 0);
        outcomes[next] = "a frame that never ends";
        return next + 1;
      }
      char buffer[512];
      const ssize_t count = read(from, buffer, sizeof buffer);
      if (count <= 0) break;
      pending.append(buffer, count);
      for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        const size_t space = pending.find(' ');
        outcomes[std::stoul(pending.substr(0, space))] = pending.substr(space + 1, end - space - 1);
        ++next;
      }
    }
    int status = 0;
    waitpid(worker, &status, 0);
    if (next == outcomes.size()) return next;
    outcomes[next] = WIFSIGNALED(status) ? fmt::format("a crash (signal {})", WTERMSIG(status))
                                         : "the worker stopped";
    return next + 1;
  }

  playtest::Driver driver_;
};

// The pair test's parts, which ctest runs side by side.
constexpr int kPairParts = 4;

// The optimised build tries every pair; the others every fifth.
int PairStride() {
#ifdef __OPTIMIZE__
  return 1;
#else
  return 5;
#endif
}

// The optimised build tries every case; the others, slower by far, every twentieth.
int Stride() {
  if (const char* set = std::getenv("CATHEDRION_SAVE_ELEMENT_STRIDE"))
    return std::max(1, std::atoi(set));
#ifdef __OPTIMIZE__
  return 1;
#else
  return 20;
#endif
}

class SaveElementsTest : public SaveCasesTest, public testing::WithParamInterface<Shard> {};

// A save may hold anything: the game either sets it aside at the title and says so, or continues
// it and plays on, with every asset that it asks for, a screen that shows something and no wait
// that never ends; a labyrinth's save through the screens of its run.
TEST_P(SaveElementsTest, AreSetAsideOrPlayOn) {
  const Shard shard = GetParam();
  static const std::map<Place, std::string_view> kScripts{
      {Place::kTown, kIntoTheTown}, {Place::kLabyrinth, kIntoALabyrinth}, {Place::kRun, kIntoARun}};
  const Source source = Take(kScripts.at(shard.place));
  if (shard.place == Place::kTown) {
    ASSERT_EQ(game().gameLibWork.scr_hensu[var::kMap], 3);
  }

  const std::vector<Element> all = NamedElements(shard.array);
  ASSERT_GT(all.size(), 50u);
  const size_t begin = all.size() * shard.part / shard.parts;
  const size_t end = all.size() * (shard.part + 1) / shard.parts;
  const bool wide = shard.array == Array::kVariables;
  const std::array<int, 4> values{-1, 0, wide ? INT16_MAX : INT8_MAX, wide ? INT16_MIN : INT8_MIN};

  std::vector<Case> cases;
  int index = 0;
  for (size_t at = begin; at < end; ++at) {
    for (const int value : values) {
      if (index++ % Stride() != 0) continue;
      Case next{fmt::format("{} ({}) = {}", all[at].name, all[at].number, value), source,
                static_cast<uint32_t>(index), shard.place != Place::kTown};
      if (SetElement(next.records, shard.array, all[at].number, value))
        cases.push_back(std::move(next));
    }
  }
  PlayAndReport(Describe(shard), cases);
}

// Elements that a screen reads together, each at values that it admits alone.
struct Pair {
  int first, second;  // variables
  std::vector<int> first_values, second_values;
};

// The leading places of the formation, each with the next; a deck's count with its last cards and
// the entry after them; the square that the party stands on, by column and row; the run's two
// themes.
std::vector<Pair> DependentPairs(const Variables& saved) {
  const std::vector<int> members{-1, 0, 1, 2, 3, 7};
  const int run_deck = saved[var::kRunDeckSize], battle_deck = saved[var::kBattleDeckSize];
  const std::vector<int> cards{-1, 0, 359, 360, 560, 659};
  const auto counts = [](int size) { return std::vector<int>{0, size - 1, size, size + 1, 70}; };
  return {
      {var::kFormation, var::kFormation + 1, members, members},
      {var::kFormation + 1, var::kFormation + 2, members, members},
      {var::kRunDeckSize, var::kRunDeck + run_deck - 1, counts(run_deck), cards},
      {var::kRunDeckSize, var::kRunDeck + run_deck, counts(run_deck), cards},
      {var::kBattleDeckSize, var::kBattleDeck + battle_deck - 1, counts(battle_deck), cards},
      {var::kBattleDeckSize, var::kBattleDeck + battle_deck, counts(battle_deck), cards},
      {var::kLabyrinthColumn, var::kLabyrinthRow, {0, 1, 7, 8}, {0, 1, 2}},
      {var::kRunTheme, var::kRunTheme2, {0, 4}, {-1, 0, 4}},
  };
}

class SavePairsTest : public SaveCasesTest, public testing::WithParamInterface<int> {};

// Elements that depend on each other, set together in a save of a run under way: the game either
// sets the save aside at the title and says so, or plays it through the screens of its run.
TEST_P(SavePairsTest, AreSetAsideOrPlayedThrough) {
  const int part = GetParam();
  const Source source = Take(kIntoARun);
  Variables saved{};
  for (int number = 0; number < kVariableCount; ++number) {
    const size_t byte = kFlagCount + 2 * number;
    saved[number] = static_cast<int16_t>(source.auto_save[byte] | source.auto_save[byte + 1] << 8);
  }
  ASSERT_GT(saved[var::kRunDeckSize], 1);
  ASSERT_GT(saved[var::kBattleDeckSize], 1);

  std::vector<Case> cases;
  int index = 0;
  for (const Pair& pair : DependentPairs(saved)) {
    for (const int first : pair.first_values) {
      for (const int second : pair.second_values) {
        if (index++ % kPairParts != part || index % PairStride() != 0) continue;
        Case next{fmt::format("variables {} = {}, {} = {}", pair.first, first, pair.second, second),
                  source, static_cast<uint32_t>(index), true};
        const bool changed = SetElement(next.records, Array::kVariables, pair.first, first);
        if (SetElement(next.records, Array::kVariables, pair.second, second) || changed)
          cases.push_back(std::move(next));
      }
    }
  }
  PlayAndReport(fmt::format("Pairs{}", part + 1), cases);
}

// Parts that ctest runs side by side; the optimised build, which tries every case, has more.
std::vector<Shard> Shards() {
#ifdef __OPTIMIZE__
  constexpr int kVariableParts = 16, kOtherParts = 4;
#else
  constexpr int kVariableParts = 8, kOtherParts = 2;
#endif
  std::vector<Shard> shards;
  for (const Place place : {Place::kTown, Place::kLabyrinth, Place::kRun}) {
    for (const auto& [array, parts] :
         {std::pair{Array::kVariables, kVariableParts}, std::pair{Array::kFlags, kOtherParts},
          std::pair{Array::kSystem, kOtherParts}}) {
      for (int part = 0; part < parts; ++part) shards.push_back({place, array, part, parts});
    }
  }
  return shards;
}

INSTANTIATE_TEST_SUITE_P(, SaveElementsTest, testing::ValuesIn(Shards()),
                         [](const auto& info) { return Describe(info.param); });
INSTANTIATE_TEST_SUITE_P(, SavePairsTest, testing::Range(0, kPairParts),
                         [](const auto& info) { return fmt::format("Part{}", info.param + 1); });

}  // namespace
}  // namespace cathedrion
