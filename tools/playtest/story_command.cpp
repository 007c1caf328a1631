#include "playtest/story_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "data/quest_tables.h"
#include "engine/base/text.h"
#include "field/movement/collision.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/run_values.h"
#include "menus/menu_layers.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/touches.h"
#include "playtest/script.h"
#include "playtest/story_play.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

using namespace cathedrion;

constexpr int kTownButton = KEY_DIR_8;
constexpr int kTownMap = 3;
constexpr int kMostSteps = 400;
constexpr int kMostTriesOfErrand = 8;

// The title's new game, with the story's settings as they are offered.
constexpr std::string_view kNewGame = R"(until phase 7
wait 160
tap 568 320
press 14
until phase 57
wait 10
tap 732 243
wait 10
tap 568 484
tap 568 484
read var 409 1
)";

// From the cave's mouth through the shop's gacha to the mountain.
constexpr std::string_view kToTheMountain = R"(read var 460 1
read flag 108 1
read text "ショップでzuzガチャを"
wait 60
press 15
wait 60
press 14
wait 30
press 14
wait 30
press 14
wait 30
press 35
until text "ブレイブスラッシュ"
wait 60
tap 1092 590
until var 1 79
read var 1 80
read softkey 17
wait 60
press 17
wait 60
press 35
read var 1 85
)";

// Ends the game with no warning, and continues from the auto-save.
constexpr std::string_view kContinue = R"(restart
until phase 7
wait 160
tap 568 320
until text "つづきから"
wait 30
tap 765 442
until phase 13
wait 30
)";

// The ending's notice, closed, and the clear save continued.
constexpr std::string_view kEnding = R"(until text "ストーリークリアおめでとうございます"
wait 330
tap 568 320
until phase 7
)";

enum class Setback { kNone, kLose, kRetire };

struct Run {
  int labyrinth;
  int karma;
};

// Where the frames of the whole story went, and how long the computer took for them.
class TimeAccount {
 public:
  enum Part { kRuns, kTown, kScenes, kParts };

  explicit TimeAccount(const Driver& driver) : driver_(driver) {}

  // Counts what follows until the next call towards `part`.
  void Charge(Part part) {
    const auto now = std::chrono::steady_clock::now();
    frames_[part_] += driver_.frames() - frame_;
    seconds_[part_] += std::chrono::duration<double>(now - since_).count();
    part_ = part;
    frame_ = driver_.frames();
    since_ = now;
  }

  std::string Summary() {
    Charge(part_);
    constexpr std::array<std::string_view, kParts> kNames{"labyrinth runs", "the town",
                                                          "scenes and menus"};
    std::string text = fmt::format("{} frames in {:.0f} s:", driver_.frames(),
                                   std::accumulate(seconds_.begin(), seconds_.end(), 0.0));
    for (int part = 0; part < kParts; ++part)
      text += fmt::format(" {} {} in {:.0f} s;", kNames[part], frames_[part], seconds_[part]);
    text.back() = '\n';
    return text;
  }

 private:
  const Driver& driver_;
  Part part_ = kScenes;
  int frame_ = driver_.frames();
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  std::array<int, kParts> frames_{};
  std::array<double, kParts> seconds_{};
};

// A request whose step waits on a scene in a labyrinth: the request's variable holds `value` until
// the scene has been played, which some labyrinths place only from a karma level on.
struct Errand {
  int variable;
  int value;
  int labyrinth;
  int karma = 0;
};

constexpr std::array kErrands{
    Errand{66, 20, 1},    Errand{70, 20, 2},    Errand{72, 20, 4},    Errand{72, 30, 4},
    Errand{77, 20, 6, 1}, Errand{81, 20, 7},    Errand{82, 20, 7, 3}, Errand{84, 20, 3},
    Errand{84, 30, 8},    Errand{86, 20, 5, 4}, Errand{91, 20, 2, 1}, Errand{93, 30, 12},
    Errand{94, 30, 13},
};

