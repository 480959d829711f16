#include "ui/ui_services.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

#include "ui/dialog_template.h"
#include "ui/display_text.h"

namespace ordwright {
namespace {

UiServices *installed_services = nullptr;
QWidget *main_window = nullptr;
FileDialogRequest file_dialog_request;

// Cut `text` to at most `limit` bytes without splitting a UTF-8 sequence.
void CutAtUtf8Boundary(std::string &text, std::size_t limit) {
  if (text.size() <= limit) return;
  std::size_t cut = limit;
  std::size_t lead = cut;
  while (lead > 0 && limit - lead < 3 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
  const auto byte = static_cast<unsigned char>(text[lead]);
  const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
  if (lead < cut && lead + length > cut) cut = lead;
  text.resize(cut);
}

bool ShowFormatted(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                   va_list args) {
  const std::string text = FormatMessageText(format, args);
  if (text.empty()) return false;
  (void)CurrentUiServices().MessageBox(owner, type, caption != nullptr ? caption : "", text);
  return true;
}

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
    const std::string pattern = filter.pattern == "*.*" ? "*" : std::string(filter.pattern);
    result << QString::fromStdString(std::string(filter.description) + " (" + pattern + ")");
  }
  return result;
}

bool ChooseOneFile(FileDialogKind kind, QWidget *owner, std::string &file, std::string &title,
                   std::span<const FileFilter> filters, std::string_view default_extension) {
  FileDialogRequest &request = file_dialog_request;
  request.kind = kind;
  request.owner = owner;
  request.proposed_name = file;
  request.filters.assign(filters.begin(), filters.end());
  request.default_extension = std::string(default_extension);
  request.buffer_size = kFileBufferSize;
  request.allow_multi_select = false;
  request.file_must_exist = kind == FileDialogKind::Open;
  request.path_must_exist = kind == FileDialogKind::Open;
  request.overwrite_prompt = kind == FileDialogKind::Save;

  const std::vector<std::string> chosen = CurrentUiServices().FileDialog(request);
  if (chosen.size() != 1 || chosen.front().empty()) return false;
  // A path the buffer cannot hold fails like a cancel.
  if (chosen.front().size() >= request.buffer_size) return false;
  file = chosen.front();
  const std::size_t slash = file.find_last_of("/\\");
  title = slash == std::string::npos ? file : file.substr(slash + 1);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------

DialogAnswer QtUiServices::MessageBox(QWidget *owner, MessageBoxType type, const std::string &caption,
                                      const std::string &text) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (type.icon) {
    case MessageIcon::None: icon = QMessageBox::NoIcon; break;
    case MessageIcon::Information: icon = QMessageBox::Information; break;
    case MessageIcon::Warning: icon = QMessageBox::Warning; break;
    case MessageIcon::Error: icon = QMessageBox::Critical; break;
    case MessageIcon::Question: icon = QMessageBox::Question; break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  switch (type.buttons) {
    case MessageButtons::Ok: break;
    case MessageButtons::OkCancel:
      buttons = QMessageBox::Ok | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case MessageButtons::YesNo:
      buttons = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      break;
    case MessageButtons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case MessageButtons::SaveSaveAsCancel:
      buttons = QMessageBox::Save | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
  }
  QMessageBox box(icon, DisplayText(caption), DisplayText(text), buttons, owner);
  QPushButton *save_as = nullptr;
  if (type.buttons == MessageButtons::SaveSaveAsCancel) {
    // Qt has no standard Save As button.
    save_as = box.addButton(QObject::tr("Save &As..."), QMessageBox::ActionRole);
  }
  box.setEscapeButton(escape);
  const int result = box.exec();
  if (save_as != nullptr && box.clickedButton() == save_as) return DialogAnswer::SaveAs;
  switch (result) {
    case QMessageBox::Yes: return DialogAnswer::Yes;
    case QMessageBox::No: return DialogAnswer::No;
    case QMessageBox::Ok: return DialogAnswer::Ok;
    case QMessageBox::Save: return DialogAnswer::Save;
    default: return escape == QMessageBox::Ok ? DialogAnswer::Ok : escape == QMessageBox::No ? DialogAnswer::No : DialogAnswer::Cancel;
  }
}

std::vector<std::string> QtUiServices::FileDialog(const FileDialogRequest &request) {
  QFileDialog dialog(request.owner);
  const bool save = request.kind == FileDialogKind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile
                          : request.allow_multi_select ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  dialog.setDirectory(QDir(QFile::decodeName(request.initial_folder.c_str())).absolutePath());
  const QStringList filters = QtNameFilters(request.filters);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  }
  if (!request.default_extension.empty()) {
    dialog.setDefaultSuffix(QString::fromStdString(request.default_extension));
  }
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwrite_prompt);
  if (!request.proposed_name.empty()) dialog.selectFile(FileName(request.proposed_name));
  if (dialog.exec() != QDialog::Accepted) return {};
  std::vector<std::string> result;
  for (const QString &path : dialog.selectedFiles()) result.push_back(PathBytes(path));
  return result;
}

