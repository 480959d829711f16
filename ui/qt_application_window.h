#pragma once

#include "runtime/application_window.h"

class QWidget;

namespace ordwright {

// The runtime's application window operations on a Qt top-level widget.
// Does not own the widget, which must outlive it.
class QtApplicationWindow : public ApplicationWindow {
 public:
  explicit QtApplicationWindow(QWidget &window) : window_(window) {}

  [[nodiscard]] bool IsForeground() const override;
  void BringToForeground() override;
  void Show(WindowShowMode mode) override;
  void Update() override;
  void SetPlacement(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
  [[nodiscard]] WindowRect Rect() const override;
  void SetCursorShown(bool shown) override;

 private:
  QWidget &window_;
  bool cursor_hidden_ = false;
};

}  // namespace ordwright