// The townspeople, by their pictures.
constexpr std::array kTownspeople{16, 17, 18, 19, 20, 21, 22, 11};

// Labyrinths that open after the story, each to be cleared once. Labyrinth 14 is never opened.
constexpr std::array kPostGame{12, 13};
// The tower's last scene, on its twelfth floor once the last request has been taken, marks this
// event bit; its victory ends the run.
constexpr int kTowerOpponentMet = 136;
constexpr int kLastRequestTaken = 10;  // of var::kStoryProgress5

constexpr int kSupportersForTheForest = 5;
constexpr int kSupporters = 98;  // the townspeople who back the hero

// The story's state: what the townspeople's answers depend on, and what a restart must keep.
struct Watched {
  const char* kind;
  int first;
  int last;
};

constexpr std::array kWatched{
    Watched{"var", var::kStoryProgress, var::kStoryProgress5}, Watched{"var", 60, 94},
    Watched{"var", 191, 206},
    Watched{"flag", flag::kQuests, flag::kQuests + GDAT::kQuestCount - 1}};

std::string SignatureName(size_t position) {
  for (const Watched& range : kWatched) {
    const auto size = static_cast<size_t>(range.last - range.first + 1);
    if (position < size) return fmt::format("{} {}", range.kind, range.first + position);
    position -= size;
  }
  return "?";
}

using Cell = std::pair<int, int>;

constexpr int kCell = 60;

struct Way {
  Cell offset;
  engine::Key key;
};

constexpr std::array kWays{Way{{0, 1}, engine::Key::kDown}, Way{{0, -1}, engine::Key::kUp},
                           Way{{-1, 0}, engine::Key::kLeft}, Way{{1, 0}, engine::Key::kRight}};

Cell Step(Cell cell, const Way& way) {
  return {cell.first + way.offset.first, cell.second + way.offset.second};
}

Cell CellOf(const GameLib& work, int who) {
  return {(work.gchr_x[who] + kCell / 2) / kCell, (work.gchr_y[who] + kCell / 2) / kCell};
}

// How far the party stands from the middle of `cell`, in pixels.
Cell OffsetFrom(const GameLib& work, Cell cell) {
  return {cell.first * kCell - work.gchr_x[work.plyIdx],
          cell.second * kCell - work.gchr_y[work.plyIdx]};
}

class StoryPlayer {
 public:
  StoryPlayer(Driver& driver, const StoryOptions& options, std::ostream& out)
      : driver_(driver), options_(options), out_(out), time_(driver) {}

  // Prints where the time went, also when the player is stranded.
  void Play();

 private:
  void PlayAll();
  const GameLib& app() const { return driver_.game().gameLibWork; }
  int Var(int index) const { return app().scr_hensu[index]; }
  int Flag(int index) const { return app().scr_flg[index]; }

  void Script(std::string_view text) { RunScript(driver_, text, "story"); }
  void Settle();
  void Restart();
  void Finish(std::string_view why);
  void Report();
  bool WinRun(int labyrinth, int karma);
  Setback SetbackFor(int labyrinth);
  void PlayHere(int labyrinth, int karma);
  std::optional<Run> NextMainRun() const;
  std::optional<Run> NextErrand();
  bool RequestsAllDone() const;
  std::vector<int> Signature() const;
  void VisitTown();
  bool Approach(Cell target, bool enter);
  bool WalkOnto(Cell cell);
  bool WalkAlong(Cell last, const Way& way);
  bool TalkTo(int picture);
  void ReadTalk();
  void LeaveTown();
  void OpenMenu();

  Driver& driver_;
  StoryOptions options_;
  std::ostream& out_;
  TimeAccount time_;
  std::array<bool, GDAT::kMainQuestCount> main_done_{};
  std::array<bool, GDAT::kSubQuestCount> side_done_{};
  std::set<int> set_back_;
  std::set<int> cleared_after_;
  std::array<int, kErrands.size() + GDAT::areaClearDataSet.size()> tries_{};
  std::vector<int> town_signature_;
  bool ended_ = false;
  int restarts_ = 0;
  int restarts_in_runs_ = 0;
};

