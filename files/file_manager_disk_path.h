#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ordwright {

// How names reach the disk on Linux: '\' is read as a separator, and a name
// that does not exist as written is matched component by component without
// regard to (ASCII) case, as the game's files were made on a case-insensitive
// file system.

// The path of an existing file or folder named `path`: the path itself when it
// exists as written, else the path with each component replaced by the entry
// of its folder that matches it without regard to case (the first in byte
// order when several do). nullopt when some component has no match.
[[nodiscard]] std::optional<std::string> ResolveExistingPath(std::string_view path);

// The path to create a file `path` at: an existing file matched as above, or
// else the resolved folder joined with the file name as written.
[[nodiscard]] std::string ResolvePathForCreate(std::string_view path);

[[nodiscard]] bool IsRegularFile(const std::string &path);
[[nodiscard]] bool IsFolder(const std::string &path);

}  // namespace ordwright
