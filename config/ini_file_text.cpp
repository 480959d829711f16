/*
 * Reads one whole file through the File Manager into a single storage block sized from the file's
 * reported size plus one byte. On an open or read failure, or an empty file, the block is given
 * back and only the errno is returned. Otherwise the block is shrunk to the bytes actually read
 * and NUL-terminated.
 */
#include "config/ini_file_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "files/file_manager.h"
#include "util/debug_message.h"

namespace ordwright {

IniFileText ReadIniFileText(const std::string &name, IniTextStorage &storage) {
  IniFileText result;
  FileManager &files = TheFileManager();
  const int handle = files.OpenFile(name);
  if (handle < 0) {
    result.error = errno;
    return result;
  }
  const std::int64_t reported = files.Size(name);
  // A negative reported size counts as 0, so the file reads as empty without taking a block.
  const auto size = static_cast<std::size_t>(std::max<std::int64_t>(reported, 0));
  char *text = size > 0 ? storage.TakeBlock(size + 1) : nullptr;
  if (text == nullptr) {
    // A zero size is not an error: an empty file returns error 0.
    if (size > 0) {
      DebugMessage("Unable to allocate %zu bytes to load %s!", size + 1, name.c_str());
      result.error = ENOMEM;
    }
    files.Close(handle);
    return result;
  }
  std::size_t length = 0;
  // A short read with errno set is a read error; without, the file shrank.
  int read_error = 0;
  while (length < size) {
    // Cleared so that a read returning 0 at end of file is told apart from a failing one.
    errno = 0;
    const std::int64_t got = files.Read(handle, text + length, static_cast<std::int64_t>(size - length));
    if (got <= 0) {
      read_error = errno;
      break;
    }
    length += static_cast<std::size_t>(got);
  }
  files.Close(handle);
  if (read_error != 0) {
    // Half a file is not loaded: what is missing would be lost on saving.
    DebugMessage("Unable to read %s!", name.c_str());
    result.error = read_error;
    storage.ReleaseLastBlock(text, size + 1);
    return result;
  }
  if (length == 0) {
    storage.ReleaseLastBlock(text, size + 1);
    return result;
  }
  // When the file shrank (100 bytes reported, 60 read), the block drops from 101 to 61 bytes.
  result.text = storage.ShrinkLastBlock(text, size + 1, length + 1);
  result.text[length] = '\0';
  result.length = length;
  result.capacity = length + 1;
  return result;
}

}  // namespace ordwright