// Reads on to the top menu, and through the ending when the last run has led there.
void StoryPlayer::Settle() {
  const auto ending = [&] { return app().gamPha == Phase::kEnding; };
  for (int round = 0; round < 3; ++round) {
    if (ReadOnUntil(driver_, ending)) break;
    if (!ending()) continue;
    Script(kEnding);
    ended_ = true;
    Report();
    out_ << "the ending: the clear save is continued\n";
    Script(kContinue);
  }
  if (!AtTopMenu(driver_) && !(app().mnuFlg & layer::kLabyrinth))
    throw Failure("stranded: neither the top menu nor a run came: " +
                  DescribeScreen(driver_.game()));
  Report();
  if (options_.restarts && AtTopMenu(driver_)) Restart();
}

// A player who quits at the top menu finds the story where they left it.
void StoryPlayer::Restart() {
  const std::vector<int> before = Signature();
  Script(kContinue);
  ReadOn(driver_);
  const std::vector<int> after = Signature();
  std::string lost;
  for (size_t each = 0; each < before.size(); ++each) {
    if (before[each] != after[each])
      lost += fmt::format(" {} was {}, is {};", SignatureName(each), before[each], after[each]);
  }
  if (!lost.empty()) throw Failure("progress lost by a restart:" + lost);
  ++restarts_;
}

void StoryPlayer::Report() {
  for (int quest = 0; quest < GDAT::kMainQuestCount; ++quest) {
    // A main quest is done once the next has begun, and the last one with the ending.
    const bool last = quest == GDAT::kMainQuestCount - 1;
    if (main_done_[quest] || Flag(flag::kQuests + quest) < (last && ended_ ? 1 : 2)) continue;
    main_done_[quest] = true;
    out_ << fmt::format("main quest {} finished: {}\n", quest + 1,
                        engine::ToUtf8(GDAT::quest_name_tbl[quest]));
  }
  for (int quest = 0; quest < GDAT::kSubQuestCount; ++quest) {
    if (side_done_[quest] || Flag(flag::kQuests + GDAT::kFirstSubQuest + quest) != 3) continue;
    side_done_[quest] = true;
    out_ << fmt::format("request {} finished: {}\n", quest + 1,
                        engine::ToUtf8(GDAT::quest_name_tbl[GDAT::kFirstSubQuest + quest]));
  }
}

// Plays a run with the strengthened party; false when the labyrinth was not offered. With
// setbacks, the first run of each labyrinth is lost instead.
bool StoryPlayer::WinRun(int labyrinth, int karma) {
  if (!TryGate(driver_, labyrinth)) return false;
  ReadOn(driver_);
  PlayHere(labyrinth, karma);
  return true;
}

// With setbacks, the first run of each labyrinth after the first is lost or given up, in turn.
Setback StoryPlayer::SetbackFor(int labyrinth) {
  if (!options_.setbacks || labyrinth == 0 || !set_back_.insert(labyrinth).second)
    return Setback::kNone;
  return set_back_.size() % 2 == 1 ? Setback::kLose : Setback::kRetire;
}

