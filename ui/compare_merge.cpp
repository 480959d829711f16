/*
 * Compares and merges the open document with weapon data files. DocumentWeapons copies the
 * document's records and refuses a list that repeats a name. FileWeapons reads a file while a busy
 * scope is shown. Each returns nothing after showing a warning box. A compare diffs the two lists.
 * A merge runs MergeWeapons three-way, asks `choose` to settle any conflicts, reruns with those
 * sides, and pushes one ReplaceAllWeaponsCommand unless the result matches the document record for
 * record. ChooseFile opens its dialog in the import directory and stores the chosen file's folder
 * back there.
 */
#include "ui/compare_merge.h"

#include <memory>
#include <string>
#include <utility>

#include <QUndoCommand>

#include "ui/file_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/weapon_undo_commands.h"
#include "util/file_helpers.h"
#include "util/path.h"
#include "weapons/weapon_key_lines.h"
#include "weapons/weapon_order.h"
#include "weapons/weapon_set_file.h"

namespace ordwright {
namespace {

// Every weapon of the document replaced by the merged list; undo puts the
// document's own records back.
class ReplaceAllWeaponsCommand : public QUndoCommand {
 public:
  ReplaceAllWeaponsCommand(EditorState &editor, WeaponRecords weapons)
      : QUndoCommand(QStringLiteral("Merge With")), editor_(editor), other_(std::move(weapons)) {}
  void redo() override { Swap(); }
  void undo() override { Swap(); }

 private:
  // Serves both redo and undo: it takes out every shown row, inserts other_, and keeps the removed
  // rows as the new other_. After the first redo the merged list is shown and the document's own
  // records are held; undo swaps them back. The first row is selected, or -1 when the list is
  // empty.
  void Swap() {
    WeaponRecords taken = editor_.model.TakeRows(0, editor_.model.rowCount());
    (void)editor_.model.InsertAt(0, std::move(other_));
    other_ = std::move(taken);
    editor_.selection.SelectRow(editor_.model.rowCount() > 0 ? 0 : -1);
  }

  EditorState &editor_;
  WeaponRecords other_;  // the list not shown
};

// Copies of the document's weapons; nothing (and a box) when it names one
// twice, since weapons are matched by name.
std::optional<WeaponRecords> DocumentWeapons(EditorState &editor) {
  WeaponRecords weapons;
  weapons.reserve(static_cast<std::size_t>(editor.list.Count()));
  NamePositions names;
  std::optional<std::string> twice;
  editor.list.ForEach([&](const WeaponRecord &record) {
    // A false from names.Add marks a repeated name; only the first repeat is kept for the box,
    // while copying goes on to the end.
    if (!names.Add(TextOf(record.header().TypeName), weapons.size()) && !twice) {
      twice = std::string(TextOf(record.header().TypeName));
    }
    weapons.push_back(std::make_unique<WeaponRecord>(record));
  });
  if (twice) {
    ShowWarningBox(editor.owner, kErrorCaption,
                   "The list names the weapon %s twice! Weapons are matched by name: give each its own first.",
                   twice->c_str());
    return std::nullopt;
  }
  return weapons;
}

std::optional<WeaponRecords> FileWeapons(EditorState &editor, std::string_view path) {
  WeaponRecords weapons;
  Status read;
  {
    const BusyScope busy(editor, "Reading " + std::string(path) + "...");
    read = ReadWeaponSet(path, weapons);
  }
  if (!read) {
    ShowWarningBox(editor.owner, kErrorCaption, "Unable to use %s! (%s)", read.path().c_str(), read.reason().c_str());
    return std::nullopt;
  }
  return weapons;
}

// Asks for a weapon data file in the import directory, which becomes its
// folder.
std::optional<std::string> ChooseFile(EditorState &editor) {
  // The current folder is restored whether or not a file is chosen; when the push failed, there is
  // nothing to pop.
  const bool pushed = PushFolder();
  (void)ChangeFolder(editor.document.import_directory);
  std::string file;
  std::string title;
  const bool chosen = ChooseOpenFile(editor.owner, file, title, kWeaponDataFileFilters);
  if (pushed) PopFolder();
  if (!chosen) return std::nullopt;
  editor.document.import_directory = FolderOf(file);
  return file;
}

}  // namespace

std::optional<std::vector<WeaponDifference>> CompareWithFile(EditorState &editor, std::string_view path) {
  std::optional<WeaponRecords> mine = DocumentWeapons(editor);
  if (!mine) return std::nullopt;
  std::optional<WeaponRecords> other = FileWeapons(editor, path);
  if (!other) return std::nullopt;
  return DiffWeapons(*mine, *other);
}

std::optional<std::vector<WeaponDifference>> CompareWithCommand(EditorState &editor, std::string &chosen) {
  const std::optional<std::string> file = ChooseFile(editor);
  if (!file) return std::nullopt;
  chosen = *file;
  return CompareWithFile(editor, *file);
}

bool MergeWithFiles(EditorState &editor, std::string_view base_path, std::string_view theirs_path,
                    const ChooseMergeSides &choose) {
  std::optional<WeaponRecords> mine = DocumentWeapons(editor);
  if (!mine) return false;
  std::optional<WeaponRecords> base = FileWeapons(editor, base_path);
  if (!base) return false;
  std::optional<WeaponRecords> theirs = FileWeapons(editor, theirs_path);
  if (!theirs) return false;
  MergeResult result = MergeWeapons(*base, *mine, *theirs);
  if (!result.conflicts.empty()) {
    const std::optional<std::vector<MergeSide>> sides = choose(result.conflicts);
    // A choice list of the wrong length counts as a cancel, because each side must match its
    // conflict by position.
    if (!sides || sides->size() != result.conflicts.size()) return false;
    // The second run applies the chosen sides and replaces the whole result, including its list of
    // conflicts.
    result = MergeWeapons(*base, *mine, *theirs, *sides);
  }
  // A merge that changes nothing adds no step and no modified mark.
  bool same = result.weapons.size() == mine->size();
  // Records are compared in order, so a merge that only reorders weapons still counts as a change.
  for (std::size_t i = 0; same && i < mine->size(); ++i) same = SameRecord(*result.weapons[i], *(*mine)[i]);
  if (same) return true;
  PushCommand(editor, std::make_unique<ReplaceAllWeaponsCommand>(editor, std::move(result.weapons)));
  return true;
}

bool MergeWithCommand(EditorState &editor, const ChooseMergeSides &choose) {
  const std::optional<std::string> base = ChooseFile(editor);
  if (!base) return false;
  // Cancelling THEIRS still leaves the import directory set to BASE's folder by the first
  // ChooseFile.
  const std::optional<std::string> theirs = ChooseFile(editor);
  if (!theirs) return false;
  return MergeWithFiles(editor, *base, *theirs, choose);
}

}  // namespace ordwright
