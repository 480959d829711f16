#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_services.h"

namespace ordwright {

// The open and save file dialogs through the UI-services seam.

// Resets the shared description: `owner`, start in "./" (the working
// directory), no filter, no default extension, buffer size 260.
void FileDialogSetup(QWidget *owner);

// The shared description as the last call left it (for tests and diagnostics).
[[nodiscard]] const FileDialogRequest &CurrentFileDialogRequest();

// Open dialog for one existing file. `file` holds the proposed name on entry
// and the chosen full path on return; `title` receives the chosen file's name
// without folder. Returns true when a file was chosen; false on cancel, on
// error, or when the path does not fit the 260-byte buffer (both buffers are
// then left as they were).
[[nodiscard]] bool ChooseOpenFile(QWidget *owner, std::string &file, std::string &title,
                                  std::span<const FileFilter> filters);

// Open dialog for several existing files. On success `files` holds the chosen
// full paths; they must fit in `buffer_size` bytes together (each with a
// terminator, plus a final one), otherwise the call counts as cancelled.
[[nodiscard]] bool ChooseOpenFiles(QWidget *owner, std::vector<std::string> &files,
                                   std::span<const FileFilter> filters, std::size_t buffer_size);

// Save dialog: as ChooseOpenFile, with `default_extension` added to a name
// typed without one and a prompt before an existing file is replaced.
[[nodiscard]] bool ChooseSaveFile(QWidget *owner, std::string &file, std::string &title,
                                  std::span<const FileFilter> filters, std::string_view default_extension);

}  // namespace ordwright
