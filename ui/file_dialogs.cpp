/*
 * Fills one file-scope FileDialogRequest per dialog and hands it to the current UI services, which
 * return the chosen paths; ChooseOneFile serves both single-file dialogs. Because the request is
 * shared, each call overwrites the fields it sets while the rest keep what FileDialogSetup gave
 * them, and CurrentFileDialogRequest shows the last state. Results are checked against the buffer
 * size before any output argument changes, so a refused choice leaves them as they were.
 */
#include "ui/file_dialogs.h"

namespace ordwright {
namespace {

FileDialogRequest file_dialog_request;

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
  // An empty result, or more than one path, counts as a cancel.
  if (chosen.size() != 1 || chosen.front().empty()) return false;
  // A path the buffer cannot hold fails like a cancel.
  if (chosen.front().size() >= request.buffer_size) return false;
  file = chosen.front();
  // Both separators are searched, so "C:\w\a.txt" gives the title "a.txt", and a name with no
  // folder is its own title.
  const std::size_t slash = file.find_last_of("/\\");
  title = slash == std::string::npos ? file : file.substr(slash + 1);
  return true;
}

}  // namespace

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
  // One byte for the final terminator, plus each path with its own: two paths of 10 and 12 bytes
  // need 1 + 11 + 13 = 25 bytes.
  std::size_t needed = 1;
  for (const std::string &path : chosen) needed += path.size() + 1;
  if (needed > buffer_size) return false;
  files = std::move(chosen);
  return true;
}

}  // namespace ordwright
