/*
 * Finds dialog controls by the integer id stored in their kControlIdProperty, or through a
 * DialogControls map, and enables or disables them. It also sets or clears window-flag bits
 * without leaving a shown window hidden.
 */
#include "ui/control_lookup.h"

#include <QWidget>

#include "ui/dialog_template.h"

namespace ordwright {

QWidget *FindDialogControl(const QWidget *dialog, int id) {
  if (dialog == nullptr) return nullptr;
  // findChildren searches all descendants, not just direct children; the first widget found with a
  // matching id is returned.
  const QList<QWidget *> children = dialog->findChildren<QWidget *>();
  for (QWidget *child : children) {
    const QVariant value = child->property(kControlIdProperty);
    if (value.isValid() && value.toInt() == id) return child;
  }
  return nullptr;
}

bool EnableDialogControl(QWidget *dialog, int id, bool enable) {
  QWidget *control = FindDialogControl(dialog, id);
  if (control == nullptr) return false;
  control->setEnabled(enable);
  return true;
}

bool EnableDialogControl(const DialogControls &controls, int id, bool enable) {
  QWidget *control = controls.find(id);
  if (control == nullptr) return false;
  control->setEnabled(enable);
  return true;
}

Qt::WindowFlags SetWindowStyleBits(QWidget *window, Qt::WindowFlags bits, bool set) {
  if (window == nullptr) return {};
  const Qt::WindowFlags previous = window->windowFlags();
  const Qt::WindowFlags changed = set ? (previous | bits) : (previous & ~bits);
  // Flags are only set when they change, because setWindowFlags on a shown window hides it.
  if (changed != previous) {
    const bool visible = window->isVisible();
    window->setWindowFlags(changed);
    // Changing the flags of a shown window hides it.
    if (visible) window->show();
  }
  // Returns the old flags even when nothing changed, so a caller can always restore them.
  return previous;
}

}  // namespace ordwright
