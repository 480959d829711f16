#pragma once

#include "ui/editor_state.h"

namespace ordwright {

// The commands that change the weapon list one weapon at a time. Each first
// decides (dialogs, name checks), then applies its change as one step on the
// editor's undo stack, which keeps rows and list in step and sets the
// modified flag.

// Chooser, then the chosen type's dialog; the new weapon is appended and
// selected. The dialog refuses a name that a row already has (in any letter
// case) and stays open.
void NewWeaponCommand(EditorState &editor);

// Runs the dialog of the selected weapon's type on it; on OK the row shows
// the edited record and stays selected. An OK that leaves every byte and
// kept key of the record as it was adds no undo step and leaves the modified
// flag alone. The dialog refuses a name that another row has (in any letter
// case) and stays open.
void EditWeaponCommand(EditorState &editor);

// Appends a full copy of the selected weapon named "Copy of " + its name
// (cut to 63 bytes) and selects it.
void CopyWeaponCommand(EditorState &editor);

// Deletes the selected weapon, then selects the row that followed it, or the
// new last row.
void DeleteWeaponCommand(EditorState &editor);

// Moves the selected row up (negative) or down (positive) by one place per
// step, `steps` times, stopping at the first or last row. Returns the number
// of places moved; the modified flag is set when it is not 0.
int MoveSelectedWeapon(EditorState &editor, int steps);

// "Copy of " + name, cut to 63 bytes without splitting a UTF-8 sequence.
[[nodiscard]] std::string CopyName(std::string_view name);

}  // namespace ordwright
