/*
 * Exercises ApplicationServices against RecordingWindow, a fake window that logs every call it
 * receives as a short text and hands out messages from a queue the test fills. Each test attaches
 * the fake or leaves it out, drives the services, and then compares the recorded calls and the
 * captured debug messages with the expected lists. The callbacks are plain functions, so they
 * write to a global list that SetUp clears. This lets a test check the order in which callbacks
 * ran across several messages.
 */
#include "runtime/application_services.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "util/debug_message.h"

namespace ordwright {
namespace {

using Calls = std::vector<std::string>;

// Records every window operation as a short text.
class RecordingWindow : public ApplicationWindow {
 public:
  // IsForeground reports the field the test sets, so a case can pretend the window is already in
  // front or behind.
  bool IsForeground() const override { return foreground; }
  void BringToForeground() override { calls.push_back("front"); }
  void Show(WindowShowMode mode) override {
    calls.push_back(mode == WindowShowMode::kNormal      ? "show normal"
                    : mode == WindowShowMode::kMaximized ? "show maximized"
                                                         : "show minimized");
  }
  void Update() override { calls.push_back("update"); }
  void SetPlacement(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override {
    calls.push_back("place " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) +
                    "x" + std::to_string(height));
  }
  WindowRect Rect() const override { return rect; }
  void SetCursorShown(bool shown) override { calls.push_back(shown ? "cursor on" : "cursor off"); }
  // Pops the oldest queued message and returns false once the queue is empty, so messages come out
  // in the order the test queued them.
  bool TakeMessage(WindowMessage &out) override {
    if (pending.empty()) return false;
    out = pending.front();
    pending.pop_front();
    return true;
  }
  void DispatchMessage(const WindowMessage &message) override {
    calls.push_back("dispatch " + std::to_string(message.id));
  }

  bool foreground = false;
  // The rectangle is read as left, top, right, bottom: {10,20,110,220} is 100 wide and 200 high,
  // which is the placement RestorePosition later reproduces.
  WindowRect rect{10, 20, 110, 220};
  std::deque<WindowMessage> pending;
  Calls calls;
};

// A global because a callback is a bare function pointer with no object to write into; SetUp
// clears it so no test sees another test's calls.
Calls callback_calls;
void FirstCallback(std::uintptr_t first, std::intptr_t second) {
  callback_calls.push_back("first " + std::to_string(first) + " " + std::to_string(second));
}
// Records only the first argument, so the expected list shows which of the two callbacks ran for a
// message.
void SecondCallback(std::uintptr_t first, std::intptr_t) {
  callback_calls.push_back("second " + std::to_string(first));
}

// SetUp only initialises the services, and no window is attached. Each test that needs window
// calls must call AttachMainWindow itself.
class ApplicationServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    callback_calls.clear();
    services_.Initialize();
  }
  ApplicationServices services_;
  RecordingWindow window_;
};

// With no window attached, every window operation must be a no-op: nothing is logged, PumpMessages
// reports no quit, and the rectangle has zero width. The active flag is still kept.
TEST_F(ApplicationServicesTest, WithoutAWindowTheWindowOperationsDoNothing) {
  ScopedDebugCapture capture;
  services_.SetActive(true);
  services_.SetForeground(true);
  services_.SetPosition(1, 2, 3, 4);
  services_.Minimise();
  services_.RestorePosition();
  services_.ShowCursor(false);
  EXPECT_TRUE(services_.PumpMessages());
  EXPECT_TRUE(services_.IsActive());
  EXPECT_EQ(services_.MainWindow(), nullptr);
  const WindowRect rect = services_.GetWindowRectangle();
  EXPECT_EQ(rect.right - rect.left, 0);
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_FALSE(services_.WorkingDirectory().empty());
}

