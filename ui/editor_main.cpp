/*
 * Creates and names the Qt application, gives the runtime a screen counter, then builds the
 * dialogs, the main window and its application-window adapter, attaching that adapter for the
 * event loop and detaching it and the counter once the loop returns.
 */
#include "ui/editor_main.h"

#include <QApplication>
#include <QScreen>

#include "runtime/runtime_startup.h"
#include "ui/main_window.h"
#include "ui/qt_application_window.h"
#include "ui/weapon_dialog_dispatch.h"

namespace ordwright {

int RunEditor(int argc, char **argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Ordwright");
  QApplication::setApplicationVersion(ORDWRIGHT_VERSION);
  QGuiApplication::setDesktopFileName("ordwright");
  SetMonitorCounter([] { return static_cast<std::int32_t>(QGuiApplication::screens().size()); });

  StandardWeaponDialogs dialogs;
  MainWindow window(dialogs);
  QtApplicationWindow application_window(window);
  AttachApplicationWindow(&application_window);
  window.show();
  // Only a single argument opens a file; with none or several, the window starts empty.
  if (argc == 2) window.OpenFile(argv[1]);
  application.exec();
  AttachApplicationWindow(nullptr);
  SetMonitorCounter({});
  return 0;
}

}  // namespace ordwright
