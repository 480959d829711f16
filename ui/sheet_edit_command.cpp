/*
 * Implements the sheet edit command's single action, which serves as both redo and undo.
 */
#include "ui/sheet_edit_command.h"

#include <utility>

#include "ui/editor_state.h"

namespace ordwright {

SheetEditCommand::SheetEditCommand(EditorState &editor, const QString &text, std::vector<Change> changes)
    : QUndoCommand(text), editor_(editor), changes_(std::move(changes)) {}

void SheetEditCommand::Swap() {
  // SwapRecord exchanges each stored version with the one in the list. Running it a second time
  // restores the first state, which is why undo and redo both call it. The result of SwapRecord is
  // ignored.
  for (Change &change : changes_) (void)editor_.model.SwapRecord(change.row, change.contents);
}

}  // namespace ordwright
