// Grabs the main window with a weapon data file open to a PNG, for the
// README: main_window_screenshot <weapon data file> <output.png> [WIDTHxHEIGHT].
// Runs on any Qt platform (offscreen included) and leaves no settings file
// behind.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>

#include "ui/main_window.h"
#include "ui/scripted_ui_services.h"
#include "ui/weapon_dialog_dispatch.h"

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  int width = 0;
  int height = 0;
  if ((argc != 3 && argc != 4) || (argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2)) {
    std::fprintf(stderr, "usage: main_window_screenshot <weapon data file> <output.png> [WIDTHxHEIGHT]\n");
    return 2;
  }
  const QString input = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

  QTemporaryDir startup_folder;
  QDir::setCurrent(startup_folder.path());
  ordwright::ScriptedUiServices ui;
  ordwright::ScopedUiServices installed(ui);
  // A copy in the temporary folder, so the picture shows no path of this machine.
  const QString document = QDir(startup_folder.path()).filePath(QFileInfo(input).fileName());
  if (!QFile::copy(input, document)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }

  ordwright::StandardWeaponDialogs dialogs;
  ordwright::MainWindow window(dialogs);
  if (width > 0 && height > 0) window.resize(width, height);
  window.show();
  window.OpenFile(document.toStdString());
  window.editor().selection.SelectRow(2);
  // The Problems panel fills once the file's check comes back.
  while (window.ProblemsPending()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::processEvents();

  if (!window.grab().save(output, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
