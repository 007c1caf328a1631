/*
 * Gathers input events between steps and releases them at BeginStep, so that a short press or tap
 * is not lost. UpdateBindings merges raw key and pad states into switches, which queue their
 * changes; pointer events queue until StepTouches can apply them. BeginStep has to run once a
 * step, before the getters are read. Pad axes, the pad count and composing text skip the queues
 * and show at once.
 */
#include "engine/system/input_feed.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Measured against the length of the whole stick vector, so both stick axes drop to 0 together.
constexpr float kStickDeadZone = 0.3f;

constexpr std::array<std::pair<Key, JoystickButton>, 12> kKeysForButtons{{
    {Key::kZ, JoystickButton::kA},
    {Key::kReturn, JoystickButton::kA},
    {Key::kSpace, JoystickButton::kA},
    {Key::kX, JoystickButton::kB},
    {Key::kC, JoystickButton::kX},
    {Key::kV, JoystickButton::kY},
    {Key::kQ, JoystickButton::kLeftBumper},
    {Key::kPageUp, JoystickButton::kLeftBumper},
    {Key::kE, JoystickButton::kRightBumper},
    {Key::kPageDown, JoystickButton::kRightBumper},
    {Key::kO, JoystickButton::kLeftStick},
    {Key::kH, JoystickButton::kRightStick},
}};

template <class Enum>
constexpr size_t Slot(Enum value) {
  return static_cast<size_t>(value);
}

}  // namespace

// The count stays within 0 to 4. A fifth change lowers it to 3 instead of raising it, which keeps
// it odd or even as needed for `held_` to end up equal to `latest_`.
void InputFeed::Switch::Set(bool on) {
  if (std::exchange(latest_, on) == on) return;
  // Two whole presses are as many as a stall should store up.
  pending_flips_ += pending_flips_ < 4 ? 1 : -1;
}

void InputFeed::Switch::BeginStep() {
  // Copied before the early return, or went_down and went_up would stay true after their one step.
  was_held_ = held_;
  if (pending_flips_ == 0) return;
  --pending_flips_;
  held_ = !held_;
}

void InputFeed::PointerDown(int64_t pointer, Vec2 position) {
  pointer_events_.push_back({pointer, position, TouchPhase::kBegan});
}

void InputFeed::PointerMove(int64_t pointer, Vec2 position) {
  pointer_events_.push_back({pointer, position, TouchPhase::kMoved});
}

void InputFeed::PointerUp(int64_t pointer, Vec2 position) {
  pointer_events_.push_back({pointer, position, TouchPhase::kEnded});
}

void InputFeed::SetKey(Key key, bool held) {
  // Releases still pass during text entry, or a key held when it began would stay down.
  if (text_entry_ && held && key != Key::kEscape) return;
  keyboard_[Slot(key)] = held;
  UpdateBindings();
}

void InputFeed::SetPadButton(JoystickButton button, bool held) {
  pad_[Slot(button)] = held;
  UpdateBindings();
}

void InputFeed::SetPadAxis(PadAxis axis, float value) { axes_[Slot(axis)] = value; }

void InputFeed::Type(std::u16string_view text) {
  if (text_entry_) pending_typed_ += text;
  composing_.clear();
}

void InputFeed::SetTextEntry(bool on) {
  text_entry_ = on;
  composing_.clear();
  pending_typed_.clear();
}

void InputFeed::ReleaseAll() {
  keyboard_.fill(false);
  pad_.fill(false);
  axes_.fill(0);
  UpdateBindings();

  // Events not yet applied are dropped. Once its touch is gone, a pointer's later moves are
  // ignored until it goes down again.
  pointer_events_.clear();
  for (size_t i = 0; i < touches_.size(); ++i) {
    pointer_events_.push_back({pointers_[i], touches_[i].position, TouchPhase::kCanceled});
  }
}

