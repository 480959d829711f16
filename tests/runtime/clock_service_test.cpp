/*
 * Drives ClockService with an injected millisecond counter and timer-capability source, so that
 * elapsed time, rates, fixed steps and waiting can be checked exactly. SetUp sets both sources
 * before Initialize, so Initialize reads the fake starting value 5000. Each test then moves
 * counter_ forward and calls Tick or Wait.
 */
#include "runtime/clock_service.h"

#include <gtest/gtest.h>

#include "util/debug_message.h"

namespace ordwright {
namespace {

// A clock whose millisecond counter the test sets.
class ClockServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads counter_ through this, so every change a test makes is seen on the next
    // read.
    clock_.SetCounterSource([this] { return counter_; });
    clock_.SetCapsSource([](TimerCaps &caps) {
      // A timer period of 1 passes Initialize; StepAmount starts at this period.
      caps = TimerCaps{1, 1000000};
      return true;
    });
    ASSERT_TRUE(clock_.Initialize());
  }

  std::uint32_t counter_ = 5000;
  ClockService clock_;
};

TEST_F(ClockServiceTest, TickMeasuresTimeSinceResetAndLastTick) {
  EXPECT_EQ(clock_.StepAmount(), 1) << "the timer period";
  counter_ += 16;
  clock_.Tick();
  // 16 after adding 16 shows that Initialize took the reading 5000 as time zero.
  EXPECT_EQ(clock_.NowMilliseconds(), 16u);
  EXPECT_EQ(clock_.DeltaMilliseconds(), 16u);
  EXPECT_FLOAT_EQ(clock_.NowSeconds(), 0.016f);
  EXPECT_FLOAT_EQ(clock_.DeltaSeconds(), 0.016f);
  // The rate is frames per second from the last delta: 1000/16 = 62.5.
  EXPECT_FLOAT_EQ(clock_.Rate(), 62.5f);

  counter_ += 4;
  clock_.Tick();
  EXPECT_EQ(clock_.NowMilliseconds(), 20u);
  EXPECT_EQ(clock_.DeltaMilliseconds(), 4u);

  clock_.Tick();  // 0 ms after the previous tick
  EXPECT_EQ(clock_.DeltaMilliseconds(), 0u);
  // A zero delta gives a rate of -1 instead of a division by zero.
  EXPECT_FLOAT_EQ(clock_.Rate(), -1.0f);

  counter_ += 100;
  clock_.Reset();
  EXPECT_EQ(clock_.NowMilliseconds(), 0u);
  EXPECT_EQ(clock_.DeltaMilliseconds(), 0u);
}

// Elapsed time is computed with unsigned wrap-around: from 0xFFFFFFF0 to 0x10 is 0x10 + 0x10 = 32
// ms.
TEST_F(ClockServiceTest, ElapsedTimeSurvivesTheCounterWrapping) {
  counter_ = 0xFFFFFFF0u;
  clock_.Reset();
  counter_ = 0x10u;
  clock_.Tick();
  EXPECT_EQ(clock_.NowMilliseconds(), 32u);
  EXPECT_EQ(clock_.DeltaMilliseconds(), 32u);
}

// With a fixed step of 10, the elapsed time since the last tick is rounded up to whole steps:
// 25→30, 11→20, 20→20. Even 0 ms gives one step of 10.
TEST_F(ClockServiceTest, FixedStepRoundsElapsedTimeUpToWholeSteps) {
  struct Case {
    std::uint32_t elapsed;
    std::int32_t step_amount;
  };
  clock_.SetFixedStep(true, 10);
  for (const Case &c : {Case{25, 30}, Case{20, 20}, Case{11, 20}, Case{10, 10}, Case{5, 10}, Case{0, 10}}) {
    SCOPED_TRACE(c.elapsed);
    counter_ += c.elapsed;
    clock_.Tick();
    EXPECT_EQ(clock_.StepAmount(), c.step_amount);
  }

  clock_.SetStepAmount(7);
  clock_.SetFixedStep(false, 10);
  counter_ += 25;
  clock_.Tick();
  EXPECT_EQ(clock_.StepAmount(), 7) << "without a fixed step the step amount is left alone";
  clock_.SetFixedStep(true, -10);
  clock_.Tick();
  EXPECT_EQ(clock_.StepAmount(), 7) << "a negative step switches fixed stepping off";
}

// After the Tick at 5000, each read adds 1, so the reads return 5001 through 5005. The fifth read
// sees 5 ms passed and the wait returns without reading again.
TEST_F(ClockServiceTest, WaitReturnsOnceTheTimeHasPassedSinceTheLastTick) {
  clock_.Tick();
  int reads = 0;
  clock_.SetCounterSource([&] {
    ++reads;
    return counter_ += 1;
  });
  clock_.Wait(5);
  EXPECT_EQ(reads, 5) << "the counter is read until 5 ms have passed, and no longer";
}

// Initialize fails when the capability source reports failure, and when the period (18 here) is
// too coarse. Each failure logs one message. With an empty source it falls back to the platform
// clock and reports a 1 ms period.
TEST(ClockService, InitializeReportsMissingOrCoarseTimers) {
  ScopedDebugCapture capture;
  ClockService clock;
  clock.SetCapsSource([](TimerCaps &) { return false; });
  EXPECT_FALSE(clock.Initialize());
  clock.SetCapsSource([](TimerCaps &caps) {
    caps = TimerCaps{18, 1000};
    return true;
  });
  EXPECT_FALSE(clock.Initialize());
  EXPECT_EQ(capture.messages(),
            (std::vector<std::string>{"Unable to get TimeCaps!", "Not enough timer resolution (18,1000)!"}));

  clock.SetCapsSource({});
  EXPECT_TRUE(clock.Initialize()) << "the platform's monotonic clock serves 1 ms";
  EXPECT_EQ(clock.TimerPeriod(), 1u);
}

}  // namespace
}  // namespace ordwright
