#include "ui/import_merge.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/weapon_undo_commands.h"
#include "util/file_helpers.h"
#include "util/path.h"
#include "util/text.h"
#include "weapons/weapon_name_index.h"
#include "weapons/weapon_read_report.h"
#include "weapons/weapon_reader.h"

namespace ordwright {

namespace {

// Says why nothing of the file can be merged; false when its weapons can be.
bool RefuseUnreadable(const EditorState &editor, const std::string &path, const WeaponReadReport &report) {
  if (!report.loaded) {
    ShowWarningBox(editor.owner, kErrorCaption, "Unable to open %s for reading! (%s)", path.c_str(),
                   report.reason.c_str());
    return true;
  }
  if (report.weapons == 0) {
    const MessageList listed = ListInMessage(report.skipped);
    (void)ShowDetailedMessage(editor.owner, kWarningOkBox, kErrorCaption,
                              path + " holds no weapon data!" + (listed.text.empty() ? "" : "\n\n") + listed.text,
                              listed.details);
    return true;
  }
  return false;
}

// Names the weapons left out because the list has their names already.
void ReportLeftOut(const EditorState &editor, const std::string &path, const std::vector<std::string> &names) {
  if (names.empty()) return;
  std::vector<std::string> shown;
  shown.reserve(names.size());
  for (const std::string &name : names) shown.push_back(name.empty() ? "(no name)" : PrintableText(name));
  const MessageList listed = ListInMessage(shown);
  (void)ShowDetailedMessage(editor.owner, kWarningOkBox, kProgramTitle,
                            "These weapons of " + path +
                                " are not imported: the list already has a weapon of the same name (without "
                                "regard to case), which stays as it is:\n\n" +
                                listed.text,
                            listed.details);
}

}  // namespace

int MergeWeaponDataFile(EditorState &editor, std::string_view path) {
  const std::string file(path);
  WeaponList imported;
  WeaponReadReport report;
  {
    const BusyScope busy(editor, "Reading " + file + "...");
    (void)ReadWeaponDataFile(path, imported, &report);
  }
  if (RefuseUnreadable(editor, file, report)) return -1;
  if (!report.skipped.empty()) {
    const MessageList listed = ListInMessage(report.skipped);
    (void)ShowDetailedMessage(editor.owner, kWarningOkBox, kProgramTitle,
                              (HasIncludeNotLoaded(report.skipped)
                                   ? "These includes of " + file +
                                         " did not load, or sections are not weapons this editor can read. What "
                                         "they hold is not imported:\n\n"
                                   : "These sections of " + file +
                                         " are not weapons this editor can read. They are not imported:\n\n") +
                                  listed.text,
                              listed.details);
  }

  // Only whether a name is present matters, so an index of the names answers
  // each check at once instead of a walk over the whole list.
  WeaponNameIndex names;
  std::size_t position = 0;
  editor.list.ForEach(
      [&](const WeaponRecord &record) { names.Add(TextOf(record.header().TypeName), position++); });

  std::vector<std::unique_ptr<WeaponRecord>> added;
  std::vector<std::string> left_out;
  imported.Rewind();
  while (std::unique_ptr<WeaponRecord> record = imported.TakeCurrent()) {
    const std::string_view name = TextOf(record->header().TypeName);
    // The weapon already there stays as it is; the imported one is dropped.
    if (names.Contains(name)) {
      left_out.emplace_back(name);
      continue;
    }
    names.Add(name, position++);
    // Weapons taken from another file come without that file's comments.
    record->comments() = WeaponComments();
    added.push_back(std::move(record));
  }
  const int count = static_cast<int>(added.size());
  // A merge that adds nothing changes nothing: no undo step, no modified mark.
  if (!added.empty()) {
    PushCommand(editor, std::make_unique<InsertWeaponsCommand>(editor, QStringLiteral("Import/Merge"),
                                                               editor.model.rowCount(), std::move(added),
                                                               InsertWeaponsCommand::Selection::kKeep));
  }
  ReportLeftOut(editor, file, left_out);
  return count;
}

int ImportMergeCommand(EditorState &editor) {
  if (editor.Opening()) return 0;
  const bool pushed = PushFolder();
  (void)ChangeFolder(editor.document.import_directory);
  int added = 0;
  std::string file;
  std::string title;
  if (ChooseOpenFile(editor.owner, file, title, kWeaponDataFileFilters)) {
    editor.document.import_directory = FolderOf(file);
    added = std::max(0, MergeWeaponDataFile(editor, file));
  }
  if (pushed) PopFolder();
  return added;
}

}  // namespace ordwright
