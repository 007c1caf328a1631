#pragma once

#include <cstdint>

namespace engine {

// Every step stands for this long, whatever the monitor's refresh rate.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;
// Sums of steps are not exact: a countdown with less than this left has ended.
inline constexpr float kTimeTolerance = 1e-4f;

// Steps run since the start.
int64_t FrameCount();
// The seconds that this step stands for, and their sum since the start; both follow the time scale.
float DeltaTime();
float TimeSinceStart();
// Seconds since the start, whatever the time scale, and counting sleeps and pauses.
float RealTimeSinceStart();
// Seconds since the start, for a budget of work within one step: real time on the desktop, where
// RealTimeSinceStart stands still within a headless step.
float WorkTimeSinceStart();

// Slows (below 1) or hastens all that runs on DeltaTime, from the next step on.
float TimeScale();
void SetTimeScale(float scale);

// How many steps the desktop runs in a second.
int TargetFrameRate();
void SetTargetFrameRate(int steps_per_second);

// Blocks the one thread. A headless engine moves its clocks on instead.
void Sleep(int milliseconds);

// The wall clock, in milliseconds since 1970-01-01 00:00 UTC.
int64_t UnixMilliseconds();
// A clock that only moves forward, also while the program is paused.
int64_t UptimeMilliseconds();

struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const DateTime&) const = default;
};

inline constexpr int64_t kJapanOffsetMilliseconds = 9 * 60 * 60 * 1000;

// Calendar conversions, with no time zone applied.
DateTime ToDateTime(int64_t unix_milliseconds);
int64_t ToUnixMilliseconds(const DateTime& time);
// Whether the calendar has such a day, and the day such a time.
bool IsValid(const DateTime& time);
// The wall clock in the device's time zone.
DateTime LocalNow();

// The engine's own generator, for looks only: it shares nothing with the game's random channels.
float RandomRange(float low, float high);
int RandomIndex(int count);

}  // namespace engine
