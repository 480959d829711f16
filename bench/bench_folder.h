#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace ordwright {

// The temporary folder that a benchmark program writes its generated files
// to: made on first use, removed with everything in it when the program ends.
inline const std::string &BenchFolder() {
  struct Folder {
    Folder() {
      path = (std::filesystem::temp_directory_path() / "ordwright-bench-XXXXXX").string();
      if (::mkdtemp(path.data()) == nullptr) std::abort();
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace ordwright
