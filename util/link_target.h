#pragma once

#include <string>
#include <string_view>

namespace ordwright {

// Replaces `path` by the file its chain of symbolic links ends at (which need
// not exist yet); a relative link is taken from its own folder. Returns 0, or
// the system error (ELOOP for a chain longer than the system itself follows).
[[nodiscard]] int FollowSymbolicLinks(std::string &path);

// The folder of `path` ("." for a bare name, "/" for a name in the root) and
// its last part.
[[nodiscard]] std::string FolderPart(const std::string &path);
[[nodiscard]] std::string NamePart(const std::string &path);
// The file `name` in the folder of `path`, spelt as `path` spells its folder
// ("w.ini" and "old.ini" give "old.ini"; "d/w.ini" gives "d/old.ini").
[[nodiscard]] std::string SiblingPath(const std::string &path, std::string_view name);

}  // namespace ordwright
