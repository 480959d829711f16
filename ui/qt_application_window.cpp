/*
 * Maps the runtime's window operations onto calls on the wrapped Qt widget.
 */
#include "ui/qt_application_window.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace ordwright {

bool QtApplicationWindow::IsForeground() const { return window_.isActiveWindow(); }

void QtApplicationWindow::BringToForeground() {
  window_.raise();
  window_.activateWindow();
  window_.setFocus();
}

void QtApplicationWindow::Show(WindowShowMode mode) {
  switch (mode) {
    case WindowShowMode::kNormal: window_.showNormal(); break;
    case WindowShowMode::kMaximized: window_.showMaximized(); break;
    case WindowShowMode::kMinimized: window_.showMinimized(); break;
  }
}

void QtApplicationWindow::Update() { window_.repaint(); }

void QtApplicationWindow::SetPlacement(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  // Changing a window flag hides a visible widget in Qt, so show() follows to bring it back, on
  // top, at the new geometry.
  window_.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  window_.setGeometry(x, y, width, height);
  window_.show();
}

WindowRect QtApplicationWindow::Rect() const {
  const QRect frame = window_.frameGeometry();
  // Right and bottom are left plus width and top plus height, one past the frame.
  return WindowRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void QtApplicationWindow::SetCursorShown(bool shown) {
  // Only a change of state pushes or pops the override cursor, so at most one blank cursor is
  // pushed and restore is never called unmatched.
  if (shown == !cursor_hidden_) return;
  if (shown) {
    QApplication::restoreOverrideCursor();
  } else {
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  }
  cursor_hidden_ = !shown;
}

}  // namespace ordwright
