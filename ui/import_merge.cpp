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
#include "weapons/weapon_name_index.h"
#include "weapons/weapon_read_report.h"
#include "weapons/weapon_reader.h"

namespace ordwright {

namespace {

// Sections and names listed in a message box; the rest are counted.
constexpr std::size_t kListedLines = 8;

// Says why nothing of the file can be merged; false when its weapons can be.
bool RefuseUnreadable(const EditorState &editor, const std::string &path, const WeaponReadReport &report) {
  if (!report.loaded) {
    ShowWarningBox(editor.owner, kErrorCaption, "Unable to open %s for reading! (%s)", path.c_str(),
                   report.reason.c_str());
    return true;
  }
  if (report.weapons == 0) {
    const std::string listed = DescribeSkippedSections(report.skipped, kListedLines, "  ");
    ShowWarningBox(editor.owner, kErrorCaption, "%s holds no weapon data!%s%s", path.c_str(),
                   listed.empty() ? "" : "\n\n", listed.c_str());
    return true;
  }
  return false;
}

// Names the weapons left out because the list has their names already.
void ReportLeftOut(const EditorState &editor, const std::string &path, const std::vector<std::string> &names) {
  if (names.empty()) return;
  std::string listed;
  for (std::size_t i = 0; i < names.size() && i < kListedLines; ++i) {
    listed += "  " + (names[i].empty() ? std::string("(no name)") : names[i]) + "\n";
  }
  if (names.size() > kListedLines) listed += "  ... and " + std::to_string(names.size() - kListedLines) + " more\n";
  ShowWarningBox(editor.owner, kProgramTitle.data(),
                 "These weapons of %s are not imported: the list already has a weapon of the same name "
                 "(without regard to case), which stays as it is:\n\n%s",
                 path.c_str(), listed.c_str());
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
    ShowWarningBox(
        editor.owner, kProgramTitle.data(),
        HasIncludeNotLoaded(report.skipped)
            ? "These includes of %s did not load, or sections are not weapons this editor can read. "
              "What they hold is not imported:\n\n%s"
            : "These sections of %s are not weapons this editor can read. They are not imported:\n\n%s",
        file.c_str(), DescribeSkippedSections(report.skipped, kListedLines, "  ").c_str());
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
    added.push_back(std::move(record));
  }
  const int count = static_cast<int>(added.size());
  // One undoable step, also when every weapon was there already: the merge
  // still counts as a change.
  PushCommand(editor, std::make_unique<InsertWeaponsCommand>(editor, QStringLiteral("Import/Merge"),
                                                             editor.model.rowCount(), std::move(added),
                                                             InsertWeaponsCommand::Selection::kKeep));
  ReportLeftOut(editor, file, left_out);
  return count;
}

int ImportMergeCommand(EditorState &editor) {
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
