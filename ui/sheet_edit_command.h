#pragma once

#include <vector>

#include <QUndoCommand>

#include "weapons/weapon_record.h"

namespace ordwright {

class EditorState;

// One change of the sheet, however many weapons it touches: gives each
// weapon its new contents, and undo gives them back, record for record. The
// records stay the same objects in the same places; the selection is left
// as it is.
class SheetEditCommand : public QUndoCommand {
 public:
  struct Change {
    int row;                // in the document
    WeaponRecord contents;  // the version not in the list
  };
  SheetEditCommand(EditorState &editor, const QString &text, std::vector<Change> changes);
  void redo() override { Swap(); }
  void undo() override { Swap(); }

 private:
  void Swap();
  EditorState &editor_;
  std::vector<Change> changes_;
};

}  // namespace ordwright
