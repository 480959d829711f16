/*
 * Implements UiServices on Qt: modal message boxes, file dialogs sized to the font, and reading
 * and applying a window's placement. CurrentUiServices hands out the services installed by the
 * innermost live ScopedUiServices, or else one QtUiServices built on first use. Each
 * ScopedUiServices restores the services that were current before it, so scopes nest like a stack
 * and must end in reverse order.
 */
#include "ui/ui_services.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QMessageBox>
#include <QTreeView>
#include <QWidget>

#include <memory>

#include "ui/message_box_widget.h"

namespace ordwright {
namespace {

// Null selects the built-in Qt services; only ScopedUiServices sets it.
UiServices *installed_services = nullptr;

// Takes the part after the last slash or backslash, e.g. "dir\\a.csv" gives "a.csv"; a path with
// neither is used whole.
QString FileName(const std::string &path) {
  const std::size_t slash = path.find_last_of("/\\");
  return QString::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string PathBytes(const QString &path) { return QFile::encodeName(path).toStdString(); }

// Qt takes a filter's patterns from its last parentheses. Each entry gets its
// pattern appended and the details hidden, so the user sees the documented
// text while "*.*" still matches files without an extension on this system.
QStringList QtNameFilters(const std::vector<FileFilter> &filters) {
  QStringList result;
  for (const FileFilter &filter : filters) {
    // Example: {"All Files (*.*)", "*.*"} becomes "All Files (*.*) (*)", so Qt matches with "*".
    const std::string pattern = filter.pattern == "*.*" ? "*" : std::string(filter.pattern);
    result << QString::fromStdString(std::string(filter.description) + " (" + pattern + ")");
  }
  return result;
}

}  // namespace

DialogAnswer KeepingAnswer(MessageButtons buttons) {
  switch (buttons) {
    // Ok falls through to the final return, as would any value no case lists.
    case MessageButtons::Ok: break;
    // The keeping answer is the one that leaves things as they are: No for a yes/no question,
    // Cancel wherever there is a Cancel button.
    case MessageButtons::YesNo: return DialogAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::SaveSaveAsCancel: return DialogAnswer::Cancel;
  }
  return DialogAnswer::Ok;
}

DialogAnswer DefaultAnswer(const MessageBoxType &type) {
  // A default_answer set on the type wins over the keeping answer.
  return type.default_answer.value_or(KeepingAnswer(type.buttons));
}

DialogAnswer QtUiServices::MessageBox(QWidget *owner, MessageBoxType type, const std::string &caption,
                                      const std::string &text, const std::string &details) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(owner, type, caption, text, details);
  // exec blocks until the box closes; the answer is then read from the closed box.
  box->exec();
  return MessageBoxAnswer(*box);
}

std::vector<std::string> QtUiServices::FileDialog(const FileDialogRequest &request) {
  QFileDialog dialog(request.owner);
  const bool save = request.kind == FileDialogKind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Save accepts any name; open takes one existing file, or several when allow_multi_select is
  // set.
  dialog.setFileMode(save ? QFileDialog::AnyFile
                          : request.allow_multi_select ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  // An empty initial_folder names the current directory, made absolute here.
  dialog.setDirectory(QDir(QFile::decodeName(request.initial_folder.c_str())).absolutePath());
  const QStringList filters = QtNameFilters(request.filters);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // Hides the appended patterns, so the user sees only the description text.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  }
  if (!request.default_extension.empty()) {
    dialog.setDefaultSuffix(QString::fromStdString(request.default_extension));
  }
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwrite_prompt);
  // Only the file name is preselected; the folder comes from initial_folder.
  if (!request.proposed_name.empty()) dialog.selectFile(FileName(request.proposed_name));
  // Qt's own dialog (where the desktop offers none) opens small and with
  // columns too narrow for sizes and dates: the details fit their contents,
  // the name takes the rest, and the dialog room for them at any font.
  if (auto *details = dialog.findChild<QTreeView *>()) {
    QHeaderView *header = details->header();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Section 0, the name column, takes the width the other columns leave.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  const QFontMetrics metrics = dialog.fontMetrics();
  // Example: an average character width of 7 and a line height of 16 give 770 by 448. The size is
  // kept within 90% of the screen's free area, and then kept no smaller than the dialog's size
  // hint.
  QSize size(metrics.averageCharWidth() * 110, metrics.height() * 28);
  if (const QScreen *screen = dialog.screen()) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog.resize(size.expandedTo(dialog.sizeHint()));
  // A cancelled dialog gives an empty list.
  if (dialog.exec() != QDialog::Accepted) return {};
  std::vector<std::string> result;
  for (const QString &path : dialog.selectedFiles()) result.push_back(PathBytes(path));
  return result;
}

WindowPlacement QtUiServices::ReadPlacement(QWidget *window) {
  WindowPlacement placement;
  if (window == nullptr) return placement;
  const Qt::WindowStates state = window->windowState();
  // Minimized is tested before maximized, so a window minimized from the maximized state is
  // recorded as minimized.
  placement.show_command = state.testFlag(Qt::WindowMinimized)   ? ShowCommand::Minimized
                           : state.testFlag(Qt::WindowMaximized) ? ShowCommand::Maximized
                                                                 : ShowCommand::Normal;
  const bool restored = placement.show_command == ShowCommand::Normal && !state.testFlag(Qt::WindowFullScreen);
  // Only a normal window's current geometry is its normal size; otherwise normalGeometry holds the
  // size it returns to.
  const QRect client = restored ? window->geometry() : window->normalGeometry();
  // The frame's top-left is what the window manager places; keep the client
  // size so that applying the placement reproduces the same window.
  const QPoint frame_offset = window->geometry().topLeft() - window->frameGeometry().topLeft();
  // An invalid normalGeometry falls back to the current geometry.
  const QRect normal = client.isValid() ? client : window->geometry();
  // Example: client at (108,131) inside a frame at (100,100) gives an offset of (8,31), so the
  // stored corner is (100,100).
  placement.normal_rect = QRect(normal.topLeft() - (restored ? frame_offset : QPoint()), normal.size());
  return placement;
}

void QtUiServices::ApplyPlacement(QWidget *window, const WindowPlacement &placement) {
  if (window == nullptr) return;
  // The state is cleared first, so that resize and move set the normal geometry and not a
  // maximized one.
  window->setWindowState(Qt::WindowNoState);
  if (placement.normal_rect.isValid()) {
    window->resize(placement.normal_rect.size());
    // For a top-level window, move places the frame's corner, which matches the corner stored by
    // ReadPlacement.
    window->move(placement.normal_rect.topLeft());
  }
  switch (placement.show_command) {
    case ShowCommand::Normal: break;
    case ShowCommand::Minimized: window->setWindowState(Qt::WindowMinimized); break;
    case ShowCommand::Maximized: window->setWindowState(Qt::WindowMaximized); break;
  }
}

UiServices &CurrentUiServices() {
  // Built on first call and used whenever no services are installed.
  static QtUiServices qt_services;
  return installed_services != nullptr ? *installed_services : qt_services;
}

// The previous services are kept so that the destructor can restore them.
ScopedUiServices::ScopedUiServices(UiServices &services) : previous_(installed_services) {
  installed_services = &services;
}

ScopedUiServices::~ScopedUiServices() { installed_services = previous_; }

}  // namespace ordwright
