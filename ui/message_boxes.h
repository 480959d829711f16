#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_services.h"
#include "weapons/weapon_read_report.h"

namespace ordwright {

// Message boxes through the UI-services seam.

// Formats `format` with printf conventions into the 1024-byte message buffer
// (a longer text is cut, never inside a UTF-8 sequence) and shows it with an
// OK button and the warning icon. Returns false without showing anything when
// formatting fails or gives an empty text; true once the box was shown.
bool ShowWarningBox(QWidget *owner, const char *caption, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// As ShowWarningBox with the caller's buttons and icon. The result says
// whether a box was shown, not which button was chosen.
bool ShowMessageBox(QWidget *owner, MessageBoxType type, const char *caption, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
bool ShowMessageBoxV(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                     va_list args) __attribute__((format(printf, 4, 0)));

// A list in a message box: the text shows the first lines (each cut to a
// length a box can show) and says how many more there are, and the details
// hold every line whole whenever the text does not, so that nothing listed
// is ever only counted.
struct MessageList {
  std::string text;     // lines indented, each ending in '\n'
  std::string details;  // empty when the text shows every line whole
};
[[nodiscard]] MessageList ListInMessage(std::span<const std::string> lines);
// The sections a read skipped, one line each as DescribeSkippedSections
// writes them.
[[nodiscard]] MessageList ListInMessage(std::span<const SkippedSection> sections);

// Shows `text` as it stands (no formatting, no cut) with `details` behind
// "Show Details..." when not empty. Returns the answer.
DialogAnswer ShowDetailedMessage(QWidget *owner, MessageBoxType type, std::string_view caption,
                                 const std::string &text, const std::string &details);

// The text the message buffer holds after formatting: printf's result cut to
// 1023 bytes at a UTF-8 boundary. Empty when formatting fails.
[[nodiscard]] std::string FormatMessageText(const char *format, va_list args)
    __attribute__((format(printf, 1, 0)));

}  // namespace ordwright