// With restarts, the game is also ended in a run, once a scene has been played and the next
// square is offered.
void StoryPlayer::PlayHere(int labyrinth, int karma) {
  const Setback setback = SetbackFor(labyrinth);
  bool retired = false, retiring = false, scene_played = false;
  BotOptions bot{.karma = karma};
  bot.stop = [&] {
    // A restart makes a new game object.
    gameSystem& game = driver_.game();
    auto& work = game.gameLibWork;
    if (work.isScenarioMode) scene_played = true;
    if (work.gamPha == Phase::kField)
      return options_.restarts && scene_played && work.dungeonPha == LabyrinthStep::kSquareChoice &&
             work.joy_wait == 0;
    if (work.gamPha != Phase::kBattle) return false;
    if (work.btl_pha == BattleStep::kCommand)
      return retiring = setback == Setback::kRetire && !retired && work.joy_wait == 0;
    if (work.btl_pha != BattleStep::kTurnStart) return false;
    for (const int member : PartyBattlers(game)) {
      if (!HasHp(game, member)) continue;
      work.btl_chr_hp[member] = setback == Setback::kLose ? 1 : work.btl_chr_hp_max[member];
    }
    return false;
  };
  RunReport report;
  time_.Charge(TimeAccount::kRuns);
  while (!(report = PlayRun(driver_, bot)).ended) {
    if (std::exchange(retiring, false)) {
      GiveUpFromBattle(driver_);
      retired = true;
    } else {
      scene_played = false;
      Restart();
      ++restarts_in_runs_;
    }
  }
  time_.Charge(TimeAccount::kScenes);
  if (retired && report.cleared) throw Failure("the run went on after it was given up");
  // A run that the setback missed, such as one that ended before its first battle, is set back
  // next time.
  if (setback != Setback::kNone && report.cleared) set_back_.erase(labyrinth);
  constexpr std::array kSetbackNames{"", " (a setback: lost on purpose)", " (a setback: given up)"};
  out_ << fmt::format("  labyrinth {} at karma {}: {}{}\n", labyrinth, karma,
                      report.cleared ? "cleared" : "lost",
                      kSetbackNames[static_cast<size_t>(setback)]);
  if (report.cleared && ended_) cleared_after_.insert(labyrinth);
}

// The step of the story that the quest menu names next.
std::optional<Run> StoryPlayer::NextMainRun() const {
  const int v1 = Var(var::kStoryProgress), v2 = Var(var::kStoryProgress2),
            v3 = Var(var::kStoryProgress3), v4 = Var(var::kStoryProgress4);
  if (v1 < 190) return Run{1, 2};
  if (v1 < 250) return Run{2, 0};
  if (v2 < 40) return Run{3, 0};
  if (v2 < 60) return Run{3, 1};
  if (v2 < 110) return Run{4, 0};
  if (v2 < 160 && Var(kSupporters) < kSupportersForTheForest) return std::nullopt;
  if (v2 < 220) return Run{5, 0};
  if (v2 < 250 || v3 < 10) return Run{6, 0};
  if (v3 < 50) return Run{1 + Var(var::kLabyrinthStory) % 6, 0};
  if (v3 < 120) return Run{7, 0};
  if (v3 < 160) return Run{8, 0};
  if (v4 < 5) return Run{8, 1};
  if (v4 < 60) return Run{3, 2};
  if (v4 < 100) return Run{1, 3};
  if (v4 < 160) return Run{9, 0};
  if (v4 < 200) return Run{10, 0};
  if (v4 < 220) return Run{kTowerLabyrinth, 0};
  if (!ended_) return Run{11, 0};
  for (const int labyrinth : kPostGame) {
    if (!cleared_after_.contains(labyrinth)) return Run{labyrinth, 0};
  }
  if (Var(var::kStoryProgress5) >= kLastRequestTaken &&
      !IsHenBitOn(driver_.game(), kTowerOpponentMet)) {
    return Run{kTowerLabyrinth, 0};
  }
  return std::nullopt;
}

// A labyrinth that a taken request sends the party to: a scene to play, or a floor to clear.
std::optional<Run> StoryPlayer::NextErrand() {
  size_t each = 0;
  for (const Errand& errand : kErrands) {
    if (Var(errand.variable) == errand.value && tries_[each]++ < kMostTriesOfErrand)
      return Run{errand.labyrinth, errand.karma};
    ++each;
  }
  for (const GDAT::FloorGoal& goal : GDAT::areaClearDataSet) {
    if (Flag(goal.quest_flag) == 1 && Var(goal.variable) != goal.value &&
        tries_[each]++ < kMostTriesOfErrand)
      return Run{goal.map - kFirstLabyrinthMap, goal.karma_level};
    ++each;
  }
  return std::nullopt;
}

