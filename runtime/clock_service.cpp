/*
 * Keeps time as milliseconds since a base reading of a counter, which is either the monotonic
 * platform clock or a test-supplied source. Initialize checks the timer capabilities, turns fixed
 * stepping off, seeds the step amount with the timer period, then sets the base and takes a first
 * tick. Tick turns the counter into now, delta, their values in seconds and a rate, and the
 * getters return what the last tick captured. All state sits behind one recursive lock, and every
 * public method takes it.
 */
#include "runtime/clock_service.h"

#include <time.h>

#include <cmath>

#include "util/debug_message.h"

namespace ordwright {
namespace {

bool PlatformTimerCaps(TimerCaps &caps) {
  timespec resolution{};
  if (::clock_getres(CLOCK_MONOTONIC, &resolution) != 0) return false;
  // Rounded up to whole milliseconds: a resolution of 1 ns gives (1 + 999999) / 1000000 = 1 ms,
  // and 1.5 ms gives 2 ms.
  const std::int64_t nanoseconds = std::int64_t{resolution.tv_sec} * 1'000'000'000 + resolution.tv_nsec;
  // Periods are whole milliseconds; a finer clock still serves 1 ms.
  const std::int64_t milliseconds = (nanoseconds + 999'999) / 1'000'000;
  // A zero resolution would yield 0 ms, so it is lifted to 1.
  caps.smallest_period = static_cast<std::uint32_t>(milliseconds < 1 ? 1 : milliseconds);
  caps.largest_period = 1'000'000;
  return true;
}

}  // namespace

std::uint32_t MonotonicMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const std::uint64_t milliseconds =
      static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
  // Truncating to 32 bits is what makes the counter wrap at 2^32 ms.
  return static_cast<std::uint32_t>(milliseconds);
}

std::uint32_t ClockService::Counter() const {
  // An empty std::function tests false, so clearing the seam falls back to the platform counter.
  return counter_source_ ? counter_source_() : MonotonicMilliseconds();
}

// Unsigned subtraction gives the true elapsed time across a wrap of the
// 32-bit counter (one wrap, about 49.7 days, at most).
std::uint32_t ClockService::ElapsedSinceBase() const { return Counter() - base_time_; }

void ClockService::Reset() {
  std::lock_guard guard(lock_);
  base_time_ = Counter();
  last_tick_ = 0;
  delta_ = 0;
  TickLocked();
}

void ClockService::SetStepAmount(std::int32_t amount) {
  std::lock_guard guard(lock_);
  step_amount_ = amount;
}

std::uint32_t ClockService::NowMilliseconds() {
  std::lock_guard guard(lock_);
  return now_;
}

float ClockService::NowSeconds() {
  std::lock_guard guard(lock_);
  return now_seconds_;
}

void ClockService::Tick() {
  std::lock_guard guard(lock_);
  TickLocked();
}

// Example with a 10 ms fixed step, last tick at 100 and 125 elapsed: 25 > 10 gives 2.5 steps,
// rounded up to a step amount of 30. Then now = 125, delta = 25, 0.125 s, 0.025 s and rate 40. Had
// only 10 ms passed, the step amount would stay 10.
void ClockService::TickLocked() {
  delta_ = 0;
  if (fixed_step_on_) {
    step_amount_ = fixed_step_;
    const std::uint32_t since_last_tick = ElapsedSinceBase() - last_tick_;
    if (since_last_tick > static_cast<std::uint32_t>(fixed_step_)) {
      // Float product on purpose: 0.1f * 20 is exactly 2, so 20 ms at a 10 ms
      // step is two steps, not three.
      const float steps = inverse_fixed_step_ * static_cast<float>(since_last_tick);
      step_amount_ = fixed_step_ * static_cast<std::int32_t>(std::ceil(steps));
    }
  }
  const std::uint32_t t = ElapsedSinceBase();
  now_ = t;
  delta_ = t - last_tick_;
  now_seconds_ = static_cast<float>(t) * 0.001f;
  delta_seconds_ = static_cast<float>(delta_) * 0.001f;
  last_tick_ = t;
  // Two ticks in the same millisecond give delta 0, so the rate is reported as -1 instead of
  // dividing by zero.
  rate_ = delta_seconds_ > 0.0f ? 1.0f / delta_seconds_ : -1.0f;
}

std::uint32_t ClockService::DeltaMilliseconds() {
  std::lock_guard guard(lock_);
  return delta_;
}

float ClockService::DeltaSeconds() {
  std::lock_guard guard(lock_);
  return delta_seconds_;
}

float ClockService::Rate() {
  std::lock_guard guard(lock_);
  return rate_;
}

void ClockService::Wait(std::uint32_t milliseconds) {
  std::lock_guard guard(lock_);
  // Spins while holding the lock, so other callers of the clock block until it returns. last_tick_
  // is not moved, so the next Tick's delta includes the waited time.
  while (ElapsedSinceBase() - last_tick_ < milliseconds) {
  }
}

void ClockService::SetFixedStep(bool on, std::int32_t step_milliseconds) {
  std::lock_guard guard(lock_);
  // A negative step would make every step amount negative; treat it as off.
  if (on && step_milliseconds > 0) {
    fixed_step_on_ = true;
    fixed_step_ = step_milliseconds;
    inverse_fixed_step_ = 1.0f / static_cast<float>(step_milliseconds);
  } else {
    fixed_step_on_ = false;
    fixed_step_ = 0;
    inverse_fixed_step_ = 0.0f;
  }
}

bool ClockService::Initialize() {
  std::lock_guard guard(lock_);
  TimerCaps caps;
  const bool have_caps = caps_source_ ? caps_source_(caps) : PlatformTimerCaps(caps);
  if (!have_caps) {
    DebugMessage("Unable to get TimeCaps!");
    return false;
  }
  // PlatformTimerCaps always reports at least 1 ms, so only a clock coarser than 17 ms, or a caps
  // seam, fails here.
  if (caps.smallest_period >= 18) {
    DebugMessage("Not enough timer resolution (%d,%d)!", static_cast<int>(caps.smallest_period),
                 static_cast<int>(caps.largest_period));
    return false;
  }
  fixed_step_on_ = false;
  fixed_step_ = 0;
  inverse_fixed_step_ = 0.0f;
  // Linux timers need no period to be begun or ended; the period is kept as
  // the step amount's start value.
  timer_period_ = caps.smallest_period;
  step_amount_ = static_cast<std::int32_t>(timer_period_);
  base_time_ = Counter();
  last_tick_ = 0;
  delta_ = 0;
  TickLocked();
  return true;
}

void ClockService::Shutdown() {
  std::lock_guard guard(lock_);
  // Only the period is cleared; the clock keeps ticking from the same base afterwards.
  timer_period_ = 0;
}

std::int32_t ClockService::StepAmount() {
  std::lock_guard guard(lock_);
  return step_amount_;
}

std::uint32_t ClockService::TimerPeriod() {
  std::lock_guard guard(lock_);
  return timer_period_;
}

void ClockService::SetCounterSource(CounterSource source) {
  std::lock_guard guard(lock_);
  counter_source_ = std::move(source);
}

void ClockService::SetCapsSource(CapsSource source) {
  std::lock_guard guard(lock_);
  caps_source_ = std::move(source);
}

ClockService &TheClock() {
  // A function-local static is built once, on first use, and its initialisation is thread-safe.
  static ClockService clock;
  return clock;
}

}  // namespace ordwright
