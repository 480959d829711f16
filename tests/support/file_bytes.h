#pragma once

// Whole-file reads and writes for tests that compare bytes exactly.

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace ordwright::testing {

// The bytes of the file at `path`; empty when it cannot be opened.
inline std::string ReadFileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the file at `path` with `bytes`.
inline void WriteFileBytes(const std::string &path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace ordwright::testing
