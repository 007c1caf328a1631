/*
 * Answers questions about time from two sources in the runtime. The step clock's fields give the
 * frame count, delta and summed seconds, while the backend gives real time, work time and the wall
 * clock. The calendar functions keep no state and treat each number as UTC, so a zone is applied
 * by adding its offset beforehand. The two random functions draw from the runtime's generator, so
 * each draw moves on the sequence that later calls see.
 */
#include "engine/system/clock.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Builds the date without checking it; 30 February comes out as a value whose ok() is false.
chrono::year_month_day DayOf(const DateTime& time) {
  return chrono::year(time.year) / time.month / time.day;
}

}  // namespace

int64_t FrameCount() { return TheRuntime().clock.frame; }

float DeltaTime() { return TheRuntime().clock.delta; }

float TimeSinceStart() { return static_cast<float>(TheRuntime().clock.seconds); }

float RealTimeSinceStart() { return static_cast<float>(TheRuntime().backend->SecondsSinceStart()); }

float WorkTimeSinceStart() {
  return static_cast<float>(TheRuntime().backend->WorkSecondsSinceStart());
}

float TimeScale() { return TheRuntime().clock.scale; }

void SetTimeScale(float scale) { TheRuntime().clock.scale = std::max(scale, 0.f); }

int TargetFrameRate() { return TheRuntime().clock.target_rate; }

void SetTargetFrameRate(int steps_per_second) {
  TheRuntime().clock.target_rate = steps_per_second > 0 ? steps_per_second : kStepsPerSecond;
}

void Sleep(int milliseconds) { TheRuntime().backend->Sleep(std::max(milliseconds, 0)); }

int64_t UnixMilliseconds() { return TheRuntime().backend->UnixMilliseconds(); }

int64_t UptimeMilliseconds() {
  return static_cast<int64_t>(TheRuntime().backend->SecondsSinceStart() * 1000);
}

// Rounds down to midnight, not towards zero, so moments before 1970 work too: -1 becomes
// 1969-12-31 23:59:59.999.
DateTime ToDateTime(int64_t unix_milliseconds) {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(unix_milliseconds)};
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day day{midnight};
  const chrono::hh_mm_ss time{moment - midnight};
  return {static_cast<int>(day.year()),
          static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

// Fields past their range carry over instead of failing: hour 24 is the next midnight. Call
// IsValid first where that matters.
int64_t ToUnixMilliseconds(const DateTime& time) {
  const auto moment = chrono::sys_days(DayOf(time)) + chrono::hours(time.hour) +
                      chrono::minutes(time.minute) + chrono::seconds(time.second) +
                      chrono::milliseconds(time.millisecond);
  return moment.time_since_epoch().count();
}

bool IsValid(const DateTime& time) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges come first because chrono's month and day hold only small numbers; ok() then
  // rejects days such as 29 February 2023.
  return within(time.year, 1, 9999) && within(time.month, 1, 12) && within(time.day, 1, 31) &&
         DayOf(time).ok() && within(time.hour, 0, 23) && within(time.minute, 0, 59) &&
         within(time.second, 0, 59) && within(time.millisecond, 0, 999);
}

DateTime LocalNow() {
  return ToDateTime(UnixMilliseconds() + TheRuntime().backend->ZoneOffsetMilliseconds());
}

// The standard distributions are not the same in every library, and a replay has to be.
float RandomRange(float low, float high) {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so a draw of 0xFFFFFFFF gives 16777215 / 16777216, still below
  // 1.
  const auto bits = TheRuntime().random() >> (32 - kMantissaBits);
  return low + (high - low) * (static_cast<float>(bits) / (1 << kMantissaBits));
}

// With nothing to choose from, returns 0 and draws nothing, so the caller must still check for an
// empty list.
int RandomIndex(int count) {
  return count > 0 ? static_cast<int>(TheRuntime().random() % count) : 0;
}

}  // namespace engine
