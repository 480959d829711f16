/*
 * Keeps the modified flag in step with the undo stack's clean state and passes title and busy
 * changes to the window's callbacks, each of which may be unset.
 */
#include "ui/editor_state.h"

namespace ordwright {

EditorState::EditorState(WeaponDialogs &dialogs_in, QWidget *owner_in) : dialogs(dialogs_in), owner(owner_in) {
  QObject::connect(&undo_stack, &QUndoStack::cleanChanged, &undo_stack,
                   [this](bool clean) { prompt.SetModified(!clean); });
}

void EditorState::SetTitle(std::string_view title) {
  document.title = std::string(title);
  if (show_caption) show_caption(document.title);
}

void EditorState::MarkSaved() {
  undo_stack.setClean();
  // setClean emits cleanChanged only when the clean state changes, so after a SetModified() with
  // no undo step the flag would stay set without this line; the same holds for clear() below.
  prompt.SetModified(false);
}

void EditorState::StartHistory() {
  undo_stack.clear();
  prompt.SetModified(false);
}

BusyScope::BusyScope(EditorState &editor, std::string_view message) : editor_(editor) {
  if (editor_.show_busy) editor_.show_busy(message);
}

BusyScope::~BusyScope() {
  if (editor_.show_busy) editor_.show_busy({});
}

}  // namespace ordwright
