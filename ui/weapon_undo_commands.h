#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QUndoCommand>

#include "ui/editor_state.h"

namespace ordwright {

// The undoable steps of the weapon commands. Each applies its change through
// the table model when it is pushed (redo) and takes it back exactly on undo,
// so that undoing every step restores the list record for record. A command
// owns the records it has taken out of the list; the stack owns the command.

// Inserts weapons as rows from `row` on: New Weapon and Copy Weapon (the new
// row is selected) and Import/Merge (the selection stays). Undo removes them
// and restores the selection as it was.
class InsertWeaponsCommand : public QUndoCommand {
 public:
  enum class Selection { kSelectFirstInserted, kKeep };

  InsertWeaponsCommand(EditorState &editor, const QString &text, int row,
                       std::vector<std::unique_ptr<WeaponRecord>> records, Selection selection);
  void redo() override;
  void undo() override;

 private:
  EditorState &editor_;
  int row_;
  int count_;
  std::vector<std::unique_ptr<WeaponRecord>> records_;  // held while undone
  Selection selection_;
  std::optional<int> selected_before_;
};

// Deletes the weapon of `row` and selects the row that followed it, or the new
// last row. Undo puts the same record back and selects it.
class RemoveWeaponCommand : public QUndoCommand {
 public:
  RemoveWeaponCommand(EditorState &editor, int row);
  void redo() override;
  void undo() override;

 private:
  EditorState &editor_;
  int row_;
  std::unique_ptr<WeaponRecord> record_;  // held while done
};

// Moves the weapon of row `from` to row `to` and selects it there; undo moves
// it back.
class MoveWeaponCommand : public QUndoCommand {
 public:
  MoveWeaponCommand(EditorState &editor, const QString &text, int from, int to);
  void redo() override;
  void undo() override;

 private:
  void MoveAndSelect(int from, int to);

  EditorState &editor_;
  int from_;
  int to_;
};

// Gives the weapon of `row` the edited record's contents; undo gives it its
// contents from before the edit back. The record stays the same object in
// the same place. Both select the row.
class ReplaceWeaponCommand : public QUndoCommand {
 public:
  ReplaceWeaponCommand(EditorState &editor, int row, const WeaponRecord &edited);
  void redo() override { Swap(); }
  void undo() override { Swap(); }

 private:
  void Swap();

  EditorState &editor_;
  int row_;
  WeaponRecord other_;  // the version not in the list
};

// Pushes `command` onto the editor's undo stack, which runs it and takes
// ownership. While a file is being opened the command is dropped unrun.
void PushCommand(EditorState &editor, std::unique_ptr<QUndoCommand> command);

}  // namespace ordwright
