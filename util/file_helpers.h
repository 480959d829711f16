#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ordwright {

// File and folder helpers. Names may use '\' as a separator (see util/path.h).
// Those marked "through the File Manager" use the FileService installed with
// InstallFileService (util/file_service.h); while none is installed they act
// directly or answer as each says.

// The process's current folder, without a trailing '/' (except for "/");
// empty when it cannot be read (it was removed, say).
[[nodiscard]] std::string CurrentFolder();
// The same into `buffer` (bounded, see CopyText); false when it could not be
// read or did not fit, the buffer then holding what fit.
[[nodiscard]] bool CurrentFolder(char *buffer, std::size_t capacity);

// True when the folder was created; false for an empty name, an existing
// folder, or any other failure.
[[nodiscard]] bool MakeFolder(std::string_view name);

// Changes the process's current folder, through the File Manager when one is
// installed, else directly. False for an empty name or on failure.
[[nodiscard]] bool ChangeFolder(std::string_view name);

// True when the current folder can be changed into `name`. The current folder
// is the same afterwards.
[[nodiscard]] bool FolderExists(std::string_view name);

enum class FileLocation { kDiskOrCatalog, kDiskOnly };

// Through the File Manager: true when a disk file, or (kDiskOrCatalog) an
// entry of an open catalog, has the name. False for an empty name and while
// no File Manager is installed.
[[nodiscard]] bool FileExists(std::string_view name, FileLocation location = FileLocation::kDiskOrCatalog);

// Through the File Manager: the file's size in bytes; 0 when it is not found
// or no File Manager is installed.
[[nodiscard]] std::int64_t FileSize(std::string_view name);

// Through the File Manager's folder stack. PushFolder returns false, and
// PopFolder does nothing, while no File Manager is installed.
bool PushFolder();
void PopFolder();

// Entries matching `pattern` that are not folders. The pattern is a folder
// (optional) and a last part with '*' and '?' wildcards, matched without
// regard to ASCII case ("data/*.INI" finds "w.ini"); "*.*" matches every
// name, dotted or not. No match, or no such folder, gives 0.
[[nodiscard]] int CountFiles(std::string_view pattern);

enum class ExtensionMode { kKeep, kStrip };

// The names (last part only) of the entries CountFiles counts, in byte order,
// their extensions removed with kStrip.
[[nodiscard]] std::vector<std::string> ListFiles(std::string_view pattern,
                                                 ExtensionMode mode = ExtensionMode::kKeep);

// True when the disk file was deleted; false for an empty name, a folder, or
// any other failure.
[[nodiscard]] bool DeleteFile(std::string_view name);

// True when `name` matches `pattern` ('*' any run, '?' any one byte),
// ASCII letters compared without regard to case.
[[nodiscard]] bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace ordwright