bool StoryPlayer::RequestsAllDone() const {
  return std::ranges::all_of(side_done_, [](bool done) { return done; });
}

std::vector<int> StoryPlayer::Signature() const {
  std::vector<int> values;
  for (const Watched& range : kWatched) {
    for (int index = range.first; index <= range.last; ++index)
      values.push_back(range.kind[0] == 'v' ? Var(index) : Flag(index));
  }
  return values;
}

void StoryPlayer::ReadTalk() {
  const auto talked = [&] {
    return Flag(flag::kEventRunning) == 0 && app().dialogFlg == 0 && app().gamPha == Phase::kField;
  };
  ReadOnUntil(driver_, talked);
  // A talk that moves the story on brings up the top menu, in the town too; its town button leads
  // back to the square.
  if (app().mnuFlg & layer::kHomeMenu && Var(var::kMap) == kTownMap) {
    driver_.Press(kTownButton);
    driver_.StepUntil([&] { return app().mnuFlg == 0 && talked(); });
    ReadOnUntil(driver_, talked);
  }
}

// The hall in which the contest has its desk, and its doors to the town square.
constexpr int kHallBottom = 62;
constexpr Cell kHallDoor{62, 73};
constexpr Cell kHallExit{62, 61};

// Walks with the arrow keys onto the middle of a cell beside the party's, in shorter presses as it
// comes near: a doorway as wide as one cell lets in only a party that stands square before it.
// False when the party is held back before it reaches the cell.
bool StoryPlayer::WalkOnto(Cell cell) {
  constexpr int kShortPress = 1;
  constexpr int kLongPress = 2;
  constexpr int kPressesStill = 3;
  const GameLib& work = app();
  Cell before = OffsetFrom(work, cell);
  for (int press = 0, still = 0; press < 30 && still < kPressesStill; ++press) {
    const auto [right, down] = before;
    if (right == 0 && down == 0) return true;
    const bool across = std::abs(right) >= std::abs(down);
    const int distance = across ? right : down;
    const engine::Key key = across ? (right > 0 ? engine::Key::kRight : engine::Key::kLeft)
                                   : (down > 0 ? engine::Key::kDown : engine::Key::kUp);
    driver_.Hit(key, std::abs(distance) > kCell / 2 ? kLongPress : kShortPress);
    const Cell after = OffsetFrom(work, cell);
    still = after == before ? still + 1 : 0;
    before = after;
  }
  return CellOf(work, work.plyIdx) == cell;
}

// Holds the arrow key of `way` down until the party comes near the middle of `last`, then walks
// onto it. False when the party is held back on the way.
bool StoryPlayer::WalkAlong(Cell last, const Way& way) {
  constexpr int kNear = kCell / 4;
  constexpr int kFramesStill = 4;
  constexpr int kFramesOfCell = 30;
  const GameLib& work = app();
  const auto ahead = [&] {
    const auto [right, down] = OffsetFrom(work, last);
    return right * way.offset.first + down * way.offset.second;
  };
  const int cells = ahead() / kCell + 1;
  int before = ahead(), still = 0;
  driver_.HoldUntil(
      way.key,
      [&] {
        const int now = ahead();
        still = now == before ? still + 1 : 0;
        before = now;
        return now <= kNear || still >= kFramesStill;
      },
      kFramesOfCell * cells);
  return WalkOnto(last);
}

