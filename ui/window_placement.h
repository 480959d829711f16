#pragma once

#include "ui/ui_services.h"

namespace ordwright {

// The main window handle and window placement through the UI-services seam.

// The one main window: owner of the file dialogs and target of the main
// placement functions. Set by the main window's initialisation; not owned.
void SetMainWindowHandle(QWidget *window);
[[nodiscard]] QWidget *MainWindowHandle();

// Main window placement record functions; they act on MainWindowHandle() and
// do nothing (leaving `record` as it was) while there is none.
void ReadMainPlacement(WindowPlacement &record);
// Moves the normal rectangle of the placement last read into `record` so that
// its top-left corner is (x, y), same size, and applies it shown normally.
void MoveMainWindowTo(WindowPlacement &record, int x, int y);
// Reads the placement into `record` and returns the normal top-left corner.
void ReadMainPosition(WindowPlacement &record, int &x, int &y);

// Any window (the dialogs' remembered placements).
void ReadWindowPlacement(QWidget *window, WindowPlacement &record);
void ApplyWindowPlacement(QWidget *window, const WindowPlacement &record);

}  // namespace ordwright
