#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// `co_await NextFrame{};` suspends a task until the next step.
using NextFrame = std::suspend_always;

// A function that runs over several frames: hand it to Component::StartTask. A task may also
// `co_await` another, which then runs to its end first. Take by value whatever may be gone later.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Task* awaited = nullptr;
  };

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  bool done() const { return !coroutine_ || coroutine_.done(); }
  // Runs up to the next suspension; true once the task has ended.
  bool Step() {
    if (done()) return true;
    Task*& awaited = coroutine_.promise().awaited;
    if (awaited && !awaited->Step()) return false;
    awaited = nullptr;
    coroutine_.resume();
    return done();
  }

  bool await_ready() { return Step(); }
  void await_suspend(Coroutine caller) { caller.promise().awaited = this; }
  void await_resume() {}

 private:
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// Ends once that much scaled time has passed.
Task WaitSeconds(float seconds);

}  // namespace engine