// Walks with the arrow keys by the shortest way over free cells to a cell beside `target`, and
// faces it; with `enter`, steps onto it. False when no way leads there.
bool StoryPlayer::Approach(Cell target, bool enter) {
  gameSystem& game = driver_.game();
  const GameLib& work = app();
  const int player = work.plyIdx;
  std::set<Cell> blocked;
  if (!enter) blocked.insert(target);
  const auto free = [&](Cell cell) {
    return !blocked.contains(cell) &&
           land_hit_chk(game, player, cell.first * kCell, cell.second * kCell) != 0;
  };
  for (int plan = 0; plan < 40; ++plan) {
    // The way back from each cell reached, and the key that faces the target from the last.
    const Cell start = CellOf(work, player);
    std::map<Cell, Cell> came_from{{start, start}};
    std::deque<Cell> queue{start};
    std::optional<std::pair<Cell, engine::Key>> goal;
    while (!queue.empty() && !goal) {
      const Cell at = queue.front();
      queue.pop_front();
      for (const Way& way : kWays) {
        const Cell next = Step(at, way);
        if (next == target) {
          goal = {at, way.key};
          break;
        }
        if (came_from.contains(next) || !free(next)) continue;
        came_from[next] = at;
        queue.push_back(next);
      }
    }
    if (!goal) return false;
    std::vector<Cell> path;
    for (Cell at = goal->first; at != start; at = came_from[at]) path.push_back(at);
    std::ranges::reverse(path);
    // A straight stretch at a time, with the key held down as a player does: the game saves
    // whenever the party stands still.
    bool stopped = false;
    for (size_t from = 0; from < path.size() && !stopped;) {
      const Cell at = CellOf(work, player);
      const auto way = std::ranges::find_if(
          kWays, [&](const Way& each) { return Step(at, each) == path[from]; });
      if (way == kWays.end()) {
        stopped = true;
        break;
      }
      size_t to = from;
      while (to + 1 < path.size() && Step(path[to], *way) == path[to + 1]) ++to;
      if (!WalkAlong(path[to], *way)) {
        blocked.insert(Step(CellOf(work, player), *way));
        stopped = true;
      }
      from = to + 1;
    }
    if (stopped) continue;
    driver_.Step(10);
    if (!enter) {
      driver_.Hit(goal->second, 8);
      driver_.Step(10);
      return true;
    }
    // A walking warp fires only once the party stands well inside its cell, which a short press
    // from the edge of the cell before it does not reach: hold on until the party has moved on.
    driver_.HoldUntil(
        goal->second, [&] { return CellOf(work, player) != goal->first; }, 60);
    driver_.Step(10);
    // A door that does not open to walking opens to the decide key.
    if (CellOf(work, player) == goal->first) driver_.Hit(engine::Key::kReturn);
    return true;
  }
  return false;
}

// Walks up to a townsperson, through the hall's door when they stand on the other side, and reads
// what they say. False when nobody has that picture, or they cannot be reached.
bool StoryPlayer::TalkTo(int picture) {
  const GameLib& work = app();
  const int player = work.plyIdx;
  const auto slot = [&]() -> int {
    for (size_t each = 0; each < work.gchr_image_num.size(); ++each) {
      if (work.gchr_flg[each] != 0 && static_cast<int>(each) != player &&
          work.gchr_image_num[each] == picture)
        return static_cast<int>(each);
    }
    return -1;
  }();
  if (slot < 0) return false;
  const bool in_hall = CellOf(work, slot).second < kHallBottom;
  if (in_hall != (CellOf(work, player).second < kHallBottom)) {
    const Cell door = in_hall ? kHallDoor : kHallExit;
    Approach(door, true);
    driver_.StepUntil(
        [&] {
          return (CellOf(work, player).second < kHallBottom) == in_hall &&
                 Flag(flag::kEventRunning) == 0;
        },
        240);
    driver_.Step(30);
  }
  // People who walk about may have moved on by the time the party arrives.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (!Approach(CellOf(work, slot), false)) continue;
    driver_.Hit(engine::Key::kReturn);
    if (driver_.StepUntil([&] { return Flag(flag::kEventRunning) != 0; }, 90)) {
      ReadTalk();
      return true;
    }
  }
  out_ << fmt::format("  the townsperson with picture {} could not be talked to\n", picture);
  return false;
}

