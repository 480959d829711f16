#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace ordwright {

// The engine-wide diagnostic hook. Every diagnostic of the runtime and of the
// configuration library goes through DebugMessage. By default the hook does
// nothing and nothing is formatted; with ORDWRIGHT_DEBUG set in the
// environment each message is written as one line to standard error.

// Level 0 for ordinary diagnostics, 1 for the Debug System's own messages.
using DebugHook = std::function<void(int level, const char *format, std::va_list args)>;

void DebugMessage(const char *format, ...) __attribute__((format(printf, 1, 2)));
void DebugMessage(int level, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Installs `hook` (an empty one restores the default); returns the previous one.
DebugHook SetDebugHook(DebugHook hook);

// printf-style formatting of one message, without length limit.
std::string FormatDebugMessage(const char *format, std::va_list args);

// Collects every message, formatted, while it lives; restores the previous
// hook when destroyed. For tests and for callers that want to show diagnostics.
class ScopedDebugCapture {
 public:
  ScopedDebugCapture();
  ~ScopedDebugCapture();
  ScopedDebugCapture(const ScopedDebugCapture &) = delete;
  ScopedDebugCapture &operator=(const ScopedDebugCapture &) = delete;

  const std::vector<std::string> &messages() const { return messages_; }
  // True when some message equals `text` exactly.
  bool Contains(const std::string &text) const;

 private:
  std::vector<std::string> messages_;
  DebugHook previous_;
};

}  // namespace ordwright
