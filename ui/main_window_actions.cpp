#include "ui/main_window_actions.h"

#include <QMainWindow>
#include <QMenuBar>

namespace ordwright {
namespace {

// The desktop's keys for `standard`, or `fallback` where the platform theme
// defines none (a bare X11 session has no Save As or Quit key of its own).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey standard, const QKeySequence &fallback) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  if (!fallback.isEmpty() && !keys.contains(fallback)) keys.append(fallback);
  return keys;
}

QAction *MakeAction(QMainWindow &window, const QString &text, const QList<QKeySequence> &keys = {}) {
  auto *action = new QAction(text, &window);
  action->setShortcuts(keys);
  return action;
}

}  // namespace

MainWindowActions CreateActions(QMainWindow &window) {
  MainWindowActions a;
  a.new_document = MakeAction(window, "&New", StandardKeys(QKeySequence::New, QKeySequence("Ctrl+N")));
  a.open = MakeAction(window, "&Open...", StandardKeys(QKeySequence::Open, QKeySequence("Ctrl+O")));
  a.save = MakeAction(window, "&Save", StandardKeys(QKeySequence::Save, QKeySequence("Ctrl+S")));
  a.save_as = MakeAction(window, "Save &As...", StandardKeys(QKeySequence::SaveAs, QKeySequence("Ctrl+Shift+S")));
  a.import_merge = MakeAction(window, "&Import/Merge...");
  a.compare_with = MakeAction(window, "&Compare With...");
  a.merge_with = MakeAction(window, "&Merge With...");
  a.quit = MakeAction(window, "&Quit", StandardKeys(QKeySequence::Quit, QKeySequence("Ctrl+Q")));
  a.quit->setMenuRole(QAction::QuitRole);

  a.undo = MakeAction(window, "&Undo", StandardKeys(QKeySequence::Undo, QKeySequence("Ctrl+Z")));
  a.redo = MakeAction(window, "&Redo", StandardKeys(QKeySequence::Redo, QKeySequence("Ctrl+Shift+Z")));
  a.find = MakeAction(window, "&Find...", StandardKeys(QKeySequence::Find, QKeySequence("Ctrl+F")));

  a.new_weapon = MakeAction(window, "&New Weapon...");
  // Enter edits only where a row is in focus (the list handles it), so the
  // menu just names the key.
  a.edit_weapon = MakeAction(window, "&Edit Weapon...\tEnter");
  a.copy_weapon = MakeAction(window, "&Copy Weapon");
  // The Delete key alone: the standard Delete bindings also hold text-editing
  // keys (Ctrl+D on X11) that should not remove a weapon.
  a.delete_weapon = MakeAction(window, "&Delete Weapon", {QKeySequence(Qt::Key_Delete)});
  a.up_1 = MakeAction(window, "Move &Up 1", {QKeySequence("Alt+Up")});
  a.down_1 = MakeAction(window, "Move D&own 1", {QKeySequence("Alt+Down")});
  a.up_10 = MakeAction(window, "Move Up 1&0", {QKeySequence("Alt+PgUp")});
  a.down_10 = MakeAction(window, "Move Down 10", {QKeySequence("Alt+PgDown")});

  a.about = MakeAction(window, "&About Ordwright");
  a.about->setMenuRole(QAction::AboutRole);

  QMenuBar *bar = window.menuBar();
  QMenu *file = bar->addMenu("&File");
  file->addAction(a.new_document);
  file->addAction(a.open);
  a.open_recent = file->addMenu("Open &Recent");
  file->addSeparator();
  file->addAction(a.save);
  file->addAction(a.save_as);
  file->addSeparator();
  file->addAction(a.import_merge);
  file->addAction(a.compare_with);
  file->addAction(a.merge_with);
  file->addSeparator();
  file->addAction(a.quit);

  QMenu *edit = bar->addMenu("&Edit");
  edit->addAction(a.undo);
  edit->addAction(a.redo);
  edit->addSeparator();
  edit->addAction(a.find);

  QMenu *weapon = bar->addMenu("&Weapon");
  weapon->addAction(a.new_weapon);
  weapon->addAction(a.edit_weapon);
  weapon->addAction(a.copy_weapon);
  weapon->addAction(a.delete_weapon);
  weapon->addSeparator();
  weapon->addAction(a.up_1);
  weapon->addAction(a.down_1);
  weapon->addAction(a.up_10);
  weapon->addAction(a.down_10);

  QMenu *help = bar->addMenu("&Help");
  help->addAction(a.about);
  return a;
}

}  // namespace ordwright
