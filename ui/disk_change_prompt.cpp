/*
 * Connects the editor to its disk watch. WatchDocumentFiles starts or stops watching the
 * document's data and image files. AnswerChangeOnDisk asks the user about a change and may reload,
 * and ConfirmSavingOverChange guards a save over a changed file. A reload reads into a separate
 * list and swaps it in through a ReloadCommand pushed onto the undo stack, where pushing runs
 * redo; undo swaps back the same way. After a reload the document counts as saved, and the watch
 * restarts on the new contents.
 */
#include "ui/disk_change_prompt.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <QUndoCommand>

#include "ui/message_boxes.h"
#include "weapons/weapon_reader.h"
#include "weapons/weapon_writer.h"

namespace ordwright {
namespace {

// Puts the file's weapons in the list's place; undo puts the list's back.
// Each swap trades the records, the file's layout and the sections skipped
// with them.
class ReloadCommand : public QUndoCommand {
 public:
  // Takes ownership of the file's records, layout and skipped sections. After each swap these
  // members hold whatever the editor had before that swap.
  ReloadCommand(EditorState &editor, std::vector<std::unique_ptr<WeaponRecord>> records,
                WeaponFileLayout layout, std::vector<SkippedSection> skipped)
      : QUndoCommand(QStringLiteral("Reload")),
        editor_(editor),
        records_(std::move(records)),
        layout_(std::move(layout)),
        skipped_(std::move(skipped)) {}
  void redo() override { Swap(); }
  void undo() override { Swap(); }

 private:
  // Redo and undo are one exchange: the list's records move out into taken, the held ones move in,
  // and taken is kept. Two calls therefore restore the starting state.
  void Swap() {
    editor_.model.ReplaceList([this](WeaponList &list) {
      std::vector<std::unique_ptr<WeaponRecord>> taken;
      // Rewinding first lets the loop take every record from the start of the list.
      list.Rewind();
      while (auto record = list.TakeCurrent()) taken.push_back(std::move(record));
      for (auto &record : records_) list.Add(std::move(record));
      records_ = std::move(taken);
      std::swap(list.layout(), layout_);
    });
    std::swap(editor_.skipped_sections, skipped_);
    // Row 0 is selected after each swap, since the old selection may not exist in the other list.
    editor_.selection.SelectRow(0);
  }

  EditorState &editor_;
  std::vector<std::unique_ptr<WeaponRecord>> records_;
  WeaponFileLayout layout_;
  std::vector<SkippedSection> skipped_;
};

// Device and inode make two spellings or a link of one file match. If either name cannot be
// stat'ed, the comparison falls back to the strings.
bool SameFileAs(const std::string &a, const std::string &b) {
  struct stat first {};
  struct stat second {};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return a == b;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void Reload(EditorState &editor) {
  const std::string &path = editor.document.path;
  WeaponReadReport report;
  WeaponList loaded;
  {
    const BusyScope busy(editor, "Reloading " + path + "...");
    (void)ReadWeaponDataFile(path, loaded, &report);
  }
  // A failed read, or a file with no weapon data, pushes no command and leaves the list as it was.
  if (!report.loaded || report.HoldsNoWeaponData()) {
    ShowWarningBox(editor.owner, kErrorCaption, "Unable to reload %s! (%s) The editor keeps its version.",
                   path.c_str(), report.loaded ? "it holds no weapon data" : std::strerror(report.error));
    return;
  }
  std::vector<std::unique_ptr<WeaponRecord>> records;
  loaded.Rewind();
  while (auto record = loaded.TakeCurrent()) records.push_back(std::move(record));
  auto command = std::make_unique<ReloadCommand>(editor, std::move(records), loaded.layout(),
                                                 std::move(report.skipped));
  editor.undo_stack.push(command.release());  // the stack owns its commands
  // The list is the file now; undoing the reload leaves that state.
  editor.MarkSaved();
  // Makes the file just read the known state, so the watch does not report it again.
  WatchDocumentFiles(editor);
}

}  // namespace

void WatchDocumentFiles(EditorState &editor) {
  if (!editor.document.named) {
    editor.disk_watch.Stop();
    return;
  }
  // Each call replaces the previous handler; the lambda holds editor by reference.
  editor.disk_watch.on_change = [&editor] { AnswerChangeOnDisk(editor); };
  editor.disk_watch.Watch(editor.document.path, WeaponImageFilePath(editor.document.path));
}

void AnswerChangeOnDisk(EditorState &editor) {
  // Another file is being opened in place of this one: its rows are shown,
  // and a reload of this one now would mix the two.
  if (editor.Opening()) return;
  const std::string text = editor.document.path +
                           " has been changed by another program.\n\n"
                           "Reload it? The reload can be undone. No keeps the version shown here; "
                           "saving it later asks before replacing the other program's changes.";
  // Only Yes reloads. After No, the watch has already recorded this change as announced, so the
  // same change is not offered again.
  if (CurrentUiServices().MessageBox(editor.owner, kWarningYesNoBox, std::string(kProgramTitle), text) ==
      DialogAnswer::Yes) {
    Reload(editor);
  }
}

bool ConfirmSavingOverChange(EditorState &editor, const std::string &path) {
  // No question is needed when the save targets another file or neither watched file differs from
  // its known stamp.
  if (!SameFileAs(path, editor.disk_watch.text_path()) || !editor.disk_watch.Changed()) return true;
  const std::string text = path +
                           " has been changed by another program since it was read.\n\n"
                           "Saving replaces those changes with the version shown here. Save anyway?";
  // Only Ok lets the save go on; Cancel, or closing the box, gives false.
  return CurrentUiServices().MessageBox(editor.owner,
                                        MessageBoxType{MessageButtons::OkCancel, MessageIcon::Warning},
                                        std::string(kProgramTitle), text) == DialogAnswer::Ok;
}

}  // namespace ordwright
