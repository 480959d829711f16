#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

namespace ordwright {
class DialogControls;
}

namespace ordwright {

// Controls of a dialog found by their numeric id.

// Name of the dynamic property that carries a control's numeric id.
inline constexpr char kControlIdProperty[] = "controlId";

// The descendant of `dialog` whose kControlIdProperty equals `id`, or nullptr.
[[nodiscard]] QWidget *FindDialogControl(const QWidget *dialog, int id);

// Enables (true) or disables (false) the control with that id in `dialog`.
// Returns false when the dialog has no such control.
bool EnableDialogControl(QWidget *dialog, int id, bool enable);
// The same for a dialog built from a template (ui/dialog_template.h).
bool EnableDialogControl(const DialogControls &controls, int id, bool enable);

// Window-flag bits set (set = true) or cleared on `window`. Returns the
// previous flags.
Qt::WindowFlags SetWindowStyleBits(QWidget *window, Qt::WindowFlags bits, bool set);

}  // namespace ordwright
