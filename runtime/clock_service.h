#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "runtime/engine_interface.h"

namespace ordwright {

// The platform's millisecond counter: monotonic, wrapping at 2^32.
[[nodiscard]] std::uint32_t MonotonicMilliseconds();

// The timer's smallest and largest period in milliseconds.
struct TimerCaps {
  std::uint32_t smallest_period = 0;
  std::uint32_t largest_period = 0;
};

// The clock ("CLK"): time since the last reset in milliseconds and seconds,
// the time between the last two ticks, the tick rate, and an optional fixed
// step. Every operation holds the clock's lock.
class ClockService : public EngineInterface {
 public:
  // base := counter now, last tick := 0, delta := 0, then Tick.
  virtual void Reset();
  virtual void SetStepAmount(std::int32_t amount);
  // Milliseconds since the base at the last tick.
  [[nodiscard]] virtual std::uint32_t NowMilliseconds();
  [[nodiscard]] virtual float NowSeconds();
  // Advances: now, delta and rate from the counter; with a fixed step the step
  // amount becomes the fixed step times the whole number of steps (rounded
  // up) that elapsed since the last tick, when that is more than one.
  virtual void Tick();
  [[nodiscard]] virtual std::uint32_t DeltaMilliseconds();
  [[nodiscard]] virtual float DeltaSeconds();
  // Ticks per second from the last delta; -1 when the delta was 0.
  [[nodiscard]] virtual float Rate();
  // Busy-waits until at least `milliseconds` have passed since the last tick.
  virtual void Wait(std::uint32_t milliseconds);
  // On with a nonzero step: fixed step := step, inverse := 1 / step.
  // Otherwise fixed stepping is off and both are 0.
  virtual void SetFixedStep(bool on, std::int32_t step_milliseconds);

  // Reads the timer capabilities; "Unable to get TimeCaps!" when there are
  // none, "Not enough timer resolution (%d,%d)!" when the smallest period is
  // 18 ms or more. Otherwise starts the timer period and resets the clock.
  // Returns true when the clock was started.
  bool Initialize();
  // Ends the timer period Initialize began.
  void Shutdown();

  [[nodiscard]] std::int32_t StepAmount();
  [[nodiscard]] std::uint32_t TimerPeriod();

  // --- Seams for tests; the defaults are the platform's ---
  using CounterSource = std::function<std::uint32_t()>;
  using CapsSource = std::function<bool(TimerCaps &)>;
  // An empty function restores the default.
  void SetCounterSource(CounterSource source);
  void SetCapsSource(CapsSource source);

 private:
  std::uint32_t Counter() const;
  std::uint32_t ElapsedSinceBase() const;
  void TickLocked();

  std::recursive_mutex lock_;
  std::uint32_t timer_period_ = 0;
  std::uint32_t base_time_ = 0;
  std::uint32_t last_tick_ = 0;
  std::int32_t step_amount_ = 0;
  std::uint32_t now_ = 0;
  std::uint32_t delta_ = 0;
  float now_seconds_ = 0.0f;
  float delta_seconds_ = 0.0f;
  float rate_ = 0.0f;
  bool fixed_step_on_ = false;
  std::int32_t fixed_step_ = 0;
  float inverse_fixed_step_ = 0.0f;
  CounterSource counter_source_;
  CapsSource caps_source_;
};

// The process-wide clock.
ClockService &TheClock();

}  // namespace ordwright
