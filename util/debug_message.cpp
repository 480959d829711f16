/*
 * Routes debug messages to one process-wide hook, which writes each message as a line on standard
 * error when ORDWRIGHT_DEBUG is set at first use and otherwise does nothing. DebugMessage passes
 * its arguments to Dispatch, which calls the hook under a mutex. SetDebugHook swaps hooks and
 * returns the old one, which ScopedDebugCapture uses to collect formatted messages and later
 * restore.
 */
#include "util/debug_message.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ordwright {
namespace {

void WriteToStandardError(int /*level*/, const char *format, std::va_list args) {
  const std::string text = FormatDebugMessage(format, args);
  std::fprintf(stderr, "%s\n", text.c_str());
}

DebugHook &CurrentHook() {
  // The environment is read once, on the first call, so setting ORDWRIGHT_DEBUG afterwards changes
  // nothing.
  static DebugHook hook = std::getenv("ORDWRIGHT_DEBUG") != nullptr ? DebugHook(WriteToStandardError) : DebugHook();
  return hook;
}

void Dispatch(int level, const char *format, std::va_list args) {
  const DebugHook &hook = CurrentHook();
  if (!hook) return;
  // Files may be read on several threads at once; a hook sees one message
  // at a time.
  static std::mutex one_at_a_time;
  const std::lock_guard<std::mutex> lock(one_at_a_time);
  hook(level, format, args);
}

}  // namespace

void DebugMessage(const char *format, ...) {
  std::va_list args;
  va_start(args, format);
  Dispatch(0, format, args);
  va_end(args);
}

void DebugMessage(int level, const char *format, ...) {
  std::va_list args;
  va_start(args, format);
  Dispatch(level, format, args);
  va_end(args);
}

DebugHook SetDebugHook(DebugHook hook) {
  DebugHook previous = std::move(CurrentHook());
  CurrentHook() = std::move(hook);
  return previous;
}

std::string FormatDebugMessage(const char *format, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  // A copy is measured first because args can be walked only once: "n=%d" with 42 gives 4, a
  // 5-byte buffer for vsnprintf's terminator, which pop_back drops.
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.pop_back();
  return text;
}

ScopedDebugCapture::ScopedDebugCapture()
    : previous_(SetDebugHook([this](int, const char *format, std::va_list args) {
        messages_.push_back(FormatDebugMessage(format, args));
      })) {}

ScopedDebugCapture::~ScopedDebugCapture() { SetDebugHook(std::move(previous_)); }

bool ScopedDebugCapture::Contains(const std::string &text) const {
  return std::find(messages_.begin(), messages_.end(), text) != messages_.end();
}

}  // namespace ordwright
