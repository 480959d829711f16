#pragma once

#include <cstddef>
#include <string>

#include "config/ini_text_storage.h"

namespace ordwright {

// A file's whole text as read into a storage block.
struct IniFileText {
  // NUL-terminated after `length` bytes; nullptr when nothing was read.
  char *text = nullptr;
  std::size_t length = 0;
  // The block's size in the storage (what ReleaseLastBlock needs).
  std::size_t capacity = 0;
  // errno when the file could not be opened, read or held; 0 when it read,
  // also when it is empty.
  int error = 0;
};

// Reads the whole file `name` through the File Manager (disk, then open
// catalogs) into a block taken from `storage`, one byte more than the file
// so that the text ends in NUL. The size the file reports bounds the read:
// a device or a file that keeps growing cannot make it take more. A file
// that cannot be read whole, or that is empty, leaves nothing in `storage`.
[[nodiscard]] IniFileText ReadIniFileText(const std::string &name, IniTextStorage &storage);

}  // namespace ordwright
