#include <csignal>

#include "app/application.h"

#if ORDWRIGHT_WITH_EDITOR
#include <QtGlobal>

#include "ui/editor_main.h"
#endif

int main(int argc, char **argv) {
  // A file size limit should make a save fail and be reported, not kill the
  // program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  ordwright::EditorEntry editor;
  const char *qt_version = "";
#if ORDWRIGHT_WITH_EDITOR
  editor = ordwright::RunEditor;
  qt_version = qVersion();
#endif
  return ordwright::RunApplication(argc, argv, editor, qt_version);
}