WindowPlacement QtUiServices::ReadPlacement(QWidget *window) {
  WindowPlacement placement;
  if (window == nullptr) return placement;
  const Qt::WindowStates state = window->windowState();
  placement.show_command = state.testFlag(Qt::WindowMinimized)   ? ShowCommand::Minimized
                           : state.testFlag(Qt::WindowMaximized) ? ShowCommand::Maximized
                                                                 : ShowCommand::Normal;
  const bool restored = placement.show_command == ShowCommand::Normal && !state.testFlag(Qt::WindowFullScreen);
  const QRect client = restored ? window->geometry() : window->normalGeometry();
  // The frame's top-left is what the window manager places; keep the client
  // size so that applying the placement reproduces the same window.
  const QPoint frame_offset = window->geometry().topLeft() - window->frameGeometry().topLeft();
  const QRect normal = client.isValid() ? client : window->geometry();
  placement.normal_rect = QRect(normal.topLeft() - (restored ? frame_offset : QPoint()), normal.size());
  return placement;
}

void QtUiServices::ApplyPlacement(QWidget *window, const WindowPlacement &placement) {
  if (window == nullptr) return;
  window->setWindowState(Qt::WindowNoState);
  if (placement.normal_rect.isValid()) {
    window->resize(placement.normal_rect.size());
    window->move(placement.normal_rect.topLeft());
  }
  switch (placement.show_command) {
    case ShowCommand::Normal: break;
    case ShowCommand::Minimized: window->setWindowState(Qt::WindowMinimized); break;
    case ShowCommand::Maximized: window->setWindowState(Qt::WindowMaximized); break;
  }
}

UiServices &CurrentUiServices() {
  static QtUiServices qt_services;
  return installed_services != nullptr ? *installed_services : qt_services;
}

ScopedUiServices::ScopedUiServices(UiServices &services) : previous_(installed_services) {
  installed_services = &services;
}

ScopedUiServices::~ScopedUiServices() { installed_services = previous_; }

// ---------------------------------------------------------------------------

void SetMainWindowHandle(QWidget *window) { main_window = window; }
QWidget *MainWindowHandle() { return main_window; }

// ---------------------------------------------------------------------------

