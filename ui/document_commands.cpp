#include "ui/document_commands.h"

#include <sys/stat.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/disk_change_prompt.h"
#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/settings_file.h"
#include "ui/window_placement.h"
#include "util/file_helpers.h"
#include "util/path.h"
#include "weapons/weapon_file_source.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// The document title as the dialogs' proposed name, or nothing while untitled.
std::string ProposedName(const EditorState &editor) {
  return editor.document.named ? editor.document.title : std::string();
}

// Says what LoadDocument found: why a file was refused ("ERROR!"), or which
// sections of an opened file are not shown.
void ShowReadReport(const EditorState &editor, const std::string &path, const WeaponReadReport &report) {
  const MessageList listed = ListInMessage(report.skipped);
  if (!report.loaded) {
    ShowWarningBox(editor.owner, kErrorCaption, "Unable to open %s for reading! (%s)", path.c_str(),
                   report.reason.c_str());
  } else if (report.HoldsNoWeaponData()) {
    (void)ShowDetailedMessage(editor.owner, kWarningOkBox, kErrorCaption,
                              path + " holds no weapon data!" + (listed.text.empty() ? "" : "\n\n") + listed.text,
                              listed.details);
  } else if (HasIncludeNotLoaded(report.skipped)) {
    (void)ShowDetailedMessage(editor.owner, kWarningOkBox, kProgramTitle,
                              "These includes of " + path +
                                  " did not load, or sections are not weapons this editor can read. What they "
                                  "hold is not shown, and saving over the file drops it:\n\n" +
                                  listed.text,
                              listed.details);
  } else if (!report.skipped.empty()) {
    (void)ShowDetailedMessage(editor.owner, kWarningOkBox, kProgramTitle,
                              "These sections of " + path +
                                  " are not weapons this editor can read. They are not shown, and saving over "
                                  "the file drops them:\n\n" +
                                  listed.text,
                              listed.details);
  }
}

// The included files as lines of a message.
std::string IncludedLines(const std::vector<std::string> &files) {
  std::string lines;
  for (const std::string &file : files) lines += "  " + file + "\n";
  return lines;
}

// Says which files an opened file pulls in: a save writes what they hold
// into the file itself.
void ShowIncludedFiles(const EditorState &editor, const std::string &path, const WeaponReadReport &report) {
  if (!report.loaded || report.HoldsNoWeaponData() || report.included.empty()) return;
  (void)ShowDetailedMessage(editor.owner, kWarningOkBox, kProgramTitle,
                            path + " pulls in these files with #include. Their weapons are shown with its own, "
                                   "and saving writes them into " + path + " itself, without the #include lines:\n\n" +
                                IncludedLines(report.included),
                            {});
}

