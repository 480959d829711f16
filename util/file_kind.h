#pragma once

#include <optional>
#include <string>

namespace ordwright {

// Why `path` is no file whose text can be read: "is a folder, not a regular
// file", "is a FIFO (named pipe), not a regular file", and so on for devices
// and sockets. Reading a FIFO waits for a writer and a device may never end,
// so such names are refused before they are opened. Nothing when `path` is a
// regular file (also through a symbolic link) or cannot be looked at: opening
// it then tells why.
[[nodiscard]] std::optional<std::string> NotRegularFileReason(const std::string &path);

}  // namespace ordwright
