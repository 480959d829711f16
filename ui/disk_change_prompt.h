#pragma once

#include <string>

#include "ui/editor_state.h"

namespace ordwright {

// The editor's side of DiskChangeWatch (ui/disk_change_watch.h).

// Watches the document's files from now on (after an open, a save or a
// reload): what they hold now is what the editor knows. An unnamed document
// watches nothing.
void WatchDocumentFiles(EditorState &editor);

// Says that another program changed the open document's files and offers
// Reload (Yes: the file replaces the list as one undoable step, after which
// the document counts as saved) or Keep (No, the safe answer: the list stays,
// and a later save over the file asks first). Does nothing while another
// file is being opened in its place.
void AnswerChangeOnDisk(EditorState &editor);

// Before a save to `path`: when it is the open document's file and another
// program changed it since it was read, asks whether to replace those
// changes, Cancel being the safe answer. True when the save may go on.
[[nodiscard]] bool ConfirmSavingOverChange(EditorState &editor, const std::string &path);

}  // namespace ordwright
