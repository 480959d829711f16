#include "ui/document_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/settings_file.h"
#include "util/file_helpers.h"
#include "util/path.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// The document title as the dialogs' proposed name, or nothing while untitled.
std::string ProposedName(const EditorState &editor) {
  return editor.document.named ? editor.document.title : std::string();
}

// Empty when the file can be read; otherwise the system's reason.
std::string ReadProblem(const std::string &path) {
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::strerror(errno);
  char byte = 0;
  std::string problem;
  // A folder opens but does not read.
  if (std::fread(&byte, 1, 1, file) != 1 && std::ferror(file) != 0) problem = std::strerror(errno);
  std::fclose(file);
  return problem;
}

void TakeDocumentName(EditorState &editor, const std::string &path, const std::string &title) {
  editor.document.path = path;
  editor.SetTitle(title);
  editor.document.named = true;
  editor.document.target_directory = FolderOf(path);
  (void)ChangeFolder(editor.document.target_directory);
}

bool WriteDocument(EditorState &editor, const std::string &path) {
  bool written = false;
  {
    const BusyScope busy(editor, "Saving " + path + "...");
    written = WriteWeaponDataFile(path, editor.list);
  }
  if (written) return true;
  ShowWarningBox(editor.owner, kErrorCaption, "Unable to create %s for writing!", path.c_str());
  return false;
}

void OpenChosenFile(EditorState &editor, const std::string &file, const std::string &title) {
  if (const std::string problem = ReadProblem(file); !problem.empty()) {
    ShowWarningBox(editor.owner, kErrorCaption, "Unable to open %s for reading! (%s)", file.c_str(),
                   problem.c_str());
    return;
  }
  TakeDocumentName(editor, file, title);
  (void)LoadDocument(editor, editor.document.path);
  editor.StartHistory();
}

}  // namespace

bool ResolveUnsavedChanges(EditorState &editor) {
  switch (editor.prompt.Ask(editor.document.title)) {
    case DialogAnswer::Yes: return SaveDocument(editor);
    case DialogAnswer::No: return true;
    default: return false;
  }
}

void NewDocument(EditorState &editor) {
  if (!ResolveUnsavedChanges(editor)) return;
  editor.SetTitle(kUntitledTitle);
  editor.model.Clear();
  editor.document.named = false;
  editor.StartHistory();
}

void OpenDocument(EditorState &editor) {
  if (!ResolveUnsavedChanges(editor)) return;
  std::string file = ProposedName(editor);
  std::string title;
  if (!ChooseOpenFile(editor.owner, file, title, kWeaponDataFileFilters)) return;
  OpenChosenFile(editor, file, title);
}

void OpenDocumentFile(EditorState &editor, const std::string &path) {
  if (!ResolveUnsavedChanges(editor)) return;
  OpenChosenFile(editor, path, FileNameOf(path));
}

bool LoadDocument(EditorState &editor, std::string_view path) {
  bool read = false;
  {
    const BusyScope busy(editor, "Opening " + std::string(path) + "...");
    read = editor.model.Load(path);
  }
  editor.selection.SelectRow(0);
  return read;
}

bool SaveDocument(EditorState &editor) {
  if (!editor.document.named) return SaveDocumentAs(editor);
  if (!WriteDocument(editor, editor.document.path)) return false;
  editor.MarkSaved();
  return true;
}

bool SaveDocumentAs(EditorState &editor) {
  std::string file = ProposedName(editor);
  std::string title;
  if (!ChooseSaveFile(editor.owner, file, title, kWeaponDataFileFilters, kWeaponDataDefaultExtension)) {
    return false;
  }
  // The writer saves under WeaponDataFilePath(file); name the document the same.
  const std::string path = WeaponDataFilePath(file);
  if (!WriteDocument(editor, path)) return false;
  TakeDocumentName(editor, path, FileNameOf(path));
  editor.MarkSaved();
  return true;
}

void FinishClose(EditorState &editor) {
  WindowPlacement placement;
  int x = 0;
  int y = 0;
  ReadMainPosition(placement, x, y);
  (void)ChangeFolder(editor.document.startup_directory);
  EditorSettings settings;
  settings.target_directory = editor.document.target_directory;
  settings.import_directory = editor.document.import_directory;
  settings.position_x = x;
  settings.position_y = y;
  (void)WriteSettingsFile(editor.document.startup_directory, settings);
  editor.model.Clear();
  editor.StartHistory();
}

QPoint StartSession(EditorState &editor) {
  editor.document.startup_directory = CurrentFolder();
  const EditorSettings settings = ReadSettingsFile(editor.document.startup_directory);
  editor.document.target_directory = settings.target_directory;
  editor.document.import_directory = settings.import_directory;
  (void)ChangeFolder(editor.document.target_directory);
  return QPoint(settings.position_x, settings.position_y);
}

}  // namespace ordwright
