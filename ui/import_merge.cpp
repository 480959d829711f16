#include "ui/import_merge.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/file_dialogs.h"
#include "ui/weapon_undo_commands.h"
#include "util/file_helpers.h"
#include "util/path.h"
#include "weapons/weapon_name_index.h"
#include "weapons/weapon_reader.h"

namespace ordwright {

int MergeWeaponDataFile(EditorState &editor, std::string_view path) {
  WeaponList imported;
  {
    const BusyScope busy(editor, "Reading " + std::string(path) + "...");
    if (!ReadWeaponDataFile(path, imported)) return -1;
  }

  // Only whether a name is present matters, so an index of the names answers
  // each check at once instead of a walk over the whole list.
  WeaponNameIndex names;
  std::size_t position = 0;
  editor.list.ForEach(
      [&](const WeaponRecord &record) { names.Add(TextOf(record.header().TypeName), position++); });

  std::vector<std::unique_ptr<WeaponRecord>> added;
  imported.Rewind();
  while (std::unique_ptr<WeaponRecord> record = imported.TakeCurrent()) {
    const std::string_view name = TextOf(record->header().TypeName);
    // The weapon already there stays as it is; the imported one is dropped.
    if (names.Contains(name)) continue;
    names.Add(name, position++);
    added.push_back(std::move(record));
  }
  const int count = static_cast<int>(added.size());
  // One undoable step, also when every weapon was there already: the merge
  // still counts as a change.
  PushCommand(editor, std::make_unique<InsertWeaponsCommand>(editor, QStringLiteral("Import/Merge"),
                                                             editor.model.rowCount(), std::move(added),
                                                             InsertWeaponsCommand::Selection::kKeep));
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
