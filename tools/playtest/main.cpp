/*
 * Builds the command line of the play-testing program. Each subcommand has its own options, which
 * the parser fills before it runs the command's callback, and the callback plays the game with
 * them. A Failure thrown in play passes out through the parser to main, which prints it and
 * returns a failing status. The global new and delete operators are replaced to keep two counters,
 * which the bench command hands on as functions.
 */
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "data/card_tables.h"
#include "data/quest_tables.h"
#include "engine/base/text.h"
#include "engine/system/clock.h"
#include "engine/system/screen.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/service_state.h"
#include "playtest/auto_play.h"
#include "playtest/bench.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "playtest/story_command.h"

namespace playtest {
namespace {

// Every allocation of this program goes through the operators below, which count it and the
// bytes that it holds.
std::atomic<uint64_t> allocations{0};
// Signed, since sizes are both added and taken off. Both counters are constant-initialized, so an
// allocation made while other static objects are being built finds them ready.
std::atomic<int64_t> held_bytes{0};

// Counts the size of the block as the allocator made it, which can be more than was asked for.
// Release measures with the same function, so a block takes off exactly what it added.
void* Held(void* memory) {
  held_bytes.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
  return memory;
}

// The size must be read before the block is freed. Deleting null works too: its usable size is 0,
// and free ignores it.
void Release(void* memory) {
  held_bytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
  std::free(memory);
}

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for a size of 0, which would look like a lack of memory, while operator
  // new must return a pointer that is not null. Hence the one byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return Held(memory);
  throw std::bad_alloc();
}

// With an alignment of 64, a size of 100 is rounded up to 128, and a size of 0 becomes 64 through
// the max. The block can be given back with free, so Release serves it like the others.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = std::max(align, (size + align - 1) / align * align);
  if (void* memory = std::aligned_alloc(align, rounded)) return Held(memory);
  throw std::bad_alloc();
}

// Runs while the arguments are parsed. ValidationError is one of the parser's own errors, so main
// reports it as a usage error and not as a failed play.
engine::Size ReadSize(const std::string& text) {
  const std::optional<engine::Size> size = engine::ParseScreenSize(text);
  if (!size) throw CLI::ValidationError("--size", "must be like 1280x720");
  return *size;
}

// Noon of that day in Japan.
int64_t ReadDate(std::string_view text) {
  // A part that is not a number becomes 0, which leaves the verdict to IsValid. The length is
  // checked before the first call, so substr cannot start past the end.
  const auto number = [text](size_t at, size_t digits) {
    return engine::ParseInt(text.substr(at, digits)).value_or(0);
  };
  // The length comes first, because the two index tests rely on it.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const engine::DateTime noon{number(0, 4), number(5, 2), number(8, 2), 12};
    // The fields are converted as if they were UTC, and Japan is nine hours ahead, so the offset
    // is taken off: noon on 2026-01-31 there is 03:00 UTC.
    if (engine::IsValid(noon))
      return engine::ToUnixMilliseconds(noon) - engine::kJapanOffsetMilliseconds;
  }
  throw CLI::ValidationError("--date", "must be like 2026-01-31");
}

// Adds a command with the options that all share; `play` starts the game with them.
CLI::App& AddCommand(CLI::App& parser, const std::string& name, const std::string& description,
                     std::function<void(const DriverOptions&)> play) {
  // The parser writes into these fields long after this function has returned. The callback's copy
  // of the pointer keeps them alive for as long as the command exists, and a set per command keeps
  // one command's defaults apart from another's.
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
  command.add_flag("--allow-damaged", options->expect_damaged_saves,
                   "Play on when a record is set aside as damaged");
  command.add_option("--failure-shot", options->failure_picture, "Where to picture a failure")
      ->type_name("FILE.png");
  // The parser calls this once the command's arguments are read, so `play` sees the finished
  // options.
  command.callback([options, play = std::move(play)] { play(*options); });
  return command;
}

void PlayOneGame(const DriverOptions& options, const std::function<void(Driver&)>& play) {
  // Outside the try: when the start itself fails there is no driver to take a picture with.
  Driver driver(options);
  try {
    play(driver);
  } catch (const Failure&) {
    // The picture must be taken here, while the driver and its last frame still exist. The bare
    // throw then passes the same Failure on to main.
    driver.ShowFailure();
    throw;
  }
}

void AddScriptCommand(CLI::App& parser) {
  // Shared for the same reason as the options in AddCommand: the parser fills it after this
  // function has ended.
  const auto file = std::make_shared<std::string>();
  AddCommand(parser, "script", "Run a play script (see docs/playtest.md)",
             [file](const DriverOptions& options) {
               PlayOneGame(options, [&](Driver& driver) { RunScriptFile(driver, *file); });
             })
      .add_option("FILE", *file, "The script")
      ->required();
}

