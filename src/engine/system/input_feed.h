#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/system/input.h"

namespace engine {

enum class PadAxis { kDpadX, kDpadY, kStickX, kStickY, kLeftTrigger, kRightTrigger, kCount };

// Takes events from a back end or a test as they come, and turns them into one state for each step.
class InputFeed {
 public:
  // A key or button whose every press lasts at least one step.
  class Switch {
   public:
    void Set(bool on);
    void BeginStep();

    bool held() const { return held_; }
    bool went_down() const { return held_ && !was_held_; }
    bool went_up() const { return !held_ && was_held_; }

   private:
    bool held_ = false, was_held_ = false, latest_ = false;
    int pending_flips_ = 0;
  };

  // `pointer` tells fingers and the mouse apart. Positions are as in Touch.
  void PointerDown(int64_t pointer, Vec2 position);
  void PointerMove(int64_t pointer, Vec2 position);
  void PointerUp(int64_t pointer, Vec2 position);
  void SetKey(Key key, bool held);
  void SetPadButton(JoystickButton button, bool held);
  // Right and up are positive.
  void SetPadAxis(PadAxis axis, float value);
  void SetPadCount(int count) { pad_count_ = count; }
  void TurnWheel(float notches) { pending_wheel_ += notches; }
  void Type(std::u16string_view text);
  void Compose(std::u16string_view text) { composing_ = text; }
  // Lets go of everything, as when the window loses the keyboard.
  void ReleaseAll();

  void BeginStep();

  std::span<const Touch> touches() const { return touches_; }
  const Switch& key(Key key) const { return keys_[static_cast<size_t>(key)]; }
  const Switch& button(JoystickButton button) const {
    return buttons_[static_cast<size_t>(button)];
  }
  // With the keyboard added and the dead zone taken out; and as the pad gave it.
  float axis(PadAxis axis) const;
  float raw_axis(PadAxis axis) const { return axes_[static_cast<size_t>(axis)]; }
  float wheel() const { return wheel_; }
  int pad_count() const { return pad_count_; }
  std::u16string_view typed() const { return typed_; }
  std::u16string_view composing() const { return composing_; }
  bool text_entry() const { return text_entry_; }
  void SetTextEntry(bool on);

 private:
  static constexpr size_t kKeyCount = static_cast<size_t>(Key::kCount);
  static constexpr size_t kButtonCount = static_cast<size_t>(JoystickButton::kCount);

  struct PointerEvent {
    int64_t pointer;
    Vec2 position;
    TouchPhase phase;
  };

  void StepTouches();
  bool Apply(const PointerEvent& event);
  void UpdateBindings();

  std::deque<PointerEvent> pointer_events_;
  std::vector<Touch> touches_;
  std::vector<int64_t> pointers_;  // beside `touches_`

  std::array<bool, kKeyCount> keyboard_{};  // the devices as they are now
  std::array<bool, kButtonCount> pad_{};
  std::array<float, static_cast<size_t>(PadAxis::kCount)> axes_{};
  std::array<Switch, kKeyCount> keys_;  // what the game sees of them
  std::array<Switch, kButtonCount> buttons_;

  float wheel_ = 0, pending_wheel_ = 0;
  int pad_count_ = 0;
  std::u16string typed_, pending_typed_, composing_;
  bool text_entry_ = false;
};

}  // namespace engine
