#pragma once

// Temporary folders and whole-file helpers for the weapon data file tests and
// the batch mode tests.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"
#include <algorithm>
#include <cstdlib>

namespace ordwright::testing {

// Lines joined with CR LF, as every saved file ends its lines.
inline std::string CrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The names of the files in `folder`, sorted, joined with ",".
inline std::string FolderListing(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const auto &name : names) listing += (listing.empty() ? "" : ",") + name;
  return listing;
}

// The repository's root, as the build saw it.
inline std::string SourceDir() { return ORDWRIGHT_TEST_SOURCE_DIR; }

}  // namespace ordwright::testing
