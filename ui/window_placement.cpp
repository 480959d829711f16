/*
 * Keeps a process-wide, non-owning pointer to the main window, and forwards placement reads and
 * writes for any window to the current UI services, ignoring a null window.
 */
#include "ui/window_placement.h"

namespace ordwright {
namespace {

QWidget *main_window = nullptr;

}  // namespace

void SetMainWindowHandle(QWidget *window) { main_window = window; }
QWidget *MainWindowHandle() { return main_window; }

void ReadWindowPlacement(QWidget *window, WindowPlacement &record) {
  if (window == nullptr) return;
  record = CurrentUiServices().ReadPlacement(window);
}

void ApplyWindowPlacement(QWidget *window, const WindowPlacement &record) {
  if (window == nullptr) return;
  CurrentUiServices().ApplyPlacement(window, record);
}

void ReadMainPlacement(WindowPlacement &record) { ReadWindowPlacement(main_window, record); }

void MoveMainWindowTo(WindowPlacement &record, int x, int y) {
  if (main_window == nullptr) return;
  // Only the corner moves: the rectangle keeps the size last read into record, and the window is
  // shown normally.
  record.normal_rect.moveTopLeft(QPoint(x, y));
  record.show_command = ShowCommand::Normal;
  ApplyWindowPlacement(main_window, record);
}

void ReadMainPosition(WindowPlacement &record, int &x, int &y) {
  if (main_window == nullptr) return;
  ReadWindowPlacement(main_window, record);
  x = record.normal_rect.left();
  y = record.normal_rect.top();
}

}  // namespace ordwright
