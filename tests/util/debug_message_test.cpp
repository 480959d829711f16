/*
 * Tests that ScopedDebugCapture takes over the debug hook for its lifetime and collects each
 * DebugMessage as formatted text. When it ends, the hook that was installed before it is back in
 * place.
 */
#include "util/debug_message.h"

#include <gtest/gtest.h>

namespace ordwright {
namespace {

TEST(DebugMessage, CaptureFormatsAndRestoresThePreviousHook) {
  int outer_calls = 0;
  // SetDebugHook returns the hook it replaced. The counting hook shows that messages skip it while
  // the capture is active, and the old hook is reinstalled at the end.
  const DebugHook before = SetDebugHook([&](int, const char *, std::va_list) { ++outer_calls; });
  {
    ScopedDebugCapture capture;
    DebugMessage("File %s not found!", "w.ini");
    DebugMessage(1, "level %d", 4);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"File w.ini not found!", "level 4"}));
    EXPECT_TRUE(capture.Contains("level 4"));
    EXPECT_EQ(outer_calls, 0);
  }
  DebugMessage("after");
  EXPECT_EQ(outer_calls, 1);
  SetDebugHook(before);
}

TEST(DebugMessage, LongMessagesAreNotCut) {
  ScopedDebugCapture capture;
  const std::string long_name(5000, 'x');
  DebugMessage("Deleting duplicate section %s from %s...", long_name.c_str(), "a.ini");
  ASSERT_EQ(capture.messages().size(), 1u);
  // Expected 5041: the format without its two %s is 36 characters, plus the 5 of "a.ini", plus
  // 5000.
  EXPECT_EQ(capture.messages()[0].size(), long_name.size() + 41);
}

}  // namespace
}  // namespace ordwright