void InputFeed::UpdateBindings() {
  auto keys = keyboard_;
  keys[Slot(Key::kEscape)] |= pad_[Slot(JoystickButton::kBack)];
  keys[Slot(Key::kMenu)] |= pad_[Slot(JoystickButton::kStart)] || keyboard_[Slot(Key::kTab)];
  for (size_t i = 0; i < keys.size(); ++i) keys_[i].Set(keys[i]);

  auto buttons = pad_;
  // Works from raw states, so with Z and Return both down, letting go of Z leaves kA held.
  for (const auto& [key, button] : kKeysForButtons) buttons[Slot(button)] |= keyboard_[Slot(key)];
  for (size_t i = 0; i < buttons.size(); ++i) buttons_[i].Set(buttons[i]);
}

float InputFeed::axis(PadAxis axis) const {
  const auto pull = [this](Key arrow, Key letter) {
    // The stepped switches are read here, so a quick tap still moves the axis for a step.
    return key(arrow).held() || key(letter).held() ? 1.f : 0.f;
  };
  const float value = axes_[Slot(axis)];
  switch (axis) {
    case PadAxis::kDpadX:
      return std::clamp(value + pull(Key::kRight, Key::kD) - pull(Key::kLeft, Key::kA), -1.f, 1.f);
    case PadAxis::kDpadY:
      return std::clamp(value + pull(Key::kUp, Key::kW) - pull(Key::kDown, Key::kS), -1.f, 1.f);
    case PadAxis::kStickX:
    case PadAxis::kStickY: {
      const Vec2 stick{axes_[Slot(PadAxis::kStickX)], axes_[Slot(PadAxis::kStickY)]};
      // A stick at (0.1, 0.5) keeps its 0.1, as its length is about 0.51; one at (0.2, 0.2) gives
      // 0.
      return Length(stick) < kStickDeadZone ? 0 : value;
    }
    default: return value;
  }
}

void InputFeed::BeginStep() {
  for (Switch& key : keys_) key.BeginStep();
  for (Switch& button : buttons_) button.BeginStep();
  wheel_ = std::exchange(pending_wheel_, 0);
  typed_.swap(pending_typed_);
  pending_typed_.clear();
  StepTouches();
}

// An event that must wait also holds back those behind it, even of other pointers, which keeps
// their order.
void InputFeed::StepTouches() {
  // Goes backwards so that erasing an entry does not shift those still to be visited.
  for (size_t i = touches_.size(); i-- > 0;) {
    const TouchPhase phase = std::exchange(touches_[i].phase, TouchPhase::kStationary);
    if (phase != TouchPhase::kEnded && phase != TouchPhase::kCanceled) continue;
    touches_.erase(touches_.begin() + i);
    pointers_.erase(pointers_.begin() + i);
  }
  while (!pointer_events_.empty() && Apply(pointer_events_.front())) pointer_events_.pop_front();
}

// False when the event has to wait for the next step, so that each phase of a touch is seen.
bool InputFeed::Apply(const PointerEvent& event) {
  const auto found = std::ranges::find(pointers_, event.pointer);
  if (found == pointers_.end()) {
    if (event.phase != TouchPhase::kBegan) return true;
    // Takes the lowest free number: with 0 and 2 in use, a new touch gets 1.
    int finger_id = 0;
    while (std::ranges::count(touches_, finger_id, &Touch::finger_id) > 0) ++finger_id;
    touches_.push_back({finger_id, event.position, TouchPhase::kBegan});
    pointers_.push_back(event.pointer);
    return true;
  }

  Touch& touch = touches_[found - pointers_.begin()];
  const bool moving = event.phase == TouchPhase::kMoved || event.phase == TouchPhase::kBegan;
  // Down, a real move and up between two steps thus show as kBegan, kMoved and kEnded in three
  // steps. Only moves merge with a move already shown.
  if (touch.phase != TouchPhase::kStationary && !(touch.phase == TouchPhase::kMoved && moving)) {
    return false;
  }
  if (moving && event.position == touch.position) return true;
  touch.position = event.position;
  touch.phase = moving ? TouchPhase::kMoved : event.phase;
  return true;
}

}  // namespace engine