// Covers the three visible paths: a window behind is brought forward; "show" adds Show plus
// Update; the mode is normal when windowed and maximized when full screen; a window already in
// front skips the bring-forward and logs a note instead.
TEST_F(ApplicationServicesTest, SetForegroundBringsTheWindowUpAndShowsIt) {
  services_.AttachMainWindow(&window_);
  struct Case {
    const char *name;
    bool foreground;
    bool windowed;
    bool show;
    Calls calls;
    std::vector<std::string> messages;
  };
  const std::string attempting = "appSetForeground: attempting to bring g_hWnd to the foreground...";
  const std::string showing = "appSetForeground: calling ShowWindow...";
  const Case cases[] = {
      {"behind, no show", false, false, false, {"front"}, {attempting}},
      {"behind, windowed", false, true, true, {"front", "show normal", "update"}, {attempting, showing}},
      {"already in front, full screen",
       true,
       false,
       true,
       {"show maximized", "update"},
       {attempting, "...we're already foreground!", showing}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    window_.calls.clear();
    window_.foreground = c.foreground;
    services_.SetWindowed(c.windowed);
    // The capture starts after SetWindowed, so only what SetForeground logs is compared.
    ScopedDebugCapture capture;
    services_.SetForeground(c.show);
    EXPECT_EQ(window_.calls, c.calls);
    EXPECT_EQ(capture.messages(), c.messages);
  }
}

// The minimise happens only on a change from active to inactive, and only when full screen with at
// most one monitor counted (0 is treated like 1). It sits between hiding and showing the cursor.
// With two monitors only the cursor toggles, and when windowed only the cursor is turned back on.
TEST_F(ApplicationServicesTest, DeactivatingMinimisesOnlyAFullScreenWindowOnOneMonitor) {
  services_.AttachMainWindow(&window_);
  window_.foreground = true;
  struct Case {
    const char *name;
    bool windowed;
    std::int32_t monitors;
    Calls calls;
  };
  const Case cases[] = {
      {"full screen, one monitor", false, 1, {"cursor off", "show minimized", "cursor on"}},
      {"full screen, no monitor counted", false, 0, {"cursor off", "show minimized", "cursor on"}},
      {"full screen, two monitors", false, 2, {"cursor off", "cursor on"}},
      {"windowed", true, 1, {"cursor on"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    services_.SetWindowed(c.windowed);
    services_.SetMonitorCount(c.monitors);
    window_.calls.clear();
    // Activating first makes the following SetActive(false) a real transition; the deactivation
    // branch depends on it.
    services_.SetActive(true);
    services_.SetActive(false);
    EXPECT_EQ(window_.calls, c.calls);
    EXPECT_FALSE(services_.IsActive());
  }
  window_.calls.clear();
  // A deactivation while already inactive skips the minimise and only turns the cursor back on.
  services_.SetActive(false);  // was not active: no minimise
  EXPECT_EQ(window_.calls, (Calls{"cursor on"}));
}

// The rectangle is changed after attaching. The placement still uses the one read at attach: left
// 10, top 20, width 110-10=100, height 220-20=200. Windowed gives the normal show, and being in
// front skips the bring-forward.
TEST_F(ApplicationServicesTest, RestorePositionReturnsToTheRectangleSavedAtAttach) {
  services_.AttachMainWindow(&window_);
  window_.rect = WindowRect{0, 0, 5, 5};
  services_.SetWindowed(true);
  window_.foreground = true;
  services_.RestorePosition();
  EXPECT_EQ(window_.calls, (Calls{"place 10,20 100x200", "show normal", "update"}));
}

// A repeated (id, function) pair is reported and not added, so three adds leave 2. Removing a pair
// that was never added does not disturb the count. Once the last callback is removed, a new add
// starts again from 1.
TEST_F(ApplicationServicesTest, MessageCallbacksAreKeptOnceAndTheListGoesWithTheLast) {
  ScopedDebugCapture capture;
  services_.AddMessageCallback(5, FirstCallback);
  services_.AddMessageCallback(5, FirstCallback);
  services_.AddMessageCallback(5, SecondCallback);
  EXPECT_EQ(services_.MessageCallbackCount(), 2);
  EXPECT_EQ(capture.messages(), (std::vector<std::string>{"Duplicate message callback! MsgID = 5"}));

  services_.RemoveMessageCallback(6, FirstCallback);  // no such pair
  services_.RemoveMessageCallback(5, FirstCallback);
  services_.RemoveMessageCallback(5, SecondCallback);
  EXPECT_EQ(services_.MessageCallbackCount(), 0);
  services_.AddMessageCallback(7, SecondCallback);  // a new list after the old one went
  EXPECT_EQ(services_.MessageCallbackCount(), 1);
}

// Callbacks for one id run in the order they were added: message 5 gives "first 1 -2" then "second
// 1", and message 6 gives "second 3". Each of the three messages taken, the quit one included, is
// dispatched. Taking stops at the quit message, so the fourth message stays in the queue.
TEST_F(ApplicationServicesTest, PumpCallsCallbacksInOrderThenDispatchesAndStopsAtQuit) {
  services_.AttachMainWindow(&window_);
  services_.AddMessageCallback(5, FirstCallback);
  services_.AddMessageCallback(6, SecondCallback);
  services_.AddMessageCallback(5, SecondCallback);
  window_.pending = {{5, 1, -2}, {6, 3, 0}, {kQuitMessageId, 0, 0}, {5, 9, 9}};

  EXPECT_FALSE(services_.PumpMessages()) << "the quit message was seen";
  EXPECT_EQ(callback_calls, (Calls{"first 1 -2", "second 1", "second 3"}));
  EXPECT_EQ(window_.calls, (Calls{"dispatch 5", "dispatch 6", "dispatch 18"}));
  EXPECT_EQ(window_.pending.size(), 1u) << "messages after the quit stay pending";

  // With an empty queue the pump reports no quit. RequestQuit alone is enough to make the next
  // pump return false.
  window_.pending.clear();
  EXPECT_TRUE(services_.PumpMessages());
  services_.RequestQuit();
  EXPECT_FALSE(services_.PumpMessages());
}

// SetText returns the position just past the terminating zero: "first" is 5 characters plus the
// zero, so it returns kTexts+6, where the next string starts. A null input returns null and keeps
// the previous text.
TEST_F(ApplicationServicesTest, SetTextReturnsThePositionAfterTheTerminatingZero) {
  static const char kTexts[] = "first\0second";
  const char *next = services_.SetText(kTexts);
  EXPECT_EQ(next, kTexts + 6);
  EXPECT_EQ(services_.Text(), "first");
  EXPECT_TRUE(services_.HasText());
  EXPECT_EQ(services_.SetText(nullptr), nullptr);
  EXPECT_EQ(services_.Text(), "first");
}

}  // namespace
}  // namespace ordwright
