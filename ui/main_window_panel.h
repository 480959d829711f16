#pragma once

#include "ui/dialog_template.h"

class QLabel;

namespace ordwright {

class WeaponListView;

// The main window's controls, made from its template: the list, the program
// and maker labels and the command buttons with their ids and captions, the
// buttons framed in three groups on a panel beside the list.
struct MainWindowWidgets {
  DialogControls controls;  // the list and every button, by id
  WeaponListView *list_view = nullptr;
  QLabel *program_label = nullptr;  // "Ordwright", above the list
  QWidget *panel = nullptr;         // maker label and the framed buttons, scrolling when short
};

// Creates the widgets as children of `parent` in template order, which is
// also the tab order. The caller places the list, the label and the panel.
[[nodiscard]] MainWindowWidgets BuildMainWindowWidgets(QWidget &parent);

}  // namespace ordwright