void StoryPlayer::VisitTown() {
  time_.Charge(TimeAccount::kTown);
  driver_.Press(kTownButton);
  if (!driver_.StepUntil(
          [&] { return Var(var::kMap) == kTownMap && app().gamPha == Phase::kField; }))
    throw Failure("the town cannot be reached: " + DescribeScreen(driver_.game()));
  ReadTalk();
  for (int sweep = 0; sweep < 4; ++sweep) {
    const std::vector<int> before = Signature();
    for (const int picture : kTownspeople) TalkTo(picture);
    Report();
    if (Signature() == before) break;
  }
  town_signature_ = Signature();
  LeaveTown();
  time_.Charge(TimeAccount::kScenes);
}

void StoryPlayer::LeaveTown() {
  OpenMenu();
  driver_.Press(KEY_DIR_0);
  if (!driver_.StepUntil([&] { return Var(var::kMap) != kTownMap; }))
    throw Failure("the base cannot be reached from the town: " + DescribeScreen(driver_.game()));
  ReadTalk();
  OpenMenu();
}

// Opens the home menu from the field with the menu key.
void StoryPlayer::OpenMenu() {
  for (int tries = 0; tries < 10 && !AtTopMenu(driver_); ++tries) {
    if (!driver_.FindSoftKey(KEY_DIR_0)) driver_.Hit(engine::Key::kMenu);
    driver_.Step(30);
  }
  if (!driver_.FindSoftKey(KEY_DIR_0))
    throw Failure("the home menu does not open: " + DescribeScreen(driver_.game()));
}

void StoryPlayer::Finish(std::string_view why) {
  out_ << why << '\n';
  if (options_.restarts)
    out_ << fmt::format("the game was ended {} times, {} of them in a run\n", restarts_,
                        restarts_in_runs_);
  if (options_.setbacks) out_ << fmt::format("{} labyrinths were set back\n", set_back_.size());
}

void StoryPlayer::Play() {
  try {
    PlayAll();
  } catch (const Failure&) {
    out_ << time_.Summary();
    throw;
  }
  out_ << time_.Summary();
}

void StoryPlayer::PlayAll() {
  out_ << "The party is strengthened: at the start of every turn of a battle it is healed in "
          "full.\n";
  Script(kNewGame);
  PlayHere(0, 0);
  Script(kToTheMountain);
  time_.Charge(TimeAccount::kRuns);
  PlayRun(driver_);
  time_.Charge(TimeAccount::kScenes);
  for (int step = 0; step < kMostSteps; ++step) {
    Settle();
    if (options_.last_quest > 0 && main_done_[options_.last_quest - 1])
      return Finish(fmt::format("stopped after main quest {}", options_.last_quest));
    if (Var(var::kStoryProgress) >= 80 && Signature() != town_signature_) {
      VisitTown();
      continue;
    }
    const std::optional<Run> errand = NextErrand();
    if (errand && WinRun(errand->labyrinth, errand->karma)) continue;
    const std::optional<Run> run = NextMainRun();
    if (!run) {
      if (ended_ && RequestsAllDone())
        return Finish("the story, the labyrinths after it and every request are finished");
      if (!errand)
        throw Failure("stranded: nothing leads on from " + DescribeScreen(driver_.game()));
      continue;
    }
    if (!WinRun(run->labyrinth, run->karma))
      throw Failure(fmt::format("stranded: the gate does not offer labyrinth {}", run->labyrinth));
  }
  throw Failure("the story did not end within the steps allowed");
}

}  // namespace

void PlayStory(Driver& driver, const StoryOptions& options, std::ostream& out) {
  StoryPlayer(driver, options, out).Play();
}

}  // namespace playtest
