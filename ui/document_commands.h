#pragma once

#include <QPoint>

#include <string_view>

#include "ui/editor_state.h"
#include "weapons/weapon_read_report.h"

namespace ordwright {

// The document commands of the main window. A failed or cancelled save is
// never taken for a save: the modified flag stays set, and a New, Open or
// close whose prompt was answered Yes stops when that save did not happen.

// Asks the save prompt and runs Save on Yes. True when the command that
// asked may go on (No, or Yes with a successful save); false on Cancel or
// when the save was cancelled or failed.
[[nodiscard]] bool ResolveUnsavedChanges(EditorState &editor);

// New: prompt; then an empty, untitled, unchanged document.
void NewDocument(EditorState &editor);

// Open: prompt, open-file dialog, then the chosen file as the document. A file
// that cannot be loaded or holds no weapon data (a text file, a settings
// file) shows "ERROR!" with the reason and changes nothing; an empty file
// opens as an empty document under its name. A file with sections the reader
// skips opens after a warning that lists them; they are remembered, so that a
// save over that file asks first.
void OpenDocument(EditorState &editor);

// A file of many weapons shows its rows (name and data type) at once and is
// read in the background as `editor.opening`; the warning about skipped
// sections shows at once too. Once read, the file becomes the document
// (editor.open_finished(true)); a read that fails after all shows its
// error and leaves the previous document, which stayed the list meanwhile
// (editor.open_finished(false)).

// Open without the dialog, for a file named from outside (the command line,
// a dropped file, the recent files): prompt, then `path` as the document,
// refused as Open refuses a file it cannot read.
void OpenDocumentFile(EditorState &editor, const std::string &path);

// Stops a background open: the previous document's rows show again.
// New, Open and closing the window do this first.
void CancelOpen(EditorState &editor);

// Reads the weapon data file at `path` and, when it can be the document,
// makes its weapons the list, selects row 0 and remembers the sections the
// reader skipped. Returns true then; false, with the list as it was, for a
// file that cannot be loaded or holds no weapon data. Shows nothing;
// `report`, when given, receives what the reader found.
bool LoadDocument(EditorState &editor, std::string_view path, WeaponReadReport *report = nullptr);

// Save and Save As refuse (false) while a file is being opened.
// Save: Save As for an untitled document, otherwise writes to the document
// path. When that would drop sections the open file holds and the reader
// skipped, asks first: Save goes on, Save As runs Save As, Cancel stops.
// Returns true when the file was written; on failure shows "Unable to
// create %s for writing! (%s)" with the file that failed and the system's
// reason, and keeps the modified flag.
bool SaveDocument(EditorState &editor);

// Save As: save-file dialog, then writes there. Returns true when written.
// Cancel changes nothing; a failed write shows the error and keeps the
// document's previous name, folder and modified flag. A name that is the
// open file with skipped sections asks as Save does (Save As shows the
// dialog again).
bool SaveDocumentAs(EditorState &editor);

// The closing half after the prompt: stores the folders and the main
// window's restored top-left corner in the settings file, changes back to
// the start-up folder and deletes every weapon.
void FinishClose(EditorState &editor);

// Reads the settings file in the current folder (which becomes the start-up
// folder), takes its folders, changes into the target directory and returns
// the window position it holds.
[[nodiscard]] QPoint StartSession(EditorState &editor);

}  // namespace ordwright
