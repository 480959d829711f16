#include "ui/editor_state.h"

namespace ordwright {

EditorState::EditorState(WeaponDialogs &dialogs_in, QWidget *owner_in) : dialogs(dialogs_in), owner(owner_in) {}

void EditorState::SetTitle(std::string_view title) {
  document.title = std::string(title);
  if (show_caption) show_caption(document.title);
}

}  // namespace ordwright
