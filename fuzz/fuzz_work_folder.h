#pragma once

// The folder a fuzz target writes its inputs to, and the writing.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ordwright::fuzz {

// A private folder named after `target`, made the working folder on first
// use so that relative (include) names only ever find the files written
// there. Memory-backed when possible: every save flushes to the disk.
inline const std::string &WorkFolder(const char *target) {
  static const std::string folder = [target] {
    std::string pattern = std::string("/dev/shm/") + target + ".XXXXXX";
    const char *made = mkdtemp(pattern.data());
    std::string fallback = std::string("/tmp/") + target + ".XXXXXX";
    if (made == nullptr) made = mkdtemp(fallback.data());
    if (made == nullptr || chdir(made) != 0) abort();
    return std::string(made);
  }();
  return folder;
}

// Writes the input to `path`; false when it could not be written whole.
inline bool WriteInput(const std::string &path, const std::uint8_t *data, std::size_t size) {
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

}  // namespace ordwright::fuzz