void AddAutoCommand(CLI::App& parser) {
  using namespace cathedrion;
  const auto runs = std::make_shared<AutoOptions>();
  // PlayRuns takes the options themselves and not a driver, so PlayOneGame and its failure picture
  // are not involved here.
  CLI::App& command =
      AddCommand(parser, "auto", "Have the bot play whole labyrinth runs",
                 [runs](const DriverOptions& options) { PlayRuns(options, *runs, std::cout); });
  // `value` must be the field itself, since the parser keeps a reference to it. The range includes
  // both ends, which is why the theme's limit is one less than the count.
  const auto add_number = [&](const std::string& name, auto& value, int most,
                              const std::string& description) {
    return command.add_option(name, value, description)->check(CLI::Range(0, most));
  };
  add_number("--labyrinth", runs->preparation.labyrinth, kTowerLabyrinth, "Where to play")
      ->required();
  command.add_option("--runs", runs->runs, "How many, each with the next seed [1]")
      ->check(CLI::PositiveNumber);
  add_number("--theme", runs->theme, GDAT::kThemeCount - 1, "The deck [the labyrinth's own]");
  add_number("--karma", runs->karma, kKarmaSlots, "The karma level [0]");
  add_number("--collection", runs->preparation.collection_percent, 100,
             "The percent of the further cards and relics that the player owns [0]");
  command.add_flag("--easy", runs->preparation.easy, "Play at the beginner's difficulty");
  command.add_flag("--random-cards", runs->random_cards,
                   "Play any card that may be played, at any enemy");
  command.add_flag("--trace", runs->trace, "Print the party's state after each square");
}

void AddMonkeyCommand(CLI::App& parser) {
  struct Plan {
    int frames = 0;
    std::string script;
  };
  const auto plan = std::make_shared<Plan>();
  CLI::App& command =
      AddCommand(parser, "monkey", "Send random input", [plan](const DriverOptions& options) {
        // Written first, so that a crash leaves its seed behind too.
        std::cout << "seed " << options.seed << ": " << std::flush;
        PlayOneGame(options, [&](Driver& driver) {
          // The script's frames do not count towards --frames, because RunMonkey measures from its
          // own start.
          if (!plan->script.empty()) RunScriptFile(driver, plan->script);
          // One seed serves the game and the monkey. With 0 the game's channels stay as it starts
          // them, while the monkey is still seeded, with 0.
          RunMonkey(driver, plan->frames, options.seed);
          std::cout << "survived, and ended in " << DescribeScreen(driver.game()) << '\n';
        });
      });
  command.add_option("--frames", plan->frames, "For how long")->type_name("N")->required();
  command.add_option("--from", plan->script, "A play script to run first")->type_name("FILE");
}

void AddStoryCommand(CLI::App& parser) {
  const auto story = std::make_shared<StoryOptions>();
  CLI::App& command = AddCommand(
      parser, "story", "Play the whole story from a new game, and the requests after it",
      [story](const DriverOptions& options) {
        // Flushes after each output, so that the progress shows at once and is not lost in a
        // crash.
        std::cout << std::unitbuf;
        PlayOneGame(options, [&](Driver& driver) { PlayStory(driver, *story, std::cout); });
      });
  command.add_flag("--restarts", story->restarts,
                   "End the game with no warning after every scene, and continue");
  command.add_flag("--setbacks", story->setbacks,
                   "Lose or give up the first run of each labyrinth");
  // The cast makes both ends of the range an int, as Range takes two values of one type.
  command.add_option("--until-quest", story->last_quest, "Stop once this main quest is finished")
      ->type_name("N")
      ->check(CLI::Range(1, static_cast<int>(cathedrion::GDAT::kMainQuestCount)));
}

void AddBenchCommand(CLI::App& parser) {
  const auto bench = std::make_shared<BenchOptions>();
  // The callback takes the options by value, because it adds the allocation counter to its own
  // copy; AddCommand passes them as const.
  CLI::App& command = AddCommand(
      parser, "bench", "Time fixed play in each kind of scene (see docs/performance.md)",
      [bench](DriverOptions options) {
        options.count_allocations = [] { return allocations.load(std::memory_order_relaxed); };
        bench->held_bytes = [] { return held_bytes.load(std::memory_order_relaxed); };
        RunBench(options, *bench, std::cout);
      });
  command
      .add_option("--rounds", bench->rounds, "How often to play every scene, in one process [1]")
      ->check(CLI::PositiveNumber);
  command.add_flag("--short", bench->short_play, "Only a few frames of each: proves that it works");
  // The leading "!" makes the flag store false, so giving --no-paint turns `render` off.
  command.add_flag("!--no-paint", bench->render, "Do not draw the frames through OpenGL");
}

}  // namespace
}  // namespace playtest

void* operator new(std::size_t size) { return playtest::Allocate(size); }
void* operator new[](std::size_t size) { return playtest::Allocate(size); }
// An exception that left this noexcept function would end the program, so a failed allocation
// becomes null here. Such an attempt has been counted all the same.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return playtest::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return playtest::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return playtest::AllocateAligned(size, alignment);
}
// Blocks from each of the operators above end in Release. The forms that are told a size or an
// alignment ignore it, as the allocator knows the size of its own blocks.
void operator delete(void* memory) noexcept { playtest::Release(memory); }
void operator delete[](void* memory) noexcept { playtest::Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { playtest::Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { playtest::Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { playtest::Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { playtest::Release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  playtest::Release(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  playtest::Release(memory);
}

int main(int argc, char** argv) {
  CLI::App parser("Plays Cathedrion with no window and no waiting.", "cathedrion-playtest");
  // Exactly one command must be given.
  parser.require_subcommand(1);
  playtest::AddScriptCommand(parser);
  playtest::AddAutoCommand(parser);
  playtest::AddMonkeyCommand(parser);
  playtest::AddStoryCommand(parser);
  playtest::AddBenchCommand(parser);

  try {
    // The whole play happens inside this call, in the callback of the chosen command.
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // ParseError is itself a runtime_error, so it has to be caught first. A request for help
    // arrives here too, and exit then prints the help and returns 0.
    return parser.exit(error);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
