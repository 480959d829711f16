#pragma once

#include <string_view>

#include "ui/editor_state.h"

namespace ordwright {

// Import/Merge: asks for a weapon data file, starting in the import
// directory, and appends each of its weapons whose name the document does not
// have yet (names compare without regard to case; of several imported weapons
// with one name only the first is taken). The file's folder becomes the
// import directory. The working directory is restored afterwards (when the
// File Manager runs). Returns the number of weapons added.
int ImportMergeCommand(EditorState &editor);

// The merge itself, without the dialog and folders: appends the new weapons
// of the file at `path`. Returns the number added, or -1 when the file gave
// no weapons (nothing changes then; a message says why). The weapons added
// are one undo step; when every weapon was already there nothing changes
// and the document stays unmodified. Sections that are not read and weapons
// left out for their names are listed in a message.
int MergeWeaponDataFile(EditorState &editor, std::string_view path);

}  // namespace ordwright
