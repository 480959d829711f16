#pragma once

#include <memory>
#include <string>

#include "ui/ui_services.h"

class QMessageBox;

namespace ordwright {

// The Qt message box behind QtUiServices::MessageBox, apart from running it,
// so that its buttons, default and answers can be looked at.

// A box of `type` with the caption, text and details (behind "Show
// Details...", when not empty), owned by `owner` when given. Its default
// button, which has the focus and which Return presses, gives
// DefaultAnswer(type); Esc and the close box give KeepingAnswer.
[[nodiscard]] std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *owner, MessageBoxType type,
                                                          const std::string &caption, const std::string &text,
                                                          const std::string &details);

// The answer of a box made by MakeMessageBox once it has closed: the button
// clicked, or the Esc answer when it was closed without one.
[[nodiscard]] DialogAnswer MessageBoxAnswer(const QMessageBox &box);

}  // namespace ordwright
