/*
 * Implements the undoable weapon edits on top of the table model and the editor's selection. Each
 * redo makes its change through one model call and then sets the selection, and each undo makes
 * the inverse call. Records taken out of the list move into the command and back, so the same
 * objects return on redo. PushCommand hands commands to the editor's undo stack.
 */
#include "ui/weapon_undo_commands.h"

#include <algorithm>

namespace ordwright {
namespace {

void SelectRowOrNone(EditorState &editor, std::optional<int> row) {
  if (row) {
    editor.selection.SelectRow(*row);
  } else {
    editor.selection.Clear();
  }
}

}  // namespace

// Only non-null records count, as the model's InsertAt drops nulls, so undo takes back exactly the
// inserted rows; the selection is read here, before the push runs redo.
InsertWeaponsCommand::InsertWeaponsCommand(EditorState &editor, const QString &text, int row,
                                           std::vector<std::unique_ptr<WeaponRecord>> records, Selection selection)
    : QUndoCommand(text),
      editor_(editor),
      row_(row),
      count_(static_cast<int>(std::ranges::count_if(records, [](const auto &record) { return record != nullptr; }))),
      records_(std::move(records)),
      selection_(selection),
      selected_before_(editor.selection.SelectedRow()) {}

void InsertWeaponsCommand::redo() {
  (void)editor_.model.InsertAt(row_, std::move(records_));
  // Leaves records_ empty until undo fills it again with the rows it takes out.
  records_.clear();
  if (selection_ == Selection::kSelectFirstInserted && count_ > 0) editor_.selection.SelectRow(row_);
}

void InsertWeaponsCommand::undo() {
  records_ = editor_.model.TakeRows(row_, count_);
  SelectRowOrNone(editor_, selected_before_);
}

RemoveWeaponCommand::RemoveWeaponCommand(EditorState &editor, int row)
    : QUndoCommand(QStringLiteral("Delete Weapon")), editor_(editor), row_(row) {}

void RemoveWeaponCommand::redo() {
  std::vector<std::unique_ptr<WeaponRecord>> taken = editor_.model.TakeRows(row_, 1);
  if (!taken.empty()) record_ = std::move(taken.front());
  const int count = editor_.model.rowCount();
  // Removing row 3 of 4 leaves 3 rows and selects min(3, 2) = 2, the new last row; an emptied list
  // clears the selection.
  SelectRowOrNone(editor_, count == 0 ? std::nullopt : std::optional<int>(std::min(row_, count - 1)));
}

void RemoveWeaponCommand::undo() {
  std::vector<std::unique_ptr<WeaponRecord>> records;
  records.push_back(std::move(record_));
  (void)editor_.model.InsertAt(row_, std::move(records));
  editor_.selection.SelectRow(row_);
}

MoveWeaponCommand::MoveWeaponCommand(EditorState &editor, const QString &text, int from, int to)
    : QUndoCommand(text), editor_(editor), from_(from), to_(to) {}

void MoveWeaponCommand::redo() { MoveAndSelect(from_, to_); }
void MoveWeaponCommand::undo() { MoveAndSelect(to_, from_); }

void MoveWeaponCommand::MoveAndSelect(int from, int to) {
  (void)editor_.model.MoveRow(from, to);
  editor_.selection.SelectRow(to);
  // The scroll callback is optional.
  if (editor_.scroll_to_row) editor_.scroll_to_row(to);
}

ReplaceWeaponCommand::ReplaceWeaponCommand(EditorState &editor, int row, const WeaponRecord &edited)
    : QUndoCommand(QStringLiteral("Edit Weapon")), editor_(editor), row_(row), other_(edited) {}

// One swap serves redo and undo: a second exchange restores both versions, with other_ holding the
// one not in the list.
void ReplaceWeaponCommand::Swap() {
  (void)editor_.model.SwapRecord(row_, other_);
  editor_.selection.SelectRow(row_);
}

void PushCommand(EditorState &editor, std::unique_ptr<QUndoCommand> command) {
  // The rows of a file still being read have no records to change.
  if (editor.Opening()) return;
  // QUndoStack::push runs redo at once; a command dropped above is destroyed unrun with its
  // unique_ptr.
  editor.undo_stack.push(command.release());  // the stack owns its commands
}

}  // namespace ordwright