// True when both names lead to one file (also through a link or another
// spelling); for names that do not both exist, when they are equal.
bool SameFile(const std::string &a, const std::string &b) {
  struct stat first {};
  struct stat second {};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return a == b;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The file dialog asks before replacing a file of the exact name chosen; a
// name that finds an existing file in another spelling replaces that file,
// so the same question is asked about it. Save to go on, SaveAs to choose
// again.
DialogAnswer ConfirmReplacingOtherSpelling(const EditorState &editor, const std::string &chosen,
                                           const std::string &path) {
  if (ReplaceExtension(ToSlashes(chosen), "ini") == path) return DialogAnswer::Save;
  const DialogAnswer answer =
      CurrentUiServices().MessageBox(editor.owner, kWarningYesNoBox, kProgramTitle.data(),
                                     path + " already exists and has that name in another spelling.\n"
                                            "Do you want to replace it?");
  return answer == DialogAnswer::Yes ? DialogAnswer::Save : DialogAnswer::SaveAs;
}

// Asks before a save to `path` drops the skipped sections of the open file.
// Save when nothing would be dropped.
DialogAnswer ConfirmDroppingSections(const EditorState &editor, const std::string &path) {
  const std::vector<SkippedSection> &skipped = editor.skipped_sections;
  const std::vector<std::string> &included = editor.included_files;
  if ((skipped.empty() && included.empty()) || !SameFile(path, editor.document.path)) return DialogAnswer::Save;
  const MessageList listed = ListInMessage(skipped);
  std::string text = "Saving over " + path;
  if (!skipped.empty()) {
    text += (HasIncludeNotLoaded(skipped)
                 ? " drops what these includes and sections hold, which this editor did not read:\n\n"
                 : " drops these sections, which this editor does not read:\n\n") +
            listed.text;
  }
  if (!included.empty()) {
    text += std::string(skipped.empty() ? "" : "\nIt also") +
            " writes the weapons of these included files into it, and its #include lines are not kept:\n\n" +
            IncludedLines(included);
  }
  text += "\nSave anyway, save under another name, or cancel?";
  const DialogAnswer answer =
      ShowDetailedMessage(editor.owner, kWarningSaveSaveAsCancelBox, kProgramTitle, text, listed.details);
  return answer == DialogAnswer::Save || answer == DialogAnswer::SaveAs ? answer : DialogAnswer::Cancel;
}

void TakeDocumentName(EditorState &editor, const std::string &path, const std::string &title) {
  editor.document.path = path;
  editor.SetTitle(title);
  editor.document.named = true;
  editor.document.target_directory = FolderOf(path);
  (void)ChangeFolder(editor.document.target_directory);
}

// The save's warnings as lines of a message box; empty when there are none.
std::string WarningLines(const std::vector<std::string> &warnings) {
  std::string lines;
  for (const std::string &warning : warnings) lines += "\n\n" + warning;
  return lines;
}

bool WriteDocument(EditorState &editor, const std::string &path) {
  if (!ConfirmSavingOverChange(editor, path)) return false;
  Status saved;
  std::vector<std::string> warnings;
  {
    const BusyScope busy(editor, "Saving " + path + "...");
    saved = WriteWeaponDataFile(path, editor.list, &warnings);
  }
  if (saved) {
    // The file now holds exactly the document.
    editor.skipped_sections.clear();
    editor.included_files.clear();
    if (!warnings.empty()) {
      CurrentUiServices().MessageBox(editor.owner, kWarningOkBox, std::string(kProgramTitle),
                                     "Saved " + path + ", but:" + WarningLines(warnings));
    }
    return true;
  }
  ShowWarningBox(editor.owner, kErrorCaption, "Unable to create %s for writing! (%s)%s", saved.path().c_str(),
                 saved.reason().c_str(), WarningLines(warnings).c_str());
  return false;
}

// A file with more weapons shows its rows at once, from a glance at each
// section, while the weapons are read in the background.
constexpr std::int32_t kWeaponsReadAtOnce = 5000;

// The loaded weapons become the document's list.
void TakeLoadedList(EditorState &editor, WeaponList &loaded, const WeaponReadReport &read) {
  editor.model.ReplaceList([&loaded](WeaponList &list) {
    list.DeleteAll();
    list.layout() = loaded.layout();
    loaded.Rewind();
    while (auto record = loaded.TakeCurrent()) list.Add(std::move(record));
  });
  editor.skipped_sections = read.skipped;
  editor.included_files = read.included;
}

// Reads the file at `path` aside first: a file that is refused leaves the
// open document as it was. Otherwise its weapons become the list and row 0
// is selected.
bool LoadAside(EditorState &editor, std::string_view path, WeaponReadReport &read) {
  WeaponList loaded;
  (void)ReadWeaponDataFile(path, loaded, &read);
  if (!read.loaded || read.HoldsNoWeaponData()) return false;
  TakeLoadedList(editor, loaded, read);
  editor.selection.SelectRow(0);
  return true;
}

// The file is now the document, with a history of its own.
void BecomeDocument(EditorState &editor, const std::string &file, const std::string &title) {
  TakeDocumentName(editor, file, title);
  editor.StartHistory();
  WatchDocumentFiles(editor);
}

// The rows of a large file, and what a read of it will report but for the
// weapons' records: the file as a source whose sections were glanced at.
struct Glanced {
  std::unique_ptr<WeaponFileSource> source;
  std::vector<WeaponGlance> rows;
  WeaponReadReport report;
};

// Glances at the sections of `file` when it loads and is large enough to be
// read in the background; nullopt (read it at once) otherwise, also when
// memory runs short for the glance: the plain read then says so.
std::optional<Glanced> GlanceAtLargeFile(const std::string &file) {
  try {
    Glanced glanced;
    glanced.source = std::make_unique<WeaponFileSource>(file);
    WeaponFileSource &source = *glanced.source;
    if (!source.Report().loaded || source.Count() < kWeaponsReadAtOnce) return std::nullopt;
    glanced.rows.reserve(static_cast<std::size_t>(source.Count()));
    for (std::int32_t number = 1; number <= source.Count(); ++number) {
      WeaponGlance glance = source.Glance(number);
      if (glance.IsWeapon()) glanced.rows.push_back(std::move(glance));
    }
    if (glanced.rows.empty()) return std::nullopt;
    glanced.report = source.Report();
    glanced.report.weapons = static_cast<std::int32_t>(glanced.rows.size());
    glanced.report.skipped = source.Skipped();
    return glanced;
  } catch (const std::bad_alloc &) {
    return std::nullopt;
  }
}

// The end of a background read: the weapons read become the document, or,
// when the read failed after all, the previous document shows again.
void FinishBackgroundOpen(EditorState &editor, const std::string &file, const std::string &title) {
  BackgroundOpen &open = *editor.opening;
  const WeaponReadReport &read = open.Report();
  const bool opened = read.loaded && !read.HoldsNoWeaponData();
  if (opened) {
    // A row the user chose meanwhile stays chosen: it is the same weapon.
    const int row = editor.selection.SelectedRow().value_or(0);
    TakeLoadedList(editor, open.Weapons(), read);
    editor.selection.SelectRow(row);
  } else {
    editor.model.EndPreview();
  }
  // This runs from the reader's own notice: it goes once that has returned.
  editor.opening.release()->deleteLater();
  if (opened) {
    BecomeDocument(editor, file, title);
  } else {
    ShowReadReport(editor, file, read);
  }
  if (editor.open_finished) editor.open_finished(opened);
}

// Reads `file` aside and, unless it is refused, makes it the document. The
// report's box says why a file was refused or what it will not show. A large
// file shows its rows first and becomes the document once read.
void OpenChosenFile(EditorState &editor, const std::string &file, const std::string &title) {
  std::optional<Glanced> glanced;
  WeaponReadReport report;
  bool loaded = false;
  {
    const BusyScope busy(editor, "Opening " + file + "...");
    glanced = GlanceAtLargeFile(file);
    if (!glanced) loaded = LoadAside(editor, file, report);
  }
  if (glanced) {
    editor.opening = std::make_unique<BackgroundOpen>(
        std::move(glanced->source), file,
        [&editor](std::int32_t read, std::int32_t count) {
          if (editor.show_open_progress) editor.show_open_progress(read, count);
        },
        [&editor, file, title] { FinishBackgroundOpen(editor, file, title); });
    editor.model.ShowPreview(std::move(glanced->rows));
    ShowReadReport(editor, file, glanced->report);
    ShowIncludedFiles(editor, file, glanced->report);
    editor.opening->Watch();
    return;
  }
  ShowReadReport(editor, file, report);
  if (!loaded) return;
  ShowIncludedFiles(editor, file, report);
  BecomeDocument(editor, file, title);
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
  CancelOpen(editor);
  if (!ResolveUnsavedChanges(editor)) return;
  editor.SetTitle(kUntitledTitle);
  editor.model.Clear();
  editor.document.named = false;
  editor.skipped_sections.clear();
  editor.included_files.clear();
  editor.StartHistory();
  WatchDocumentFiles(editor);
}

void OpenDocument(EditorState &editor) {
  CancelOpen(editor);
  if (!ResolveUnsavedChanges(editor)) return;
  std::string file = ProposedName(editor);
  std::string title;
  if (!ChooseOpenFile(editor.owner, file, title, kWeaponDataFileFilters)) return;
  OpenChosenFile(editor, file, title);
}

void OpenDocumentFile(EditorState &editor, const std::string &path) {
  CancelOpen(editor);
  if (!ResolveUnsavedChanges(editor)) return;
  OpenChosenFile(editor, path, FileNameOf(path));
}

void CancelOpen(EditorState &editor) {
  if (!editor.Opening()) return;
  editor.opening.reset();
  editor.model.EndPreview();
}

bool LoadDocument(EditorState &editor, std::string_view path, WeaponReadReport *report) {
  WeaponReadReport local;
  const BusyScope busy(editor, "Opening " + std::string(path) + "...");
  return LoadAside(editor, path, report != nullptr ? *report : local);
}

bool SaveDocument(EditorState &editor) {
  // Half a file read is no document to save.
  if (editor.Opening()) return false;
  if (!editor.document.named) return SaveDocumentAs(editor);
  switch (ConfirmDroppingSections(editor, editor.document.path)) {
    case DialogAnswer::Save: break;
    case DialogAnswer::SaveAs: return SaveDocumentAs(editor);
    default: return false;
  }
  if (!WriteDocument(editor, editor.document.path)) return false;
  editor.MarkSaved();
  WatchDocumentFiles(editor);
  return true;
}

bool SaveDocumentAs(EditorState &editor) {
  if (editor.Opening()) return false;
  std::string path;
  // Until a name is chosen that drops nothing, or the user agrees to drop.
  for (DialogAnswer answer = DialogAnswer::SaveAs; answer == DialogAnswer::SaveAs;) {
    std::string file = ProposedName(editor);
    std::string title;
    if (!ChooseSaveFile(editor.owner, file, title, kWeaponDataFileFilters, kWeaponDataDefaultExtension)) {
      return false;
    }
    // The writer saves under WeaponDataFilePath(file); name the document the same.
    path = WeaponDataFilePath(file);
    answer = ConfirmReplacingOtherSpelling(editor, file, path);
    if (answer == DialogAnswer::SaveAs) continue;
    answer = ConfirmDroppingSections(editor, path);
    if (answer == DialogAnswer::Cancel) return false;
  }
  if (!WriteDocument(editor, path)) return false;
  TakeDocumentName(editor, path, FileNameOf(path));
  editor.MarkSaved();
  WatchDocumentFiles(editor);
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
  editor.disk_watch.Stop();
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
