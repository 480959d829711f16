#include "ui/message_boxes.h"

#include <cstdio>

#include "util/text.h"

namespace ordwright {
namespace {

bool ShowFormatted(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                   va_list args) {
  const std::string text = FormatMessageText(format, args);
  if (text.empty()) return false;
  (void)CurrentUiServices().MessageBox(owner, type, caption != nullptr ? caption : "", text);
  return true;
}

}  // namespace

std::string FormatMessageText(const char *format, va_list args) {
  if (format == nullptr) return {};
  char buffer[kMessageBufferSize];
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (length <= 0) return {};
  std::string text(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
  // vsnprintf cut at 1023 bytes; step back over a split UTF-8 sequence.
  if (static_cast<std::size_t>(length) >= sizeof buffer) {
    std::string whole(static_cast<std::size_t>(length) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(whole.data(), whole.size(), format, copy);
    va_end(copy);
    whole.resize(static_cast<std::size_t>(length));
    whole.resize(Utf8SafeLength(whole, sizeof buffer - 1));
    text = std::move(whole);
  }
  return text;
}

bool ShowWarningBox(QWidget *owner, const char *caption, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const bool shown = ShowFormatted(owner, kWarningOkBox, caption, format, args);
  va_end(args);
  return shown;
}

bool ShowMessageBox(QWidget *owner, MessageBoxType type, const char *caption, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const bool shown = ShowFormatted(owner, type, caption, format, args);
  va_end(args);
  return shown;
}

bool ShowMessageBoxV(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                     va_list args) {
  return ShowFormatted(owner, type, caption, format, args);
}

}  // namespace ordwright
