/*
 * Plays the game with random input until a number of frames has run. RunMonkey calls Act in a
 * loop; an act picks a habit by its weight and carries it out through the Driver. One seeded
 * generator serves every draw, so an added, dropped or reordered draw changes all that a seed does
 * afterwards. A game that has quit is restarted, and another Failure is passed on with the seed,
 * the frame and the screen.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <array>
#include <random>
#include <vector>

#include "engine/system/input.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/touches.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

class Monkey {
 public:
  Monkey(Driver& driver, uint32_t seed) : driver_(driver), random_(seed) {}

  void Act() {
    // In thousandths.
    static constexpr std::array<std::pair<int, void (Monkey::*)()>, 10> kHabits{{
        {430, &Monkey::TapSoftKey},
        {130, &Monkey::TapAnywhere},
        {130, &Monkey::DragSoftKey},
        {40, &Monkey::DragAnywhere},
        {120, &Monkey::HitKey},
        {50, &Monkey::HitPadButton},
        {10, &Monkey::TypeText},
        {84, &Monkey::Wait},
        {5, &Monkey::Suspend},
        {1, &Monkey::Restart},
    }};
    // The draw stands first, so it is made away from the title too.
    if (Below(4) == 0 && ContinueFromTitle()) return;
    int roll = Below(1000);
    // The shares add up to 1000, so some habit takes every roll. A roll of 600 falls to 170, then
    // 40, then -90, which picks DragSoftKey.
    for (const auto& [share, habit] : kHabits) {
      roll -= share;
      if (roll < 0) return (this->*habit)();
    }
  }

 private:
  // The standard distributions differ between libraries, and a seed must not.
  int Below(int bound) { return static_cast<int>(random_() % bound); }

  // Or most of its time would go to the title's own menus.
  bool ContinueFromTitle() {
    constexpr int kContinueKey = cathedrion::KEY_DIR_12;
    return driver_.game().gameLibWork.gamPha == cathedrion::Phase::kTitle &&
           TryKey(driver_, kContinueKey);
  }

  Point AnyPoint() {
    const int x = Below(cathedrion::kScreenWidth);
    return {x, Below(cathedrion::kScreenHeight)};
  }

  // Blind taps seldom hit a small button.
  Point AnySoftKey() {
    std::vector<int> keys;
    for (int key = 0; key < std::ssize(driver_.game().sys_button_key); ++key) {
      if (driver_.game().sys_button_key[key].registered()) keys.push_back(key);
    }
    // Drawn even when a key is found, and used when none is registered or the chosen one has no
    // point to touch.
    const Point elsewhere = AnyPoint();
    return keys.empty() ? elsewhere
                        : driver_.FindSoftKey(keys[Below(std::ssize(keys))]).value_or(elsewhere);
  }

  void DragFrom(Point from) {
    const Point to = AnyPoint();
    driver_.Drag(from, to, 1 + Below(20));
  }

  void TapSoftKey() { driver_.Tap(AnySoftKey()); }
  void TapAnywhere() { driver_.Tap(AnyPoint()); }
  void DragSoftKey() { DragFrom(AnySoftKey()); }
  void DragAnywhere() { DragFrom(AnyPoint()); }

  void HitKey() {
    using enum engine::Key;
    // Return stands twice, which gives it two chances in eight.
    constexpr std::array kKeys{kUp, kDown, kLeft, kRight, kReturn, kReturn, kEscape, kMenu};
    const engine::Key key = kKeys[Below(kKeys.size())];
    driver_.Hit(key, Below(4) == 0 ? 1 + Below(40) : 1);
  }

  void HitPadButton() {
    using engine::JoystickButton;
    driver_.Hit(static_cast<JoystickButton>(Below(static_cast<int>(JoystickButton::kCount))));
  }

  void TypeText() {
    constexpr std::array<std::u16string_view, 5> kTexts{u"あ", u"%c{0}\\", u"ながいながいなまえ",
                                                        u"\b\b\b", u"\n"};
    // Driver::Type throws when no text is being edited. The habit then passes without a frame.
    if (engine::IsTextEntryOn()) driver_.Type(kTexts[Below(kTexts.size())]);
  }

  void Wait() { driver_.Step(Below(40)); }

  // Now and then for long enough that a new day begins.
  void Suspend() { driver_.Suspend(Below(8) == 0 ? 24 * 60 * 60 : 1 + Below(60)); }

  void Restart() { driver_.Restart(); }

  Driver& driver_;
  std::mt19937 random_;
};

}  // namespace

void RunMonkey(Driver& driver, int frames, uint32_t seed) {
  Monkey monkey(driver, seed);
  const int start = driver.frames();
  // Tested between acts, so the last one may run past the limit. Driver's count goes on through a
  // restart.
  while (driver.frames() - start < frames) {
    try {
      monkey.Act();
    } catch (const Failure& failure) {
      // A quit is a fair result of random input, so it leads to a restart below.
      if (!driver.engine().quit_requested()) {
        throw Failure(fmt::format("--seed {}: frame {}, {}: {}", seed, driver.frames() - start,
                                  DescribeScreen(driver.game()), failure.what()));
      }
      driver.Restart();
    }
  }
}

}  // namespace playtest
