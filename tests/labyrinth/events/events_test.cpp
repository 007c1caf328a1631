/*
 * Plays labyrinth events against the game's own state and script table, and compares what the
 * party gained, lost or was shown with what the event text announces. Tests that play whole events
 * go through OpenEvent, which takes the square and waits for the event step, and PlayOut, which
 * presses keys until the end step. Other tests hand single lines to ReadEventLine, or read the
 * table as plain text without a run. Run state lives in `vars`, `app` and `game`, so a loop over
 * cases calls StartRun first, then sets gold, deck or relics, then opens the event. Gains ordered
 * by a script line land later, so totals are read after the run has moved on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relic_texts.h"
#include "battle/flow/outcome/battle_end.h"
#include "data/labyrinth_scripts.h"
#include "data/relic_tables.h"
#include "data/table_types.h"
#include "draw2d/image_groups.h"
#include "economy/currencies.h"
#include "effects/queues.h"
#include "engine/base/text.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/events/language.h"
#include "labyrinth/events/motions.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/events/presentation.h"
#include "labyrinth/events/removal_list.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "menus/collections/events.h"
#include "menus/collections/hub.h"
#include "menus/items/descriptions.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/messages/names.h"
#include "shell/party/parameters.h"
#include "support/labyrinth_fixture.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

// Begins every test inside a started run with cleared event images, so a test may feed script
// lines straight to ReadEventLine without opening an event.
class EventTest : public LabyrinthTest {
 protected:
  // The tests below rely on the 50 gold held at this point: after "%GSET(-20)%" they expect 30.
  EventTest() {
    StartRun();
    DEventImageClear(game);
  }

  // An assertion that fails here leaves this helper, not the test that called it; the caller runs
  // on with the failure recorded.
  void OpenEvent(int kind, int number) {
    TakeSquare(kind, number);
    DungeonPopHousyuuSet(game);
    ASSERT_TRUE(RunUntil(LabyrinthStep::kEvent));
  }

  // Turns the pages and takes `choice`, until the event is over. It gives up the first cards or
  // relics of a list; other screens are noted in `opened` and closed at once.
  bool PlayOut(int choice) {
    // The frame limit turns an event that hangs into a false result instead of an endless test.
    for (int frame = 0; frame < 20000; ++frame) {
      const int step = app.dEventType;
      if (step == event_step::kEnd) return true;
      if (step == event_step::kCardRemoval || step == event_step::kRelicRemoval) {
        // The cursor follows the number of marks made: with none it stands on row 0, with one on
        // row 1. Selecting a marked row again would take its mark back, and the list would never
        // fill up.
        game.scrollData.idx = game.dev_del.count;
        // Once enough rows are marked the list asks for confirmation, and key 21 is the answer
        // that goes through with it; key 20 would cancel and clear the marks.
        Frame(game.dev_del.selGrp == DEventCardDeleteMenuData::GROUP_DIALOG ? _KEY_DIR_21
                                                                            : _KEY_DIR_SELECT);
        continue;
      }
      // Battles, chests, shops and the like are not played. The phase and the treasure flag are
      // put back by hand before the event is resumed, so whatever such a screen would have given
      // does not reach the totals.
      if (step != event_step::kMessage && step != event_step::kChoice) {
        opened.push_back(step);
        app.gamPha = Phase::kField;
        app.isTakaraHihouMode = false;
        ResumeLabyrinthEvent(game);
      }
      // Uses the step read at the top of the loop, so after a closed screen select is pressed in
      // the same pass.
      Frame(step == event_step::kChoice ? KeyBit(KEY_DIR_0 + choice) : _KEY_DIR_SELECT);
    }
    return false;
  }

  // Counts the frames until no motion is left. A motion that does not end gives 1000, which then
  // fails the comparison with the expected length.
  int FramesOfMotion() {
    int frames = 0;
    for (; app.dMoveDataMax > 0 && frames < 1000; ++frames) DEventMoveCtrl(game);
    return frames;
  }

  int Hp(int character) { return chr_para_get(game, character, party_parameter::kHp); }

  // Steps in the order in which they were met, repeats included. PlayOut adds to the list without
  // emptying it, so a test that plays several events clears it in between.
  std::vector<int> opened;
};

// The hint of a choice without its colours, with digits and Latin letters in ASCII.
std::string PlainHint(int event, int choice) {
  const ScriptLines hints = DEVE::eventSclipt[2 * event + 1];
  std::u16string text = std::u16string(hints[2 * choice]) + std::u16string(hints[2 * choice + 1]);
  // The full-width forms lie in the same order as ASCII, so one subtraction folds them: "５０ＧＯＬＤ"
  // becomes "50GOLD". Signs and brackets fold too, which the patterns below count on; kana and
  // kanji lie outside the range and stay.
  for (char16_t& character : text) {
    if (character >= u'！' && character <= u'～') character -= u'！' - u'!';
  }
  // Only colour codes go. Codes for members such as %P0 and %n0 stay in the text, because the
  // member and card patterns look for them.
  return std::regex_replace(engine::ToUtf8(text), std::regex("%C[0-9]%"), "");
}

// The sum of the numbers in the places where a hint matches; a place without one counts 1.
int Announced(const std::string& hint, const std::string& pattern) {
  const std::regex wording(pattern);
  // Matches add up: a hint with 20GOLD and 30GOLD in two places gives 50.
  int sum = 0;
  for (std::sregex_iterator found(hint.begin(), hint.end(), wording), end; found != end; ++found) {
    // Group 1 is empty when its optional number is absent, and also when the pattern has no group,
    // as with a bare word for a battle or a chest. Either way the match counts as one.
    const std::string number = found->format("$1");
    sum += number.empty() ? 1 : std::stoi(number);
  }
  return sum;
}

// Something that events change, and the words by which a hint announces more or less of it.
struct Stake {
  const char* name;
  // Reads the present amount at each call, so the same stake serves before and after the event.
  std::function<int()> amount;
  // Patterns are matched against the output of PlainHint, hence their ASCII digits; group 1 holds
  // the number.
  std::string gained;
  // The end of a line cannot come before its start, so this default finds nothing in a hint and
  // the announced loss is 0.
  std::string lost = "$^";
};

// What a hint announces for each of the three members in front: HP lost or regained, maximum HP
// and speed changed. "全員" is all three, "%P0・%P1" two of them; an effect that names nobody
// falls on those that the effect before it named.
struct MemberChanges {
  std::array<int, 3> hp{}, max_hp{}, speed{};
};

// Takes the hint apart at "、" and reads each item by itself. "(%P0のHP-7、SPD+2)" gives member 0 an
// HP change of -7 and a speed change of 2, the second item borrowing the member of the first.
MemberChanges AnnouncedForMembers(const std::string& hint) {
  MemberChanges changes;
  // The groups are the members, the quantity, the sign, the number and the word for healing.
  const std::regex effect(
      "((?:%P[0-2](?:・|と)?)+|全員)?(?:の)?(最大HP|HP|SPD)([-+]?)([0-9]+)(回復)?");
  // Kept outside the loop so that an item without a name can fall back on the members named last.
  std::string members;
  // Drops the brackets around the hint, which are one byte each after folding. The hint must not
  // be empty, or substr throws.
  const std::string items = hint.substr(1, hint.size() - 2);
  for (size_t start = 0; start <= items.size();) {
    // Without a further comma the item reaches to the end, and the step past it then puts `start`
    // beyond the size, which ends the loop.
    const size_t comma = std::min(items.find("、", start), items.size());
    const std::string item = items.substr(start, comma - start);
    start = comma + std::string("、").size();
    std::smatch found;
    // The whole item has to fit, so items about gold, cards or SP are passed over and leave the
    // remembered members as they are.
    if (!std::regex_match(item, found, effect)) continue;
    if (found.length(1) > 0) members = found[1];
    const int amount = std::stoi(found[4]) * (found[3] == "-" ? -1 : 1);
    for (int member = 0; member < 3; ++member) {
      if (members != "全員" && members.find("%P" + std::to_string(member)) == std::string::npos)
        continue;
      // A number behind plain HP counts when it is a loss or carries the word for healing; with
      // neither it is ignored.
      if (found[2] == "HP" && (found.length(5) > 0 || found[3] == "-"))
        changes.hp[member] += amount;
      if (found[2] == "SPD") changes.speed[member] += amount;
      // A change of maximum HP carries the current HP along, so it is entered in both: a maximum
      // raised by 4 also means 4 more HP.
      if (found[2] == "最大HP") {
        changes.max_hp[member] += amount;
        changes.hp[member] += amount;
      }
    }
  }
  return changes;
}

// The names that a hint gives: relics in 【】, and the cards that it presses on the party.
std::vector<std::string> NamedIn(const std::string& hint, const std::string& pattern) {
  // The pattern needs a group 1 around the name. Names come in the order of the text, and a name
  // given twice is listed twice.
  std::vector<std::string> names;
  const std::regex wording(pattern);
  for (std::sregex_iterator found(hint.begin(), hint.end(), wording), end; found != end; ++found)
    names.push_back((*found)[1]);
  return names;
}

// The story bits that a choice sets or clears, which place its sequel on later floors. A choice
// of -1 stands for every choice: the event sets the bit before its question.
struct StoryBit {
  // `bit` is a number in the flag table that HenBitOn and IsHenBitOn use, and `on` is the state
  // expected once the event is over.
  int event, choice, bit;
  bool on;
};
// Event 76 is the one row that clears: it takes back bit 56, which choice 1 of event 75 set. The
// setting rows match the event and choice pairs in the sequel test below, so a change here usually
// concerns that list too.
constexpr std::array kStoryBits = {StoryBit{0, -1, 51, true},  StoryBit{20, 0, 52, true},
                                   StoryBit{29, 0, 53, true},  StoryBit{54, 0, 54, true},
                                   StoryBit{61, 1, 55, true},  StoryBit{75, 1, 56, true},
                                   StoryBit{76, 0, 56, false}, StoryBit{85, 0, 57, true}};
// The range is wider than the table. Bits 58 to 60 belong to no row, so the test expects them to
// stay off whatever is chosen.
constexpr int kFirstStoryBit = 51, kLastStoryBit = 60;

TEST_F(EventTest, EveryChoiceOfEveryEventEndsAndKeepsTheWordOfItsHint) {
  // The order matters in one place: the relics must stay at index 4, because the check of the
  // members' HP looks them up there.
  const std::vector<Stake> stakes = {
      {"gold", [&] { return RunGold(game); }, "([0-9]+)GOLDゲット", "([0-9]+)GOLDロスト"},
      {"coins", [&] { return hen_coin_get(game); }, "コイン([0-9]+)枚ゲット"},
      {"experience", [&] { return vars[var::kPartyExp]; }, "EXP\\+([0-9]+)"},
      {"cards", [&] { return vars[var::kRunDeckSize]; },
       "(?:カード|ランダムで)(?:([0-9])枚)?ゲット", "カード([0-9])枚ロスト"},
      {"relics", [&] { return GetNowHaveTotalHihouValue(game); },
       "(?:秘宝を|秘宝|】)(?:([0-9])つ)?ゲット", "秘宝([0-9])つロスト"}};

  int choices = 0;
  for (int event = 0; event < 100; ++event) {
    // An event without choices has length 0 and is skipped here. The running total is compared at
    // the end, so a length function that returned too little could not pass by testing less.
    for (int choice = 0; choice < GetDungeonEventLength(event); ++choice, ++choices) {
      constexpr int kCardSeller = 11;  // hands its card over in a chest
      // The chest is closed unopened by PlayOut, so for this choice the test expects 100 gold lost
      // and a chest met, but no card gained.
      const std::string hint =
          event == kCardSeller && choice == 0 ? "100GOLDロスト、宝箱" : PlainHint(event, choice);
      SCOPED_TRACE(testing::Message()
                   << "event " << event << ", choice " << choice << ": " << hint);
      StartRun();
      // Enough for every price. A poorer party could be refused, or lose less than the hint says
      // where a choice takes whatever gold is left.
      sint_set(vars, var::kGold, 1000);
      hen_coin_set(game, 0);
      app.hihouListMax = 0;  // leaves the spare relics, which give no gold
      std::vector<int> before;
      for (const Stake& stake : stakes) before.push_back(stake.amount());
      std::array<int, 3> hp, max_hp, speed;
      // The values are read after the damage, since the comparison below starts from the lowered
      // HP. At full HP a heal would be cut off at the maximum and could not be measured.
      for (int member = 0; member < 3; ++member) {
        DungeonDamageChrHp(game, member, -15);  // leaves room for what heals
        hp[member] = Hp(member);
        max_hp[member] = chr_para_get(game, member, party_parameter::kMaxHp);
        speed[member] = chr_para_get(game, member, party_parameter::kSpd);
      }
      const int sp = vars[var::kPartySp], level = vars[var::kPartyLevel];
      // All ten bits start off, so one that is on afterwards was set by this event.
      for (int bit = kFirstStoryBit; bit <= kLastStoryBit; ++bit) HenBitOff(game, bit);
      // Event 76 clears this bit; unless it were on beforehand, the clearing would leave no trace
      // to check.
      if (event == 76) HenBitOn(game, 56);
      // A copy of the count of each relic, because the total alone cannot tell which relic a named
      // gain added.
      const auto relics = std::vector(vars.begin() + var::kRunRelicCounts,
                                      vars.begin() + var::kRunRelicCounts + kRelicCount);
      opened.clear();
      OpenEvent(square::kEvent, event);
      // If the event does not end, the later comparisons would mean nothing, so the whole test
      // stops here.
      ASSERT_TRUE(PlayOut(choice));
      EXPECT_TRUE(IsDEventSelectSaved(game, event, choice));
      // Expected to be 1 on every pass although an event is played once for each of its choices:
      // the counter starts afresh with the run.
      EXPECT_EQ(vars[var::kEventPlays + event], 1);
      // Cards and relics are still on their way when the event ends and land before the next
      // square choice. The totals below must be read after this wait.
      ASSERT_TRUE(RunUntil(LabyrinthStep::kSquareChoice));
      EXPECT_EQ(AutoSaved()[var::kLabyrinthColumn], 1);

      for (size_t index = 0; index < stakes.size(); ++index) {
        const Stake& stake = stakes[index];
        // Compares the net change, so a choice that both gives and takes is covered: paying 100 of
        // 1000 gold gives -100, against 0 announced as gained less 100 announced as lost.
        EXPECT_EQ(stake.amount() - before[index],
                  Announced(hint, stake.gained) - Announced(hint, stake.lost))
            << stake.name;
      }
      // PlayOut noted the screens it closed, so a battle or chest must appear exactly when the
      // hint has the word for it.
      EXPECT_EQ(IsListed(opened, event_step::kBattle), Announced(hint, "戦闘") > 0);
      EXPECT_EQ(IsListed(opened, event_step::kTreasure), Announced(hint, "宝箱") > 0);
      const int levels = Announced(hint, "([0-9]+)レベルアップ");
      EXPECT_EQ(vars[var::kPartyLevel] - level, levels);
      // A level brings SP and HP of its own, and a relic may raise the maximum HP.
      const bool gains_relics = Announced(hint, stakes[4].gained) > 0;
      if (levels == 0) {
        EXPECT_EQ(vars[var::kPartySp] - sp, Announced(hint, "SP\\+([0-9]+)"));
      }
      const MemberChanges changes = AnnouncedForMembers(hint);
      // The condition on the level drops the member checks altogether after a level-up, whose
      // growth the hint does not give in numbers.
      for (int member = 0; member < 3 && levels == 0; ++member) {
        SCOPED_TRACE(testing::Message() << "member " << member);
        const int max_after = chr_para_get(game, member, party_parameter::kMaxHp);
        EXPECT_EQ(chr_para_get(game, member, party_parameter::kSpd) - speed[member],
                  changes.speed[member]);
        // When a relic is gained, the part of the new maximum that the hint does not explain is
        // taken as the relic's doing, and current HP is expected to rise by the same amount.
        // Without a relic this is 0 and the maximum must match the hint exactly.
        const int by_relics =
            gains_relics ? max_after - max_hp[member] - changes.max_hp[member] : 0;
        EXPECT_EQ(max_after - max_hp[member], changes.max_hp[member] + by_relics);
        // An event leaves at least 1 HP and does not heal past the maximum: a loss of 7 at 5 HP is
        // expected to end at 1, not at -2.
        EXPECT_EQ(Hp(member),
                  std::clamp(hp[member] + changes.hp[member] + by_relics, 1, max_after));
      }

      for (const std::string& name : NamedIn(hint, "【([^】]+)】")) {
        int relic = 0;
        while (relic < kRelicCount && engine::ToUtf8(GetHihouName(relic)) != name) ++relic;
        // An unknown name leaves the index at the end of the table, and the test must stop before
        // using it to read a count.
        ASSERT_LT(relic, kRelicCount) << name;
        EXPECT_EQ(vars[var::kRunRelicCounts + relic] - relics[relic], 1) << name;
      }
      for (const std::string& name : NamedIn(hint, "%n0(.+?)カードゲット")) {
        // The view ends at the deck's size, so numbers left in the slots behind it do not pass for
        // cards held.
        const auto deck = std::span(vars).subspan(var::kRunDeck, vars[var::kRunDeckSize]);
        EXPECT_TRUE(std::ranges::any_of(deck, [&](int card) {
          return engine::ToUtf8(GetSkillName(card)) == name;
        })) << name;
      }
      for (int bit = kFirstStoryBit; bit <= kLastStoryBit; ++bit) {
        // Starts from the state set up before the event; a matching row of the table then replaces
        // it.
        bool on = event == 76 && bit == 56;
        for (const StoryBit& story : kStoryBits) {
          if (story.event == event && (story.choice == choice || story.choice < 0) &&
              story.bit == bit)
            on = story.on;
        }
        EXPECT_EQ(IsHenBitOn(game, bit), on) << "story bit " << bit;
      }
    }
  }
  // Shows that the loops really went over the whole table. A choice added to or removed from an
  // event changes this number.
  EXPECT_EQ(choices, 210);
}

// A story scene counts as a play of the event whose number is its row's.
TEST_F(EventTest, EveryStorySceneEndsAndCountsAPlayOfItsRowNumber) {
  for (int scene = 0; scene < DEVE2::kScenarioCount; ++scene) {
    SCOPED_TRACE(scene);
    // The play counter is expected to be exactly 1, so each scene needs a run of its own.
    StartRun();
    OpenEvent(square::kStoryEvent, scene);
    EXPECT_TRUE(PlayOut(0));
    EXPECT_EQ(vars[var::kEventPlays + scene], 1);
  }
}

// A floor-entry scene may find a monster group where an event number would be: only the numbers
// of events have a play counter.
TEST_F(EventTest, APlayIsCountedOnlyForTheNumberOfAnEvent) {
  // A copy of all variables, so that a stray write anywhere is noticed and not just one near the
  // counters.
  const Variables before = vars;
  for (const int number : {-1, DEVE::kEventCount, 250}) DungeonEventSelectCountAdd(game, number);
  // With no difference the position found is the size of the table; otherwise it is the index of
  // the variable that was overwritten, which the failure then prints.
  EXPECT_EQ(std::ranges::mismatch(vars, before).in1 - vars.begin(), std::ssize(vars))
      << "the first variable written";
  // The highest valid number must still count, which fixes the border together with the refused
  // kEventCount above.
  DungeonEventSelectCountAdd(game, DEVE::kEventCount - 1);
  EXPECT_EQ(vars[var::kEventPlays + DEVE::kEventCount - 1],
            before[var::kEventPlays + DEVE::kEventCount - 1] + 1);
}

// These answers close on a line that holds only the code that ends them.
TEST(EventScripts, SomeAnswersEndOnALineOfTheirOwn) {
  // Cuts one answer out of a script, from its marker up to the next marker or the end of the
  // script. The marker line is part of the result. It has to exist, since the search for the next
  // one starts a line behind it, and the choice must be a single digit.
  const auto answer = [](int event, int choice) {
    const ScriptLines lines = DEVE::eventSclipt[2 * event];
    const std::u16string marker = u"\\ANS00" + std::u16string(1, u'0' + choice);
    auto first = std::ranges::find(lines, marker);
    auto last = std::find_if(first + 1, lines.end(),
                             [](std::u16string_view line) { return line.starts_with(u"\\ANS"); });
    return std::vector<std::u16string_view>(first, last);
  };
  for (const auto& [event, choice] : {std::pair{3, 1},
                                      {11, 0},
                                      {11, 1},
                                      {12, 0},
                                      {22, 0},
                                      {23, 0},
                                      {27, 0},
                                      {30, 1},
                                      {33, 0},
                                      {38, 2},
                                      {39, 2},
                                      {66, 0},
                                      {71, 0},
                                      {71, 1},
                                      {88, 0},
                                      {93, 0}}) {
    // Compares the entire last line, so an end code behind a text would not pass.
    EXPECT_EQ(answer(event, choice).back(), u"\\E") << event << " " << choice;
  }
  // Here it is the page stop, not the end code, that has a line to itself, directly behind the
  // result.
  const auto trial = answer(80, 1);
  const auto result = std::ranges::find_if(
      trial, [](std::u16string_view l) { return l.ends_with(u"ＥＸＰ＋３０"); });
  ASSERT_NE(result, trial.end());
  EXPECT_EQ(*std::next(result), u"\\K");
}

// These effects take place with the narration page that tells of them, on its name plate line,
// instead of on an empty page of their own before it.
TEST(EventScripts, SomeEffectsShareTheNarrationPlateLine) {
  // `tags` is the run of effect codes as it stands in the script, in its order.
  struct Case {
    int event, choice;
    std::u16string_view tags;
  };
  for (const auto& [event, choice, tags] : {
           Case{19, 2, u"%SND(50)%%ADDE(10)%"},
           {23, 0, u"%DSET(2,7)%%ADDE(20)%"},
           {46, 0, u"%CSET(350)%"},
           {57, 0, u"%SSET(100)%%ADDS(3,-1)%"},
           {58, 0, u"%RLSET(1)%"},
           {74, 0, u"%RLSET(2)%"},
           {80, 1, u"%DSET(0,8)%%ADDE(30)%"},
           {81, 0, u"%DSET(1,9)%%ADDH(1,2)%"},
           {84, 0, u"%HEAL(0,7)%"},
           {84, 1, u"%ADDH(0,-3)%"},
           {88, 1, u"%ADDE(50)%"},
           {92, 0, u"%CSET(352)%"},
           {99, 1, u"%ADDS(2,-2)%"},
       }) {
    const ScriptLines lines = DEVE::eventSclipt[2 * event];
    auto block = std::ranges::find(lines, u"\\ANS00" + std::u16string(1, u'0' + choice));
    // Starting at the answer's marker keeps the same tags in an earlier answer from being found.
    auto line = std::find_if(block, lines.end(),
                             [&](std::u16string_view l) { return l.find(tags) != l.npos; });
    ASSERT_NE(line, lines.end()) << event << " " << choice;
    // The line must hold the plate, the effects and nothing else: a text or a page stop on it
    // would fail the comparison.
    EXPECT_EQ(*line, u"%N999%%BUPALLGRY%" + std::u16string(tags)) << event << " " << choice;
  }
}

// These effects take place after the result line that tells of them.
TEST(EventScripts, SomeEffectsFollowTheirResultLine) {
  struct Case {
    int event, choice;
    std::u16string_view result, tags;
  };
  for (const auto& [event, choice, result, tags] : {
           Case{0, 0, u"ＥＸＰ＋２５", u"%DSET(0,7)%%ADDE(25)%"},
           {1, 0, u"ＨＰ－７", u"%DSET(0,7)%"},
           {4, 0, u"５０ＧＯＬＤゲット", u"%GSET(50)%"},
       }) {
    const ScriptLines lines = DEVE::eventSclipt[2 * event];
    auto block = std::ranges::find(lines, u"\\ANS00" + std::u16string(1, u'0' + choice));
    // Gives a line number counted from the start of the script, or the number of lines when
    // nothing matches. Both searches begin at the answer's marker.
    const auto line_holding = [&](std::u16string_view text) {
      return std::find_if(block, lines.end(),
                          [&](std::u16string_view l) { return l.find(text) != l.npos; }) -
             lines.begin();
    };
    // Tags that were not found would get the highest number and pass the order check below, so
    // they are ruled out first. A missing result line fails that check by itself.
    ASSERT_LT(line_holding(tags), std::ssize(lines)) << event << " " << choice;
    EXPECT_LT(line_holding(result), line_holding(tags)) << event << " " << choice;
  }
}

// The man of event 4 names himself on his words, and once on a speaker line of his own.
TEST(EventScripts, AManWhoNamesHimselfOnHisWordsAlsoHasASpeakerLine) {
  const ScriptLines lines = DEVE::eventSclipt[2 * 4];
  // count compares whole lines, so lines on which words follow the tags are left out. The two
  // speaker lines differ just in the final S.
  EXPECT_EQ(std::ranges::count(lines, u"%N056%%BUPALLGRYS%"), 1);
  EXPECT_GE(std::ranges::count(lines, u"%N056%%BUPALLGRY%"), 1);
}

// Events 6 to 8 show the narration plate only with their question.
TEST(EventScripts, SomeEventsNarrateOnlyTheirQuestion) {
  for (const int event : {6, 7, 8}) {
    for (std::u16string_view line : DEVE::eventSclipt[2 * event]) {
      // "\P" marks a choice label, so any plate line without it would be narration outside the
      // question.
      if (line.find(u"%N999%") == line.npos) continue;
      EXPECT_NE(line.find(u"\\P"), line.npos) << event << ": " << engine::ToUtf8(line);
    }
  }
}

// Where an event puts its labels on a page of their own, the page before them is one beat of two
// portrait lines with nothing to read: the first runs on into the second.
TEST(EventScripts, TheButterfliesLeadToTheLabelsByTwoPortraitLines) {
  const auto& lines = DEVE::eventSclipt[2 * 35];
  const auto labels = std::ranges::find_if(
      lines, [](std::u16string_view line) { return line.starts_with(u"%N999%"); });
  // Three lines are read backwards from the labels, so there must be that many before them.
  ASSERT_GE(labels - lines.begin(), 3);
  // The stop closes the page before, so that the pair begins a beat of its own. The first line of
  // the pair has no stop, the second has one.
  EXPECT_TRUE((labels - 3)->ends_with(u"\\K"));
  EXPECT_EQ(*(labels - 2), u"%BUPHC031515%");
  EXPECT_EQ(*(labels - 1), u"%BUPHR041515%\\K");
}

// Every line of an event's words and hints names the labyrinth coin in full; only a choice label
// may say the short word.
TEST(EventScripts, TheLabyrinthCoinIsCalledByItsFullName) {
  for (int event = 0; event < DEVE::kEventCount; ++event) {
    for (int part : {0, 1}) {
      for (std::u16string_view line : DEVE::eventSclipt[2 * event + part]) {
        // A line with a label is skipped as a whole, including any words in front of the mark.
        if (line.find(u"\\P") != line.npos) continue;
        // Looks at every mention in the line; moving on by one character keeps the search from
        // finding the same one again.
        for (size_t at = line.find(u"コイン"); at != line.npos; at = line.find(u"コイン", at + 1)) {
          EXPECT_TRUE(line.substr(0, at).ends_with(u"ゾル"))
              << event << ": " << engine::ToUtf8(line);
        }
      }
    }
  }
}

TEST_F(EventTest, ASimpleEventRunsItsOnlyLine) {
  // The event is judged by the screens it opened: one shop, which PlayOut noted and closed.
  OpenEvent(square::kEvent, 101);
  ASSERT_TRUE(PlayOut(0));
  EXPECT_EQ(opened, std::vector{event_step::kShop});
}

TEST_F(EventTest, AChoiceThatCannotBePaidForStaysOpen) {
  // One short of the 25 gold that this choice asks for.
  sint_set(vars, var::kGold, 24);
  OpenEvent(square::kEvent, 9);
  ASSERT_TRUE(RunUntil([&] { return app.dialogFlg != 0; }, _KEY_DIR_0));
  EXPECT_EQ(app.dEventType, event_step::kChoice);
  // A refused choice must not be saved as taken, or its hint would be revealed without the event
  // having been played.
  EXPECT_FALSE(IsDEventSelectSaved(game, 9, 0));
}

TEST_F(EventTest, AChoiceTakenOnceShowsItsHintUnderItsLabelTheNextTime) {
  // Opens the event up to its question and returns the text drawn there. It leaves the question
  // open, which is why PlayOut can answer it directly between the two calls. The saved choices
  // outlast the StartRun inside, and the second drawing depends on that.
  const auto drawn_choices = [&] {
    StartRun();
    OpenEvent(square::kEvent, 4);
    EXPECT_TRUE(RunUntil([&] { return app.dEventType == event_step::kChoice; }, _KEY_DIR_SELECT));
    Step();
    DungeonEventSelectDraw(game);
    return engine_->drawn_text();
  };
  std::u16string shown = drawn_choices();
  EXPECT_NE(shown.find(u"受け取る"), std::u16string::npos);
  EXPECT_NE(shown.find(u"断る"), std::u16string::npos);
  EXPECT_EQ(shown.find(u"ＥＸＰ＋１０"), std::u16string::npos);
  ASSERT_TRUE(PlayOut(1));

  shown = drawn_choices();
  EXPECT_NE(shown.find(u"ＥＸＰ＋１０"), std::u16string::npos);
  EXPECT_EQ(shown.find(u"５０ＧＯＬＤゲット"), std::u16string::npos) << "never taken";
}

TEST_F(EventTest, ASequelIsPlacedOnTheNextFloorOnlyOnceItsEarlierChoiceIsTaken) {
  // The first row takes choice 1 of event 0 although nothing else speaks for it: that event sets
  // its bit before the question, so either answer brings the sequel.
  const struct {
    int event, choice, sequel;
    bool placed;
  } cases[] = {{0, 1, 6, true},    {20, 0, 28, true}, {20, 1, 28, false}, {29, 0, 31, true},
               {29, 1, 31, false}, {54, 0, 55, true}, {54, 1, 55, false}, {61, 1, 62, true},
               {61, 0, 62, false}, {75, 1, 76, true}, {75, 0, 76, false}, {85, 0, 89, true},
               {85, 1, 89, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "event " << test.event << ", choice " << test.choice);
    vars[var::kStoryProgress2] = 110;  // events 20 to 99 come later in the story
    vars[var::kStoryProgress3] = 50;
    vars[var::kStoryProgress4] = 100;
    StartRun();
    sint_set(vars, var::kGold, 1000);
    // Makes sure that the choice is what allows the sequel, and not something left over from the
    // case before.
    EXPECT_FALSE(IsAllowedToPopEvent(game, test.sequel));
    OpenEvent(square::kEvent, test.event);
    ASSERT_TRUE(PlayOut(test.choice));
    ASSERT_TRUE(RunUntil(LabyrinthStep::kSquareChoice));
    EXPECT_EQ(IsAllowedToPopEvent(game, test.sequel), test.placed);

    // The sequel takes the first event square of the next floor that has one.
    bool placed = false, has_events = false;
    // Builds floors until one has a real event square and stops after that floor, so a sequel that
    // came a floor late would count as not placed.
    for (int floor = 0; floor < 10 && !has_events; ++floor) {
      DungeonKaisouAdd(game);
      for (int column = 0; column < kFloorColumns; ++column) {
        for (int row = 0; row < kFloorRows; ++row) {
          const SquareRef square = SquareAt(game, column, row);
          if (square.kind != square::kEvent || IsSimpleEventID(square.content)) continue;
          has_events = true;
          placed |= square.content == test.sequel;
        }
      }
    }
    // Without an event square on any of the floors, the cases that expect no sequel would pass
    // without having tested anything.
    ASSERT_TRUE(has_events);
    EXPECT_EQ(placed, test.placed);
  }
}

// The encyclopedia finds each label and hint in the table and hides them until they are taken.
TEST_F(EventTest, TheEncyclopediaReadsEveryLabelAndHintOnceItsChoiceIsTaken) {
  for (int event = 0; event < DEVE::kEventCount; ++event) {
    SCOPED_TRACE(event);
    const int choices = GetDungeonEventLength(event);
    EXPECT_EQ(choices == 0, IsSimpleEventID(event));
    EXPECT_EQ(GetEventName(game, event), u"？？？？？？");
    std::vector<std::u16string> labels;
    // Collects the labels from the script itself, in order, as the text that the encyclopedia
    // should show later.
    for (std::u16string_view line : DEVE::eventSclipt[2 * event]) {
      const size_t mark = line.find(u"\\P");
      if (mark == line.npos) continue;
      std::u16string_view label = line.substr(mark + 2);
      if (label.ends_with(u"\\K")) label.remove_suffix(2);
      // Name codes are replaced by the names of the characters before comparing, as the
      // encyclopedia does; the check for "%" below confirms that no code is left.
      labels.push_back(get_pname_chg(game, label));
    }
    ASSERT_EQ(std::ssize(labels), choices);
    for (int choice = 0; choice < choices; ++choice) {
      EXPECT_EQ(GetDungeonEventText(game, event, choice), u"？？？？？？？");
      EXPECT_EQ(GetDungeonEventText2(game, event, choice, 0), u"？？？？？？？");
      EXPECT_EQ(GetDungeonEventText2(game, event, choice, 1), u"");
      // Saves the choice directly instead of playing it. Each choice is checked in its hidden
      // state just before, so revealing one must not reveal the next.
      DEventSelectSave(game, event, choice);
      EXPECT_EQ(GetDungeonEventText(game, event, choice), labels[choice]);
      EXPECT_EQ(GetDungeonEventText(game, event, choice).find(u'%'), std::u16string::npos);
      EXPECT_TRUE(GetDungeonEventText2(game, event, choice, 0).starts_with(u"(") ||
                  GetDungeonEventText2(game, event, choice, 0).starts_with(u"（"));
    }
    if (choices > 0) {
      EXPECT_NE(GetEventName(game, event), u"？？？？？？");
    }
  }
  EXPECT_EQ(GetEventName(game, 13), u"人質の" + get_chr_name(game, 1));
  // Every choice of every event has been saved by now, so the rate has to be complete.
  EXPECT_EQ(vars[var::kEventRate], 100);
}

TEST_F(EventTest, AFullDeckTakesNoPressedCardAndTheAnswerRunsOn) {
  constexpr int kFullDeck = 70;
  StartRun();
  // Card 1 fills all the places, so the card 352 that this event presses on the party could not be
  // there beforehand.
  std::fill_n(vars.begin() + var::kRunDeck, kFullDeck, 1);
  vars[var::kRunDeckSize] = kFullDeck;
  OpenEvent(square::kEvent, 29);
  ASSERT_TRUE(PlayOut(0));
  ASSERT_TRUE(RunUntil(LabyrinthStep::kSquareChoice));
  EXPECT_EQ(vars[var::kRunDeckSize], kFullDeck);
  EXPECT_EQ(std::count(vars.begin() + var::kRunDeck, vars.begin() + var::kRunDeck + kFullDeck, 352),
            0);
  EXPECT_TRUE(IsHenBitOn(game, 53)) << "the lines after the card still run";
}

// Two copies of one relic open a choice that asks for two relics, but the list to give them up
// has a row for each relic owned, and a row gives up one copy.
TEST_F(EventTest, TheRelicListToGiveUpHasARowForEachRelicOwned) {
  // Starts from no relics at all, so that the rows of the list can be given exactly.
  std::fill_n(vars.begin() + var::kRunRelicCounts, kRelicCount, 0);
  for (const int relic : {3, 3, 5, 9}) AddDungeonHihou(game, relic, 1);
  EXPECT_TRUE(IsAllowedToDEventSelectOption(game, 82, 1)) << "four copies are four relics";
  game.hihouScrollData.idx = 1;  // the icon row shows relic 5

  DEventHihouDeleteInit(game, 2);
  ASSERT_EQ(game.listData.length, 3);
  for (int row = 0; const int relic : {3, 5, 9})
    EXPECT_EQ(game.listData.have_item_list[row++], relic);
  EXPECT_EQ(game.scrollData.idx, 1) << "the cursor starts on the relic that the icon row shows";
  EXPECT_EQ(game.dev_del.num, 2);
}

TEST_F(EventTest, TextIsCutIntoRunsAndLines) {
  // The return value tells whether the line stops the page. Lines with tags or text alone return
  // false, and the stop "\K" returns true.
  EXPECT_FALSE(ReadEventLine(game, u"%CENTER%%N067%%BUPALLGRYS%"));
  EXPECT_EQ(app.dEventNameIdx, 67);
  // A change of colour starts a new run. This line gives two: 赤 in colour 2, and と joined with the
  // first character of the leader's name.
  EXPECT_FALSE(ReadEventLine(game, u"%C2%赤%C0%と%n01%"));
  EXPECT_FALSE(ReadEventLine(game, u"途中\\ANS000"));
  EXPECT_TRUE(ReadEventLine(game, u"終\\K%GSET(5)%"));
  // The four runs are the two of the coloured line, then 途中 and 終.
  ASSERT_EQ(app.dEventMsgMax, 4);
  EXPECT_EQ(app.dEventMsgData[0].colour, 2);
  EXPECT_EQ(app.dEventMsg[1], u"と" + get_chr_name(game, 0).substr(0, 1));
  EXPECT_EQ(app.dEventMsgData[3].line, 1);
  EXPECT_EQ(RunGold(game), 50) << "nothing is read behind a stop";

  // More lines than the page has room for: both the text runs and the choices must stop at their
  // limits instead of growing on.
  for (int line = 0; line < 12; ++line) ReadEventLine(game, u"多\\P選択");
  EXPECT_EQ(app.dEventMsgMax, kEventPageRuns);
  EXPECT_EQ(app.dEventSelectMax, kEventChoiceLimit);
}

// The speaker tag that dims every portrait lets the rest of its line be read as usual.
TEST_F(EventTest, TextAndStopsBehindTheDimmingSpeakerTagAreRead) {
  EXPECT_TRUE(ReadEventLine(game, u"%N067%%BUPALLGRYS%\\K%GSET(5)%"));
  EXPECT_EQ(app.dEventMsgMax, 0);
  EXPECT_EQ(RunGold(game), 50) << "nothing is read behind the stop";
  EXPECT_TRUE(ReadEventLine(game, u"%BUPALLGRYS%番人だ。\\K"));
  ASSERT_EQ(app.dEventMsgMax, 1);
  EXPECT_EQ(app.dEventMsg[0], u"番人だ。");
  // The tag dims all three portrait slots although the line goes on with text.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(app.dEventBupRgb[slot], 25) << slot;
}

TEST_F(EventTest, CommandsChangeTheSaveAndJumpOnConditions) {
  // The amounts are relative for gold, 50 - 20 = 30, while HSET stores and HADD adds, 5 + 2 = 7.
  // Flag 45 is still off, so the jump target stays at -1.
  ReadEventLine(game, u"%GSET(-20)%%HSET(66,5)%%HADD(66,2)%%HSET(9500,1)%%IF(HBIT=45:LAB5138)%");
  EXPECT_EQ(RunGold(game), 30);
  EXPECT_EQ(vars[66], 7);
  EXPECT_EQ(app.dEventJmp, -1);
  // Tags take effect from left to right, so the condition already sees the flag set just before
  // it, and the label's number becomes the jump target.
  ReadEventLine(game, u"%HBSET(45,1)%%IF(HBIT=45:LAB5138)%");
  EXPECT_EQ(app.dEventJmp, 5138);

  const int full = Hp(1);
  // Target 3 is the whole party. The damage stops at 1 HP, the heal takes member 1 back to full,
  // and raising the maximum by 4 brings 4 HP with it.
  ReadEventLine(game, u"%DSET(3,999)%%HEAL(1,999)%%ADDH(1,4)%");
  EXPECT_EQ(Hp(0), 1);
  EXPECT_EQ(Hp(1), full + 4);
  // With a party of one, a heal for member 2 must do nothing, so the 1 HP left by the damage above
  // stays.
  app.player_max = 1;
  ReadEventLine(game, u"%HEAL(2,5)%");
  EXPECT_EQ(Hp(2), 1) << "nobody stands there";
}

TEST_F(EventTest, MotionsTakeTheirTimeAndAlwaysEnd) {
  // The borders are in the list: a tag without a slot starts no motion and takes 0 frames, T0
  // still takes one frame and covers its full 10, and with several parts the longest decides, as
  // in the row that needs 9 frames.
  const struct {
    std::u16string_view tag;
    int frames;
    int moved;
  } cases[] = {{u"%MOVE_L(AL0)+(AL100,AS5)%", 6, 0},
               {u"%MOVE_0(W50)%", 51, 0},
               {u"%MOVE_(W20)%", 0, 0},
               {u"%MOVE_L(R100,S2)%", 5, 100},
               {u"%MOVE_L(L30,E8)%", 8, -30},
               {u"%MOVE_L(R10,T0)%", 1, 10},
               {u"%MOVE_L(R10,T2,AL0,AS9)%", 9, 10},
               {u"%MOVE_L(P2)%", 16, 0}};
  for (const auto& [tag, frames, moved] : cases) {
    SCOPED_TRACE(engine::ToUtf8(tag));
    // Puts the portraits back, so each case is measured from a clean start and not from where the
    // last one ended.
    DEventImageClear(game);
    const int start = app.dEventBupData[0].x;
    ReadEventLine(game, tag);
    EXPECT_EQ(FramesOfMotion(), frames);
    EXPECT_EQ(app.dEventBupData[0].x - start, moved);
  }
}

TEST_F(EventTest, GainsLandBeforeTheSquareIsSaved) {
  const int cards = vars[var::kRunDeckSize];
  TakeSquare(square::kEvent, 0);
  ReadEventLine(game, u"%CSET(2)%%LSET(3)%\\K");
  // Reading the line only orders the card; the deck has not changed yet.
  EXPECT_EQ(vars[var::kRunDeckSize], cards);
  DungeonAdvanceCell(game);
  // Looks at the autosave and not at the live variables: a gain that landed after saving would be
  // lost on loading.
  EXPECT_EQ(AutoSaved()[var::kRunDeckSize], cards + 1);
  EXPECT_EQ(AutoSaved()[var::kRunRelicCounts + 3], 1);
}

// A list to give up cards or relics shows what the party holds when it opens; what is still on its
// way lands in its own time, while the list is open, and the marked card is the one that goes.
TEST_F(EventTest, ARemovalListLeavesTheGainsOnTheirWayToLandInTheirOwnTime) {
  const std::array<int16_t, 4> deck = {9, 3, 51, 7};
  std::ranges::copy(deck, vars.begin() + var::kRunDeck);
  vars[var::kRunDeckSize] = deck.size();
  const int copies = vars[var::kRunRelicCounts + 3];
  TakeSquare(square::kEvent, 0);
  ReadEventLine(game, u"%CSET(2)%%LSET(3)%\\K");
  // Opening the list must not hurry the relic along, so its count is still the old one.
  DEventHihouDeleteInit(game, 1);
  EXPECT_EQ(vars[var::kRunRelicCounts + 3], copies);
  ReadEventLine(game, u"%SELDC(1)%");
  EXPECT_EQ(game.listData.length, std::ssize(deck));

  // Runs the list and the arrival of cards side by side, as they meet in play while the list is
  // open.
  const auto step = [&](int64_t keys) {
    app.joyTrg = app.joyOldOffTrg = keys;
    DEventCardDeleteCtrl(game);
    CardDeckAddReqCtrl(game);
  };
  for (int frame = 0; frame < 200; ++frame) step(0);
  // The deck now has five cards while the list was built from four, so the mark must still lead to
  // the right card after the deck has changed under it.
  EXPECT_EQ(vars[var::kRunDeckSize], std::ssize(deck) + 1);
  EXPECT_EQ(vars[var::kRunRelicCounts + 3], copies + 1);
  // Finds the row by its card, since the list need not be in the order of the deck.
  for (int row = 0; row < game.listData.length; ++row) {
    if (game.listData.have_item_list[row] == 9) game.scrollData.idx = row;
  }
  step(_KEY_DIR_SELECT);
  step(_KEY_DIR_21);
  // A multiset compares contents without order: the deck 9, 3, 51, 7 gained 2 and gave up 9.
  EXPECT_EQ(std::multiset(vars.begin() + var::kRunDeck,
                          vars.begin() + var::kRunDeck + vars[var::kRunDeckSize]),
            (std::multiset<int16_t>{2, 3, 7, 51}));
}

// The sparkle of a gain plays where nothing waits for it, and leaves alone the count of the effects
// that another step waits for.
TEST_F(EventTest, AGainsSparkleLeavesTheCountOfAwaitedEffectsAlone) {
  // Stands for an effect that some other step is waiting for; the sparkle must not count it down
  // when it finishes.
  game.req_efe_idx = 1;
  DEventCardAdd(game, 2, 0, 0);
  ASSERT_EQ(game.requestEfectCounter2D, 1);
  for (int frame = 0; frame < 600; ++frame) {
    draw_2d_req_draw_sub(game, 2, 0);
    Step();
  }
  EXPECT_EQ(game.requestEfectCounter2D, 0) << "the sparkle has played";
  EXPECT_EQ(game.req_efe_idx, 1);
}

// A card read after the last stop still arrives when the event ends without another stop.
TEST_F(EventTest, AGainReadAfterTheLastStopArrivesWhenTheEventEnds) {
  const int cards = vars[var::kRunDeckSize];
  TakeSquare(square::kEvent, 0);
  // There is no "\K" on this line, so the card is still waiting when the event is ended.
  ReadEventLine(game, u"%CSET(2)%");
  DEventMsgEndSet(game);
  DungeonAdvanceCell(game);
  EXPECT_EQ(AutoSaved()[var::kRunDeckSize], cards + 1);
}

// A select key held down on a page that is shown whole turns it every 31 frames.
TEST_F(EventTest, AHeldSelectKeyTurnsAPageEvery31Frames) {
  OpenEvent(square::kEvent, 4);
  ASSERT_TRUE(RunUntil([&] {
    return app.dEventType == event_step::kMessage && app.dEventMsgMax > 0 && app.dMoveDataMax == 0;
  }));
  std::vector<int> turns;
  int page = app.dEventTblChk;  // the stopping line of the page shown
  // Forty frames leave room for two turns, the first at frame 1 and the second 31 later at frame
  // 32.
  for (int frame = 0; frame < 40 && app.dEventType == event_step::kMessage; ++frame) {
    app.joy = _KEY_DIR_SELECT;
    // The key stays down in `joy` on every frame, while the press itself is reported on the first
    // one alone.
    app.joyCnt = frame == 0 ? _KEY_DIR_SELECT : 0;  // the repeat word starts with the press
    Frame(frame == 0 ? _KEY_DIR_SELECT : 0);
    // exchange returns the old stopping line and stores the new one, so a turn is noted once, in
    // the frame in which it happens.
    if (std::exchange(page, app.dEventTblChk) != app.dEventTblChk) turns.push_back(frame);
  }
  ASSERT_GE(turns.size(), 2u) << testing::PrintToString(turns);
  EXPECT_EQ(turns[0], 1) << "the press turned the page";
  EXPECT_EQ(turns[1] - turns[0], 31);
}

TEST_F(EventTest, TheMarkedCardsLeaveBothDecks) {
  const std::array<int16_t, 7> deck = {9, 2, 51, 3, 23, 6, 7};
  std::ranges::copy(deck, vars.begin() + var::kRunDeck);
  vars[var::kRunDeckSize] = deck.size();
  ReadEventLine(game, u"%SELDC(2)%");
  // Drives the list directly without the frame loop, so both key words have to be set by hand and
  // are replaced at every step.
  const auto step = [&](int64_t keys) {
    app.joyTrg = app.joyOldOffTrg = keys;
    DEventCardDeleteCtrl(game);
  };
  for (int frame = 0; frame < 15; ++frame) step(0);
  for (const int card : {9, 3}) {
    for (int row = 0; row < game.listData.length; ++row) {
      if (game.listData.have_item_list[row] == card) game.scrollData.idx = row;
    }
    step(_KEY_DIR_SELECT);
  }
  step(_KEY_DIR_21);
  EXPECT_EQ(app.dEventType, event_step::kMessage);
  // Both marked cards, 9 and 3, are gone and the other five remain, in whatever order.
  EXPECT_EQ(std::multiset(vars.begin() + var::kRunDeck,
                          vars.begin() + var::kRunDeck + vars[var::kRunDeckSize]),
            (std::multiset<int16_t>{2, 6, 7, 23, 51}));
  EXPECT_EQ(vars[var::kBattleDeckSize], 5);

  // Called on the five cards that are left, of which none is card 9, this empties both decks.
  ReadEventLine(game, u"%DELC(9)%");
  EXPECT_EQ(vars[var::kRunDeckSize], 0);
  EXPECT_EQ(vars[var::kBattleDeckSize], 0);
}

TEST_F(EventTest, AWardAgainstEventDamageKeepsEveryMemberWhole) {
  // Looks for a warding relic by its effect and not by its number, so the test survives a
  // reordered table. The table has to contain one, as the search ends only when it is found.
  int warding = 0;
  while (GDAT::hihouDataTbl[warding].effects[0].id != relic::kNoEventDamage &&
         GDAT::hihouDataTbl[warding].effects[1].id != relic::kNoEventDamage)
    ++warding;
  AddDungeonHihou(game, warding, 1);
  const std::array<int, 3> before = {Hp(0), Hp(1), Hp(2)};
  // Target 3 would hit all three members, so one ward has to cover the whole party.
  ReadEventLine(game, u"%DSET(3,7)%");
  EXPECT_EQ((std::array{Hp(0), Hp(1), Hp(2)}), before);
}

TEST_F(EventTest, AMarkIsTakenBackByMarkingAgainAndCancellingClearsThemAll) {
  ReadEventLine(game, u"%SELDC(2)%");
  const auto step = [&](int64_t keys) {
    app.joyTrg = app.joyOldOffTrg = keys;
    DEventCardDeleteCtrl(game);
  };
  for (int frame = 0; frame < 15; ++frame) step(0);
  const auto mark = [&](int row) {
    game.scrollData.idx = row;
    step(_KEY_DIR_SELECT);
  };
  // The second press on the same row removes the mark, and both the count and the row's own number
  // return to 0.
  mark(0);
  mark(0);
  EXPECT_EQ(game.dev_del.count, 0);
  EXPECT_EQ(game.listData.shop_buy_num_list[0], 0);
  mark(0);
  // The second mark reaches the number asked for, which brings up the confirmation by itself.
  mark(3);
  EXPECT_EQ(game.dev_del.selGrp, DEventCardDeleteMenuData::GROUP_DIALOG);
  const int deck = vars[var::kRunDeckSize];
  step(_KEY_DIR_20);  // the first answer, "キャンセル"
  EXPECT_EQ(game.dev_del.selGrp, DEventCardDeleteMenuData::GROUP_LIST);
  EXPECT_EQ(game.dev_del.count, 0);
  // Every row is checked, because a mark left behind in the list would disagree with the count of
  // 0.
  for (int row = 0; row < game.listData.length; ++row)
    EXPECT_EQ(game.listData.shop_buy_num_list[row], 0) << row;
  EXPECT_EQ(vars[var::kRunDeckSize], deck);
}

// What the party holds when it meets a guarded choice.
struct Holdings {
  int gold = 1000, cards = 10, relics = 3, copies = 1;  // `relics` kinds, `copies` of each
};

// Adds a party with exact holdings and a way to press one answer and learn whether it was
// accepted.
class GuardTest : public EventTest {
 protected:
  // Must come after StartRun, which sets up a deck of its own. Deck sizes and the relic total are
  // stored apart from the entries they count, so they are written together here to agree.
  void Hold(const Holdings& holdings) {
    sint_set(vars, var::kGold, holdings.gold);
    for (int card = 0; card < holdings.cards; ++card) vars[var::kRunDeck + card] = card;
    vars[var::kRunDeckSize] = vars[var::kBattleDeckSize] = holdings.cards;
    std::fill_n(vars.begin() + var::kRunRelicCounts, kRelicCount, 0);
    for (int relic = 0; relic < holdings.relics; ++relic)
      vars[var::kRunRelicCounts + relic] = holdings.copies;
    vars[var::kRunRelicTotal] = holdings.relics * holdings.copies;
  }

  void OpenAtQuestion(int event) {
    OpenEvent(square::kEvent, event);
    ASSERT_TRUE(RunUntil([&] { return app.dEventType == event_step::kChoice; }, _KEY_DIR_SELECT));
    // Waits until the labels have faded in before a choice key is pressed.
    ASSERT_TRUE(RunUntil([&] { return app.dEventSelectAlpha >= 100; }));
  }

  // Presses a choice's key; false when the event refuses it and keeps the question open.
  bool Press(int event, int choice) {
    const bool known = IsDEventSelectSaved(game, event, choice);
    // Ends with either outcome: a dialog means a refusal, leaving the question means the choice
    // was taken.
    RunUntil([&] { return app.dialogFlg != 0 || app.dEventType != event_step::kChoice; },
             KeyBit(KEY_DIR_0 + choice));
    if (app.dEventType != event_step::kChoice) return true;
    EXPECT_EQ(app.diaStr, u"選択条件が満たされていないため選択できません。");
    EXPECT_EQ(IsDEventSelectSaved(game, event, choice), known) << "a refusal is no pick";
    for (int frame = 0; frame < 60 && app.dialogFlg != 0; ++frame) {
      app.joyTrg = _KEY_DIR_SELECT;
      DialogCtrl(game);  // the frame loop runs the dialog before the labyrinth
    }
    EXPECT_EQ(app.dialogFlg, 0);
    return false;
  }
};

TEST_F(GuardTest, AGuardedChoiceIsRefusedUntilItsGuardIsMetAndAnUnguardedOneIsTakenAnyway) {
  constexpr Holdings kUnchecked{-1, -1, -1};
  // Members that `after` does not name keep the defaults of Holdings and are checked: {.gold = 0}
  // also expects 10 cards and 3 relics to be untouched. Rows that should look at gold alone set
  // the others to -1.
  const struct {
    int event, choice;
    Holdings held;
    bool taken;
    Holdings after = kUnchecked;  // -1: that one is not checked
  } cases[] = {
      {3, 2, {.cards = 5}, false},
      {3, 2, {.cards = 6}, true},
      {9, 0, {.gold = 24}, false},
      {9, 0, {.gold = 25}, true, {.gold = 0, .cards = -1, .relics = -1}},
      {9, 1, {.gold = 0}, true, {.gold = 0, .cards = -1, .relics = -1}},
      {11, 0, {.gold = 99}, false},
      {11, 0, {.gold = 100}, true, {.gold = 0, .cards = -1, .relics = -1}},
      {12, 0, {.gold = 9}, true, {.gold = 0, .cards = -1, .relics = -1}},
      {13, 0, {.relics = 0}, false},
      {13, 0, {.relics = 1}, true},
      {21, 0, {.cards = 5}, false},
      {21, 1, {.cards = 5}, false},
      {21, 1, {.cards = 6}, true},
      {33, 0, {.cards = 5}, false},
      {33, 0, {.cards = 6}, true},
      {33, 1, {.gold = 199}, false},
      {33, 1, {.gold = 200}, true, {.gold = 0, .cards = -1, .relics = -1}},
      {37, 0, {.gold = 99}, false},
      {37, 0, {.gold = 100}, true, {.gold = 0, .cards = -1, .relics = -1}},
      {41, 1, {.gold = 29}, true, {.gold = 0, .cards = -1, .relics = -1}},
      {42, 0, {.relics = 0}, false},
      {42, 1, {.relics = 0}, true},
      {42, 0, {.relics = 1}, true, {.relics = 0}},
      {56, 0, {.relics = 0}, false},
      {56, 1, {.relics = 0}, true},
      {56, 0, {.relics = 1}, true, {.relics = 0}},
      {63, 0, {.cards = 5}, false},
      {63, 1, {.cards = 5}, true},
      {63, 0, {.cards = 6}, true, {.cards = 5}},
      {66, 0, {.gold = 30}, true, {.gold = 0}},
      {72, 1, {.cards = 5, .relics = 1}, false},
      {72, 1, {.cards = 6, .relics = 0}, false},
      {72, 1, {.cards = 6, .relics = 1}, true, {.cards = 5, .relics = 0}},
      {75, 1, {.gold = 69}, false},
      {75, 0, {.gold = 69}, true, {.gold = 69}},
      {75, 1, {.gold = 70}, true, {.gold = 0}},
      {82, 0, {.relics = 0}, false},
      {82, 1, {.relics = 1}, false},
      {82, 2, {.relics = 0}, true, {.relics = 0}},
      {82, 0, {.relics = 1}, true, {.relics = 0}},
      {82, 1, {.relics = 2}, true, {.relics = 0}},
      {82, 1, {.relics = 1, .copies = 2}, true, {.relics = 1}},  // one row, so one copy
  };
  for (const auto& [event, choice, held, taken, after] : cases) {
    SCOPED_TRACE(testing::Message()
                 << "event " << event << ", choice " << choice << ", holding " << held.gold
                 << " gold, " << held.cards << " cards, " << held.relics << " relics");
    StartRun();
    Hold(held);
    // The rule is asked directly first and then tried with a real key press; both must give the
    // same answer.
    EXPECT_EQ(IsAllowedToDEventSelectOption(game, event, choice), taken);
    OpenAtQuestion(event);
    ASSERT_EQ(Press(event, choice), taken);
    if (!taken) {
      EXPECT_EQ(app.dEventType, event_step::kChoice) << "the question stays open";
      // The open question is simply left; the StartRun of the next case begins anew.
      continue;
    }
    ASSERT_TRUE(PlayOut(choice));
    EXPECT_TRUE(IsDEventSelectSaved(game, event, choice));
    if (after.gold >= 0) {
      EXPECT_EQ(RunGold(game), after.gold);
    }
    if (after.cards >= 0) {
      EXPECT_EQ(vars[var::kRunDeckSize], after.cards);
    }
    if (after.relics >= 0) {
      EXPECT_EQ(GetNowHaveTotalHihouValue(game), after.relics);
    }
  }
}

TEST_F(EventTest, LoweringTagsBottomOutAtOneAndAHealStopsAtTheLoweredMaximum) {
  const auto max_hp = [&](int member) {
    return chr_para_get(game, member, party_parameter::kMaxHp);
  };
  const auto speed = [&](int member) { return chr_para_get(game, member, party_parameter::kSpd); };
  const int full = max_hp(0);
  // Tags run in order: the maximum falls by 3 and takes the HP with it, so the heal of 3 finds no
  // room and changes nothing.
  ReadEventLine(game, u"%ADDH(0,-3)%%HEAL(0,3)%");
  EXPECT_EQ(max_hp(0), full - 3);
  EXPECT_EQ(Hp(0), full - 3) << "the heal comes after the maximum fell";
  ReadEventLine(game, u"%HEAL(0,20)%");
  EXPECT_EQ(Hp(0), full - 3);

  // A lowering far beyond the value stops at 1 for both maximum HP and speed, and HP follows the
  // maximum down.
  ReadEventLine(game, u"%ADDH(0,-9999)%%ADDS(2,-9999)%");
  EXPECT_EQ(max_hp(0), 1);
  EXPECT_EQ(Hp(0), 1);
  EXPECT_EQ(speed(2), 1);
  // The same limit holds when the values already stand at 1: neither a further lowering nor damage
  // may bring them to 0.
  ReadEventLine(game, u"%ADDS(2,-2)%%DSET(0,5)%");
  EXPECT_EQ(speed(2), 1);
  EXPECT_EQ(Hp(0), 1);
}

}  // namespace
}  // namespace cathedrion
