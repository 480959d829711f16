#pragma once

#include <QAction>
#include <QMenu>

class QMainWindow;

namespace ordwright {

// The main window's actions, made once; menus and buttons run them. The
// window connects each to its command and keeps their enabling up to date.
struct MainWindowActions {
  QAction *new_document = nullptr;
  QAction *open = nullptr;
  QMenu *open_recent = nullptr;  // filled from the recent-file list
  QAction *save = nullptr;
  QAction *save_as = nullptr;
  QAction *import_merge = nullptr;
  QAction *compare_with = nullptr;
  QAction *merge_with = nullptr;
  QAction *quit = nullptr;
  QAction *undo = nullptr;
  QAction *redo = nullptr;
  QAction *find = nullptr;
  QAction *new_weapon = nullptr;
  QAction *edit_weapon = nullptr;
  QAction *copy_weapon = nullptr;
  QAction *delete_weapon = nullptr;
  QAction *up_1 = nullptr;
  QAction *down_1 = nullptr;
  QAction *up_10 = nullptr;
  QAction *down_10 = nullptr;
  QAction *about = nullptr;
};

// Creates the actions with their texts and shortcuts (the desktop's standard
// keys where there is one) and the File, Edit, Weapon and Help menus of
// `window`'s menu bar. All are owned by `window`.
[[nodiscard]] MainWindowActions CreateActions(QMainWindow &window);

}  // namespace ordwright
