// Grabs the main window with a weapon data file open to a PNG, for the
// README: main_window_screenshot [--sheet] <weapon data file> <output.png>
// [WIDTHxHEIGHT]. With --sheet the sheet shows the file's bombs instead of
// the Problems panel. Runs on any Qt platform (offscreen included) and
// leaves no settings file behind.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include "ui/main_window.h"
#include "ui/problems_panel.h"
#include "ui/scripted_ui_services.h"
#include "ui/sheet_model.h"
#include "ui/sheet_view.h"
#include "ui/weapon_dialog_dispatch.h"

namespace {

// The bombs in the sheet, with the Mass column selected as for a bulk edit.
void ShowSheet(ordwright::MainWindow &window) {
  window.Problems()->hide();
  ordwright::SheetPanel *sheet = window.Sheet();
  sheet->show();
  sheet->ShowDataType(ordwright::WeaponDataType::kBomb);
  QTableView *table = sheet->table();
  for (int column = 0; column < sheet->model()->columnCount(); ++column) {
    if (sheet->model()->headerData(column, Qt::Horizontal).toString() != "Mass") continue;
    table->scrollTo(sheet->model()->index(0, column), QAbstractItemView::PositionAtCenter);
    table->selectColumn(column);
  }
  table->resizeColumnsToContents();
  table->setFocus();
}

}  // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  const bool with_sheet = argc > 1 && std::strcmp(argv[1], "--sheet") == 0;
  if (with_sheet) {
    --argc;
    ++argv;
  }
  int width = 0;
  int height = 0;
  if ((argc != 3 && argc != 4) || (argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2)) {
    std::fprintf(stderr, "usage: main_window_screenshot [--sheet] <weapon data file> <output.png> [WIDTHxHEIGHT]\n");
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
  if (!with_sheet) window.editor().selection.SelectRow(2);
  // The Problems panel fills once the file's check comes back.
  while (window.ProblemsPending()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (with_sheet) ShowSheet(window);
  QApplication::processEvents();

  if (!window.grab().save(output, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
