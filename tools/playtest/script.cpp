/*
 * Runs a play script, one command a line, against the driver. Both entry points end in RunText,
 * which cuts the text into lines for RunLine; that finds the first word in kCommands and calls its
 * function, which takes its arguments from the same Words. A bad command or an unmet condition
 * throws a Failure, which ends the script and gains a path and line number on its way out. An
 * include comes back in through RunFile, one level deeper and on the same driver.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/base/text.h"
#include "engine/system/files.h"
#include "labyrinth/run/run_values.h"
#include "playtest/bot/bot.h"
#include "playtest/conditions.h"
#include "playtest/prepared_run.h"
#include "playtest/story_play.h"
#include "playtest/words.h"

namespace playtest {
namespace {

// Stops a script that includes itself: the outermost has depth 0, so an include in a script at
// depth 16 is refused.
constexpr int kMaxIncludeDepth = 16;

// Where a command stands.
struct Script {
  Driver& driver;
  std::filesystem::path path;
  int depth = 0;
};

void RunFile(const Script& script);

Point ReadPoint(Words& words) {
  const int x = words.Number();
  return {x, words.Number()};
}

void Wait(const Script& script, Words& words) { script.driver.Step(words.Number()); }

void Tap(const Script& script, Words& words) { script.driver.Tap(ReadPoint(words)); }

void Drag(const Script& script, Words& words) {
  // Each point is read in its own statement, since C++ leaves the order of evaluating arguments
  // open and every read uses up words.
  const Point from = ReadPoint(words);
  const Point to = ReadPoint(words);
  script.driver.Drag(from, to, std::max(words.Number(), 1));
}

void Press(const Script& script, Words& words) { script.driver.Press(words.Number()); }

void Key(const Script& script, Words& words) {
  constexpr std::array<std::pair<std::string_view, engine::Key>, 7> kKeys{{
      {"up", engine::Key::kUp},
      {"down", engine::Key::kDown},
      {"left", engine::Key::kLeft},
      {"right", engine::Key::kRight},
      {"decide", engine::Key::kReturn},
      {"back", engine::Key::kEscape},
      {"menu", engine::Key::kMenu},
  }};
  for (const auto& [name, key] : kKeys) {
    // "key down 5" passes 5 to Hit, and "key down" passes 1.
    if (words.Take(name)) return script.driver.Hit(key, words.AtEnd() ? 1 : words.Number());
  }
  throw Failure("there is no key " + words.Word());
}

void Pad(const Script& script, Words& words) {
  const auto button = static_cast<engine::JoystickButton>(words.Number());
  if (button < engine::JoystickButton::kA || button >= engine::JoystickButton::kCount) {
    throw Failure("there is no such pad button");
  }
  script.driver.Hit(button);
}

void Type(const Script& script, Words& words) {
  std::string text = words.Word();
  while (!words.AtEnd()) text += " " + words.Word();
  script.driver.Type(engine::ToUtf16(text));
}

// The text of `when` follows the expectation directly, so it brings its own leading space. The
// actual value is asked for only on failure.
void Require(const Condition& condition, std::string_view when) {
  if (condition.holds()) return;
  throw Failure(
      fmt::format("expected {}{}, found {}", condition.expected, when, condition.actual()));
}

void Until(const Script& script, Words& words) {
  const Condition condition = ReadCondition(script.driver, words);
  // The result can be dropped, because Require tests the condition again and words the failure.
  script.driver.StepUntil(condition.holds);
  Require(condition, fmt::format(" within {} frames", Driver::kPatienceFrames));
}

// Turns the pages of a talk until the condition holds.
void Read(const Script& script, Words& words) {
  constexpr Point kMessageWindow{568, 560};
  constexpr int kFramesOfPage = 30;
  constexpr int kMostPages = 200;
  const Condition condition = ReadCondition(script.driver, words);
  for (int page = 0; page < kMostPages; ++page) {
    if (script.driver.StepUntil(condition.holds, kFramesOfPage)) return;
    script.driver.Tap(kMessageWindow);
  }
  // No wait follows the 200th tap, so this tests the condition one last time.
  Require(condition, fmt::format(" within {} pages", kMostPages));
}

void Expect(const Script& script, Words& words) {
  Require(ReadCondition(script.driver, words), "");
}

void Set(const Script& script, Words& words) {
  const Quantity quantity = ReadQuantity(script.driver, words);
  // Refuses a quantity that has no setter before its number is read.
  if (!quantity.set) throw Failure(quantity.name + " cannot be set");
  quantity.set(words.Number());
}

void Suspend(const Script& script, Words& words) { script.driver.Suspend(words.Number()); }

void Restart(const Script& script, Words&) { script.driver.Restart(); }

void Shot(const Script& script, Words& words) { script.driver.Shot(words.Word()); }

void Prepare(const Script& script, Words& words) {
  const int labyrinth = words.Number();
  if (labyrinth < 0 || labyrinth > cathedrion::kTowerLabyrinth)
    throw Failure("there is no such labyrinth");
  EnterPreparedRun(script.driver, {.labyrinth = labyrinth,
                                   .collection_percent = words.AtEnd() ? 0 : words.Number()});
}

void Auto(const Script& script, Words& words) {
  Driver& driver = script.driver;
  if (words.Take("until")) {
    const Condition condition = ReadCondition(driver, words);
    PlayRun(driver, {.stop = condition.holds});
    // PlayRun also returns when the run ends by itself, so the condition has to be tested here.
    Require(condition, " before the run ended");
  } else if (words.Take("win")) {
    if (!PlayRun(driver).cleared) throw Failure("the bot lost the run");
  } else if (words.AtEnd()) {
    PlayRun(driver);
  } else {
    // The number counts from the present frame: "auto 600" at frame 1000 stops the bot from frame
    // 1600 on.
    const int last_frame = driver.frames() + words.Number();
    PlayRun(driver, {.stop = [&] { return driver.frames() >= last_frame; }});
  }
}

void Settle(const Script& script, Words&) { ReadOn(script.driver); }

void Gate(const Script& script, Words& words) {
  TakeGate(script.driver, words.Number());
  ReadOn(script.driver);
}

void Rush(const Script& script, Words& words) {
  // "rush karma 2" plays at karma 2 and "rush" at 0. In "rush 2" the number stays unread, and
  // RunLine refuses it only after the run.
  RushRun(script.driver, {.karma = words.Take("karma") ? words.Number() : 0});
}

void Include(const Script& script, Words& words) {
  if (script.depth >= kMaxIncludeDepth) throw Failure("includes are nested too deeply");
  // In "a/main", "include sub" opens "a/sub"; an absolute path replaces the folder.
  RunFile({script.driver, script.path.parent_path() / words.Word(), script.depth + 1});
}

struct Command {
  std::string_view name;
  void (*run)(const Script&, Words&);
};

constexpr std::array kCommands{
    Command{"wait", Wait},       Command{"tap", Tap},         Command{"drag", Drag},
    Command{"press", Press},     Command{"key", Key},         Command{"pad", Pad},
    Command{"type", Type},       Command{"until", Until},     Command{"expect", Expect},
    Command{"set", Set},         Command{"suspend", Suspend}, Command{"restart", Restart},
    Command{"shot", Shot},       Command{"include", Include}, Command{"read", Read},
    Command{"prepare", Prepare}, Command{"auto", Auto},       Command{"settle", Settle},
    Command{"gate", Gate},       Command{"rush", Rush},
};

void RunLine(const Script& script, Words words) {
  if (words.AtEnd()) return;
  const std::string name = words.Word();
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == kCommands.end()) throw Failure("there is no command " + name);
  command->run(script, words);
  // Words left over fail the line, though its command has already acted.
  words.ExpectEnd();
}

void RunText(const Script& script, std::string_view text) {
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // A last line without a newline is as long as the text left, so the minimum keeps the cut from
    // passing its end.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    try {
      RunLine(script, Words(line));
    } catch (const Failure& failure) {
      // Each include adds its own prefix, outermost first, as in "main:3: sub:7: there is no key
      // x".
      throw Failure(fmt::format("{}:{}: {}", script.path.string(), number, failure.what()));
    }
  }
}

void RunFile(const Script& script) {
  const std::optional<engine::Bytes> text = engine::ReadFile(script.path.string());
  // For an included file this gains the line of its include; for the outermost it has no prefix.
  if (!text) throw Failure("cannot read " + engine::LastFileError());
  RunText(script, engine::AsText(*text));
}

}  // namespace

void RunScriptFile(Driver& driver, const std::string& path) { RunFile({driver, path}); }

void RunScript(Driver& driver, std::string_view text, const std::string& path) {
  RunText({driver, path}, text);
}

}  // namespace playtest
