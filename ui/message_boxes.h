#pragma once

#include <cstdarg>
#include <string>

#include "ui/ui_services.h"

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

// The text the message buffer holds after formatting: printf's result cut to
// 1023 bytes at a UTF-8 boundary. Empty when formatting fails.
[[nodiscard]] std::string FormatMessageText(const char *format, va_list args)
    __attribute__((format(printf, 1, 0)));

}  // namespace ordwright
