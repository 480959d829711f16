#pragma once

#include <string>
#include <string_view>

namespace ordwright {

// Replaces the disk file `path` with `bytes` atomically: the bytes go to a
// new temporary file in the same folder, which is flushed to the disk and
// renamed over the target. A symbolic link is followed, so the file it points
// at is replaced. An existing target keeps its permission bits.
//
// Returns true when the target holds the new bytes. On failure returns false,
// leaves the target as it was, removes the temporary file and, when `error`
// is given, stores "path: reason" there.
[[nodiscard]] bool ReplaceFileContents(const std::string &path, std::string_view bytes,
                                       std::string *error = nullptr);

}  // namespace ordwright