std::string FormatMessageText(const char *format, va_list args) {
  if (format == nullptr) return {};
  char buffer[kMessageBufferSize];
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (length <= 0) return {};
  std::string text(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
  // vsnprintf cut at 1023 bytes; step back over a split UTF-8 sequence.
  if (static_cast<std::size_t>(length) >= sizeof buffer) {
    std::string whole(static_cast<std::size_t>(length) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(whole.data(), whole.size(), format, copy);
    va_end(copy);
    whole.resize(static_cast<std::size_t>(length));
    CutAtUtf8Boundary(whole, sizeof buffer - 1);
    text = std::move(whole);
  }
  return text;
}

bool ShowWarningBox(QWidget *owner, const char *caption, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const bool shown = ShowFormatted(owner, kWarningOkBox, caption, format, args);
  va_end(args);
  return shown;
}

bool ShowMessageBox(QWidget *owner, MessageBoxType type, const char *caption, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const bool shown = ShowFormatted(owner, type, caption, format, args);
  va_end(args);
  return shown;
}

bool ShowMessageBoxV(QWidget *owner, MessageBoxType type, const char *caption, const char *format,
                     va_list args) {
  return ShowFormatted(owner, type, caption, format, args);
}

// ---------------------------------------------------------------------------

QWidget *FindDialogControl(const QWidget *dialog, int id) {
  if (dialog == nullptr) return nullptr;
  const QList<QWidget *> children = dialog->findChildren<QWidget *>();
  for (QWidget *child : children) {
    const QVariant value = child->property(kControlIdProperty);
    if (value.isValid() && value.toInt() == id) return child;
  }
  return nullptr;
}

bool EnableDialogControl(QWidget *dialog, int id, bool enable) {
  QWidget *control = FindDialogControl(dialog, id);
  if (control == nullptr) return false;
  control->setEnabled(enable);
  return true;
}

bool EnableDialogControl(const DialogControls &controls, int id, bool enable) {
  QWidget *control = controls.find(id);
  if (control == nullptr) return false;
  control->setEnabled(enable);
  return true;
}

Qt::WindowFlags SetWindowStyleBits(QWidget *window, Qt::WindowFlags bits, bool set) {
  if (window == nullptr) return {};
  const Qt::WindowFlags previous = window->windowFlags();
  const Qt::WindowFlags changed = set ? (previous | bits) : (previous & ~bits);
  if (changed != previous) {
    const bool visible = window->isVisible();
    window->setWindowFlags(changed);
    // Changing the flags of a shown window hides it.
    if (visible) window->show();
  }
  return previous;
}

// ---------------------------------------------------------------------------

void FileDialogSetup(QWidget *owner) {
  file_dialog_request = FileDialogRequest{};
  file_dialog_request.owner = owner;
}

const FileDialogRequest &CurrentFileDialogRequest() { return file_dialog_request; }

bool ChooseOpenFile(QWidget *owner, std::string &file, std::string &title, std::span<const FileFilter> filters) {
  return ChooseOneFile(FileDialogKind::Open, owner, file, title, filters, {});
}

bool ChooseSaveFile(QWidget *owner, std::string &file, std::string &title, std::span<const FileFilter> filters,
                    std::string_view default_extension) {
  return ChooseOneFile(FileDialogKind::Save, owner, file, title, filters, default_extension);
}

bool ChooseOpenFiles(QWidget *owner, std::vector<std::string> &files, std::span<const FileFilter> filters,
                     std::size_t buffer_size) {
  FileDialogRequest &request = file_dialog_request;
  request.kind = FileDialogKind::OpenMultiple;
  request.owner = owner;
  request.proposed_name = files.empty() ? std::string() : files.front();
  request.filters.assign(filters.begin(), filters.end());
  request.default_extension.clear();
  request.buffer_size = buffer_size;
  request.allow_multi_select = true;
  request.file_must_exist = true;
  request.path_must_exist = true;
  request.overwrite_prompt = false;

  std::vector<std::string> chosen = CurrentUiServices().FileDialog(request);
  if (chosen.empty()) return false;
  std::size_t needed = 1;
  for (const std::string &path : chosen) needed += path.size() + 1;
  if (needed > buffer_size) return false;
  files = std::move(chosen);
  return true;
}

// ---------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------

void SavePrompt::Setup(QWidget *owner, std::string_view title) {
  title_ = std::string(title);
  CutAtUtf8Boundary(title_, kFileBufferSize - 1);
  owner_ = owner;
  modified_ = false;
}

DialogAnswer SavePrompt::Ask(std::string_view name) {
  if (!modified_) return DialogAnswer::No;
  std::string text = "Save changes to " + std::string(name) + "?";
  CutAtUtf8Boundary(text, kFileBufferSize - 1);
  const DialogAnswer answer = CurrentUiServices().MessageBox(owner_, kWarningYesNoCancelBox, title_, text);
  return answer == DialogAnswer::Yes || answer == DialogAnswer::No ? answer : DialogAnswer::Cancel;
}

}  // namespace ordwright
